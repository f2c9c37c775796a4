#include "jsondefaults.h"

#include "configdefaults.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavusim {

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
        // Bit rates move a little with the clock so that charts show a live curve.
        const qint64 t = static_cast<qint64>(Core::instance().now());
        QJsonArray states;
        for (int ch = 0; ch < channels; ++ch) {
            QJsonObject s;
            const qint64 rate = 1024 + (ch * 131 + t * 37 + device.lDeviceID * 17) % 1024;
            s.insert(QStringLiteral("Bitrate"), static_cast<int>(rate));
            s.insert(QStringLiteral("VideoLoss"), false);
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
