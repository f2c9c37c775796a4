/*
 * Shows a translucent dialog as a veil behind a second window. The dialog positions that window
 * from its own resizes, and by filtering the window's events it cuts the corners round.
 */
#include "widgets/cfancydialog.h"

#include "widgets/cwindow.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

CFancyDialog::CFancyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowOpacity(0.5);
    m_window = new CWindow(this);
    m_window->installEventFilter(this);
    m_window->setMinimumSize(400, 300);
    m_window->resize(400, 30);
    resize(400, 300);
}

void CFancyDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::darkGray);
}

void CFancyDialog::showEvent(QShowEvent* event)
{
    // The window is shown with the veil; the dialog is not placed relative to its parent.
    QWidget::showEvent(event);
    m_window->show();
}

void CFancyDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The window is placed in screen coordinates, hence the mapped origin. A dialog of 800 by 600
    // at (100, 50) puts a window of 400 by 300 at (300, 200).
    m_window->move((width() - m_window->width()) / 2 + origin.x(), (height() - m_window->height()) / 2 + origin.y());
}

bool CFancyDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The mask has the window's size, so each resize needs a new one. Pixels cleared to color0 are
    // hidden and those painted in color1 stay visible.
    if (watched == m_window && event->type() == QEvent::Resize) {
        QBitmap mask(m_window->size());
        mask.clear();
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(m_window->rect()), 15, 15);
        painter.setBrush(Qt::color1);
        painter.drawPath(path);
        painter.end();
        m_window->setMask(mask);
    }
    return QDialog::eventFilter(watched, event);
}
