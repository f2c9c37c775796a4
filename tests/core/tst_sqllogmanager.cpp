#include "testregistry.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/ckeptlogfiles.h"
#include "core/csqllogmanager.h"
#include "core/cuserfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSqlError>
#include <QThread>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

tagTavu_LogInfo makeEntry(int type, int sub, const QDateTime& t, long device = 1, int channel = 0,
                          const QByteArray& info = QByteArray(), int state = 0)
{
    tagTavu_LogInfo e;
    std::memset(&e, 0, sizeof e);
    e.nLogType = type;
    e.nSubLogType = sub;
    e.nYear = t.date().year();
    e.nMonth = t.date().month();
    e.nDay = t.date().day();
    e.nHour = t.time().hour();
    e.nMinute = t.time().minute();
    e.nSecond = t.time().second();
    e.lDeviceID = device;
    e.nChannel = channel;
    std::memcpy(e.szUserName, "alice", 5);
    std::memcpy(e.szInfo, info.constData(), size_t(qMin(info.size(), 255)));
    e.nReserved = -1;
    e.nAlarmState = state;
    return e;
}

const QDateTime kBase(QDate(2024, 3, 1), QTime(10, 0, 0));

// A kept file as a stop writes it: the header with an id of its own, then the records.
QByteArray keptHeader(quint32 recordSize = sizeof(tagTavu_LogInfo))
{
    QByteArray bytes("KLOGPEND", 8);
    const quint32 version = 2;
    bytes.append(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(&recordSize), sizeof recordSize);
    quint32 id[4];
    QRandomGenerator::global()->fillRange(id);
    bytes.append(reinterpret_cast<const char*>(id), sizeof id);
    return bytes;
}

// The size of a kept file's header.
qint64 headerSize()
{
    return CSqlLogManager::maxPendingFileSize(0);
}

QByteArray recordBytes(const tagTavu_LogInfo& e)
{
    return QByteArray(reinterpret_cast<const char*>(&e), sizeof e);
}

// The header under which a file of the format before is taken (and what of it is no entry set
// aside): this format's, with the first 16 bytes of the SHA-256 of the file's bytes as its id.
QByteArray upgradedHeader(const QByteArray& fileBytes)
{
    QByteArray bytes("KLOGPEND", 8);
    const quint32 version = 2;
    const quint32 recordSize = sizeof(tagTavu_LogInfo);
    bytes.append(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(&recordSize), sizeof recordSize);
    return bytes + QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).left(16);
}

// A kept file as the client's version before wrote it: a 16-byte header without an id.
QByteArray earlierKeptBytes(const QList<tagTavu_LogInfo>& entries)
{
    QByteArray bytes("KLOGPEND", 8);
    const quint32 version = 1;
    const quint32 recordSize = sizeof(tagTavu_LogInfo);
    bytes.append(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(&recordSize), sizeof recordSize);
    for (const tagTavu_LogInfo& e : entries)
        bytes += recordBytes(e);
    return bytes;
}

QByteArray keptBytes(const QList<tagTavu_LogInfo>& entries)
{
    QByteArray bytes = keptHeader();
    for (const tagTavu_LogInfo& e : entries)
        bytes += recordBytes(e);
    return bytes;
}

bool storeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names in a folder that start with `prefix`, sorted.
QStringList namesIn(const QString& folder, const QString& prefix)
{
    return QDir(folder).entryList({prefix + "*"}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The kept files in a folder: the kept file's name, or that name, "." and a number.
QStringList keptIn(const QString& folder)
{
    return namesIn(folder, CSqlLogManager::pendingFileName())
        .filter(QRegularExpression("^" + QRegularExpression::escape(CSqlLogManager::pendingFileName()) + "(\\.[0-9]+)?$"));
}

// Another program's connection that holds the log database locked until it lets go.
class LogDatabaseHolder
{
public:
    explicit LogDatabaseHolder(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_lock_holder");
        db.setDatabaseName(path);
        m_bHolding = db.open() && QSqlQuery(db).exec("BEGIN EXCLUSIVE");
    }
    ~LogDatabaseHolder()
    {
        letGo();
        QSqlDatabase::removeDatabase("tst_lock_holder");
    }
    bool holding() const { return m_bHolding; }
    bool letGo()
    {
        if (!m_bHolding)
            return true;
        m_bHolding = false;
        QSqlDatabase db = QSqlDatabase::database("tst_lock_holder", false);
        return QSqlQuery(db).exec("ROLLBACK");
    }

private:
    bool m_bHolding = false;
};

// Opens a FIFO for writing once, without waiting, so that a reader blocked in its open goes on.
struct FifoUnblocker {
    QString path;
    ~FifoUnblocker()
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
};

// Collects the messages that hold a text, from any thread, while it lives; they still reach the
// test's log.
class MessageCatcher
{
public:
    explicit MessageCatcher(const QString& text)
    {
        s_text = text;
        s_previous = qInstallMessageHandler(&MessageCatcher::handle);
    }
    ~MessageCatcher() { qInstallMessageHandler(s_previous); }
    QStringList caught() const
    {
        QMutexLocker lock(&s_mutex);
        return s_caught;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        {
            QMutexLocker lock(&s_mutex);
            if (text.contains(s_text))
                s_caught << text;
        }
        s_previous(type, context, text);
    }
    static inline QMutex s_mutex;
    static inline QString s_text;
    static inline QStringList s_caught;
    static inline QtMessageHandler s_previous = nullptr;
};

// What the log manager says when it has read the kept entries, and when another client holds them.
const char kTakenText[] = "kept at an earlier stop are written now";
const char kLeftText[] = "another client holds the kept log entries";

// The n-th name of the kept files in a folder: the kept file's name, then that name, "." and n.
QString keptPath(const QString& folder, int n)
{
    return folder + "/" + CSqlLogManager::pendingFileName() + (n ? "." + QString::number(n) : QString());
}

// Files of `each` entries, all different, as stops keep them: entries of one time whose texts tell
// them apart, built straight into the file's bytes (there may be a hundred thousand).
void writeManyKeptFiles(const QString& folder, int files, int each)
{
    tagTavu_LogInfo entry = makeEntry(0, 1, kBase.addSecs(1), 1, 0);
    for (int f = 0; f < files; ++f) {
        QByteArray bytes = keptHeader();
        bytes.reserve(bytes.size() + each * int(sizeof entry));
        for (int i = 0; i < each; ++i) {
            const QByteArray info = QByteArray::number(f) + "-" + QByteArray::number(i);
            std::memset(entry.szInfo, 0, sizeof entry.szInfo);
            std::memcpy(entry.szInfo, info.constData(), size_t(info.size()));
            bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        }
        QVERIFY(storeBytes(keptPath(folder, f), bytes));
    }
}

// A client that starts while a stop makes a new kept file: it locks the file before the stop does,
// finds it empty and removes it (see keptFileRemovedBeforeItsLockIsNotWrittenInto); when the
// replacement is not empty, another stop then makes its own kept file, of those bytes, at that name.
// Armed with the path of the new file, the next lock of that file runs them first.
std::atomic<bool> s_startBeforeLockArmed{false};
QByteArray s_startBeforeLockPath;
QByteArray s_startBeforeLockReplacement;
std::atomic<bool> s_startBeforeLockDone{false};

using FlockCall = int (*)(int, int);

FlockCall libraryFlock()
{
    static const FlockCall call = reinterpret_cast<FlockCall>(::dlsym(RTLD_NEXT, "flock"));
    return call;
}

void startBeforeLock(int fd)
{
    struct stat locking {};
    struct stat there {};
    if (::fstat(fd, &locking) != 0 || ::lstat(s_startBeforeLockPath.constData(), &there) != 0 ||
        locking.st_dev != there.st_dev || locking.st_ino != there.st_ino || !s_startBeforeLockArmed.exchange(false))
        return;
    const int other = ::open(s_startBeforeLockPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (other < 0)
        return;
    struct stat found {};
    if (libraryFlock()(other, LOCK_EX | LOCK_NB) == 0 && ::fstat(other, &found) == 0 && found.st_size == 0 &&
        ::unlink(s_startBeforeLockPath.constData()) == 0)
        s_startBeforeLockDone.store(true);
    ::close(other);
    if (!s_startBeforeLockDone.load() || s_startBeforeLockReplacement.isEmpty())
        return;
    const int made = ::open(s_startBeforeLockPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const QByteArray& bytes = s_startBeforeLockReplacement;
    if (made < 0 || ::write(made, bytes.constData(), size_t(bytes.size())) != bytes.size())
        s_startBeforeLockDone.store(false);
    if (made >= 0)
        ::close(made);
}

struct Page {
    QList<tagTavu_LogInfo> rows;
    int index = -1, count = -1;
    qint64 first = -1, last = -1;
};

} // namespace

// Every flock of the test program passes here, the log manager's included.
extern "C" int flock(int fd, int operation) noexcept
{
    if (s_startBeforeLockArmed.load())
        startBeforeLock(fd);
    return libraryFlock()(fd, operation);
}

// What the log manager's tests share: a temporary application folder per test function, the user
// the manager sees, other clients in processes of their own, and the database and kept files read
// from outside. The tests are split over classes by what they look at, so that they run side by side.
class SqlLogFixture : public QObject
{
    Q_OBJECT

protected:
    QTemporaryDir* m_dir = nullptr;
    QString m_user = QStringLiteral("alice");
    int m_loginType = 0;

    // The logged-in user as the manager sees it; read at every attempt to open the database, so a
    // test can log somebody in later.
    void startManager()
    {
        CSeams::get().currentUser = [this](Tavu_UserInfo* p) {
            const QByteArray name = m_user.toLocal8Bit();
            const int type = m_loginType;
            std::memset(p, 0, sizeof *p);
            std::memcpy(p->szUserName, name.constData(), size_t(qMin(name.size(), 63)));
            p->nLoginType = type;
            return 1;
        };
        CSqlLogManager::Instance();
    }

    static CSqlLogManager* mgr() { return CSqlLogManager::Instance(); }

    // The file whose appearance makes the clients of startClient stop.
    QString stopFile() const { return m_dir->path() + "/stop-clients"; }

    // Another client of alice on the same folder, in a process of its own (TestSqlLogClient): it
    // writes `entry` (when given) and stops once the stop file appears. With `killAt` it kills itself
    // at the first message of its log manager that holds this text.
    std::unique_ptr<QProcess> startClient(const QString& entry, const QString& killAt = QString())
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KESTO_LOG_CLIENT_DIR", m_dir->path());
        env.insert("KESTO_LOG_CLIENT_ENTRY", entry);
        env.insert("KESTO_LOG_CLIENT_KILL", killAt);
        env.insert("KESTO_LOG_CLIENT_STOP", stopFile());
        // Its exit code is its own test's result; a leak check adds nothing here.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(), {"-class", "TestSqlLogClient"});
        return process;
    }

    // Kept files of two entries each, "kept 0.0" and on, oldest first; with `torn` the second ends in
    // a torn record. The entries in their order.
    QStringList writeKeptFiles(const QString& folder, int files, bool torn)
    {
        QStringList infos;
        for (int f = 0; f < files; ++f) {
            QList<tagTavu_LogInfo> entries;
            for (int i = 0; i < 2; ++i) {
                infos << QStringLiteral("kept %1.%2").arg(f).arg(i);
                entries << makeEntry(0, 1, kBase.addSecs(1 + infos.size()), 1, 0, infos.last().toLatin1());
            }
            const QByteArray tail = torn && f == 1 ? QByteArray("torn") : QByteArray();
            if (!storeBytes(keptPath(folder, f), keptBytes(entries) + tail))
                return QStringList();
        }
        return infos;
    }

    // How long a start takes to read the kept files (files of `each` entries) of a new user.
    qint64 loadTime(const QString& user, int files, int each)
    {
        m_user = user;
        const QString folder = CUserFolder::ensure(user);
        writeManyKeptFiles(folder, files, each);
        // The processor time the process spent, not the time on the clock: the reading is measured
        // alike whatever else the machine runs. The wait below wakes rarely, so that it adds little.
        const auto cpuMs = [] {
            timespec ts{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
            return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
        };
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuBefore = cpuMs();
        startManager();
        // The database opens once the kept files are read.
        while (!mgr()->isOpen() && timer.elapsed() < KestoTest::kWaitMs)
            QThread::usleep(2000);
        const qint64 took = mgr()->isOpen() ? cpuMs() - cpuBefore : LLONG_MAX / 4;
        CSqlLogManager::Uninstance();
        return took;
    }

    // The number of different Info texts of the operation table.
    int distinctInfos()
    {
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_distinct");
            db.setDatabaseName(mgr()->databasePath());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("select count(distinct Info) from operateLogInfo") && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("tst_distinct");
        return n;
    }

    int rowCount(const QString& table)
    {
        const QString path = mgr()->databasePath();
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_count");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("select count(*) from " + table) && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("tst_count");
        return n;
    }

    // The Info text of the first operation row as the database holds it.
    QByteArray storedInfo()
    {
        QByteArray info;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_info");
            db.setDatabaseName(mgr()->databasePath());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("select Info from operateLogInfo order by id limit 1") && q.next())
                    info = q.value(0).toString().toLocal8Bit();
            }
        }
        QSqlDatabase::removeDatabase("tst_info");
        return info;
    }

    // Runs a statement on a database file; false when it fails.
    static bool execOn(const QString& path, const QString& sql)
    {
        bool bDone = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_exec");
            db.setDatabaseName(path);
            bDone = db.open() && QSqlQuery(db).exec(sql);
        }
        QSqlDatabase::removeDatabase("tst_exec");
        return bDone;
    }

    void execSql(const QString& sql) { QVERIFY2(execOn(mgr()->databasePath(), sql), qPrintable(sql)); }

    // The Info texts of the operation table in id order, read straight from a database file.
    static QStringList infosIn(const QString& path)
    {
        QStringList infos;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_infos");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("select Info from operateLogInfo order by id"))
                    while (q.next())
                        infos << q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase("tst_infos");
        return infos;
    }

    // How many records of taken kept files a database file holds for the id; -1 when it cannot tell.
    static int takenRecords(const QString& path, const QString& id)
    {
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_taken");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare("select count(*) from logKeptFiles where fileId = ?");
                q.addBindValue(id);
                if (q.exec() && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("tst_taken");
        return n;
    }

    // A database of the manager's layout for alice, with one entry "before", written by a manager
    // that is gone again.
    QString prepareDatabase()
    {
        startManager();
        if (!QTest::qWaitFor([] { return mgr()->isOpen(); }, kWaitMs))
            return QString();
        mgr()->writeLog(makeEntry(0, 1, kBase, 1, 0, "before"));
        const QString path = mgr()->databasePath();
        if (!QTest::qWaitFor([&] { return infosIn(path).size() == 1; }, kWaitMs))
            return QString();
        CSqlLogManager::Uninstance();
        return path;
    }

    void writeAll(const QList<tagTavu_LogInfo>& entries)
    {
        for (const auto& e : entries)
            QCOMPARE(mgr()->writeLog(e), 1);
    }

    Page query(int pageSize, QDateTime begin, QDateTime end, int type, int sub, int direction)
    {
        Page page;
        auto c1 = connect(mgr(), &CSqlLogManager::queryLogInfoResult, this,
                          [&](Tavu_LogInfo info) { page.rows << info; });
        auto c2 = connect(mgr(), &CSqlLogManager::getQueryLogInfoNumResult, this, [&](int i, int n, qint64 f, qint64 l) {
            page.index = i;
            page.count = n;
            page.first = f;
            page.last = l;
        });
        mgr()->queryLogInfo(pageSize, begin, end, type, sub, -1, direction);
        disconnect(c1);
        disconnect(c2);
        return page;
    }

    QList<QPair<tagTavu_LogInfo, int>> backup(QDateTime begin, QDateTime end, int type, int sub, bool* finished)
    {
        QList<QPair<tagTavu_LogInfo, int>> rows;
        *finished = false;
        auto c1 = connect(mgr(), &CSqlLogManager::emitGetBackupLogInfo, this,
                          [&](Tavu_LogInfo info, int n) { rows << qMakePair(info, n); });
        auto c2 = connect(mgr(), &CSqlLogManager::emitBackupFinish, this, [&] { *finished = true; });
        mgr()->BackupLogInfo(begin, end, type, sub, -1);
        disconnect(c1);
        disconnect(c2);
        return rows;
    }

    // A stop while the kept entries are read, or while they are written (also when the database
    // takes them only as the manager stops), ends the manager within a second, and a stop an eighth
    // of the way into the read of the files within a third of the whole read; nothing was taken
    // from the files, and the next start writes every entry once. The rows of a stop while they are
    // read (reading), or of one while they are written.
    static void addQuitRows(bool reading)
    {
        QTest::addColumn<QString>("when"); // "reading", "writing" or "stop": the database held until then
        QTest::addColumn<int>("files");    // of MaxQueued entries in all
        if (reading) {
            QTest::newRow("reading many files") << "reading" << 1000;
            QTest::newRow("reading one large file") << "reading" << 1;
        } else {
            QTest::newRow("writing their entries") << "writing" << 1000;
            QTest::newRow("writing them at the stop") << "stop" << 1000;
        }
    }

    void quitDuringTheLoad()
    {
        QFETCH(QString, when);
        QFETCH(int, files);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const int each = CSqlLogManager::MaxQueued / files;
        writeManyKeptFiles(folder, files, each);
        const QString lock = folder + "/" + CSqlLogManager::pendingFileName() + ".lock";
        // The whole read of the files, measured here on the same files, bounds a stop while reading:
        // the longer of two reads, so that a quiet moment of the machine does not tighten it.
        // A stop while the database takes them keeps the whole batch in its file again, about a second's
        // work under the sanitizers on a busy machine; writing it into the database takes far longer.
        qint64 bound = when == "stop" ? 3000 : 1000;
        qint64 whole = 0;
        if (when == "reading") {
            for (int round = 0; round < 2; ++round) {
                CKeptLogFiles keptFiles(folder + "/" + CSqlLogManager::pendingFileName(), CSqlLogManager::MaxQueued);
                const std::atomic<bool> bNoStop{false};
                std::vector<tagTavu_LogInfo> entries;
                QElapsedTimer reading;
                reading.start();
                const std::size_t nRead = keptFiles.load(bNoStop, entries).size();
                whole = qMax(whole, reading.elapsed());
                keptFiles.release();
                QCOMPARE(nRead, std::size_t(files));
                QCOMPARE(entries.size(), std::size_t(CSqlLogManager::MaxQueued));
            }
            bound = whole / 3;
            qDebug("the whole read took %lld ms", whole);
            // The manager's lock tells when its read begins.
            QVERIFY(QFile::remove(lock));
        }
        std::unique_ptr<LogDatabaseHolder> holder;
        std::unique_ptr<MessageCatcher> taken;
        if (when == "stop") {
            // The writer then waits between attempts to open the database, not in one.
            CSqlLogManager::setWaitTimes(30, 20);
            holder = std::make_unique<LogDatabaseHolder>(path);
            QVERIFY(holder->holding());
            QLoggingCategory::setFilterRules(QStringLiteral("kesto.log.debug=true"));
            taken = std::make_unique<MessageCatcher>(QString::fromLatin1(kTakenText));
        }
        startManager();
        // The lock is taken before the first file is read; the database opens once all are read.
        const auto ready = [&] {
            if (when == "reading")
                return QFileInfo::exists(lock);
            return when == "writing" ? mgr()->isOpen() : !taken->caught().isEmpty();
        };
        QElapsedTimer waited;
        waited.start();
        while (!ready() && waited.elapsed() < KestoTest::kWaitMs)
            QThread::usleep(200);
        QVERIFY2(ready(), qPrintable(QStringLiteral("did not come: the manager %1 (waited %2 s)")
                                         .arg(when == "reading" ? "reading the kept files"
                                                                : when == "writing" ? "opening the database"
                                                                                    : "taking the kept entries")
                                         .arg(KestoTest::kWaitMs / 1000)));
        QThread::msleep(static_cast<unsigned long>(whole / 8));
        if (holder)
            QVERIFY(holder->letGo());
        QElapsedTimer quitting;
        quitting.start();
        CSqlLogManager::Uninstance();
        qDebug("stopped in %lld ms", quitting.elapsed());
        QVERIFY2(quitting.elapsed() < bound, qPrintable(QStringLiteral("%1 ms, bound %2 ms").arg(quitting.elapsed()).arg(bound)));
        taken.reset();
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(keptIn(folder).size(), files);

        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList(), 120000);
        QCOMPARE(rowCount("operateLogInfo"), files * each + 1);
        QCOMPARE(distinctInfos(), files * each + 1);
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        CAppFolder::setPath(m_dir->path());
        m_user = QStringLiteral("alice");
        m_loginType = 0;
    }

    void cleanup()
    {
        CSqlLogManager::Uninstance();
        CSqlLogManager::setWaitTimes(5000, 1000);
        CSqlLogManager::setQueueLimit(CSqlLogManager::MaxQueued);
        QTextCodec::setCodecForLocale(nullptr);
        CAppFolder::setPath(QString());
        delete m_dir;
        m_dir = nullptr;
    }
};

// The database: what is written comes back field by field, pages and filters, retention, a database
// that cannot be used or is held by another program, and the bound of what waits to be written.
class TestSqlLogManager : public SqlLogFixture
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QCOMPARE(mgr()->databasePath(), m_dir->path() + "/data/users/alice/logs.db");

        const QByteArray longInfo = QByteArray(200, 'x') + QByteArray(55, 'y'); // 255 bytes
        const long bigDevice = (1L << 40) + 5;
        writeAll({makeEntry(0, 11, kBase, bigDevice, 3, longInfo),
                  makeEntry(1, 4, kBase.addSecs(1), 7, 2, "ignored for alarms", 1),
                  makeEntry(5, 1, kBase.addSecs(2))}); // not a client log type: dropped
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("alarmLogInfo"), 1, 5000);

        QDateTime b = kBase.addDays(-1), e = kBase.addDays(1);
        Page op = query(128, b, e, 0, 0, 0);
        QCOMPARE(op.rows.size(), 1);
        const tagTavu_LogInfo& r = op.rows[0];
        QCOMPARE(r.nLogType, 0);
        QCOMPARE(r.nSubLogType, 11);
        QCOMPARE(r.lDeviceID, bigDevice);
        QCOMPARE(r.nChannel, 3);
        QCOMPARE(QByteArray(r.szInfo), longInfo.left(64)); // stored whole, read back cut
        QCOMPARE(QByteArray(r.szUserName), QByteArray("alice"));
        QCOMPARE(QDateTime(QDate(r.nYear, r.nMonth, r.nDay), QTime(r.nHour, r.nMinute, r.nSecond)), kBase);
        QCOMPARE(qint64(r.nReserved), op.first); // the row number
        QCOMPARE(r.nAlarmState, 0);
        QCOMPARE(op.count, 1);

        Page al = query(128, b, e, 1, 0, 0);
        QCOMPARE(al.rows.size(), 1);
        QCOMPARE(al.rows[0].nLogType, 1);
        QCOMPARE(QByteArray(al.rows[0].szUserName), QByteArray());
        QCOMPARE(QByteArray(al.rows[0].szInfo), QByteArray());
        QCOMPARE(al.rows[0].nAlarmState, 1);
        QCOMPARE(al.rows[0].lDeviceID, 7L);

        bool finished = false;
        auto rows = backup(b, e, 0, 0, &finished);
        QVERIFY(finished);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].second, 1);
        QCOMPARE(QByteArray(rows[0].first.szInfo), longInfo.left(64));
        QCOMPARE(storedInfo(), longInfo);
        QCOMPARE(rows[0].first.lDeviceID, bigDevice);
    }

    // Each record becomes one row as the database holds it: the time as ISO text to the millisecond
    // (NULL without a valid date and time), an operation's user name and text as the locale's 8-bit
    // encoding reads them, stored as UTF-8; an alarm row has no user name, an empty text and its state.
    void rowsAreStoredAsTheirRecordsSay_data()
    {
        QTest::addColumn<QByteArray>("codec"); // the locale's 8-bit encoding
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QVariant>("storedTime");
        const QDateTime last(QDate(1, 1, 1), QTime(23, 59, 59));
        QTest::newRow("operation") << QByteArray("UTF-8") << 0 << kBase << QByteArray("alice")
                                   << QByteArray("channel 3 preview") << QVariant("2024-03-01T10:00:00.000");
        QTest::newRow("year 1, last second") << QByteArray("UTF-8") << 0 << last << QByteArray("alice") << QByteArray("x")
                                             << QVariant("0001-01-01T23:59:59.000");
        QTest::newRow("no valid date") << QByteArray("UTF-8") << 0 << QDateTime() << QByteArray("alice")
                                       << QByteArray("x") << QVariant();
        QTest::newRow("Latin-1 texts") << QByteArray("ISO-8859-1") << 0 << kBase << QByteArray("J\xf6rg")
                                       << QByteArray("caf\xe9 \xa9") << QVariant("2024-03-01T10:00:00.000");
        QTest::newRow("UTF-8 texts") << QByteArray("UTF-8") << 0 << kBase << QByteArray("J\xc3\xb6rg")
                                     << QByteArray("\xc3\xa9t\xc3\xa9 \xe2\x82\xac") << QVariant("2024-03-01T10:00:00.000");
        QTest::newRow("no UTF-8 in a UTF-8 locale") << QByteArray("UTF-8") << 0 << kBase << QByteArray("a\xff")
                                                    << QByteArray("\xc3") << QVariant("2024-03-01T10:00:00.000");
        // An encoding that does not read ASCII bytes as ASCII.
        QTest::newRow("ASCII read otherwise") << QByteArray("UTF-16BE") << 0 << kBase << QByteArray("alice")
                                              << QByteArray("text") << QVariant("2024-03-01T10:00:00.000");
        QTest::newRow("empty texts") << QByteArray("UTF-8") << 0 << kBase << QByteArray() << QByteArray()
                                     << QVariant("2024-03-01T10:00:00.000");
        // No terminator: the fields that follow in the record are not part of the texts.
        QTest::newRow("texts filling their fields")
            << QByteArray("UTF-8") << 0 << kBase << QByteArray(64, 'u') << QByteArray(255, 'i') + "\xc3\xa9"
            << QVariant("2024-03-01T10:00:00.000");
        QTest::newRow("alarm") << QByteArray("UTF-8") << 1 << kBase << QByteArray("alice") << QByteArray("not stored")
                               << QVariant("2024-03-01T10:00:00.000");
    }

    void rowsAreStoredAsTheirRecordsSay()
    {
        QFETCH(QByteArray, codec);
        QFETCH(int, type);
        QFETCH(QDateTime, time);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, info);
        QFETCH(QVariant, storedTime);
        QTextCodec* local = QTextCodec::codecForName(codec);
        QVERIFY(local);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        // Set once the database is open: file names are in the locale's encoding too.
        QTextCodec::setCodecForLocale(local);
        tagTavu_LogInfo e = makeEntry(type, 4, time.isValid() ? time : kBase, 9, 2, QByteArray(), 3);
        if (!time.isValid())
            e.nDay = 30, e.nMonth = 2;
        std::memset(e.szUserName, 0, sizeof e.szUserName);
        std::memcpy(e.szUserName, user.constData(), size_t(qMin(user.size(), int(sizeof e.szUserName))));
        std::memcpy(e.szInfo, info.constData(), size_t(qMin(info.size(), int(sizeof e.szInfo))));
        QCOMPARE(mgr()->writeLog(e), 1);
        const QString table = type == 0 ? "operateLogInfo" : "alarmLogInfo";
        QTRY_COMPARE_WITH_TIMEOUT(rowCount(table), 1, 5000);
        QTextCodec::setCodecForLocale(nullptr);
        QVariantList row;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_row");
            db.setDatabaseName(mgr()->databasePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("select time, DeviceID, ChannelID, LogType, SubLogType, typeof(DeviceName), typeof(Info), "
                           "Status, cast(DeviceName as blob), cast(Info as blob) from " + table));
            QVERIFY(q.next());
            for (int i = 0; i < 10; ++i)
                row << q.value(i);
        }
        QSqlDatabase::removeDatabase("tst_row");
        QCOMPARE(row[0].isNull(), storedTime.isNull());
        QCOMPARE(row[0].toString(), storedTime.toString());
        QCOMPARE(row[1].toLongLong(), 9LL);
        QCOMPARE(row[2].toInt(), 2);
        QCOMPARE(row[3].toInt(), type);
        QCOMPARE(row[4].toInt(), 4);
        if (type == 0) {
            QCOMPARE(row[5].toString(), QString("text"));
            QCOMPARE(row[6].toString(), QString("text"));
            QCOMPARE(row[7].toInt(), 0);
            QCOMPARE(row[8].toByteArray(), local->toUnicode(user.left(int(sizeof e.szUserName))).toUtf8());
            QCOMPARE(row[9].toByteArray(), local->toUnicode(info.left(int(sizeof e.szInfo))).toUtf8());
        } else {
            QCOMPARE(row[5].toString(), QString("null"));
            QCOMPARE(row[6].toString(), QString("text"));
            QCOMPARE(row[7].toInt(), 3);
            QCOMPARE(row[9].toByteArray(), QByteArray());
        }
    }

    // The fields of a stored time as a local date-time parsed from it gives them, in a zone with
    // daylight-saving time (the stored form holds no offset, so the hour skipped in spring is stored too).
    void storedTimeReadsAsTheParser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ordinary") << "2024-03-01T10:00:00.000";
        QTest::newRow("range end") << "2024-03-01T23:59:59.999";
        QTest::newRow("spring gap") << "2024-03-31T02:30:00.000";
        QTest::newRow("autumn twice") << "2024-10-27T02:30:00.000";
        QTest::newRow("epoch 0") << "1970-01-01T00:00:00.000";
        QTest::newRow("before the epoch") << "1969-12-31T23:59:59.000";
        QTest::newRow("past 32-bit seconds") << "2038-01-19T03:14:08.000";
        QTest::newRow("year 1") << "0001-01-01T00:00:00.000";
        QTest::newRow("year 0") << "0000-01-01T00:00:00.000";
        QTest::newRow("no such day") << "2023-02-29T10:00:00.000";
        QTest::newRow("hour 24") << "2024-03-01T24:00:00.000";
        QTest::newRow("minute 60") << "2024-03-01T10:60:00.000";
        QTest::newRow("sign in a field") << "2024-03-01T10:-1:00.000";
        QTest::newRow("no milliseconds") << "2024-03-01T10:00:00";
        QTest::newRow("blank for T") << "2024-03-01 10:00:00.000";
        QTest::newRow("with offset") << "2024-03-01T10:00:00.000+01";
        QTest::newRow("NULL") << QString();
        QTest::newRow("empty") << "";
        QTest::newRow("not a time") << "yyyy-MM-ddTHH:mm:ss.zzz";
    }

    void storedTimeReadsAsTheParser()
    {
        QFETCH(QString, text);
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
        tagTavu_LogInfo info;
        std::memset(&info, 0x55, sizeof info);
        CSqlLogManager::readStoredTime(text, &info);
        if (hadTz)
            qputenv("TZ", oldTz);
        else
            qunsetenv("TZ");
        tzset();
        QCOMPARE(info.nYear, parsed.date().year());
        QCOMPARE(info.nMonth, parsed.date().month());
        QCOMPARE(info.nDay, parsed.date().day());
        QCOMPARE(info.nHour, parsed.time().hour());
        QCOMPARE(info.nMinute, parsed.time().minute());
        QCOMPARE(info.nSecond, parsed.time().second());
    }

    void timeRangeIsInclusiveToTheSecond()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        writeAll({makeEntry(0, 1, kBase.addSecs(-1)), makeEntry(0, 1, kBase), makeEntry(0, 1, kBase.addSecs(1)),
                  makeEntry(0, 1, kBase.addSecs(2))});
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 4, 5000);
        // End given with milliseconds still includes the row of that second.
        QDateTime b = kBase, e = kBase.addSecs(1).addMSecs(0);
        Page p = query(128, b, e, 0, 0, 0);
        QCOMPARE(p.rows.size(), 2);
        QCOMPARE(p.rows[0].nSecond, 0);
        QCOMPARE(p.rows[1].nSecond, 1);
        QDateTime b2 = kBase.addMSecs(500), e2 = kBase.addSecs(1).addMSecs(500);
        bool finished = false;
        QCOMPARE(backup(b2, e2, 0, 0, &finished).size(), 2);
    }

    void rangeLateInTheTableKeepsEarlierRows()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        // Many rows before the range, one of them stamped inside it (a clock set back), then the range.
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 50; ++i)
            entries << makeEntry(0, 1, i == 2 ? kBase.addSecs(5) : kBase.addDays(-1).addSecs(i));
        for (int i = 0; i < 10; ++i)
            entries << makeEntry(0, 1, kBase.addSecs(i));
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 60, 5000);
        QDateTime b = kBase, e = kBase.addSecs(9);
        Page p = query(128, b, e, 0, 0, 0);
        QCOMPARE(p.rows.size(), 11);
        QCOMPARE(p.first, qint64(3));
        QCOMPARE(p.last, qint64(60));
        Page small = query(4, b, e, 0, 0, 0);
        QCOMPARE(small.rows.first().nReserved, 3);
        QCOMPARE(small.count, 5);
    }

    void pagingFollowsRowIds()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 300; ++i)
            entries << makeEntry(0, 2, kBase.addSecs(i));
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 300, 5000);
        QDateTime b = kBase, e = kBase.addDays(1);

        Page p0 = query(128, b, e, 0, 0, 0);
        QCOMPARE(p0.rows.size(), 128);
        QCOMPARE(p0.count, 129);
        QCOMPARE(p0.index, 0);
        QCOMPARE(p0.first, qint64(1));
        QCOMPARE(p0.last, qint64(128));

        Page p1 = query(128, b, e, 0, 0, 2);
        QCOMPARE(p1.index, 1);
        QCOMPARE(p1.count, 129);
        QCOMPARE(p1.rows.first().nReserved, 129);
        QCOMPARE(p1.rows.last().nReserved, 256);

        Page p2 = query(128, b, e, 0, 0, 2);
        QCOMPARE(p2.index, 2);
        QCOMPARE(p2.rows.size(), 44);
        QCOMPARE(p2.count, 44);

        Page back = query(128, b, e, 0, 0, 1);
        QCOMPARE(back.index, 1);
        QCOMPARE(back.rows.size(), 128);
        QCOMPARE(back.rows.first().nReserved, 129);
        QCOMPARE(back.count, 129);

        // Another log type starts again at page 0, whatever the direction.
        Page other = query(128, b, e, 1, 0, 2);
        QCOMPARE(other.index, 0);
        QCOMPARE(other.count, 0);
        Page again = query(128, b, e, 0, 0, 2);
        QCOMPARE(again.index, 0);
        QCOMPARE(again.rows.first().nReserved, 1);

        // "Previous" on the first page shows it again.
        Page first = query(128, b, e, 0, 0, 1);
        QCOMPARE(first.index, 0);
        QCOMPARE(first.rows.first().nReserved, 1);
    }

    // A full page reports one row more whenever the table holds a later row, also one outside the
    // span or of another sub type; the next page then holds only what matches.
    void fullPageReportsAnyFurtherRow_data()
    {
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nextRows");
        QTest::newRow("later rows outside the span") << 2 << 129 << 0;
        QTest::newRow("one later row of the search") << 0 << 129 << 1;
    }

    void fullPageReportsAnyFurtherRow()
    {
        QFETCH(int, subType);
        QFETCH(int, count);
        QFETCH(int, nextRows);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 128; ++i)
            entries << makeEntry(0, 2, kBase.addSecs(i));
        entries << makeEntry(0, 3, kBase.addSecs(200)); // in the span, another sub type
        for (int i = 0; i < 5; ++i)
            entries << makeEntry(0, 2, kBase.addDays(10)); // the sub type, outside the span
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 134, 5000);
        QDateTime b = kBase, e = kBase.addDays(1);
        QCOMPARE(query(128, b, e, 0, subType, 0).count, count);
        Page next = query(128, b, e, 0, subType, 2);
        QCOMPARE(next.rows.size(), nextRows);
        QCOMPARE(next.count, nextRows);
        // The row just before the last one of the table: its one later row counts. The last row: a
        // full page of it reports no further row.
        Page last = query(1, b, e.addDays(30), 0, 2, 0);
        for (int i = 0; i < 131; ++i)
            last = query(1, b, e.addDays(30), 0, 2, 2);
        QCOMPARE(last.rows.size(), 1);
        QCOMPARE(last.rows[0].nReserved, 133);
        QCOMPARE(last.count, 2);
        last = query(1, b, e.addDays(30), 0, 2, 2);
        QCOMPARE(last.rows.size(), 1);
        QCOMPARE(last.rows[0].nReserved, 134);
        QCOMPARE(last.count, 1);
    }

    void pageIndexStaysInItsHistory()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 140; ++i)
            entries << makeEntry(0, 2, kBase.addSecs(i));
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 140, 5000);
        QDateTime b = kBase, e = kBase.addDays(1);
        Page p = query(1, b, e, 0, 0, 0);
        for (int i = 0; i < 135; ++i)
            p = query(1, b, e, 0, 0, 2);
        QCOMPARE(p.index, CSqlLogManager::MaxPages - 1);
        QCOMPARE(p.rows.size(), 1);
        QCOMPARE(p.rows[0].nReserved, 136); // next still moves on past the last page of the history
        p = query(1, b, e, 0, 0, 1);
        QCOMPARE(p.index, CSqlLogManager::MaxPages - 2);
    }

    void subTypeFilters()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int sub = 1; sub <= 6; ++sub) {
            entries << makeEntry(0, sub, kBase.addSecs(sub));
            entries << makeEntry(1, sub, kBase.addSecs(sub));
        }
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 6, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("alarmLogInfo"), 6, 5000);
        QDateTime b = kBase, e = kBase.addDays(1);

        Page op = query(128, b, e, 0, 5, 0);
        QCOMPARE(op.rows.size(), 1);
        QCOMPARE(op.rows[0].nSubLogType, 5);
        QCOMPARE(query(128, b, e, 1, 3, 0).rows.size(), 6); // alarm pages are not filtered by sub type

        bool finished = false;
        auto exp = backup(b, e, 0, 5, &finished);
        QCOMPARE(exp.size(), 1);
        QCOMPARE(exp[0].first.nSubLogType, 5);
        exp = backup(b, e, 1, 3, &finished);
        QCOMPARE(exp.size(), 1);
        QCOMPARE(exp[0].first.nSubLogType, 2);
        exp = backup(b, e, 1, 0, &finished);
        QCOMPARE(exp.size(), 6);
        for (int i = 0; i < exp.size(); ++i)
            QCOMPARE(exp[i].second, i + 1);
        QVERIFY(finished);
    }

    void writerSurvivesFailedInsert()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        execSql("create trigger refuse before insert on operateLogInfo when NEW.Info = 'bad' "
                "begin select raise(abort, 'refused'); end");
        writeAll({makeEntry(0, 1, kBase, 1, 0, "good"), makeEntry(0, 1, kBase, 1, 0, "bad"),
                  makeEntry(0, 1, kBase, 1, 0, "also good")});
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 2, 5000);
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase, 1, 0, "later")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 3, 5000);
    }

    void stopWritesQueuedAndRefusesLater()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 50; ++i)
            entries << makeEntry(0, 1, kBase.addSecs(i));
        writeAll(entries);
        const QString path = mgr()->databasePath();
        mgr()->stop();
        QVERIFY(mgr()->isFinished());
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase)), -1);
        CSqlLogManager::Uninstance();
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_after");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("select count(*) from operateLogInfo") && q.next());
            n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase("tst_after");
        QCOMPARE(n, 50);
    }

    void accountFolders_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("expected"); // relative to the application folder; empty: not open
        QTest::newRow("local") << "bob" << 0 << "/data/users/bob/logs.db";
        QTest::newRow("cloud") << "bob" << 1 << "/data/cloudusers/bob/logs.db";
        QTest::newRow("other kind") << "bob" << 2 << "";
        QTest::newRow("path in name") << "../bob" << 0 << "";
        QTest::newRow("empty name") << "" << 0 << "";
    }

    void accountFolders()
    {
        QFETCH(QString, user);
        QFETCH(int, loginType);
        QFETCH(QString, expected);
        m_user = user;
        m_loginType = loginType;
        startManager();
        if (!expected.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
            QCOMPARE(mgr()->databasePath(), m_dir->path() + expected);
            QVERIFY(QFileInfo::exists(m_dir->path() + expected));
            return;
        }
        // Not open: entries wait in the queue, queries find nothing, no file appears anywhere.
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase)), 1);
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase)), 1);
        QDateTime b = kBase, e = kBase.addDays(1);
        Page p = query(128, b, e, 0, 0, 0);
        QCOMPARE(p.count, 0);
        QVERIFY(!mgr()->isOpen());
        QVERIFY(mgr()->databasePath().isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir->path() + "/data/logs.db"));
        // A local user logs in later: the waiting entries are written into that user's database.
        m_user = "bob";
        m_loginType = 0;
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 2, 5000);
    }

    void retentionKeepsTheNewestDays_data()
    {
        QTest::addColumn<int>("operationDays"); // rows on days 0 .. n - 1 (none for 0)
        QTest::addColumn<int>("alarmDays");
        QTest::addColumn<int>("operationsKept");
        QTest::addColumn<int>("alarmsKept");
        QTest::newRow("both tables") << 41 << 41 << 31 << 31;
        QTest::newRow("no operations: alarms not looked at") << 0 << 41 << 0 << 41;
        QTest::newRow("no alarms") << 41 << 0 << 31 << 0;
        QTest::newRow("alarms within the days") << 41 << 20 << 31 << 20;
    }

    void retentionKeepsTheNewestDays()
    {
        QFETCH(int, operationDays);
        QFETCH(int, alarmDays);
        QFETCH(int, operationsKept);
        QFETCH(int, alarmsKept);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int day = 0; day < operationDays; ++day)
            entries << makeEntry(0, 1, kBase.addDays(day));
        for (int day = 0; day < alarmDays; ++day)
            entries << makeEntry(1, 1, kBase.addDays(day));
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), operationDays, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("alarmLogInfo"), alarmDays, 5000);
        // 40 days from the first to the last row, 30 to keep: the rows before day 10 go.
        mgr()->SetLogMaxSaveDays(30);
        mgr()->DeleteLogInfo(); // the writer's own run gives the same
        QCOMPARE(rowCount("alarmLogInfo"), alarmsKept);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("alarmLogInfo"), alarmsKept, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), operationsKept, 5000);
        mgr()->SetLogMaxSaveDays(60);
        mgr()->DeleteLogInfo();
        QCOMPARE(rowCount("operateLogInfo"), operationsKept);
        QCOMPARE(rowCount("alarmLogInfo"), alarmsKept);
    }

    void idsBeyond32Bits()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        // The next row ids run from 2^31 - 100 upwards.
        const qint64 start = (qint64(1) << 31) - 100;
        execSql(QStringLiteral("insert into sqlite_sequence(name, seq) values('operateLogInfo', %1)").arg(start - 1));
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 300; ++i)
            entries << makeEntry(0, 2, kBase.addSecs(i));
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 300, 5000);
        QDateTime b = kBase, e = kBase.addDays(1);

        Page p0 = query(128, b, e, 0, 0, 0);
        QCOMPARE(p0.count, 129);
        QCOMPARE(p0.first, start);
        QCOMPARE(p0.last, start + 127);
        QCOMPARE(p0.rows.first().nReserved, int(start));
        QCOMPARE(p0.rows.last().nReserved, -1); // beyond the record's 32-bit field
        Page p1 = query(128, b, e, 0, 0, 2);
        QCOMPARE(p1.rows.size(), 128);
        QCOMPARE(p1.first, start + 128);
        QCOMPARE(p1.rows.first().nSecond, 128 % 60);
        Page p2 = query(128, b, e, 0, 0, 2);
        QCOMPARE(p2.count, 44);
        QCOMPARE(p2.last, start + 299);
        Page back = query(128, b, e, 0, 0, 1);
        QCOMPARE(back.first, start + 128);
        QCOMPARE(back.count, 129);
        // A sub-type filter and an export reach the same rows.
        QCOMPARE(query(128, b, e, 0, 2, 0).last, start + 127);
        bool finished = false;
        QCOMPARE(backup(b, e, 0, 2, &finished).size(), 300);
    }

    void pagePlansWalkInIdOrder_data()
    {
        QTest::addColumn<int>("logType");
        QTest::addColumn<bool>("subFilter");
        QTest::addColumn<QString>("walk"); // how the walk must read its table
        QTest::newRow("operations") << 0 << false << "USING INTEGER PRIMARY KEY";
        QTest::newRow("operations of one sub type") << 0 << true << "USING INDEX operateLogInfo_type";
        QTest::newRow("alarms") << 1 << false << "USING INTEGER PRIMARY KEY";
        QTest::newRow("alarms of one sub type") << 1 << true << "USING INDEX alarmLogInfo_type";
    }

    void pagePlansWalkInIdOrder()
    {
        QFETCH(int, logType);
        QFETCH(bool, subFilter);
        QFETCH(QString, walk);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        const QStringList statements = CSqlLogManager::pageStatements(logType, subFilter);
        QCOMPARE(statements.size(), 3);
        const QString table = logType == 0 ? "operateLogInfo" : "alarmLogInfo";
        const QStringList expected = {"USING COVERING INDEX " + table + "_time",
                                      "USING COVERING INDEX " + table + "_time", walk};
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_plan");
            db.setDatabaseName(mgr()->databasePath());
            QVERIFY(db.open());
            for (int i = 0; i < statements.size(); ++i) {
                QSqlQuery q(db);
                QVERIFY(q.prepare("explain query plan " + statements[i]));
                for (int n = statements[i].count('?'); n > 0; --n)
                    q.addBindValue(0);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
                QString plan;
                while (q.next())
                    plan += q.value(3).toString() + '\n';
                // Read in the page's order and stopped at its end: never collected and sorted.
                QVERIFY2(!plan.contains("TEMP B-TREE"), qPrintable(statements[i] + '\n' + plan));
                QVERIFY2(plan.contains(expected[i]), qPrintable(statements[i] + '\n' + plan));
                QVERIFY2(!plan.contains("SCAN"), qPrintable(statements[i] + '\n' + plan));
            }
        }
        QSqlDatabase::removeDatabase("tst_plan");
    }

    // Rows whose time is earlier than a row before them (the clock was set back) are still found,
    // also after the database is opened again and when the bookkeeping of such rows was lost.
    void clockSetBack_data()
    {
        QTest::addColumn<QList<int>>("seconds"); // entry times in seconds from kBase, in writing order
        QTest::addColumn<QList<int>>("expected"); // ids of the rows of [kBase, kBase + 9 s]
        QTest::addColumn<bool>("forgetBook");
        const int day = 86400;
        const QList<int> early = {-day, -day + 1, 5, -day + 2, 0, 1, 2, 12, 13};
        const QList<int> late = {-day, 0, 1, 2, day, day + 1, 3, day + 2, -day};
        QTest::newRow("set back into the range, before it") << early << QList<int>{3, 5, 6, 7} << false;
        QTest::newRow("set back into the range, after it") << late << QList<int>{2, 3, 4, 7} << false;
        QTest::newRow("book lost") << late << QList<int>{2, 3, 4, 7} << true;
        QTest::newRow("bounded after a late row") << QList<int>{-day, 3, 0, 4, 6, 20, 30} << QList<int>{2, 3, 4, 5}
                                                  << false;
        QTest::newRow("in order") << QList<int>{-5, 0, 4, 9, 10} << QList<int>{2, 3, 4} << false;
    }

    void clockSetBack()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(QList<int>, expected);
        QFETCH(bool, forgetBook);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        for (int s : seconds)
            QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(s))), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), seconds.size(), 5000);

        auto ids = [this](int pageSize, int sub) {
            QList<int> out;
            QDateTime b = kBase, e = kBase.addSecs(9);
            for (Page p = query(pageSize, b, e, 0, sub, 0);; p = query(pageSize, b, e, 0, sub, 2)) {
                for (const auto& r : p.rows)
                    out << r.nReserved;
                if (p.count <= pageSize)
                    break;
            }
            return out;
        };
        QCOMPARE(ids(128, 0), expected);
        QCOMPARE(ids(2, 1), expected);

        if (forgetBook)
            execSql("delete from logTimeOrder");
        CSqlLogManager::Uninstance();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QCOMPARE(ids(128, 0), expected);
        bool finished = false;
        QDateTime b = kBase, e = kBase.addSecs(9);
        QCOMPARE(backup(b, e, 0, 0, &finished).size(), expected.size());
    }

    void unusableDatabaseIsReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("another layout") << "layout";
        QTest::newRow("damaged while open") << "damaged later";
        QTest::newRow("a folder in its place") << "folder";
    }

    void unusableDatabaseIsReplaced()
    {
        QFETCH(QString, kind);
        const QString folder = m_dir->path() + "/data/users/alice";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/logs.db";
        QByteArray original;
        if (kind == "garbage") {
            original = QByteArray(8192, '\x5a');
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        } else if (kind == "layout") {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_layout");
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec("create table operateLogInfo(id integer primary key, what text)"));
                QVERIFY(q.exec("insert into operateLogInfo(what) values('keep me')"));
            }
            QSqlDatabase::removeDatabase("tst_layout");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            original = f.readAll();
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
            original = "inside";
            QFile f(path + "/inside.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        }

        // Nobody logged in yet: the spy listens before the database is first opened.
        m_loginType = 2;
        startManager();
        QSignalSpy replaced(mgr(), &CSqlLogManager::databaseReplaced);
        m_loginType = 0;
        if (kind == "damaged later") {
            writeAll({makeEntry(0, 1, kBase)});
            QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 1, 5000);
            QCOMPARE(replaced.count(), 0);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            original = QByteArray(int(f.size()), '\x5a');
            f.write(original);
        }

        // Logging goes on in a new database at the same place.
        writeAll({makeEntry(0, 1, kBase.addSecs(1)), makeEntry(1, 1, kBase.addSecs(2))});
        QTRY_COMPARE_WITH_TIMEOUT(replaced.count(), 1, 5000);
        QVERIFY(mgr()->isOpen());
        QCOMPARE(mgr()->databasePath(), path);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("alarmLogInfo"), 1, 5000);
        QDateTime b = kBase, e = kBase.addDays(1);
        QCOMPARE(query(128, b, e, 0, 0, 0).rows.size(), 1);

        // The unusable file is kept whole, beside the new one, with the time in its name.
        const QString keptAs = replaced.first().first().toString();
        QCOMPARE(QFileInfo(keptAs).path(), folder);
        QVERIFY2(QFileInfo(keptAs).fileName().contains(QDate::currentDate().toString("yyyyMMdd")), qPrintable(keptAs));
        QFile kept(kind == "folder" ? keptAs + "/inside.txt" : keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), original);

        // Told once: more entries do not report it again.
        writeAll({makeEntry(0, 1, kBase.addSecs(3))});
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 2, 5000);
        QCOMPARE(replaced.count(), 1);
    }

    void blockedDatabaseKeepsEntries_data()
    {
        QTest::addColumn<bool>("exclusive"); // else another program only reads: commits fail
        QTest::addColumn<bool>("atStart");   // held before the manager opens the database
        QTest::addColumn<bool>("untilExit"); // given up just before the manager stops
        QTest::newRow("locked while running") << true << false << false;
        QTest::newRow("read held while running") << false << false << false;
        QTest::newRow("locked at start-up") << true << true << false;
        QTest::newRow("read held at start-up") << false << true << false;
        QTest::newRow("locked until exit") << true << true << true;
        QTest::newRow("read held until exit") << false << false << true;
    }

    // Another program holds the database for longer than the busy timeout: the entries wait, in their
    // order, and are written once it lets go, at the latest when the manager stops.
    void blockedDatabaseKeepsEntries()
    {
        QFETCH(bool, exclusive);
        QFETCH(bool, atStart);
        QFETCH(bool, untilExit);
        CSqlLogManager::setWaitTimes(30, 20);
        QString path;
        if (atStart) {
            path = prepareDatabase();
            QVERIFY(!path.isEmpty());
        } else {
            startManager();
            QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
            path = mgr()->databasePath();
            writeAll({makeEntry(0, 1, kBase, 1, 0, "before")});
            QTRY_COMPARE_WITH_TIMEOUT(infosIn(path).size(), 1, 5000);
        }

        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_holder");
            holder.setDatabaseName(path);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            if (exclusive) {
                QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            } else {
                QVERIFY(q.exec("BEGIN"));
                QVERIFY(q.exec("select count(*) from operateLogInfo") && q.next());
            }
            if (atStart)
                startManager();
            writeAll({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "a"), makeEntry(0, 1, kBase.addSecs(2), 1, 0, "b")});
            // Several attempts fail meanwhile; an entry accepted then comes after the waiting ones.
            QTest::qWait(200);
            writeAll({makeEntry(0, 1, kBase.addSecs(3), 1, 0, "c")});
            QTest::qWait(100);
            q.finish();
            QVERIFY(q.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("tst_holder");

        const QStringList expected{"before", "a", "b", "c"};
        if (untilExit) {
            CSqlLogManager::Uninstance();
            QCOMPARE(infosIn(path), expected);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), expected, 5000);
            QVERIFY(mgr()->isOpen());
        }
    }

    void fullQueueWhileBlockedSpillsAndTellsOnce_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("locked at start-up") << true;
        QTest::newRow("locked while running") << false;
    }

    // With nothing written, the queue is bounded: entries beyond it are refused, the operator is told
    // once, and what was accepted is written when the database lets go.
    void fullQueueWhileBlockedSpillsAndTellsOnce()
    {
        QFETCH(bool, atStart);
        CSqlLogManager::setWaitTimes(30, 20);
        const int limit = 300;
        CSqlLogManager::setQueueLimit(limit);
        QString path;
        int accepted = 0;
        if (atStart) {
            path = prepareDatabase();
            QVERIFY(!path.isEmpty());
        } else {
            startManager();
            QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
            path = mgr()->databasePath();
            writeAll({makeEntry(0, 1, kBase, 1, 0, "before")});
            QTRY_COMPARE_WITH_TIMEOUT(infosIn(path).size(), 1, 5000);
        }
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_holder");
            holder.setDatabaseName(path);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            if (atStart)
                startManager();
            QSignalSpy dropped(mgr(), &CSqlLogManager::entriesDropped);
            const tagTavu_LogInfo entry = makeEntry(0, 1, kBase.addSecs(1), 1, 0, "queued");
            while (accepted <= limit && mgr()->writeLog(entry) == 1)
                ++accepted;
            // Entries the writer has taken into a batch it tries again count as well.
            QCOMPARE(accepted, limit);
            QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), 1, 5000);
            // Refused again while the writer tries its batch again: told once.
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(mgr()->writeLog(entry), -1);
                QTest::qWait(20);
            }
            QCOMPARE(dropped.count(), 1);
            QVERIFY(q.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("tst_holder");
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), accepted + 1, 5000);
        // Room again: entries are accepted.
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(2))), 1);
    }

    void burstBeyondTheQueueIsKept()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        // Two writers hand over a burst that the queue holds, faster than the rows can be written.
        const int each = CSqlLogManager::MaxQueued * 2 / 5;
        std::atomic<int> refused{0};
        auto burst = [&](int type) {
            const tagTavu_LogInfo entry = makeEntry(type, 1, kBase);
            for (int i = 0; i < each; ++i)
                if (mgr()->writeLog(entry) != 1)
                    ++refused;
        };
        std::thread a(burst, 0);
        std::thread b(burst, 1);
        a.join();
        b.join();
        QCOMPARE(refused.load(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), each, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("alarmLogInfo"), each, 60000);
    }

    // At the bound a writer is never made to wait, not even while the writer is stuck in a batch
    // that the database keeps waiting: the entry is refused at once and the operator told once.
    void writersNeverWaitAtTheBound()
    {
        CSqlLogManager::setWaitTimes(1500, 20);
        const int limit = 20;
        CSqlLogManager::setQueueLimit(limit);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        const QString path = mgr()->databasePath();
        QSignalSpy dropped(mgr(), &CSqlLogManager::entriesDropped);
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_holder");
            holder.setDatabaseName(path);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            // The writer takes the first entry and waits for the lock inside its batch.
            QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase, 1, 0, "first")), 1);
            QTest::qWait(100);
            qint64 longest = 0;
            int accepted = 0;
            QElapsedTimer all;
            all.start();
            for (int i = 0; i < 200; ++i) {
                QElapsedTimer one;
                one.start();
                accepted += mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(1), 1, 0, "more")) == 1 ? 1 : 0;
                longest = qMax(longest, one.elapsed());
            }
            // The entry in the waiting batch counts.
            QCOMPARE(accepted, limit - 1);
            QVERIFY2(longest < 50, qPrintable(QString::number(longest)));
            QVERIFY2(all.elapsed() < 500, qPrintable(QString::number(all.elapsed())));
            QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), 1, 5000);
            QVERIFY(q.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("tst_holder");
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), limit, 10000);
        QCOMPARE(dropped.count(), 1);
    }

    // A database that refuses the writes for longer than the busy timeout is reported within
    // seconds, once, however often the writer tries again.
    void refusedWritesAreToldOnce_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("locked while running") << false;
        QTest::newRow("locked at start-up") << true;
    }

    void refusedWritesAreToldOnce()
    {
        QFETCH(bool, atStart);
        CSqlLogManager::setWaitTimes(30, 20);
        QString path;
        if (atStart) {
            path = prepareDatabase();
            QVERIFY(!path.isEmpty());
        } else {
            startManager();
            QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
            path = mgr()->databasePath();
        }
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_holder");
            holder.setDatabaseName(path);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            if (atStart)
                startManager();
            QSignalSpy refused(mgr(), &CSqlLogManager::writesRefused);
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase, 1, 0, "a")), 1);
            QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 5000);
            QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase, 1, 0, "b")), 1);
                QTest::qWait(100);
            }
            QCOMPARE(refused.count(), 1);
            QVERIFY(q.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("tst_holder");
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path).filter(QRegularExpression("^[ab]$")).size(), 4, 5000);
    }

    // Entries the database still refuses when the manager stops are kept beside it and written, in
    // their order and before the new ones, at the next start; the file goes once they are in.
    void entriesLeftAtStopAreWrittenAtTheNextStart_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("twice"); // the next start cannot write them either
        QTest::newRow("locked") << true << false;
        QTest::newRow("read held") << false << false;
        QTest::newRow("locked over two runs") << true << true;
    }

    void entriesLeftAtStopAreWrittenAtTheNextStart()
    {
        QFETCH(bool, exclusive);
        QFETCH(bool, twice);
        CSqlLogManager::setWaitTimes(30, 20);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "tst_holder");
            holder.setDatabaseName(path);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            if (exclusive) {
                QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            } else {
                QVERIFY(q.exec("BEGIN"));
                QVERIFY(q.exec("select count(*) from operateLogInfo") && q.next());
            }
            writeAll({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "a"), makeEntry(1, 2, kBase.addSecs(2), 1, 0, "", 7),
                      makeEntry(0, 1, kBase.addSecs(3), 1, 0, "b")});
            QTest::qWait(100);
            QElapsedTimer stopping;
            stopping.start();
            CSqlLogManager::Uninstance();
            QVERIFY2(stopping.elapsed() < 2000, qPrintable(QString::number(stopping.elapsed())));
            QCOMPARE(keptIn(folder).size(), 1);
            if (twice) {
                startManager();
                QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(4), 1, 0, "c")), 1);
                QTest::qWait(100);
                CSqlLogManager::Uninstance();
                // The entries read stay in their file; the new one is kept in a file of its own.
                QCOMPARE(keptIn(folder).size(), 2);
            }
            q.finish();
            QVERIFY(q.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("tst_holder");
        QCOMPARE(infosIn(path), QStringList{"before"});

        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(5), 1, 0, "d")), 1);
        QStringList expected{"before", "a", "b"};
        if (twice)
            expected << "c";
        expected << "d";
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), expected, 5000);
        QCOMPARE(rowCount("alarmLogInfo"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList(), 5000);
        // Nothing is written twice at the start after that.
        CSqlLogManager::Uninstance();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QCOMPARE(infosIn(path), expected);
    }

    // An export reads what BackupLogInfo delivers, in the same order, through SQLite's own interface.
    void readRowsAsTheExportSelects_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        QTest::newRow("operations") << 0 << 0;
        QTest::newRow("one operation kind") << 0 << 5;
        QTest::newRow("alarms") << 1 << 0;
        QTest::newRow("one alarm kind, one above the stored") << 1 << 3;
        QTest::newRow("no such kind") << 0 << 4;
    }

    void readRowsAsTheExportSelects()
    {
        QFETCH(int, type);
        QFETCH(int, sub);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QList<tagTavu_LogInfo> entries;
        for (int i = 0; i < 60; ++i)
            entries << makeEntry(i % 2, 1 + i % 6, kBase.addSecs(i), 1000 + i, i % 5 - 1,
                                 QByteArray("entry ") + QByteArray::number(i), i);
        writeAll(entries);
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo") + rowCount("alarmLogInfo"), 60, 5000);
        const QDateTime begin = kBase.addSecs(5);
        const QDateTime end = kBase.addSecs(50);
        bool finished = false;
        const auto expected = backup(begin, end, type, sub, &finished);
        QVERIFY(finished);
        QList<QStringList> read;
        const auto result = mgr()->readRows(begin, end, type, sub, nullptr, 1000, [&](const CSqlLogManager::StoredRow& r) {
            read << QStringList{QString::number(r.nDeviceID), QString::number(r.nChannel), QString::number(r.nLogType),
                                QString::number(r.nSubLogType), QString::fromUtf8(r.pUser, r.nUserLength),
                                QString::fromUtf8(r.pInfo, r.nInfoLength), QString::number(r.nStatus),
                                QString::fromUtf8(r.pTime, r.nTimeLength)};
        });
        QCOMPARE(int(result), int(CSqlLogManager::ReadResult::Done));
        QCOMPARE(read.size(), expected.size());
        for (int i = 0; i < read.size(); ++i) {
            const tagTavu_LogInfo& e = expected[i].first;
            const QDateTime t(QDate(e.nYear, e.nMonth, e.nDay), QTime(e.nHour, e.nMinute, e.nSecond));
            QCOMPARE(read[i], (QStringList{QString::number(e.lDeviceID), QString::number(e.nChannel),
                                           QString::number(e.nLogType), QString::number(e.nSubLogType),
                                           QString::fromLocal8Bit(e.szUserName), QString::fromLocal8Bit(e.szInfo),
                                           QString::number(e.nAlarmState), t.toString("yyyy-MM-ddTHH:mm:ss.zzz")}));
        }
    }

    // An export asked for before the database is open waits for it; it gives up after its wait, or
    // at once when cancelled.
    void readRowsWaitsForTheDatabase_data()
    {
        QTest::addColumn<int>("loginAfterMs"); // -1: nobody logs in
        QTest::addColumn<int>("cancelAfterMs"); // -1: not cancelled
        QTest::addColumn<int>("expected");
        QTest::newRow("opened meanwhile") << 150 << -1 << int(CSqlLogManager::ReadResult::Done);
        QTest::newRow("never opened") << -1 << -1 << int(CSqlLogManager::ReadResult::NotOpen);
        QTest::newRow("cancelled while waiting") << -1 << 100 << int(CSqlLogManager::ReadResult::Cancelled);
    }

    void readRowsWaitsForTheDatabase()
    {
        QFETCH(int, loginAfterMs);
        QFETCH(int, cancelAfterMs);
        QFETCH(int, expected);
        m_user.clear(); // nobody logged in yet
        startManager();
        QVERIFY(!mgr()->isOpen());
        const int waitMs = 1500;
        std::atomic<bool> cancel{false};
        std::atomic<int> result{-1};
        std::atomic<qint64> tookMs{0};
        CSqlLogManager* logs = mgr();
        // Timed from before the reader starts: a thread started late on a loaded machine still
        // counts the time before the login.
        QElapsedTimer timer;
        timer.start();
        std::thread reader([&] {
            result = int(logs->readRows(kBase, kBase.addDays(1), 0, 0, &cancel, waitMs,
                                        [](const CSqlLogManager::StoredRow&) {}));
            tookMs = timer.elapsed();
        });
        QElapsedTimer since;
        since.start();
        if (loginAfterMs >= 0) {
            QTest::qWait(loginAfterMs);
            m_user = "alice";
            mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(10)));
        }
        if (cancelAfterMs >= 0) {
            QTest::qWait(cancelAfterMs);
            since.restart();
            cancel = true;
        }
        reader.join();
        QCOMPARE(result.load(), expected);
        // It waited for the login instead of reading an empty log at once.
        if (expected == int(CSqlLogManager::ReadResult::Done))
            QVERIFY2(tookMs.load() >= loginAfterMs - 20, qPrintable(QString::number(tookMs.load())));
        if (expected == int(CSqlLogManager::ReadResult::NotOpen))
            QVERIFY(tookMs.load() >= waitMs);
        if (cancelAfterMs >= 0)
            QVERIFY2(since.elapsed() < 100, qPrintable(QString::number(since.elapsed())));
    }

    // Entries handed over before the database is open (nobody has logged in yet: the login entry,
    // the saved preview's, alarms of the library's threads) are all taken, not only the first, and
    // written in their order once a login opens the database.
    void entriesBeforeTheDatabaseOpensAreWritten()
    {
        m_user.clear(); // nobody logged in yet
        startManager();
        QStringList expected;
        for (int i = 0; i < 3; ++i) {
            expected << QStringLiteral("start-up %1").arg(i);
            QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(i), 1, 0, expected.last().toUtf8())), 1);
        }
        QTest::qWait(200);
        QVERIFY(!mgr()->isOpen());
        m_user = "alice";
        expected << QStringLiteral("logged in");
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(3), 1, 0, expected.last().toUtf8())), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(mgr()->databasePath()), expected, 5000);
    }

    void newEntryWakesTheWriter()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        // The time from writeLog to the row being readable, with the writer idle before each entry.
        QList<qint64> latencies;
        for (int i = 1; i <= 15; ++i) {
            QTest::qWait(30);
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(i))), 1);
            while (rowCount("operateLogInfo") < i && timer.elapsed() < 5000)
                QThread::msleep(1);
            latencies << timer.elapsed();
        }
        std::sort(latencies.begin(), latencies.end());
        // A writer that only looked at the queue every 200 ms would fall into step with this loop and
        // take about 170 ms for every entry; a woken one is that slow only when a busy machine delays
        // the commit, which does not happen to nearly every entry of fifteen. The second fastest is
        // judged, so that one entry arriving just before a look does not pass a writer that polls.
        QVERIFY2(latencies[1] < 100, qPrintable(QString::number(latencies[1])));
    }

    void queriesFromAnotherThreadWhileWriting()
    {
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        std::atomic<bool> done{false};
        std::thread writer([&] {
            for (int i = 0; i < 2000; ++i)
                mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(i)));
            done = true;
        });
        QDateTime b = kBase, e = kBase.addDays(1);
        int pages = 0;
        while (!done || pages < 5) {
            Page p = query(128, b, e, 0, 0, 0);
            QVERIFY(p.count >= 0 && p.count <= 129);
            ++pages;
        }
        writer.join();
        QTRY_COMPARE_WITH_TIMEOUT(rowCount("operateLogInfo"), 2000, 5000);
    }

};

// The entries a stop keeps in files for the next start: read record by record, taken once by one
// client whatever the others do, set aside when they cannot be read, and bounded.
class TestKeptLogFiles : public SqlLogFixture
{
    Q_OBJECT

private slots:
    // A kept file is read record by record: whole entries are written, records that are no log
    // entries and a torn tail are set aside, and a file larger than a stop writes is set aside
    // unread.
    void keptFileIsReadRecordByRecord_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("written"); // the operation entries that reach the database
        QTest::addColumn<int>("alarms");          // the alarm entries that reach it
        QTest::addColumn<bool>("setAside");       // something is set aside
        QTest::addColumn<QByteArray>("aside");    // what is set aside
        QTest::addColumn<int>("limit");           // the queue's bound
        const auto op = [](const char* info, int second) { return makeEntry(0, 1, kBase.addSecs(second), 1, 0, info); };
        const tagTavu_LogInfo a = op("a", 1), b = op("b", 2), c = op("c", 3), d = op("d", 4);
        tagTavu_LogInfo zero;
        std::memset(&zero, 0, sizeof zero);
        const QByteArray three = keptBytes({a, b, c});
        const QByteArray four = keptBytes({a, b, c, d});
        QCOMPARE(qint64(four.size()), CSqlLogManager::maxPendingFileSize(4));
        QTest::newRow("whole records") << three << QStringList{"a", "b", "c"} << 0 << false << QByteArray() << 4;
        QTest::newRow("exactly at the bound") << four << QStringList{"a", "b", "c", "d"} << 0 << false << QByteArray() << 4;
        QTest::newRow("one byte past the bound") << four + "x" << QStringList() << 0 << true << four + "x" << 4;
        QTest::newRow("a whole record past the bound") << four + recordBytes(a) << QStringList() << 0 << true << four + recordBytes(a) << 4;
        // What is set aside keeps the file's own header, with its id.
        const QByteArray header = three.left(int(headerSize()));
        QTest::newRow("one byte torn") << three.left(three.size() - 1) << QStringList{"a", "b"} << 0 << true << header + recordBytes(c).left(383) << 4;
        QTest::newRow("a torn first record") << header + recordBytes(a).left(100) << QStringList() << 0 << true << header + recordBytes(a).left(100) << 4;
        QTest::newRow("a torn header") << three.left(15) << QStringList() << 0 << true << three.left(15) << 4;
        QTest::newRow("a header one byte short") << header.left(header.size() - 1) << QStringList() << 0 << true << header.left(header.size() - 1) << 4;
        // A stop's new file before it is locked and written, or left so by a kill: it holds nothing.
        QTest::newRow("an empty file") << QByteArray() << QStringList() << 0 << false << QByteArray() << 4;
        QTest::newRow("no records") << keptHeader() << QStringList() << 0 << false << QByteArray() << 4;
        const QByteArray zeros = keptBytes({zero, zero, zero});
        QTest::newRow("records of zeros") << zeros << QStringList() << 0 << true << zeros << 4;
        const QByteArray zeroAmong = keptBytes({a, zero, b});
        QTest::newRow("a zero record among entries") << zeroAmong << QStringList{"a", "b"} << 0 << true << zeroAmong.left(int(headerSize())) + recordBytes(zero) << 4;
        // Each way a record can fail, between two entries; an alarm's text is not stored, so an
        // alarm without a terminator in it is still an entry.
        QList<tagTavu_LogInfo> odd;
        auto bad = [&](std::function<void(tagTavu_LogInfo&)> change) {
            tagTavu_LogInfo e = op("bad", 5);
            change(e);
            odd << e;
        };
        bad([](tagTavu_LogInfo& e) { e.nLogType = 2; });
        bad([](tagTavu_LogInfo& e) { e.nLogType = -1; });
        bad([](tagTavu_LogInfo& e) { e.nYear = 0; });
        bad([](tagTavu_LogInfo& e) { e.nYear = 10000; });
        bad([](tagTavu_LogInfo& e) { e.nMonth = 13; });
        bad([](tagTavu_LogInfo& e) { e.nDay = 30, e.nMonth = 2; });
        bad([](tagTavu_LogInfo& e) { e.nHour = 24; });
        bad([](tagTavu_LogInfo& e) { e.nMinute = -1; });
        bad([](tagTavu_LogInfo& e) { e.nSecond = 60; });
        bad([](tagTavu_LogInfo& e) { std::memset(e.szUserName, 'u', sizeof e.szUserName); });
        bad([](tagTavu_LogInfo& e) { std::memset(e.szInfo, 'i', sizeof e.szInfo); });
        tagTavu_LogInfo alarm = makeEntry(1, 3, kBase.addSecs(6), 1, 0, QByteArray(), 1);
        std::memset(alarm.szInfo, 'i', sizeof alarm.szInfo);
        const QByteArray oddFile = keptBytes(QList<tagTavu_LogInfo>{a} + odd + QList<tagTavu_LogInfo>{alarm, b});
        QByteArray oddAside = oddFile.left(int(headerSize()));
        for (const tagTavu_LogInfo& e : odd)
            oddAside += recordBytes(e);
        QTest::newRow("records that are no entries") << oddFile << QStringList{"a", "b"} << 1 << true << oddAside << 16;
        QByteArray other = keptHeader(380) + recordBytes(a);
        QTest::newRow("another record size") << other << QStringList() << 0 << true << other << 4;
        // A file kept by the client's version before (its header has no id) is read as well.
        const QByteArray earlier = earlierKeptBytes({a, b, c});
        QTest::newRow("the format before") << earlier << QStringList{"a", "b", "c"} << 0 << false << QByteArray() << 4;
        const QByteArray earlierTorn = earlier.left(earlier.size() - 1);
        QTest::newRow("the format before, a torn record") << earlierTorn << QStringList{"a", "b"} << 0 << true
                                                          << upgradedHeader(earlierTorn) + recordBytes(c).left(383) << 4;
        QTest::newRow("the format before, header only") << earlier.left(16) << QStringList() << 0 << false
                                                        << QByteArray() << 4;
        QTest::newRow("the format before, torn header") << earlier.left(15) << QStringList() << 0 << true
                                                        << earlier.left(15) << 4;
        other = QByteArray("SQLite format 3") + QByteArray(1009, '\0');
        QTest::newRow("another kind of file") << other << QStringList() << 0 << true << other << 4;
    }

    void keptFileIsReadRecordByRecord()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, written);
        QFETCH(int, alarms);
        QFETCH(bool, setAside);
        QFETCH(QByteArray, aside);
        QFETCH(int, limit);
        CSqlLogManager::setQueueLimit(limit);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        QVERIFY(storeBytes(kept, file));

        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), QStringList{"before"} + written, 5000);
        // Nothing else follows: an entry written now (once the queue has room) comes right after them.
        QVERIFY(QTest::qWaitFor([] { return mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(9), 1, 0, "after")) == 1; }, kWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), QStringList{"before"} + written + QStringList{"after"}, 5000);
        QCOMPARE(rowCount("alarmLogInfo"), alarms);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(kept), 5000);
        const QString bad = CSqlLogManager::pendingFileName() + ".bad";
        QCOMPARE(namesIn(folder, bad), (setAside ? QStringList{bad} : QStringList()));
        if (setAside)
            QCOMPARE(readBytes(folder + "/" + bad), aside);
        // Read once: the next start finds nothing more to write.
        CSqlLogManager::Uninstance();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(10), 1, 0, "last")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before"} + written + QStringList{"after", "last"}), 5000);
        QCOMPARE(namesIn(folder, bad).size(), setAside ? 1 : 0);
    }

    // A file of the format before found again after its entries were taken (a kill came between the
    // commit and its removal) is known by its bytes: its entries are written once.
    void earlierFormatTakenOnce()
    {
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        const QByteArray earlier = earlierKeptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "a"),
                                                     makeEntry(0, 1, kBase.addSecs(2), 1, 0, "b")});
        QVERIFY(storeBytes(kept, earlier));
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "a", "b"}), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(kept), 5000);
        CSqlLogManager::Uninstance();
        // The same file again, and a file of the same format with other entries beside it.
        QVERIFY(storeBytes(kept, earlier));
        QVERIFY(storeBytes(kept + ".1", earlierKeptBytes({makeEntry(0, 1, kBase.addSecs(3), 1, 0, "c")})));
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(kept) && !QFileInfo::exists(kept + ".1"), 5000);
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(9), 1, 0, "after")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "a", "b", "c", "after"}), 5000);
    }

    // The database remembers a kept file it took for 400 days, renewed each time the file is found
    // again: a file that turns up again within them (a copy put back, a removal that failed) is
    // only removed, however many other kept files were taken meanwhile; a record older than that
    // goes with the next file taken.
    void takenKeptFileIsRememberedFor400Days_data()
    {
        QTest::addColumn<int>("days"); // since the file was taken, when the next file is taken
        QTest::addColumn<bool>("remembered");
        QTest::newRow("30 days") << 30 << true;
        QTest::newRow("399 days") << 399 << true;
        QTest::newRow("401 days") << 401 << false;
    }

    void takenKeptFileIsRememberedFor400Days()
    {
        QFETCH(int, days);
        QFETCH(bool, remembered);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString kept = QFileInfo(path).path() + "/" + CSqlLogManager::pendingFileName();
        const QByteArray first = keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "first")});
        const QString firstId = QString::fromLatin1(first.mid(int(headerSize()) - 16, 16).toHex());
        // A start that takes the file (or finds it taken before) and removes it.
        const auto take = [&](const QByteArray& file) {
            if (!storeBytes(kept, file))
                return false;
            startManager();
            const bool bTaken = QTest::qWaitFor([&] { return mgr()->isOpen() && !QFileInfo::exists(kept); }, kWaitMs);
            CSqlLogManager::Uninstance();
            return bTaken;
        };
        QVERIFY(take(first));
        QCOMPARE(takenRecords(path, firstId), 1);
        // Time passes: the record is as old as if the file had been taken `days` ago.
        QVERIFY(execOn(path, QStringLiteral("update logKeptFiles set takenAt = takenAt - %1").arg(qint64(days) * 86400)));
        QVERIFY(take(keptBytes({makeEntry(0, 1, kBase.addSecs(2), 1, 0, "second")})));
        QCOMPARE(infosIn(path), (QStringList{"before", "first", "second"}));
        QCOMPARE(takenRecords(path, firstId), remembered ? 1 : 0);
        if (!remembered)
            return;
        QVERIFY(take(first));
        QCOMPARE(infosIn(path), (QStringList{"before", "first", "second"}));
    }

    // A start that finds a stop's new kept file still empty removes it, and another stop may make its
    // own kept file at that name meanwhile; the stop, locking its file just after, finds its name
    // gone or naming another file and keeps its entries under the next name, never in the file
    // nobody will read. The other stop's file stays as it was.
    void keptFileRemovedBeforeItsLockIsNotWrittenInto_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("name left free") << false;
        QTest::newRow("another stop's file at the name") << true;
    }

    void keptFileRemovedBeforeItsLockIsNotWrittenInto()
    {
        QFETCH(bool, replaced);
        CSqlLogManager::setWaitTimes(30, 20);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString name = CSqlLogManager::pendingFileName();
        {
            LogDatabaseHolder holder(path);
            QVERIFY(holder.holding());
            startManager();
            writeAll({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "a"), makeEntry(0, 1, kBase.addSecs(2), 1, 0, "b")});
            QTest::qWait(100);
            s_startBeforeLockPath = QFile::encodeName(keptPath(folder, 0));
            s_startBeforeLockReplacement = replaced ? keptBytes({makeEntry(0, 1, kBase.addSecs(3), 1, 0, "c")}) : QByteArray();
            s_startBeforeLockDone.store(false);
            s_startBeforeLockArmed.store(true);
            CSqlLogManager::Uninstance();
            s_startBeforeLockArmed.store(false);
        }
        QVERIFY(s_startBeforeLockDone.load());
        QCOMPARE(keptIn(folder), replaced ? (QStringList{name, name + ".1"}) : QStringList{name + ".1"});
        if (replaced)
            QCOMPARE(readBytes(keptPath(folder, 0)), s_startBeforeLockReplacement);
        QCOMPARE(QFileInfo(keptPath(folder, 1)).size(), CSqlLogManager::maxPendingFileSize(2));
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), replaced ? (QStringList{"before", "c", "a", "b"}) : (QStringList{"before", "a", "b"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList(), 5000);
    }

    // What lies at the kept file's name and is no file of it, or is larger than a stop writes, is
    // never read (nothing is allocated for it) and never waited for: the manager opens the database,
    // writes and stops as usual, and the thing is set aside. The queue has its usual bound here.
    void keptFileOfAnotherKindOrSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("size"); // of a sparse file of zeros after the header
        QTest::newRow("FIFO") << "fifo" << qint64(0);
        QTest::newRow("folder") << "folder" << qint64(0);
        QTest::newRow("link to a device") << "device" << qint64(0);
        // Whole records, so that only the size tells.
        QTest::newRow("64 GB of records") << "sparse" << (qint64(64) << 30) / 384 * 384;
        QTest::newRow("200 MB of zero records") << "sparse" << qint64(546133) * 384;
        QTest::newRow("one record past the bound")
            << "sparse" << CSqlLogManager::maxPendingFileSize(CSqlLogManager::MaxQueued) - headerSize() + 384;
    }

    void keptFileOfAnotherKindOrSize()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        // A reader that blocked in its open goes on when the test ends, so that a hang fails the
        // test instead of holding it for ever.
        FifoUnblocker unblock{kept};
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(kept).constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(kept + "/inside"));
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/zero", kept));
        } else {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(keptHeader()) == headerSize());
            QVERIFY(f.resize(headerSize() + size));
        }
        QElapsedTimer timer;
        timer.start();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        writeAll({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "after")});
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "after"}), 5000);
        timer.restart();
        CSqlLogManager::Uninstance();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        const QString bad = folder + "/" + CSqlLogManager::pendingFileName() + ".bad";
        QVERIFY(!QFileInfo::exists(kept) && !QFileInfo(kept).isSymLink());
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(bad).constData(), &info), 0);
        if (kind == "fifo")
            QVERIFY(S_ISFIFO(info.st_mode));
        else if (kind == "folder")
            QVERIFY(QFileInfo::exists(bad + "/inside"));
        else if (kind == "device")
            QVERIFY(S_ISLNK(info.st_mode));
        else
            QCOMPARE(qint64(info.st_size), headerSize() + size);
    }

    // Files set aside are never replaced: each gets a name of its own, an earlier one kept whole.
    void setAsideFilesAreKept()
    {
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        const QString bad = CSqlLogManager::pendingFileName() + ".bad";
        const QByteArray first = keptHeader() + recordBytes(makeEntry(0, 1, kBase, 1, 0, "first")).left(200);
        const QByteArray second = QByteArray("second, no header");
        const QByteArray third = keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "third")}) + "torn";
        QVERIFY(storeBytes(folder + "/" + bad + ".1", "there before"));
        for (const QByteArray& damaged : {first, second, third}) {
            QVERIFY(storeBytes(kept, damaged));
            startManager();
            QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(kept), 5000);
            CSqlLogManager::Uninstance();
        }
        QCOMPARE(namesIn(folder, bad), (QStringList{bad, bad + ".1", bad + ".2", bad + ".3"}));
        QCOMPARE(readBytes(folder + "/" + bad), first);
        QCOMPARE(readBytes(folder + "/" + bad + ".1"), QByteArray("there before"));
        QCOMPARE(readBytes(folder + "/" + bad + ".2"), second);
        QCOMPARE(readBytes(folder + "/" + bad + ".3"), third.left(int(headerSize())) + "torn");
        QCOMPARE(infosIn(path), (QStringList{"before", "third"}));
    }

    // Two clients of one user that stop while the database refuses them each keep their own entries
    // (one of them left its file while the other ran); the next start writes both, the older first.
    void twoClientsKeepTheirOwnEntries()
    {
        CSqlLogManager::setWaitTimes(30, 20);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        {
            LogDatabaseHolder holder(path);
            QVERIFY(holder.holding());
            writeAll({makeEntry(0, 1, kBase.addSecs(3), 1, 0, "mine 1"), makeEntry(0, 1, kBase.addSecs(4), 1, 0, "mine 2")});
            QTest::qWait(100);
            // The other client stops meanwhile and keeps its entries.
            QVERIFY(storeBytes(kept, keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "other 1"),
                                                makeEntry(0, 1, kBase.addSecs(2), 1, 0, "other 2")})));
            CSqlLogManager::Uninstance();
        }
        const QString name = CSqlLogManager::pendingFileName();
        QCOMPARE(namesIn(folder, name), (QStringList{name, name + ".1"}));
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "other 1", "other 2", "mine 1", "mine 2"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(namesIn(folder, name), QStringList{name + ".lock"}, 5000);
    }

    // Kept entries that another client has read and not yet written are left to it; once it lets
    // go, the next start writes them.
    void keptEntriesReadByAnotherClientAreLeftToIt()
    {
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        const QByteArray file = keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "kept")});
        QVERIFY(storeBytes(kept, file));
        QFile lock(kept + ".lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        writeAll({makeEntry(0, 1, kBase.addSecs(2), 1, 0, "new")});
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "new"}), 5000);
        QCOMPARE(readBytes(kept), file);
        CSqlLogManager::Uninstance();
        QCOMPARE(readBytes(kept), file);
        lock.close();

        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "new", "kept"}), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(kept), 5000);
        // Let go of once they are written.
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
    }

    // A kept file that a stopping client still writes (it holds the file's lock) is left for a later
    // start; the other kept files are written meanwhile.
    void keptFileBeingWrittenWaits()
    {
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString name = CSqlLogManager::pendingFileName();
        QVERIFY(storeBytes(folder + "/" + name, keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "done")})));
        const QByteArray writing = keptBytes({makeEntry(0, 1, kBase.addSecs(2), 1, 0, "writing")});
        QFile file(folder + "/" + name + ".1");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
        QCOMPARE(file.write(writing.left(100)), qint64(100));
        QVERIFY(file.flush());
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "done"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList{name + ".1"}, 5000);
        CSqlLogManager::Uninstance();
        QCOMPARE(file.write(writing.mid(100)), qint64(writing.size() - 100));
        file.close();
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "done", "writing"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList(), 5000);
        QCOMPARE(namesIn(folder, name + ".bad"), QStringList());
    }

    // What lies at the lock's name and can never be locked as a file would leave the kept entries to
    // a client that does not exist, start after start: it is set aside (never waited for), a new lock
    // is made and the entries are written at once. A file that can be read is a lock as it is.
    void unlockableLockIsSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("read-only file") << "readonly";
    }

    void unlockableLockIsSetAside()
    {
        QFETCH(QString, kind);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString kept = folder + "/" + CSqlLogManager::pendingFileName();
        const QString lock = kept + ".lock";
        const QString target = folder + "/elsewhere";
        QVERIFY(storeBytes(target, "not a lock"));
        FifoUnblocker unblock{lock};
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(lock + "/inside"));
        } else if (kind == "link") {
            QVERIFY(QFile::link(target, lock));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(folder + "/nothing", lock));
        } else {
            QVERIFY(storeBytes(lock, QByteArray()));
            QVERIFY(QFile::setPermissions(lock, QFileDevice::ReadOwner));
        }
        // Two starts in turn: the second finds the new lock and takes it as well.
        for (const char* info : {"first", "second"}) {
            QVERIFY(storeBytes(kept, keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, info)})));
            QElapsedTimer timer;
            timer.start();
            startManager();
            QTRY_VERIFY_WITH_TIMEOUT(infosIn(path).contains(info), 5000);
            QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(kept), 5000);
            CSqlLogManager::Uninstance();
        }
        QCOMPARE(infosIn(path), (QStringList{"before", "first", "second"}));
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        const QString bad = CSqlLogManager::pendingFileName() + ".lock.bad";
        if (kind == "readonly") {
            QCOMPARE(namesIn(folder, bad), QStringList());
            return;
        }
        QCOMPARE(namesIn(folder, bad), QStringList{bad});
        QCOMPARE(::lstat(QFile::encodeName(folder + "/" + bad).constData(), &info), 0);
        if (kind == "fifo")
            QVERIFY(S_ISFIFO(info.st_mode));
        else if (kind == "folder")
            QVERIFY(QFileInfo::exists(folder + "/" + bad + "/inside"));
        else
            QVERIFY(S_ISLNK(info.st_mode));
        // What a link named is left as it was.
        QCOMPARE(readBytes(target), QByteArray("not a lock"));
    }

    // The queue's bound counts the batch being written: while the database refuses every batch, the
    // entries accepted over many attempts never pass it, and what a stop keeps fits in one file.
    void queueBoundHoldsOverRefusedBatches()
    {
        CSqlLogManager::setWaitTimes(30, 10);
        const int limit = 10;
        CSqlLogManager::setQueueLimit(limit);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString name = CSqlLogManager::pendingFileName();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QSignalSpy refused(mgr(), &CSqlLogManager::writesRefused);
        QStringList accepted;
        {
            LogDatabaseHolder holder(path);
            QVERIFY(holder.holding());
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; timer.elapsed() < 500; ++i) {
                const QString info = QString::number(i);
                if (mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(i), 1, 0, info.toLatin1())) == 1)
                    accepted << info;
                QThread::msleep(1);
            }
            QCOMPARE(refused.count(), 1);
            QCOMPARE(accepted.size(), limit);
            CSqlLogManager::Uninstance();
        }
        QCOMPARE(namesIn(folder, name), QStringList{name});
        QCOMPARE(QFileInfo(folder + "/" + name).size(), CSqlLogManager::maxPendingFileSize(limit));
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), QStringList{"before"} + accepted, 5000);
    }

    // Entries queued before anybody logged in and those kept at the last stop can together be more
    // than the queue holds: a stop keeps them in files of at most the queue's bound each, and a start
    // reads no more than the queue holds; the rest waits for the start after.
    void keptFilesStayWithinTheBound()
    {
        CSqlLogManager::setWaitTimes(30, 10);
        const int limit = 3;
        CSqlLogManager::setQueueLimit(limit);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString name = CSqlLogManager::pendingFileName();
        QVERIFY(storeBytes(folder + "/" + name, keptBytes({makeEntry(0, 1, kBase.addSecs(1), 1, 0, "k1"),
                                                           makeEntry(0, 1, kBase.addSecs(2), 1, 0, "k2"),
                                                           makeEntry(0, 1, kBase.addSecs(3), 1, 0, "k3")})));
        {
            LogDatabaseHolder holder(path);
            QVERIFY(holder.holding());
            m_loginType = 2; // nobody logged in yet
            startManager();
            writeAll({makeEntry(0, 1, kBase.addSecs(4), 1, 0, "n1"), makeEntry(0, 1, kBase.addSecs(5), 1, 0, "n2")});
            m_loginType = 0;
            // The kept entries are read at the login, though the database stays shut.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + "/" + name + ".lock"), 5000);
            QTest::qWait(100);
            QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(6), 1, 0, "refused")), -1);
            CSqlLogManager::Uninstance();
        }
        // The kept entries read stay in their file; the new ones are kept in a file of their own.
        QCOMPARE(namesIn(folder, name), (QStringList{name, name + ".1", name + ".lock"}));
        QCOMPARE(QFileInfo(folder + "/" + name).size(), CSqlLogManager::maxPendingFileSize(limit));
        QCOMPARE(QFileInfo(folder + "/" + name + ".1").size(), CSqlLogManager::maxPendingFileSize(2));
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "k1", "k2", "k3"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(namesIn(folder, name).size(), 2, 5000);
        CSqlLogManager::Uninstance();
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "k1", "k2", "k3", "n1", "n2"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(namesIn(folder, name), QStringList{name + ".lock"}, 5000);
    }

    // Two clients of one user that start together while the database is held: one takes the kept
    // entries and holds them, the other leaves them to it. Once the database lets go, each kept entry
    // is stored once, and so is each client's own entry.
    void twoClientsStartingTogetherTakeEachEntryOnce()
    {
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QStringList kept = writeKeptFiles(folder, 3, false);
        QCOMPARE(kept.size(), 6);
        LogDatabaseHolder holder(path);
        QVERIFY(holder.holding());
        std::unique_ptr<QProcess> clients[2] = {startClient("client a"), startClient("client b")};
        QByteArray output[2];
        // Each client has looked at the kept files: taken them, or found them held.
        const auto looked = [&](int i) {
            output[i] += clients[i]->readAll();
            return output[i].contains(kTakenText) || output[i].contains(kLeftText);
        };
        QTRY_VERIFY_WITH_TIMEOUT(looked(0) && looked(1), 30000);
        QCOMPARE(int(output[0].contains(kTakenText)) + int(output[1].contains(kTakenText)), 1);
        QVERIFY(holder.letGo());
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList(), 10000);
        QVERIFY(storeBytes(stopFile(), "stop"));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(clients[i]->waitForFinished(kWaitMs));
            output[i] += clients[i]->readAll();
            QVERIFY2(clients[i]->exitStatus() == QProcess::NormalExit && clients[i]->exitCode() == 0,
                     output[i].constData());
        }
        QStringList infos = infosIn(path);
        infos.sort();
        QStringList expected = QStringList{"before", "client a", "client b"} + kept;
        expected.sort();
        QCOMPARE(infos, expected);
    }

    // A client killed at any point of taking the kept entries, or of keeping its own at a stop,
    // leaves the files so that the next start writes each kept entry once and sets aside once what in
    // them is no entry; no file is left behind. (The entries a stop had not yet written into its
    // file were only in the killed process.)
    void killedClientWritesEachEntryOnce_data()
    {
        QTest::addColumn<QString>("killAt"); // a message of the log manager
        QTest::addColumn<bool>("atStop");    // the database is held, and the client stops
        QTest::newRow("read, not yet written") << QString(kTakenText) << false;
        QTest::newRow("written, no file removed") << "kept files are in the database" << false;
        QTest::newRow("the first file removed") << "removed \"" << false;
        QTest::newRow("a stop's file made, not yet written") << "bytes to" << true;
    }

    void killedClientWritesEachEntryOnce()
    {
        QFETCH(QString, killAt);
        QFETCH(bool, atStop);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString name = CSqlLogManager::pendingFileName();
        const QStringList kept = writeKeptFiles(folder, 3, true);
        QCOMPARE(kept.size(), 6);
        const QByteArray torn = readBytes(folder + "/" + name + ".1");
        QByteArray output;
        {
            std::unique_ptr<LogDatabaseHolder> holder;
            if (atStop) {
                holder = std::make_unique<LogDatabaseHolder>(path);
                QVERIFY(holder->holding());
            }
            std::unique_ptr<QProcess> client = startClient(atStop ? "client" : "", killAt);
            if (atStop) {
                QTRY_VERIFY_WITH_TIMEOUT((output += client->readAll()).contains(kTakenText), 30000);
                QVERIFY(storeBytes(stopFile(), "stop"));
            }
            QVERIFY(client->waitForFinished(kWaitMs));
            output += client->readAll();
            // Killed where it was asked to be.
            QVERIFY2(client->exitStatus() == QProcess::CrashExit, output.constData());
        }
        if (atStop)
            QCOMPARE(namesIn(folder, name).size(), 5); // the kept files, the lock and the stop's new file

        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), QStringList{"before"} + kept, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder), QStringList(), 5000);
        const QString bad = name + ".bad";
        QCOMPARE(namesIn(folder, bad), QStringList{bad});
        QCOMPARE(readBytes(folder + "/" + bad), torn.left(int(headerSize())) + "torn");
        // The start after finds nothing more.
        CSqlLogManager::Uninstance();
        startManager();
        QTRY_VERIFY_WITH_TIMEOUT(mgr()->isOpen(), 5000);
        QCOMPARE(mgr()->writeLog(makeEntry(0, 1, kBase.addSecs(50), 1, 0, "last")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), QStringList{"before"} + kept + QStringList{"last"}, 5000);
        QCOMPARE(namesIn(folder, bad), QStringList{bad});
    }

    // With every name of the kept files taken, a stop cannot keep the entries of its run: it says
    // how many it lost, not counting the entries it read from kept files, which stay in them.
    void lostEntriesAreCountedWhenEveryNameIsTaken()
    {
        CSqlLogManager::setWaitTimes(30, 10);
        CSqlLogManager::setQueueLimit(3);
        const QString path = prepareDatabase();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QString name = CSqlLogManager::pendingFileName();
        for (int n = 0; n < 1000; ++n) {
            const tagTavu_LogInfo entry = makeEntry(0, 1, kBase.addSecs(1), 1, 0, "k" + QByteArray::number(n));
            QVERIFY(storeBytes(keptPath(folder, n), keptBytes({entry})));
        }
        MessageCatcher lost(QStringLiteral("log entries are lost"));
        {
            LogDatabaseHolder holder(path);
            QVERIFY(holder.holding());
            // Two entries before anybody logs in, then the three oldest kept ones at the login.
            m_loginType = 2;
            startManager();
            writeAll({makeEntry(0, 1, kBase.addSecs(4), 1, 0, "n1"), makeEntry(0, 1, kBase.addSecs(5), 1, 0, "n2")});
            m_loginType = 0;
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + "/" + name + ".lock"), 5000);
            QTest::qWait(100);
            CSqlLogManager::Uninstance();
        }
        const QStringList caught = lost.caught();
        QCOMPARE(caught.size(), 1);
        QVERIFY2(caught.first().contains(QRegularExpression("\\b2 log entries are lost")), qPrintable(caught.first()));
        QCOMPARE(keptIn(folder).size(), 1000);
        startManager();
        QTRY_COMPARE_WITH_TIMEOUT(infosIn(path), (QStringList{"before", "k0", "k1", "k2"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(keptIn(folder).size(), 997, 5000);
    }
};

// The kept entries read at a start: in time proportional to what they hold.
class TestKeptLogLoadTime : public SqlLogFixture
{
    Q_OBJECT

private slots:
    // Kept files are read in time proportional to what they hold: many small files about as fast as
    // one file of the same entries.
    void keptFilesLoadInLinearTime()
    {
        const int files = 400;
        const int each = 100;
        qint64 many = LLONG_MAX;
        qint64 one = LLONG_MAX;
        // The best of a few rounds each, alternating, so that a busy moment of the machine does not count.
        for (int round = 0; round < 3; ++round) {
            many = qMin(many, loadTime(QStringLiteral("many%1").arg(round), files, each));
            one = qMin(one, loadTime(QStringLiteral("one%1").arg(round), 1, files * each));
        }
        qDebug("%d files of %d entries: %lld ms; one file of %d entries: %lld ms", files, each, many, files * each, one);
        QVERIFY2(many < 3 * one + 100, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(many).arg(one)));
    }
};

// A stop while the kept entries are read at a start ends the manager promptly.
class TestKeptLogRead : public SqlLogFixture
{
    Q_OBJECT

private slots:
    void quitDuringTheLoadIsPrompt_data() { addQuitRows(true); }
    void quitDuringTheLoadIsPrompt() { quitDuringTheLoad(); }
};

// The kept entries written into the database at a start: a stop while they are written, or while
// the database takes them only as the manager stops, ends the manager promptly.
class TestKeptLogWrite : public SqlLogFixture
{
    Q_OBJECT

private slots:
    void quitDuringTheLoadIsPrompt_data() { addQuitRows(false); }
    void quitDuringTheLoadIsPrompt() { quitDuringTheLoad(); }
};

// Another client of the same user, in a process of its own, for the log manager's tests: it starts
// the log manager on the application folder it is given, writes its entry and stops when the stop
// file appears; it kills itself at the first message of the manager that holds the text it is given.
// Without a folder (an ordinary run) it does nothing.
class TestSqlLogClient : public QObject
{
    Q_OBJECT

    static inline QString s_killAt;
    static inline QtMessageHandler s_previous = nullptr;

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_previous(type, context, text);
        if (!s_killAt.isEmpty() && text.contains(s_killAt))
            ::kill(::getpid(), SIGKILL);
    }

private slots:
    void run()
    {
        const QString folder = qEnvironmentVariable("KESTO_LOG_CLIENT_DIR");
        if (folder.isEmpty())
            QSKIP("run by the log manager's tests");
        CAppFolder::setPath(folder);
        CSqlLogManager::setWaitTimes(30, 20);
        s_killAt = qEnvironmentVariable("KESTO_LOG_CLIENT_KILL");
        QLoggingCategory::setFilterRules(QStringLiteral("kesto.log.debug=true"));
        s_previous = qInstallMessageHandler(&TestSqlLogClient::handle);
        CSeams::get().currentUser = [](Tavu_UserInfo* p) {
            std::memset(p, 0, sizeof *p);
            std::memcpy(p->szUserName, "alice", 5);
            p->nLoginType = 0;
            return 1;
        };
        CSqlLogManager::Instance();
        const QByteArray entry = qgetenv("KESTO_LOG_CLIENT_ENTRY");
        if (!entry.isEmpty())
            QCOMPARE(CSqlLogManager::Instance()->writeLog(makeEntry(0, 1, kBase.addSecs(100), 1, 0, entry)), 1);
        const QString stop = qEnvironmentVariable("KESTO_LOG_CLIENT_STOP");
        const bool bStopped = QTest::qWaitFor([&] { return QFileInfo::exists(stop); }, kWaitMs);
        CSqlLogManager::Uninstance();
        qInstallMessageHandler(s_previous);
        QVERIFY(bStopped);
    }
};

KESTO_TEST_LONG(TestSqlLogManager)
KESTO_TEST_LONG(TestKeptLogFiles)
KESTO_TEST_LONG(TestKeptLogRead)
KESTO_TEST_LONG(TestKeptLogLoadTime)
KESTO_TEST_LONG(TestKeptLogWrite)
KESTO_TEST(TestSqlLogClient)
#include "tst_sqllogmanager.moc"
