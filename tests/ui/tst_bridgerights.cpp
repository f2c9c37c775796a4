#include "testregistry.h"

#include "core/cappfolder.h"
#include "core/cdevicelisting.h"
#include "core/cdevicepasswords.h"
#include "core/cseams.h"
#include "core/cgloballogic.h"
#include "core/crightstable.h"
#include "devicemanager/cadddevicedialog.h"

#include "TavuTestControl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One operator action run through the bridge, and the library function that does its work.
struct RightsCase {
    const char* name;
    CRightsTable::Action action;
    const char* libraryCall;
    std::function<void(CGlobalLogic*, long)> run; // the bridge and a device of the site
};

// Library calls that only read, and may run before the bridge refuses.
const QSet<QString> kReadOnlyCalls{"Tavu_Client_GetUserPower", "Tavu_Client_GetLoginedUser", "Tavu_Client_isRecording",
                                   "Tavu_Client_GetDeviceInfo"};

char* buffer()
{
    static std::vector<char> bytes(4096, 0);
    std::fill(bytes.begin(), bytes.end(), 0);
    return bytes.data();
}

const std::vector<RightsCase>& rightsCases()
{
    static const QDateTime from = QDateTime::fromSecsSinceEpoch(1700000000);
    static const QDateTime to = from.addSecs(3600);
    static const std::vector<RightsCase> cases = {
        {"live video", CRightsTable::LiveVideo, "Tavu_Client_StartPreview",
         [](CGlobalLogic* b, long dev) { b->startRealPlay(dev, 0, 0, 1); }},
        {"whole device", CRightsTable::LiveVideo, "Tavu_Client_StartPreview",
         [](CGlobalLogic* b, long dev) { b->playDevice(dev, 0, 1, 1, 1, 0); }},
        {"tour", CRightsTable::Tour, "Tavu_Client_StartTour", [](CGlobalLogic* b, long) { b->startTour(0, 1); }},
        {"add tour group", CRightsTable::TourEdit, "Tavu_Client_AppendTourGroup",
         [](CGlobalLogic* b, long) { b->appendTourGroup(reinterpret_cast<Tavu_TourGroupInfo*>(buffer())); }},
        {"remove tour group", CRightsTable::TourEdit, "Tavu_Client_RemoveTourGroup",
         [](CGlobalLogic* b, long) { b->removeTourGroup(9999); }},
        {"edit tour group", CRightsTable::TourEdit, "Tavu_Client_EditTourGroup",
         [](CGlobalLogic* b, long) { b->editTourGroupInfo(9999, reinterpret_cast<Tavu_TourGroupInfo*>(buffer())); }},
        {"add tour project", CRightsTable::TourEdit, "Tavu_Client_AppendTourProject",
         [](CGlobalLogic* b, long) {
             auto project = std::make_unique<tagTavu_ProjectInfo>();
             b->appendTourProject(project.get());
         }},
        {"remove tour project", CRightsTable::TourEdit, "Tavu_Client_RemoveTourProject",
         [](CGlobalLogic* b, long) { b->removeTourProject(9999); }},
        {"edit tour project", CRightsTable::TourEdit, "Tavu_Client_EditTourProject",
         [](CGlobalLogic* b, long) {
             auto project = std::make_unique<tagTavu_ProjectInfo>();
             b->editTourProjectInfo(9999, project.get());
         }},
        {"save view", CRightsTable::ViewProject, "Tavu_Client_CreateViewProject",
         [](CGlobalLogic* b, long) { b->createViewProject("rights view", 0, 4); }},
        {"remove view", CRightsTable::ViewProject, "Tavu_Client_RemoveViewProject",
         [](CGlobalLogic* b, long) { b->removeViewProject(9999); }},
        {"snapshot", CRightsTable::Capture, "Tavu_Client_CaptureByWnd",
         [](CGlobalLogic* b, long) { b->captureByWnd(0, 0, buffer()); }},
        {"talk", CRightsTable::Talk, "Tavu_Client_StartTalk", [](CGlobalLogic* b, long dev) { b->startTalk(dev, 0); }},
        {"talk by window", CRightsTable::Talk, "Tavu_Client_OpenTalk",
         [](CGlobalLogic* b, long) { b->openTalk(0, true); }},
        {"talk audio", CRightsTable::Talk, "Tavu_CLient_InputAudioData",
         [](CGlobalLogic* b, long) { b->inputAudioData(0, reinterpret_cast<unsigned char*>(buffer()), 16); }},
        {"talk microphone", CRightsTable::Talk, "Tavu_CLient_OpenAudioRecord",
         [](CGlobalLogic* b, long) { b->openAudioRecord(nullptr, 0, 0, 0, 0, 0, Tavu_Vendor_Default); }},
        {"ptz", CRightsTable::Ptz, "Tavu_Client_SendPTZCommand", [](CGlobalLogic* b, long) { b->ptzControl(0, 1, 1, 0); }},
        {"ptz by channel", CRightsTable::Ptz, "Tavu_Client_SendPTZCtrl",
         [](CGlobalLogic* b, long dev) { b->ptzAlarmControl(dev, 0, 1, 1, 0); }},
        {"local recording", CRightsTable::LocalRecord, "Tavu_Client_SetRecordPlan",
         [](CGlobalLogic* b, long) { b->startRecordByWnd(0); }},
        {"local recording toggled on", CRightsTable::LocalRecord, "Tavu_Client_SetRecordPlan",
         [](CGlobalLogic* b, long) { b->toggleRecord(1); }},
        {"local search", CRightsTable::RecordSearch, "Tavu_Client_QureyLocalRecordByChannel",
         [](CGlobalLogic* b, long dev) { b->queryLocalRecordByChannel(dev, 0, from, to, 0); }},
        {"local search by window", CRightsTable::RecordSearch, "Tavu_Client_QureyLocalRecordByWnd",
         [](CGlobalLogic* b, long) { b->queryLocalRecordByWnd(0, from, to, 0); }},
        {"device search by window", CRightsTable::RecordSearch, "Tavu_Client_QureyLocalRecordByWnd",
         [](CGlobalLogic* b, long) { b->queryDeviceRecordByWnd(0, from, to, 0); }},
        {"device search", CRightsTable::RecordSearch, "Tavu_Client_QueryDeviceRecord",
         [](CGlobalLogic* b, long dev) { b->queryDeviceRecordByChannel(dev, 0, from, to, 0, 0, 0); }},
        {"playback of files", CRightsTable::Playback, "Tavu_Client_PlaybackByFile",
         [](CGlobalLogic* b, long) { b->startPlayback(256, QList<tagTavu_RecordInfo>(), from); }},
        {"playback of times", CRightsTable::Playback, "Tavu_Client_PlaybackByTime",
         [](CGlobalLogic* b, long) { b->startPlayback(256, QList<tagTavu_TimeRecordInfo>(), from); }},
        {"download file", CRightsTable::Download, "Tavu_Client_StartDownloadRecordFile",
         [](CGlobalLogic* b, long) { b->startDownloadRecordFile(reinterpret_cast<tagTavu_RecordInfo*>(buffer())); }},
        {"download by time", CRightsTable::Download, "Tavu_Client_DownloadByTime",
         [](CGlobalLogic* b, long) { b->downloadRecordByTime(reinterpret_cast<tagTavu_TimeRecordInfo*>(buffer())); }},
        {"convert", CRightsTable::ConvertRecord, "Tavu_Client_ChangedRecordFormatFromH264ToAVI",
         [](CGlobalLogic* b, long) { b->ChangedRecordFormH264ToAVI("/nonexistent/a.h264", "/nonexistent/a.avi", 0); }},
        {"record plan channel", CRightsTable::RecordPlan, "Tavu_Client_AddRecordPlanDevice",
         [](CGlobalLogic* b, long dev) {
             tagTavu_RecordPlanDevice device;
             std::memset(&device, 0, sizeof device);
             device.lDeviceID = dev;
             b->addRecordPlanDevice(device);
         }},
        {"record plan times", CRightsTable::RecordPlan, "Tavu_Client_AddRecordPlanTime",
         [](CGlobalLogic* b, long) {
             auto plan = std::make_unique<tagTavu_RecordPlanTime>();
             std::memset(plan.get(), 0, sizeof *plan);
             b->addRecordPlanTime(plan.get());
         }},
        {"record plan removal", CRightsTable::RecordPlan, "Tavu_Client_RemoveRecordPlanTime",
         [](CGlobalLogic* b, long dev) { b->removeRecordPlanTime(dev, 0); }},
        {"add device", CRightsTable::DeviceEdit, "Tavu_Client_AddDeviceByIP",
         [](CGlobalLogic* b, long) { b->addDevice(0, 0, "10.255.0.1", 34567, "", "admin", "x", "r", 0, 1, 0, 1); }},
        {"edit device", CRightsTable::DeviceEdit, "Tavu_Client_EditDevice",
         [](CGlobalLogic* b, long) { b->editDevice(9999, reinterpret_cast<Tavu_DeviceInfo*>(buffer())); }},
        {"remove device", CRightsTable::DeviceEdit, "Tavu_Client_GetDeviceInfo",
         [](CGlobalLogic* b, long) { b->removeDevice(long(9999)); }},
        {"import devices", CRightsTable::DeviceEdit, "Tavu_Client_ImportDevicesDB",
         [](CGlobalLogic* b, long) { b->ImportDevicesDB("/nonexistent/devices.db"); }},
        {"add group", CRightsTable::DeviceEdit, "Tavu_Client_AddGroup",
         [](CGlobalLogic* b, long) { b->addGroup("rights group"); }},
        {"remove group", CRightsTable::DeviceEdit, "Tavu_Client_RemoveGroup",
         [](CGlobalLogic* b, long) { b->removeGroup(long(9999)); }},
        {"rename group", CRightsTable::DeviceEdit, "Tavu_Client_EditGroup",
         [](CGlobalLogic* b, long) { b->editGroupInfoByID(9999, const_cast<char*>("renamed")); }},
        {"export devices", CRightsTable::DeviceExport, "Tavu_Client_ExportDevicesDB",
         [](CGlobalLogic* b, long) { b->ExportDevicesDB("/nonexistent/devices.db"); }},
        {"device logout", CRightsTable::DeviceLogin, "Tavu_Client_DeviceLoginOrLogout",
         [](CGlobalLogic* b, long) { b->logoutDevice(9999); }},
        {"device login", CRightsTable::DeviceLogin, "Tavu_Client_DeviceLoginOrLogout",
         [](CGlobalLogic* b, long) { b->loginDevice(9999); }},
        {"reboot", CRightsTable::DeviceReboot, "Tavu_Client_RebootDevice",
         [](CGlobalLogic* b, long) { b->rebootDevice(9999); }},
        {"address without login", CRightsTable::DeviceAddress, "Tavu_Client_ModifyIPWithoutLogin",
         [](CGlobalLogic* b, long) {
             b->modifyIPWithoutLogin("x", "10.255.0.2", 34567, "255.255.255.0", "10.255.0.254", "admin", "x");
         }},
        {"address", CRightsTable::DeviceAddress, "Tavu_Client_ModifyDeviceIP",
         [](CGlobalLogic* b, long) { b->modifyDeviceIP(9999, buffer()); }},
        {"address log entry", CRightsTable::DeviceAddress, "Tavu_Client_WriteLocalLogInfo",
         [](CGlobalLogic* b, long dev) { b->modifDeviceIPInfo(dev); }},
        {"automatic address", CRightsTable::DeviceAddress, "Tavu_Client_EnableAutoModDeviceIP",
         [](CGlobalLogic* b, long) { b->enableAutoModDeviceIP(false); }},
        {"automatic address switch", CRightsTable::DeviceAddress, "Tavu_Client_SetAutoModifyIP",
         [](CGlobalLogic* b, long) { b->setAutoModifyIP(false); }},
        {"upgrade", CRightsTable::DeviceUpgrade, "Tavu_Client_StartDeviceUpgrade",
         [](CGlobalLogic* b, long) { b->startDeviceUpgrade(9999, buffer(), 4, 0); }},
        {"batch upgrade", CRightsTable::DeviceUpgrade, "Tavu_Client_StartDeviceBatchUpgrade",
         [](CGlobalLogic* b, long) {
             long devices[1] = {9999};
             b->startDeviceBatchUpgrade(buffer(), 0, devices, 1);
         }},
        {"save config", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long) { b->saveDeviceConfig(9999, 0, 1, buffer(), 64); }},
        {"save config waiting", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long) { b->saveDeviceConfig_By_Sync(9999, 0, 1, buffer(), 64); }},
        {"decoder binding", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfig_V2",
         [](CGlobalLogic* b, long dev) {
             std::vector<char> record(sizeof(tagTavu_NetDecorderConfigAll_V3), 0);
             CDevicePasswords::saveDecoderBinding(9999, 0, record.data(), int(record.size()), dev);
         }},
        {"save config by function", CRightsTable::DeviceConfig, "Tavu_Client_SetDeviceConfigByFunction",
         [](CGlobalLogic* b, long) { b->setDeviceConfigByFunction(9999, 0, 0, buffer(), 0, 16, buffer()); }},
        {"device time", CRightsTable::DeviceTime, "Tavu_Client_SycDeviceTime",
         [](CGlobalLogic* b, long) { b->synDeviceTime(9999); }},
        {"decoder split", CRightsTable::DecoderSplit, "Tavu_Client_SetDeviceConfigByFunction",
         [](CGlobalLogic* b, long) {
             tagTavu_SplitControl split;
             b->setDevScreenDiv(9999, 4, &split, -1);
         }},
        {"alarm output", CRightsTable::AlarmOut, "Tavu_Client_SetDeviceConfig",
         [](CGlobalLogic* b, long) { b->deviceAlarmOut(9999, 1); }},
        {"arming", CRightsTable::AlarmSettings, "Tavu_Client_SetAlarmArmConfig",
         [](CGlobalLogic* b, long) {
             auto config = std::make_unique<Tavu_AlarmArmConfig>();
             b->setAlarmArmConfig(9999, 0, 0, config.get());
         }},
        {"device alarm settings", CRightsTable::AlarmSettings, "Tavu_Client_SetDeviceAlarmSettingConfig",
         [](CGlobalLogic* b, long) {
             auto settings = std::make_unique<AlarmSettings>();
             b->setDeviceAlarmSettingConfig(9999, 0, settings.get());
         }},
        {"client alarm linkage", CRightsTable::AlarmSettings, "Tavu_Client_SetAlarmSettings",
         [](CGlobalLogic* b, long) {
             auto settings = std::make_unique<AlarmSettings>();
             b->settingAlarmConfig(0, settings.get());
         }},
        {"device log search", CRightsTable::DeviceLogRead, "Tavu_Client_QueryDeviceLogInfo",
         [](CGlobalLogic* b, long) { b->queryDeviceLogInfo("nobody", 0, 0, from, to, 0); }},
        {"device log export", CRightsTable::DeviceLogRead, "Tavu_Client_ExportDeviceLogInfo",
         [](CGlobalLogic* b, long) { b->exportDeviceLogInfo("nobody", 0, 0, from, to, nullptr, nullptr); }},
        {"device log clear", CRightsTable::DeviceLogClear, "Tavu_Client_ClearDevLog",
         [](CGlobalLogic* b, long) { b->clearDevLog("nobody"); }},
        {"capture folder", CRightsTable::ClientPaths, "Tavu_Client_SetCapturePath",
         [](CGlobalLogic* b, long) { b->setCapturePath(CAppFolder::path() + "/captures"); }},
        {"download folder", CRightsTable::ClientPaths, "Tavu_Client_SetDownloadPath",
         [](CGlobalLogic* b, long) { b->setDownloadPath(CAppFolder::path() + "/downloads"); }},
        {"alarm record folder", CRightsTable::ClientPaths, "Tavu_Client_AlarmRecordPath",
         [](CGlobalLogic* b, long) { b->setAlarmRecordPath(CAppFolder::path() + "/alarm"); }},
        {"open gate", CRightsTable::OpenGate, "Tavu_Client_SetDeviceConfigByFunction",
         [](CGlobalLogic* b, long device) { b->openGate(device, 0); }},
    };
    return cases;
}

QString callName(const QString& call)
{
    return call.section('(', 0, 0);
}

QStringList namesOf(const QStringList& calls)
{
    QStringList names;
    for (const QString& call : calls)
        names << callName(call);
    return names;
}

constexpr unsigned kEveryRight = (1u << (Tavu_Right_Record + 1)) - 1;
constexpr char kSecretKey[] = "K77SECRET000077";

// The configuration records that carry device passwords, each with the place of one password as
// the tests set it up: a decoder's digital channel 2, entry 0 (a camera's password); account 2
// ("default") of a recorder's account lists; the first slot of an AI box.
enum SecretKind { DigitalChannels, AccountManager, AccountList, NamedSlot };
constexpr int kDigitalBlock = 2;
constexpr int kAccount = 2;
constexpr char kSlot[] = "NetWork.AIBoxDeviceConnInfo.[0]";
constexpr int kAnswerSize = 10240;

// One configuration record of a device as a page holds it while reading and saving.
class ConfigRecord
{
public:
    explicit ConfigRecord(SecretKind kind) : m_kind(kind)
    {
        switch (kind) {
        case DigitalChannels: m_bytes.assign(sizeof(tagTavu_NetDecorderConfigAll_V3), 0); break;
        case AccountManager:
        case AccountList: m_bytes.assign(sizeof(tagTavu_UserManageInfo), 0); break;
        case NamedSlot:
            m_bytes.assign(sizeof(tagTavu_JsonConfigRequest), 0);
            m_answer.assign(kAnswerSize, 0);
            break;
        }
    }

    int command() const
    {
        const int commands[] = {Tavu_Cfg_DigitalChannels, Tavu_Cfg_UserManager, Tavu_Cfg_UserInfo, Tavu_Cfg_Json};
        return commands[m_kind];
    }
    char* data() { return m_bytes.data(); }
    int size() const { return int(m_bytes.size()); }
    // Everything the page holds of it, to look for a password in.
    QByteArray held() const
    {
        return QByteArray(m_bytes.data(), size()) + QByteArray(m_answer.data(), int(m_answer.size())) + m_text;
    }

    // Readies the record to be read into (a named slot: a request for its answer).
    void forRead()
    {
        if (m_kind != NamedSlot)
            return;
        std::fill(m_answer.begin(), m_answer.end(), 0);
        request() = tagTavu_JsonConfigRequest{};
        request().pOutJson = m_answer.data();
        request().nOutSize = kAnswerSize;
        request().nMsgCode = 1042;
        std::strcpy(request().szName, kSlot);
    }
    // Takes what a read gave (a named slot: its device info out of the answer).
    bool read()
    {
        if (m_kind != NamedSlot)
            return true;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(m_answer.data()));
        m_info = doc.object().value(kSlot).toObject().value("DevInfo").toObject();
        return !m_info.isEmpty();
    }
    // Readies the record to be saved (a named slot: a request carrying its text).
    void forSave()
    {
        if (m_kind != NamedSlot)
            return;
        m_text = QJsonDocument(QJsonObject{{"DevInfo", m_info}}).toJson(QJsonDocument::Compact);
        std::fill(m_answer.begin(), m_answer.end(), 0);
        request() = tagTavu_JsonConfigRequest{};
        request().pInJson = m_text.data();
        request().nInLen = m_text.size() + 1;
        request().pOutJson = m_answer.data();
        request().nOutSize = kAnswerSize;
        request().nMsgCode = 1040;
        std::strcpy(request().szName, kSlot);
    }

    QByteArray password() const { return field("PassWord", 0); }
    // The device the password is for (an account: its name).
    QByteArray target() const { return field("IPAddress", 1); }
    void setPassword(const QByteArray& value) { setField("PassWord", 0, value); }
    void setTarget(const QByteArray& value) { setField("IPAddress", 1, value); }
    // Changes a field that is no secret.
    void touch() { setField("ConfName", 2, "touched"); }
    QByteArray touched() const { return field("ConfName", 2); }

private:
    tagTavu_JsonConfigRequest& request() { return *reinterpret_cast<tagTavu_JsonConfigRequest*>(m_bytes.data()); }
    tagTavu_NetDecorderConfigV3& entry() const
    {
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(const_cast<char*>(m_bytes.data()));
        return all->stChannel[kDigitalBlock].stConfig[0];
    }
    tagTavu_UserAccountInfo& account() const
    {
        return reinterpret_cast<tagTavu_UserManageInfo*>(const_cast<char*>(m_bytes.data()))->userList[kAccount];
    }
    // Field 0 the password, 1 the target, 2 a plain one.
    char* place(int which, int* pWidth) const
    {
        if (m_kind == DigitalChannels) {
            char* fields[] = {entry().szPassword, entry().szDevIP, entry().szConfigName};
            const int widths[] = {64, 131, 64};
            *pWidth = widths[which];
            return fields[which];
        }
        char* fields[] = {account().szPassword, account().szName, account().szMemo};
        const int widths[] = {128, 32, 32};
        *pWidth = widths[which];
        return fields[which];
    }
    QByteArray field(const char* key, int which) const
    {
        if (m_kind == NamedSlot)
            return m_info.value(key).toString().toUtf8();
        int width = 0;
        const char* p = place(which, &width);
        return QByteArray(p, int(qstrnlen(p, uint(width))));
    }
    void setField(const char* key, int which, const QByteArray& value)
    {
        if (m_kind == NamedSlot) {
            m_info.insert(key, QString::fromUtf8(value));
            return;
        }
        int width = 0;
        char* p = place(which, &width);
        std::memset(p, 0, size_t(width));
        std::memcpy(p, value.constData(), size_t(qMin(value.size(), width - 1)));
    }

    SecretKind m_kind;
    std::vector<char> m_bytes;
    std::vector<char> m_answer;
    QByteArray m_text;
    QJsonObject m_info;
};

} // namespace

class TestBridgeRights : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CGlobalLogic* m_bridge = nullptr;
    long m_device = 0;
    long m_secretDevice = 0; // a device with a password
    long m_decoder = 0;
    long m_aiBox = 0;

    // The device with a password, added once as the administrator; its full record.
    bool secretDevice(Tavu_DeviceInfo* pFull)
    {
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        if (!m_secretDevice) {
            m_secretDevice =
                m_bridge->addDevice(0, 0, "192.168.1.77", 34567, "", "admin", "pw-77", "secret dvr", 0, 1, 0, 1);
            // A key too (its serial number), by which the device is also looked up.
            Tavu_DeviceInfo info;
            if (m_secretDevice <= 0 || m_bridge->getDeviceInfo(m_secretDevice, &info) <= 0)
                return false;
            std::strcpy(info.szSerialNo, kSecretKey);
            if (m_bridge->editDevice(m_secretDevice, &info) <= 0)
                return false;
        }
        return m_secretDevice > 0 && m_bridge->getDeviceInfo(m_secretDevice, pFull) > 0
            && QByteArray(pFull->szPassword) == "pw-77" && QByteArray(pFull->szSerialNo) == kSecretKey;
    }

    // A device of the site, added once as the administrator and waited for until it is online.
    long siteDevice(long* pId, const char* szAddress, const char* szPassword, const char* szName)
    {
        if (!*pId) {
            *pId = m_bridge->addDevice(0, 0, szAddress, 34567, "", "admin", szPassword, szName, 0, 1, 0, 1);
            Tavu_DeviceInfo info;
            if (*pId <= 0 ||
                !QTest::qWaitFor([&] { return m_bridge->getDeviceInfo(*pId, &info) > 0 && info.lOnline > 0; }, 5000))
                return 0;
        }
        return *pId;
    }
    bool decoder() { return siteDevice(&m_decoder, "192.168.1.30", "", "wall") > 0; }
    bool aiBox() { return siteDevice(&m_aiBox, "192.168.1.40", "admin", "ai box") > 0; }

    // Logs in an operator who holds exactly the rights of the word.
    bool loginWithRights(unsigned rights)
    {
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        const QString name = QString("rights%1").arg(rights);
        if (!m_bridge->CheckUserExist(name.toLocal8Bit().data()) && m_bridge->addUser(name, "secret1", int(rights)) <= 0)
            return false;
        return m_bridge->userLogin(name, "secret1", 0, nullptr) == 1;
    }

    QStringList run(const RightsCase& c)
    {
        TavuTest_TakeCalls();
        c.run(m_bridge, m_device);
        QTest::qWait(0);
        return TavuTest_TakeCalls();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        m_bridge = CGlobalLogic::Instance();
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        m_device = m_bridge->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "dvr", 0, 1, 0, 1);
        QVERIFY(m_device > 0);
        // The device's login is answered later, on the library's thread.
        Tavu_DeviceInfo info;
        QTRY_VERIFY_WITH_TIMEOUT(m_bridge->getDeviceInfo(m_device, &info) > 0 && info.lOnline > 0, 5000);
        TavuTest_RecordCalls(true);
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        CGlobalLogic::Uninstance();
        CAppFolder::setPath(QString());
    }

    // Every action of the table is exercised below.
    void everyActionHasACase()
    {
        QSet<int> covered;
        for (const RightsCase& c : rightsCases())
            covered << int(c.action);
        for (int a = 0; a < CRightsTable::ActionCount; ++a)
            QVERIFY2(covered.contains(a), CRightsTable::nameOf(CRightsTable::Action(a)));
    }

    void refusedWithoutTheRight_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < rightsCases().size(); ++i)
            QTest::newRow(rightsCases()[i].name) << int(i);
    }

    // A user holding every right but the action's is refused before the library is called; the
    // same call with the right reaches the library.
    void refusedWithoutTheRight()
    {
        QFETCH(int, index);
        const RightsCase& c = rightsCases()[size_t(index)];
        const unsigned right = 1u << unsigned(CRightsTable::rightOf(c.action));

        QVERIFY(loginWithRights(kEveryRight & ~right));
        const QStringList refused = run(c);
        for (const QString& name : namesOf(refused))
            QVERIFY2(kReadOnlyCalls.contains(name), qPrintable(refused.join("; ")));
        QVERIFY2(refused.join(' ').contains("Tavu_Client_GetUserPower"), "the bridge asked for no right");

        QVERIFY(loginWithRights(right));
        const QStringList allowed = run(c);
        QVERIFY2(namesOf(allowed).contains(c.libraryCall), qPrintable(allowed.join("; ")));
    }

private:
    // Every path of the bridge that hands out device records, each giving the secret device's
    // password as the caller received it ("(none)": the path gave no record of it).
    using PasswordPath = std::function<QByteArray(CGlobalLogic*, long, const QByteArray& serial)>;
    static QList<QPair<const char*, PasswordPath>> passwordPaths()
    {
        auto found = [](const Tavu_DeviceInfo& info, long id) {
            return info.lDeviceID == id ? QByteArray(info.szPassword) : QByteArray("(none)");
        };
        auto inList = [](const std::vector<Tavu_DeviceInfo>& list, long id) {
            for (const Tavu_DeviceInfo& info : list)
                if (info.lDeviceID == id)
                    return QByteArray(info.szPassword);
            return QByteArray("(none)");
        };
        return {
            {"by id", [found](CGlobalLogic* b, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfo(id, &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by address", [found](CGlobalLogic* b, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByIP("192.168.1.77", &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by key", [found](CGlobalLogic* b, long id, const QByteArray& serial) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByID(serial.constData(), &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"by cloud id", [found](CGlobalLogic* b, long id, const QByteArray& serial) {
                 Tavu_DeviceInfo info;
                 return b->getDeviceInfoByCloudID(serial.constData(), &info) > 0 ? found(info, id)
                                                                                  : QByteArray("(none)");
             }},
            {"first and next", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list(1);
                 for (int r = b->GetFirstDeviceInfo(&list.back(), 0); r > 0 && list.size() < 1000;
                      r = b->GetNextDeviceInfo(&list.back(), 0))
                     list.push_back(list.back());
                 return inList(list, id);
             }},
            {"local device list", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list(64);
                 int count = int(list.size());
                 b->GetLocalDeviceList(0, list.data(), &count);
                 list.resize(size_t(qBound(0, count, 64)));
                 return inList(list, id);
             }},
            {"device listing", [inList](CGlobalLogic*, long id, const QByteArray&) {
                 return inList(CDeviceListing::devices(0), id);
             }},
            {"deviceAdded of the full listing", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 std::vector<Tavu_DeviceInfo> list;
                 QMetaObject::Connection c =
                     QObject::connect(b, &CGlobalLogic::deviceAdded, [&list](Tavu_DeviceInfo info) { list.push_back(info); });
                 b->updateDeviceList();
                 QObject::disconnect(c);
                 return inList(list, id);
             }},
            {"updateDeviceInfo of a device message", [inList](CGlobalLogic* b, long id, const QByteArray&) {
                 // Every log-in makes the library send status messages, and the bridge reads the
                 // record for each under the user of that moment. One read under the previous row's
                 // user, whose signal had not gone out yet, would be taken for this user's: the
                 // library's messages so far are let through first, so that only records read under
                 // this user are looked at.
                 TavuTest_WaitIdle(5000);
                 QCoreApplication::processEvents();
                 std::vector<Tavu_DeviceInfo> list;
                 QMetaObject::Connection c = QObject::connect(b, &CGlobalLogic::updateDeviceInfo,
                                                              [&list](Tavu_DeviceInfo info) { list.push_back(info); });
                 TavuTest_PostMessage(Tavu_Msg_Device, Tavu_DevMsg_Info, id, 0, 0, QByteArray(), QByteArray(), 0);
                 for (int i = 0; i < 200 && list.empty(); ++i) {
                     TavuTest_WaitIdle(1000);
                     QTest::qWait(10);
                 }
                 QObject::disconnect(c);
                 return inList(list, id);
             }},
            {"seam", [found](CGlobalLogic*, long id, const QByteArray&) {
                 Tavu_DeviceInfo info;
                 return CSeams::get().deviceInfo(id, &info) > 0 ? found(info, id) : QByteArray("(none)");
             }},
            {"edit dialog", [](CGlobalLogic*, long id, const QByteArray&) {
                 CAddDeviceDialog dialog(nullptr, id);
                 return dialog.passwordEdit()->text().toLatin1();
             }},
        };
    }

private slots:
    void devicePasswordOnEveryPath_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("expected");
        const auto paths = passwordPaths();
        for (int i = 0; i < paths.size(); ++i) {
            QTest::addRow("%s, administrator", paths[i].first) << i << "administrator" << QByteArray("pw-77");
            QTest::addRow("%s, device manager", paths[i].first) << i << "manager" << QByteArray("pw-77");
            QTest::addRow("%s, every other right", paths[i].first) << i << "other" << QByteArray();
        }
    }

    // A device's password reaches only a user who may manage devices, whichever path of the bridge
    // hands out the device's record; the rest of the record is the same for everyone.
    void devicePasswordOnEveryPath()
    {
        QFETCH(int, path);
        QFETCH(QString, user);
        QFETCH(QByteArray, expected);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        const unsigned managerRight = 1u << Tavu_Right_DeviceManager;
        if (user == "manager")
            QVERIFY(loginWithRights(managerRight | (1u << Tavu_Right_Record)));
        else if (user == "other")
            QVERIFY(loginWithRights(kEveryRight & ~managerRight));
        QCOMPARE(passwordPaths()[path].second(m_bridge, m_secretDevice, QByteArray(full.szSerialNo)), expected);
        Tavu_DeviceInfo seen;
        QVERIFY(m_bridge->getDeviceInfo(m_secretDevice, &seen) > 0);
        QCOMPARE(QByteArray(seen.szDevName), QByteArray("secret dvr"));
        QCOMPARE(QByteArray(seen.szUserName), QByteArray("admin"));
        QCOMPARE(seen.nPort, full.nPort);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void recordPlanPassword_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::newRow("device manager") << true;
        QTest::newRow("every other right") << false;
    }

    // The record plan's channels show the device's password only to who may manage devices; the
    // bridge puts it into the plan whoever adds the channel, so that the recorder can log in.
    void recordPlanPassword()
    {
        QFETCH(bool, manager);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        const unsigned managerRight = 1u << Tavu_Right_DeviceManager;
        QVERIFY(loginWithRights(manager ? managerRight | (1u << Tavu_Right_Record) : kEveryRight & ~managerRight));
        const QByteArray expected = manager ? "pw-77" : "";

        // A record-plan channel added by this user, without the password in the record.
        tagTavu_RecordPlanDevice channel;
        std::memset(&channel, 0, sizeof channel);
        channel.lIndex = 36;
        channel.lDeviceID = m_secretDevice;
        std::strcpy(channel.szDevName, "secret dvr");
        QVERIFY(m_bridge->addRecordPlanDevice(channel) > 0);
        auto planPassword = [this] {
            std::vector<tagTavu_RecordPlanDevice> plan(36);
            const int count = m_bridge->getAllRecordPlanDevices(plan.data(), 0);
            for (int i = 0; i < count; ++i)
                if (plan[size_t(i)].lIndex == 36)
                    return QByteArray(plan[size_t(i)].szPassword);
            return QByteArray("(none)");
        };
        QCOMPARE(planPassword(), expected);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QCOMPARE(planPassword(), QByteArray("pw-77"));
        channel.lDeviceID = -1; // the slot cleared again
        std::memset(channel.szDevName, 0, sizeof channel.szDevName);
        QVERIFY(m_bridge->addRecordPlanDevice(channel) > 0);
        QCOMPARE(planPassword(), QByteArray("(none)"));
    }

    void decoderBindingPassword_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::addColumn<QByteArray>("address"); // what the caller's buffer names
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("connected"); // the block's connected entry, counted from 1
        QTest::newRow("administrator") << true << QByteArray("192.168.1.77") << 34567 << 0 << 1;
        QTest::newRow("configuration right without device management")
            << false << QByteArray("192.168.1.77") << 34567 << 0 << 1;
        QTest::newRow("administrator, another address in the buffer")
            << true << QByteArray("10.66.6.6") << 6666 << 3 << 1;
        QTest::newRow("configuration right, another address in the buffer")
            << false << QByteArray("10.66.6.6") << 6666 << 3 << 1;
        QTest::newRow("configuration right, another address in the last entry")
            << false << QByteArray("10.66.6.6") << 34567 << 0 << 32;
    }

    // Binding a decoder's digital channel to a device gives the decoder the device's password,
    // which the bridge puts in itself: a user who may configure devices but not manage them binds
    // the same entry as the administrator, and the caller's buffer holds no password afterwards.
    // Whom the decoder logs in to comes from the device's own record too: an address, port, protocol
    // or user the caller put in the buffer never gets the password.
    void decoderBindingPassword()
    {
        QFETCH(bool, manager);
        QFETCH(QByteArray, address);
        QFETCH(int, port);
        QFETCH(int, protocol);
        QFETCH(int, connected);
        Tavu_DeviceInfo full;
        QVERIFY(secretDevice(&full));
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QVERIFY(decoder());
        if (!manager)
            QVERIFY(loginWithRights((1u << Tavu_Right_DeviceConfig) | (1u << Tavu_Right_Monitor)));

        using All = tagTavu_NetDecorderConfigAll_V3;
        std::vector<char> record(sizeof(All), 0);
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, record.data(),
                                                  int(record.size()), -1) > 0);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<All*>(record.data())->stChannel[1];
        std::memset(block.stConfig, 0, sizeof block.stConfig);
        block.bEnable = 1;
        block.nConnected = connected;
        tagTavu_NetDecorderConfigV3& sent = block.stConfig[connected - 1];
        sent.bEnable = 1;
        std::strcpy(sent.szUserName, "intruder");
        std::strcpy(sent.szDevIP, address.constData());
        sent.nPort = port;
        sent.nProtocol = protocol;
        QVERIFY(CDevicePasswords::saveDecoderBinding(m_decoder, 1, record.data(), int(record.size()), m_secretDevice) > 0);
        QCOMPARE(QByteArray(sent.szPassword, 64), QByteArray(64, '\0'));

        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        std::vector<char> stored(sizeof(All), 0);
        QVERIFY(m_bridge->getDeviceConfig_By_Sync(m_decoder, -1, Tavu_Cfg_DigitalChannels, stored.data(),
                                                  int(stored.size()), -1) > 0);
        const tagTavu_DigitalChannelBlock& kept = reinterpret_cast<All*>(stored.data())->stChannel[1];
        const tagTavu_NetDecorderConfigV3& entry = kept.stConfig[connected - 1];
        QCOMPARE(QByteArray(entry.szPassword), QByteArray("pw-77"));
        QCOMPARE(QByteArray(entry.szDevIP), QByteArray("192.168.1.77"));
        QCOMPARE(entry.nPort, full.nPort);
        QCOMPARE(entry.nProtocol, 0);
        QCOMPARE(QByteArray(entry.szUserName), QByteArray("admin"));
        // No other entry of the channel holds the password.
        for (int e = 0; e < 32; ++e)
            if (e != connected - 1)
                QCOMPARE(QByteArray(kept.stConfig[e].szPassword), QByteArray());
        // An unknown source is refused and sends nothing.
        QCOMPARE(CDevicePasswords::saveDecoderBinding(m_decoder, 1, record.data(), int(record.size()), 987654),
                 int(Tavu_Result_DeviceNotExist));
        QCOMPARE(CDevicePasswords::saveDecoderBinding(m_decoder, 64, record.data(), int(record.size()), m_secretDevice),
                 int(Tavu_Result_InvalidParam));
    }

private:
    long deviceOf(SecretKind kind)
    {
        if (kind == DigitalChannels)
            return decoder() ? m_decoder : 0;
        if (kind == NamedSlot)
            return aiBox() ? m_aiBox : 0;
        return m_device;
    }

    // Reads the record as a page does, waiting for the answer of an asynchronous read.
    bool readConfig(bool bSync, long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forRead();
        if (bSync)
            return m_bridge->getDeviceConfig_By_Sync(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size(),
                                                     -1) > 0
                && pRecord->read();
        int result = 0;
        const QMetaObject::Connection c = connect(
            m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
            [&](long id, int, int command, const char* p, int, int r) {
                if (id == lDevice && command == pRecord->command() && p == pRecord->data())
                    result = r;
            });
        const bool asked =
            m_bridge->getDeviceConfig(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size(), -1) >= 0;
        const bool answered = asked && QTest::qWaitFor([&] { return result != 0; }, 5000);
        disconnect(c);
        return answered && result > 0 && pRecord->read();
    }

    // Saves the record as a page does, waiting for the answer of an asynchronous save; the answer to
    // a named configuration names the page's own request.
    bool saveConfig(bool bSync, long lDevice, ConfigRecord* pRecord)
    {
        pRecord->forSave();
        if (bSync)
            return m_bridge->saveDeviceConfig_By_Sync(lDevice, -1, pRecord->command(), pRecord->data(),
                                                      pRecord->size()) > 0;
        int result = 0;
        QByteArray answered;
        const QList<QMetaObject::Connection> c{
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this,
                    [&](long id, int, int command, int r) {
                        if (id == lDevice && command == pRecord->command())
                            result = r;
                    }),
            connect(m_bridge, &CGlobalLogic::deviceJsonConfigSaved, this,
                    [&](long id, int, int command, const QByteArray& record, int, int r) {
                        if (id == lDevice && command == pRecord->command()) {
                            answered = record;
                            result = r;
                        }
                    })};
        const bool sent =
            m_bridge->saveDeviceConfig(lDevice, -1, pRecord->command(), pRecord->data(), pRecord->size()) > 0;
        const bool done = sent && QTest::qWaitFor([&] { return result != 0; }, 5000);
        for (const QMetaObject::Connection& each : c)
            disconnect(each);
        if (pRecord->command() == Tavu_Cfg_Json && answered != QByteArray(pRecord->data(), pRecord->size()))
            return false;
        return done && result > 0;
    }

    // As the administrator: the kind's password is the secret, for the camera at 192.168.1.21 (an
    // account: for "default").
    bool storeSecret(SecretKind kind, const QByteArray& secret)
    {
        // The device keeps one list of its accounts, read both ways and saved whole.
        if (kind == AccountList)
            kind = AccountManager;
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        const long device = deviceOf(kind);
        ConfigRecord record(kind);
        if (device <= 0 || !readConfig(true, device, &record))
            return false;
        if (kind == DigitalChannels) {
            auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
            tagTavu_DigitalChannelBlock& block = all->stChannel[kDigitalBlock];
            block.bEnable = 1;
            block.nConnected = 1;
            block.stConfig[0].bEnable = 1;
            block.stConfig[0].nPort = 34567;
            block.stConfig[0].nProtocol = 0;
            std::strcpy(block.stConfig[0].szUserName, "admin");
        }
        record.setTarget(kind == AccountManager ? "default" : "192.168.1.21");
        record.setPassword(secret);
        return saveConfig(true, device, &record);
    }

    // The user of a row: "administrator", "manager" (device management), "configurator" (device
    // configuration without device management) or "monitor" (live video only).
    bool loginAs(const QString& user)
    {
        const unsigned manager = 1u << Tavu_Right_DeviceManager;
        const unsigned config = 1u << Tavu_Right_DeviceConfig;
        const unsigned monitor = 1u << Tavu_Right_Monitor;
        if (user == "manager")
            return loginWithRights(manager | config);
        if (user == "configurator")
            return loginWithRights(kEveryRight & ~manager);
        if (user == "monitor")
            return loginWithRights(monitor);
        return m_bridge->userLogin("admin", "admin", 0, nullptr) == 1;
    }

    static void addSecretRows(const std::function<void(const QString&, SecretKind, bool)>& add, bool bSaved)
    {
        const QPair<const char*, SecretKind> kinds[] = {{"digital channels", DigitalChannels},
                                                         {"device accounts", AccountManager},
                                                         {"device account list", AccountList},
                                                         {"AI box slot", NamedSlot}};
        for (const auto& kind : kinds) {
            // The account list is only read (the accounts are saved as one record).
            if (bSaved && kind.second == AccountList)
                continue;
            for (bool sync : {true, false})
                add(QString("%1, %2").arg(kind.first, sync ? "waiting" : "answered later"), kind.second, sync);
        }
    }

private slots:
    void configPasswordsWithheld_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("seen");
        addSecretRows([](const QString& name, SecretKind kind, bool sync) {
            for (const char* user : {"administrator", "manager", "configurator", "monitor"}) {
                const bool seen = QByteArray(user) == "administrator" || QByteArray(user) == "manager";
                QTest::addRow("%s, %s", qPrintable(name), user) << int(kind) << sync << QString(user) << seen;
            }
        }, false);
    }

    // A configuration read of a record that carries a device password hands it only to a user who
    // may manage devices, on the waiting and the answered-later path alike; nothing else of the
    // record changes, and nowhere in what the caller holds is the password left.
    void configPasswordsWithheld()
    {
        QFETCH(int, kind);
        QFETCH(bool, sync);
        QFETCH(QString, user);
        QFETCH(bool, seen);
        const SecretKind k = SecretKind(kind);
        const QByteArray secret = "s3cret-" + QByteArray::number(kind);
        QVERIFY(storeSecret(k, secret));
        QVERIFY(loginAs(user));
        ConfigRecord record(k);
        QVERIFY(readConfig(sync, deviceOf(k), &record));
        QCOMPARE(record.password(), seen ? secret : QByteArray());
        QCOMPARE(record.held().contains(secret), seen);
        QCOMPARE(record.target(), k == DigitalChannels || k == NamedSlot ? QByteArray("192.168.1.21")
                                                                          : QByteArray("default"));
        QVERIFY(loginAs("administrator"));
    }

    void withheldPasswordsKeptOnSave_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("stored"); // the password the device keeps; "secret": as it was
        addSecretRows([](const QString& name, SecretKind kind, bool sync) {
            QTest::addRow("%s, another field changed", qPrintable(name))
                << int(kind) << sync << "touch" << QByteArray("secret");
            QTest::addRow("%s, pointed elsewhere", qPrintable(name))
                << int(kind) << sync << "target" << QByteArray();
            QTest::addRow("%s, a password typed", qPrintable(name))
                << int(kind) << sync << "typed" << QByteArray("typed-pw");
        }, true);
    }

    // A user who may configure but not see passwords saves such a record back: a password left as
    // it was read (empty) stays what the device had, as long as its entry still names the same
    // device; an entry pointed elsewhere gets none, a typed one goes as typed. The caller's record
    // holds no password afterwards.
    void withheldPasswordsKeptOnSave()
    {
        QFETCH(int, kind);
        QFETCH(bool, sync);
        QFETCH(QString, change);
        QFETCH(QByteArray, stored);
        const SecretKind k = SecretKind(kind);
        const QByteArray secret = "k3pt-" + QByteArray::number(kind);
        if (stored == "secret")
            stored = secret;
        QVERIFY(storeSecret(k, secret));
        QVERIFY(loginAs("configurator"));
        ConfigRecord record(k);
        QVERIFY(readConfig(sync, deviceOf(k), &record));
        QCOMPARE(record.password(), QByteArray());
        record.touch();
        if (change == "target")
            record.setTarget(k == DigitalChannels || k == NamedSlot ? "10.66.6.6" : "intruder");
        else if (change == "typed")
            record.setPassword("typed-pw");
        QVERIFY(saveConfig(sync, deviceOf(k), &record));
        QVERIFY(!record.held().contains(secret));

        QVERIFY(loginAs("administrator"));
        ConfigRecord after(k);
        QVERIFY(readConfig(true, deviceOf(k), &after));
        QCOMPARE(after.touched(), QByteArray("touched"));
        QCOMPARE(after.password(), stored);
    }

    // The refusal is the library's own "no power" result, so that callers show the usual text.
    void refusalResult()
    {
        QVERIFY(loginWithRights(1u << Tavu_Right_Monitor));
        QCOMPARE(m_bridge->synDeviceTime(m_device), int(Tavu_Result_NoPower));
        QCOMPARE(m_bridge->ExportDevicesDB(m_dir.path() + "/devices.db"), int(Tavu_Result_NoPower));
        QCOMPARE(m_bridge->clearDevLog("dvr"), int(Tavu_Result_NoPower));
        QVERIFY(!m_bridge->logoutDevice(m_device));
        QVERIFY(!QFile::exists(m_dir.path() + "/devices.db"));
        const int played = m_bridge->startRealPlay(m_device, 0, 0, 1);
        QVERIFY2(played > 0, qPrintable(QString::number(played)));
        m_bridge->stopRealPlayByWnd(0, 0);
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
    }
};

KESTO_TEST(TestBridgeRights)
#include "tst_bridgerights.moc"
