#include "jsondefaults.h"

#include "configdefaults.h"
#include "deviceclock.h"
#include "digitalchannels.h"
#include "recordbytes.h"
#include "streamformats.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace tavusim {

namespace {

// The bit rate (kbit/s) of the main stream each channel encodes, as its encode record sets it: a
// constant rate as set, a variable one moving below it with the picture; 0 for a channel without a
// picture.
std::vector<int> runningBitRates(const DeviceState& device, int nChannels)
{
    std::vector<int> rates(size_t(std::max(0, nChannels)), 0);
    const std::unique_ptr<tagTavu_EncodeConfigAll> cfg = deviceEncodeRecord(device);
    const std::vector<bool> pictures = channelsWithPicture(device, nChannels);
    const qint64 t = qint64(deviceNow(device.lDeviceID));
    for (int ch = 0; cfg && ch < nChannels; ++ch) {
        tagTavu_VIDEO_FORMAT format;
        bool thirty = false;
        if (!pictures[size_t(ch)] || !streamVideoFormat(*cfg, ch, 0, &format, &thirty))
            continue;
        const int rate = std::max(0, format.nBitRate);
        rates[size_t(ch)] = format.nStreamControl == 1 ? rate - int(qint64(rate) * ((t + ch * 7) % 5) / 20) : rate;
    }
    return rates;
}

} // namespace

QJsonValue configJsonDefault(const DeviceState& device, const QString& strName,
                             const std::function<QJsonValue(const QString&)>& stored)
{
    const int channels = recordChannels(device).total();
    const int slotCount =
        device.nDevType == Tavu_DevType_AIBox ? std::max(4, device.nExtChannelNum) : device.nExtChannelNum;
    static const QString kSlotPrefix = QStringLiteral("NetWork.AIBoxDeviceConnInfo.[");
    if (strName == QLatin1String("SystemInfo")) {
        QJsonObject o;
        o.insert(QStringLiteral("DigChannel"), slotCount);
        o.insert(QStringLiteral("VideoInChannel"), device.nChannelNum);
        o.insert(QStringLiteral("AlarmInChannel"), device.nAlarmInNum);
        o.insert(QStringLiteral("AlarmOutChannel"), device.nAlarmOutNum);
        o.insert(QStringLiteral("SoftWareVersion"), QStringLiteral("V4.02.R11.00000520.10010.131700"));
        return o;
    }
    if (strName == QLatin1String("WorkState")) {
        QJsonArray states;
        const std::vector<int> rates = runningBitRates(device, channels);
        for (int ch = 0; ch < channels; ++ch) {
            QJsonObject s;
            s.insert(QStringLiteral("Bitrate"), rates[size_t(ch)]);
            s.insert(QStringLiteral("VideoLoss"), rates[size_t(ch)] == 0);
            states.append(s);
        }
        QJsonObject o;
        o.insert(QStringLiteral("ChannelState"), states);
        return o;
    }
    if (strName == QLatin1String("SystemFunction")) {
        QJsonObject other;
        other.insert(QStringLiteral("SupportAIBox"), device.nDevType == Tavu_DevType_AIBox);
        QJsonObject o;
        o.insert(QStringLiteral("OtherFunction"), other);
        return o;
    }
    if (strName == QLatin1String("NetWork.AIBoxDeviceStatus")) {
        QJsonArray list;
        for (int i = 0; i < slotCount; ++i) {
            const QString slotName = kSlotPrefix + QString::number(i) + QLatin1Char(']');
            QJsonValue slot = stored(slotName);
            if (slot.isNull() || slot.isUndefined())
                slot = configJsonDefault(device, slotName, stored);
            const QJsonObject info = slot.toObject().value(QStringLiteral("DevInfo")).toObject();
            const bool enabled = info.value(QStringLiteral("Enable")).toBool();
            QJsonObject s;
            s.insert(QStringLiteral("Status"), enabled ? QStringLiteral("Connected") : QStringLiteral("NoLogin"));
            list.append(s);
        }
        return list;
    }
    if (strName == QLatin1String("NetLocalSearch")) {
        QJsonArray list;
        for (int i = 0; i < 3; ++i) {
            // Cameras 192.168.1.(101 + i); the address is written with its first octet lowest.
            quint32 ip = 192u | (168u << 8) | (1u << 16) | (static_cast<quint32>(101 + i) << 24);
            QJsonObject c;
            const QString hex = QStringLiteral("%1").arg(ip, 8, 16, QLatin1Char('0')).toUpper();
            c.insert(QStringLiteral("HostIP"), QStringLiteral("0x") + hex);
            c.insert(QStringLiteral("HostName"), QStringLiteral("IPC%1").arg(i + 1));
            c.insert(QStringLiteral("SN"), QStringLiteral("a1b2c3d4e5f6%1").arg(i, 4, 10, QLatin1Char('0')));
            c.insert(QStringLiteral("MAC"), QStringLiteral("00:12:31:a0:10:%1").arg(0x20 + i, 2, 16, QLatin1Char('0')));
            c.insert(QStringLiteral("MonMode"), i == 2 ? QStringLiteral("UDP") : QStringLiteral("TCP"));
            c.insert(QStringLiteral("TCPPort"), 34567);
            list.append(c);
        }
        return list;
    }
    if (strName.startsWith(kSlotPrefix)) {
        QJsonObject info;
        info.insert(QStringLiteral("Enable"), false);
        for (const char* key : {"IPAddress", "Protocol", "UserName", "PassWord", "ConfName", "SerialNo", "MacAddr",
                                "DevType", "StreamType", "MainRtspUrl", "SubRtspUrl"})
            info.insert(QLatin1String(key), QString());
        info.insert(QStringLiteral("Port"), 0);
        info.insert(QStringLiteral("Channel"), 0);
        info.insert(QStringLiteral("Interval"), 0);
        // An AI box comes with its first slot taking the first camera of its network.
        if (device.nDevType == Tavu_DevType_AIBox && strName == kSlotPrefix + QStringLiteral("0]")) {
            info.insert(QStringLiteral("Enable"), true);
            info.insert(QStringLiteral("IPAddress"), QStringLiteral("192.168.1.101"));
            info.insert(QStringLiteral("Port"), 34567);
            info.insert(QStringLiteral("Protocol"), QStringLiteral("PRIVATE"));
            info.insert(QStringLiteral("UserName"), QStringLiteral("admin"));
            info.insert(QStringLiteral("ConfName"), QStringLiteral("IPC1"));
            info.insert(QStringLiteral("SerialNo"), QStringLiteral("a1b2c3d4e5f60000"));
            info.insert(QStringLiteral("MacAddr"), QStringLiteral("00:12:31:a0:10:20"));
            info.insert(QStringLiteral("DevType"), QStringLiteral("IPC"));
            info.insert(QStringLiteral("StreamType"), QStringLiteral("MAIN"));
            info.insert(QStringLiteral("Interval"), 10);
        }
        QJsonObject o;
        o.insert(QStringLiteral("DevInfo"), info);
        return o;
    }
    return QJsonObject();
}

} // namespace tavusim
