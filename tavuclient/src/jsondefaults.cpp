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
// picture or whose main stream is switched off.
std::vector<int> runningBitRates(const DeviceState& device, int nChannels)
{
    std::vector<int> rates(size_t(std::max(0, nChannels)), 0);
    const std::unique_ptr<tagTavu_EncodeConfigAll> cfg = deviceEncodeRecord(device);
    const std::vector<bool> pictures = channelsWithPicture(device, nChannels);
    const qint64 t = qint64(deviceNow(device.lDeviceID));
    for (int ch = 0; cfg && ch < nChannels; ++ch) {
        tagTavu_VIDEO_FORMAT format;
        bool thirty = false;
        const tagTavu_CHANNEL_ENCODE* entry = channelEncode(*cfg, ch);
        if (!pictures[size_t(ch)] || !entry || !(entry->stMain[0].bVideoEnable & 1)
            || !streamVideoFormat(*cfg, ch, 0, &format, &thirty))
            continue;
        const int rate = std::max(0, format.nBitRate);
        rates[size_t(ch)] = format.nStreamControl == 1 ? rate - int(qint64(rate) * ((t + ch * 7) % 5) / 20) : rate;
    }
    return rates;
}

} // namespace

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
    return QJsonObject();
}

} // namespace tavusim
