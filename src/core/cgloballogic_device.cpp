/*
 * Carries device work between the user interface and the client library: device and group lists,
 * view projects, configuration records, addresses, upgrades and logins. A typical change checks
 * the user's right, then the arguments, calls the library and, on success, emits a signal that
 * brings the views up to date. Device records looked up here pass through CDevicePasswords before
 * the caller gets them. Configuration reads and saves are registered with CConfigSecrets, which
 * must hear of a request before it is sent and be told when no answer will follow.
 */
#include "core/cgloballogic.h"
#include "core/kestologging.h"
#include "core/cdevicelisting.h"
#include "core/cgloballogic_p.h"
#include "core/cconfigsecrets.h"
#include "core/cdevicepasswords.h"

#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "core/globaldata.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace GlobalLogicPrivate;

// ---------------------------------------------------------------------------------------------
// Devices, groups and view projects
// ---------------------------------------------------------------------------------------------

long CGlobalLogic::addDevice(long lGroupID, int nLoginType, const QString& strAddress, int nPort,
                             const QString& strSerial, const QString& strUser, const QString& strPassword,
                             const QString& strName, int nVendor, int nChannelNum, int nDevType, int nMode)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    // The five texts are checked before anything is converted or sent, so one that does not fit
    // refuses the whole call and no device is added.
    if (!fitsNameField(strName) || !fitsNameField(strAddress) || !fitsNameField(strUser) ||
        !fitsNameField(strPassword) || !fitsNameField(strSerial))
        return Tavu_Result_InvalidParam;
    // The converted texts are kept in named variables because constData() points into them and
    // must stay valid until the library call returns.
    const QByteArray address = strAddress.toLocal8Bit();
    const QByteArray serial = strSerial.toLocal8Bit();
    const QByteArray user = strUser.toLocal8Bit();
    const QByteArray password = strPassword.toLocal8Bit();
    const QByteArray name = strName.toLocal8Bit();
    int result;
    // The login type picks the library call: 0, 5 and -1 add by address and port, 4 by serial
    // through the UUID call, anything else by serial through the ID call. Port, channel count,
    // device type and mode reach the library on the address path alone.
    if (nLoginType == 0 || nLoginType == 5 || nLoginType == -1)
        result = Tavu_Client_AddDeviceByIP(address.constData(), nPort, user.constData(), password.constData(), nVendor,
                                           name.constData(), lGroupID, nChannelNum, nDevType, nMode);
    else if (nLoginType == 4)
        result = Tavu_Client_AddDeviceByUUID(serial.constData(), user.constData(), password.constData(), nVendor,
                                             name.constData(), lGroupID);
    else
        result = Tavu_Client_AddDeviceByID(serial.constData(), user.constData(), password.constData(), nVendor,
                                           name.constData(), lGroupID);
    if (result <= 0)
        return result;
    // A positive result is the new device's ID. The record is read back with it so that the signal
    // carries what the library stored, not the arguments of this call.
    Tavu_DeviceInfo info;
    const int read = getDeviceInfo(result, &info);
    if (read <= 0)
        return read;
    emit deviceAdded(info);
    return result;
}

long CGlobalLogic::editDevice(long lDeviceID, Tavu_DeviceInfo* pInfo)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    // The device is stopped before the library gets the new record, and it is stopped whether or
    // not the edit then succeeds.
    stopDevice(lDeviceID);
    return Tavu_Client_EditDevice(lDeviceID, pInfo);
}

int CGlobalLogic::removeDevice(long lDeviceID)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    // Read before the removal, because deviceRemoved carries the full record and the library is
    // asked for it while it still has the device.
    Tavu_DeviceInfo info;
    const int read = getDeviceInfo(lDeviceID, &info);
    if (read <= 0)
        return read;
    const int result = Tavu_Client_RemoveDevice(lDeviceID);
    // A removal that failed leaves the stored secrets and the views as they were, since the device
    // is still there.
    if (result > 0) {
        CConfigSecrets::forgetDevice(lDeviceID);
        emit deviceRemoved(info);
    }
    return result;
}

int CGlobalLogic::removeDevice(const QString&)
{
    return 0;
}

int CGlobalLogic::GetFirstDeviceInfo(Tavu_DeviceInfo* pInfo, long lGroupID)
{
    const int result = Tavu_Client_GetFirstDevice(pInfo, lGroupID);
    // Runs whatever the result was, before the caller can look at the record.
    CDevicePasswords::withhold(pInfo);
    return result;
}

int CGlobalLogic::GetNextDeviceInfo(Tavu_DeviceInfo* pInfo, long lGroupID)
{
    const int result = Tavu_Client_GetNextDevice(pInfo, lGroupID);
    CDevicePasswords::withhold(pInfo);
    return result;
}

int CGlobalLogic::updateDeviceList()
{
    // The views are emptied first, so a repeated call rebuilds the list instead of doubling it.
    // Each group is announced before its devices, so a device's group is already known when the
    // device arrives.
    emit clearAddedDevice();
    for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups()) {
        emit groupAdded(group);
        for (const Tavu_DeviceInfo& device : CDeviceListing::devices(group.lGroupID)) {
            emit deviceAdded(device);
            // The library logs stored devices in as soon as it starts, while the login dialog is
            // still open: their status messages arrive before this listing and find no rows. A
            // device that is connected already is announced as its status message would have done.
            if (device.lOnline > 0)
                emit updateDeviceStatus(device.lDeviceID, 1);
        }
    }
    return 0;
}

int CGlobalLogic::rebootDevice(long lDeviceID)
{
    if (!isAllowed(CRightsTable::DeviceReboot))
        return Tavu_Result_NoPower;
    Tavu_DeviceInfo info;
    if (getDeviceInfo(lDeviceID, &info) > 0) {
        CGlobalData* data = CGlobalData::Instance();
        // The matching windows are copied out before the first one is stopped, so the loop that
        // stops them depends neither on the live list nor on its pointers. A device playing in
        // windows 2 and 5 has both stopped and gets two reconnect entries.
        QList<REAL_PLAY_INFO> windows;
        for (REAL_PLAY_INFO* p : data->GetRealPlayingList())
            if (p && p->DeviceID == lDeviceID)
                windows << *p;
        for (const REAL_PLAY_INFO& w : windows) {
            stopRealPlayByWnd(w.WndNo, 0);
            auto* entry = new REAL_PLAY_INFO(w);
            // The window is to come back with picture only: recording and audio that ran before
            // the reboot are not carried into the reconnect entry, which is handed over to the
            // global data and not deleted here.
            entry->Record = false;
            entry->Audio = false;
            data->AddRealPlayReconnectItem(entry);
        }
    }
    const int result = Tavu_Client_RebootDevice(lDeviceID);
    // Shown offline at once, without waiting for the device and whatever the request returned.
    // onNotifyRebootResult takes this back when the device refuses.
    emit updateDeviceStatus(lDeviceID, 0);
    return result;
}

int CGlobalLogic::synDeviceTime(long lDeviceID)
{
    if (!isAllowed(CRightsTable::DeviceTime))
        return Tavu_Result_NoPower;
    return Tavu_Client_SycDeviceTime(lDeviceID);
}

int CGlobalLogic::deviceAlarmOut(long lDeviceID, int nValue)
{
    if (!isAllowed(CRightsTable::AlarmOut))
        return Tavu_Result_NoPower;
    // The buffer is a member shared by successive calls, so it is cleared first to keep nothing of
    // the previous command. The value then fills the int at byte offset 12; memcpy does this
    // without asking for alignment.
    std::memset(m_pAlarmOutBuffer, 0, 528);
    std::memcpy(m_pAlarmOutBuffer + 12, &nValue, sizeof nValue);
    return Tavu_Client_SetDeviceConfig(lDeviceID, -1, Tavu_Cfg_AlarmOutManual, m_pAlarmOutBuffer, 528);
}

void CGlobalLogic::enableAutoModDeviceIP(bool bEnable)
{
    // There is no return value, so a caller without the right gets no sign that nothing was
    // changed.
    if (!isAllowed(CRightsTable::DeviceAddress))
        return;
    Tavu_Client_EnableAutoModDeviceIP(bEnable);
}

int CGlobalLogic::modifyIPWithoutLogin(const char* szSearchID, const char* szIP, int nPort, const char* szMask,
                                       const char* szGateway, const char* szUser, const char* szPassword)
{
    if (!isAllowed(CRightsTable::DeviceAddress))
        return Tavu_Result_NoPower;
    return Tavu_Client_ModifyIPWithoutLogin(szSearchID, szIP, nPort, szMask, szGateway, szUser, szPassword);
}

int CGlobalLogic::ExportDevicesDB(const QString& strPath)
{
    if (!isAllowed(CRightsTable::DeviceExport))
        return Tavu_Result_NoPower;
    return Tavu_Client_ExportDevicesDB(strPath);
}

int CGlobalLogic::ImportDevicesDB(const QString& strPath)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    return Tavu_Client_ImportDevicesDB(strPath);
}

long CGlobalLogic::addGroup(const QString& strName)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    if (!fitsNameField(strName))
        return Tavu_Result_InvalidParam;
    const QByteArray name = strName.toLocal8Bit();
    const int result = Tavu_Client_AddGroup(name.constData());
    if (result > 0) {
        Tavu_DeviceGroupInfo group;
        // The record is put together here and not read back: it holds the new ID and the name, and
        // the rest is zero.
        std::memset(&group, 0, sizeof group);
        group.lGroupID = result;
        CRecordText::write(group.szGroupName, strName);
        emit groupAdded(group);
    }
    return result;
}

int CGlobalLogic::removeGroup(long lGroupID)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    // The group's devices are listed before the group goes, while the library still knows them.
    const std::vector<Tavu_DeviceInfo> devices = CDeviceListing::devices(lGroupID);
    const int result = Tavu_Client_RemoveGroup(lGroupID);
    if (result <= 0)
        return result;
    // Some devices may have gone with the group. One the library still knows is taken out by
    // removeDevice, which emits deviceRemoved itself; for one already gone the signal is sent from
    // the copy listed earlier. If device 7 went with the group and 8 did not, 7 gets the signal
    // alone and 8 a full removal.
    for (const Tavu_DeviceInfo& device : devices) {
        Tavu_DeviceInfo current;
        if (Tavu_Client_GetDeviceInfo(device.lDeviceID, &current) > 0)
            removeDevice(device.lDeviceID);
        else
            emit deviceRemoved(device);
    }
    // Sent last, so that the devices' own signals come while the views still have the group.
    emit groupRemoved(lGroupID);
    return result;
}

int CGlobalLogic::removeGroup(const QString&)
{
    return 0;
}

int CGlobalLogic::getGroupList(Tavu_DeviceGroupInfo* pArray, int* pCount)
{
    if (!pArray || !pCount)
        return -1;
    return Tavu_Client_GetGroupList(pArray, pCount);
}

int CGlobalLogic::getGroupInfo(long lGroupID, Tavu_DeviceGroupInfo* pInfo)
{
    return pInfo ? Tavu_Client_GetGroupInfo(lGroupID, pInfo) : -1;
}

int CGlobalLogic::getGroupInfo(const QString& strName, Tavu_DeviceGroupInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const QByteArray name = strName.toLocal8Bit();
    return Tavu_Client_GetGroupInfoByName(name.constData(), pInfo);
}

int CGlobalLogic::editGroupInfoByID(long lGroupID, char* szName)
{
    if (!isAllowed(CRightsTable::DeviceEdit))
        return Tavu_Result_NoPower;
    if (!szName)
        return -1;
    // At most 63 bytes are taken, which leaves room for a terminator in 64. The count stops at 64,
    // so a text without a terminator is not read beyond that: 63 bytes pass, 64 or more are
    // refused.
    if (qstrnlen(szName, 64) > 63)
        return Tavu_Result_InvalidParam;
    const int result = Tavu_Client_EditGroup(lGroupID, szName);
    if (result > 0) {
        // The new name is announced through the group's devices, listed afresh after the change,
        // one updateDeviceInfo for each.
        for (const Tavu_DeviceInfo& device : CDeviceListing::devices(lGroupID))
            emit updateDeviceInfo(device);
    }
    return result;
}

int CGlobalLogic::updateViewProjectList()
{
    emit clearViewProjects();
    tagTavu_ViewProjectInfo info;
    std::memset(&info, 0, sizeof info);
    // The first call starts the walk and the later ones continue it, all filling the same record;
    // the first result of 0 or less ends it. With no project stored the views simply stay empty
    // and 1 is still returned.
    for (int r = Tavu_Client_GetFirstViewProject(&info); r > 0; r = Tavu_Client_GetNextViewProject(&info))
        emit viewProjectAdded(info.nID, CRecordText::read(info.szName));
    return 1;
}

int CGlobalLogic::createViewProject(const char* szName, int nBaseWnd, int nWndMode)
{
    if (!isAllowed(CRightsTable::ViewProject))
        return Tavu_Result_NoPower;
    const int id = Tavu_Client_CreateViewProject(szName, nBaseWnd, nWndMode);
    if (id > 0) {
        // A null name becomes an empty text for the signal and the log; the library has been given
        // the pointer as it came.
        const QString name = szName ? QString::fromLocal8Bit(szName) : QString();
        emit viewProjectAdded(id, name);
        writeOperationLog(18, -1, -1, QString("%1 : %2").arg(tr("View Name"), name));
    }
    return id;
}

int CGlobalLogic::getViewProjectInfo(int nID, tagTavu_ViewProjectInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_GetViewProject(nID, pInfo);
    // A successful read is itself an operation that gets logged, so calling this repeatedly, for
    // instance to refresh a view, adds an entry each time.
    if (result > 0)
        writeOperationLog(20, -1, -1, QString("%1 : %2").arg(tr("View Name"), CRecordText::read(pInfo->szName)));
    return result;
}

int CGlobalLogic::removeViewProject(int nID)
{
    if (!isAllowed(CRightsTable::ViewProject))
        return Tavu_Result_NoPower;
    return Tavu_Client_RemoveViewProject(nID);
}

void CGlobalLogic::onDevAlarmOutResult(int nResult)
{
    emit toast(nResult >= 1 ? tr("Manual alarm success")
                                              : tr("Manual alarm failed") + "," + parseError(nResult));
}

void CGlobalLogic::onNotifyRebootResult(long lDeviceID, int nResult)
{
    emit toast(nResult >= 1 ? tr("Reboot device success")
                                              : tr("Reboot error") + "," + parseError(nResult));
    // A reboot the device refused (a user without the right): it stays up, so no offline and online
    // report will follow the offline state the reboot request set. Reported online again, the
    // windows the request closed reopen.
    Tavu_DeviceInfo info;
    if (nResult < 1 && getDeviceInfo(lDeviceID, &info) > 0 && info.lOnline > 0)
        emit updateDeviceStatus(lDeviceID, 1);
}

void CGlobalLogic::onUpdatePtzCtrResult(int nCommand, int)
{
    // Other commands finish without a message.
    if (nCommand == 17)
        emit toast(tr("Add Point Success"));
    else if (nCommand == 18)
        emit toast(tr("Delete Point Success"));
    else if (nCommand == 30)
        emit toast(tr("Delete Tour Success"));
}

void CGlobalLogic::onRemoveConverFile(QString strPath)
{
    // Only a source the client itself handed to a conversion is deleted, and only after the
    // library had two seconds to let go of it; the GUI thread does not wait for it.
    const QString source = QFileInfo(strPath).absoluteFilePath();
    // The check also takes the entry out, so a second report of the same file ends here and starts
    // no second timer. The path is made absolute first, as the entries are compared as text.
    if (!m_pendingConversions.remove(source))
        return;
    // The timer belongs to this object: if it is destroyed within the two seconds, the file stays.
    QTimer::singleShot(2000, this, [source] { QFile::remove(source); });
}

void CGlobalLogic::onGetChannelName(long lDeviceID, char* pBuffer)
{
    Tavu_Client_GetChannelName(lDeviceID, pBuffer);
}

void CGlobalLogic::onGetDecoderStatus(long lDeviceID, char* pBuffer)
{
    Tavu_Client_GetDecoderStatus(lDeviceID, pBuffer);
}

// ---------------------------------------------------------------------------------------------
// Device configuration
// ---------------------------------------------------------------------------------------------
namespace {

// The configuration file of a device, exported (69 as data, 359 to a file the device writes) or
// imported (69, 360): the whole configuration, the passwords of the device's services with it.
bool isConfigFile(int nCommand)
{
    return nCommand == Tavu_Cfg_ExportImportConfig || nCommand == Tavu_Cfg_ExportConfig ||
           nCommand == Tavu_Cfg_ImportConfig;
}

// The device's data streams (ping, traffic): a read of the command's record starts the stream,
// a save of it stops the stream.
bool isStreamCommand(int nCommand)
{
    return nCommand == Tavu_Cfg_UploadPing || nCommand == Tavu_Cfg_UploadNetflow;
}

// Whether a save of a data stream's record is a stop and nothing else: the record exactly as a stop
// is written (the kind, the command's own stream name, no callback, no receiver, every other byte
// zero). Anything else the library could read as something more than an end.
bool isStreamStop(int nCommand, const char* pBuffer, int nSize)
{
    // The size must match before the comparison below, which reads a full record from the buffer.
    if (!pBuffer || nSize != int(sizeof(tagTavu_UploadDataRecord)))
        return false;
    tagTavu_UploadDataRecord stop;
    // memcmp compares padding bytes as well, so the pattern is cleared as a whole before the
    // fields are set. A caller's record counts as a stop only if it was cleared the same way.
    std::memset(&stop, 0, sizeof stop);
    stop.nUploadType = 8;
    const char* name = nCommand == Tavu_Cfg_UploadPing ? "ping" : "netflow";
    // The name is copied without its terminator, 4 bytes for ping and 7 for netflow; the cleared
    // record supplies the zero. A netflow stop sent under the ping command differs here and is not
    // taken as a stop.
    std::memcpy(stop.szUploadName, name, std::strlen(name));
    return std::memcmp(&stop, pBuffer, sizeof stop) == 0;
}

// Whether the logged-in user may get a record of this command. The configuration file leaves only
// with its right; a data stream's read starts the stream on the device, which is configuring it.
bool mayGet(CGlobalLogic* logic, int nCommand)
{
    if (isConfigFile(nCommand))
        return logic->isAllowed(CRightsTable::ConfigFile);
    if (isStreamCommand(nCommand))
        return logic->isAllowed(CRightsTable::DeviceConfig);
    return true;
}

// Whether the logged-in user may save this record. A data stream's stop only ends what was
// started and changes nothing on the device: never refused.
bool maySave(CGlobalLogic* logic, int nCommand, const char* pBuffer, int nSize)
{
    // A stream record that is not an exact stop, for example one with a callback set, falls
    // through and needs the right to configure devices.
    if (isStreamCommand(nCommand) && isStreamStop(nCommand, pBuffer, nSize))
        return true;
    return logic->isAllowed(isConfigFile(nCommand) ? CRightsTable::ConfigFile : CRightsTable::DeviceConfig);
}

} // namespace

// Asks for a record without waiting for it: the result tells whether the request was taken in, and
// the data arrives in pBuffer later. The buffer therefore has to outlive this call.
int CGlobalLogic::getDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, int nFlag)
{
    if (!mayGet(this, nCommand))
        return Tavu_Result_NoPower;
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    // Its answer, when it comes, is what the buffer shows only while the buffer's holder still
    // holds it.
    const quint64 read = CConfigSecrets::readSent(lDeviceID, nChannel, nCommand, pBuffer);
    const int result = Tavu_Client_GetDeviceConfig(lDeviceID, nChannel, nCommand, pBuffer, nSize, nFlag);
    // A request the library finds invalid is turned away at once and never answered.
    if (result == Tavu_Result_InvalidParam)
        CConfigSecrets::readNotSent(read);
    return result;
}

int CGlobalLogic::saveDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize)
{
    // Runs before the buffer is checked, so isStreamStop has to cope with a null buffer or a wrong
    // size itself.
    if (!maySave(this, nCommand, pBuffer, nSize))
        return Tavu_Result_NoPower;
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    // The device's state is left to the device's own status messages: a save is no proof that it
    // is connected.
    CConfigSecrets secrets(lDeviceID, nChannel, nCommand, pBuffer, nSize);
    if (!secrets.record()) {
        // Not sent, as the device could not be read: the answer says so, as the library's answer
        // to a save the device did not take.
        const int failure = secrets.failure();
        // The lambda runs after this call has returned, when the caller's buffer may be gone, so
        // the JSON text is copied. Other commands need no copy, as their signal does not carry the
        // request.
        const QByteArray request = nCommand == Tavu_Cfg_Json ? QByteArray(pBuffer, nSize) : QByteArray();
        // Queued and not emitted directly, so the caller first gets its return value and then the
        // failure, in the order of a real answer.
        QMetaObject::invokeMethod(
            this,
            [this, lDeviceID, nChannel, nCommand, nSize, failure, request] {
                if (nCommand == Tavu_Cfg_Json)
                    emit deviceJsonConfigSaved(lDeviceID, nChannel, nCommand, request, nSize, failure);
                else
                    emit deviceConfigSaved(lDeviceID, nChannel, nCommand, failure);
            },
            Qt::QueuedConnection);
        // Means only that an answer will follow; here that answer is the failure queued above.
        return Tavu_Result_Success;
    }
    // Announced before sending, for the same reason as with a read, and taken back below if the
    // library rejects the request.
    secrets.expectAnswer();
    const int result = Tavu_Client_SetDeviceConfig(lDeviceID, nChannel, nCommand, secrets.record(), nSize);
    // The library answers every save it takes in, one that fails too; a request it finds invalid
    // is turned away at once and never answered.
    if (result == Tavu_Result_InvalidParam)
        secrets.noAnswer();
    return result;
}

int CGlobalLogic::getDeviceConfig_By_Sync(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize,
                                          int nFlag)
{
    if (!mayGet(this, nCommand))
        return Tavu_Result_NoPower;
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    const int result = Tavu_Client_GetDeviceConfig_V2(lDeviceID, nChannel, nCommand, pBuffer, nSize, nFlag);
    // The data is already in the buffer when the library call returns, so it is treated here at
    // once, with the result passed along, instead of on a later answer.
    CConfigSecrets::withhold(lDeviceID, nChannel, nCommand, pBuffer, nSize, result);
    return result;
}

int CGlobalLogic::saveDeviceConfig_By_Sync(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize)
{
    if (!maySave(this, nCommand, pBuffer, nSize))
        return Tavu_Result_NoPower;
    if (!pBuffer || nSize <= 0)
        return Tavu_Result_InvalidParam;
    CConfigSecrets secrets(lDeviceID, nChannel, nCommand, pBuffer, nSize);
    // The caller is waiting for the outcome, so the failure is returned directly and no signal is
    // sent.
    if (!secrets.record())
        return secrets.failure();
    const int result = Tavu_Client_SetDeviceConfig_V2(lDeviceID, nChannel, nCommand, secrets.record(), nSize);
    // A named configuration's save answers with the configuration as the device keeps it.
    secrets.answered(result);
    return result;
}

int CGlobalLogic::setDevScreenDiv(long lDeviceID, int nWndCount, tagTavu_SplitControl* pSplit, int nWnd)
{
    if (!isAllowed(CRightsTable::DecoderSplit))
        return Tavu_Result_NoPower;
    if (!pSplit)
        return -1;
    std::memset(pSplit, 0, sizeof *pSplit);
    // A negative nWnd asks for a layout that holds nWndCount windows; otherwise window nWnd is set
    // to a split of 1 and nWndCount is not used.
    if (nWnd < 0) {
        pSplit->nWnd = 0;
        // The count is rounded up to the next layout offered: 6 gives 8, 9 gives 9, 10 gives 16,
        // 37 gives 64, and 0 or 1 gives 1. The branches run from large to small and each relies on
        // the ones above having taken the higher counts, so their order matters. Counts above 64
        // also end at 64.
        if (nWndCount > 36)
            pSplit->nSplit = 64;
        else if (nWndCount >= 26)
            pSplit->nSplit = 36;
        else if (nWndCount >= 17)
            pSplit->nSplit = 25;
        else if (nWndCount >= 10)
            pSplit->nSplit = 16;
        else if (nWndCount == 9)
            pSplit->nSplit = 9;
        else if (nWndCount >= 5)
            pSplit->nSplit = 8;
        else if (nWndCount >= 2)
            pSplit->nSplit = 4;
        else
            pSplit->nSplit = 1;
    } else {
        pSplit->nWnd = nWnd;
        pSplit->nSplit = 1;
    }
    char empty[1] = {0};
    return Tavu_Client_SetDeviceConfigByFunction(lDeviceID, 0, 13, reinterpret_cast<char*>(pSplit), 0, 16, empty);
}

int CGlobalLogic::getCodeStreamValue(long lDeviceID, int nChannel, char* pConfig, int a, int b, int* pResult)
{
    return Tavu_Client_GetDeviceEncodeConfigBitRateValue(lDeviceID, nChannel, pConfig, a, b, pResult);
}

int CGlobalLogic::getCodeStreamValueByFrameChanged(long lDeviceID, int nChannel, char* pConfig, int a,
                                                   char* pOldConfig, int b, int* pResult)
{
    return Tavu_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(lDeviceID, nChannel, pConfig, a, pOldConfig, b,
                                                                      pResult);
}

int CGlobalLogic::searchWifiDevices(long lDeviceID, int nChannel, char* pBuffer)
{
    return Tavu_Client_SearchWifiDevices(lDeviceID, nChannel, pBuffer);
}

// ---------------------------------------------------------------------------------------------
// Device addressing, upgrades, device logins and text rules
// ---------------------------------------------------------------------------------------------
int CGlobalLogic::getDeviceInfoByID(const char* szKey, Tavu_DeviceInfo* pInfo)
{
    // Null is turned away before the library or withhold would get it; the two lookups below
    // follow the same pattern.
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_GetDeviceByID(szKey, pInfo);
    CDevicePasswords::withhold(pInfo);
    return result;
}

int CGlobalLogic::getDeviceInfoByIP(const char* szAddress, Tavu_DeviceInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_GetDeviceByIP(szAddress, pInfo);
    CDevicePasswords::withhold(pInfo);
    return result;
}

int CGlobalLogic::getDeviceInfoByCloudID(const char* szCloudID, Tavu_DeviceInfo* pInfo)
{
    if (!pInfo)
        return -1;
    const int result = Tavu_Client_GetDeviceByCloudID(szCloudID, pInfo);
    CDevicePasswords::withhold(pInfo);
    return result;
}

int CGlobalLogic::setAutoModifyIP(bool bOn)
{
    if (!isAllowed(CRightsTable::DeviceAddress))
        return Tavu_Result_NoPower;
    return Tavu_Client_SetAutoModifyIP(bOn);
}

int CGlobalLogic::getAutoGetAdress(int nDeviceID, char* pData)
{
    return Tavu_Client_GetAutoGetAddress(long(nDeviceID), pData);
}

int CGlobalLogic::modifyDeviceIP(long lDeviceID, char* pData)
{
    if (!isAllowed(CRightsTable::DeviceAddress))
        return Tavu_Result_NoPower;
    return Tavu_Client_ModifyDeviceIP(lDeviceID, pData);
}

int CGlobalLogic::testIP(const char* szAddress)
{
    return Tavu_Client_TestIP(szAddress);
}

int CGlobalLogic::modifDeviceIPInfo(long lDeviceID)
{
    // The entry records an address change: only who may change addresses writes it.
    if (!isAllowed(CRightsTable::DeviceAddress))
        return Tavu_Result_NoPower;
    // An ID of 0 or less ends here with 0 and leaves no log entry.
    if (lDeviceID <= 0)
        return 0;
    Tavu_DeviceInfo info;
    // The record itself is not used: the lookup confirms that the device exists, so that no
    // address change is logged for an unknown one. The entry then goes both to the library's local
    // log and to the SQL log.
    const int result = Tavu_Client_GetDeviceInfo(lDeviceID, &info);
    if (result > 0) {
        tagTavu_LogInfo entry = newOperationEntry(26, -1, -1, loggedInUser());
        Tavu_Client_WriteLocalLogInfo(entry);
        CSqlLogManager::Instance()->writeLog(entry);
    }
    return result;
}

int CGlobalLogic::startDeviceUpgrade(long lDeviceID, char* pData, int nLength, int nMode)
{
    if (!isAllowed(CRightsTable::DeviceUpgrade))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartDeviceUpgrade(lDeviceID, pData, nLength, nMode);
}

int CGlobalLogic::startDeviceBatchUpgrade(char* szPath, int nLength, long* pDevices, int nCount)
{
    if (!isAllowed(CRightsTable::DeviceUpgrade))
        return Tavu_Result_NoPower;
    return Tavu_Client_StartDeviceBatchUpgrade(szPath, nLength, pDevices, nCount);
}

int CGlobalLogic::getDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int a, int b,
                                            char* szText)
{
    // Some functions of this read call alter the plate list, so they need the right to configure
    // devices; the others pass without one.
    if (changesPlateList(nFunction, a) && !isAllowed(CRightsTable::DeviceConfig))
        return Tavu_Result_NoPower;
    return Tavu_Client_GetDeviceConfigByFunction(lDeviceID, nChannel, nFunction, pBuffer, a, b, szText);
}

int CGlobalLogic::setDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int a, int b,
                                            char* szText)
{
    if (!isAllowed(CRightsTable::DeviceConfig))
        return Tavu_Result_NoPower;
    return Tavu_Client_SetDeviceConfigByFunction(lDeviceID, nChannel, nFunction, pBuffer, a, b, szText);
}

int CGlobalLogic::GetLocalDeviceList(long lGroupID, Tavu_DeviceInfo* pArray, int* pCount)
{
    if (!pArray || !pCount)
        return -1;
    // Saved now because the library overwrites *pCount. If there is room for 10 and the library
    // reports 25, 10 records are treated, and a negative count gives none, so the pass stays
    // inside the array.
    const int capacity = *pCount;
    const int result = Tavu_Client_GetLocalDeviceList(lGroupID, pArray, pCount);
    CDevicePasswords::withholdAll(pArray, qBound(0, *pCount, capacity));
    return result;
}

bool CGlobalLogic::loginDevice(long lDeviceID)
{
    if (!isAllowed(CRightsTable::DeviceLogin))
        return false;
    // A missing right and a failed request both come back as false; the caller cannot tell them
    // apart.
    return Tavu_Client_DeviceLoginOrLogout(lDeviceID, 1) > 0;
}

bool CGlobalLogic::logoutDevice(long lDeviceID)
{
    if (!isAllowed(CRightsTable::DeviceLogin))
        return false;
    return Tavu_Client_DeviceLoginOrLogout(lDeviceID, 0) > 0;
}

int CGlobalLogic::getOemDeviceStatusInfo(long lDeviceID)
{
    return Tavu_Client_GetOemDeviceStatusInfo(lDeviceID);
}

// Kind 0 asks that the text hold nothing but letters, digits and the listed specials; kinds 1, 2
// and 3 ask for at least one letter, special or digit. So abc1 passes 0, 1 and 3 but fails 2, and
// a text with a space fails 0. An empty text passes 0 and fails the others.
bool CGlobalLogic::isNameMeetRules(QString strText, int nKind)
{
    static const QByteArray specials("!@#$%^&*(){}|:<>~_+\"[]\\;,./`-=");
    const QByteArray text = strText.toLocal8Bit();
    // Plain range tests do not depend on the locale, and bytes above 127 match neither of them.
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    switch (nKind) {
    case 0:
        for (char c : text)
            if (!isLetter(c) && !isDigit(c) && !specials.contains(c))
                return false;
        return true;
    case 1:
        return std::any_of(text.begin(), text.end(), isLetter);
    case 2:
        return std::any_of(text.begin(), text.end(), [](char c) { return specials.contains(c); });
    case 3:
        return std::any_of(text.begin(), text.end(), isDigit);
    default:
        return false;
    }
}

void CGlobalLogic::Change_Utf8_gbk(char* szIn, char* szOut)
{
    // The target encoding comes first in iconv_open, the source second. On failure szOut is left
    // untouched.
    iconv_t converter = iconv_open("gbk", "utf-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        qCDebug(lcLibrary) << "iconv failed";
        return;
    }
    if (szIn && szOut) {
        // As many output bytes as the input has (the caller's buffer is zeroed and at least that
        // long); the converter writes whole characters only and stops where the output is full.
        char* in = szIn;
        // iconv moves the pointers and counts down the lengths it is given, so it works on copies.
        char* out = szOut;
        // strlen leaves out the terminator, so iconv writes none either and the zeroed buffer ends
        // the text. Three Chinese characters of 3 bytes each, 9 in all, typically become 6 bytes,
        // well within the limit.
        size_t inLeft = std::strlen(szIn);
        size_t outLeft = inLeft;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        qCDebug(lcLibrary) << "iconv" << (result == size_t(-1) ? qlonglong(-1) : qlonglong(result));
    }
    // Reached with null pointers too, so an opened converter is closed in either case.
    iconv_close(converter);
}

bool CGlobalLogic::checkAppUpdate(tagTavu_AppUpdateInfo* pInfo)
{
    // Null gives false without a call to the library, the same as when no positive result comes
    // back.
    return pInfo && Tavu_Client_CheckAppUpdate(pInfo) > 0;
}

void CGlobalLogic::onExceedMaxChanelNum(int)
{
    emit toast(tr("The number of serial number previews reaches the maximum limit"));
}
