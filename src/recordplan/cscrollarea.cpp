/*
 * Carries a record-plan drag from its payload text to a signal: payload writes the device id and
 * channel as text, dragEnterEvent admits drags by their mime format alone, and dropEvent parses
 * the content before it emits addDevicePlanByDrag. A malformed payload is therefore found at the
 * drop, not when the drag enters.
 */
#include "recordplan/cscrollarea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

CScrollArea::CScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setAcceptDrops(true);
}

QByteArray CScrollArea::payload(long lDeviceID, int nChannel)
{
    return QStringLiteral("%1_%2").arg(lDeviceID).arg(nChannel).toLocal8Bit();
}

bool CScrollArea::parsePayload(const QByteArray& data, long* pDeviceID, int* pChannel)
{
    const QList<QByteArray> parts = data.split('_');
    // "12_-1" splits into "12" and "-1", device 12 as a whole; "12_3_4" gives three parts and is
    // refused.
    if (parts.size() != 2)
        return false;
    bool bIdOk = false;
    bool bChannelOk = false;
    const long lDeviceID = parts[0].toLong(&bIdOk);
    const int nChannel = parts[1].toInt(&bChannelOk);
    // The outputs are written after this check, so a refused payload leaves the caller's values
    // untouched.
    if (!bIdOk || !bChannelOk || lDeviceID <= 0 || nChannel < -1)
        return false;
    *pDeviceID = lDeviceID;
    *pChannel = nChannel;
    return true;
}

void CScrollArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(mimeFormat()))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    QScrollArea::dragEnterEvent(event);
}

void CScrollArea::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasFormat(QLatin1String(mimeFormat())))
        return;
    long lDeviceID = 0;
    int nChannel = 0;
    // Only the channel list makes this format, but a drop can come from any program: a payload that
    // is not exactly "<id>_<channel>" adds nothing.
    if (parsePayload(data->data(QLatin1String(mimeFormat())), &lDeviceID, &nChannel))
        emit addDevicePlanByDrag(lDeviceID, nChannel);
    // The drag's source is told that nothing was moved, so it has no reason to remove its own
    // entry.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
