/*
 * Formats entry times by joining a remembered date-and-hour prefix with the minute and second
 * digits. text() checks the fields first, since hourPrefix() builds its key and dates from them
 * unchecked.
 */
#include "log/clogtimetext.h"

#include "log/cloginfoclient.h"

#include <QDateTime>

QString CLogTimeText::text(const tagTavu_LogInfo& info)
{
    const bool inRange = QDate::isValid(info.nYear, info.nMonth, info.nDay) && info.nHour >= 0 && info.nHour < 24 &&
                         info.nMinute >= 0 && info.nMinute < 60 && info.nSecond >= 0 && info.nSecond < 60;
    if (!inRange)
        return CLogInfoClient::timeText(info);
    const QString prefix = hourPrefix(info);
    // A null prefix marks an hour that has to be formatted entry by entry.
    if (prefix.isNull())
        return CLogInfoClient::timeText(info);
    QString text;
    text.reserve(prefix.size() + 5);
    text += prefix;
    text += QChar('0' + info.nMinute / 10);
    text += QChar('0' + info.nMinute % 10);
    text += QLatin1Char(':');
    text += QChar('0' + info.nSecond / 10);
    text += QChar('0' + info.nSecond % 10);
    return text;
}

QString CLogTimeText::hourPrefix(const tagTavu_LogInfo& info)
{
    // Month fits below 16, day and hour below 32, so no two hours share a key: 2024-03-10 05h
    // gives 33164613.
    const qint64 key = ((qint64(info.nYear) * 16 + info.nMonth) * 32 + info.nDay) * 32 + info.nHour;
    if (key == m_nLastKey)
        return m_strLastPrefix;
    const auto it = m_hours.constFind(key);
    if (it != m_hours.constEnd()) {
        m_nLastKey = key;
        m_strLastPrefix = it.value();
        return m_strLastPrefix;
    }

    tagTavu_LogInfo first = info;
    first.nMinute = 0;
    first.nSecond = 0;
    tagTavu_LogInfo last = info;
    last.nMinute = 59;
    last.nSecond = 59;
    const QDate date(info.nYear, info.nMonth, info.nDay);
    const QDateTime start(date, QTime(info.nHour, 0, 0));
    const QDateTime end(date, QTime(info.nHour, 59, 59));
    QString prefix;
    const QString startText = CLogInfoClient::timeText(first);
    // Cutting the last five characters turns "2024-03-10 05:00:00" into "2024-03-10 05:".
    if (start.isValid() && end.isValid() && start.offsetFromUtc() == end.offsetFromUtc() &&
        startText.endsWith(QLatin1String(":00:00")) && !CLogInfoClient::timeText(last).isEmpty())
        prefix = startText.left(startText.size() - 5);
    // Exports run in time order: the hours seen stay few, but the table is kept bounded whatever the order.
    if (m_hours.size() >= 4096)
        m_hours.clear();
    // Null prefixes are stored too, so an hour with an offset change is examined once, not for
    // each entry.
    m_hours.insert(key, prefix);
    m_nLastKey = key;
    m_strLastPrefix = prefix;
    return prefix;
}
