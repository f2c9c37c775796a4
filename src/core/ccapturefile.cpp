/*
 * Decides whether a snapshot may be deleted by comparing canonical paths with the capture folder;
 * remove deletes only what isOwn accepts.
 */
#include "core/ccapturefile.h"

#include "core/crecordtext.h"

#include "TavuClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString CCaptureFile::folder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    char buffer[512] = {};
    Tavu_Client_GetCapturePath(buffer, int(sizeof buffer));
    return CRecordText::read(buffer);
}

void CCaptureFile::setFolder(const QString& strFolder)
{
    overrideFolder() = strFolder;
}

bool CCaptureFile::isOwn(const QString& strPath)
{
    const QString base = folder();
    if (strPath.isEmpty() || base.isEmpty())
        return false;
    const QFileInfo file(strPath);
    const QString canonicalFile = file.canonicalFilePath();
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    // The canonical path of something that does not exist is empty, so a missing file or folder
    // ends here.
    if (canonicalFile.isEmpty() || canonicalBase.isEmpty() || !file.isFile())
        return false;
    // The slash keeps out sibling folders: with the base /a/cap, /a/cap2/x.jpg does not match.
    return canonicalFile.startsWith(canonicalBase + QLatin1Char('/'));
}

bool CCaptureFile::remove(const QString& strPath)
{
    return isOwn(strPath) && QFile::remove(strPath);
}
