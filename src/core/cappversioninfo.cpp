/*
 * Reads the installed version from version.txt and asks for updates on a thread of its own. The
 * constructor fills the version records before it calls start(), so the thread reads them without
 * a lock; the result of a check, m_updateVersion and m_bUpdateAvailable, is guarded by m_mutex
 * instead. run() counts passes and calls checkAppUpdate(), appUpdated(true) announces an updatable
 * result, and startUpdateApp() then launches the updater and stops the thread.
 */
#include "core/cappversioninfo.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "core/cappfolder.h"
#include "core/crecordtext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTextCodec>

#include <cstring>

namespace {
// run() adds one about every 100 ms and checks on taking 6000. From 5990 that is after ten waits,
// about one second; afterwards the counter restarts at 0, so the next check follows some ten
// minutes later.
const int kCounterStart = 5990;
const int kCheckAt = 6000;
} // namespace

CAppVersionInfo* CAppVersionInfo::s_this = nullptr;
std::atomic<int> CAppVersionInfo::s_nCheckCounter{kCounterStart};


CAppVersionInfo* CAppVersionInfo::Instance()
{
    if (!s_this) {
        s_this = new CAppVersionInfo;
        // The update check runs on its own thread: end it before the application object's globals
        // (text codecs among them) are torn down, even when no one calls Uninstance().
        if (QCoreApplication::instance())
            qAddPostRoutine(&CAppVersionInfo::Uninstance);
    }
    return s_this;
}

void CAppVersionInfo::Uninstance()
{
    delete s_this;
    s_this = nullptr;
}

// Storing 6000 makes the next pass run a check; a larger value is not matched, because run() tests
// for equality.
void CAppVersionInfo::setCheckCounter(int nValue)
{
    s_nCheckCounter.store(nValue);
}

int CAppVersionInfo::checkCounter()
{
    return s_nCheckCounter.load();
}

CAppVersionInfo::CAppVersionInfo()
{
    const QString path = CAppFolder::path() + QStringLiteral("/version.txt");
    m_bHasVersionFile = QFileInfo::exists(path);
    QSettings ini(path, QSettings::IniFormat);
    readRecord(ini, QStringLiteral("info"), m_appVersion, true);
    readRecord(ini, QStringLiteral("RecordPlanInfo"), m_recordPlanVersion, false);
    // The application's name is GB2312 text: its bytes as the file holds them (the reader hands
    // them over one character per byte), decoded.
    if (QTextCodec* gb2312 = QTextCodec::codecForName("GB2312"))
        m_appVersion.strAppName = gb2312->toUnicode(ini.value(QStringLiteral("info/appname")).toString().toLatin1());
    m_bUpdateAvailable = false;
    start();
}

CAppVersionInfo::~CAppVersionInfo()
{
    stop();
    // A check still inside the library call does not see the stop flag; after 200 ms it is
    // terminated, and the second wait() is needed because a QThread must not be destroyed while it
    // runs.
    if (!wait(200)) {
        qWarning() << Q_FUNC_INFO << "the update check does not end; terminating it";
        terminate();
        wait();
    }
}

// Needs five dot-separated parts: "V5.20.1.3.7" gives 5, 20, 1, 3, 7, while four parts leave all
// zeros. Extra parts are ignored and a part that is no number reads as 0.
void CAppVersionInfo::parseVersion(const QString& strVersion, unsigned int nVersion[5])
{
    for (int i = 0; i < 5; ++i)
        nVersion[i] = 0;
    const QStringList parts = strVersion.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() <= 4)
        return;
    QString first = parts[0];
    if (first.startsWith(QLatin1Char('V')))
        first.remove(0, 1);
    nVersion[0] = first.toUInt();
    for (int i = 1; i < 5; ++i)
        nVersion[i] = parts[i].toUInt();
}

void CAppVersionInfo::readRecord(QSettings& ini, const QString& strGroup, AppVersionRecord& record, bool bTechSupport)
{
    ini.beginGroup(strGroup);
    record.strVersion = ini.value(QStringLiteral("version")).toString();
    parseVersion(record.strVersion, record.nVersion);
    record.releaseDate = QDateTime::fromString(ini.value(QStringLiteral("releasedate")).toString(),
                                               QStringLiteral("yyyyMMdd"));
    record.strEmail = ini.value(QStringLiteral("email")).toString();
    record.strHomepage = ini.value(QStringLiteral("homepage")).toString();
    record.strWhatsNew = ini.value(QStringLiteral("whatsnew")).toString();
    record.bUpdatable = ini.value(QStringLiteral("updatable"), false).toBool();
    if (bTechSupport)
        record.strTechSupport = ini.value(QStringLiteral("techSupport")).toString();
    record.strAppName = ini.value(QStringLiteral("appname")).toString();
    ini.endGroup();
}

AppVersionRecord CAppVersionInfo::updateVersionInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_updateVersion;
}

QString CAppVersionInfo::updaterPath()
{
    // cleanPath() resolves the "..": from /a/b the result starts with /a/Applications.
    return QDir::cleanPath(CAppFolder::path() + QStringLiteral("/../Applications/AppUpdate.app/Contents/MacOS/AppUpdate"));
}

bool CAppVersionInfo::checkAppUpdate()
{
    tagTavu_AppUpdateInfo info;
    std::memset(&info, 0, sizeof info);
    // The question names the major number less one, 20, and the third and fourth numbers.
    const QString question = QStringLiteral("%1.%2.%3.%4")
                                 .arg(qint64(qint32(m_appVersion.nVersion[0])) - 1)
                                 .arg(20)
                                 .arg(qint32(m_appVersion.nVersion[2]))
                                 .arg(qint32(m_appVersion.nVersion[3]));
    CRecordText::write(info.szVersion, question);
    // Called without the lock, so stop() and updateVersionInfo() are not held up while the library
    // works.
    const bool bAvailable = CSeams::get().checkAppUpdate(&info) > 0;

    const QStringList parts = CRecordText::read(info.szVersion).split(QLatin1Char('.'));
    const unsigned int n3 = parts.size() > 2 ? parts[2].toUInt() : 0;
    const unsigned int n4 = parts.size() > 3 ? parts[3].toUInt() : 0;

    QMutexLocker lock(&m_mutex);
    m_bUpdateAvailable = bAvailable;
    m_updateVersion = AppVersionRecord();
    m_updateVersion.nVersion[0] = m_appVersion.nVersion[0];
    m_updateVersion.nVersion[1] = 20;
    m_updateVersion.nVersion[2] = n3;
    m_updateVersion.nVersion[3] = n4;
    m_updateVersion.strUpdateInfo = CRecordText::read(info.szUpdateInfo);
    m_updateVersion.strWhatsNew = CRecordText::read(info.szWhatsNew);
    m_updateVersion.strVersion = QStringLiteral("V%1.%2.%3.%4").arg(m_appVersion.nVersion[0]).arg(20).arg(n3).arg(n4);
    return m_bUpdateAvailable;
}

bool CAppVersionInfo::startUpdateApp()
{
    QString strUpdateInfo;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_bUpdateAvailable)
            return false;
        strUpdateInfo = m_updateVersion.strUpdateInfo;
    }
    qCDebug(lcApp) << "start run update";
    const QString appFolder = CAppFolder::path();
    const QString program = updaterPath();
    const QString updates = appFolder + QStringLiteral("/updates/");
    QDir().mkpath(updates);

    bool bStarted = false;
    if (!QFileInfo(program).isFile()) {
        qWarning() << Q_FUNC_INFO << "the updater is missing:" << program;
    } else {
        const QStringList args{strUpdateInfo, updates, QCoreApplication::applicationName(), appFolder};
        bStarted = CSeams::get().startDetached(program, args);
        if (!bStarted)
            qWarning() << Q_FUNC_INFO << "the updater could not be started:" << program;
    }

    {
        // The offer is withdrawn whether or not the updater started, so another call returns false
        // until a new check finds one. The lock ends before stop(), which takes the same mutex.
        QMutexLocker lock(&m_mutex);
        m_bUpdateAvailable = false;
    }
    stop();
    emit appUpdated(false);
    return bStarted;
}

void CAppVersionInfo::start()
{
    // Set before the thread begins, or run() could see false and end at once.
    m_bRunning.store(true);
    QThread::start();
}

void CAppVersionInfo::stop()
{
    // The flag changes under the mutex that run() holds while testing it, so the wake-up cannot
    // fall between that test and the wait and be lost.
    QMutexLocker lock(&m_mutex);
    m_bRunning.store(false);
    m_wake.wakeAll();
    quit();
}

void CAppVersionInfo::run()
{
    while (m_bRunning.load()) {
        const int taken = s_nCheckCounter.fetch_add(1);
        if (taken == kCheckAt) {
            if (checkAppUpdate() && m_appVersion.bUpdatable)
                emit appUpdated(true);
            s_nCheckCounter.store(0);
        }
        QMutexLocker lock(&m_mutex);
        if (m_bRunning.load())
            m_wake.wait(&m_mutex, 100);
    }
}
