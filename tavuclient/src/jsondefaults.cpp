#include "jsondefaults.h"

#include "configdefaults.h"
#include "digitalchannels.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavusim {

QJsonValue configJsonDefault(const DeviceState& device, const QString& strName)
{
    const int channels = recordChannels(device).total();
    if (strName == QLatin1String("SystemInfo")) {
        QJsonObject o;
        // An AI box has a source slot per digital channel.
        o.insert(QStringLiteral("DigChannel"), digitalChannelCount(device));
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
    return QJsonObject();
}

} // namespace tavusim
