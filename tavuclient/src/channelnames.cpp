#include "channelnames.h"

#include "configstore.h"
#include "netdiag.h"
#include "site.h"

#include <algorithm>
#include <cstddef>

namespace tavusim {

namespace {

using Titles = tagTavu_ChannelTitleConfig;
const int kTitlesSize = int(sizeof(Titles));
const int kNameWidth = int(sizeof(tagTavu_ChannelNameConfigAll::szName[0]));
const int kTitleWidth = int(sizeof(tagTavu_ChannelOverlay::szTitle));

int nameOffset(int nChannel)
{
    return int(offsetof(Titles, stChannelName)) + nChannel * kNameWidth;
}

int titleOffset(int nChannel)
{
    return int(offsetof(Titles, stChannel)) + nChannel * int(sizeof(tagTavu_ChannelOverlay))
           + int(offsetof(tagTavu_ChannelOverlay, szTitle));
}

QByteArray textAt(const QByteArray& record, int offset, int width)
{
    return getText(record.constData() + offset, std::size_t(width));
}

void setTextAt(QByteArray* record, int offset, int width, const QByteArray& text)
{
    QByteArray field(width, '\0');
    putText(field.data(), std::size_t(width), text);
    record->replace(offset, width, field);
}

} // namespace

QList<QByteArray> reportedChannelNames(const DeviceState& device)
{
    const int count = std::min(64, std::max(0, device.nChannelNum) + std::max(0, device.nExtChannelNum));
    QList<QByteArray> names;
    for (int c = 0; c < count; ++c)
        names << (c < device.channelNames.size() ? device.channelNames.at(c) : QByteArray());
    if (!storeHas(device.lDeviceID, Tavu_Cfg_ChannelTitle))
        return names;
    const QByteArray record = configLoadRecord(device, -1, Tavu_Cfg_ChannelTitle, kTitlesSize);
    for (int c = 0; c < count; ++c) {
        const QByteArray saved = textAt(record, nameOffset(c), kNameWidth);
        if (!saved.isEmpty())
            names[c] = saved;
    }
    return names;
}

QByteArray titlesFollowNames(long lDeviceID, const QByteArray& saved)
{
    DeviceState device;
    if (saved.size() != kTitlesSize || !lookupDevice(lDeviceID, &device))
        return saved;
    const QByteArray before = configLoadRecord(device, -1, Tavu_Cfg_ChannelTitle, kTitlesSize);
    QByteArray out = saved;
    for (int c = 0; c < 64; ++c) {
        const QByteArray oldName = textAt(before, nameOffset(c), kNameWidth);
        const QByteArray newName = textAt(saved, nameOffset(c), kNameWidth);
        const QByteArray oldTitle = textAt(before, titleOffset(c), kTitleWidth);
        if (!newName.isEmpty() && newName != oldName && !oldTitle.isEmpty() && oldTitle == oldName
            && textAt(saved, titleOffset(c), kTitleWidth) == oldTitle)
            setTextAt(&out, titleOffset(c), kTitleWidth, newName);
    }
    return out;
}

} // namespace tavusim
