#pragma once

#include <QDateTime>
#include <QString>

// Names of the files the maintenance page writes from device texts: configuration exports
// ("Cfg_<name>_yyyyMMddhhmm.cfg") and camera log archives ("Log_NN_yyyyMMddhhmmss_.zip"). A text from
// a device becomes one plain path component (CPathName) and the file stays inside the chosen folder.
class CDeviceFileNames
{
public:
    // "Cfg_" + the name part and "_" (both only with bWithPart, even for an empty part) + the time +
    // ".cfg".
    static QString configFile(const QString& strNamePart, bool bWithPart, const QDateTime& time);
    // "Log_" + the channel counted from 1 in at least two digits + "_" + the time + "_.zip".
    static QString cameraLogFile(int nChannel, const QDateTime& time);
    // The file in the folder, or an empty text when the name would leave it.
    static QString inFolder(const QString& strFolder, const QString& strName);
};
