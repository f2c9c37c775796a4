// Arming per channel: the rows of a device, the arm switches and the bytes they write, the link
// panel under the pressed row, and what "Apply" writes to the device and in which order.
#include "testregistry.h"
#include "operatorinput.h"

#include "clientsite.h"

#include "alarm/calarmchnldefineduint.h"
#include "alarm/calarmconfigpanel.h"
#include "alarm/calarmdefinedpanel.h"
#include "alarm/calarmdefinedrawer.h"
#include "alarm/calarmdefinedunit.h"
#include "alarm/calarmlinkpanel.h"
#include "alarm/cmycombobox.h"
#include "ui_calarmconfigpanel.h"
#include "ui_calarmlinkpanel.h"

#include <QFile>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <cstring>

using namespace KestoTest;

namespace {

// A recorder with 16 video channels and 2 alarm inputs, and a single camera.
const char kSite[] = R"({ "devices": [
  { "name": "Yard DVR", "ip": "192.168.1.10", "type": 0, "channels": 16, "extChannels": 0, "alarmIn": 2,
    "alarmOut": 1, "serial": "7c3e90a1d2b41046", "mac": "02:1b:7c:00:01:0a" },
  { "name": "Gate Camera", "ip": "192.168.1.21", "type": 2, "channels": 1, "serial": "7c3e90a1d2b410a1",
    "mac": "02:1b:7c:00:01:17" } ] })";

// "channel,kind" of every arming write among the recorded calls.
QStringList armWrites(const QStringList& calls)
{
    // The argument list is split on ", ": part 0 is skipped, part 1 is the channel and part 2 the
    // kind. The order of the calls is kept, so a test can compare the exact sequence of writes and
    // not just the set.
    QStringList out;
    for (const QString& args : callsOf(calls, "Tavu_Client_SetAlarmArmConfig")) {
        const QStringList parts = args.split(", ");
        out << parts.at(1) + "," + parts.at(2);
    }
    return out;
}

// Reads the record straight from the device, bypassing the panel, so a test can tell an edit held
// in a row from one that was really written. The record is zeroed first, so whatever the call
// leaves untouched reads as 0.
Tavu_AlarmArmConfig storedArming(long lDeviceID, int nChannel, int nKind)
{
    Tavu_AlarmArmConfig record;
    std::memset(&record, 0, sizeof record);
    Tavu_Client_GetAlarmArmConfig(lDeviceID, nChannel, nKind, &record);
    return record;
}

// The tree has two levels, groups and then devices, and only the second is searched. An id that is
// not found gives an invalid index, which rowsOfADevice() rules out before it presses the row.
QModelIndex deviceRow(long lDeviceID)
{
    QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_AlarmConfigTree);
    for (int g = 0; g < model->rowCount(); ++g) {
        QStandardItem* group = model->item(g);
        for (int d = 0; d < group->rowCount(); ++d) {
            if (group->child(d)->data(CModelManager::Role_ID).toLongLong() == lDeviceID)
                return group->child(d)->index();
        }
    }
    return QModelIndex();
}

// Presses a row where the panel shows it, scrolled to first when it lies below the list's end, as
// the operator does.
void press(CAlarmChnlDefinedUint* row)
{
    // Pending layout and show events must run first, otherwise the scrolling and the press would
    // use stale positions.
    QCoreApplication::processEvents();
    // Climbs from the row to the nearest enclosing scroll area and stops there. Without one, the
    // row is pressed where it stands.
    for (QWidget* w = row->parentWidget(); w; w = w->parentWidget()) {
        if (auto* list = qobject_cast<QScrollArea*>(w)) {
            list->ensureWidgetVisible(row, 0, 0);
            break;
        }
    }
    // The press may land on a child of the row, such as a label, and that still counts. Any other
    // widget under that point means the row was covered or out of view, and its class name is
    // reported.
    QWidget* pressed = KestoTest::pressAt(row, QPoint(10, 10));
    QVERIFY2(pressed == row || row->isAncestorOf(pressed), pressed ? pressed->metaObject()->className() : "nothing");
}

} // namespace

// The two devices are added once and shared by the tests, which run in the order they are
// declared. What one test applies stays on the device for the later ones, so rowsOfADevice()
// checks the defaults first, and the tests that apply edits use rows of their own: channel 4 for
// switches, channel 3 for links.
class TestAlarmArming : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    QTemporaryDir m_siteDir;
    long m_dvr = 0;
    long m_camera = 0;

private slots:
    void initTestCase()
    {
        QFile site(m_siteDir.filePath("site.json"));
        QVERIFY(site.open(QIODevice::WriteOnly) && site.write(kSite) > 0);
        // Closing flushes the text to disk before start() is given the file's name.
        site.close();
        QVERIFY(m_site.start(true, site.fileName()));
        // Name, channel count and type repeat the entries in kSite: 16 channels of type 0 here, 1
        // channel of type 2 for the camera.
        m_dvr = m_site.addDevice("192.168.1.10", "Yard DVR", 16, 0);
        m_camera = m_site.addDevice("192.168.1.21", "Gate Camera", 1, 2);
        QVERIFY(m_dvr > 0 && m_camera > 0);
        settle();
    }

    void cleanupTestCase() { m_site.stop(); }

    // A toast left by an earlier test could otherwise satisfy the next check for "Success!".
    void init() { clearToast(); }

    void rowsOfADevice()
    {
        CAlarmConfigPanel panel;
        QVERIFY(deviceRow(m_dvr).isValid());
        panel.onTreePressed(deviceRow(m_dvr));
        CAlarmDefinedPanel* list = panel.definedPanel();
        CAlarmDefineDrawer* drawer = list->drawer();
        // 16 video channels plus 2 alarm inputs make 18 rows.
        QCOMPARE(drawer->count(), 18);
        for (int i = 0; i < 16; ++i) {
            auto* row = qobject_cast<CAlarmChnlDefinedUint*>(drawer->item(i));
            QCOMPARE(row->title(), QString("Video Channel %1").arg(i + 1));
            QCOMPARE(row->unitCount(), 3);
            QCOMPARE(row->unit(0)->label()->text(), QString("Motion Detect"));
            QCOMPARE(row->unit(1)->label()->text(), QString("Camera Masking"));
            QCOMPARE(row->unit(2)->label()->text(), QString("Video Loss"));
        }
        // The alarm inputs follow the video rows, at drawer items 16 and 17, and their titles
        // count from 1 again.
        for (int i = 0; i < 2; ++i) {
            auto* row = qobject_cast<CAlarmChnlDefinedUint*>(drawer->item(16 + i));
            QCOMPARE(row->title(), QString("IO Alarm Channel %1").arg(i + 1));
            QCOMPARE(row->unitCount(), 1);
            QCOMPARE(row->unit(0)->label()->text(), QString("IO Alarm"));
        }
        // The simulator's defaults: motion and video loss armed, masking not.
        auto* first = qobject_cast<CAlarmChnlDefinedUint*>(drawer->item(0));
        QCOMPARE(first->unit(0)->comboBox()->currentIndex(), 1);
        QCOMPARE(first->unit(1)->comboBox()->currentIndex(), 0);
        QCOMPARE(first->unit(2)->comboBox()->currentIndex(), 1);
    }

    void applyWritesInKeyOrder()
    {
        CAlarmConfigPanel panel;
        panel.updateDefindInfo(m_dvr);
        TavuTest_RecordCalls(true);
        // Empties the record, so that only the calls caused by the click are compared.
        TavuTest_TakeCalls();
        QTest::mouseClick(panel.form()->m_btnApply, Qt::LeftButton);
        const QStringList writes = armWrites(TavuTest_TakeCalls());
        TavuTest_RecordCalls(false);
        // Rows are keyed by the text "kind-channel" and written in string order, so "0-10" to
        // "0-15" come before "0-2", and kind 1 follows all of kind 0. The list here shows channel
        // first: key "0-10" appears as "10,0".
        QStringList expected = {"0,0", "1,0", "10,0", "11,0", "12,0", "13,0", "14,0", "15,0",
                                "2,0", "3,0", "4,0", "5,0", "6,0", "7,0", "8,0", "9,0", "0,1", "1,1"};
        QCOMPARE(writes, expected);
        QCOMPARE(toast(), QString("Success!"));
    }

    void switchesWriteTheArmByte_data()
    {
        // "stored" is the byte before binding, "shown" the switch index after it, and "held" the
        // byte after it.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("held");
        // Only bit 0 decides what is shown. 3 has it set, so the switch shows 1 and the byte
        // becomes 1; 2 has it clear, so the switch shows 0 and the byte stays 2 until the switch
        // is moved.
        QTest::newRow("armed with other bits") << 3 << 1 << 1;
        QTest::newRow("bit 0 clear") << 2 << 0 << 2;
        QTest::newRow("disarmed") << 0 << 0 << 0;
        QTest::newRow("armed") << 1 << 1 << 1;
    }

    void switchesWriteTheArmByte()
    {
        QFETCH(int, stored);
        // The unit writes through the pointer given to setConfig(), so the entry has to outlive
        // it. Declaring it first ensures that.
        Tavu_ArmConfig entry;
        std::memset(&entry, 0, sizeof entry);
        entry.bArmed = static_cast<unsigned char>(stored);
        CAlarmDefinedUnit unit(1);
        unit.setConfig(&entry);
        QTEST(unit.comboBox()->currentIndex(), "shown");
        QTEST(int(entry.bArmed), "held");
        // Moving the switch replaces the whole byte. In the row that starts at 2, it goes to 1
        // here and then to 0, so the other bit does not come back.
        unit.comboBox()->setCurrentIndex(1);
        QCOMPARE(int(entry.bArmed), 1);
        unit.comboBox()->setCurrentIndex(0);
        QCOMPARE(int(entry.bArmed), 0);
    }

    void switchLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0 << "Motion Detect";
        QTest::newRow("1") << 1 << "Camera Masking";
        QTest::newRow("2") << 2 << "Video Loss";
        QTest::newRow("3") << 3 << "IO Alarm";
        // Types without a name of their own fall back to "Alarm:" and the number, negative ones
        // included.
        QTest::newRow("5") << 5 << "Alarm:5";
        QTest::newRow("-1") << -1 << "Alarm:-1";
    }

    void switchLabels()
    {
        QFETCH(int, type);
        QTEST(CAlarmDefinedUnit::convertTypeToString(type), "label");
        CAlarmDefinedUnit unit(type);
        QTEST(unit.label()->text(), "label");
    }

    void wheelChangesNoSwitch()
    {
        Tavu_ArmConfig entry;
        std::memset(&entry, 0, sizeof entry);
        CAlarmDefinedUnit unit(0);
        unit.setConfig(&entry);
        unit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unit, kWaitMs));
        CMyComboBox* box = unit.comboBox();
        const QPoint centre = box->rect().center();
        // One notch down from index 0 would move a plain combo box to index 1. Scrolling up would
        // prove nothing, because there is no entry above the first.
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(int(entry.bArmed), 0);
    }

    void switchEditsReachTheDevice()
    {
        CAlarmConfigPanel panel;
        panel.updateDefindInfo(m_dvr);
        // Key "0-4" is kind 0, channel 4, the row titled "Video Channel 5". A unit's position in
        // the row is also its index in stArmConfig.
        auto* row = panel.definedPanel()->rows().value("0-4");
        row->unit(1)->comboBox()->setCurrentIndex(1); // masking armed
        row->unit(0)->comboBox()->setCurrentIndex(0); // motion disarmed
        // Nothing is written before Apply.
        QCOMPARE(int(storedArming(m_dvr, 4, 0).stArmConfig[1].bArmed), 0);
        panel.onApply();
        const Tavu_AlarmArmConfig written = storedArming(m_dvr, 4, 0);
        QCOMPARE(int(written.stArmConfig[0].bArmed), 0);
        QCOMPARE(int(written.stArmConfig[1].bArmed), 1);
        // Video loss was not touched, so it keeps its default through the write.
        QCOMPARE(int(written.stArmConfig[2].bArmed), 1);
        // The link the device had stays.
        QCOMPARE(written.stArmConfig[0].nLinkNum, 1);
    }

    void pressingGroupsAndTheSameDevice()
    {
        CAlarmConfigPanel panel;
        panel.show();
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_AlarmConfigTree);
        panel.onTreePressed(model->item(0)->index()); // a group
        QCOMPARE(panel.definedPanel()->currentDevice(), 0L);
        QCOMPARE(panel.definedPanel()->drawer()->count(), 0);
        panel.onTreePressed(deviceRow(m_dvr));
        // This edit is never applied. It only marks the row, so that a reload on the second press
        // would show up as a lost edit or a different row pointer.
        auto* row = panel.definedPanel()->rows().value("0-1");
        row->unit(1)->comboBox()->setCurrentIndex(1);
        panel.onTreePressed(deviceRow(m_dvr));
        // Same device: the rows and their edits stay.
        QCOMPARE(panel.definedPanel()->rows().value("0-1"), row);
        QCOMPARE(row->unit(1)->comboBox()->currentIndex(), 1);
    }

    void linkPanelFollowsThePressedRow()
    {
        CAlarmConfigPanel panel;
        panel.resize(900, 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        panel.updateDefindInfo(m_dvr);
        CAlarmDefinedPanel* list = panel.definedPanel();
        CAlarmDefineDrawer* drawer = list->drawer();
        CAlarmLinkPanel* links = list->linkPanel();
        QVERIFY(!links->isVisible());

        auto* row2 = list->rows().value("0-2");
        // Pressing a row toggles the panel: the first press opens it, the second hides it but
        // leaves the row current, the third opens it again.
        press(row2);
        QVERIFY(links->isVisible());
        QCOMPARE(drawer->currentItem(), static_cast<CDrawerBoxItem*>(row2));
        QCOMPARE(drawer->layoutPosition(links), drawer->layoutPosition(row2) + 1);
        // The panel works on the row's own record, not on a copy, so the pointers must be equal.
        QCOMPARE(links->record(), row2->getAlarmArmConfig());
        QCOMPARE(links->linkList()->rowCount(), 1); // the default link to its own video

        press(row2);
        QVERIFY(!links->isVisible());
        QCOMPARE(drawer->currentItem(), static_cast<CDrawerBoxItem*>(row2));
        press(row2);
        QVERIFY(links->isVisible());

        auto* input = list->rows().value("1-1");
        press(input);
        QCOMPARE(drawer->layoutPosition(links), drawer->layoutPosition(input) + 1);
        // An alarm input has a single unit, so only one alarm type is offered.
        QCOMPARE(links->form()->m_cmbAlarmType->count(), 1);
        QCOMPARE(links->form()->m_cmbAlarmType->itemText(0), QString("IO Alarm"));
    }

    // Links edited for one row and not applied are dropped when another row is pressed; Apply
    // writes the link table of the row open at that moment.
    void linkEditsDroppedWhenAnotherRowIsPressed()
    {
        CAlarmConfigPanel panel;
        panel.show();
        panel.updateDefindInfo(m_dvr);
        CAlarmDefinedPanel* list = panel.definedPanel();
        CAlarmLinkPanel* links = list->linkPanel();
        auto* row3 = list->rows().value("0-3");
        press(row3);
        // Double-clicking the camera in the tree adds a second link to the table, next to the
        // default one. The row's record still counts 1 until Apply.
        links->onTreeDoubleClicked(ClientSite::device(m_camera)->index());
        QCOMPARE(links->linkList()->rowCount(), 2);
        press(list->rows().value("0-5"));
        QCOMPARE(links->linkList()->rowCount(), 1);
        QCOMPARE(row3->getAlarmArmConfig()->stArmConfig[0].nLinkNum, 1);
        press(row3);
        QCOMPARE(links->linkList()->rowCount(), 1);
        links->onTreeDoubleClicked(ClientSite::device(m_camera)->index());
        panel.onApply();
        const Tavu_AlarmArmConfig written = storedArming(m_dvr, 3, 0);
        QCOMPARE(written.stArmConfig[0].nLinkNum, 2);
        // Entry 0 is the default link, so the added camera is entry 1.
        QCOMPARE(written.stArmConfig[0].stLinkVideo[1].lDeviceID, m_camera);
        QCOMPARE(written.stArmConfig[0].stLinkVideo[1].nWindow, 1);
    }

    void changingDeviceDetachesTheLinkPanel()
    {
        CAlarmConfigPanel panel;
        panel.show();
        panel.updateDefindInfo(m_dvr);
        CAlarmDefinedPanel* list = panel.definedPanel();
        press(list->rows().value("0-0"));
        QVERIFY(list->linkPanel()->record());
        panel.updateDefindInfo(m_camera);
        // The record belonged to a row that is removed with the old device, so the panel must let
        // go of it.
        QVERIFY(!list->linkPanel()->record());
        QVERIFY(!list->linkPanel()->isVisible());
        QCOMPARE(list->drawer()->count(), 1);
        // Saving now writes the camera's row only and touches no removed record (the sanitizer
        // would see it).
        QVERIFY(list->SaveConfig());
    }

    void applyWithoutADeviceWritesNothing()
    {
        CAlarmConfigPanel panel;
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        panel.onApply();
        QVERIFY(armWrites(TavuTest_TakeCalls()).isEmpty());
        TavuTest_RecordCalls(false);
        // With no rows there is nothing that can fail, so the save still counts as a success.
        QCOMPARE(toast(), QString("Success!"));
    }

    void rowsThatFailedToLoadAreNotWritten()
    {
        CAlarmDefinedPanel list;
        list.setDevice(m_camera);
        // Must come after setDevice(), which loads the camera's own row and would otherwise use up
        // the forced result.
        TavuTest_FixNextResult("Tavu_Client_GetAlarmArmConfig", -2);
        list.addChannelDefined(0, 7);
        auto* failed = list.rows().value("0-7");
        QVERIFY(!failed->isLoaded());
        QVERIFY(failed->title().isEmpty());
        QCOMPARE(failed->unitCount(), 0);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QVERIFY(list.SaveConfig());
        // Only the row that loaded, channel 0 of kind 0, is written. Skipping the failed one keeps
        // its empty record from overwriting the device's settings, and the save still returns
        // true.
        QCOMPARE(armWrites(TavuTest_TakeCalls()), QStringList{"0,0"});
        TavuTest_RecordCalls(false);
    }

    void failedWriteIsNotSuccess()
    {
        CAlarmConfigPanel panel;
        panel.updateDefindInfo(m_camera);
        // The camera has a single row, so this one forced failure hits the only write of the save.
        TavuTest_FixNextResult("Tavu_Client_SetAlarmArmConfig", -1);
        panel.onApply();
        QCOMPARE(toast(), QString("Save Failed!"));
    }

    void deviceThatCannotBeReadListsNothing()
    {
        CAlarmDefinedPanel list;
        list.setDevice(987654);
        // The id is kept as the current device even though no row could be listed for it.
        QCOMPARE(list.currentDevice(), 987654L);
        QCOMPARE(list.drawer()->count(), 0);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
KESTO_TEST(TestAlarmArming)
#include "tst_alarmarming.moc"
