/*
 * Exercises the shared CGlobalData store through its singleton: page flags, playing entries, the
 * resume and reconnect lists, and the device map. Each test fills the store through gd(), and
 * cleanup() drops the instance, so the next test meets default values. Entries made with new are
 * handed to the store and not deleted here, so ownership passes with the insert call. Together the
 * tests pin which calls act on the first match, which on every match, and which consume what they
 * read.
 */
#include "testregistry.h"

#include "core/globaldata.h"

#include <QTest>

class TestGlobalData : public QObject
{
    Q_OBJECT

    static CGlobalData* gd() { return CGlobalData::Instance(); }

private slots:
    // Qt Test calls this after each test function and each data row. Without it the page flag set
    // by the row "first" would still be counted in the row "last".
    void cleanup() { CGlobalData::UnInstance(); }

    void initialState()
    {
        QCOMPARE(CGlobalData::_User, QStringLiteral("admin"));
        // The start value is -1 and not 0, because 0 is used as an ordinary channel number
        // elsewhere in these tests.
        QCOMPARE(gd()->GetTalkingDeviceID(), -1);
        QCOMPARE(gd()->GetTalkingDeviceChn(), -1);
        QVERIFY(!gd()->IsResumePreview());
        QVERIFY(gd()->GetSoundPath().isEmpty());
        QCOMPARE(gd()->GetRealPlayingChannelCount(), 0);
    }

    void pageIndexBounds_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("valid");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 3 << true;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("past the end") << 4 << false;
        QTest::newRow("far") << 1000 << false;
    }

    void pageIndexBounds()
    {
        QFETCH(int, page);
        QFETCH(bool, valid);
        // For a page outside 0 to 3 both setters must do nothing and both getters must answer
        // false and 0. Page 4 is the nearest index past the end.
        gd()->SetRealWidgetShowed(page, true);
        gd()->SetRealWidgetPlayWndCount(page, 16);
        QCOMPARE(gd()->IsRealWingetShowed(page), valid);
        QCOMPARE(gd()->GetRealWidgetPlayWndCount(page), valid ? 16 : 0);
        // Counting the flags over the four real pages shows that a refused index did not land in
        // another page: page -1 gives 0, page 3 gives 1.
        int set = 0;
        for (int p = 0; p < 4; ++p)
            set += gd()->IsRealWingetShowed(p) ? 1 : 0;
        QCOMPARE(set, valid ? 1 : 0);
    }

    void playingRemovesFirstOrAll()
    {
        gd()->InsertRealPlayingDevice(5, 1, 10, 0, false, false);
        gd()->InsertRealPlayingDevice(5, 1, 11, 1, true, false); // the same channel in a second window
        gd()->InsertRealPlayingDevice(5, 2, 12, 0, false, true);
        gd()->InsertRealPlayingDevice(6, 1, 10, 0, false, false); // a second entry of window 10

        REAL_PLAY_INFO out;
        QVERIFY(gd()->GetRealPlayingDeviceInfo(5, 1, &out));
        QCOMPARE(out.WndNo, 10); // the one inserted first
        QVERIFY(gd()->GetRealPlayingDeviceInfoByWndNo(10, &out));
        QCOMPARE(out.DeviceID, 5L);

        // The remove overloads differ in what they match: device and channel here, a window number
        // for a single int, one entry for a pointer.
        gd()->RemoveRealPlayingDevice(5L, 1); // first match only
        QVERIFY(gd()->GetRealPlayingDeviceInfo(5, 1, &out));
        QCOMPARE(out.WndNo, 11);
        QVERIFY(out.Record);

        gd()->RemoveRealPlayingDevice(10); // first entry of window 10 is now device 6
        QVERIFY(!gd()->GetRealPlayingDeviceInfoByWndNo(10, &out));
        // Windows 11 and 12 are left, both of device 5. The entry added next makes three for the
        // removal by device ID.
        QCOMPARE(gd()->GetRealPlayingChannelCount(), 2);

        gd()->InsertRealPlayingDevice(5, 1, 13, 0, false, false);
        gd()->RemoveRealPlayingDeviceByID(5); // every match
        QCOMPARE(gd()->GetRealPlayingChannelCount(), 0);

        // The marker is a window number no entry uses, so a lookup that wrote to the output before
        // finding a match would show.
        out.WndNo = 77;
        QVERIFY(!gd()->GetRealPlayingDeviceInfo(5, 1, &out));
        QCOMPARE(out.WndNo, 77); // untouched

        auto* mine = new REAL_PLAY_INFO;
        mine->DeviceID = 9;
        gd()->InsertRealPlayingDevice(mine);
        // The list holds the very pointer handed in, not a copy. value(0) gives a null pointer on
        // an empty list, so a lost entry fails the comparison instead of reading out of range.
        QCOMPARE(gd()->GetRealPlayingList().value(0), mine);
        QVERIFY(gd()->RemoveRealPlayingDevice(mine));
        // This entry lives on the stack: the store may only compare its address, must not delete
        // it, and answers false.
        REAL_PLAY_INFO notListed;
        QVERIFY(!gd()->RemoveRealPlayingDevice(&notListed));
    }

    // Two entries wait for the same device and channel. Each successful call hands out the oldest
    // one and drops it, so the third call finds nothing and leaves the outputs as they were.
    void resumeConsumesOnePerCall()
    {
        gd()->InsertNeedResumePreviewInfo(3, 0, 4, 1, true, true);
        gd()->InsertNeedResumePreviewInfo(3, 0, 5, 0, false, false);
        int wnd = -1, stream = -1;
        bool rec = false, audio = false;
        QVERIFY(gd()->NeedResumePreview(3, 0, wnd, stream, rec, audio));
        QCOMPARE(wnd, 4);
        QCOMPARE(stream, 1);
        QVERIFY(rec && audio);
        QVERIFY(gd()->NeedResumePreview(3, 0, wnd, stream, rec, audio));
        QCOMPARE(wnd, 5);
        wnd = 99;
        QVERIFY(!gd()->NeedResumePreview(3, 0, wnd, stream, rec, audio));
        QCOMPARE(wnd, 99);
    }

    void reconnectReadsWithoutConsuming()
    {
        auto make = [](long dev, int ch, int wnd, int stream) {
            auto* p = new REAL_PLAY_INFO;
            p->DeviceID = dev;
            p->Channel = ch;
            p->WndNo = wnd;
            p->Stream = stream;
            return p;
        };
        gd()->AddRealPlayReconnectItem(make(8, 2, 20, 1));
        gd()->AddRealPlayReconnectItem(make(8, 2, 21, 0));
        gd()->AddRealPlayReconnectItem(make(8, 3, 22, 0));
        int wnd = -1, stream = -1;
        QVERIFY(gd()->IsRealPlayReconnectItem(8, 2, wnd, stream));
        QCOMPARE(wnd, 20);
        QCOMPARE(stream, 1);
        QVERIFY(gd()->IsRealPlayReconnectItem(8, 2, wnd, stream)); // still there
        gd()->RemoveRealPlayReconnectItem(8, 2);                   // every entry of the channel
        QVERIFY(!gd()->IsRealPlayReconnectItem(8, 2, wnd, stream));
        // Removal matches device and channel together, so channel 3 of the same device keeps its
        // entry.
        QVERIFY(gd()->IsRealPlayReconnectItem(8, 3, wnd, stream));
        QCOMPARE(wnd, 22);
    }

    void devicesKeepTheFirstEntry()
    {
        auto* first = new DEVICE_INFO;
        first->lDeviceID = 4;
        first->nVendor = 3;
        first->bTalking = true;
        auto* second = new DEVICE_INFO;
        second->lDeviceID = 4;
        second->nVendor = 9;
        gd()->AddDevice(first);
        // After this call second must not be used again.
        gd()->AddDevice(second); // freed; the first stays
        QCOMPARE(gd()->GetDevice(4), first);
        QCOMPARE(gd()->GetDevice(4)->nVendor, 3);
        QVERIFY(gd()->GetDevice(4)->bTalking);
        QCOMPARE(gd()->GetDevice(5), nullptr);

        // Removing a device that is not in the map still removes its playing entries.
        gd()->InsertRealPlayingDevice(5, 0, 1, 0, false, false);
        gd()->RemoveDevice(5);
        QCOMPARE(gd()->GetRealPlayingChannelCount(), 0);
        gd()->InsertRealPlayingDevice(4, 0, 1, 0, false, false);
        gd()->RemoveDevice(4);
        QCOMPARE(gd()->GetDevice(4), nullptr);
        QCOMPARE(gd()->GetRealPlayingChannelCount(), 0);
    }

    // An entry handed in twice is stored once: the store frees it once (AddressSanitizer sees a
    // second free), and the device map does not free the entry it keeps.
    void entryHandedInTwiceIsStoredOnce()
    {
        auto* playing = new REAL_PLAY_INFO;
        playing->DeviceID = 3;
        gd()->InsertRealPlayingDevice(playing);
        gd()->InsertRealPlayingDevice(playing);
        QCOMPARE(gd()->GetRealPlayingChannelCount(), 1);
        auto* waiting = new REAL_PLAY_INFO;
        waiting->DeviceID = 3;
        waiting->Channel = 1;
        gd()->AddRealPlayReconnectItem(waiting);
        gd()->AddRealPlayReconnectItem(waiting);
        // Removal takes every match, so an entry listed twice would be freed twice here.
        gd()->RemoveRealPlayReconnectItem(3, 1);
        int wnd = -1;
        int stream = -1;
        QVERIFY(!gd()->IsRealPlayReconnectItem(3, 1, wnd, stream));
        auto* device = new DEVICE_INFO;
        device->lDeviceID = 3;
        device->bTalking = true;
        gd()->AddDevice(device);
        gd()->AddDevice(device);
        QCOMPARE(gd()->GetDevice(3), device);
        // Reading a field after the second add touches the kept entry's memory, which would show
        // that it had been freed.
        QVERIFY(gd()->GetDevice(3)->bTalking);
        // Dropping the store here frees the remaining entries inside the test. cleanup() then
        // calls UnInstance() again, so that call has to accept that no instance exists.
        CGlobalData::UnInstance();
    }

    void destructorFreesEverything()
    {
        // Run under LeakSanitizer: every list and the map hold entries when the store goes.
        gd()->InsertRealPlayingDevice(1, 0, 0, 0, false, false);
        gd()->InsertNeedResumePreviewInfo(1, 0, 0, 0, false, false);
        gd()->AddRealPlayReconnectItem(new REAL_PLAY_INFO);
        gd()->AddDevice(new DEVICE_INFO);
        CGlobalData::UnInstance();
        // Instance() builds a new store after the drop, and nothing of the old lists may show in
        // it.
        QCOMPARE(CGlobalData::Instance()->GetRealPlayingChannelCount(), 0);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
KESTO_TEST(TestGlobalData)
#include "tst_globaldata.moc"
