#include "playback/cplaybcakrecordfacebtn.h"

#include <QPainter>
#include <QPixmap>

CPlaybcakRecordFaceBtn::CPlaybcakRecordFaceBtn(QWidget* parent)
    : QAbstractButton(parent)
{
}

CPlaybcakRecordFaceBtn::CPlaybcakRecordFaceBtn(QWidget* parent, QString path)
    : QAbstractButton(parent), m_strPath(path.replace(QLatin1Char('\\'), QLatin1Char('/')))
{
}

void CPlaybcakRecordFaceBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_strPath.isEmpty()) {
        painter.fillRect(rect(), Qt::gray);
        return;
    }
    QPixmap picture(m_strPath);
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
    if (m_time.isValid()) {
        const QString text = m_time.toString(QStringLiteral("yyyyMMddhhmmss"));
        painter.setPen(Qt::white);
        painter.setFont(font());
        const int x = (width() - painter.fontMetrics().horizontalAdvance(text)) / 2;
        painter.drawText(x, height() - 2, text);
    }
}

void CPlaybcakRecordFaceBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    QAbstractButton::mouseDoubleClickEvent(event);
    emit btnDBClickSignal(m_time);
}
