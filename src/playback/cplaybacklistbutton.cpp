/*
 * Stores a record's identity and an icon path on a button.
 */
#include "playback/cplaybacklistbutton.h"

#include "core/cstylemanager.h"

CPlaybackListButton::CPlaybackListButton(QWidget* parent)
    : QToolButton(parent)
{
}

void CPlaybackListButton::setRecordInfo(long lDeviceID, int nChannel, QString strFileName)
{
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
    m_strFileName = strFileName;
}

void CPlaybackListButton::setIconPath(const QString& strPath)
{
    m_strIconPath = strPath;
    // Only the relative path is kept; the style folder is added here.
    setIcon(QIcon(CStyleManager::styleDir() + strPath));
}
