#pragma once

#include "TavuClient.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

// One live video in one play window (also the attributes of a window in the saved preview).
struct REAL_PLAY_INFO {
    long DeviceID = 0;
    int Channel = 0;
    int WndNo = 0;
    int Stream = 0; // 0 main stream, 1 sub stream
    bool Record = false;
    bool Audio = false;
};

// One added device.
struct DEVICE_INFO {
    int nVendor = 0;
    long lDeviceID = 0;
    bool bTalking = false;
};

// Run-time state shared by the bridge, the models and the pages: the live video that plays, the
// windows to reopen when a device connects, the live-view pages, the talk, one entry per device,
// the alarm sound folder and the logged-in user. Used on the GUI thread only, without a lock.
//
// The store owns every entry in its lists and its map: an entry handed in by pointer passes to the
// store, and every remove operation frees what it takes out. Pointers from GetRealPlayingList()
// and GetDevice() stay valid only until the next change of that list or map.
class CGlobalData : public QObject
{
    Q_OBJECT
public:
    static CGlobalData* Instance();
    static void UnInstance();

    // The logged-in client user; "admin" until the login dialog sets it.
    static QString _User;


    QString GetSoundPath() const { return m_soundPath; }
    void SetSoundPath(const QString& strPath) { m_soundPath = strPath; }

    void SetResumePreviewState(bool bResume) { m_bResumePreview = bResume; }
    bool IsResumePreview() const { return m_bResumePreview; }

    // Live-view pages 0 to 3; another index changes nothing and reads false or 0.
    void SetRealWidgetShowed(int nPage, bool bShown);
    bool IsRealWingetShowed(int nPage) const;
    void SetRealWidgetPlayWndCount(int nPage, int nCount);
    int GetRealWidgetPlayWndCount(int nPage) const;

    void InsertRealPlayingDevice(long lDeviceID, int nChannel, int nWndNo, int nStream, bool bRecord, bool bAudio);
    void InsertRealPlayingDevice(REAL_PLAY_INFO* pInfo);
    void RemoveRealPlayingDevice(int nWndNo);                 // first match
    void RemoveRealPlayingDevice(long lDeviceID, int nChannel); // first match
    bool RemoveRealPlayingDevice(REAL_PLAY_INFO* pInfo);
    void RemoveRealPlayingDeviceByID(long lDeviceID);          // every match
    bool GetRealPlayingDeviceInfo(long lDeviceID, int nChannel, REAL_PLAY_INFO* pOut) const;
    bool GetRealPlayingDeviceInfoByWndNo(int nWndNo, REAL_PLAY_INFO* pOut) const;
    QList<REAL_PLAY_INFO*> GetRealPlayingList() const { return m_realPlayingList; }
    int GetRealPlayingChannelCount() const { return m_realPlayingList.size(); }

    void InsertNeedResumePreviewInfo(long lDeviceID, int nChannel, int nWndNo, int nStream, bool bRecord, bool bAudio);
    // Takes the first resume entry of the channel out of the list.
    bool NeedResumePreview(long lDeviceID, int nChannel, int& nWndNo, int& nStream, bool& bRecord, bool& bAudio);

    void AddRealPlayReconnectItem(REAL_PLAY_INFO* pInfo);
    void RemoveRealPlayReconnectItem(long lDeviceID, int nChannel); // every match
    // Reads the first reconnect entry of the channel and leaves it in the list.
    bool IsRealPlayReconnectItem(long lDeviceID, int nChannel, int& nWndNo, int& nStream) const;

    void AddDevice(DEVICE_INFO* pInfo);
    void RemoveDevice(long lDeviceID);
    DEVICE_INFO* GetDevice(long lDeviceID) const { return m_deviceMap.value(lDeviceID, nullptr); }

    int GetTalkingDeviceID() const { return m_talkingDeviceID; }
    void SetTalkingDeviceID(int nDevice) { m_talkingDeviceID = nDevice; }
    int GetTalkingDeviceChn() const { return m_talkingDeviceChn; }
    void SetTalkingDeviceChn(int nChannel) { m_talkingDeviceChn = nChannel; }

    // Writes the device backup file (every added device, passwords enciphered); false when the
    // file cannot be written. An existing file is replaced only by a complete new one.
    bool BackupDeviceInfo(const QString& strPath);

private:
    CGlobalData();
    ~CGlobalData() override;

    static bool validPage(int nPage) { return nPage >= 0 && nPage < 4; }

    QString m_soundPath;
    bool m_bResumePreview = false;
    bool m_pageShown[4] = {false, false, false, false};
    int m_pageWndCount[4] = {0, 0, 0, 0};
    QList<REAL_PLAY_INFO*> m_realPlayingList;
    QList<REAL_PLAY_INFO*> m_resumePreviewList;
    QMap<long, DEVICE_INFO*> m_deviceMap;
    int m_talkingDeviceID = -1;
    int m_talkingDeviceChn = -1;
    QList<REAL_PLAY_INFO*> m_reconnectList;

    static CGlobalData* m_pGlobalData;
};
