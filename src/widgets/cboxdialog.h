#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

// A frameless modal box dialog: it paints its window title on the skin's title band, cuts its
// window to a rectangle with rounded corners and, unless turned off, is dragged from any free point.
// A dialog that is placed at the middle of its screen does so once, when built (centreOnScreen);
// showing it again leaves it where it was.
class CBoxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBoxDialog(QWidget* parent = nullptr);

protected:
    // Dialogs that stay where they were placed turn the dragging off.
    void setDraggable(bool bDraggable) { m_bDraggable = bDraggable; }
    // A text of its own for the title band; the window title is left as it is.
    void setBandTitle(const QString& strText) { m_strBandTitle = strText; }
    // Places the dialog at the middle of the screen it is on (screen origin not added); call it
    // once its size is set.
    void centreOnScreen();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_dragOffset;
    bool m_bDraggable = true;
    QString m_strBandTitle; // null: the window title
};
