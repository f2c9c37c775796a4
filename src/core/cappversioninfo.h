#pragma once

#include "TavuClient.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// The version information of one program, read from "version.txt".
struct AppVersionRecord {
    QString strAppName;
    QString strVersion;
    unsigned int nVersion[5] = {0, 0, 0, 0, 0};
    QDateTime releaseDate;
    QString strEmail;
    QString strHomepage;
    QString strUpdateInfo; // only in the update record: what the library returned
    QString strTechSupport;
    QString strWhatsNew;
    bool bUpdatable = false;
};

// Reads the version file of the application folder (the application in group "info", the
// record-plan recorder in group "RecordPlanInfo") and asks the library on its own thread, about one
// second after start and then about every ten minutes, whether a newer version can be downloaded.
// The updater it starts is a local program of the installation; nothing downloaded is run here.
class CAppVersionInfo : public QThread
{
    Q_OBJECT
public:
    static CAppVersionInfo* Instance();
    static void Uninstance();

    // Sets and reads the check counter (100 ms steps; a check runs when it reaches 6000 and sets it
    // to 0). It starts at 5990, so that the first check runs about one second after start.
    static void setCheckCounter(int nValue);
    static int checkCounter();

    const AppVersionRecord* versionInfo() const { return &m_appVersion; }
    const AppVersionRecord* recordPlanVersionInfo() const { return &m_recordPlanVersion; }
    bool hasVersionInfo() const { return m_bHasVersionFile; }
    // A copy of the newest version reported by the last check.
    AppVersionRecord updateVersionInfo() const;
    // The path of the updater program.
    static QString updaterPath();

    // One update check; true when the library reports an update.
    bool checkAppUpdate();
    // Starts the updater after a check found an update; false when there is none or the updater
    // is missing or could not be started. The check loop ends either way.
    bool startUpdateApp();

    void start();
    void stop();

signals:
    void appUpdated(bool bAvailable);

protected:
    void run() override;

private:
    CAppVersionInfo();
    ~CAppVersionInfo() override;

    static void readRecord(class QSettings& ini, const QString& strGroup, AppVersionRecord& record, bool bTechSupport);
    static void parseVersion(const QString& strVersion, unsigned int nVersion[5]);

    AppVersionRecord m_appVersion;
    AppVersionRecord m_updateVersion;
    AppVersionRecord m_recordPlanVersion;
    bool m_bHasVersionFile = false;
    bool m_bUpdateAvailable = false;
    std::atomic<bool> m_bRunning{false};

    mutable QMutex m_mutex; // guards m_updateVersion, m_bUpdateAvailable and the sleep
    QWaitCondition m_wake;

    static CAppVersionInfo* s_this;
    static std::atomic<int> s_nCheckCounter;
};
