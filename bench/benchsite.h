// Start-up shared by the benchmarks that run the client against the simulated site.
#pragma once

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "core/globaldata.h"
#include "models/cmodelmanager.h"
#include "shell/cappstartup.h"
#include "core/cstylemanager.h"
#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>

// Only warnings and errors reach the console: a debug line per row would be measured too.
inline void benchQuietDebug()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
}

// The client's folder and the simulator's data in the given folder, the built-in site, no alarm
// timer, and the staged skin.
inline void benchUseFolder(const QString& folder)
{
    CAppFolder::setPath(folder);
    TavuTest_SetDataDir(folder + "/data");
    TavuTest_SetSiteFile(QString());
    TavuTest_SetAlarmInterval(0);
    TavuTest_SetMaintenanceInterval(0);
    CStyleManager::_styleDir = QCoreApplication::applicationDirPath() + "/../bin/skin/default";
}

// The client started as its start-up prepares it, in the given folder with the staged skin linked in,
// logged in as the administrator, with the site's eight-channel recorder added. Returns the
// recorder's id, or -1 when any step fails.
inline long benchStartWithRecorder(const QString& folder)
{
    benchUseFolder(folder);
    if (!QFile::link(QCoreApplication::applicationDirPath() + "/../bin/skin", folder + "/skin"))
        return -1;
    CAppStartup::prepareApplication();
    TavuTest_SetInstantSearch(true);
    CSeams::get().playSound = [](int, const QString&) {};
    CModelManager::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
        return -1;
    CGlobalData::_User = "admin";
    logic->updateDeviceList();
    const long dvr = logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front DVR", 0, 8, 0, 0);
    return dvr > 0 ? dvr : -1;
}
