// The record-plan channel list against the simulator's 36 slots: adding by double click and by drop,
// the refusals, the slot a new channel takes, removal, "Save" renumbering in tile order, the result
// of a failed send, and the strict reading of a dropped payload.
#include "testregistry.h"

#include "tst_recordplanfixture.h"
#include "operatorinput.h"

#include "recordplan/crecordplandevicesetitem.h"
#include "recordplan/crecordplandevicesetwidget.h"
#include "recordplan/cscrollarea.h"
#include "models/cdevicetree.h"
#include "models/cdevicetreeview.h"
#include "models/cdevicetreewidget.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QDrag>
#include <QMimeData>
#include <QToolButton>

using namespace KestoTest;
using namespace RecordPlanTest;

// Drives the record-plan page directly and checks the same change in three places: the tiles, the
// slots held by the simulated client library, and the questions or toast shown to the operator.
// The site is started once for the class, while the library outlives each page, so init() empties
// the slots and resets the dialog answers before each case or data row. A case queues its answers
// first, acts on the page, then compares. Channels are zero-based in calls and library slots but
// one-based in tile texts, so channel 2 reads "Ch3".
class TestRecordPlanDevices : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // Answers are queued in answers before an action, and the prompts shown are read back from
    // asked. For the stream question 0 gives "Main" and 1 gives "Sub"; for the whole-device prompt
    // 0 goes on and 1 is "No". With nothing queued, the stream question ends in "Sub", which the
    // expected texts in removeAddAndSave() rely on.
    Questions m_questions;

    // Empties the library by overwriting: a record with device -1 and channel -1 is written to
    // each slot, and librarySlots() then lists nothing. Slots count from 1, so the loop runs to 36
    // inclusive.
    static void clearLibrary()
    {
        for (long slot = 1; slot <= 36; ++slot) {
            tagTavu_RecordPlanDevice cleared = planDevice(slot, -1, -1, QString(), QString());
            Tavu_Client_AddRecordPlanDevice(cleared);
        }
    }
    // Keeps the order of page.items(), so comparisons check tile order as well as the texts.
    static QStringList tileTexts(const CRecordPlanDeviceSetWidget& page)
    {
        QStringList out;
        for (CRecordPlanDeviceSetItem* item : page.items())
            out << item->label()->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        // When this fails, QtTest skips the remaining cases, and missingStep() supplies the
        // message that tells which setup step failed.
        QVERIFY2(m_site.addSiteDevices(), m_site.missingStep());
    }
    void cleanupTestCase() { m_site.stop(); }
    void init()
    {
        // QtTest calls init() before each data row too, so rows cannot see each other's slots,
        // answers or toast. A toast left from an earlier case could otherwise satisfy a later
        // comparison.
        clearLibrary();
        m_questions = Questions();
        m_questions.install();
        clearToast();
    }

    // A double-clicked channel asks for the stream and takes slot 1; the tile names it.
    void addOneChannel()
    {
        CRecordPlanDeviceSetWidget page;
        page.show();
        m_questions.answers = {1};
        page.onAddDeviceToRecordPlan(m_site.dvr, 2);
        QCOMPARE(m_questions.asked, QStringList{"Please select the video stream"});
        QCOMPARE(tileTexts(page), QStringList{"Front DVR:Ch3-Sub"});
        // Entries read "slot:device:channel", with the slot counted from 1 and the channel from 0.
        QCOMPARE(librarySlots(), QStringList{QStringLiteral("1:%1:2").arg(m_site.dvr)});
        tagTavu_RecordPlanDevice stored[36];
        QCOMPARE(Tavu_Client_GetAllRecordPlanDevices(stored, 0), 1);
        QCOMPARE(stored[0].nStream, 1);
        // The call passes only a device and a channel, so 10 and 60 are filled in by the page's
        // own adding code.
        QCOMPARE(stored[0].nFixedA, 10);
        QCOMPARE(stored[0].nFixedB, 60);
        QCOMPARE(QString::fromLocal8Bit(stored[0].szIP), QStringLiteral("192.168.1.10"));

        // The same channel again is refused without a question.
        m_questions.asked.clear();
        page.onAddDeviceToRecordPlan(m_site.dvr, 2);
        QCOMPARE(toast(), QStringLiteral("This device's id has added."));
        QVERIFY(m_questions.asked.isEmpty());
        QCOMPARE(page.items().size(), 1);
    }

    // Covers a known device that is not logged in, an id that does not exist, and the bad
    // arguments id 0 and channel -2. For the last two only the absence of a tile and a slot is
    // checked, not a message.
    void refusals()
    {
        CRecordPlanDeviceSetWidget page;
        page.show();
        page.onAddDeviceToRecordPlan(m_site.offline, 0);
        QCOMPARE(toast(), QStringLiteral("Device is  not login,.And can not add."));
        page.onAddDevicePlanByDrag(987654, 0);
        QCOMPARE(toast(), QStringLiteral("Device is not existing."));
        page.onAddDevicePlanByDrag(0, 0);
        page.onAddDevicePlanByDrag(m_site.dvr, -2);
        QVERIFY(page.items().isEmpty());
        QVERIFY(librarySlots().isEmpty());
    }

    // With 36 channels in the library every further one is refused before any question.
    void thirtySixIsTheLimit()
    {
        // The library is filled before the page is created, so the page has to pick up all 36
        // entries by itself. The ids run from 500000 to 500035, so no two slots hold the same
        // channel.
        for (int i = 0; i < 36; ++i) {
            tagTavu_RecordPlanDevice device = planDevice(i + 1, 500000 + i, 0, "Far", "Ch");
            QCOMPARE(Tavu_Client_AddRecordPlanDevice(device), 1);
        }
        CRecordPlanDeviceSetWidget page;
        page.show();
        QCOMPARE(page.items().size(), 36);
        page.onAddDeviceToRecordPlan(m_site.dvr, 0);
        QCOMPARE(toast(), QStringLiteral("Max record plan channel number."));
        QVERIFY(m_questions.asked.isEmpty());
        QCOMPARE(librarySlots().size(), 36);
    }

    // Slots 1, 2, 3; removing the second clears its week but not its slot, the next channel takes
    // slot 2, which no tile holds (the third keeps its own), "Save" renumbers in tile order and
    // clears the rest.
    void removeAddAndSave()
    {
        CRecordPlanDeviceSetWidget page;
        page.show();
        for (int ch = 0; ch < 3; ++ch)
            page.onAddDeviceToRecordPlan(m_site.dvr, ch);
        tagTavu_RecordPlanTime week;
        std::memset(&week, 0, sizeof week);
        week.lDeviceID = m_site.dvr;
        // Gives the second channel a stored week, so that the read after the removal can show it
        // was cleared.
        week.nChannel = 1;
        QCOMPARE(Tavu_Client_AddRecordPlanTime(&week), 1);

        QTest::mouseClick(page.items()[1]->closeButton(), Qt::LeftButton);
        QCOMPARE(page.items().size(), 2);
        // The library still lists channel 1 in slot 2 although its tile is gone; removal alone
        // does not free the slot there.
        QCOMPARE(librarySlots(), (QStringList{QStringLiteral("1:%1:0").arg(m_site.dvr),
                                              QStringLiteral("2:%1:1").arg(m_site.dvr),
                                              QStringLiteral("3:%1:2").arg(m_site.dvr)}));
        tagTavu_RecordPlanTime read;
        QCOMPARE(Tavu_Client_GetRecordPlanTimeByIDandChannel(&read, m_site.dvr, 1), 0);

        // The camera's tile goes to the end of the list while its channel takes slot 2. Tile order
        // is now slots 1, 3, 2, which is the mismatch that "Save" has to straighten out.
        page.onAddDeviceToRecordPlan(m_site.ipc, 0);
        QCOMPARE(librarySlots(), (QStringList{QStringLiteral("1:%1:0").arg(m_site.dvr),
                                              QStringLiteral("2:%1:0").arg(m_site.ipc),
                                              QStringLiteral("3:%1:2").arg(m_site.dvr)}));
        TavuTest_RecordCalls(true);
        // Empties the call log first, so that only the sends made by "Save" are counted.
        TavuTest_TakeCalls();
        QTest::mouseClick(page.saveButton(), Qt::LeftButton);
        const QStringList sends = callsOf(TavuTest_TakeCalls(), "Tavu_Client_AddRecordPlanDevice");
        TavuTest_RecordCalls(false);
        // The first tile already sits in slot 1 and is not sent again. The second moves from 3 to
        // 2 and the third from 2 to 3, and 36 - 3 = 33 slots are cleared.
        QCOMPARE(sends.size(), 2 + 33); // the two moved tiles, then slots 4 to 36 cleared
        QCOMPARE(toast(), QStringLiteral("Save Success"));
        QCOMPARE(librarySlots(), (QStringList{QStringLiteral("1:%1:0").arg(m_site.dvr),
                                              QStringLiteral("2:%1:2").arg(m_site.dvr),
                                              QStringLiteral("3:%1:0").arg(m_site.ipc)}));

        // Shown again, the list comes from the library.
        page.hide();
        page.show();
        QCOMPARE(tileTexts(page), (QStringList{"Front DVR:Ch1-Sub", "Front DVR:Ch3-Sub", "parking camera:Ch1-Sub"}));
    }

    // A failed send is not reported as success.
    void saveReportsAFailedSlot()
    {
        CRecordPlanDeviceSetWidget page;
        page.show();
        page.onAddDeviceToRecordPlan(m_site.dvr, 0);
        // Set after the channel is added, because the forced result applies to the next call and
        // the add would use it up. The only tile already holds slot 1, so the first send of this
        // save is the clearing of slot 2; a failure there must also prevent the success message.
        TavuTest_FixNextResult("Tavu_Client_AddRecordPlanDevice", -1);
        page.onBtnSave();
        QCOMPARE(toast(), QStringLiteral("Save Failed"));
    }

    // A whole device dropped with one channel present: one "Prompt", then each other channel in order
    // asks its stream; "No" adds nothing.
    void dropWholeDevice()
    {
        CRecordPlanDeviceSetWidget page;
        page.show();
        page.onAddDeviceToRecordPlan(m_site.dvr, 1);
        m_questions.asked.clear();
        m_questions.answers = {1};
        page.onAddDevicePlanByDrag(m_site.dvr, -1);
        QCOMPARE(m_questions.asked, QStringList{"Do you want to add all channel of this device?"});
        QCOMPARE(page.items().size(), 1);

        m_questions.asked.clear();
        m_questions.answers = {0};
        page.onAddDevicePlanByDrag(m_site.dvr, -1);
        // The recorder has eight channels and channel 1 is already present, so one prompt is
        // followed by seven stream questions.
        QCOMPARE(m_questions.asked.size(), 1 + 7);
        QCOMPARE(m_questions.asked.mid(1), QStringList(QVector<QString>(7, "Please select the video stream").toList()));
        QCOMPARE(page.items().size(), 8);
        // Channel 1 keeps the first tile and the new ones follow as 0, 2, 3 up to 7.
        QCOMPARE(page.items()[1]->getItemDeviceInfo()->nChannel, 0);
        QCOMPARE(page.items()[2]->getItemDeviceInfo()->nChannel, 2);
        QCOMPARE(page.items()[7]->getItemDeviceInfo()->nChannel, 7);
        // The toast comes from channel 1, which is refused as a duplicate while the loop still
        // goes on to the channels after it.
        QCOMPARE(toast(), QStringLiteral("This device's id has added."));
    }

    // A row of the page's tree dragged by the operator and let go over the drop area: a channel and a
    // single camera come in as one tile each, a whole recorder asks first and then brings each of its
    // channels, in order; "No" brings nothing. Data of another kind is not taken.
    void dropOnTheDropArea_data()
    {
        const QString stream = "Please select the video stream";
        const QString all = "Do you want to add all channel of this device?";
        QTest::addColumn<QString>("row");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("channel") << "dvr:3" << QList<int>{0} << QStringList{stream}
                                 << QStringList{"Front DVR:Ch4-Main"};
        QTest::newRow("single camera") << "ipc" << QList<int>{1} << QStringList{stream}
                                       << QStringList{"parking camera:Ch1-Sub"};
        QStringList eight;
        for (int ch = 1; ch <= 8; ++ch)
            eight << QStringLiteral("Front DVR:Ch%1-%2").arg(ch).arg(ch % 2 ? "Main" : "Sub");
        // The first 0 accepts the prompt; the other eight answers alternate 0 and 1, which gives
        // "Main" for odd channel numbers and "Sub" for even ones, as built above.
        QTest::newRow("whole recorder") << "dvr" << QList<int>{0, 0, 1, 0, 1, 0, 1, 0, 1}
                                        << (QStringList{all} + QStringList(QVector<QString>(8, stream).toList()))
                                        << eight;
        QTest::newRow("whole recorder, No") << "dvr" << QList<int>{1} << QStringList{all} << QStringList{};
        QTest::newRow("other data") << "text" << QList<int>{} << QStringList{} << QStringList{};
    }

    // Plays the whole gesture: a press on a tree row, a move long enough to start a drag, and a
    // drop made from inside the replaced drag call. The payload is therefore the one the page
    // builds itself, except in the "text" row, which hands its own data straight to the drop area.
    void dropOnTheDropArea()
    {
        QFETCH(QString, row);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, tiles);
        CRecordPlanDeviceSetWidget page;
        page.resize(1000, 640);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        auto* area = page.findChild<CScrollArea*>();
        QVERIFY(area && area->isVisible());
        m_questions.answers = answers;

        bool dropped = false;
        QWidget* target = nullptr;
        if (row == "text") {
            QMimeData data;
            // The text has the same form as a valid channel payload, but it is not stored under
            // "recordChannel_id", so the refusal must come from the data format.
            data.setText(QStringLiteral("%1_3").arg(m_site.dvr));
            dropped = dropOn(area, &data, &target);
        } else {
            CDeviceTreeView* view = page.deviceTree()->deviceTree()->treeView();
            // A row inside a collapsed branch has no visual rectangle, so the tree is expanded and
            // scrolled before the position is read.
            view->expandAll();
            QStandardItem* item = row == "ipc" ? ClientSite::device(m_site.ipc)
                                  : row == "dvr" ? ClientSite::device(m_site.dvr)
                                                 : ClientSite::channel(m_site.dvr, row.section(':', 1).toInt());
            QVERIFY(item);
            view->scrollTo(item->index());
            QCoreApplication::processEvents();
            const QRect rect = view->visualRect(item->index());
            const QPoint at(rect.left() + 30, rect.center().y());
            int drags = 0;
            // The operator lets go over the middle of the drop area.
            CSeams::get().runDrag = [&](QDrag* drag) {
                ++drags;
                dropped = dropOn(area, drag->mimeData(), &target);
            };
            QWidget* pressed = pressAt(view->viewport(), at);
            QVERIFY(pressed == view->viewport());
            // Qt treats movement below startDragDistance() as part of a click, so the move goes
            // two pixels past it. A move event names no changed button; the left one is given as
            // held.
            QMouseEvent move(QEvent::MouseMove, at + QPoint(QApplication::startDragDistance() + 2, 0), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pressed, &move);
            pressAt(view->viewport(), at, Qt::LeftButton, true);
            CSeams::restore(&CSeams::runDrag);
            QCOMPARE(drags, 1);
        }
        QCOMPARE(dropped, row != "text");
        if (dropped)
            QVERIFY(target == area->viewport());
        QTEST(m_questions.asked, "asked");
        QCOMPARE(tileTexts(page), tiles);
        QCOMPARE(librarySlots().size(), tiles.size());
        // A widget added to a parent that is already visible stays hidden until it is shown, so a
        // tile could be in the list and still not be seen.
        for (CRecordPlanDeviceSetItem* tile : page.items())
            QVERIFY(tile->isVisible());
    }

    // A drag starts only from the record-plan tree and carries "<id>_<channel>".
    void dragCarriesThePayload()
    {
        CRecordPlanDeviceSetWidget page;
        QByteArray carried;
        int drags = 0;
        CSeams::get().runDrag = [&](QDrag* drag) {
            ++drags;
            carried = drag->mimeData()->data("recordChannel_id");
        };
        // The same device and channel are used for both calls, so only the tree type decides
        // whether a drag starts.
        page.onDragStart(m_site.dvr, 3, DeviceTree_RealPlay);
        QCOMPARE(drags, 0);
        page.onDragStart(m_site.dvr, 3, DeviceTree_RecordPlan);
        QCOMPARE(drags, 1);
        QCOMPARE(carried, QStringLiteral("%1_3").arg(m_site.dvr).toLocal8Bit());
        CSeams::restore(&CSeams::runDrag);
    }

    // Channel -1 stands for the whole device and is the lowest value accepted. In the invalid rows
    // the id and channel columns are fillers that payloads() does not compare.
    void payloads_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<long>("id");
        QTest::addColumn<int>("channel");
        QTest::newRow("channel") << QByteArray("17_3") << true << 17L << 3;
        QTest::newRow("device") << QByteArray("17_-1") << true << 17L << -1;
        QTest::newRow("one part") << QByteArray("17") << false << 0L << 0;
        QTest::newRow("three parts") << QByteArray("17_3_1") << false << 0L << 0;
        QTest::newRow("not a number") << QByteArray("x_3") << false << 0L << 0;
        QTest::newRow("id 0") << QByteArray("0_3") << false << 0L << 0;
        QTest::newRow("channel -2") << QByteArray("17_-2") << false << 0L << 0;
        QTest::newRow("empty") << QByteArray() << false << 0L << 0;
    }
    void payloads()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        long id = 0;
        int channel = 0;
        QCOMPARE(CScrollArea::parsePayload(data, &id, &channel), valid);
        // The outputs are compared only after a successful parse; nothing is asserted about them
        // for a refused payload.
        if (valid) {
            QTEST(id, "id");
            QTEST(channel, "channel");
        }
    }
};

// The .moc include below has to stay, because a Q_OBJECT class declared in a .cpp file gets its
// meta-object code from there.
KESTO_TEST(TestRecordPlanDevices)
#include "tst_recordplandevices.moc"
