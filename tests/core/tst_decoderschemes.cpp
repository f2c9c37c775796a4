/*
 * Checks a scheme store by going in and out through its files, its text streams and its add and
 * delete calls, and comparing exact bytes, result codes, names and ids. loadFile() sets the path
 * that saveFile() later writes to, even when that file is missing, so several tests first load a
 * file that does not exist. The result code and isPartlyRead() are judged apart, since a scheme
 * can be skipped while the load still returns 0. One temporary folder serves the whole class, so
 * the test functions use file names of their own, and the rows of one function overwrite the same
 * file.
 */
#include "testregistry.h"

#include "decoder/cxmldecoderpreprogrammanager.h"
#include "fifowatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

using Store = CXmlDecoderPreProgramManager;

// An unreadable file gives empty bytes, which match none of the expected documents, as doc() puts
// at least its header and root around a body.
QByteArray readSchemeFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeSchemeFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Serves both as input and as the expected bytes of a saved file, so the header and line breaks
// have to match what saveFile() writes. A body meant for comparison brings its own indents and
// line ends.
QByteArray doc(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PPRPROGRAM>\n" + body + "</PPRPROGRAM>\n";
}

// Names come in the order of the map, which goes by id and not by place in the file: the row with
// ids 1, 2147483647 and 3 expects A, C, B.
QStringList names(Store& store)
{
    QStringList out;
    for (PREPROGRAM* p : *store.GetPreProgramMap())
        out << p->strName;
    return out;
}

} // namespace

// The TV wall's scheme file: what it reads, what it refuses, what it writes and how it names and
// numbers schemes.
class TstDecoderSchemes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void writesTheFileLayout()
    {
        Store store;
        // A missing file gives FileFailed but does not count as partly read, unlike a file that is
        // there and cannot be read. The path is kept for the save further down.
        QCOMPARE(store.loadFile(path("layout.xml").toLocal8Bit().constData()), int(Store::FileFailed));
        QVERIFY(!store.isPartlyRead());
        PREPROGRAM* hall = store.AddPreProgram(QStringLiteral("Hall"));
        hall->bUsed = true;
        auto* wnd = new DECODER_WND;
        wnd->lDeviceID = 7;
        wnd->strName = QStringLiteral("Wall \"A\" & B");
        // QRect's right and bottom edges lie inside the rectangle: -6 + 100 - 1 = 93 and 20 + 80 -
        // 1 = 99 are the edges expected in the file.
        wnd->rect = QRect(-6, 20, 100, 80);
        hall->lstWnd << wnd;
        // Left out of the file: a null rectangle and a negative device id.
        auto* empty = new DECODER_WND;
        empty->lDeviceID = 8;
        hall->lstWnd << empty;
        auto* lost = new DECODER_WND;
        lost->lDeviceID = -1;
        lost->rect = QRect(0, 0, 10, 10);
        hall->lstWnd << lost;
        store.AddPreProgram(QStringLiteral("Empty"));
        QCOMPARE(store.saveFile(), 0);
        // A name with double quotes in it is put between single quotes and still has them escaped.
        // The counter after ids 1 and 2 stands at 3.
        QCOMPARE(readSchemeFile(path("layout.xml")),
                 doc("    <PROGRAM id=\"1\" name=\"Hall\" used=\"1\">\n"
                     "        <WND devID=\"7\" name='Wall &quot;A&quot; &amp; B' left=\"-6\" top=\"20\" right=\"93\" "
                     "bottom=\"99\" />\n"
                     "    </PROGRAM>\n"
                     "    <PROGRAM id=\"2\" name=\"Empty\" used=\"0\" />\n"
                     "    <GLOBAL index=\"3\" />\n"));

        // Read back, every field and the negative edge as written.
        Store again;
        QCOMPARE(again.loadFile(path("layout.xml").toLocal8Bit().constData()), 0);
        QCOMPARE(names(again), QStringList({"Hall", "Empty"}));
        PREPROGRAM* read = again.GetPreProgram(1);
        QVERIFY(read && read->bUsed);
        QCOMPARE(read->lstWnd.size(), 1);
        QCOMPARE(read->lstWnd.first()->lDeviceID, 7L);
        QCOMPARE(read->lstWnd.first()->strName, QStringLiteral("Wall \"A\" & B"));
        QCOMPARE(read->lstWnd.first()->rect, QRect(-6, 20, 100, 80));
        QCOMPARE(again.nextID(), qint64(3));
    }

    void emptyStoreWritesOnlyGlobal()
    {
        Store store;
        // The load finds no file and serves to set the path; without it saveFile() returns
        // InvalidParam, as parameterErrors() shows.
        store.loadFile(path("fresh.xml").toLocal8Bit().constData());
        QCOMPARE(store.saveFile(), 0);
        QCOMPARE(readSchemeFile(path("fresh.xml")), doc("    <GLOBAL index=\"1\" />\n"));
    }

    void loadResults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("partly");

        // Ids 1 and 3 leave room for a faulty scheme with id 2 between them, so A and C in the
        // result show that reading went on past the fault.
        const QByteArray good = "<PROGRAM id=\"1\" name=\"A\" used=\"0\" />";
        const QByteArray later = "<PROGRAM id=\"3\" name=\"C\" used=\"0\" />";
        QTest::newRow("well formed") << doc(good + later + "<GLOBAL index=\"4\" />") << 0
                                     << QStringList({"A", "C"}) << false;
        QTest::newRow("no XML") << QByteArray("<PPRPROGRAM><PROGRAM") << int(Store::FileFailed) << QStringList()
                                << true;
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\" ?><OTHER />") << int(Store::NoRoot)
                                 << QStringList() << true;
        QTest::newRow("program without id")
            << doc(good + "<PROGRAM name=\"B\" used=\"0\" />" + later) << int(Store::MissingNumber)
            << QStringList({"A", "C"}) << true;
        QTest::newRow("program without used")
            << doc(good + "<PROGRAM id=\"2\" name=\"B\" />" + later) << int(Store::MissingNumber)
            << QStringList({"A", "C"}) << true;
        QTest::newRow("program without name")
            << doc(good + "<PROGRAM id=\"2\" used=\"0\" />" + later) << int(Store::MissingText)
            << QStringList({"A", "C"}) << true;
        // devID counts as text here: its absence gives MissingText, while a missing edge gives
        // MissingNumber. The faulty window costs the whole scheme B.
        QTest::newRow("window without devID")
            << doc(good + "<PROGRAM id=\"2\" name=\"B\" used=\"0\"><WND name=\"x\" left=\"0\" top=\"0\" "
                          "right=\"9\" bottom=\"9\" /></PROGRAM>" + later)
            << int(Store::MissingText) << QStringList({"A", "C"}) << true;
        QTest::newRow("window without name")
            << doc(good + "<PROGRAM id=\"2\" name=\"B\" used=\"0\"><WND devID=\"1\" left=\"0\" top=\"0\" "
                          "right=\"9\" bottom=\"9\" /></PROGRAM>" + later)
            << int(Store::MissingText) << QStringList({"A", "C"}) << true;
        QTest::newRow("window without bottom")
            << doc(good + "<PROGRAM id=\"2\" name=\"B\" used=\"0\"><WND devID=\"1\" name=\"\" left=\"0\" "
                          "top=\"0\" right=\"9\" /></PROGRAM>" + later)
            << int(Store::MissingNumber) << QStringList({"A", "C"}) << true;
        // The attribute is there but empty, so the result is 0 and the partly read mark is the
        // sole sign that a scheme was dropped.
        QTest::newRow("empty name skips only that scheme")
            << doc(good + "<PROGRAM id=\"2\" name=\"\" used=\"0\" />" + later) << 0 << QStringList({"A", "C"})
            << true;
        QTest::newRow("global without index") << doc(good + "<GLOBAL />") << int(Store::MissingNumber)
                                              << QStringList({"A"}) << true;
        // Numbers that do not fit: the scheme is refused, never wrapped into another id or edge.
        const auto withID = [&](const QByteArray& id) {
            return doc(good + "<PROGRAM id=\"" + id + "\" name=\"B\" used=\"0\" />" + later);
        };
        // One above INT_MAX; squeezed into an int it would typically turn into -2147483648.
        QTest::newRow("id above int") << withID("2147483648") << int(Store::MissingNumber) << QStringList({"A", "C"})
                                      << true;
        QTest::newRow("id beyond 64 bits") << withID("99999999999999999999") << int(Store::MissingNumber)
                                           << QStringList({"A", "C"}) << true;
        QTest::newRow("negative id") << withID("-1") << int(Store::MissingNumber) << QStringList({"A", "C"}) << true;
        QTest::newRow("largest id") << withID("2147483647") << 0 << QStringList({"A", "C", "B"}) << false;
        const auto withEdges = [&](const QByteArray& left, const QByteArray& right) {
            return doc(good + "<PROGRAM id=\"2\" name=\"B\" used=\"0\"><WND devID=\"1\" name=\"\" left=\"" + left
                       + "\" top=\"0\" right=\"" + right + "\" bottom=\"9\" /></PROGRAM>" + later);
        };
        // -2147483648 still fits an int and is refused all the same: edges are held to a narrower
        // range, whose ends at plus and minus kMaxCoordinate are accepted below.
        QTest::newRow("edge at -2^31") << withEdges("-2147483648", "9") << int(Store::MissingNumber)
                                       << QStringList({"A", "C"}) << true;
        QTest::newRow("edge at 2^31") << withEdges("0", "2147483648") << int(Store::MissingNumber)
                                      << QStringList({"A", "C"}) << true;
        QTest::newRow("edges at the coordinate limit")
            << withEdges(QByteArray::number(-Store::kMaxCoordinate), QByteArray::number(Store::kMaxCoordinate)) << 0
            << QStringList({"A", "B", "C"}) << false;
        // Replacing a scheme by a later one with its id is no loss: result 0 and no partly read
        // mark.
        QTest::newRow("same id twice keeps the later")
            << doc(good + "<PROGRAM id=\"1\" name=\"A2\" used=\"0\" />") << 0 << QStringList({"A2"}) << false;
    }

    void loadResults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(QStringList, kept);
        QFETCH(bool, partly);
        // Rewritten from the start for each row, so what the save of the row before left in it is
        // gone.
        const QString file = path("load.xml");
        QVERIFY(writeSchemeFile(file, content));
        Store store;
        QCOMPARE(store.loadFile(file.toLocal8Bit().constData()), result);
        QCOMPARE(names(store), kept);
        QCOMPARE(store.isPartlyRead(), partly);
        // A later save creates or replaces the file at the remembered path, and clears the mark.
        QCOMPARE(store.saveFile(), 0);
        QVERIFY(!store.isPartlyRead());
    }

    // A FIFO at the file's place is a file that cannot be read, refused at once (opening it would
    // wait for a writer for ever).
    void fifoCannotBeRead()
    {
        const QString file = path("fifo.xml");
        KestoTest::FifoWatch fifo(file);
        QVERIFY(fifo.isMade());
        Store store;
        // Added first so that the empty map below shows a failed load dropping the schemes the
        // store held.
        store.AddPreProgram(QStringLiteral("Gone"));
        QCOMPARE(store.loadFile(file.toLocal8Bit().constData()), int(Store::FileFailed));
        QVERIFY(store.GetPreProgramMap()->isEmpty());
        QVERIFY(store.isPartlyRead());
        QVERIFY(!fifo.blocked());
    }

    void parameterErrors()
    {
        Store store;
        QCOMPARE(store.loadFile(nullptr), int(Store::InvalidParam));
        QCOMPARE(store.saveFile(), int(Store::InvalidParam));
        // An empty path is a file that cannot be read, and leaves nothing to save to.
        store.AddPreProgram(QStringLiteral("Gone"));
        QCOMPARE(store.loadFile(""), int(Store::FileFailed));
        QVERIFY(store.GetPreProgramMap()->isEmpty());
        QVERIFY(!store.isPartlyRead());
        QCOMPARE(store.saveFile(), int(Store::InvalidParam));
        QCOMPARE(store.formStream(nullptr), int(Store::InvalidParam));
        QCOMPARE(store.lastError(), QStringLiteral("Invalid Param"));
        QCOMPARE(store.formStream("<PPRPROGRAM"), int(Store::FileFailed));
        QCOMPARE(store.lastError(), QStringLiteral("Document Parse Data Failed, Maybe Invalid XML Format"));
        int length = 0;
        QCOMPARE(store.toStream(nullptr, 10, length), int(Store::InvalidParam));
        // Sixteen bytes cannot hold even an XML declaration with its version, so the call has to
        // report failure instead of handing back a cut text.
        char small[16];
        QCOMPARE(store.toStream(small, sizeof small, length), int(Store::FileFailed));
        QCOMPARE(store.lastError(), QStringLiteral("Document to String Failed"));
        // A path into a folder that does not exist cannot be written.
        store.loadFile(path("missing/DecoderXml.xml").toLocal8Bit().constData());
        QCOMPARE(store.saveFile(), int(Store::FileFailed));
    }

    void streamRoundTrip()
    {
        Store store;
        PREPROGRAM* p = store.AddPreProgram(QStringLiteral("Plan"));
        auto* wnd = new DECODER_WND;
        // More than 32 bits can hold, so a device id narrowed anywhere on the way would come back
        // changed. Scheme ids, in contrast, stop at INT_MAX.
        wnd->lDeviceID = 5000000000L; // ids are kept whole
        wnd->strName = QStringLiteral("D");
        wnd->rect = QRect(1950, 980, 100, 80);
        p->lstWnd << wnd;
        // Filled with a byte other than zero, so the zero found at buffer[length] was written by
        // toStream(). length leaves that terminator out.
        QByteArray buffer(4096, '\xff');
        int length = 0;
        QCOMPARE(store.toStream(buffer.data(), buffer.size(), length), 0);
        QCOMPARE(buffer.at(length), '\0');
        const QByteArray text = buffer.left(length);
        QVERIFY(text.startsWith("<?xml"));

        Store other;
        other.AddPreProgram(QStringLiteral("Before"));
        QCOMPARE(other.formStream(text.constData()), 0);
        QCOMPARE(names(other), QStringList({"Plan"})); // id 1 of the text replaced the store's id 1
        QCOMPARE(other.GetPreProgram(1)->lstWnd.first()->lDeviceID, 5000000000L);
        QCOMPARE(other.GetPreProgram(1)->lstWnd.first()->rect, QRect(1950, 980, 100, 80));
    }

    void naming_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("given");
        QTest::newRow("free") << QStringList() << "Plan" << "Plan";
        QTest::newRow("taken") << QStringList({"Plan"}) << "Plan" << "Plan 1";
        QTest::newRow("taken twice") << QStringList({"Plan", "Plan 1"}) << "Plan" << "Plan 2";
        // The lowest free number is taken, not one above the highest: with Plan and Plan 2 there,
        // the new name is Plan 1.
        QTest::newRow("gap") << QStringList({"Plan", "Plan 2"}) << "Plan" << "Plan 1";
        // Names are compared exactly, so a different case or a trailing space makes a different
        // name and no number is added.
        QTest::newRow("case differs") << QStringList({"plan"}) << "Plan" << "Plan";
        QTest::newRow("space differs") << QStringList({"Plan "}) << "Plan" << "Plan";
    }

    void naming()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, asked);
        QFETCH(QString, given);
        Store store;
        for (const QString& name : existing)
            store.AddPreProgram(name);
        PREPROGRAM* p = store.AddPreProgram(asked);
        QCOMPARE(p->strName, given);
        QCOMPARE(store.GetPreProgram(given), p);
        QVERIFY(store.IsNameExist(given));
        QVERIFY(!p->bUsed);
    }

    void idsStayUnique_data()
    {
        QTest::addColumn<int>("addedBefore");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("next");
        // The next id is the larger of the file's index and its highest id plus one: here 9
        // against 2 + 1 = 3, in the next row 3 against 7 + 1 = 8.
        QTest::newRow("index above ids") << 0 << doc("<PROGRAM id=\"2\" name=\"A\" used=\"0\" /><GLOBAL index=\"9\" />")
                                         << 9;
        QTest::newRow("index below ids") << 0 << doc("<PROGRAM id=\"7\" name=\"A\" used=\"0\" /><GLOBAL index=\"3\" />")
                                         << 8;
        QTest::newRow("no global") << 0 << doc("<PROGRAM id=\"4\" name=\"A\" used=\"0\" />") << 5;
        // A document without schemes leaves the counter of a new store as it was.
        QTest::newRow("only global") << 0 << doc("<GLOBAL index=\"5\" />") << 1;
        QTest::newRow("only a global without index") << 0 << doc("<GLOBAL />") << 1;
        // Ids the store has handed out are not handed out again after a load with a lower counter.
        QTest::newRow("store ahead of the file")
            << 3 << doc("<PROGRAM id=\"2\" name=\"A\" used=\"0\" /><GLOBAL index=\"3\" />") << 4;
        // Three adds hand out ids 1 to 3 and leave the counter at 4, which the file's lower index
        // 2 must not pull back.
        QTest::newRow("store ahead, file without schemes") << 3 << doc("<GLOBAL index=\"2\" />") << 4;
    }

    void idsStayUnique()
    {
        QFETCH(int, addedBefore);
        QFETCH(QByteArray, content);
        QFETCH(int, next);
        const QString file = path("ids.xml");
        QVERIFY(writeSchemeFile(file, content));
        Store store;
        for (int i = 0; i < addedBefore; ++i)
            store.AddPreProgram(QStringLiteral("Earlier"));
        // The result is not compared, since a document whose GLOBAL has no index can give an error
        // and the next id must be right all the same.
        store.loadFile(file.toLocal8Bit().constData());
        QCOMPARE(store.AddPreProgram(QStringLiteral("New"))->nID, next);
    }

    // An add never takes an id in use, also when the counter has reached the end of int: it then
    // takes the lowest free id. The schemes read stay, and a save and a new load keep it so.
    void addNeverReplaces_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The first two ids come from the store that read the file, the third from a new store
        // that loads what the first one saved.
        QTest::addColumn<QList<int>>("added");
        const QByteArray one = "<PROGRAM id=\"1\" name=\"A\" used=\"0\" />";
        const QByteArray last = "<PROGRAM id=\"2147483647\" name=\"Z\" used=\"0\" />";
        QTest::newRow("largest id in use") << doc(one + last + "<GLOBAL index=\"2147483647\" />")
                                           << QList<int>{2, 3, 4};
        // INT_MAX is still free, so the first add takes it. The counter cannot go higher, and the
        // next adds fall back to the lowest free ids, 2 and then 3.
        QTest::newRow("counter at the largest id") << doc(one + "<GLOBAL index=\"2147483647\" />")
                                                   << QList<int>{INT_MAX, 2, 3};
        // An index outside int or below 1 does not fail the load; with id 1 in use the adds simply
        // go on at 2.
        QTest::newRow("counter beyond int") << doc(one + "<GLOBAL index=\"99999999999\" />") << QList<int>{2, 3, 4};
        QTest::newRow("counter below 1") << doc(one + "<GLOBAL index=\"-5\" />") << QList<int>{2, 3, 4};
    }

    void addNeverReplaces()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, added);
        const QString file = path("edge.xml");
        QVERIFY(writeSchemeFile(file, content));
        Store store;
        QCOMPARE(store.loadFile(file.toLocal8Bit().constData()), 0);
        const QStringList read = names(store);
        QList<int> ids;
        for (int i = 0; i < 2; ++i)
            ids << store.AddPreProgram(QStringLiteral("New"))->nID;
        // An add that took an id in use would replace a scheme and leave the count short.
        QCOMPARE(names(store).size(), read.size() + 2);
        for (const QString& name : read)
            QVERIFY(store.IsNameExist(name));

        // The counter is written as it stands and read back the same way.
        QCOMPARE(store.saveFile(), 0);
        Store again;
        QCOMPARE(again.loadFile(file.toLocal8Bit().constData()), 0);
        QCOMPARE(again.nextID(), store.nextID());
        ids << again.AddPreProgram(QStringLiteral("Later"))->nID;
        QCOMPARE(ids, added);
        QCOMPARE(names(again).size(), read.size() + 3);
    }

    // Reading stays in proportion to the file: a scheme of many different decoders reads as fast as
    // one of the same size that places one decoder over and over (a search of the windows read so far
    // for each window made the first ten times slower and more). Each is timed three times, the
    // fastest run counts, and the bound leaves room for a machine busy with other tests.
    void manyWindowsLoadQuickly()
    {
        const int windows = 20000;
        const auto scheme = [windows](bool bDistinct) {
            QByteArray body = "<PROGRAM id=\"1\" name=\"Wall\" used=\"1\">";
            body.reserve(windows * 80);
            for (int i = 0; i < windows; ++i) {
                // The ids 100000 to 119999 all have six digits, which keeps both documents the
                // same length. left stays within 0 to 999, so with right at 999 the narrowest
                // window is one unit wide and no rectangle is empty.
                body += "<WND devID=\"" + QByteArray::number(100000 + (bDistinct ? i : 0)) + "\" name=\"\" left=\""
                        + QByteArray::number(i % 1000) + "\" top=\"0\" right=\"999\" bottom=\"79\" />";
            }
            return doc(body + "</PROGRAM>");
        };
        const QByteArray distinct = scheme(true);
        const QByteArray repeated = scheme(false);
        QCOMPARE(distinct.size(), repeated.size());
        qint64 fastest[2] = {LLONG_MAX, LLONG_MAX};
        for (int run = 0; run < 3; ++run) {
            // Taking the two kinds in turn lets a slow spell of the machine fall on both. A new
            // store each time keeps earlier schemes out of the measurement.
            for (int kind = 0; kind < 2; ++kind) {
                Store store;
                QElapsedTimer timer;
                timer.start();
                QCOMPARE(store.formStream((kind == 0 ? distinct : repeated).constData()), 0);
                fastest[kind] = qMin(fastest[kind], timer.elapsed());
                QCOMPARE(store.GetPreProgram(1)->lstWnd.size(), windows);
            }
        }
        // With 30 ms for the repeated decoder, the distinct ones may take up to 219 ms; the added
        // 100 keeps the bound usable when the times are close to zero.
        QVERIFY2(fastest[0] < 4 * fastest[1] + 100,
                 QByteArray::number(fastest[0]) + " ms against " + QByteArray::number(fastest[1]) + " ms");
    }

    void deletingSavesAndIdsGrow()
    {
        const QString file = path("delete.xml");
        Store store;
        store.loadFile(file.toLocal8Bit().constData());
        store.AddPreProgram(QStringLiteral("A"));
        PREPROGRAM* b = store.AddPreProgram(QStringLiteral("B"));
        QVERIFY(!store.DelPreProgram(99));
        QVERIFY(!QFile::exists(file)); // a failed delete writes nothing
        // A successful delete writes the file by itself; no saveFile() is called here.
        QVERIFY(store.DelPreProgram(b->nID));
        // B had id 2 and is gone, yet the index stays at 3, so C gets 3 and the freed id is not
        // used again.
        QCOMPARE(readSchemeFile(file), doc("    <PROGRAM id=\"1\" name=\"A\" used=\"0\" />\n    <GLOBAL index=\"3\" />\n"));
        QCOMPARE(store.AddPreProgram(QStringLiteral("C"))->nID, 3);
    }

    // Two records of one decoder in a scheme are both kept, in file order, and written back as read
    // (the wall shows the last of them).
    void repeatedDecoderKeepsItsRecords()
    {
        const QString file = path("dupes.xml");
        // Written in the store's own layout, with index 2 following id 1, so that the save can be
        // compared byte for byte.
        const QByteArray content = doc("    <PROGRAM id=\"1\" name=\"A\" used=\"1\">\n"
                                       "        <WND devID=\"4\" name=\"first\" left=\"0\" top=\"0\" right=\"99\" bottom=\"79\" />\n"
                                       "        <WND devID=\"5\" name=\"other\" left=\"200\" top=\"0\" right=\"299\" bottom=\"79\" />\n"
                                       "        <WND devID=\"4\" name=\"second\" left=\"400\" top=\"0\" right=\"499\" bottom=\"79\" />\n"
                                       "    </PROGRAM>\n"
                                       "    <GLOBAL index=\"2\" />\n");
        QVERIFY(writeSchemeFile(file, content));
        Store store;
        QCOMPARE(store.loadFile(file.toLocal8Bit().constData()), 0);
        const QList<DECODER_WND*>& wnds = store.GetPreProgram(1)->lstWnd;
        QCOMPARE(wnds.size(), 3);
        QCOMPARE(wnds.at(0)->strName, QStringLiteral("first"));
        QCOMPARE(wnds.at(1)->strName, QStringLiteral("other"));
        QCOMPARE(wnds.at(2)->strName, QStringLiteral("second"));
        QCOMPARE(store.saveFile(), 0);
        QCOMPARE(readSchemeFile(file), content);
    }

    void longPathsAreKept()
    {
        // Two parts of 200 and 120 characters make the path longer than 320, past a fixed buffer
        // of 256 or 260 bytes, while each part stays within the usual 255 for a file name. The
        // load fails, and the path must still be whole.
        QByteArray longPath = m_dir.path().toLocal8Bit() + '/' + QByteArray(200, 'a') + '/' + QByteArray(120, 'b');
        Store store;
        store.loadFile(longPath.constData());
        QCOMPARE(store.path(), longPath);
    }
};

KESTO_TEST(TstDecoderSchemes)
#include "tst_decoderschemes.moc"
