#include "playback/cplaybcakrecordfacebtn.h"
#include "core/cpicturereader.h"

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
    // A picture from the device, measured before it is decoded; one refused is not drawn. Kept once
    // read; a file not there yet is looked for again at the next paint.
    if (m_picture.isNull())
        m_picture = CPictureReader::read(m_strPath);
    if (!m_picture.isNull())
        painter.drawImage(rect(), m_picture);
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
