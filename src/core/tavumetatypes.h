#pragma once

// The device library's records as Qt meta types, so that signals can carry them by value across
// threads. CGlobalLogic registers them under the names the signals use.
#include "TavuClient.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Tavu_DeviceInfo)
Q_DECLARE_METATYPE(Tavu_DeviceGroupInfo)
Q_DECLARE_METATYPE(Tavu_LanDeviceInfo)
Q_DECLARE_METATYPE(Tavu_UserInfo)
Q_DECLARE_METATYPE(tagTavu_LogInfo)
Q_DECLARE_METATYPE(tagTavu_RecordInfo)
Q_DECLARE_METATYPE(tagTavu_TimeRecordInfo)
Q_DECLARE_METATYPE(Tavu_TourGroupInfo)
Q_DECLARE_METATYPE(tagTavu_ProjectInfo)
Q_DECLARE_METATYPE(tagTavu_AIFaceInfo_CV_Face*)
// Buffers the caller handed to the library travel back as plain pointers.
Q_DECLARE_METATYPE(char*)
Q_DECLARE_METATYPE(const char*)
