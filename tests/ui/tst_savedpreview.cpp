/*
 * Checks that the layout of open live-view pages survives a trip through preview.xml. State set in
 * the CGlobalData singleton is saved by save_resume_preview, read back with CPreviewFile, and
 * restored by parse_resume_preview, which reopens the pages and queues their windows until
 * NeedResumePreview hands them out. The tests share that singleton, one file path and the page
 * factories, so pages and playing windows are reset after each test. A window belongs to the page
 * WndNo / 64: 130 lies on page 2. Files that are broken, missing or not regular must restore
 * nothing.
 */
#include "testregistry.h"
#include "clientsite.h"
#include "fifowatch.h"

#include "core/cappfolder.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "shell/cpreviewfile.h"
#include "core/globaldata.h"
#include "models/cmodelmanager.h"
#include "shell/savedpreview.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace KestoTest;

namespace {
// Stands in for a live-view page. Only a real live view takes a window count (the live-view
// tests check that); the restore must still open the page and queue its windows.
class LivePageStandIn : public QWidget
{
    Q_OBJECT
};

using Windows = QList<QList<int>>; // WndNo, DeviceID, Channel, Stream, Record, Audio

// Flattens the windows into plain numbers so that one QCOMPARE covers a whole page. The device id
// is narrowed to int here, so tests with ids wider than 32 bits compare lDeviceID directly
// instead.
Windows windowsOf(const CPreviewFile::Page& page)
{
    Windows out;
    for (const CPreviewFile::Window& w : page.windows)
        out << QList<int>{w.nWndNo, int(w.lDeviceID), w.nChannel, w.nStream, w.bRecord, w.bAudio};
    return out;
}

// A failed open is recorded as a test failure, but QVERIFY returns from this helper alone and the
// calling test runs on. The file is closed on return, so the caller can read the full text at
// once.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Takes every queued restart of the channels 0 to 15 of a device.
QList<QList<int>> takeQueue(long deviceId)
{
    QList<QList<int>> out;
    for (int channel = 0; channel < 16; ++channel) {
        int wnd = 0, stream = 0;
        bool record = false, audio = false;
        // Each successful call hands out one queued window and takes it off the queue, so the same
        // channel is asked again until it has no more. The result is therefore grouped by channel,
        // not in the order of queuing, and its columns are channel, window, stream, unlike those
        // of windowsOf.
        while (CGlobalData::Instance()->NeedResumePreview(deviceId, channel, wnd, stream, record, audio))
            out << QList<int>{channel, wnd, stream};
    }
    return out;
}
} // namespace

class TestSavedPreview : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // The folder passed to save_resume_preview and parse_resume_preview must be the one used here,
    // since both work on preview.xml inside the folder they are given.
    QString file() const { return m_site.dir.path() + "/preview.xml"; }

    // Closes the four live pages and forgets the playing windows. The queue of restarts is not
    // touched; a test that fills it empties it through takeQueue.
    static void resetPages()
    {
        CGlobalData* data = CGlobalData::Instance();
        for (int p = 0; p < 4; ++p) {
            data->SetRealWidgetShowed(p, false);
            data->SetRealWidgetPlayWndCount(p, 0);
        }
        // The list is fetched again on each pass because the removal changes it; an iterator held
        // across the removal could be left dangling.
        while (!data->GetRealPlayingList().isEmpty())
            data->RemoveRealPlayingDevice(data->GetRealPlayingList().first());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        CMainIni::initData();
    }

    void cleanupTestCase()
    {
        resetPages();
        m_site.stop();
        CFuncWidgetManager::setPageFactory(2, nullptr);
        CFuncWidgetManager::setPageFactory(3, nullptr);
    }

    void cleanup() { resetPages(); }

    // Open pages in page order with their playing windows; playback windows and windows of
    // closed pages are left out; record and sound are not kept.
    void saveFromState()
    {
        CGlobalData* data = CGlobalData::Instance();
        // Page 2 is opened before page 0 so that the checks below can tell page order from the
        // order of opening.
        data->SetRealWidgetShowed(2, true);
        data->SetRealWidgetPlayWndCount(2, 4);
        data->SetRealWidgetShowed(0, true);
        data->SetRealWidgetPlayWndCount(0, 1);
        // The arguments run device, channel, window, stream, record, audio. Both flags are true
        // here, so the zeros expected in the file show that they were dropped and not merely
        // unset.
        data->InsertRealPlayingDevice(5001, 3, 130, 1, true, true);
        data->InsertRealPlayingDevice(5000, 0, 70, 0, false, false);
        // 300 / 64 is 4, beyond the live pages 0 to 3.
        data->InsertRealPlayingDevice(5000, 1, 300, 0, false, false); // playback
        data->InsertRealPlayingDevice(5000, 2, 64, 0, false, false);  // page 1 is not open
        data->InsertRealPlayingDevice(5002, 7, 128, 1, false, false);
        QVERIFY(save_resume_preview(m_site.dir.path()));

        QFile raw(file());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray text = raw.readAll();
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
        // An open page without playing windows is still written, as an element that closes itself,
        // so that its window count comes back.
        QVERIFY(text.contains("<page PageNo=\"0\" WndCount=\"1\" Detach=\"0\" Actived=\"0\" />"));
        QVERIFY(text.contains("<Monitor WndNo=\"130\" DeviceID=\"5001\" Channel=\"3\" Stream=\"1\" Record=\"0\" Audio=\"0\" />"));

        QList<CPreviewFile::Page> pages;
        QVERIFY(CPreviewFile::read(file(), &pages));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].nPageNo, 0);
        QCOMPARE(pages[0].nWndCount, 1);
        QVERIFY(pages[0].windows.isEmpty());
        QCOMPARE(pages[1].nPageNo, 2);
        QCOMPARE(pages[1].nWndCount, 4);
        // Within a page the windows keep the order in which they were inserted, 130 before 128,
        // with no sorting by number. The extra parentheses keep the commas of the braces from
        // splitting the macro's arguments.
        QCOMPARE(windowsOf(pages[1]), (Windows{{130, 5001, 3, 1, 0, 0}, {128, 5002, 7, 1, 0, 0}}));
    }

    void noPageOpen()
    {
        QVERIFY(save_resume_preview(m_site.dir.path()));
        // The list starts with one page in it, so an empty result shows that read clears what the
        // caller passed in.
        QList<CPreviewFile::Page> pages{CPreviewFile::Page()};
        QVERIFY(CPreviewFile::read(file(), &pages));
        QVERIFY(pages.isEmpty());
    }

    void writeReadRoundTrip()
    {
        CPreviewFile::Page one;
        // Page 1 holds the windows 64 to 127; the two written below are its first and its last, so
        // an off-by-one in the page's range would lose one of them.
        one.nPageNo = 1;
        one.nWndCount = 9;
        CPreviewFile::Window a;
        a.nWndNo = 64;
        a.lDeviceID = 0x7fffffffffL; // wider than 32 bits
        a.nChannel = 5;
        a.nStream = 1;
        a.bRecord = true;
        one.windows << a;
        a.nWndNo = 127;
        a.lDeviceID = 12;
        a.bRecord = false;
        a.bAudio = true;
        one.windows << a;
        QVERIFY(CPreviewFile::write(file(), {one}));
        QList<CPreviewFile::Page> back;
        QVERIFY(CPreviewFile::read(file(), &back));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].nWndCount, 9);
        QCOMPARE(back[0].windows.size(), 2);
        QCOMPARE(back[0].windows[0].lDeviceID, 0x7fffffffffL);
        QCOMPARE(back[0].windows[0].bRecord, true);
        QCOMPARE(back[0].windows[1].nWndNo, 127);
        QCOMPARE(back[0].windows[1].bAudio, true);

        // The device id goes out unsigned, in full.
        one.windows.clear();
        // With a 64-bit long, -1 becomes 2^64 - 1 when taken as unsigned, the number looked for in
        // the raw text.
        a.lDeviceID = -1;
        one.windows << a;
        QVERIFY(CPreviewFile::write(file(), {one}));
        QFile raw(file());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().contains("DeviceID=\"18446744073709551615\""));
    }

    void writeFailsIntoMissingFolder()
    {
        // write does not create folders on the way to the file. It reports the failure even when
        // there are no pages to write.
        QVERIFY(!CPreviewFile::write(m_site.dir.path() + "/no/such/folder/preview.xml", {}));
    }

    // Each row must fail as a whole. Several name device 5000 in a complete entry ahead of the
    // damage, so a reader that kept what it had parsed so far would be noticed in malformed.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?><preview><page PageNo=\"0\" WndCount=\"4\">"
                                               "<Monitor WndNo=\"0\" DeviceID=\"5000\" Channel=\"0\"");
        QTest::newRow("not xml") << QByteArray("PageNo=0 WndNo=0");
        QTest::newRow("no preview") << QByteArray("<other><page PageNo=\"0\"><Monitor WndNo=\"0\" DeviceID=\"5000\" "
                                                  "Channel=\"0\" Stream=\"0\"/></page></other>");
        // The length is given because the text begins with a zero byte, at which a plain C string
        // would end: 3 bytes and the 9 of the tag make 12.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<preview>", 12);
        // The elements are opened and not closed, so the text is also unfinished. The depth is
        // there to catch a reader that recurses once per element and runs out of stack.
        QByteArray deep = "<?xml version=\"1.0\"?><preview><page PageNo=\"0\" WndCount=\"4\">"
                          "<Monitor WndNo=\"0\" DeviceID=\"5000\" Channel=\"0\"/>";
        for (int i = 0; i < 40000; ++i)
            deep += "<page>";
        QTest::newRow("40000 nested elements") << deep;
        QTest::newRow("cut in a reference") << QByteArray("<preview><page PageNo=\"0\"><Monitor WndNo=\"&#x");
        // The markup is complete after 91 characters; the 92nd byte is the zero, and it alone must
        // make the file unreadable.
        QTest::newRow("null byte") << QByteArray("<preview><page PageNo=\"0\"><Monitor WndNo=\"0\" DeviceID=\"5000\" "
                                                 "Channel=\"0\"/></page></preview>\0", 92);
    }
    void malformed()
    {
        QFETCH(QByteArray, text);
        writeFile(file(), text);
        QList<CPreviewFile::Page> pages;
        QVERIFY(!CPreviewFile::read(file(), &pages));
        parse_resume_preview(m_site.dir.path(), nullptr);
        // 5000 is the device named in the rows, so an entry taken from a half-read file would turn
        // up here.
        QVERIFY(takeQueue(5000).isEmpty());
    }

    void missingFile()
    {
        // The result is not checked, since there may be no file to remove.
        QFile::remove(file());
        QList<CPreviewFile::Page> pages;
        QVERIFY(!CPreviewFile::read(file(), &pages));
        parse_resume_preview(m_site.dir.path(), nullptr);
        QVERIFY(takeQueue(5000).isEmpty());
    }

    // A FIFO at the file's place is not read (opening it would wait for a writer for ever): as a
    // missing file, nothing is reopened.
    void fifoFile()
    {
        // A FIFO cannot be made where a file already stands.
        QFile::remove(file());
        FifoWatch fifo(file());
        QVERIFY(fifo.isMade());
        QList<CPreviewFile::Page> pages;
        QVERIFY(!CPreviewFile::read(file(), &pages));
        parse_resume_preview(m_site.dir.path(), nullptr);
        QVERIFY(takeQueue(5000).isEmpty());
        QVERIFY(!fifo.blocked());
        // The FIFO has to go before the next test: writeFile uses the same path, and opening a
        // FIFO for writing waits for a reader.
        QVERIFY(QFile::remove(file()));
    }

    // Pages outside 0 to 3, windows of another page and incomplete entries are skipped; values
    // read like atoi; device ids in 64 bits.
    void badEntriesIgnored()
    {
        // Window 448 is 7 * 64 and so fits its page; the page number alone rules it out. "1abc"
        // reads as 1 and "x" as 0. On page 1, window 65 is kept, 3 belongs to page 0, 66 lacks a
        // device id, and 67 is not a Monitor element.
        writeFile(file(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><preview>"
                          "<page PageNo=\"7\" WndCount=\"4\"><Monitor WndNo=\"448\" DeviceID=\"1\" Channel=\"0\"/></page>"
                          "<page PageNo=\"-1\" WndCount=\"4\"/>"
                          "<page WndCount=\"4\"/>"
                          "<page PageNo=\"1abc\" WndCount=\"x\">"
                          "<Monitor WndNo=\"65\" DeviceID=\"4294967301\" Channel=\"2\" Stream=\"1\" Record=\"3\"/>"
                          "<Monitor WndNo=\"3\" DeviceID=\"9\" Channel=\"0\"/>"
                          "<Monitor WndNo=\"66\" Channel=\"0\"/>"
                          "<Other WndNo=\"67\" DeviceID=\"9\" Channel=\"0\"/>"
                          "</page></preview>");
        QList<CPreviewFile::Page> pages;
        QVERIFY(CPreviewFile::read(file(), &pages));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].nPageNo, 1);
        QCOMPARE(pages[0].nWndCount, 0);
        QCOMPARE(pages[0].windows.size(), 1);
        // 4294967301 is 2^32 + 5, so an id cut to 32 bits would arrive as 5.
        QCOMPARE(pages[0].windows[0].lDeviceID, 4294967301L);
        QCOMPARE(pages[0].windows[0].nWndNo, 65);
        // Any non-zero number counts as true, here 3, while the absent Audio reads as false.
        QCOMPARE(pages[0].windows[0].bRecord, true);
        QCOMPARE(pages[0].windows[0].bAudio, false);
    }

    // Restoring opens the pages through the registry and queues every window for its device.
    void restoreQueuesWindows()
    {
        LivePageStandIn* pages[2] = {nullptr, nullptr};
        // The factories hold a reference to this function's array, so they must not be called
        // after it returns. The next test that opens pages sets its own first.
        CFuncWidgetManager::setPageFactory(2, [&pages](int) { return pages[0] = new LivePageStandIn; });
        CFuncWidgetManager::setPageFactory(3, [&pages](int) { return pages[1] = new LivePageStandIn; });

        CGlobalData* data = CGlobalData::Instance();
        data->SetRealWidgetShowed(0, true);
        data->SetRealWidgetPlayWndCount(0, 4);
        data->SetRealWidgetShowed(1, true);
        data->SetRealWidgetPlayWndCount(1, 9);
        data->InsertRealPlayingDevice(6000, 1, 2, 1, false, false);
        data->InsertRealPlayingDevice(6000, 3, 70, 0, false, false);
        QVERIFY(save_resume_preview(m_site.dir.path()));
        // With the state cleared, whatever is restored below can have come from the file alone.
        resetPages();

        parse_resume_preview(m_site.dir.path(), nullptr);
        QVERIFY(pages[0] && pages[1]);
        // Both windows are found under the device, although they lie on different pages: 2 on page
        // 0 and 70 on page 1.
        QCOMPARE(takeQueue(6000), (QList<QList<int>>{{1, 2, 1}, {3, 70, 0}}));
        delete pages[0];
        delete pages[1];
    }

    // Devices may connect before the saved preview is read (the start-up runs events while it opens
    // the pages) or after: either way each saved window plays once, in its own window.
    void resumeWhicheverComesFirst_data()
    {
        QTest::addColumn<int>("connectedBefore"); // devices connected before the file is read
        QTest::newRow("file first") << 0;
        QTest::newRow("one device first") << 1;
        QTest::newRow("connections first") << 2;
    }

    void resumeWhicheverComesFirst()
    {
        QFETCH(int, connectedBefore);
        for (int page : {2, 3}) // the registry owns the pages it makes
            CFuncWidgetManager::setPageFactory(page, [](int) -> QWidget* { return new LivePageStandIn; });
        CModelManager* models = CModelManager::Instance(); // follows the connections, as at start-up
        CGlobalLogic* logic = CGlobalLogic::Instance();
        logic->updateDeviceList();
        // DVR and IPC hold the places of the device ids, which are not known until the devices
        // have been added.
        writeFile(file(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<preview>\n"
                          "<page PageNo=\"0\" WndCount=\"9\">\n"
                          "<Monitor WndNo=\"0\" DeviceID=\"DVR\" Channel=\"0\" Stream=\"1\" />\n"
                          "<Monitor WndNo=\"5\" DeviceID=\"DVR\" Channel=\"3\" Stream=\"0\" />\n"
                          "</page>\n<page PageNo=\"1\" WndCount=\"4\">\n"
                          "<Monitor WndNo=\"66\" DeviceID=\"IPC\" Channel=\"0\" Stream=\"1\" />\n"
                          "</page>\n</preview>\n");
        // The ids are the library's: the devices are added first, kept offline, and the file is
        // written with their ids.
        const long dvr = logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "dvr", 0, 8, 0, 0);
        const long ipc = logic->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "", "ipc", 0, 1, 2, 0);
        QVERIFY(dvr > 0 && ipc > 0);
        QFile raw(file());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QByteArray text = raw.readAll();
        raw.close();
        // The quotes are part of the text replaced, so just a whole attribute value matches. Both
        // replacements change text in place.
        writeFile(file(), text.replace("\"DVR\"", "\"" + QByteArray::number(qlonglong(dvr)) + "\"")
                              .replace("\"IPC\"", "\"" + QByteArray::number(qlonglong(ipc)) + "\""));
        const long order[2] = {dvr, ipc};
        // Returns once the model has seen the connection, which fixes the order of connecting and
        // reading the file. Inside this test the name hides QObject::connect.
        auto connect = [&](long id) {
            TavuTest_SetDeviceOnline(id, true);
            QTRY_VERIFY_WITH_TIMEOUT(models->isDeviceConnected(id), 5000);
        };
        // The logins of the adds may still be under way: wait for them, then start from offline.
        for (long id : order)
            QTRY_VERIFY_WITH_TIMEOUT(models->isDeviceConnected(id), 5000);
        // A device still online would give no new connection when it is switched on later, so both
        // must be seen offline first.
        for (long id : order) {
            TavuTest_SetDeviceOnline(id, false);
            QTRY_VERIFY_WITH_TIMEOUT(!models->isDeviceConnected(id), 5000);
        }
        resetPages();

        // Set before the first connection, so that devices which connect ahead of the file are
        // already handled in the resuming state.
        CGlobalData::Instance()->SetResumePreviewState(true);
        // With connectedBefore at 1, the recorder connects here and the camera after the file has
        // been read.
        for (int i = 0; i < connectedBefore; ++i)
            connect(order[i]);
        parse_resume_preview(m_site.dir.path(), nullptr);
        for (int i = connectedBefore; i < 2; ++i)
            connect(order[i]);
        // Gives the event loop time to start a window a second time, if anything would; a repeat
        // would show as a double entry in the list below.
        QTest::qWait(50);
        QCoreApplication::processEvents();

        QStringList playing;
        for (REAL_PLAY_INFO* p : CGlobalData::Instance()->GetRealPlayingList())
            playing << QString("%1:%2/%3/%4").arg(p->WndNo).arg(p->DeviceID == dvr ? "dvr" : "ipc").arg(p->Channel).arg(p->Stream);
        // The order of playing depends on which device connected first, so the entries are sorted
        // to let one expected list serve all rows.
        playing.sort();
        QCOMPARE(playing, (QStringList{"0:dvr/0/1", "5:dvr/3/0", "66:ipc/0/1"}));
        // An entry left over would mean that a window was both played and still waiting to be
        // played.
        QVERIFY(takeQueue(dvr).isEmpty());
        QVERIFY(takeQueue(ipc).isEmpty());

        CGlobalData::Instance()->SetResumePreviewState(false);
        for (long id : order)
            logic->removeDevice(id);
        CFuncWidgetManager::Uninstance();
    }

    // 5 and 63 share page 0, 63 being its last window, and 300 falls on page 4. The grouping keeps
    // playback windows, which the save leaves out, and makes no list for pages without windows.
    void groupByPage()
    {
        REAL_PLAY_INFO a, b, c;
        a.WndNo = 5;
        b.WndNo = 300;
        c.WndNo = 63;
        QMap<int, QList<REAL_PLAY_INFO*>*> map;
        splitRealPlayInfoByPage({&a, &b, &c}, map);
        QCOMPARE(map.keys(), (QList<int>{0, 4}));
        QCOMPARE(*map[0], (QList<REAL_PLAY_INFO*>{&a, &c}));
        QCOMPARE(*map[4], (QList<REAL_PLAY_INFO*>{&b}));
        // The caller owns the lists in the map. The entries they point to are locals of this test
        // and are not deleted.
        qDeleteAll(map);
    }
};

KESTO_TEST(TestSavedPreview)
#include "tst_savedpreview.moc"
