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

// Whether a plate function request changes the device although it goes out as a get: the list
// operations that add, delete, update or import plates (only seek and export read the list).
inline bool changesPlateList(int nFunction, int nSubOperation)
{
    if (nFunction != Tavu_PlateFn_ListOperation)
        return false;
    const int action = nSubOperation % 6;
    return action != Tavu_PlateList_Seek && action != Tavu_PlateList_Export;
}

inline time_t toTimeT(const QDateTime& time)
{
    return (time.isNull() || !time.isValid()) ? 0 : time_t(time.toSecsSinceEpoch());
}

} // namespace GlobalLogicPrivate
