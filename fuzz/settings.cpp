// Any bytes as the application settings file and as the user's settings file, then every value read.
#include "fuzzsupport.h"

#include "core/cmainini.h"
#include "core/cuserfolder.h"

// Writes one input to two settings files, runs initData and then calls the getters one after
// another. Their results are dropped, so a run shows crashes, not wrong values.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    KestoFuzz::init(argc, argv);
    // The same name picks the folder of the second file below, so the two must change together.
    CMainIni::_currentUser.strUserName = QStringLiteral("admin");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both files must hold the current input; if either write fails the input is skipped, as a
    // file could still carry earlier bytes.
    if (!KestoFuzz::writeFile(CMainIni::iniFile(), data, size)
        || !KestoFuzz::writeFile(CUserFolder::path(QStringLiteral("admin")) + "/config.ini", data, size))
        return 0;
    CMainIni::initData();

    sUserinfo user;
    CMainIni::currentUser(user);
    CMainIni::currentThemeName();
    CMainIni::currentLocal();
    CMainIni::lastSize();
    CMainIni::minimizeSize();
    CMainIni::GetAlarmID();
    CMainIni::GetAlarmAddress();
    CMainIni::GetAlarmSet();
    CMainIni::GetModifyStartIp();
    CMainIni::GetModifyEndIp();
    CMainIni::CloudRegisterUrl();
    CMainIni::CloudUrl();
    CMainIni::DeviceDefaultVendor();
    CMainIni::DeviceDefaultPort();
    CMainIni::DeviceDefaultUser();
    CMainIni::DeviceDefaultPwd();

    CMainIni::GetAlarmInfoNum();
    CMainIni::GetRecordPlanDiskReserveSpace();
    CMainIni::GetRecordPlanFilePacketTime();
    CMainIni::GetRecordPlanOverWrite();
    CMainIni::GetRecordPlanAlarmRecordDelayTime();
    CMainIni::GetRecordPlanDiskNo();
    CMainIni::GetLogExportPath();
    CMainIni::GetPlatePicturePath();
    CMainIni::GetINCConfigPath();
    return 0;
}
