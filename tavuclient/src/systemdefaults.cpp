#include "systemdefaults.h"
#include "recordbytes.h"

#include "commands.h"
#include "configdefaults.h"
#include "configstore.h"

#include <QDateTime>

#include <cstring>

namespace tavusim {

namespace {

tagTavu_DSTPoint dstPoint(int nYear, int nMonth, int nWeek, int nDay, int nHour)
{
    tagTavu_DSTPoint p;
    p.nYear = nYear;
    p.nMonth = nMonth;
    p.nWeek = nWeek;
    p.nDay = nDay;
    p.nHour = nHour;
    p.nMinute = 0;
    return p;
}

// The video standards every device offers, in the order of its general settings' list: the 25-frame
// standard first.
const char* const kVideoStandards[] = {"PAL", "NTSC"};
constexpr int kThirtyFrameStandard = 1;

tagTavu_SerialLine serialLine(const char* szProtocol, int nAddress, int nBaudRate)
{
    tagTavu_SerialLine line;
    std::memset(&line, 0, sizeof line);
    configCopyText(line.szProtocol, sizeof line.szProtocol, szProtocol);
    line.nAddress = nAddress;
    line.nDataBits = 8;
    line.nStopBits = 1;
    line.nParity = 0;
    line.nBaudRate = nBaudRate;
    return line;
}

} // namespace

// A device set to UTC+01:00 with European daylight saving (last Sunday of March to the last Sunday
// of October), its clock at the library's time. Recorders offer more languages and keep standby;
// a camera overwrites without asking and offers fewer languages.
void systemGeneralDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_SystemConfig> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    cfg->bTimeZoneEnable = 1;
    cfg->nTimeZone = -60;
    const char* const languages[] = {"English", "SimpChinese", "German", "French", "Spanish", "Italian",
                                     "Russian", "Portugal", "Poland", "Turkey", "Dutch", "Finnish"};
    const int nLanguages = camera ? 6 : int(sizeof languages / sizeof languages[0]);
    cfg->nLanguageNum = nLanguages;
    for (int i = 0; i < nLanguages; ++i)
        configCopyText(cfg->szLanguage[i], sizeof cfg->szLanguage[i], languages[i]);
    cfg->nVideoStandardNum = int(sizeof kVideoStandards / sizeof kVideoStandards[0]);
    for (int i = 0; i < cfg->nVideoStandardNum; ++i)
        configCopyText(cfg->szVideoStandard[i], sizeof cfg->szVideoStandard[i], kVideoStandards[i]);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(Core::instance().now());
    cfg->nYear = now.date().year();
    cfg->nMonth = now.date().month();
    cfg->nDay = now.date().day();
    cfg->nHour = now.time().hour();
    cfg->nMinute = now.time().minute();
    cfg->nSecond = now.time().second();
    cfg->nOverWrite = 1;
    cfg->nStandbyTime = camera ? 0 : 10;
    cfg->nVideoStandard = 0;
    cfg->nLanguage = 0; // English
    cfg->nDateFormat = 0;
    cfg->nDateSeparator = 1;
    cfg->nTimeFormat = 0;
    cfg->bDST = 1;
    cfg->stDstStart = dstPoint(cfg->nYear, 3, 5, 0, 2);
    cfg->stDstEnd = dstPoint(cfg->nYear, 10, 5, 0, 3);
}

int deviceVideoStandard(const DeviceState& device)
{
    const CommandRow* row = commandRow(Tavu_Cfg_SystemGeneral);
    if (!row)
        return 0;
    const auto general = recordCopy<tagTavu_SystemConfig>(storeLoad(device, -1, *row));
    return general && general->nVideoStandard == kThirtyFrameStandard ? 1 : 0;
}

// Every device restores its common settings; recorders and cameras also their encode settings and
// camera parameters. Nothing is asked to be restored until the client says so.
void resumeDefaultDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_ResumeDefault> cfg(record);
    if (!cfg)
        return;
    cfg->bCanCommon = 1;
    cfg->bCanEncode = device.nDevType == Tavu_DevType_Decoder ? 0 : 1;
    cfg->bCanCameraPara = device.nDevType == Tavu_DevType_IPC || device.nDevType == Tavu_DevType_HVR ? 1 : 0;
}

// PTZ lines: every channel speaks PELCOD at 9600 baud with its channel number as the address, the
// RS485 lines NONE at 9600. Cameras restore their power-off state at power-on; recorders have no
// power-on action.
void ptzConfigDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_PTZConfigAll> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    cfg->bPowerOnSupport = camera ? 1 : 0;
    cfg->bPowerOnEnable = camera ? 1 : 0;
    cfg->bPowerOff = camera ? 1 : 0;
    cfg->nPowerOffValue = 21;
    cfg->nPresetNo = 1;
    cfg->nTourNo = 1;
    const char* const protocols[] = {"NONE", "PELCOD", "PELCOP", "SAMSUNG", "VISCA"};
    const int nProtocols = int(sizeof protocols / sizeof protocols[0]);
    cfg->nPTZProtocolNum = nProtocols;
    cfg->n485ProtocolNum = nProtocols;
    for (int i = 0; i < nProtocols; ++i) {
        configCopyText(cfg->szPTZProtocol[i], sizeof cfg->szPTZProtocol[i], protocols[i]);
        configCopyText(cfg->sz485Protocol[i], sizeof cfg->sz485Protocol[i], protocols[i]);
    }
    for (int c = 0; c < 64; ++c) {
        cfg->stPTZ[c] = serialLine("PELCOD", c + 1, 9600);
        cfg->st485[c] = serialLine("NONE", c + 1, 9600);
    }
}

// The serial port: a recorder offers a keyboard and transparent transfer, a camera also GPS.
void uartConfigDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_UartConfig> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    const char* const recorder[] = {"None", "General", "Transparent", "Keyboard"};
    const char* const cameraNames[] = {"None", "GPS", "General", "Ranging", "Transparent"};
    const char* const* names = camera ? cameraNames : recorder;
    cfg->nFunctionNum = camera ? 5 : 4;
    for (int i = 0; i < cfg->nFunctionNum; ++i)
        configCopyText(cfg->szFunctionName[i], sizeof cfg->szFunctionName[i], names[i]);
    configCopyText(cfg->szFunction, sizeof cfg->szFunction, camera ? "GPS" : "General");
    cfg->nDataBits = 8;
    cfg->nStopBits = 1;
    cfg->nParity = 0;
    cfg->nBaudRate = 115200;
}

// Reboot every Sunday at 02:00, delete files after 30 days; the firmware of 2023-05-20 with a newer
// version online for recorders. Cameras check online but are up to date.
void autoMaintainDefault(const DeviceState& device, int, QByteArray* record)
{
    RecordEdit<tagTavu_AutoMaintainConfig> cfg(record);
    if (!cfg)
        return;
    const bool camera = device.nDevType == Tavu_DevType_IPC;
    cfg->bAutoUpgradeAbility = 1;
    cfg->nRebootDay = 2;
    cfg->nRebootHour = 2;
    cfg->nDeleteDays = 30;
    cfg->bAutoUpgradeSupport = 1;
    cfg->bAutoUpgrade = 0;
    configCopyText(cfg->szBuildName, sizeof cfg->szBuildName,
                   camera ? "IPC_50H20AI_V4.02.R11" : "NBD80S16S_V4.02.R11");
    cfg->nBuildYear = 2023;
    cfg->nBuildMonth = 5;
    cfg->nBuildDay = 20;
    cfg->nOnlineState = 1;
    cfg->bOnlineUpgrade = 1;
    cfg->nOnlineNewer = camera ? 0 : 1;
    configCopyText(cfg->stOnline.szVersion, sizeof cfg->stOnline.szVersion,
                   camera ? "General_IPC_V4.02.R11.20230520" : "General_NBD80S16S_V4.03.R11.20240311");
    configCopyText(cfg->stOnline.szDate, sizeof cfg->stOnline.szDate, camera ? "2023-05-20" : "2024-03-11");
}

// A camera's log archive: a stored (uncompressed) zip of one text file, different per channel.
void cameraLogDefault(const DeviceState& device, int nChannel, QByteArray* record)
{
    RecordEdit<tagTavu_ConfigFileBlock> block(record);
    if (!block)
        return;
    const QByteArray text = "camera " + QByteArray::number(nChannel + 1) + " of device "
                            + QByteArray::number(deviceNumber(device.nKey)) + ": started\n";
    QByteArray zip("PK\x03\x04", 4);
    zip += QByteArray(26, '\0') + text;
    zip += QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    std::memcpy(block->szData, zip.constData(), size_t(zip.size()));
    block->nLength = zip.size();
}

} // namespace tavusim
