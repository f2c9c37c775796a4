#pragma once

#include <QDialog>
#include <QPoint>

// A frameless modal box dialog: it paints its window title on the skin's title band, cuts its
// window to a rectangle with rounded corners and, unless turned off, is dragged from any free point. It opens centred
// on the screen it is on.
class CBoxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBoxDialog(QWidget* parent = nullptr);

protected:
    // Dialogs that stay where they were placed turn the dragging off.
    void setDraggable(bool bDraggable) { m_bDraggable = bDraggable; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPoint m_dragOffset;
    bool m_bDraggable = true;
};
