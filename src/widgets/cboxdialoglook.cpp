/*
 * Paints, masks, places and drags a dialog it is given, reading sizes from CMainIni and colours
 * from CStyleManager at each call. The two-argument paintTitle adds the window title and hands
 * over to the full one, and applyMask feeds roundedMask. Dragging takes two calls in order:
 * pressed fills the caller's offset, and moved subtracts it.
 */
#include "widgets/cboxdialoglook.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>

int CBoxDialogLook::scaledGradientEnd()
{
    return static_cast<int>(65 * CMainIni::GetGuiScale());
}

void CBoxDialogLook::paintTitle(QWidget* pDialog, int nGradientEnd)
{
    if (pDialog)
        paintTitle(pDialog, nGradientEnd, pDialog->windowTitle());
}

void CBoxDialogLook::paintTitle(QWidget* pDialog, int nGradientEnd, const QString& strText)
{
    if (!pDialog)
        return;
    const int titleHeight = CMainIni::currentBoxDialogTitleHeight();
    // Leaves one pixel free at each side: a dialog 300 wide gets a band from x 1 to 298.
    const int width = pDialog->width() - 2;
    QPainter painter(pDialog);

    // The gradient is laid out in dialog coordinates, not band coordinates; a band reaching below
    // nGradientEnd continues in the end colour.
    QLinearGradient gradient(0, 0, 0, nGradientEnd);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    const QRect band(1, 1, width, titleHeight);
    painter.fillRect(band, gradient);

    painter.setOpacity(0.6);
    // The band covers rows 1 to titleHeight, so the strip's first row blends over the band's last
    // one at 60 per cent.
    painter.fillRect(QRect(1, titleHeight, width, 3), CStyleManager::color(BoxDialogTitlePartBack));
    painter.setOpacity(1.0);

    QFont font = painter.font();
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(band, Qt::AlignCenter, strText);
}

QBitmap CBoxDialogLook::roundedMask(const QSize& size, int nRadius)
{
    QBitmap mask(size);
    mask.fill(Qt::color0);
    const int w = size.width();
    const int h = size.height();
    const int r = qMax(0, nRadius);
    const int d = 2 * r;
    QPainterPath path;
    path.moveTo(r, 0);
    // Qt counts arc angles counter-clockwise from three o'clock, so the outline runs
    // counter-clockwise too. For 100 x 60 and radius 10 this arc leads from (10, 0) to (0, 10),
    // and the next line goes down to (0, 50).
    path.arcTo(0, 0, d, d, 90, 90);          // top left
    path.lineTo(0, h - r);
    path.arcTo(0, h - d, d, d, 180, 90);     // bottom left
    path.lineTo(w - r, h);
    path.arcTo(w - d, h - d, d, d, 270, 90); // bottom right
    path.lineTo(w, r);
    path.arcTo(w - d, 0, d, d, 0, 90);       // top right
    path.closeSubpath();

    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is drawn and filled, so every pixel inside the rounded rectangle is set.
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(path);
    return mask;
}

void CBoxDialogLook::applyMask(QWidget* pDialog, const QSize& size)
{
    if (!pDialog || size.isEmpty())
        return;
    pDialog->setMask(roundedMask(size, CMainIni::currentBoxDialogTitleArcR()));
}

void CBoxDialogLook::centreOnScreen(QWidget* pDialog)
{
    if (!pDialog)
        return;
    const QScreen* screen = pDialog->screen();
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    pDialog->move((geometry.width() - pDialog->width()) / 2, (geometry.height() - pDialog->height()) / 2);
}

void CBoxDialogLook::pressed(QWidget* pDialog, QMouseEvent* pEvent, QPoint* pDragOffset)
{
    // With the cursor at (500, 300) and the dialog at (450, 280) the offset is (50, 20); a move to
    // (520, 300) then puts the dialog at (470, 280).
    if (pDialog && pEvent && pDragOffset)
        *pDragOffset = pEvent->globalPos() - pDialog->pos();
}

void CBoxDialogLook::moved(QWidget* pDialog, QMouseEvent* pEvent, const QPoint& dragOffset)
{
    // In a move event button() is always NoButton, so the held buttons have to be read from
    // buttons().
    if (pDialog && pEvent && pEvent->buttons() != Qt::NoButton)
        pDialog->move(pEvent->globalPos() - dragOffset);
}
