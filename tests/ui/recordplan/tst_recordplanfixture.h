// What the record-plan tests share: the client on the simulated site, questions answered by a
// script, and the record-plan channels written straight into the library's 36 slots.
#pragma once

#include "clientsite.h"

#include "core/crecordtext.h"

#include <QList>
#include <QString>

#include <cstring>
#include <functional>

namespace RecordPlanTest {

// A record-plan channel as the library keeps it.
inline tagTavu_RecordPlanDevice planDevice(long lIndex, long lDeviceID, int nChannel, const QString& strDevice,
                                           const QString& strChannel, int nStream = 0)
{
    tagTavu_RecordPlanDevice device;
    std::memset(&device, 0, sizeof device);
    device.lIndex = lIndex;
    device.lDeviceID = lDeviceID;
    device.nChannel = nChannel;
    device.nStream = nStream;
    CRecordText::write(device.szDevName, strDevice);
    CRecordText::write(device.szChannelName, strChannel);
    device.nFixedA = 10;
    device.nFixedB = 60;
    return device;
}

// The library's list: "slot:device:channel" per record, in the order the library returns them.
inline QStringList librarySlots()
{
    tagTavu_RecordPlanDevice devices[36];
    std::memset(devices, 0, sizeof devices);
    const int n = Tavu_Client_GetAllRecordPlanDevices(devices, 0);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("%1:%2:%3").arg(devices[i].lIndex).arg(devices[i].lDeviceID).arg(devices[i].nChannel);
    return out;
}

// Answers every question in order from a list (the escape answer once it is used up) and keeps the
// texts asked.
struct Questions {
    QList<int> answers;
    QStringList asked;

    void install()
    {
        CSeams::get().ask = [this](const CQuestion& q) {
            asked << q.strText;
            return answers.isEmpty() ? q.nEscapeButton : answers.takeFirst();
        };
    }
};

} // namespace RecordPlanTest
