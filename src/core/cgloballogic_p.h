#pragma once

#include "TavuClient.h"

#include <QDateTime>
#include <QString>

#include <ctime>

// Helpers shared by the source files of CGlobalLogic (the class is split by call family).
namespace GlobalLogicPrivate {

// A client log entry of the operation kind, stamped now and with the user's name.
tagTavu_LogInfo newOperationEntry(int nSubType, long lDeviceID, int nChannel, const QString& strUser);

// Names handed to the library must fit its 64-byte fields: at most 63 bytes of local text.
inline bool fitsNameField(const QString& strName)
{
    return strName.toLocal8Bit().size() <= 63;
}

inline time_t toTimeT(const QDateTime& time)
{
    return (time.isNull() || !time.isValid()) ? 0 : time_t(time.toSecsSinceEpoch());
}

} // namespace GlobalLogicPrivate
