// The client log tab against a log database of 300 entries (and a few with awkward texts after
// them): paging, the time bounds, the kind filter, the cells of a row, and both exports.
#include "testregistry.h"

#include "tst_logpagefixture.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/csqllogmanager.h"
#include "log/clogcsvfile.h"
#include "log/cloginfoclient.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextCodec>
#include <QToolButton>

#include <cstring>
#include <iterator>

using namespace LogTest;

namespace {

// Entries 0 to 299, one minute apart. With pages of 128 rows they fill two pages and leave 44 rows
// for a third, which the paging tests count on.
const int kClientEntries = 300;
// Entry i takes kKinds[i % 5], so each kind gets 60 of the 300 entries, few enough for one page.
// Kind 2 is left out on purpose of the tests that need a filter with no match; adding it here
// would break them.
const int kKinds[] = {1, 5, 7, 9, 21};
const long kRemovedDevice = 777777;
// Entries with texts the CSV writer has to treat: stored after the 300, at kTrickyAt onwards.
const int kTrickyAt = kClientEntries + 100;
// Stored one per minute from kTrickyAt, 14 in all, so they must stay fewer than the 50 minutes
// before kStoredAt. The waiting loop in initTestCase() takes their number from this array.
const char* const kTrickyInfo[] = {"say \"hi\", twice", "=SUM(A1:A9)", "two\r\nlines\nhere", "-5 dB",
                                   "\xe5\x89\x8d\xe9\x97\xa8 \"gate\"", "Sub", "Subway \"B\"", "tab\there",
                                   "@home", "+1", "from Local Playback", "Device Playback 2", "Playback", ""};
// Rows another program stored after those, with texts longer than the record fields and numbers at
// their limits: at kStoredAt onwards.
const int kStoredAt = kTrickyAt + 50;

} // namespace

// One site, one log database and one tab serve all the tests. Entries are addressed by an index
// that is also their minute after m_base, so the three groups (0 to 299, 400 to 413, 450 to 454)
// can be picked by time span alone. The tests set the span themselves, since init() resets only
// the toast and the kind filter.
class TestLogInfoClient : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Id of the device startSite() made. It has to be above 0, because entry() uses 0 for an entry
    // without a device.
    long m_dvr = 0;
    // Time of entry 0. It must be set before the first entry is written, as timeOf() and with it
    // all spans and expected texts count from it.
    QDateTime m_base;
    CLogInfoClient* m_tab = nullptr;

    // Minute i after the base, also for indexes without an entry: 300 is 15:00, one minute past
    // the last of the 300, 400 is 16:40 and 450 is 17:30, all on the same day.
    QDateTime timeOf(int i) const { return m_base.addSecs(60 * i); }

    // Each column follows its own remainder of i, so neighbouring entries differ in kind, device,
    // channel and user. Entry 0 has kind 1, the real device, no channel and no user; entry 1 has
    // kind 5, no device, channel 1 and "operator"; entry 2 has kind 7, the removed device, channel
    // 2 and no user. cellsOfARow() and csvExport() spell out these values, so a change here must
    // be carried over there.
    tagTavu_LogInfo entry(int i) const
    {
        // Zeroed as a whole first: the user name of an even entry is not written afterwards and
        // has to read as an empty string.
        tagTavu_LogInfo e;
        std::memset(&e, 0, sizeof e);
        const QDateTime t = timeOf(i);
        e.nLogType = 0;
        e.nSubLogType = kKinds[i % 5];
        e.nYear = t.date().year();
        e.nMonth = t.date().month();
        e.nDay = t.date().day();
        e.nHour = t.time().hour();
        e.nMinute = t.time().minute();
        e.nSecond = t.time().second();
        e.lDeviceID = i % 3 == 0 ? m_dvr : (i % 3 == 1 ? 0 : kRemovedDevice);
        // Channels count from 0 in the record and -1 stands for none. The tab shows them from 1,
        // so channel 1 of entry 1 is expected as "2".
        e.nChannel = i % 4 == 0 ? -1 : i % 4;
        e.nReserved = -1;
        if (i % 2)
            std::strcpy(e.szUserName, "operator");
        // "Main" lands on the entries of kind 5, whose remark the tab turns into "Stream Type:Main
        // Stream". The others get a remark with their own index, so that a mixed-up row is
        // noticed.
        std::strcpy(e.szInfo, i % 5 == 1 ? "Main" : qPrintable(QString("note %1").arg(i)));
        return e;
    }

    // Takes time, kind, device and channel from entry() at index 400 + j and replaces the two
    // texts. Odd j get a user name outside ASCII, even j an empty one.
    tagTavu_LogInfo trickyEntry(int j) const
    {
        tagTavu_LogInfo e = entry(kTrickyAt + j);
        // Both fields are cleared before the copies, which bring no terminator. Otherwise the tail
        // of the old text would stay: "Sub" copied over "note 405" would read "Sube 405".
        std::memset(e.szUserName, 0, sizeof e.szUserName);
        std::memset(e.szInfo, 0, sizeof e.szInfo);
        const QByteArray user = j % 2 ? QString::fromUtf8("\xe5\xbc\xa0\xe4\xb8\x89").toLocal8Bit() : QByteArray();
        std::memcpy(e.szUserName, user.constData(), size_t(user.size()));
        const QByteArray info = QString::fromUtf8(kTrickyInfo[j]).toLocal8Bit();
        // Copies at most one byte less than the field holds, so the last zero stays as terminator.
        std::memcpy(e.szInfo, info.constData(), size_t(qMin(info.size(), int(sizeof e.szInfo) - 1)));
        return e;
    }

    // The CSV bytes of an export as the tab wrote them entry by entry on the GUI thread, each entry
    // with its own look-ups, while the database delivered it: the reference for the export thread.
    QByteArray entryByEntryExport(QDateTime begin, QDateTime end, int nSubType)
    {
        // The header comes first and is there even if no entry matches, just as in the file the
        // tab writes.
        QByteArray bytes = CLogCsvFile::encodeLine(CLogInfoClient::csvHeader());
        int n = 0;
        // The lambda refers to the local bytes and n, so the connection has to be cut before the
        // function returns. Numbering starts at 1 because n is raised before each row is
        // formatted.
        auto c = connect(CSqlLogManager::Instance(), &CSqlLogManager::emitGetBackupLogInfo, this,
                         [&](Tavu_LogInfo info, int) { bytes += CLogCsvFile::encodeLine(CLogInfoClient::csvFields(info, ++n)); });
        CSqlLogManager::Instance()->BackupLogInfo(begin, end, 0, nSubType, -1);
        disconnect(c);
        return bytes;
    }

    // Rows as another program may store them, straight into the database: user names and remarks
    // longer than the record's fields, a channel and a device id at their limits.
    void storeLongRows()
    {
        // The numbers are 64 bits wide here so that a device id such as 1LL << 40, which no 32-bit
        // integer can hold, reaches the database unchanged.
        struct Row {
            qint64 device;
            qint64 channel;
            QString user;
            QString info;
        };
        // The plain texts lie on both sides of 64 and 256 characters: 63 and 255, then 64 and 256,
        // besides the clearly longer 70 and 300. The row of three-byte characters has 90 and 300
        // bytes in UTF-8, so a cut at a byte limit may fall inside a character.
        const Row rows[] = {
            {qint64(m_dvr), 3, QString(70, 'u'), QString(300, 'i')},
            {0, 2147483647, QString(63, 'v'), QString(255, 'w')},
            {-5, -2147483647 - 1, QString(64, 'x'), QString(256, 'y')},
            {qint64(m_dvr), 1, QString::fromUtf8("\xe5\xbc\xa0").repeated(30), QString::fromUtf8("\xe9\x97\xa8").repeated(100)},
            {1LL << 40, 0, "plain", "Main" + QString(300, 'm')},
        };
        const QString path = CSqlLogManager::Instance()->databasePath();
        {
            // The connection and the query live in this inner block because Qt wants both gone
            // before removeDatabase() is called for their name.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_store");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (int k = 0; k < int(std::size(rows)); ++k) {
                // The kind is fixed at 7, which is why the export test filters these rows by 7.
                // The values are bound in the order of the columns; the user text goes into
                // DeviceName.
                QVERIFY(q.prepare("insert into operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,"
                                  "Info,Status) values (?,?,?,0,7,?,?,0)"));
                q.addBindValue(timeOf(kStoredAt + k).toString("yyyy-MM-ddTHH:mm:ss.zzz"));
                q.addBindValue(rows[k].device);
                q.addBindValue(rows[k].channel);
                q.addBindValue(rows[k].user);
                q.addBindValue(rows[k].info);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase("tst_store");
    }

    // Starts a CSV export with the button and waits for its outcome; the file's bytes.
    void exportThroughTheTab(QByteArray* bytes)
    {
        // An old toast would satisfy the check below, so it is cleared first. A failed check in
        // here returns from this helper only and leaves *bytes as it was: callers have to ask
        // QTest::currentTestFailed() before they use the result.
        clearToast();
        m_tab->exportButton()->click();
        // While it runs the button is off and the progress is shown.
        if (m_tab->isExporting()) {
            QVERIFY(!m_tab->exportButton()->isEnabled());
            QVERIFY(m_tab->exportProgress()->isVisible());
            QVERIFY(m_tab->exportState()->isVisible());
        }
        // Waits with the event loop running, which the tab needs to learn that its export thread
        // is done.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isExporting(), 20000);
        QCOMPARE(toast(), "Client log info export success: " + QDir::toNativeSeparators(m_tab->lastExportPath()));
        QFile file(m_tab->lastExportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        *bytes = file.readAll();
    }

    // Entries of the whole span as the database hands them to an export.
    int storedCount()
    {
        // Kind 0 lets all kinds through. The span ends at index 300, where nothing is stored, and
        // the awkward entries start at 400, so the count stops at 300. initTestCase() polls it to
        // see when the written entries can be read back.
        int n = 0;
        auto c = connect(CSqlLogManager::Instance(), &CSqlLogManager::emitGetBackupLogInfo, this,
                         [&](Tavu_LogInfo, int) { ++n; });
        QDateTime b = timeOf(0), e = timeOf(kClientEntries);
        CSqlLogManager::Instance()->BackupLogInfo(b, e, 0, 0, -1);
        disconnect(c);
        return n;
    }

    // Takes entry indexes, not times, and only fills the two edits: nothing is searched until a
    // button is clicked. A last index below the first is allowed and used by the tests for a
    // reversed span.
    void setSpan(int first, int last)
    {
        m_tab->beginEdit()->setDateTime(timeOf(first));
        m_tab->endEdit()->setDateTime(timeOf(last));
    }

    // Looks the kind up by its value, since value and position differ: "Start Preview" has value 5
    // but stands at index 3. Value 0 is the item for all kinds.
    void setKind(int value)
    {
        const int index = m_tab->subTypeCombo()->findData(value);
        QVERIFY(index >= 0);
        m_tab->subTypeCombo()->setCurrentIndex(index);
    }

    // Columns as the tests use them: 0 row number, 1 time, 2 user, 3 kind, 4 device, 5 channel, 6
    // remark.
    QString cell(int row, int column) const { return m_tab->model()->index(row, column).data().toString(); }

    // Row numbers start again at 1 on each page, so the first time is what tells one page from
    // another. For an empty page firstTime is not looked at and may be a null string.
    void checkPage(int rows, const QString& firstTime, bool previous, bool next)
    {
        QCOMPARE(m_tab->model()->rowCount(), rows);
        if (rows > 0) {
            QCOMPARE(cell(0, 0), QString("1"));
            QCOMPARE(cell(rows - 1, 0), QString::number(rows));
            QCOMPARE(cell(0, 1), firstTime);
        }
        QCOMPARE(m_tab->previousButton()->isEnabled(), previous);
        QCOMPARE(m_tab->nextButton()->isEnabled(), next);
    }

    QString timeText(int i) const { return timeOf(i).toString("yyyy-MM-dd hh:mm:ss"); }

    // A file that cannot be opened gives "<missing>" instead of empty bytes, so a comparison
    // cannot mistake it for an empty file.
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Tests take this list before and after an export and subtract the two, because the folder
    // still holds the files of earlier tests.
    QStringList exportFiles(const QString& filter) const
    {
        return QDir(CMainIni::GetLogExportPath()).entryList({filter}, QDir::Files, QDir::Name);
    }

private slots:
    // The order matters: the device must be online and the database open before entries are
    // written, and the tab is made only once they can be read back. The long rows come last,
    // straight into the database file.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dvr = startSite(m_dir, "Front Office DVR", "192.168.1.10");
        QVERIFY(m_dvr > 0);
        QVERIFY(waitOnline(m_dvr));
        QTRY_VERIFY_WITH_TIMEOUT(CSqlLogManager::Instance()->isOpen(), 5000);
        // Two days back, so that the retention, counted from the newest entry, keeps them.
        m_base = QDateTime(QDate::currentDate().addDays(-2), QTime(10, 0, 0));
        for (int i = 0; i < kClientEntries; ++i)
            QCOMPARE(CSqlLogManager::Instance()->writeLog(entry(i)), 1);
        for (int j = 0; j < int(std::size(kTrickyInfo)); ++j)
            QCOMPARE(CSqlLogManager::Instance()->writeLog(trickyEntry(j)), 1);
        QTRY_COMPARE_WITH_TIMEOUT(storedCount(), kClientEntries, 10000);
        storeLongRows();
        // Counts line ends until the header and the 14 awkward entries are there, 15 in all. This
        // works only because the line breaks inside "two\r\nlines\nhere" do not come out as line
        // feeds of their own. The span ends at 420, short of the rows at 450.
        QTRY_COMPARE_WITH_TIMEOUT(entryByEntryExport(timeOf(kTrickyAt), timeOf(kTrickyAt + 20), 0).count('\n'),
                                  1 + int(std::size(kTrickyInfo)), 10000);
        m_tab = new CLogInfoClient(nullptr);
        m_tab->resize(1200, 700);
        // The tab has to be on screen: a child of a hidden window reports isVisible() as false,
        // which would fail the checks of the export progress.
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab, kWaitMs));
    }

    // The tab goes before the site it works on is stopped. If initTestCase() failed early, m_tab
    // is still null and the delete does nothing.
    void cleanupTestCase()
    {
        delete m_tab;
        stopSite();
    }

    // Runs before each data row too. A toast or kind filter left by one test would otherwise
    // decide the outcome of the next.
    void init()
    {
        clearToast();
        setKind(0);
    }

    // Puts the real clock back even when a test with a fixed time stopped at a failed check;
    // otherwise later exports would be named after that time.
    void cleanup() { CSeams::restore(&CSeams::now); }

    void startsEmptyWithTheKindList()
    {
        QCOMPARE(m_tab->typeCombo()->count(), 1);
        // 19 kinds to filter by; the gate opening is named in the table but not offered here.
        QCOMPARE(m_tab->subTypeCombo()->count(), 19);
        // findData() gives -1 for a value the list does not hold.
        QCOMPARE(m_tab->subTypeCombo()->findData(27), -1);
        QCOMPARE(CLogInfoClient::typeText(27), QString("Open Gate"));
        QCOMPARE(m_tab->subTypeCombo()->itemText(3), QString("Start Preview"));
        QCOMPARE(m_tab->subTypeCombo()->itemData(3).toInt(), 5);
        QCOMPARE(m_tab->subTypeCombo()->itemData(18).toInt(), 20);
        // The form's sizes, wider only where an item would be cut.
        QCOMPARE(m_tab->typeCombo()->size(), QSize(qMax(scaled(100), m_tab->typeCombo()->sizeHint().width()), scaled(25)));
        QCOMPARE(m_tab->subTypeCombo()->size(),
                 QSize(qMax(scaled(120), m_tab->subTypeCombo()->sizeHint().width()), scaled(25)));
        QCOMPARE(m_tab->previousButton()->size(), QSize(100, 35));
        QCOMPARE(m_tab->nextButton()->size(), QSize(100, 35));
    }

    // 300 entries make pages that start at 0, 128 and 256, the last with 300 - 256 = 44 rows.
    // Going back must land on the same starts, and the buttons switch off at either end.
    void pagesForwardAndBack()
    {
        setSpan(0, kClientEntries);
        m_tab->searchButton()->click();
        checkPage(128, timeText(0), false, true);
        m_tab->nextButton()->click();
        checkPage(128, timeText(128), true, true);
        m_tab->nextButton()->click();
        checkPage(kClientEntries - 256, timeText(256), true, false);
        m_tab->previousButton()->click();
        checkPage(128, timeText(128), true, true);
        m_tab->previousButton()->click();
        checkPage(128, timeText(0), false, true);
    }

    // A full page offers "Next Page" while the table holds any later row, even one outside the
    // span; that next page then comes back empty.
    void aFullPageOffersTheNext()
    {
        // Indexes 0 to 127 are exactly 128 entries, so the page is full and entry 128, outside the
        // span, is enough to enable the button. With 0 to 128 the span holds 129, and the second
        // page has the one left over.
        setSpan(0, 127);
        m_tab->searchButton()->click();
        checkPage(128, timeText(0), false, true);
        m_tab->nextButton()->click();
        checkPage(0, QString(), true, false);
        QCOMPARE(toast(), QString("No logs"));
        setSpan(0, 128);
        m_tab->searchButton()->click();
        checkPage(128, timeText(0), false, true);
        m_tab->nextButton()->click();
        checkPage(1, timeText(128), true, false);
    }

    void boundsAreInclusive()
    {
        // From 10 to 20 with both ends included makes 11 rows; leaving out either bound would give
        // 10. The page is not full, so neither button is enabled.
        setSpan(10, 20);
        m_tab->searchButton()->click();
        checkPage(11, timeText(10), false, false);
        QCOMPARE(cell(10, 1), timeText(20));
    }

    void kindFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        // Without a filter the 300 entries are cut at one page of 128. A filter for one kind
        // leaves 300 / 5 = 60.
        QTest::newRow("all") << 0 << 128;
        QTest::newRow("login") << 1 << 60;
        QTest::newRow("start preview") << 5 << 60;
        QTest::newRow("start playback") << 9 << 60;
        QTest::newRow("logout: none") << 2 << 0;
    }

    void kindFilter()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        setSpan(0, kClientEntries);
        setKind(kind);
        m_tab->searchButton()->click();
        QCOMPARE(m_tab->model()->rowCount(), rows);
        for (int r = 0; r < rows; ++r)
            if (kind != 0)
                QCOMPARE(cell(r, 3), CLogInfoClient::typeText(kind));
        if (rows == 0)
            QCOMPARE(toast(), QString("No logs"));
    }

    void searchRefusesAnEmptySpan_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("equal") << 5 << 5;
        QTest::newRow("reversed") << 6 << 5;
    }

    void searchRefusesAnEmptySpan()
    {
        // A valid search fills the table with 10 rows first, so that the refused one can be seen
        // to leave them alone. Equal bounds are refused as well, although entry 5 lies exactly on
        // them.
        setSpan(0, 9);
        m_tab->searchButton()->click();
        QCOMPARE(m_tab->model()->rowCount(), 10);
        QFETCH(int, first);
        QFETCH(int, last);
        setSpan(first, last);
        m_tab->searchButton()->click();
        QCOMPARE(toast(), QString("Begin time more than end time"));
        QCOMPARE(m_tab->model()->rowCount(), 10);
    }

    void cellsOfARow()
    {
        // Entries 0 to 5 cover each case of device, channel and user that entry() makes.
        setSpan(0, 5);
        m_tab->searchButton()->click();
        QCOMPARE(m_tab->model()->rowCount(), 6);
        // 0: this device, no channel, no user (the one logged in), kind 1.
        QCOMPARE(cell(0, 2), QString("admin"));
        QCOMPARE(cell(0, 3), QString("Login"));
        QCOMPARE(cell(0, 4), QString("Front Office DVR"));
        QCOMPARE(cell(0, 5), QString());
        QCOMPARE(cell(0, 6), QString("note 0"));
        // 1: no device, channel 1, "Main" remark.
        QCOMPARE(cell(1, 2), QString("operator"));
        QCOMPARE(cell(1, 4), QString());
        QCOMPARE(cell(1, 5), QString("2"));
        QCOMPARE(cell(1, 6), QString("Stream Type:Main Stream"));
        // 2: a device that no longer exists shows why.
        QCOMPARE(cell(2, 4), CGlobalLogic::parseError(Tavu_Result_DeviceNotExist));
        QCOMPARE(cell(4, 3), QString("Save Tour Node"));
        QCOMPARE(m_tab->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    void csvExport()
    {
        setSpan(0, 3);
        setKind(0);
        const QStringList before = exportFiles("Client_Operation_Log_*.csv");
        m_tab->exportButton()->click();
        // The file is written by another thread, so the toast is polled. The expected text is
        // built anew on each try because the path may be known only once the export is under way.
        QTRY_COMPARE_WITH_TIMEOUT(toast(), "Client log info export success: " + QDir::toNativeSeparators(m_tab->lastExportPath()), 10000);
        const QString path = m_tab->lastExportPath();
        // The toast tells where the file went.
        QCOMPARE(toast(), "Client log info export success: " + QDir::toNativeSeparators(path));
        QVERIFY(!before.contains(QFileInfo(path).fileName()));
        QVERIFY(QFileInfo(path).fileName().startsWith("Client_Operation_Log_"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QByteArray expected = CLogCsvFile::encodeLine(CLogInfoClient::csvHeader());
        // Device of a removed device and channel -1 differ from the table: empty field and 0.
        expected += "\"1\",\"" + timeText(0).toLatin1() + "\",\"admin\",\"Login\",\"Front Office DVR\",\"0\",\"note 0\"\n";
        expected += "\"2\",\"" + timeText(1).toLatin1() + "\",\"operator\",\"Start Preview\",\"\",\"2\",\"Stream Type:Main Stream\"\n";
        expected += "\"3\",\"" + timeText(2).toLatin1() + "\",\"\",\"Start Record\",\"\",\"3\",\"note 2\"\n";
        // Entry 2 has no user of its own and is exported under the logged-in one, "admin". The
        // line above was put together with an empty user; this fills it in, and the kind in the
        // pattern keeps the other rows untouched.
        expected.replace("\"\",\"Start Record\"", "\"admin\",\"Start Record\"");
        expected += "\"4\",\"" + timeText(3).toLatin1() + "\",\"operator\",\"Start Playback\",\"Front Office DVR\",\"4\",\"note 3\"\n";
        QCOMPARE(bytes, expected);

        // A second export at once keeps the first file whole.
        clearToast();
        m_tab->exportButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(toast(), "Client log info export success: " + QDir::toNativeSeparators(m_tab->lastExportPath()), 10000);
        QVERIFY(m_tab->lastExportPath() != path);
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), expected);
    }

    // Unlike the search, which refuses a reversed span with a message, the export accepts it and
    // writes a file with the header alone.
    void csvExportOfNothingHoldsTheHeader()
    {
        setSpan(5, 1); // reversed: no entry, the export still goes on
        m_tab->exportButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(toast(), "Client log info export success: " + QDir::toNativeSeparators(m_tab->lastExportPath()), 10000);
        QFile file(m_tab->lastExportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CLogCsvFile::encodeLine(CLogInfoClient::csvHeader()));
    }

    // The export thread writes the same bytes as the entry-by-entry writer, whatever the texts.
    void csvExportMatchesTheEntryWriter_data()
    {
        // Each row picks one group of entries by its span: the regular 300, the 14 awkward ones
        // from 400, or the five long rows from 450, which all have kind 7. No entry has kind 2, so
        // the last row compares files that hold just the header.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("kind");
        QTest::newRow("whole span") << 0 << kClientEntries << 0;
        QTest::newRow("one kind") << 0 << kClientEntries << 5;
        QTest::newRow("awkward texts") << kTrickyAt << kTrickyAt + 20 << 0;
        QTest::newRow("stored by another program") << kStoredAt << kStoredAt + 10 << 7;
        QTest::newRow("nothing") << 0 << kClientEntries << 2;
    }

    void csvExportMatchesTheEntryWriter()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, kind);
        setSpan(first, last);
        setKind(kind);
        const QByteArray reference = entryByEntryExport(timeOf(first), timeOf(last), kind);
        QVERIFY(reference.startsWith(CLogCsvFile::encodeLine(CLogInfoClient::csvHeader())));
        QByteArray written;
        exportThroughTheTab(&written);
        // The checks in the helper end only the helper. Without this return the comparison would
        // run on bytes that were not read.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(written, reference);
        QVERIFY(m_tab->exportButton()->isEnabled());
        QVERIFY(!m_tab->exportProgress()->isVisible());
    }

    // A tab closed while its export runs drops the file it was writing and leaves no thread behind.
    void closingTheTabDuringAnExport()
    {
        // A tab of its own, since it is deleted in mid-export and the shared one is needed by the
        // tests that follow.
        auto* tab = new CLogInfoClient(nullptr);
        tab->beginEdit()->setDateTime(timeOf(0));
        tab->endEdit()->setDateTime(timeOf(kClientEntries));
        // The pattern has no ".csv" at its end, so that a leftover under another ending is found
        // too. The check of the ending further down would then report it.
        const QStringList before = exportFiles("Client_Operation_Log_*");
        tab->onBtnBackup();
        QVERIFY(tab->isExporting());
        delete tab;
        // Either the export was done before the tab went (a whole file), or no file is left.
        QStringList after = exportFiles("Client_Operation_Log_*");
        for (const QString& name : before)
            after.removeAll(name);
        QVERIFY2(after.size() <= 1, qPrintable(after.join(' ')));
        if (after.size() == 1) {
            QFile file(CMainIni::GetLogExportPath() + "/" + after.first());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(after.first().endsWith(".csv"), qPrintable(after.first()));
            QCOMPARE(file.readAll(), entryByEntryExport(timeOf(0), timeOf(kClientEntries), 0));
        }
    }

    void textExportOfThePageOnShow()
    {
        // This export takes the rows on show in the table, not the span, so a search has to come
        // first. It is done when the call returns; nothing is polled.
        setSpan(0, 1);
        m_tab->searchButton()->click();
        QCOMPARE(m_tab->model()->rowCount(), 2);
        const QStringList before = exportFiles("*.txt");
        m_tab->onExportClientLogInfo();
        QStringList after = exportFiles("*.txt");
        for (const QString& name : before)
            after.removeAll(name);
        QCOMPARE(after.size(), 1);
        QVERIFY(toast().startsWith("Client log info export success: "));
        QVERIFY2(toast().endsWith(after.first()), qPrintable(toast()));
        QVERIFY2(after.first().startsWith("Client Log(Operation)-" + QDate::currentDate().toString("yyyy-MM-dd")), qPrintable(after.first()));
        QFile file(CMainIni::GetLogExportPath() + "/" + after.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(file.readAll());
        const QString first = "No:1\t Time:" + timeText(0) + "\t User Name:admin\t Type:Login\t Device:Front Office DVR"
                              "\t Channel:\t Remark:note 0\t\n";
        QVERIFY2(text.startsWith(first), qPrintable(text));
        QVERIFY(text.endsWith("\t\n\n"));
        // Two rows with one line end each, and the empty line that closes an export.
        QCOMPARE(text.count('\n'), 3);

        // A second export within the same second adds its rows and its empty line to that file.
        QTRY_VERIFY_WITH_TIMEOUT(QTime::currentTime().msec() < 300, 2000);
        const QStringList beforePair = exportFiles("*.txt");
        m_tab->onExportClientLogInfo();
        m_tab->onExportClientLogInfo();
        QStringList pair = exportFiles("*.txt");
        for (const QString& name : beforePair)
            pair.removeAll(name);
        // If the clock is still in the second of the first export, both go into that file and no
        // new name appears. It then holds the first row 3 times instead of 2.
        if (pair.isEmpty()) // the second of the first export again
            pair << after.first();
        QCOMPARE(pair.size(), 1);
        QFile twice(CMainIni::GetLogExportPath() + "/" + pair.first());
        QVERIFY(twice.open(QIODevice::ReadOnly));
        const QString both = QString::fromLocal8Bit(twice.readAll());
        QCOMPARE(both.count(first), pair.first() == after.first() ? 3 : 2);
        QVERIFY(both.endsWith("\t\n\n"));

        m_tab->onClearLogInfo();
        clearToast();
        m_tab->onExportClientLogInfo();
        QCOMPARE(toast(), QString("No logs"));
    }

    // Links planted in the export folder under the names of the coming seconds: the exports neither
    // write nor append through them; they take the next free name, and the text export adds a second
    // export of the same second only to the file it created itself.
    void exportsPastPlantedLinks_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("links that lead nowhere") << true;
        QTest::newRow("links to a file") << false;
    }

    void exportsPastPlantedLinks()
    {
        QFETCH(bool, dangling);
        // The fixed time makes the coming file names predictable. Each data row has its own
        // second, and the next test uses another, so files left in the folder by one do not take
        // the names of the other.
        const QDateTime when(QDate(2031, 2, 3), QTime(4, 5, dangling ? 6 : 7));
        CSeams::get().now = [when] { return when; };
        const QString folder = CMainIni::GetLogExportPath();
        QTemporaryDir outside;
        const QString target = outside.path() + "/target";
        QFile keep(target);
        QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("keep") == 4);
        keep.close();
        const QString stamp = when.toString("yyyy-MM-dd-hh-mm-ss");
        const QString csv = folder + "/Client_Operation_Log_" + stamp + ".csv";
        const QString text = folder + "/Client Log(Operation)-" + stamp + ".txt";
        // Replaces whatever has that name with a link. A write through a dangling link would
        // create a "new-" file in the outside folder, one through the other kind would change
        // "keep"; outsideIsKept() looks for both.
        auto plant = [&](const QString& at) {
            QFile::remove(at);
            QVERIFY(QFile::link(dangling ? outside.path() + "/new-" + QFileInfo(at).fileName() : target, at));
        };
        plant(csv);
        plant(text);
        // Taken in advance so that, once " (2)" has been swapped for a link as well, the next free
        // name is " (4)".
        plant(folder + "/Client Log(Operation)-" + stamp + " (3).txt");
        auto outsideIsKept = [&] {
            QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"target"});
            QCOMPARE(readAll(target), QByteArray("keep"));
        };

        setSpan(0, 1);
        m_tab->searchButton()->click();
        QCOMPARE(m_tab->model()->rowCount(), 2);
        QByteArray written;
        exportThroughTheTab(&written);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_tab->lastExportPath(), folder + "/Client_Operation_Log_" + stamp + " (2).csv");
        // The header and the two entries of the span.
        QCOMPARE(written.count('\n'), 3);
        outsideIsKept();

        const QString second = folder + "/Client Log(Operation)-" + stamp + " (2).txt";
        clearToast();
        m_tab->onExportClientLogInfo();
        QCOMPARE(toast(), "Client log info export success: " + QDir::toNativeSeparators(second));
        QCOMPARE(readAll(second).count("No:1\t"), 1);
        // The same second again: the rows go into the file this tab created.
        m_tab->onExportClientLogInfo();
        QCOMPARE(toast(), "Client log info export success: " + QDir::toNativeSeparators(second));
        QCOMPARE(readAll(second).count("No:1\t"), 2);
        QVERIFY(readAll(second).endsWith("\t\n\n"));
        // That file swapped for a link: not appended through, and the next free name is (4).
        QVERIFY(QFile::remove(second));
        plant(second);
        m_tab->onExportClientLogInfo();
        const QString fourth = folder + "/Client Log(Operation)-" + stamp + " (4).txt";
        QCOMPARE(toast(), "Client log info export success: " + QDir::toNativeSeparators(fourth));
        QCOMPARE(readAll(fourth).count("No:1\t"), 1);
        QVERIFY(!QFileInfo(fourth).isSymLink());
        outsideIsKept();
    }

    // Every name of the moment taken: both exports say they failed and write nowhere.
    void exportsWithEveryNameTaken()
    {
        const QDateTime when(QDate(2031, 2, 3), QTime(4, 5, 8));
        CSeams::get().now = [when] { return when; };
        const QString folder = CMainIni::GetLogExportPath();
        QTemporaryDir outside;
        const QString stamp = when.toString("yyyy-MM-dd-hh-mm-ss");
        // Fills the plain name and " (2)" to " (100)" for both exports, 200 links in all, none of
        // which leads to an existing file. The expected failures rely on the search for a free
        // name giving up within these 100.
        for (const QString& stem : {"/Client_Operation_Log_" + stamp, "/Client Log(Operation)-" + stamp}) {
            const QString suffix = stem.startsWith("/Client_") ? ".csv" : ".txt";
            for (int n = 1; n <= 100; ++n) {
                const QString at = folder + stem + (n == 1 ? QString() : QString(" (%1)").arg(n)) + suffix;
                QVERIFY(QFile::link(outside.path() + QString("/%1").arg(n), at));
            }
        }
        setSpan(0, 1);
        m_tab->searchButton()->click();
        clearToast();
        m_tab->exportButton()->click();
        // Waits for the end of the export rather than for a toast, as this one has to fail. The
        // message names the plain file name, not the last one tried.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isExporting(), 20000);
        QCOMPARE(toast(), "Client log info export failed: No free file name for "
                              + QDir::toNativeSeparators(folder + "/Client_Operation_Log_" + stamp + ".csv"));
        clearToast();
        m_tab->onExportClientLogInfo();
        QCOMPARE(toast(), QString("Can not creat DeviceLog.txt!"));
        // A write through one of the links would have created its target here, so an empty folder
        // shows there was none.
        QVERIFY(QDir(outside.path()).isEmpty());
    }
};

KESTO_TEST(TestLogInfoClient)
#include "tst_loginfoclient.moc"
