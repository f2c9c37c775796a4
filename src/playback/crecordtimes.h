#pragma once

#include "TavuClient.h"

#include <QtGlobal>

// The times of a record search result as the playback pages use them. A device may fill a record's
// times with any value; they are held to the years 1970 to 9999 when the record is received, so that
// durations, date edits and the time line never meet a time they cannot compute with.
class CRecordTimes
{
public:
    static constexpr qint64 kEarliest = 0;            // 1970-01-01 00:00:00 UTC
    static constexpr qint64 kLatest = 253402300799LL; // 9999-12-31 23:59:59 UTC

    static qint64 clamp(qint64 nTime) { return qBound(kEarliest, nTime, kLatest); }
    // Holds both times of the record to the range.
    static void clamp(tagTavu_RecordInfo* pRecord);
    // End minus begin in seconds, computed in 64 bits on the held times.
    static qint64 length(const tagTavu_RecordInfo& record);
};
