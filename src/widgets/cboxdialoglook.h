#pragma once

#include <QPoint>

class QMouseEvent;
class QSize;
class QBitmap;
class QString;
class QWidget;

// The look of the small frameless dialogs of the live view (names beginning "BoxDialog_"): a painted
// title band with the window title, a window mask with rounded corners, and dragging by the mouse
// anywhere on the dialog. Each dialog keeps its own drag offset and calls these from its event
// handlers; the helper holds no state.
class CBoxDialogLook
{
public:
    CBoxDialogLook() = delete;

    // Where the title band's gradient ends: 65 x the GUI scale (truncated) for the dialogs that scale
    // it, 65 for those that do not.
    static int scaledGradientEnd();
    static int fixedGradientEnd() { return 65; }

    // Paints the title band, the strip under it and the title text on the dialog. Call it from the
    // dialog's paintEvent before the base painting.
    static void paintTitle(QWidget* pDialog, int nGradientEnd);
    // The same with a band text of its own instead of the window title.
    static void paintTitle(QWidget* pDialog, int nGradientEnd, const QString& strText);

    // The one-bit mask of a rounded rectangle of that size and corner radius; a radius above half
    // the width or height overlaps its arcs (the mask is then narrower than the window).
    static QBitmap roundedMask(const QSize& size, int nRadius);
    // Gives the dialog the rounded mask of its size, with the configured corner radius.
    static void applyMask(QWidget* pDialog, const QSize& size);

    // Places the dialog at the middle of the width and height of the screen it is on, counted
    // from the origin (0, 0) whatever screen that is; called once, when the dialog is built.
    static void centreOnScreen(QWidget* pDialog);

    // Dragging: a press stores the offset of the cursor from the dialog's position; a move with a
    // button held moves the dialog by the cursor's travel.
    static void pressed(QWidget* pDialog, QMouseEvent* pEvent, QPoint* pDragOffset);
    static void moved(QWidget* pDialog, QMouseEvent* pEvent, const QPoint& dragOffset);
};
