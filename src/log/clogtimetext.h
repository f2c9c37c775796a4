#pragma once

#include "TavuClient.h"

#include <QHash>
#include <QString>

// Entry times as CLogInfoClient::timeText writes them ("yyyy-MM-dd hh:mm:ss" of a valid local time,
// an empty text otherwise), for exports that write many entries.
//
// Whether a local time is valid depends on the time zone (the hour skipped when daylight-saving time
// begins holds none), and asking the zone costs far more than the formatting: it re-reads the zone
// data on every call. So the zone is asked once per hour of the calendar. An hour whose first and
// last second are valid local times with the same offset from UTC holds no change of the offset:
// every time in it is valid, and its entries share the text of the date and the hour, followed by
// their minute and second. Entries of any other hour, and entries whose fields are out of range, go
// through CLogInfoClient::timeText one by one.
//
// One object serves one thread.
class CLogTimeText
{
public:
    QString text(const tagTavu_LogInfo& info);
    // "yyyy-MM-dd hh:" of the entry's hour when it holds no change of the offset, or a null text for
    // an hour with one. The date and hour fields must be in range.
    QString hourPrefix(const tagTavu_LogInfo& info);

private:

    QHash<qint64, QString> m_hours;
    // The hour asked for last: entries come in time order, so most ask for the same hour again.
    qint64 m_nLastKey = -1;
    QString m_strLastPrefix;
};
