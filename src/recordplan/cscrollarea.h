#pragma once

#include <QScrollArea>

// The record-plan channel list's drop area: takes a "recordChannel_id" drag (device id and channel,
// channel -1 for a whole device) and passes it on as addDevicePlanByDrag.
class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent = nullptr);

    // The mime format of a record-plan channel drag and its payload "<device id>_<channel>".
    static const char* mimeFormat() { return "recordChannel_id"; }
    static QByteArray payload(long lDeviceID, int nChannel);
    // Reads a payload: exactly two decimal parts, a positive device id and a channel of -1 or more.
    static bool parsePayload(const QByteArray& data, long* pDeviceID, int* pChannel);

signals:
    void addDevicePlanByDrag(long lDeviceID, int nChannel);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
