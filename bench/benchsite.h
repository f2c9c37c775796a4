// Start-up shared by the benchmarks that run the client against the simulated site.
#pragma once

#include "core/cappfolder.h"
#include "core/cstylemanager.h"
#include "TavuTestControl.h"

#include <QCoreApplication>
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
    CStyleManager::_styleDir = QCoreApplication::applicationDirPath() + "/../bin/skin/default";
}
