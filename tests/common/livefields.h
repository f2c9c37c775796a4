// The fields a simulated device fills as they stand when it answers a read, rather than as they were
// saved: its running clock (the general settings, the overlay's clock and its date and time formats,
// which follow the general settings), the state of its alarm outputs, the addresses of the cameras on
// its channels in the lost-connection history, and the bytes that are the
// device's own (its abilities, channel counts and status, TavuTest_DeviceOwnBytes). Tests that compare
// a saved record with what the device answers compare them without these fields.
#pragma once

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QByteArray>
#include <QDateTime>

#include <cstddef>
#include <ctime>

namespace SimLiveFields {

inline void clear(QByteArray* record, std::size_t offset, std::size_t size)
{
    record->replace(int(offset), int(size), QByteArray(int(size), '\0'));
}

// The record with the fields the device fills live set to zero; any other record as it is.
inline QByteArray without(int command, QByteArray record)
{
    if (command == Tavu_Cfg_SystemGeneral && record.size() == int(sizeof(tagTavu_SystemConfig))) {
        using General = tagTavu_SystemConfig;
        clear(&record, offsetof(General, nYear), 3 * sizeof(int));
        clear(&record, offsetof(General, nHour), 3 * sizeof(int));
    } else if (command == Tavu_Cfg_ChannelTitle && record.size() == int(sizeof(tagTavu_ChannelTitleConfig))) {
        using Overlay = tagTavu_ChannelTitleConfig;
        clear(&record, offsetof(Overlay, nYear), 7 * sizeof(int));
        clear(&record, offsetof(Overlay, nDateFormat), 3 * sizeof(int));
    } else if (command == Tavu_Cfg_AlarmOutput && record.size() == int(sizeof(tagTavu_AlarmOutConfig))) {
        for (int i = 0; i < 64; ++i)
            clear(&record, offsetof(tagTavu_AlarmOutConfig, stOutput) + std::size_t(i) * 8 + 4, sizeof(int));
    } else if (command == Tavu_Cfg_LostConnectLog && record.size() == int(sizeof(tagTavu_LostConetLogInfoAll))) {
        // Where each channel's camera answers now.
        for (std::size_t i = 0; i < 64; ++i)
            clear(&record, offsetof(tagTavu_LostConetLogInfoAll, stChannel) + i * sizeof(tagTavu_LostConetLogInfo)
                               + offsetof(tagTavu_LostConetLogInfo, szIP),
                  sizeof(tagTavu_LostConetLogInfo::szIP));
    }
    if (record.size() == TavuTest_CommandSize(command))
        for (const auto& own : TavuTest_DeviceOwnBytes(command))
            clear(&record, std::size_t(own.first), std::size_t(own.second));
    return record;
}

// A date and time of the device's clock fields as a time in seconds since the epoch.
inline time_t timeOf(int year, int month, int day, int hour, int minute, int second)
{
    return time_t(QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

// The time the date and time fields of a general settings record hold.
inline time_t generalTime(const tagTavu_SystemConfig& cfg)
{
    return timeOf(cfg.nYear, cfg.nMonth, cfg.nDay, cfg.nHour, cfg.nMinute, cfg.nSecond);
}

// Writes a time into the date and time fields of a general settings record.
inline void setGeneralTime(tagTavu_SystemConfig* cfg, time_t t)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(t);
    cfg->nYear = at.date().year();
    cfg->nMonth = at.date().month();
    cfg->nDay = at.date().day();
    cfg->nHour = at.time().hour();
    cfg->nMinute = at.time().minute();
    cfg->nSecond = at.time().second();
}

} // namespace SimLiveFields
