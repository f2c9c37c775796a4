// Texts and files of the log pages that need no device: the device log type texts, the client log's
// type and remark texts, the CSV quoting and bytes, export file names, and the device export's
// callback sequence from a thread of its own.
#include "testregistry.h"

#include "core/cappfolder.h"
#include "log/cdevicelogexport.h"
#include "log/cdevicelogtext.h"
#include "log/clogcsvfile.h"
#include "log/cloginfoclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <cstring>
#include <thread>

#include <sys/stat.h>

namespace {

// Checks the texts and CSV files of the log pages without a login or a device. The table tests
// feed the converters and the quoting and compare exact strings or bytes. The file tests take an
// export through create, writeLine and finish in a temporary folder of their own, then look at the
// names and contents left on disk. The last test joins both halves: records made by deviceRecord
// go through the export callback on a second thread, and the finished file is compared when the
// signal reaches the GUI thread.
tagTavu_LogInfo deviceRecord(int nMain, int nSub, const char* szUser, const char* szInfo, int nMinute)
{
    tagTavu_LogInfo info;
    // Zeroes the text arrays too. The strncpy calls below stop one byte short of the end, so a
    // text that is too long is cut but still ends in a zero.
    std::memset(&info, 0, sizeof info);
    // The main type travels in nSubLogType and the sub type in nAlarmState, whatever the field
    // names suggest: main 2 comes out of the export as "ConfigOperation".
    info.nSubLogType = nMain;
    info.nAlarmState = nSub;
    info.nYear = 2024;
    info.nMonth = 5;
    info.nDay = 6;
    info.nHour = 7;
    info.nMinute = nMinute;
    info.nSecond = 9;
    std::strncpy(info.szUserName, szUser, sizeof info.szUserName - 1);
    std::strncpy(info.szInfo, szInfo, sizeof info.szInfo - 1);
    return info;
}

QByteArray readLogText(const QString& path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds expected bytes with Qt's own codec. It needs a Qt with GBK support, since codecForName
// returns null for a codec it does not have.
QByteArray gbk(const char* utf8)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8(utf8));
}

} // namespace

class TestLogTexts : public QObject
{
    Q_OBJECT

private slots:
    void deviceLogTexts_data()
    {
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("remark");
        QTest::newRow("config GUISet") << 2 << 0 << "GUISet" << "ConfigOperation" << "[Save Config]GUI";
        // The name is looked up with its exact case. One that is not found is shown unchanged
        // after the prefix, as "guiset" is here.
        QTest::newRow("config case-sensitive") << 2 << 0 << "guiset" << "ConfigOperation" << "[Save Config]guiset";
        QTest::newRow("config name is its text") << 2 << 0 << "StorageNotExist" << "ConfigOperation"
                                                 << "[Save Config]StorageNotExist";
        QTest::newRow("config no prefix match") << 2 << 0 << "GUISetX" << "ConfigOperation" << "[Save Config]GUISetX";
        QTest::newRow("config empty") << 2 << 0 << "" << "ConfigOperation" << "[Save Config]";
        QTest::newRow("time changed") << 1 << 1 << "TimeChanged" << "SystemManager" << "[Time Changed]Check Time";
        // The trailing blank is enough to miss the lookup, so the content is shown as it came,
        // blank included.
        QTest::newRow("time changed blank") << 1 << 1 << "TimeChanged " << "SystemManager" << "[Time Changed]TimeChanged ";
        QTest::newRow("ntp error") << 1 << 4 << "ServerError" << "SystemManager" << "[NTP]Server Error";
        // Some sub types have a fixed text and drop the content, as this one does; others, such as
        // the reboot below, append it.
        QTest::newRow("recover time") << 1 << 3 << "anything" << "SystemManager" << "Recover Time";
        QTest::newRow("reboot") << 1 << 6 << "power" << "SystemManager" << "[Reboot]power";
        QTest::newRow("disk over") << 3 << 2 << "x" << "StorageManager" << "Disk Over";
        // For alarms the sub type carries both the phase and the kind of event: 3 and 63 are both
        // Motion Detect, but only 3 is a start. "Channel" is added after the number for Motion
        // Detect and Alarm Manual, but not for Video Split.
        QTest::newRow("alarm start motion") << 4 << 3 << "2" << "AlarmEvent" << "[Event Start]Motion Detect2 Channel";
        QTest::newRow("alarm stop split") << 4 << 21 << "X" << "AlarmEvent" << "[Event Stop]Video SplitX";
        // Phases other than start and stop have no name, so the brackets stay empty while the kind
        // is still resolved.
        QTest::newRow("alarm phase 3") << 4 << 47 << "1" << "AlarmEvent" << "[]Alarm Manual1 Channel";
        QTest::newRow("alarm phase 4") << 4 << 63 << "1" << "AlarmEvent" << "[]Motion Detect1 Channel";
        QTest::newRow("alarm negative kind") << 4 << -1 << "c" << "AlarmEvent" << "c";
        QTest::newRow("record") << 5 << 1 << "ignored" << "RecordOperation" << "[Record]Timing Record";
        QTest::newRow("logout") << 6 << 1 << "ignored" << "UserManager" << "Logout";
        QTest::newRow("login") << 6 << 0 << "admin" << "UserManager" << "[Login]admin";
        QTest::newRow("file access") << 7 << 2 << "a.h264" << "FileAccess" << "[File Access]a.h264";
        // The main type is known, so the type text stays, and the remark falls back to the bare
        // content.
        QTest::newRow("unknown sub type") << 7 << 9 << "raw" << "FileAccess" << "raw";
        // A main type outside 1 to 7 gives no text at all; even the content is dropped.
        QTest::newRow("main 0") << 0 << 0 << "c" << "" << "";
        QTest::newRow("main 8") << 8 << 0 << "c" << "" << "";
        QTest::newRow("main -1") << -1 << 0 << "c" << "" << "";
    }

    void deviceLogTexts()
    {
        QFETCH(int, main);
        QFETCH(int, sub);
        QFETCH(QString, content);
        QFETCH(QString, type);
        QFETCH(QString, remark);
        const CDeviceLogText text = CDeviceLogText::convert(main, sub, content);
        QCOMPARE(text.strType, type);
        QCOMPARE(text.strRemark, remark);
        // The sub type text is checked only for unknown main types, where it must be empty like
        // the other two.
        if (type.isEmpty())
            QVERIFY(text.strSubType.isEmpty());
    }

    void clientTexts_data()
    {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("remark");
        QTest::newRow("main stream") << 5 << "Main" << "Start Preview" << "Stream Type:Main Stream";
        // The word is found anywhere in the info, and "Main" is tried before "Sub", so a text
        // holding both counts as the main stream.
        QTest::newRow("main in a word, before sub") << 6 << "SubMainly" << "Stop Preview" << "Stream Type:Main Stream";
        QTest::newRow("sub stream") << 7 << "Sub" << "Start Record" << "Stream Type:Sub Stream";
        QTest::newRow("local playback") << 9 << "Local Playback" << "Start Playback" << "Local Playback";
        // The remark is the fixed text, so the trailing 3 is lost.
        QTest::newRow("device playback") << 10 << "Device Playback 3" << "Stop Playback" << "Device Playback";
        QTest::newRow("tour kind") << 23 << "plain" << "Call Tour" << "plain";
        QTest::newRow("kind 3 has no text") << 3 << "" << "" << "";
        // The search is case-sensitive: "main" in lower case is not recognised and comes back as
        // it is.
        QTest::newRow("kind 0 has no text") << 0 << "main" << "" << "main";
        QTest::newRow("kind 24 has no text") << 24 << "x" << "" << "x";
    }

    void clientTexts()
    {
        QFETCH(int, sub);
        QFETCH(QString, info);
        QFETCH(QString, type);
        QFETCH(QString, remark);
        QCOMPARE(CLogInfoClient::typeText(sub), type);
        QCOMPARE(CLogInfoClient::remarkText(info), remark);
    }

    // A page holds 128 entries, and a count of 129 means that one more was found beyond it. So 128
    // gives no "next" and 129 does.
    void pagingButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("first, empty") << 0 << 0 << false << false;
        QTest::newRow("first, full without more") << 0 << 128 << false << false;
        QTest::newRow("first, more") << 0 << 129 << false << true;
        QTest::newRow("later, more") << 3 << 129 << true << true;
        QTest::newRow("later, last") << 3 << 12 << true << false;
        QTest::newRow("later, empty") << 3 << 0 << true << false;
        // Pages count from 0, so 127 is the 128th and last one kept; "next" stays off although
        // there are more entries.
        QTest::newRow("last kept page") << 127 << 129 << true << false;
        QTest::newRow("negative page") << -1 << 129 << false << false;
        // A count above 129 is out of range and turns both buttons off, even on page 2, where
        // "previous" would otherwise be on.
        QTest::newRow("count beyond") << 2 << 130 << false << false;
    }

    void pagingButtons()
    {
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        // The pair holds "previous" first and "next" second.
        const auto state = CLogInfoClient::pagingState(page, count);
        QCOMPARE(state.first, previous);
        QCOMPARE(state.second, next);
    }

    void csvQuoting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << "abc" << QByteArray("\"abc\"");
        QTest::newRow("empty") << "" << QByteArray("\"\"");
        QTest::newRow("quote doubled") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("comma kept inside quotes") << "a,b" << QByteArray("\"a,b\"");
        // A carriage return with its line feed becomes one space, not two, and a lone one of
        // either kind also becomes one.
        QTest::newRow("line breaks") << "a\r\nb\nc\rd" << QByteArray("\"a b c d\"");
        QTest::newRow("formula =") << "=1+2" << QByteArray("\"'=1+2\"");
        QTest::newRow("formula +") << "+1" << QByteArray("\"'+1\"");
        QTest::newRow("formula -") << "-1" << QByteArray("\"'-1\"");
        QTest::newRow("formula @") << "@SUM(A1)" << QByteArray("\"'@SUM(A1)\"");
        // A leading tab counts as a formula start. The apostrophe goes in front of it and the tab
        // itself is kept.
        QTest::newRow("formula after tab") << "\t=1+2" << QByteArray("\"'\t=1+2\"");
        // The mark is decided on the text before line breaks are replaced: the leading carriage
        // return earns the apostrophe and then turns into a space.
        QTest::newRow("formula after carriage return") << "\r=1+2" << QByteArray("\"' =1+2\"");
        QTest::newRow("inner = kept") << "a=b" << QByteArray("\"a=b\"");
        // Unlike a leading carriage return, a leading line feed earns no mark. It becomes a space,
        // and the cell then starts with that.
        QTest::newRow("line break before a formula sign: not marked") << "\n=1" << QByteArray("\" =1\"");
        // Both rules apply to one cell: the apostrophe goes before the = and the two inner quotes
        // are doubled, all inside the outer pair.
        QTest::newRow("formula with a quote") << "=\"x\"" << QByteArray("\"'=\"\"x\"\"\"");
        QTest::newRow("line break before a quote") << "a\r\n\"b\"" << QByteArray("\"a \"\"b\"\"\"");
        QTest::newRow("inner tab kept") << "a\tb" << QByteArray("\"a\tb\"");
        // Characters GBK has no place for are dropped by the codec: the cell is judged on what is left.
        const ushort dropped[] = {0x202E, 0x200B, 0x200E, 0x2066, 0x061C, 0xFEFF, 0x00AD};
        // Adds two rows for each character. addRow formats the row name, so a failure names the
        // code point.
        for (const ushort c : dropped) {
            QTest::addRow("U+%04X before =", c) << QString(QChar(c)) + "=1+2" << QByteArray("\"'=1+2\"");
            QTest::addRow("U+%04X before @", c) << QString(QChar(c)) + "@SUM(A1)" << QByteArray("\"'@SUM(A1)\"");
        }
        QTest::newRow("two dropped marks before -") << QString::fromUtf8("\u200B\u202E-1") << QByteArray("\"'-1\"");
        QTest::newRow("a dropped mark before a tab") << QString::fromUtf8("\u2066\t=1") << QByteArray("\"'\t=1\"");
        // With the mark dropped, the cell starts with a carriage return and is marked for that.
        // The pair of line break characters then shrinks to one space.
        QTest::newRow("a dropped mark before a carriage return")
            << QString::fromUtf8("\u200E\r\n=1") << QByteArray("\"' =1\"");
        QTest::newRow("only a dropped mark") << QString::fromUtf8("\u202E") << QByteArray("\"\"");
        QTest::newRow("a dropped mark inside") << QString::fromUtf8("a\u200B=b") << QByteArray("\"a=b\"");
        // Characters the codec writes as "?": the cell starts with "?", which no spreadsheet runs.
        QTest::newRow("U+2212 written as ?") << QString::fromUtf8("\u2212=1") << QByteArray("\"?=1\"");
        // This character takes two QChars in the string, a surrogate pair, but comes out as a
        // single question mark.
        QTest::newRow("U+1F600 written as ?") << QString::fromUtf8("\U0001F600+1") << QByteArray("\"?+1\"");
        QTest::newRow("a lone surrogate written as ?") << QString(QChar(0xD800)) + "=1" << QByteArray("\"?=1\"");
        // Characters GBK holds keep their two bytes; a full-width sign is no formula sign.
        QTest::newRow("full-width =") << QString::fromUtf8("\uFF1D1") << QByteArray("\"\xA3\xBD" "1\"");
        // The cell starts with a Chinese character, so the = behind it is an inner one and gets no
        // apostrophe.
        QTest::newRow("GBK text before =") << QString::fromUtf8("前=1") << "\"" + gbk("前") + "=1\"";
        QTest::newRow("GBK text after =") << QString::fromUtf8("=前") << "\"'=" + gbk("前") + "\"";
    }

    void csvQuoting()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, written);
        QCOMPARE(CLogCsvFile::quoteField(field), written);
        // A line holds the same bytes between its commas.
        QCOMPARE(CLogCsvFile::encodeLine({"1", field, "2"}), "\"1\"," + written + ",\"2\"\n");
    }

    void csvHeaderBytes()
    {
        // The headers are compared with bytes written out in hex rather than with gbk(), so the
        // expected value does not itself depend on a codec.
        const QByteArray client = CLogCsvFile::encodeLine(CLogInfoClient::csvHeader());
        QCOMPARE(client.size(), 51);
        QCOMPARE(client, QByteArray::fromHex("22D0F2BAC5222C22CAB1BCE4222C22D3C3BBA7C3FB222C22C0E0D0CD222C22C9E8B1B8222C"
                                             "22CDA8B5C0222C22B1B8D7A2220A"));
        QCOMPARE(CLogCsvFile::encodeLine(CDeviceLogExport::csvHeader()),
                 QByteArray::fromHex("22D0F2BAC5222C22CAB1BCE4222C22D3C3BBA7C3FB222C22C0E0D0CD222C22B1B8D7A2220A"));
        // Text of the entries goes out in GBK too, also next to plain ASCII fields.
        QCOMPARE(CLogCsvFile::encodeLine({QString::fromUtf8("前门")}), "\"" + gbk("前门") + "\"\n");
        // Cells are judged one by one: "a=1" is left alone, the second gets the apostrophe, and
        // the empty one is still written as a pair of quotes.
        QCOMPARE(CLogCsvFile::encodeLine({"a=1", QString::fromUtf8("=前门"), ""}),
                 "\"a=1\",\"'=" + gbk("前门") + "\",\"\"\n");
        QCOMPARE(CLogCsvFile::encodeLine({"x\ny", "7"}), QByteArray("\"x y\",\"7\"\n"));
    }

    void exportNamesAreUnique()
    {
        QTemporaryDir dir;
        const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
        CLogCsvFile first;
        // The "log" folder does not exist yet, so create has to make it. It also writes the header
        // line, which is why "h" leads the contents below.
        QVERIFY(first.create(dir.path() + "/log", "Device_Log_%1.csv", when, {"h"}));
        CLogCsvFile second; // same second, while the first one still runs
        QVERIFY(second.create(dir.path() + "/log", "Device_Log_%1.csv", when, {"h"}));
        QVERIFY(first.writeLine({"1"}));
        QVERIFY(second.writeLine({"2"}));
        QVERIFY(first.finish());
        QVERIFY(second.finish());
        // The %1 in the pattern stands for the given time, written as 2024-05-06-07-08-09. A
        // repeat gets " (2)" before the extension.
        QCOMPARE(first.path(), dir.path() + "/log/Device_Log_2024-05-06-07-08-09.csv");
        QCOMPARE(second.path(), dir.path() + "/log/Device_Log_2024-05-06-07-08-09 (2).csv");
        QCOMPARE(readLogText(first.path()), QByteArray("\"h\"\n\"1\"\n"));
        QCOMPARE(readLogText(second.path()), QByteArray("\"h\"\n\"2\"\n"));
        CLogCsvFile third; // after both: the next free name
        QVERIFY(third.create(dir.path() + "/log", "Device_Log_%1.csv", when, {"h"}));
        QVERIFY(third.finish());
        QCOMPARE(third.path(), dir.path() + "/log/Device_Log_2024-05-06-07-08-09 (3).csv");
        // Read again to show that creating the third export left the finished first one untouched.
        QCOMPARE(readLogText(first.path()), QByteArray("\"h\"\n\"1\"\n"));
    }

    // Whatever lies under the export's names (a link that leads nowhere or to a file, a FIFO, a
    // folder, a file) is neither written through nor replaced: the export takes the next free name.
    void exportNamesTakenByLinks_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("dangling links") << "dangling";
        QTest::newRow("links to a file") << "file link";
        QTest::newRow("links to a folder") << "folder link";
        QTest::newRow("FIFOs") << "fifo";
        QTest::newRow("files") << "file";
    }

    void exportNamesTakenByLinks()
    {
        QFETCH(QString, planted);
        QTemporaryDir dir;
        const QString log = dir.path() + "/log";
        const QString outside = dir.path() + "/outside";
        // mkpath creates missing parents as well, so this makes both "outside" and the folder in
        // it.
        QVERIFY(QDir().mkpath(log) && QDir().mkpath(outside + "/folder"));
        QFile target(outside + "/target.csv");
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("keep") == 4);
        // Closing writes the buffered bytes out, so the copies made below hold the full content.
        target.close();
        const QStringList names{"Device_Log_2024-05-06-07-08-09.csv", "Device_Log_2024-05-06-07-08-09 (2).csv"};
        // Takes the plain name and the "(2)" name, so that the export has to pass over two
        // obstacles in a row and end at "(3)".
        for (int i = 0; i < names.size(); ++i) {
            const QString at = log + "/" + names.at(i);
            // The links point at new0.csv and new1.csv, which do not exist. QFile::exists follows
            // links and reports such a name as free, while opening it for writing would create the
            // file in "outside".
            if (planted == "dangling")
                QVERIFY(QFile::link(outside + QString("/new%1.csv").arg(i), at));
            else if (planted == "file link")
                QVERIFY(QFile::link(target.fileName(), at));
            else if (planted == "folder link")
                QVERIFY(QFile::link(outside + "/folder", at));
            else if (planted == "fifo")
                QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
            else
                QVERIFY(QFile::copy(target.fileName(), at));
        }
        CLogCsvFile file;
        QVERIFY2(file.create(log, "Device_Log_%1.csv", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), {"h"}),
                 qPrintable(file.errorString()));
        QVERIFY(file.writeLine({"=1"}));
        QVERIFY(file.finish());
        QCOMPARE(file.path(), log + "/Device_Log_2024-05-06-07-08-09 (3).csv");
        // The name could be right and still be a link, so the type of the file is checked as well.
        QVERIFY(!QFileInfo(file.path()).isSymLink());
        QCOMPARE(readLogText(file.path()), QByteArray("\"h\"\n\"'=1\"\n"));
        // Nothing outside the export folder changed, and what was planted is still there.
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList({"folder", "target.csv"}));
        QCOMPARE(readLogText(target.fileName()), QByteArray("keep"));
        QVERIFY(QDir(outside + "/folder").isEmpty());
        // Two planted entries plus the export make 3. QDir::System is needed in the filter,
        // because Qt otherwise leaves broken links and FIFOs out of the list.
        QCOMPARE(QDir(log).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 3);
    }

    // Every name the export may take is taken: it fails and says so, and writes nowhere.
    void exportWithEveryNameTaken()
    {
        QTemporaryDir dir;
        const QString log = dir.path() + "/log";
        QVERIFY(QDir().mkpath(log) && QDir().mkpath(dir.path() + "/outside"));
        // Takes the 100 names that create may try: the plain one for n = 1, then "(2)" to "(100)".
        // With fewer of them taken, create would find a free name and succeed.
        for (int n = 1; n <= 100; ++n) {
            const QString stem = "x_2024-05-06-07-08-09";
            const QString name = n == 1 ? stem + ".csv" : QString("%1 (%2).csv").arg(stem).arg(n);
            QVERIFY(QFile::link(dir.path() + QString("/outside/%1.csv").arg(n), log + "/" + name));
        }
        CLogCsvFile file;
        QVERIFY(!file.create(log, "x_%1.csv", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), {"h"}));
        // The message gives the plain name without a number, in the platform's own separators.
        QCOMPARE(file.errorString(), "No free file name for " + QDir::toNativeSeparators(log + "/x_2024-05-06-07-08-09.csv"));
        // After a failed create the object refuses further use, so a caller that missed the first
        // error still gets false from the later steps.
        QVERIFY(!file.writeLine({"1"}));
        QVERIFY(!file.finish());
        // The planted links all dangle into this folder, so a write through one of them would
        // leave a file here.
        QVERIFY(QDir(dir.path() + "/outside").isEmpty());
    }

    // An export that is dropped before it finishes leaves no file.
    void abandonedExportLeavesNoFile()
    {
        QTemporaryDir dir;
        QString path;
        {
            // The inner block ends the object's life without a call to finish, which leaves the
            // cleanup to its destructor.
            CLogCsvFile file;
            QVERIFY(file.create(dir.path(), "x_%1.csv", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), {"h"}));
            QVERIFY(file.writeLine({"1"}));
            path = file.path();
            // While the export runs, the file already stands under its final name, so its absence
            // after the block shows that it was removed.
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void exportFailureIsReported()
    {
        QTemporaryDir dir;
        // A plain file sits where the path needs a folder, so "file/log" cannot be created,
        // whatever rights the test runs with.
        QFile blocker(dir.path() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CLogCsvFile file;
        QVERIFY(!file.create(dir.path() + "/file/log", "x_%1.csv", QDateTime::currentDateTime(), {"h"}));
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!file.writeLine({"1"}));
        QVERIFY(!file.finish());
    }

    void fileNameWord()
    {
        QCOMPARE(CLogCsvFile::fileNameWord("Operation"), QString("Operation"));
        // Each character that is not allowed becomes one underscore: the two dots and the slash
        // give three. Spaces, brackets and Chinese characters are kept.
        QCOMPARE(CLogCsvFile::fileNameWord("../a b/c"), QString("___a b_c"));
        QCOMPARE(CLogCsvFile::fileNameWord("Log(x)\t:*"), QString("Log(x)___"));
        QCOMPARE(CLogCsvFile::fileNameWord(QString::fromUtf8("操作")), QString::fromUtf8("操作"));
    }

    // The library delivers the export on its own thread: one call per record, then the end code
    // with no record. Lines are numbered from 1, the end code writes none and arrives on the GUI
    // thread after the file is complete.
    void deviceExportFromForeignThread()
    {
        QTemporaryDir dir;
        // Made with new and given no parent, because the exporter deletes itself after the end
        // code; the test waits for its destroyed signal instead of deleting it.
        auto* exporter = new CDeviceLogExport;
        QVERIFY(exporter->create(dir.path(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))));
        // Taken now, since the exporter may be gone by the time the path is compared.
        const QString path = exporter->path();
        QThread* guiThread = QThread::currentThread();
        QThread* finishedOn = nullptr;
        QList<int> codes;
        QByteArray contentAtFinish;
        // A queued connection with the test object as context runs the lambda in the GUI thread's
        // event loop. The file is read inside it, to show that the content is complete at the
        // moment the signal arrives and not just later.
        connect(exporter, &CDeviceLogExport::finished, this,
                [&](int code, const QString& error, const QString& donePath) {
                    finishedOn = QThread::currentThread();
                    codes << code;
                    QVERIFY(error.isEmpty());
                    QCOMPARE(donePath, path);
                    contentAtFinish = readLogText(path);
                },
                Qt::QueuedConnection);
        // Set up before the thread starts, so that the signal cannot be missed.
        QSignalSpy destroyed(exporter, &QObject::destroyed);
        std::thread library([exporter] {
            tagTavu_LogInfo a = deviceRecord(2, 0, "admin", "GUISet", 1);
            tagTavu_LogInfo b = deviceRecord(4, 3, "System", "2", 2);
            // The user holds a comma and quotes, and the info starts with a formula sign, so this
            // record takes the quoting rules through the whole export.
            tagTavu_LogInfo c = deviceRecord(1, 1, "ad,\"min\"", "=cmd", 3);
            CDeviceLogExport::callback(&a, Tavu_LogExport_Entry, exporter);
            CDeviceLogExport::callback(&b, Tavu_LogExport_Entry, exporter);
            CDeviceLogExport::callback(&c, Tavu_LogExport_Entry, exporter);
            CDeviceLogExport::callback(nullptr, Tavu_LogExport_Finished, exporter);
        });
        // All four calls have returned after this. The lambda has not run yet, because the GUI
        // thread handles no events until the QTRY line below.
        library.join();
        // Handles events until the end code has arrived or the time runs out. The list must hold
        // that code alone: the three entries emit no signal.
        QTRY_COMPARE(codes, QList<int>{Tavu_LogExport_Finished});
        QCOMPARE(finishedOn, guiThread);
        QTRY_COMPARE(destroyed.count(), 1);
        QByteArray expected = CLogCsvFile::encodeLine(CDeviceLogExport::csvHeader());
        expected += "\"1\",\"2024-05-06 07:01:09\",\"admin\",\"ConfigOperation\",\"[Save Config]GUI\"\n";
        expected += "\"2\",\"2024-05-06 07:02:09\",\"System\",\"AlarmEvent\",\"[Event Start]Motion Detect2 Channel\"\n";
        // The remark starts with "[", not with the = from the record, so it gets no apostrophe.
        // The quotes in the user name are doubled and its comma stays inside the cell.
        expected += "\"3\",\"2024-05-06 07:03:09\",\"ad,\"\"min\"\"\",\"SystemManager\",\"[Time Changed]=cmd\"\n";
        QCOMPARE(contentAtFinish, expected);
        // A null user pointer is ignored.
        CDeviceLogExport::callback(nullptr, Tavu_LogExport_Finished, nullptr);
    }
};

KESTO_TEST(TestLogTexts)
#include "tst_logtexts.moc"
