#include "widgets/cboxdialog.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

CBoxDialog::CBoxDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

void CBoxDialog::paintEvent(QPaintEvent* event)
{
    const int titleHeight = CMainIni::currentBoxDialogTitleHeight();
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, CStyleManager::color(BoxDialogTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(BoxDialogTitleBackEnd));
    const QRect title(1, 1, width() - 2, titleHeight);
    painter.fillRect(title, gradient);
    painter.setOpacity(0.6);
    painter.fillRect(QRect(1, titleHeight, width() - 2, 3), CStyleManager::color(BoxDialogTitlePartBack));
    painter.setOpacity(1);
    QFont font;
    font.setPointSize(CMainIni::currentBoxDialogTitleTextFontSize());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CStyleManager::color(BoxDialogTitleText));
    painter.drawText(title, Qt::AlignCenter, windowTitle());
    painter.end();
    QDialog::paintEvent(event);
}

void CBoxDialog::resizeEvent(QResizeEvent* event)
{
    const int radius = CMainIni::currentBoxDialogTitleArcR();
    QBitmap mask(event->size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(event->size())), radius, radius);
        painter.fillPath(path, Qt::color1);
    }
    setMask(mask);
    QDialog::resizeEvent(event);
}

void CBoxDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CBoxDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void CBoxDialog::showEvent(QShowEvent* event)
{
    if (CSeams::get().availableGeometry) {
        const QRect area = CSeams::get().availableGeometry(this);
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}
