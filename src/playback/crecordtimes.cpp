/*
 * Holds a record's times in place, or measures its length leaving it unchanged.
 */
#include "playback/crecordtimes.h"

void CRecordTimes::clamp(tagTavu_RecordInfo* pRecord)
{
    pRecord->nBeginTime = time_t(clamp(qint64(pRecord->nBeginTime)));
    pRecord->nEndTime = time_t(clamp(qint64(pRecord->nEndTime)));
}

qint64 CRecordTimes::length(const tagTavu_RecordInfo& record)
{
    // Negative when the end precedes the begin: 100 and 160 give -60.
    return clamp(qint64(record.nEndTime)) - clamp(qint64(record.nBeginTime));
}
