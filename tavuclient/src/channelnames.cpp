/*
 * Treats a channel title record as raw bytes, reading and replacing single text fields at offsets
 * computed from the structure's layout. Both public functions load the device's current record:
 * one lays its names over the site's, the other compares it with an incoming save. That comparison
 * needs the old record, so it has to run before the save is stored.
 */
#include "channelnames.h"

#include "configstore.h"
#include "netdiag.h"
#include "site.h"

#include <algorithm>
#include <cstddef>

namespace tavusim {

namespace {

using ChannelTitles = tagTavu_ChannelTitleConfig;
const int kChannelTitlesSize = int(sizeof(ChannelTitles));
const int kChannelNameWidth = int(sizeof(tagTavu_ChannelNameConfigAll::szName[0]));
const int kChannelTitleWidth = int(sizeof(tagTavu_ChannelOverlay::szTitle));

// The index is not checked here; callers keep it within 0 to 63.
int channelNameOffset(int nChannel)
{
    return int(offsetof(ChannelTitles, stChannelName)) + nChannel * kChannelNameWidth;
}

int channelTitleOffset(int nChannel)
{
    return int(offsetof(ChannelTitles, stChannel)) + nChannel * int(sizeof(tagTavu_ChannelOverlay))
           + int(offsetof(tagTavu_ChannelOverlay, szTitle));
}

QByteArray titleRecordText(const QByteArray& record, int offset, int width)
{
    return getText(record.constData() + offset, std::size_t(width));
}

void setTitleRecordText(QByteArray* record, int offset, int width, const QByteArray& text)
{
    // The zero-filled field has the exact width replaced, so the record keeps its length and no
    // tail of a longer old text remains.
    QByteArray field(width, '\0');
    putText(field.data(), std::size_t(width), text);
    record->replace(offset, width, field);
}

} // namespace

QList<QByteArray> reportedChannelNames(const DeviceState& device)
{
    // Negative counts become 0 and the sum is capped: 40 analog and 32 digital channels give 64
    // names.
    const int count = std::min(64, std::max(0, device.nChannelNum) + std::max(0, device.nExtChannelNum));
    QList<QByteArray> names;
    for (int c = 0; c < count; ++c)
        names << (c < device.channelNames.size() ? device.channelNames.at(c) : QByteArray());
    if (!storeHas(device.nKey, Tavu_Cfg_ChannelTitle))
        return names;
    const QByteArray record = configLoadRecord(device, -1, Tavu_Cfg_ChannelTitle, kChannelTitlesSize);
    for (int c = 0; c < count; ++c) {
        const QByteArray saved = titleRecordText(record, channelNameOffset(c), kChannelNameWidth);
        if (!saved.isEmpty())
            names[c] = saved;
    }
    return names;
}

QByteArray titlesFollowNames(const DeviceState& device, const QByteArray& saved)
{
    // The offsets fit this record size alone.
    if (saved.size() != kChannelTitlesSize)
        return saved;
    const QByteArray before = configLoadRecord(device, -1, Tavu_Cfg_ChannelTitle, kChannelTitlesSize);
    QByteArray out = saved;
    for (int c = 0; c < 64; ++c) {
        const QByteArray oldName = titleRecordText(before, channelNameOffset(c), kChannelNameWidth);
        const QByteArray newName = titleRecordText(saved, channelNameOffset(c), kChannelNameWidth);
        const QByteArray oldTitle = titleRecordText(before, channelTitleOffset(c), kChannelTitleWidth);
        // With name and title both "Cam1", saving the name "Gate" makes the title "Gate"; a title
        // "Yard" stays. An empty old title never counts as showing the name.
        if (!newName.isEmpty() && newName != oldName && !oldTitle.isEmpty() && oldTitle == oldName
            && titleRecordText(saved, channelTitleOffset(c), kChannelTitleWidth) == oldTitle)
            setTitleRecordText(&out, channelTitleOffset(c), kChannelTitleWidth, newName);
    }
    return out;
}

} // namespace tavusim
