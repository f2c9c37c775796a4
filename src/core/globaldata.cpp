/*
 * Holds the run-time state of the client in one lazily created object: live videos, previews to
 * resume, reconnects and devices. The lists own heap entries that are searched by channel or
 * window, and removal frees the entry along with its place in the list. Lookups hand out copies of
 * the values, so callers need not hold on to an entry. BackupDeviceInfo walks the device map and
 * writes what the library reports for each id to an XML file.
 */
#include "core/globaldata.h"
#include "core/cseams.h"

#include "core/ckestocipher.h"
#include "core/cxmlfile.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

QString CGlobalData::_User = QStringLiteral("admin");
CGlobalData* CGlobalData::m_pGlobalData = nullptr;


namespace {

// Takes the entry out and frees it, so pointers to it are dead afterwards. The index must be
// valid.
template <typename List> void removeAt(List& list, int index)
{
    delete list.takeAt(index);
}

// Returns the earliest inserted match, or -1. A list may hold several entries for one channel, so
// the order of insertion decides which one is found.
int findFirst(const QList<REAL_PLAY_INFO*>& list, long lDeviceID, int nChannel)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->DeviceID == lDeviceID && list[i]->Channel == nChannel)
            return i;
    }
    return -1;
}

int findFirstByWnd(const QList<REAL_PLAY_INFO*>& list, int nWndNo)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->WndNo == nWndNo)
            return i;
    }
    return -1;
}

REAL_PLAY_INFO* makeEntry(long lDeviceID, int nChannel, int nWndNo, int nStream, bool bRecord, bool bAudio)
{
    auto* p = new REAL_PLAY_INFO;
    p->DeviceID = lDeviceID;
    p->Channel = nChannel;
    p->WndNo = nWndNo;
    p->Stream = nStream;
    p->Record = bRecord;
    p->Audio = bAudio;
    return p;
}

// The bytes of a fixed text field up to its terminator or its width, unchanged.
template <int N> QByteArray fieldBytes(const char (&field)[N])
{
    // The length stops at N, so a field filled to its last byte is not read beyond its end. The
    // copy ends in a null byte, which lets constData() serve as a C string.
    return QByteArray(field, int(qstrnlen(field, N)));
}

} // namespace

CGlobalData* CGlobalData::Instance()
{
    // After UnInstance the next call builds a new, empty store, so a pointer kept from before must
    // not be used.
    if (!m_pGlobalData)
        m_pGlobalData = new CGlobalData;
    return m_pGlobalData;
}

void CGlobalData::UnInstance()
{
    delete m_pGlobalData;
    m_pGlobalData = nullptr;
}

CGlobalData::CGlobalData() = default;

CGlobalData::~CGlobalData()
{
    // Each list frees its own entries, so one REAL_PLAY_INFO may belong to only one of the three
    // lists; otherwise it would be freed twice.
    qDeleteAll(m_realPlayingList);
    qDeleteAll(m_resumePreviewList);
    qDeleteAll(m_reconnectList);
    qDeleteAll(m_deviceMap);
}

void CGlobalData::SetRealWidgetShowed(int nPage, bool bShown)
{
    if (validPage(nPage))
        m_pageShown[nPage] = bShown;
}

bool CGlobalData::IsRealWingetShowed(int nPage) const
{
    return validPage(nPage) && m_pageShown[nPage];
}

void CGlobalData::SetRealWidgetPlayWndCount(int nPage, int nCount)
{
    if (validPage(nPage))
        m_pageWndCount[nPage] = nCount;
}

int CGlobalData::GetRealWidgetPlayWndCount(int nPage) const
{
    return validPage(nPage) ? m_pageWndCount[nPage] : 0;
}

void CGlobalData::InsertRealPlayingDevice(long lDeviceID, int nChannel, int nWndNo, int nStream, bool bRecord,
                                          bool bAudio)
{
    m_realPlayingList.append(makeEntry(lDeviceID, nChannel, nWndNo, nStream, bRecord, bAudio));
}

void CGlobalData::InsertRealPlayingDevice(REAL_PLAY_INFO* pInfo)
{
    // The check compares addresses, not contents: it keeps one object from being listed, and later
    // freed, twice, but a second object for the same channel is still added.
    if (pInfo && !m_realPlayingList.contains(pInfo))
        m_realPlayingList.append(pInfo);
}

void CGlobalData::RemoveRealPlayingDevice(int nWndNo)
{
    int i = findFirstByWnd(m_realPlayingList, nWndNo);
    if (i >= 0)
        removeAt(m_realPlayingList, i);
}

void CGlobalData::RemoveRealPlayingDevice(long lDeviceID, int nChannel)
{
    int i = findFirst(m_realPlayingList, lDeviceID, nChannel);
    if (i >= 0)
        removeAt(m_realPlayingList, i);
}

bool CGlobalData::RemoveRealPlayingDevice(REAL_PLAY_INFO* pInfo)
{
    // The entry is found by its address alone. After true, pInfo points to freed memory; after
    // false, nothing was freed.
    int i = pInfo ? m_realPlayingList.indexOf(pInfo) : -1;
    if (i < 0)
        return false;
    removeAt(m_realPlayingList, i);
    return true;
}

void CGlobalData::RemoveRealPlayingDeviceByID(long lDeviceID)
{
    // Runs backwards because a removal moves the later entries down. With matches at 1 and 2, a
    // forward loop would remove 1, find the second match moved to 1 and step past it.
    for (int i = m_realPlayingList.size() - 1; i >= 0; --i) {
        if (m_realPlayingList[i]->DeviceID == lDeviceID)
            removeAt(m_realPlayingList, i);
    }
}

bool CGlobalData::GetRealPlayingDeviceInfo(long lDeviceID, int nChannel, REAL_PLAY_INFO* pOut) const
{
    int i = findFirst(m_realPlayingList, lDeviceID, nChannel);
    if (i < 0)
        return false;
    // The caller gets a copy that outlives the entry. A null pOut merely asks whether the channel
    // is playing.
    if (pOut)
        *pOut = *m_realPlayingList[i];
    return true;
}

bool CGlobalData::GetRealPlayingDeviceInfoByWndNo(int nWndNo, REAL_PLAY_INFO* pOut) const
{
    int i = findFirstByWnd(m_realPlayingList, nWndNo);
    if (i < 0)
        return false;
    if (pOut)
        *pOut = *m_realPlayingList[i];
    return true;
}

void CGlobalData::InsertNeedResumePreviewInfo(long lDeviceID, int nChannel, int nWndNo, int nStream, bool bRecord,
                                              bool bAudio)
{
    m_resumePreviewList.append(makeEntry(lDeviceID, nChannel, nWndNo, nStream, bRecord, bAudio));
}

bool CGlobalData::NeedResumePreview(long lDeviceID, int nChannel, int& nWndNo, int& nStream, bool& bRecord,
                                    bool& bAudio)
{
    int i = findFirst(m_resumePreviewList, lDeviceID, nChannel);
    if (i < 0)
        return false;
    // The values are copied out before removeAt frees p. Because the entry is used up, a repeated
    // call succeeds only if the channel has another one; on false the outputs stay untouched.
    const REAL_PLAY_INFO* p = m_resumePreviewList[i];
    nWndNo = p->WndNo;
    nStream = p->Stream;
    bRecord = p->Record;
    bAudio = p->Audio;
    removeAt(m_resumePreviewList, i);
    return true;
}

void CGlobalData::AddRealPlayReconnectItem(REAL_PLAY_INFO* pInfo)
{
    if (pInfo && !m_reconnectList.contains(pInfo))
        m_reconnectList.append(pInfo);
}

void CGlobalData::RemoveRealPlayReconnectItem(long lDeviceID, int nChannel)
{
    // Adding rejects only the same pointer, so a channel may have several reconnect entries; all
    // of them go, last to first so that the indexes stay right.
    for (int i = m_reconnectList.size() - 1; i >= 0; --i) {
        if (m_reconnectList[i]->DeviceID == lDeviceID && m_reconnectList[i]->Channel == nChannel)
            removeAt(m_reconnectList, i);
    }
}

bool CGlobalData::IsRealPlayReconnectItem(long lDeviceID, int nChannel, int& nWndNo, int& nStream) const
{
    int i = findFirst(m_reconnectList, lDeviceID, nChannel);
    if (i < 0)
        return false;
    nWndNo = m_reconnectList[i]->WndNo;
    nStream = m_reconnectList[i]->Stream;
    return true;
}

void CGlobalData::AddDevice(DEVICE_INFO* pInfo)
{
    if (!pInfo)
        return;
    // The first entry of an id wins. Adding the same object again does nothing, but a different
    // object with a known id is freed here, so the caller must go on with GetDevice() rather than
    // its own pointer.
    auto it = m_deviceMap.constFind(pInfo->lDeviceID);
    if (it == m_deviceMap.constEnd())
        m_deviceMap.insert(pInfo->lDeviceID, pInfo);
    else if (it.value() != pInfo)
        delete pInfo; // the stored entry stays
}

void CGlobalData::RemoveDevice(long lDeviceID)
{
    // For an unknown id take() gives null, and deleting null does nothing. The device's live
    // entries go too, while its resume and reconnect entries stay.
    delete m_deviceMap.take(lDeviceID);
    RemoveRealPlayingDeviceByID(lDeviceID);
}

bool CGlobalData::BackupDeviceInfo(const QString& strPath)
{
    tinyxml2::XMLDocument doc;
    CXmlFile::addDeclaration(&doc);
    // The root goes in before the loop, so a backup without devices is still a valid document with
    // an empty DeviceManager element.
    tinyxml2::XMLElement* root = doc.NewElement("DeviceManager");
    doc.InsertEndChild(root);

    // The ids as they are now: events processed below may change the map, and a device removed
    // meanwhile is no longer known to the library and is skipped.
    const QList<long> ids = m_deviceMap.keys();
    for (long lDeviceID : ids) {
        Tavu_DeviceInfo info;
        if (CSeams::get().deviceInfo(lDeviceID, &info) <= 0)
            continue;
        Tavu_DeviceGroupInfo group;
        // Zeroed first, so that a group the library does not fill in yields an empty GroupName
        // instead of stray bytes.
        std::memset(&group, 0, sizeof group);
        CSeams::get().groupInfo(info.lGroupID, &group);

        // The password may fill its field without a terminator: encipher a bounded copy.
        char szPassword[sizeof info.szPassword + 1] = {};
        std::memcpy(szPassword, info.szPassword, qstrnlen(info.szPassword, sizeof info.szPassword));
        char szCipher[256] = {};
        EncryptStringEX(szPassword, szCipher);

        tinyxml2::XMLElement* dev = doc.NewElement("Device");
        dev->SetAttribute("GroupName", fieldBytes(group.szGroupName).constData());
        dev->SetAttribute("Name", fieldBytes(info.szDevName).constData());
        dev->SetAttribute("IP", fieldBytes(info.szIP).constData());
        dev->SetAttribute("SN", fieldBytes(info.szSerialNo).constData());
        dev->SetAttribute("Port", info.nPort);
        dev->SetAttribute("UserName", fieldBytes(info.szUserName).constData());
        // Keeps the low 32 bits and reads them as signed, whatever the width of long: 4294967295
        // is written as -1.
        dev->SetAttribute("GroupID", static_cast<qint32>(static_cast<quint32>(info.lGroupID & 0xffffffff)));
        dev->SetAttribute("Password", QByteArray(szCipher, int(qstrnlen(szCipher, sizeof szCipher))).constData());
        dev->SetAttribute("LoginType", info.nLoginType);
        dev->SetAttribute("Vendor", info.nVendor);
        dev->SetAttribute("DevcType", info.nDevType);
        dev->SetAttribute("ChanNum", info.nChannelNum);
        root->InsertEndChild(dev);

        // Lets the window react during a long export. It runs once the element is complete, and
        // the loop holds no pointer into the device map across it.
        QCoreApplication::processEvents();
    }

    // Written through a temporary file: a failed export never leaves a half-written file. The file
    // holds the devices' passwords: its owner alone may read it.
    QString error;
    if (!CXmlFile::save(doc, strPath, &error, true)) {
        qWarning() << Q_FUNC_INFO << strPath << error;
        return false;
    }
    return true;
}
