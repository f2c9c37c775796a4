// Rules every configuration page keeps, checked once for every page of the table below on the
// simulated recorder, through the frame's own buttons. A new page adds one row. The pages the frame
// opens on a recorder's device entry save there what they showed: every channel where they show
// "ALL" for it, else the record as sent, every other channel keeping its own.
#include "testregistry.h"

#include "configtestpage.h"
#include "livefields.h"
#include "operatorinput.h"

#include "core/cappfolder.h"
#include "core/cseams.h"
#include "core/cgloballogic.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "widgets/cbuttonpanel.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/cmyippartlineedit.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <functional>

using namespace KestoTest;

namespace {

using Ranges = QVector<QPair<int, int>>; // [begin, end) byte ranges

// One configuration page as the contract sees it.
struct PageRow {
    const char* name;
    int nFunction; // the panel button that opens the page or its container
    int nTab;      // tab number in the container; -1: the function opens the page itself
    int nType;
    int nRecordSize;
    int nChannel; // channel bound while the page is checked (-1: the device)
    // Bytes an unedited save may change: the fields the page normalises (flags written as 0/1,
    // values brought into range). Everything else must come back as it came.
    Ranges normalised;
    // Makes a pattern record one the page accepts unedited (values its validation checks); may be
    // null.
    std::function<void(QByteArray&)> prepare;
    // Puts the loaded form into a state its validation refuses; null for a page without OK or
    // without a check that can refuse.
    std::function<void(QWidget*)> refuse;
    // Ability bytes the bound device is made to offer before the page opens (tabs gated by them).
    QVector<int> abilities = {};
    // The record is the device's own report (the channel status): no save makes it, the page shows
    // what the device answers.
    bool deviceReport = false;
    // Bytes the device fills as they stand when it answers (its clock, the state of its outputs):
    // the page reads them so, not as they were stored.
    Ranges live = {};
};

QLineEdit* contractEdit(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

// Ticks a check box or radio button of the page as the operator does, unless it is ticked.
void tick(QWidget* page, const char* name)
{
    QAbstractButton* b = page->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(b && b->isEnabled(), name);
    if (!b->isChecked())
        b->click();
    QVERIFY2(b->isChecked(), name);
}

CMyIpAddrEdit* address(QWidget* page, const char* name)
{
    return page->findChild<CMyIpAddrEdit*>(QLatin1String(name));
}

// A record address field holding a dotted address.
unsigned int field(int a, int b, int c, int d)
{
    return CNetAddressRules::toField((quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d));
}

Ranges flags(std::initializer_list<size_t> offsets)
{
    Ranges out;
    for (size_t o : offsets)
        out << qMakePair(int(o), int(o) + 1);
    return out;
}

Ranges ints(std::initializer_list<size_t> offsets)
{
    Ranges out;
    for (size_t o : offsets)
        out << qMakePair(int(o), int(o) + 4);
    return out;
}

// Addresses, mask, gateway and ports of the wired settings that pass their checks.
void validNetCommon(QByteArray& data)
{
    auto* r = reinterpret_cast<tagTavu_NetCommonConfig*>(data.data());
    r->dwIP = field(192, 168, 1, 10);
    r->dwSubMask = field(255, 255, 255, 0);
    r->dwGateway = field(192, 168, 1, 1);
    r->nTcpPort = 34567;
    r->nHttpPort = 80;
    r->nRtspPort = 554;
    r->nOnvifPort = 8899;
}

// The bytes a linkage panel normalises in a block at nBlock: channel and output masks, the enable
// flags and switches (written 0/1).
Ranges linkageRanges(int nBlock)
{
    return {{nBlock + int(offsetof(tagTavu_AlarmLinkage, byRecordChannel)), nBlock + int(offsetof(tagTavu_AlarmLinkage, nRecordDelay))},
            {nBlock + int(offsetof(tagTavu_AlarmLinkage, byTourChannel)), nBlock + int(offsetof(tagTavu_AlarmLinkage, reserved516))},
            {nBlock + int(offsetof(tagTavu_AlarmLinkage, bRecordEnable)), nBlock + int(offsetof(tagTavu_AlarmLinkage, reserved2351))},
            {nBlock + int(offsetof(tagTavu_AlarmLinkage, bWriteLog)), nBlock + int(offsetof(tagTavu_AlarmLinkage, reserved2353))}};
}

// Delays the panel accepts, so that an unedited pattern record can be saved.
void validDelays(tagTavu_AlarmLinkage* l)
{
    l->nRecordDelay = 30;
    l->nAlarmOutDelay = 20;
}

// The table. Storage pages first.
const QVector<PageRow>& pageRows()
{
    static const QVector<PageRow> rows = {
        {"record", ConfigFunction_RecordConfig, -1, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)), 2,
         {{int(offsetof(tagTavu_RecordConfig, bRedundancy)), int(offsetof(tagTavu_RecordConfig, bRedundancy)) + 1},
          {int(offsetof(tagTavu_RecordConfig, stSection)), int(offsetof(tagTavu_RecordConfig, byReserved1368))},
          {int(offsetof(tagTavu_RecordConfig, bRecordToUSB)), int(offsetof(tagTavu_RecordConfig, byReserved1371))}},
         [](QByteArray& data) {
             as<tagTavu_RecordConfig>(data)->nRecordLength = 45;
             as<tagTavu_RecordConfig>(data)->nPreRecordTime = 5;
         },
         [](QWidget* page) { contractEdit(page, "lineEditRecordLen")->setText(QStringLiteral("121")); }},
        {"snapshot", ConfigFunction_SnapConfig, -1, Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig)), 2,
         {{int(offsetof(tagTavu_SnapConfig, stSection)), int(sizeof(tagTavu_SnapConfig))}},
         [](QByteArray& data) { as<tagTavu_SnapConfig>(data)->nPreSnap = 2; }, nullptr},
        // The disks are the device's own report: a save carries out the operation it names on them.
        {"disk", ConfigFunction_DiskManager, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo)), 2, {}, nullptr,
         nullptr, {}, true},
        {"timed snapshot", ConfigFunction_SnapSchedule, -1, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)),
         2,
         {{2 * int(sizeof(tagTavu_SnapScheduleChannel)), 3 * int(sizeof(tagTavu_SnapScheduleChannel))}},
         nullptr, nullptr},
        // Network tabs, on the recorder itself. Flags are written as 0 or 1 and the wired page's
        // ports brought into 1..65535; addresses are written back as the same four bytes.
        {"TCP/IP", ConfigFunction_Network, 1, Tavu_Cfg_NetCommon, int(sizeof(tagTavu_NetCommonConfig)), -1,
         flags({offsetof(tagTavu_NetCommonConfig, bHighSpeedDownload), offsetof(tagTavu_NetCommonConfig, bDHCPEnable),
                offsetof(tagTavu_NetCommonConfig, bADAPEnable), offsetof(tagTavu_NetCommonConfig, bOnvifProtect)})
             + ints({offsetof(tagTavu_NetCommonConfig, nHttpPort), offsetof(tagTavu_NetCommonConfig, nTcpPort),
                     offsetof(tagTavu_NetCommonConfig, nOnvifPort)}),
         validNetCommon, [](QWidget* page) { address(page, "lineEditGateway")->setText(QStringLiteral("10.0.0.1")); }},
        {"RTSP", ConfigFunction_Network, 9, Tavu_Cfg_NetRTSP, int(sizeof(tagTavu_NetCommonConfig)), -1,
         flags({offsetof(tagTavu_NetCommonConfig, bRtspEnable)})
             + ints({offsetof(tagTavu_NetCommonConfig, nRtspPort)}),
         validNetCommon, [](QWidget* page) { contractEdit(page, "lineEditPort")->setText(QStringLiteral("34568")); }},
        {"Wi-Fi", ConfigFunction_Network, 18, Tavu_Cfg_NetWifi, int(sizeof(tagTavu_NetWifiConfig)), -1,
         flags({offsetof(tagTavu_NetWifiConfig, bEnable), offsetof(tagTavu_NetWifiConfig, bDHCPEnable)})
             + ints({offsetof(tagTavu_NetWifiConfig, nKeyType)}),
         [](QByteArray& data) {
             as<tagTavu_NetWifiConfig>(data)->dwIP = field(192, 168, 2, 10);
             as<tagTavu_NetWifiConfig>(data)->dwSubmask = field(255, 255, 255, 0);
             as<tagTavu_NetWifiConfig>(data)->dwGateway = field(192, 168, 2, 1);
         },
         [](QWidget* page) { address(page, "lineEditDefaultGateWay")->setText(QStringLiteral("10.0.0.1")); }},
        {"PPPoE", ConfigFunction_Network, 8, Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)), -1,
         flags({offsetof(tagTavu_NetPPPoEConfig, bEnable)}), nullptr, nullptr},
        {"mobile monitoring", ConfigFunction_Network, 16, Tavu_Cfg_NetMobileMonitor,
         int(sizeof(tagTavu_NetMobileConfig)), -1,
         flags({offsetof(tagTavu_NetMobileConfig, bEnable)}),
         [](QByteArray& data) { as<tagTavu_NetMobileConfig>(data)->nPort = 34599; },
         [](QWidget* page) { contractEdit(page, "lineEditHostPort")->setText(QStringLiteral("65536")); }},
        {"mobile data", ConfigFunction_Network, 12, Tavu_Cfg_NetMobileData, int(sizeof(tagTavu_Net3GConfig)), -1,
         flags({offsetof(tagTavu_Net3GConfig, bEnable)}) + ints({offsetof(tagTavu_Net3GConfig, nNetType)}), nullptr,
         nullptr},
        {"NTP", ConfigFunction_Network, 11, Tavu_Cfg_NetNTP, int(sizeof(tagTavu_NetNTPConfig)), -1,
         flags({offsetof(tagTavu_NetNTPConfig, bEnable)}) + ints({offsetof(tagTavu_NetNTPConfig, nTimeZone)}),
         [](QByteArray& data) {
             as<tagTavu_NetNTPConfig>(data)->nPort = 123;
             as<tagTavu_NetNTPConfig>(data)->nUpdatePeriod = 60;
         },
         [](QWidget* page) {
             // A server of the operator's own, switched on, at a port out of range.
             tick(page, "checkBoxEnableNtp");
             tick(page, "radioButtonCustom");
             contractEdit(page, "lineEditHostPort")->setText(QStringLiteral("65536"));
         }},
        {"UPnP", ConfigFunction_Network, 17, Tavu_Cfg_NetUPnP, int(sizeof(tagTavu_NetUPNPConfig)), -1,
         flags({offsetof(tagTavu_NetUPNPConfig, bEnable)}), nullptr, nullptr},
        {"cloud", ConfigFunction_Network, 4, Tavu_Cfg_NetCloud, int(sizeof(tagTavu_NetCloudConfig)), -1,
         flags({offsetof(tagTavu_NetCloudConfig, bEnable)}),
         [](QByteArray& data) { as<tagTavu_NetCloudConfig>(data)->nMTU = 1280; },
         [](QWidget* page) { contractEdit(page, "lineEditMTU")->setText(QStringLiteral("65536")); }},
        {"DAS", ConfigFunction_Network, 3, Tavu_Cfg_NetDAS, int(sizeof(tagTavu_NetDASConfig)), -1,
         flags({offsetof(tagTavu_NetDASConfig, bEnable)}),
         [](QByteArray& data) { as<tagTavu_NetDASConfig>(data)->nPort = 15000; },
         [](QWidget* page) { contractEdit(page, "lineEditServerPort")->setText(QStringLiteral("65536")); }},
        {"alarm centre", ConfigFunction_Network, 13, Tavu_Cfg_NetAlarmCenter,
         int(sizeof(tagTavu_NetAlarmCenterConfig)), -1,
         flags({offsetof(tagTavu_NetAlarmCenterEntry, bEnable), offsetof(tagTavu_NetAlarmCenterEntry, bAlarmReport),
                offsetof(tagTavu_NetAlarmCenterEntry, bLogReport)}),
         nullptr, nullptr},
        {"ARSP", ConfigFunction_Network, 14, Tavu_Cfg_NetARSP, int(sizeof(tagTavu_NetARSPConfig)), -1,
         flags({offsetof(tagTavu_NetARSPEntry, bEnable)}), nullptr, nullptr},
        {"IP filter", ConfigFunction_Network, 10, Tavu_Cfg_NetIPFilter, int(sizeof(tagTavu_NetIPFiliterConfig)), -1,
         flags({offsetof(tagTavu_NetIPFiliterConfig, bEnable)}), nullptr, nullptr},
        // The pattern's encryption byte is no list index: the port field shows the usual port.
        {"e-mail", ConfigFunction_Network, 5, Tavu_Cfg_NetEmail, int(sizeof(tagTavu_NetEmailConfig)), -1,
         flags({offsetof(tagTavu_NetEmailConfig, bEnable), offsetof(tagTavu_NetEmailConfig, nSSLType)})
             + ints({offsetof(tagTavu_NetEmailConfig, nPort)}),
         nullptr, nullptr},
        // The pattern names five services; the first entry is shown and its enable flag written 0/1.
        {"DDNS", ConfigFunction_Network, 7, Tavu_Cfg_NetDDNS, int(sizeof(tagTavu_NetDDNSConfig)), -1,
         flags({offsetof(tagTavu_NetDDNSConfig, stEntry)}), nullptr, nullptr},
        {"FTP", ConfigFunction_Network, 6, Tavu_Cfg_NetFtp, int(sizeof(tagTavu_NetFTPConfig)), -1,
         flags({offsetof(tagTavu_NetFTPConfig, bEnable), offsetof(tagTavu_NetFTPConfig, bAnonymous)})
             + ints({offsetof(tagTavu_NetFTPConfig, nMaxFileLen), offsetof(tagTavu_NetFTPConfig, nPort)}),
         nullptr, nullptr},
        {"video loss", ConfigFunction_VideoDetect, 3, Tavu_Cfg_VideoLoss, int(sizeof(tagTavu_VideoLossConfig)), 2,
         Ranges{{20, 21}} + linkageRanges(int(offsetof(tagTavu_VideoLossConfig, stLinkage))),
         [](QByteArray& data) { validDelays(&as<tagTavu_VideoLossConfig>(data)->stLinkage); }, nullptr},
        {"camera masking", ConfigFunction_VideoDetect, 2, Tavu_Cfg_BlindDetect, int(sizeof(tagTavu_BlindDetectConfig)),
         2, Ranges{{20, 21}} + linkageRanges(int(offsetof(tagTavu_BlindDetectConfig, stLinkage))),
         [](QByteArray& data) {
             validDelays(&as<tagTavu_BlindDetectConfig>(data)->stLinkage);
             as<tagTavu_BlindDetectConfig>(data)->nLevel = 3;
         },
         nullptr},
        {"motion detect", ConfigFunction_VideoDetect, 1, Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)),
         2,
         Ranges{{32, 33},
                {int(offsetof(tagTavu_MotionDetectConfig, dwRegion)), int(offsetof(tagTavu_MotionDetectConfig, stLinkage))},
                {168 + int(offsetof(tagTavu_AlarmLinkage, bAlarmSound)), 168 + int(offsetof(tagTavu_AlarmLinkage, bFtp))},
                // channel 2's human switch and the rule as the rule dialog holds it (its loading
                // gives a line direction it does not know the one it draws)
                {2732 + 2 * 1056, 2732 + 2 * 1056 + int(offsetof(tagTavu_HumanDectionCfg, reserved208))}}
             + linkageRanges(int(offsetof(tagTavu_MotionDetectConfig, stLinkage))),
         [](QByteArray& data) {
             auto* r = as<tagTavu_MotionDetectConfig>(data);
             validDelays(&r->stLinkage);
             r->nLevel = 2;
             r->nRegionRows = 18;
             r->nRegionCols = 22;
         },
         nullptr},
        {"alarm input", ConfigFunction_AlarmInput, -1, Tavu_Cfg_AlarmInput, int(sizeof(tagTavu_AlarmInConfig)), 2,
         Ranges{{int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn)), int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn)) + 1}}
             + linkageRanges(int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn)) + 8),
         [](QByteArray& data) {
             auto* r = as<tagTavu_AlarmInConfig>(data);
             r->nLocalAlarmInNum = 4;
             r->nAnalogChannelNum = 8;
             r->nDigitalChannelNum = 0;
             r->nAlarmOutNum = 2;
             r->stLocalAlarmIn.nContactType = 1;
             validDelays(&r->stLocalAlarmIn.stLinkage);
         },
         nullptr},
        {"alarm output", ConfigFunction_AlarmOutput, -1, Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig)), 2,
         {{int(offsetof(tagTavu_AlarmOutConfig, stOutput)), int(offsetof(tagTavu_AlarmOutConfig, stOutput)) + 16}},
         [](QByteArray& data) {
             auto* r = as<tagTavu_AlarmOutConfig>(data);
             r->nOutputNum = 2;
             r->stOutput[0].nMode = 1;
             r->stOutput[1].nMode = 2;
         },
         nullptr, {}, false, ints({offsetof(tagTavu_AlarmOutConfig, stOutput) + 4, offsetof(tagTavu_AlarmOutConfig, stOutput) + 12})},
        {"exception", ConfigFunction_Abnormality, -1, Tavu_Cfg_Exception, int(sizeof(tagTavu_ExceptionConfig)), 2,
         {{int(offsetof(tagTavu_ExceptionConfig, bLowSpaceEnable)), int(offsetof(tagTavu_ExceptionConfig, bLowSpaceEnable)) + 1},
          {int(offsetof(tagTavu_ExceptionConfig, stLowSpaceLinkage)) + int(offsetof(tagTavu_AlarmLinkage, bShowMessage)),
           int(offsetof(tagTavu_ExceptionConfig, stLowSpaceLinkage)) + int(offsetof(tagTavu_AlarmLinkage, bAlarmSound))},
          {int(offsetof(tagTavu_ExceptionConfig, stLowSpaceLinkage)) + int(offsetof(tagTavu_AlarmLinkage, bWriteLog)),
           int(offsetof(tagTavu_ExceptionConfig, stLowSpaceLinkage)) + int(offsetof(tagTavu_AlarmLinkage, bWriteLog)) + 1}},
         [](QByteArray& data) { as<tagTavu_ExceptionConfig>(data)->nLowerLimit = 20; }, nullptr},
        // Channel 2 of an 8-channel recorder: the page writes the channel's main and extra formats,
        // profile, smart encoding and audio codec.
        {"encode", ConfigFunction_EncodeConfig, 0, Tavu_Cfg_Encode, int(sizeof(tagTavu_EncodeConfigAll)), 2,
         {{int(offsetof(tagTavu_EncodeConfigAll, stLocalEncode) + 2 * sizeof(tagTavu_CHANNEL_ENCODE)),
           int(offsetof(tagTavu_EncodeConfigAll, stLocalEncode) + 2 * sizeof(tagTavu_CHANNEL_ENCODE)
               + offsetof(tagTavu_CHANNEL_ENCODE, stExtra) + sizeof(tagTavu_STREAM_FORMAT))},
          {int(offsetof(tagTavu_EncodeConfigAll, stProfile) + 2 * sizeof(tagTavu_PROFILE_ENTRY)),
           int(offsetof(tagTavu_EncodeConfigAll, stProfile) + 2 * sizeof(tagTavu_PROFILE_ENTRY) + 8)},
          {int(offsetof(tagTavu_EncodeConfigAll, nProfile)), int(offsetof(tagTavu_EncodeConfigAll, nProfile)) + 4},
          {int(offsetof(tagTavu_EncodeConfigAll, bySmartOn)) + 2, int(offsetof(tagTavu_EncodeConfigAll, bySmartOn)) + 3},
          {int(offsetof(tagTavu_EncodeConfigAll, stSmartCodec) + 2 * sizeof(tagTavu_SMART_CODEC)),
           int(offsetof(tagTavu_EncodeConfigAll, stSmartCodec) + 3 * sizeof(tagTavu_SMART_CODEC))},
          {int(offsetof(tagTavu_EncodeConfigAll, nAudioFormat)), int(offsetof(tagTavu_EncodeConfigAll, nAudioFormat)) + 4}},
         [](QByteArray& data) {
             auto* cfg = as<tagTavu_EncodeConfigAll>(data);
             cfg->nLocalChannels = 8;
             cfg->bDigitalEncode = 0;
         },
         nullptr},
        // The camera page writes channel 2's blocks and the device's fisheye scene, and keeps the
        // shutter list sorted.
        {"camera", ConfigFunction_CameraParam, -1, Tavu_Cfg_CameraParam, int(sizeof(tagTavu_CameraParamAll)), 2,
         {{int(offsetof(tagTavu_CameraParamAll, stCameraParam) + 2 * sizeof(tagTavu_CameraParam)),
           int(offsetof(tagTavu_CameraParamAll, stCameraParam) + 3 * sizeof(tagTavu_CameraParam))},
          {int(offsetof(tagTavu_CameraParamAll, stCameraParamEx) + 2 * sizeof(tagTavu_CameraParamEx)),
           int(offsetof(tagTavu_CameraParamAll, stCameraParamEx) + 3 * sizeof(tagTavu_CameraParamEx))},
          {int(offsetof(tagTavu_CameraParamAll, dwShutterTimes)), int(offsetof(tagTavu_CameraParamAll, bNoRedFaceSupport))},
          {int(offsetof(tagTavu_CameraParamAll, stClearFog) + 2 * sizeof(tagTavu_CameraClearFog)),
           int(offsetof(tagTavu_CameraParamAll, stClearFog) + 3 * sizeof(tagTavu_CameraClearFog))},
          {int(offsetof(tagTavu_CameraParamAll, nFisheyeScene)), int(offsetof(tagTavu_CameraParamAll, nFisheyeScene)) + 4},
          {int(offsetof(tagTavu_CameraParamAll, stIntellMotion) + 2 * sizeof(tagTavu_CameraIntellMotion)),
           int(offsetof(tagTavu_CameraParamAll, stIntellMotion) + 2 * sizeof(tagTavu_CameraIntellMotion)) + 1}},
         [](QByteArray& data) {
             auto* cfg = as<tagTavu_CameraParamAll>(data);
             cfg->nShutterCount = 6;
             const unsigned int sorted[] = {40000, 20000, 10000, 4000, 2000, 1000}; // loading sorts
             std::copy(std::begin(sorted), std::end(sorted), cfg->dwShutterTimes);
             cfg->stCameraParamEx[2].nExposureMode = 0;
             cfg->stCameraParamEx[2].nExposureTimeMin = 100;
             cfg->stCameraParamEx[2].nExposureTimeMax = 40000;
         },
         [](QWidget* page) {
             page->findChild<QComboBox*>(QStringLiteral("comboBoxExposureMode"))->setCurrentIndex(0);
             contractEdit(page, "lineEditExposureModeTimeLower")->setText(QStringLiteral("0.05"));
         }},
        {"digital channels", ConfigFunction_DigitalChannel, -1, Tavu_Cfg_DigitalChannels,
         int(sizeof(tagTavu_NetDecorderConfigAll_V3)), -1, {},
         [](QByteArray& data) {
             auto* r = as<tagTavu_NetDecorderConfigAll_V3>(data);
             r->bTimeSyncMode = 1;
             r->nChannelNum = 1;
             r->nTimeSyncMode[0] = 2;
             tagTavu_DigitalChannelBlock& b = r->stChannel[0];
             b.bEnable = 1;
             b.nLinkMode = 0;
             b.bTimeSync = 1;
             b.bNoSyncResolution = 0;
         },
         nullptr},
        {"channel status", ConfigFunction_ChannelStatus, -1, Tavu_Cfg_DigitalChannelStatus,
         int(sizeof(tagTavu_NetDecorderChnStatusAll)), -1, {}, nullptr, nullptr, {}, true},
        // Device system pages. The system page writes its DST flag as 0/1 and the clock's date and
        // time (the clock runs); restore defaults writes the ten category flags and the factory flag.
        {"system", ConfigFunction_SystemConfig, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)), -1,
         {{int(offsetof(tagTavu_SystemConfig, nYear)), int(offsetof(tagTavu_SystemConfig, reserved8648))},
          {int(offsetof(tagTavu_SystemConfig, bDST)), int(offsetof(tagTavu_SystemConfig, reserved8760))}},
         nullptr, nullptr, {}, false,
         ints({offsetof(tagTavu_SystemConfig, nYear), offsetof(tagTavu_SystemConfig, nMonth),
               offsetof(tagTavu_SystemConfig, nDay), offsetof(tagTavu_SystemConfig, nHour),
               offsetof(tagTavu_SystemConfig, nMinute), offsetof(tagTavu_SystemConfig, nSecond)})},
        {"version", ConfigFunction_VersionInfo, -1, Tavu_Cfg_SystemInfo, int(sizeof(Tavu_SystemInfo)), -1, {}, nullptr,
         nullptr},
        {"restore defaults", ConfigFunction_Default, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)),
         -1, {{int(offsetof(tagTavu_ResumeDefault, bGeneral)), int(sizeof(tagTavu_ResumeDefault))}}, nullptr, nullptr},
        // PTZ: the channel's two lines are written from their lists (protocol as the shown name,
        // values no list shows as the empty positions), the addresses brought into 0..255, and the
        // power-on fields written as one consistent action.
        {"ptz", ConfigFunction_PTZConfig, -1, Tavu_Cfg_PTZ, int(sizeof(tagTavu_PTZConfigAll)), 2,
         {{int(offsetof(tagTavu_PTZConfigAll, bPowerOnEnable)), int(offsetof(tagTavu_PTZConfigAll, reserved60))},
          {int(offsetof(tagTavu_PTZConfigAll, stPTZ) + 2 * sizeof(tagTavu_SerialLine)),
           int(offsetof(tagTavu_PTZConfigAll, stPTZ) + 2 * sizeof(tagTavu_SerialLine) + 36)},
          {int(offsetof(tagTavu_PTZConfigAll, stPTZ) + 2 * sizeof(tagTavu_SerialLine) + 44),
           int(offsetof(tagTavu_PTZConfigAll, stPTZ) + 3 * sizeof(tagTavu_SerialLine))},
          {int(offsetof(tagTavu_PTZConfigAll, st485) + 2 * sizeof(tagTavu_SerialLine)),
           int(offsetof(tagTavu_PTZConfigAll, st485) + 2 * sizeof(tagTavu_SerialLine) + 36)},
          {int(offsetof(tagTavu_PTZConfigAll, st485) + 2 * sizeof(tagTavu_SerialLine) + 44),
           int(offsetof(tagTavu_PTZConfigAll, st485) + 3 * sizeof(tagTavu_SerialLine))}},
         nullptr, nullptr},
        // The serial port: the function name (the table's own bytes) and the four line values.
        {"serial port", ConfigFunction_UARTConfig, -1, Tavu_Cfg_UART, int(sizeof(tagTavu_UartConfig)), -1,
         {{0, int(offsetof(tagTavu_UartConfig, reserved32))},
          {int(offsetof(tagTavu_UartConfig, nDataBits)), int(offsetof(tagTavu_UartConfig, reserved52))}},
         nullptr, nullptr},
        // Maintenance: the deletion days are brought into 0..255 and automatic upgrade written as 0/1.
        {"maintenance", ConfigFunction_More, -1, Tavu_Cfg_AutoMaintain, int(sizeof(tagTavu_AutoMaintainConfig)), -1,
         {{int(offsetof(tagTavu_AutoMaintainConfig, nRebootDay)),
           int(offsetof(tagTavu_AutoMaintainConfig, bAutoUpgradeSupport))},
          {int(offsetof(tagTavu_AutoMaintainConfig, bAutoUpgrade)),
           int(offsetof(tagTavu_AutoMaintainConfig, reserved85))}},
         nullptr, nullptr},
        // The mode in force is brought into the table; the custom module is written from the tiles.
        {"channel mode", ConfigFunction_ChannelMode, -1, Tavu_Cfg_ChannelMode, int(sizeof(tagTavu_ChannelModeInfo)),
         -1,
         {{int(offsetof(tagTavu_ChannelModeInfo, nCurMode)), int(offsetof(tagTavu_ChannelModeInfo, nCurMode)) + 4},
          {int(offsetof(tagTavu_ChannelModeInfo, bModuleCustom)),
           int(offsetof(tagTavu_ChannelModeInfo, bModuleCustom)) + 1}},
         [](QByteArray& data) {
             auto* r = as<tagTavu_ChannelModeInfo>(data);
             r->nModeNum = 3;
             r->nCurMode = 1;
             r->bModuleCustom = 1;
             r->nModuleNum = 3;
             r->nModuleChnNum = 8;
             for (int i = 0; i < 64; ++i)
                 r->byChnAnalog[i] = i < 4 ? 1 : 0;
             for (tagTavu_ChannelModuleItem& m : r->stModules) {
                 m.nChannelNum = 8;
                 m.nMaxAnalog = 8;
                 m.nMaxDigital = 8;
                 for (int k = 0; k < 64; ++k)
                     m.byModuleEnable[k] = k == 7 ? 1 : 0;
             }
         },
         nullptr},
        // The analysis page writes its enable flag and the display boxes of the perimeter rule (the
        // kind it shows) as 0 or 1, and the linkage as every alarm page does.
        {"video analysis", ConfigFunction_VideoAnalysis, -1, Tavu_Cfg_VideoAnalyse, int(sizeof(tagTavu_VideoAnalyseCfg)), 2,
         flags({offsetof(tagTavu_VideoAnalyseCfg, bEnable)})
             + ints({offsetof(tagTavu_VideoAnalyseCfg, stPeaRule) + offsetof(tagTavu_PEA_RULE_S, nShowTrace),
                     offsetof(tagTavu_VideoAnalyseCfg, stPeaRule) + offsetof(tagTavu_PEA_RULE_S, nShowRule)})
             + linkageRanges(int(offsetof(tagTavu_VideoAnalyseCfg, stLinkage))),
         [](QByteArray& data) {
             auto* r = as<tagTavu_VideoAnalyseCfg>(data);
             validDelays(&r->stLinkage);
             r->nRuleType = 0;
             r->byPeaSupport[2] = 1;
         },
         [](QWidget* page) { contractEdit(page, "lineEditRecordDelay")->setText(QStringLiteral("5")); }},
        // The overlay page on channel 2 writes the display flags of its title, time, masks and OSD
        // text (0/1), the OSD mode, the device's status switches, and renders both bitmaps; the
        // positions of what was not moved and the name that was not edited go back as they came.
        {"overlay", ConfigFunction_Overlay, -1, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)), 2,
         [] {
             const int e = int(offsetof(tagTavu_ChannelTitleConfig, stChannel) + 2 * sizeof(tagTavu_ChannelOverlay));
             const int o = int(offsetof(tagTavu_ChannelTitleConfig, stOSDInfo) + 2 * sizeof(tagTavu_OSDInfoConfig));
             Ranges r = ints({offsetof(tagTavu_ChannelTitleConfig, nOsdMode)})
                        + flags({offsetof(tagTavu_ChannelTitleConfig, bAlarmStatus),
                                 offsetof(tagTavu_ChannelTitleConfig, bRecordStatus),
                                 offsetof(tagTavu_ChannelTitleConfig, bAntiShake)});
             for (int m = 0; m < 4; ++m)
                 r << qMakePair(e + m * 28 + 25, e + m * 28 + 26);
             r << qMakePair(e + 224 + 25, e + 224 + 26) << qMakePair(e + 252 + 25, e + 252 + 26)
               << qMakePair(o + 24, o + 26)
               << qMakePair(int(offsetof(tagTavu_ChannelTitleConfig, stOsdBitmap)),
                            int(offsetof(tagTavu_ChannelTitleConfig, byDecoderConfig)));
             return r;
         }(),
         nullptr, nullptr, {}, false,
         {{int(offsetof(tagTavu_ChannelTitleConfig, nYear)), int(offsetof(tagTavu_ChannelTitleConfig, nSecond)) + 4},
          {int(offsetof(tagTavu_ChannelTitleConfig, nDateFormat)), int(offsetof(tagTavu_ChannelTitleConfig, nTimeFormat)) + 4}}},
        // Intelligent alarm tabs, offered here by their ability bytes. Enable bytes and the linkage
        // flags are written 0/1.
        {"blur detect", ConfigFunction_IntelligentAlarm, 1, Tavu_Cfg_BlurDetect, int(sizeof(tagTavu_BlurCheckAlarmCfg)),
         2, Ranges{{20, 21}} + linkageRanges(int(offsetof(tagTavu_BlurCheckAlarmCfg, stLinkage))),
         [](QByteArray& data) { validDelays(&as<tagTavu_BlurCheckAlarmCfg>(data)->stLinkage); },
         [](QWidget* page) { contractEdit(page, "lineEditRecordDelay")->setText(QStringLiteral("5")); },
         {Tavu_Ability_BlurAlarm}},
        {"plate detect", ConfigFunction_IntelligentAlarm, 2, Tavu_Cfg_PlateDetect,
         int(sizeof(tagTavu_PlateDetectAlarmCfg)), 2,
         Ranges{{20, 21}} + linkageRanges(int(offsetof(tagTavu_PlateDetectAlarmCfg, stLinkage))),
         [](QByteArray& data) { validDelays(&as<tagTavu_PlateDetectAlarmCfg>(data)->stLinkage); }, nullptr,
         {Tavu_Ability_PlateAlarmTab}},
        {"face detect", ConfigFunction_IntelligentAlarm, 3, Tavu_Cfg_FaceAlarm, int(sizeof(tagTavu_FaceDetectAlarmCfg)),
         2, Ranges{{20, 21}} + linkageRanges(int(offsetof(tagTavu_FaceDetectAlarmCfg, stLinkage))),
         [](QByteArray& data) { validDelays(&as<tagTavu_FaceDetectAlarmCfg>(data)->stLinkage); }, nullptr,
         {Tavu_Ability_FaceAlarm}},
        // Face detection of a recorder: only the tour bytes, the linkage flags and switches change;
        // record, snapshot and output parts go back as they came.
        {"face motion", ConfigFunction_FaceDetect, -1, Tavu_Cfg_FaceDetect, int(sizeof(tagTavu_FaceMotionDetectCfg)), 2,
         {{20, 21},
          {72 + int(offsetof(tagTavu_AlarmLinkage, byTourChannel)), 72 + int(offsetof(tagTavu_AlarmLinkage, bySnapChannel))},
          {72 + int(offsetof(tagTavu_AlarmLinkage, bTourEnable)), 72 + int(offsetof(tagTavu_AlarmLinkage, bSnapEnable))},
          {72 + int(offsetof(tagTavu_AlarmLinkage, bPtzEnable)), 72 + int(offsetof(tagTavu_AlarmLinkage, reserved2351))},
          {72 + int(offsetof(tagTavu_AlarmLinkage, bWriteLog)), 72 + int(offsetof(tagTavu_AlarmLinkage, reserved2353))}},
         nullptr, nullptr},
        // Parking spaces of channel 2: its switches are written 0/1; its save refuses nothing.
        {"parking", ConfigFunction_LicensePlateDetect, -1, Tavu_Cfg_CarParking,
         int(sizeof(tagTavu_ParkingLotDetectCfg)), 2, {{2 * 144, 2 * 144 + 2}}, nullptr, nullptr},
        // Human detection of channel 2 of the recorder: its switch, alarm lights and linkage.
        {"human detect", ConfigFunction_HumanDetect, -1, Tavu_Cfg_SmartAlert, int(sizeof(tagTavu_DVRHumanDetectAll)), 2,
         Ranges{{20 + 2 * 2572, 20 + 2 * 2572 + 12}, {20 + 2 * 2572 + 12 + 2354, 20 + 2 * 2572 + 12 + 2355}}
             + linkageRanges(20 + 2 * 2572 + 12),
         [](QByteArray& data) { validDelays(&as<tagTavu_DVRHumanDetectAll>(data)->stChannel[2].stLinkage); }, nullptr},
        // Platform, messaging and transmission tabs: flags are written as 0 or 1.
        {"IPv6", ConfigFunction_Network, 2, Tavu_Cfg_NetIPv6, int(sizeof(tagTavu_NetIPv6Config)), -1, {},
         [](QByteArray& data) {
             auto* r = as<tagTavu_NetIPv6Config>(data);
             qstrncpy(r->szIPv6Address, "2001:db8::10", sizeof r->szIPv6Address);
             qstrncpy(r->szDefaultGateway, "2001:db8::1", sizeof r->szDefaultGateway);
             r->nPrefix = 64;
         },
         [](QWidget* page) { contractEdit(page, "lineEditEffctive")->setText(QStringLiteral("129")); }},
        {"PMS", ConfigFunction_Network, 27, Tavu_Cfg_NetPMS, int(sizeof(tagTavu_NetPMSConfig)), -1,
         flags({offsetof(tagTavu_NetPMSConfig, bEnable)}), nullptr, nullptr},
        {"phone", ConfigFunction_Network, 23, Tavu_Cfg_NetPhone, int(sizeof(tagTavu_NetPhoneConfig)), -1,
         flags({offsetof(tagTavu_NetPhoneConfig, bEnable)}), nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditSendTimes")->setText(QStringLiteral("three")); }},
        {"MMS", ConfigFunction_Network, 24, Tavu_Cfg_NetPhoneMultiMsg, int(sizeof(tagTavu_NetPhoneMultiMsgConfig)), -1,
         flags({offsetof(tagTavu_NetPhoneMultiMsgConfig, bEnable)}), nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditGateWayPort")->setText(QStringLiteral("70000")); }},
        {"domain server", ConfigFunction_Network, 19, Tavu_Cfg_NetDomainServer,
         int(sizeof(tagTavu_NetDomainServerConfig)), -1, flags({offsetof(tagTavu_NetDomainServerConfig, bEnable)}),
         nullptr, [](QWidget* page) { contractEdit(page, "lineEditHostPort")->setText(QStringLiteral("port")); }},
        {"platform registration", ConfigFunction_Network, 20, Tavu_Cfg_NetFarsight,
         int(sizeof(tagTavu_NetFarsightConfig)), -1, flags({offsetof(tagTavu_NetFarsightConfig, bEnable)}), nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditMainPort")->setText(QStringLiteral("65536")); }},
        {"network keyboard", ConfigFunction_Network, 21, Tavu_Cfg_NetKeyBoard, int(sizeof(tagTavu_NetKeyBoardConfig)),
         -1,
         flags({offsetof(tagTavu_NetKeyBoardConfig, bEnable)})
             + Ranges{{int(offsetof(tagTavu_NetKeyBoardConfig, szTransferPro)),
                       int(offsetof(tagTavu_NetKeyBoardConfig, szTransferPro) + sizeof(tagTavu_NetKeyBoardConfig::szTransferPro))},
                      {int(offsetof(tagTavu_NetKeyBoardConfig, szProtocol)),
                       int(offsetof(tagTavu_NetKeyBoardConfig, szProtocol) + sizeof(tagTavu_NetKeyBoardConfig::szProtocol))}},
         nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditHostPort")->setText(QStringLiteral("-2")); }},
        {"platform access", ConfigFunction_Network, 22, Tavu_Cfg_NetLocalSDKPlatform,
         int(sizeof(tagTavu_NetLocalSDKPlatformConfig)), -1,
         ints({offsetof(tagTavu_NetLocalSDKPlatformConfig, bEnable), offsetof(tagTavu_NetLocalSDKPlatformConfig, nNetISP)}),
         nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditIPAddress")->setText(QStringLiteral("10.1.2.300")); }},
        {"SPVMN", ConfigFunction_Network, 25, Tavu_Cfg_NetSPVMN, int(sizeof(tagTavu_NetSPVMNConfig)), -1,
         flags({offsetof(tagTavu_NetSPVMNConfig, bEnable)}), nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditChannelAlarmLevel")->setText(QStringLiteral("high")); }},
        {"VPN", ConfigFunction_Network, 26, Tavu_Cfg_NetVPN, int(sizeof(tagTavu_NetVPNConfig)), -1,
         flags({offsetof(tagTavu_NetVPNConfig, bEnable)}), nullptr,
         [](QWidget* page) { contractEdit(page, "lineEditIPAddress")->setText(QStringLiteral("10.8.0")); }},
        {"serial transmission", ConfigFunction_Network, 15, Tavu_Cfg_NetSerialTrans,
         int(sizeof(tagTavu_NetSerialTransConfig)), -1,
         flags({offsetof(tagTavu_NetSerialTransConfig, bEnable)})
             + ints({offsetof(tagTavu_NetSerialTransConfig, nSerialType), offsetof(tagTavu_NetSerialTransConfig, nProtocol)}),
         nullptr, [](QWidget* page) { contractEdit(page, "lineEditName")->setText(QString(70, QLatin1Char('s'))); }},
    };
    return rows;
}

// What the operator sees of a form: texts, ticks, selections and list sizes.
QString formState(QWidget* page)
{
    QStringList state;
    for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QSpinBox*>(e->parentWidget()))
            state << e->objectName() + '=' + e->text();
    }
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (b->isCheckable())
            state << b->objectName() + '=' + QString::number(b->isChecked());
    }
    for (QComboBox* c : page->findChildren<QComboBox*>())
        state << c->objectName() + '=' + QString::number(c->currentIndex()) + '/' + QString::number(c->count());
    for (QSpinBox* s : page->findChildren<QSpinBox*>())
        state << s->objectName() + '=' + QString::number(s->value());
    for (QAbstractItemView* v : page->findChildren<QAbstractItemView*>()) {
        if (v->model() && !qobject_cast<QComboBox*>(v->parentWidget()))
            state << v->objectName() + '#' + QString::number(v->model()->rowCount());
    }
    return state.join(';');
}

// The operator's edits that any page shows as they are: every shown check box toggled.
void touchForm(QWidget* page)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
        if (box->isVisibleTo(page) && box->isEnabled())
            box->setChecked(!box->isChecked());
    }
}

// The entries of channel c in a record of every channel: one per table (offset, stride).
Ranges entriesOf(std::initializer_list<QPair<size_t, size_t>> tables, int c)
{
    Ranges out;
    for (const auto& t : tables)
        out << qMakePair(int(t.first + size_t(c) * t.second), int(t.first + size_t(c + 1) * t.second));
    return out;
}

// A page of the table above as the frame opens it on a recorder's device entry (-1), where it saves
// a record with an entry per channel.
struct EntryRow {
    const char* name;  // the page's row in the table above
    bool hybrid;       // on the hybrid recorder (the page is offered for its device entry), else the DVR
    // What the page's channel box shows for the device entry: "ALL", "1", or null for a page without
    // one.
    const char* shown;
    bool everyChannel; // the save stands for every channel; else each other channel keeps its own
    // The controls the operator changes one value of; the first shown and enabled is taken.
    QStringList controls;
    // Channel c's bytes in the record; empty for a record of one channel (the whole record).
    std::function<Ranges(int)> part;
    // The panel offers the page for the device entry once it has the device's abilities (else only
    // before they came, and the frame's function opens it).
    bool offered = true;
};

const QVector<EntryRow>& entryRows()
{
    using Encode = tagTavu_EncodeConfigAll;
    using Params = tagTavu_CameraParamAll;
    using Titles = tagTavu_ChannelTitleConfig;
    static const QVector<EntryRow> rows = {
        {"record", false, "ALL", true, {"radioButtonManual", "radioButtonAuto"}, nullptr},
        {"motion detect", false, "ALL", true, {"checkBoxEnable"}, nullptr},
        {"camera masking", false, "ALL", true, {"checkBoxEnable"}, nullptr},
        {"video loss", false, "ALL", true, {"checkBoxEnable"}, nullptr},
        {"human detect", true, "ALL", true, {"checkBoxEnable"},
         [](int c) {
             return entriesOf({{offsetof(tagTavu_DVRHumanDetectAll, stChannel), sizeof(tagTavu_DVRHumanDetect)}}, c);
         }},
        // The encode page shows the device entry as channel 1 and edits its formats.
        {"encode", false, "1", false, {"checkBoxAudioMain", "checkBoxVideoExtra"},
         [](int c) {
             return entriesOf({{offsetof(Encode, stLocalEncode), sizeof(tagTavu_CHANNEL_ENCODE)},
                               {offsetof(Encode, bySmartOn), 1},
                               {offsetof(Encode, stSmartCodec), sizeof(tagTavu_SMART_CODEC)},
                               {offsetof(Encode, stProfile), sizeof(tagTavu_PROFILE_ENTRY)}},
                              c);
         }},
        // The overlay shows "ALL" and edits there the device's switches and every channel's names;
        // no channel's title, time or masks.
        {"overlay", false, "ALL", false, {"checkBoxRecordStatus", "checkBoxAlarmStatus"},
         [](int c) {
             return entriesOf({{offsetof(Titles, stChannel), sizeof(tagTavu_ChannelOverlay)},
                               {offsetof(Titles, stChannelName), 64},
                               {offsetof(Titles, stOSDInfo), sizeof(tagTavu_OSDInfoConfig)}},
                              c);
         }},
        // The camera page has no channel box: on the device entry it edits the first channel's.
        {"camera", true, nullptr, false, {"comboBoxMirror", "comboBoxDayNightMode"},
         [](int c) {
             return entriesOf({{offsetof(Params, stCameraParam), sizeof(tagTavu_CameraParam)},
                               {offsetof(Params, stCameraParamEx), sizeof(tagTavu_CameraParamEx)},
                               {offsetof(Params, stClearFog), sizeof(tagTavu_CameraClearFog)},
                               {offsetof(Params, stIntellMotion), sizeof(tagTavu_CameraIntellMotion)}},
                              c);
         },
         false},
    };
    return rows;
}

const PageRow* pageRowNamed(const char* name)
{
    for (const PageRow& r : pageRows())
        if (qstrcmp(r.name, name) == 0)
            return &r;
    return nullptr;
}

// Clicks a control where the operator sees it.
bool clickShown(QWidget* w)
{
    return w && w->isVisible() && clickAt(w, w->rect().center()) == w;
}

// Changes the value of a shown control as the operator does: a check box clicked, a radio button not
// chosen clicked, another item picked from a combo's list. False when it cannot.
bool changeShownValue(QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    // A check box or radio button on its mark: one laid out wider than its text takes no click
    // beyond it.
    const QPoint mark(qMin(control->width() / 2, 6), control->height() / 2);
    if (auto* radio = qobject_cast<QRadioButton*>(control))
        return !radio->isChecked() && clickAt(radio, mark) == radio && radio->isChecked();
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        const bool was = box->isChecked();
        return clickAt(box, mark) == box && box->isChecked() != was;
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo || combo->count() < 2 || !clickShown(combo))
        return false;
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, kWaitMs))
        return false;
    // The list takes no release until a double click's time has passed since it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const int to = combo->currentIndex() + 1 < combo->count() ? combo->currentIndex() + 1 : combo->currentIndex() - 1;
    const QRect item = list->visualRect(list->model()->index(to, combo->modelColumn()));
    return !item.isEmpty() && clickAt(list->viewport(), item.center()) && combo->currentIndex() == to;
}

} // namespace

// The recorders, the frame and the steps every class of page rules below shares: each class runs a
// few of the rules over every page, in a process of its own, side by side with the others.
class PageContractSite : public QObject
{
    Q_OBJECT

protected:
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_dvr = 0;
    long m_hvr = 0;

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            QCoreApplication::processEvents();
        }
    }

    const PageRow& row()
    {
        QFETCH(int, index);
        return pageRows().at(index);
    }

    void addRows() { addRows(0, pageRows().size()); }

    // The rows of the table from `begin` up to `end`.
    void addRows(int begin, int end)
    {
        QTest::addColumn<int>("index");
        for (int i = begin; i < end; ++i)
            QTest::newRow(pageRows().at(i).name) << i;
    }

    // Where the table's channel pages begin (the encode page), after the storage, network and alarm
    // pages.
    static int channelPagesBegin()
    {
        const PageRow* encode = pageRowNamed("encode");
        return encode ? int(encode - pageRows().constData()) : -1;
    }

    // Stores a record on the device, as if it held it, with the bytes the device makes itself.
    void store(const PageRow& r, QByteArray data)
    {
        QCOMPARE(data.size(), r.nRecordSize);
        TavuTest_SetDeviceOwnBytes(m_dvr, r.nType, data);
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, r.nChannel, r.nType, data.data(), data.size()) > 0);
        settle();
    }

    // The record as the device reports it.
    QByteArray reported(const PageRow& r)
    {
        QByteArray data(r.nRecordSize, '\0');
        if (m_logic->getDeviceConfig_By_Sync(m_dvr, r.nChannel, r.nType, data.data(), data.size(), -1) <= 0)
            return QByteArray();
        return data;
    }

    // The container a tab page sits in, or null for a page of its own.
    static CConfigTabContainer* containerOf(QWidget* page)
    {
        for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
            if (auto* c = qobject_cast<CConfigTabContainer*>(w))
                return c;
        }
        return nullptr;
    }

    // The OK and Apply the operator has for the page: the container's for a tab, else its own.
    static QAbstractButton* okOf(CConfigPageBase* page)
    {
        CConfigTabContainer* c = containerOf(page);
        return c ? static_cast<QAbstractButton*>(c->okButton()) : page->okButton();
    }
    static QAbstractButton* applyOf(CConfigPageBase* page)
    {
        CConfigTabContainer* c = containerOf(page);
        return c ? static_cast<QAbstractButton*>(c->applyButton()) : page->applyButton();
    }

    // Binds the row's channel and opens its page through the panel (and the container's tab).
    CConfigPageBase* open(const PageRow& r)
    {
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_dvr, r.nChannel);
        // The device tree tells the panel too; for the device itself the frame does not.
        if (r.nChannel < 0)
            m_frame->panel()->onBindDeviceChannel(m_dvr, r.nChannel);
        settle();
        bind(m_dvr, r.nChannel);
        for (int byte : r.abilities) {
            if (unsigned char* ability = CConfigPageBase::_commonInfo.pAbility)
                ability[byte] |= 1;
        }
        m_frame->onFunctionSelected(r.nFunction);
        QWidget* shown = m_frame->page(r.nFunction);
        if (r.nTab >= 0) {
            auto* container = qobject_cast<CConfigTabContainer*>(shown);
            shown = container ? container->page(r.nTab) : nullptr;
            if (shown)
                container->tabWidget()->setCurrentWidget(shown);
        }
        settle();
        return qobject_cast<CConfigPageBase*>(shown);
    }

    // The record of a command as the device reports it for a channel (-1: the device entry).
    QByteArray readOn(long device, int channel, int type, int size)
    {
        QByteArray data(size, '\0');
        if (m_logic->getDeviceConfig_By_Sync(device, channel, type, data.data(), data.size(), -1) <= 0)
            return QByteArray();
        return data;
    }

    // Opens the row's page on a recorder's device entry as the operator does: the frame selects the
    // device's row, the panel's tile of the page is clicked (and the page's tab), and the page reads
    // its record. A page the panel does not offer there is opened by the frame's function.
    CConfigPageBase* openOnDeviceEntry(long device, const PageRow& r, bool bOffered)
    {
        m_frame->onReturnMainPanel();
        m_frame->selectDevice(device);
        settle();
        QAbstractButton* tile = nullptr;
        const int alike = r.nFunction == ConfigFunction_VideoDetect ? int(ConfigFunction_SmartAlert) : r.nFunction;
        for (int id : {r.nFunction, alike})
            for (int group = CDeviceConfigPanel::PanelType_GeneralConfig;
                 !tile && group <= CDeviceConfigPanel::PanelType_SystemTool; ++group) {
                QAbstractButton* b = m_frame->panel()->group(group)->buttonGroup()->button(id);
                tile = b && b->isVisible() ? b : nullptr;
            }
        if (bOffered ? !clickShown(tile) : tile != nullptr)
            return nullptr;
        if (!bOffered)
            m_frame->onFunctionSelected(r.nFunction);
        settle();
        QWidget* shown = m_frame->page(r.nFunction);
        if (r.nTab >= 0) {
            auto* container = qobject_cast<CConfigTabContainer*>(shown);
            shown = container ? container->page(r.nTab) : nullptr;
            if (!shown)
                return nullptr;
            QTabBar* bar = container->tabWidget()->tabBar();
            const int tab = container->tabWidget()->indexOf(shown);
            if (tab != bar->currentIndex() && clickAt(bar, bar->tabRect(tab).center()) != bar)
                return nullptr;
            settle();
        }
        return qobject_cast<CConfigPageBase*>(shown);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_logic = m_site.logic;
        m_dvr = m_site.addDevice("192.168.1.10", "DVR", 8);
        QVERIFY(m_dvr > 0);
        m_hvr = m_site.addDevice("192.168.1.11", "HVR", 8, Tavu_DevType_HVR, 0, "admin");
        QVERIFY(m_hvr > 0);
        settle();

        CFuncWidgetManager::Uninstance();
        CDeviceConfigWidget::registerFunctionPage();
        m_frame = qobject_cast<CDeviceConfigWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(13));
        QVERIFY(m_frame);
        m_frame->resize(1400, 900);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame, kWaitMs));
        CSeams::get().ask = [](const CQuestion&) { return 1; };
    }

    void cleanupTestCase()
    {
        settle();
        m_site.stop();
        CAppFolder::setPath(QString());
    }

    void init()
    {
        clearToast();
    }

protected:
    // The row's numbers agree with the page and with the type table.
    void registration_data() { addRows(); }
    void registration()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY2(page, "the function does not open a configuration page");
        QCOMPARE(page->configType(), r.nType);
        QCOMPARE(page->configLength(), r.nRecordSize);
        QCOMPARE(CConfigTypes::recordSize(r.nType), r.nRecordSize);
        QVERIFY(page->isConfigLoaded());

        // With KESTO_SCREENSHOT_DIR set, the frame showing the page is saved as config-<row>.png.
        const QString folder = qEnvironmentVariable("KESTO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QTest::qWait(300);
            QVERIFY(QDir().mkpath(folder));
            const QString name = QString::fromLatin1(r.name).replace(' ', '-');
            QVERIFY(m_frame->grab().save(folder + "/config-" + name + ".png"));
        }
    }

    // A page the frame opens on a recorder's device entry: one value changed in a shown control and
    // Apply clicked, then every channel read through the library. Where the page shows "ALL", every
    // channel reads what it saved; where it shows the entry as channel 1 or has no channel box, every
    // other channel reads what it held before. It runs before the functions below keep their pattern
    // records on the recorders.
    void deviceEntrySave_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < entryRows().size(); ++i)
            QTest::newRow(entryRows().at(i).name) << i;
    }
    void deviceEntrySave()
    {
        QFETCH(int, index);
        const EntryRow& e = entryRows().at(index);
        const PageRow* r = pageRowNamed(e.name);
        QVERIFY(r);
        const long device = e.hybrid ? m_hvr : m_dvr;
        const int channels = 8;
        const auto partOf = [&](const QByteArray& record, int c) {
            const QByteArray shown = SimLiveFields::without(r->nType, record);
            if (!e.part)
                return shown;
            QByteArray out;
            for (const auto& range : e.part(c))
                out += shown.mid(range.first, range.second - range.first);
            return out;
        };
        const auto readAll = [&] {
            QVector<QByteArray> parts;
            for (int c = 0; c < channels; ++c)
                parts << partOf(readOn(device, c, r->nType, r->nRecordSize), c);
            return parts;
        };
        const QByteArray wholeBefore = SimLiveFields::without(r->nType, readOn(device, -1, r->nType, r->nRecordSize));
        QVERIFY(!wholeBefore.isEmpty());
        const QVector<QByteArray> before = readAll();

        CConfigPageBase* page = openOnDeviceEntry(device, *r, e.offered);
        QVERIFY2(page && page->isConfigLoaded(), "the page did not open on the device entry");
        QCOMPARE(CConfigPageBase::_commonInfo.nChannel, -1);
        auto* box = page->findChild<QComboBox*>(QStringLiteral("comboBoxCho"));
        if (e.shown) {
            QVERIFY(box && box->isVisible());
            QCOMPARE(box->currentText(), QString::fromLatin1(e.shown));
        } else {
            QVERIFY(!box || !box->isVisible());
        }
        bool changed = false;
        for (const QString& name : e.controls)
            changed = changed || changeShownValue(page->findChild<QWidget*>(name));
        QVERIFY2(changed, "no control of the row could be changed");
        SentRecords sent(page);
        QVERIFY(clickShown(applyOf(page)));
        settle();
        QCOMPARE(sent.records.size(), 1);
        QVERIFY(SimLiveFields::without(r->nType, readOn(device, -1, r->nType, r->nRecordSize)) != wholeBefore);

        const QVector<QByteArray> after = readAll();
        for (int c = 1; c < channels; ++c) {
            if (e.everyChannel)
                QVERIFY2(after[c] == after[0], qPrintable(QStringLiteral("channel %1 is not the first's").arg(c)));
            else
                QVERIFY2(after[c] == before[c], qPrintable(QStringLiteral("channel %1 changed").arg(c)));
        }
        m_frame->onReturnMainPanel();
    }

    // A pattern record saved unedited comes back byte-identical outside the page's normalised fields.
    void unchangedBytesComeBack_data() { addRows(); }
    void unchangedBytesComeBack()
    {
        const PageRow& r = row();
        // A report the device makes as it answers (the disks fill as its channels record) stays
        // as it is while the library's clock stands.
        if (r.deviceReport)
            TavuTest_SetClock(time_t(QDateTime::currentSecsSinceEpoch()));
        const auto clockRuns = qScopeGuard([] { TavuTest_SetClock(0); });
        QByteArray stored = pattern(r.nRecordSize);
        if (r.prepare)
            r.prepare(stored);
        // What the device shows of it: a record with an entry of every channel inside a channel's
        // record keeps the other channels' entries as the device held them.
        if (!r.deviceReport)
            store(r, stored);
        stored = reported(r);
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(diffOutside(QByteArray(page->configBuffer(), page->configLength()), stored, r.live), QString());
        SentRecords sent(page);
        QVERIFY2(page->applyConfig(), qPrintable(toast()));
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].first, r.nType);
        QCOMPARE(diffOutside(sent.records[0].second, stored, r.normalised + r.live), QString());
        settle();
    }

    // Any bytes from a device load and save without a sanitizer report (counts, indexes and texts
    // bounded); whether the page then refuses or sends is its own matter.
    void randomBytesAreSafe_data() { addRows(); }
    void randomBytesAreSafe()
    {
        const PageRow& r = row();
        QRandomGenerator random(uint(r.nType) * 7919u);
        for (int round = 0; round < 3; ++round) {
            QByteArray data(r.nRecordSize, '\0');
            char* bytes = data.data(); // records run to megabytes: no detach check per byte
            for (int i = 0; i < data.size(); ++i)
                bytes[i] = char(random.bounded(256));
            if (!r.deviceReport)
                store(r, data);
            CConfigPageBase* page = open(r);
            QVERIFY(page && page->isConfigLoaded());
            // A report the device makes itself reaches the page as the device's answer.
            if (r.deviceReport)
                m_frame->onDeviceConfigUpdate(m_dvr, r.nChannel, r.nType, data.constData(), data.size(), 1);
            page->applyConfig();
            settle();
        }
    }

    // After a failed read nothing can be sent, neither by the page nor by its buttons.
    void failedReadSendsNothing_data() { addRows(); }
    void failedReadSendsNothing()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        page->hide();
        page->show();
        m_frame->onDeviceConfigUpdate(m_dvr, r.nChannel, r.nType, nullptr, 0, Tavu_Result_Offline);
        QVERIFY(!page->isConfigLoaded());
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        QVERIFY(!page->applyConfig());
        if (QAbstractButton* ok = okOf(page))
            ok->click();
        if (QAbstractButton* apply = applyOf(page))
            apply->click();
        QCOMPARE(sent.count(), 0);
        settle();
    }

    // Answers for another device, channel or type change neither the record nor the form.
    void foreignAnswersChangeNothing_data() { addRows(); }
    void foreignAnswersChangeNothing()
    {
        const PageRow& r = row();
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        touchForm(page);
        const QString shown = formState(page);
        const QByteArray record(page->configBuffer(), page->configLength());
        QByteArray other(r.nRecordSize, '\x5a');
        const int otherType = r.nType == Tavu_Cfg_Record ? Tavu_Cfg_Snap : Tavu_Cfg_Record;
        // Through the frame, as the library would answer ...
        m_frame->onDeviceConfigUpdate(m_dvr + 1000, r.nChannel, r.nType, other.data(), other.size(), 1);
        m_frame->onDeviceConfigUpdate(m_dvr, r.nChannel + 1, r.nType, other.data(), other.size(), 1);
        // ... and straight to the page, past the frame's filters.
        page->onUpdateConfig(r.nType, m_dvr + 1000, r.nChannel, other.data(), 1);
        page->onUpdateConfig(r.nType, m_dvr, r.nChannel + 1, other.data(), 1);
        page->onUpdateConfig(otherType, m_dvr, r.nChannel, other.data(), 1);
        page->onUpdateConfig(r.nType, m_dvr + 1000, r.nChannel, other.data(), 0);
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), record);
        QCOMPARE(formState(page), shown);
        QVERIFY(page->isConfigLoaded());
        QVERIFY(page->isEnabled());
    }

    // OK after a refused validation stays on the page with the operator's edits and sends nothing.
    void okAfterRefusalStays_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < pageRows().size(); ++i) {
            if (pageRows().at(i).refuse)
                QTest::newRow(pageRows().at(i).name) << i;
        }
    }
    void okAfterRefusalStays()
    {
        const PageRow& r = row();
        // The device as it is made (an earlier rule may have made its own bytes a pattern's, which
        // can hide the row the refusal is typed into).
        TavuTest_SetDeviceOwnBytes(m_dvr, r.nType, QByteArray());
        CConfigPageBase* page = open(r);
        QVERIFY(page && page->isConfigLoaded());
        r.refuse(page);
        const QString shown = formState(page);
        QSignalSpy sent(page, &CConfigPageBase::saveConfig);
        CConfigTabContainer* container = containerOf(page);
        QSignalSpy left(container ? static_cast<QObject*>(container) : page, SIGNAL(returnToMainPanel()));
        clearToast();
        if (QAbstractButton* ok = okOf(page))
            ok->click();
        else
            page->okConfig();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(left.count(), 0);
        QVERIFY(!toast().isEmpty());
        QCOMPARE(formState(page), shown);
        QVERIFY(page->isVisible());
    }
};

#define PAGE_RULE(name) \
    void name##_data() { PageContractSite::name##_data(); } \
    void name() { PageContractSite::name(); }

// The page's numbers, what it saves on a device entry and what it sends back unedited.
class TestPageContract : public PageContractSite
{
    Q_OBJECT
private slots:
    PAGE_RULE(registration)
    PAGE_RULE(deviceEntrySave)
    PAGE_RULE(unchangedBytesComeBack)
    PAGE_RULE(okAfterRefusalStays)
};

// Any bytes a device may answer: three rounds of random records on every page of the table are long
// under the sanitizers, so the table is run in two classes. First the storage, network and alarm
// pages...
class TestPageRandomBytes : public PageContractSite
{
    Q_OBJECT
private slots:
    void randomBytesAreSafe_data()
    {
        QVERIFY(channelPagesBegin() > 0);
        addRows(0, channelPagesBegin());
    }
    void randomBytesAreSafe() { PageContractSite::randomBytesAreSafe(); }
};

// ...then the channel, system, PTZ, intelligent and platform pages.
class TestChannelPageRandomBytes : public PageContractSite
{
    Q_OBJECT
private slots:
    void randomBytesAreSafe_data()
    {
        QVERIFY(channelPagesBegin() > 0);
        addRows(channelPagesBegin(), pageRows().size());
    }
    void randomBytesAreSafe() { PageContractSite::randomBytesAreSafe(); }
};

// Reads that failed or answers that were not the page's.
class TestPageForeignAnswers : public PageContractSite
{
    Q_OBJECT
private slots:
    PAGE_RULE(failedReadSendsNothing)
    PAGE_RULE(foreignAnswersChangeNothing)
};

#undef PAGE_RULE

KESTO_TEST(TestPageContract)
KESTO_TEST(TestPageRandomBytes)
KESTO_TEST(TestChannelPageRandomBytes)
KESTO_TEST(TestPageForeignAnswers)
#include "tst_pagecontract.moc"
