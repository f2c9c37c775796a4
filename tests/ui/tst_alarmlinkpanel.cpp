// The alarm-to-video link panel on records in memory: what it shows of a block, adding channels
// from the device tree (windows, the nine-link limit, duplicates), editing, deleting, switching the
// alarm type, and what saveData writes back.
#include "testregistry.h"

#include "clientsite.h"
#include "operatorinput.h"

#include "alarm/calarmlinkdelegate.h"
#include "alarm/calarmlinkpanel.h"
#include "ui_calarmlinkpanel.h"

#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>

#include <cstring>

using namespace KestoTest;

namespace {

// Builds a link as the record stores it, with channel and window counted from zero. The table
// shows both one higher, so policy(dvr, 2, 0, -1, 20) appears as channel "3", window "1".
Tavu_LinkVideoPolicy policy(long lDeviceID, int nChannel, int nWindow, int nPreset, int nStayTime)
{
    Tavu_LinkVideoPolicy p;
    // Any member not assigned below stays zero, so whole-record comparisons do not depend on stack
    // contents.
    std::memset(&p, 0, sizeof p);
    p.lDeviceID = lDeviceID;
    p.nChannel = nChannel;
    p.nWindow = nWindow;
    p.nPreset = nPreset;
    p.nStayTime = nStayTime;
    return p;
}

QString cell(CAlarmLinkPanel& panel, int row, int column)
{
    QTableWidgetItem* item = panel.linkList()->item(row, column);
    return item ? item->text() : QString("<none>");
}

} // namespace

// Runs the panel against one client site shared by all tests and a record that is cleared for each
// of them. A test fills blocks of the record, hands its address to a local panel through
// setChannel, acts on the table, and then compares the record. The panel writes through that
// address when saveData runs or the alarm type changes, so the record must outlive the panel.
class TestAlarmLinkPanel : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    Tavu_AlarmArmConfig m_record;

    // n counts from zero. The index comes from the site's own device item, which is also what the
    // panel's tree displays.
    QModelIndex channelIndex(int n) { return ClientSite::channel(m_site.dvr, n)->index(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        // The devices need the started site. A failure here keeps the test functions from running,
        // and the message names the step that was missing.
        QVERIFY2(m_site.addSiteDevices(), m_site.missingStep());
    }

    void cleanupTestCase() { m_site.stop(); }

    // Qt Test calls this before every test function and every data row, so each starts with a link
    // count of zero in all blocks.
    void init() { std::memset(&m_record, 0, sizeof m_record); }

    void showsABlock()
    {
        m_record.stArmConfig[0].nLinkNum = 2;
        m_record.stArmConfig[0].stLinkVideo[0] = policy(m_site.dvr, 2, 0, -1, 20);
        m_record.stArmConfig[0].stLinkVideo[1] = policy(m_site.ipc, 0, 3, 17, 45);
        CAlarmLinkPanel panel;
        // With 0 as the second argument the panel offers three alarm types;
        // alarmInputUsesBlockZero passes 1 and gets a single one.
        panel.setChannel(m_site.dvr, 0, 1, &m_record);
        QCOMPARE(panel.form()->m_cmbAlarmType->count(), 3);
        QCOMPARE(panel.shownAlarmType(), 0);
        QCOMPARE(panel.linkList()->rowCount(), 2);
        const QStringList first = {"Front DVR", "3", "1", "None", "20"};
        const QStringList second = {"parking camera", "1", "4", "17", "45"};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(cell(panel, 0, c), first.at(c));
            QCOMPARE(cell(panel, 1, c), second.at(c));
        }
        QTableWidgetItem* device = panel.linkList()->item(1, 0);
        // The key joins the device id and the zero-based channel, so the camera's channel shown as
        // "1" has a key ending in "-0".
        QCOMPARE(device->data(CAlarmLinkPanel::Role_Key).toString(), QString("%1-0").arg(m_site.ipc));
        QCOMPARE(device->data(CAlarmLinkPanel::Role_DeviceID).toLongLong(), qlonglong(m_site.ipc));
        QCOMPARE(device->textAlignment(), int(Qt::AlignCenter));
        // Column 5 holds a widget rather than an item, which is why it is outside the five-column
        // text loop. It is the button that deletes the row.
        QVERIFY(qobject_cast<QToolButton*>(panel.linkList()->cellWidget(0, 5)));
    }

    void roundTripKeepsEveryField()
    {
        // The first two links sit on the limits of the editors: window 8 (shown 9), preset 255 and
        // stay time 999, then window 0, preset 1 and stay time 10.
        m_record.stArmConfig[2].nLinkNum = 3;
        m_record.stArmConfig[2].stLinkVideo[0] = policy(m_site.dvr, 7, 8, 255, 999);
        m_record.stArmConfig[2].stLinkVideo[1] = policy(m_site.foreign, 1, 0, 1, 10);
        // A device this client does not know (an id beyond 32 bits): kept, shown as unknown.
        m_record.stArmConfig[2].stLinkVideo[2] = policy(0x1234567890L, 3, 4, 0, 30);
        const Tavu_AlarmArmConfig before = m_record;
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        // A switch stores the block being left, so the final comparison also proves that writing
        // back the empty block 0 changes nothing.
        panel.form()->m_cmbAlarmType->setCurrentIndex(2);
        QCOMPARE(panel.linkList()->rowCount(), 3);
        QCOMPARE(cell(panel, 2, 0), QString("Unknown Device"));
        panel.saveData();
        // Compares the whole record, so a stray write into another block fails as well.
        QCOMPARE(std::memcmp(&m_record, &before, sizeof m_record), 0);
    }

    void linkCountIsBounded_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("negative") << -4 << 0;
        QTest::newRow("nine") << 9 << 9;
        QTest::newRow("beyond the block") << 200 << 9;
    }

    void linkCountIsBounded()
    {
        QFETCH(int, stored);
        m_record.stArmConfig[0].nLinkNum = stored;
        // All nine slots are filled, so only the stored count limits the rows. Slot 8 repeats
        // channel 0 (8 % 8) in another window: a duplicate already in the record is still shown,
        // unlike one added from the tree.
        for (int i = 0; i < 9; ++i)
            m_record.stArmConfig[0].stLinkVideo[i] = policy(m_site.dvr, i % 8, i, -1, 20);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        QTEST(panel.linkList()->rowCount(), "shown");
        panel.saveData();
        // The save writes the number of rows, which replaces an impossible count: 200 becomes 9
        // and -4 becomes 0.
        QTEST(m_record.stArmConfig[0].nLinkNum, "shown");
    }

    // A double click on a row of the panel's own device tree, where the operator gives it: a channel
    // and a single camera's device row are linked after the links present, in the window after the
    // highest one; a recorder's device row, a group and a channel already linked add nothing.
    void doubleClickInTheTree_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("added"); // device, channel, window, preset, stay time
        // The number after the colon counts from zero, so "dvr:4" is shown as channel "5". The
        // windows present are 0 and 2, so the new link is stored in window 3 and shown as "4"; the
        // gap at 1 is not filled.
        QTest::newRow("channel") << "dvr:4" << QStringList{"Front DVR", "5", "4", "None", "20"};
        QTest::newRow("single camera") << "ipc" << QStringList{"parking camera", "1", "4", "None", "20"};
        QTest::newRow("recorder") << "dvr" << QStringList{};
        QTest::newRow("group") << "group" << QStringList{};
        QTest::newRow("channel already linked") << "dvr:2" << QStringList{};
    }

    void doubleClickInTheTree()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, added);
        m_record.stArmConfig[0].nLinkNum = 2;
        m_record.stArmConfig[0].stLinkVideo[0] = policy(m_site.dvr, 2, 0, -1, 20);
        m_record.stArmConfig[0].stLinkVideo[1] = policy(m_site.foreign, 0, 2, 7, 30);
        CAlarmLinkPanel panel;
        panel.resize(772, 613);
        panel.show();
        // The rows need a laid-out, exposed window before their rectangles can be used for a
        // click.
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        QTreeView* tree = panel.form()->m_deviceTree;
        // A row under a collapsed parent has an empty visual rectangle, so the tree is opened
        // before the item is located.
        tree->expandAll();
        QStandardItem* item = row == "group" ? ClientSite::device(m_site.dvr)->parent()
                              : row == "ipc" ? ClientSite::device(m_site.ipc)
                              : row == "dvr" ? ClientSite::device(m_site.dvr)
                                             : ClientSite::channel(m_site.dvr, row.section(':', 1).toInt());
        QVERIFY(item);
        // Brings the row into the viewport; the pending events then run before its position is
        // read, as scrolling moves it.
        tree->scrollTo(item->index());
        QCoreApplication::processEvents();
        const QRect rect = tree->visualRect(item->index());
        QVERIFY(!rect.isEmpty());
        // Aims 10 pixels in from the row's left edge, or at the middle of a row narrower than 20:
        // a width of 12 gives 6.
        const QPoint at(rect.left() + qMin(10, rect.width() / 2), rect.center().y());
        QVERIFY(doubleClickAt(tree->viewport(), at) == tree->viewport());

        QTableWidget* table = panel.linkList();
        QCOMPARE(table->rowCount(), 2 + (added.isEmpty() ? 0 : 1));
        QCOMPARE(cell(panel, 0, 0), QString("Front DVR"));
        QCOMPARE(cell(panel, 1, 0), QString("Other Vendor HVR"));
        if (!added.isEmpty()) {
            for (int c = 0; c < 5; ++c)
                QCOMPARE(cell(panel, 2, c), added.at(c));
        }
        // The record takes the table at the save, not before.
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 2);
        panel.saveData();
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, table->rowCount());
        if (!added.isEmpty()) {
            // Slot 2 is the first one after the two links present. The expected channel is the
            // shown one less one, and "None" is stored as preset 0.
            const Tavu_LinkVideoPolicy& link = m_record.stArmConfig[0].stLinkVideo[2];
            QCOMPARE(link.lDeviceID, row == "ipc" ? m_site.ipc : m_site.dvr);
            QCOMPARE(link.nChannel, added.at(1).toInt() - 1);
            QCOMPARE(link.nWindow, 3);
            QCOMPARE(link.nPreset, 0);
            QCOMPARE(link.nStayTime, 20);
        }
    }

    // Calls the slot directly, so the panel need not be shown; doubleClickInTheTree covers the
    // path through real mouse input.
    void addingChannels()
    {
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        panel.onTreeDoubleClicked(channelIndex(0));
        QCOMPARE(panel.linkList()->rowCount(), 1);
        QCOMPARE(cell(panel, 0, 2), QString("1"));
        QCOMPARE(cell(panel, 0, 3), QString("None"));
        QCOMPARE(cell(panel, 0, 4), QString("20"));
        // The same channel again: refused.
        panel.onTreeDoubleClicked(channelIndex(0));
        QCOMPARE(panel.linkList()->rowCount(), 1);
        // A device row with channels, and a group: nothing.
        panel.onTreeDoubleClicked(ClientSite::device(m_site.dvr)->index());
        panel.onTreeDoubleClicked(ClientSite::device(m_site.dvr)->parent()->index());
        QCOMPARE(panel.linkList()->rowCount(), 1);
        // A single camera's device row links its channel 1; the same channel number of another
        // device is another link.
        panel.onTreeDoubleClicked(ClientSite::device(m_site.ipc)->index());
        QCOMPARE(panel.linkList()->rowCount(), 2);
        QCOMPARE(cell(panel, 1, 0), QString("parking camera"));
        QCOMPARE(cell(panel, 1, 1), QString("1"));
        QCOMPARE(cell(panel, 1, 2), QString("2"));
        panel.saveData();
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 2);
        // The windows shown as "1" and "2" are stored as 0 and 1.
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[0].nWindow, 0);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[0].nPreset, 0);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[0].nStayTime, 20);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[1].lDeviceID, m_site.ipc);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[1].nChannel, 0);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[1].nWindow, 1);
    }

    void nextWindowFollowsTheHighest()
    {
        m_record.stArmConfig[0].nLinkNum = 2;
        m_record.stArmConfig[0].stLinkVideo[0] = policy(m_site.dvr, 0, 0, -1, 20);
        m_record.stArmConfig[0].stLinkVideo[1] = policy(m_site.dvr, 1, 3, -1, 20);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        panel.onTreeDoubleClicked(channelIndex(2));
        QCOMPARE(cell(panel, 2, 2), QString("5"));
        // Edits only the table. The next window is taken from the cells, not from the record,
        // which still has 3 as its highest.
        panel.linkList()->item(2, 2)->setText("9");
        panel.onTreeDoubleClicked(channelIndex(3));
        // After window 9 there is no higher one, so the new link also gets 9: two links may share
        // a window.
        QCOMPARE(cell(panel, 3, 2), QString("9"));
    }

    void nineLinksAtMost()
    {
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        // Eight recorder channels and one camera fill the table. The second camera is a new
        // device, so it is refused for the limit and not as a duplicate.
        for (int c = 0; c < 8; ++c)
            panel.onTreeDoubleClicked(channelIndex(c));
        panel.onTreeDoubleClicked(ClientSite::device(m_site.ipc)->index());
        QCOMPARE(panel.linkList()->rowCount(), 9);
        panel.onTreeDoubleClicked(ClientSite::device(m_site.cloudIpc)->index());
        QCOMPARE(panel.linkList()->rowCount(), 9);
        panel.saveData();
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 9);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[8].lDeviceID, m_site.ipc);
    }

    void editorsOfTheColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // The ranges are in shown values: windows 1 to 9 here are 0 to 8 in the record.
        QTest::newRow("window") << 2 << 1 << 9;
        QTest::newRow("preset") << 3 << 0 << 255;
        QTest::newRow("stay time") << 4 << 10 << 999;
    }

    void editorsOfTheColumns()
    {
        QFETCH(int, column);
        m_record.stArmConfig[0].nLinkNum = 1;
        m_record.stArmConfig[0].stLinkVideo[0] = policy(m_site.dvr, 0, 2, 5, 30);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        // Taken from the table, so the test also proves that the panel installed this delegate.
        auto* delegate = qobject_cast<CAlarmLinkDelegate*>(panel.linkList()->itemDelegate());
        QVERIFY(delegate);
        const QModelIndex index = panel.linkList()->model()->index(0, column);
        QWidget* editor = delegate->createEditor(panel.linkList()->viewport(), QStyleOptionViewItem(), index);
        auto* spin = qobject_cast<QSpinBox*>(editor);
        QVERIFY(spin);
        QTEST(spin->minimum(), "minimum");
        QTEST(spin->maximum(), "maximum");
        // The editor was created outside the view's own editing, so the test deletes it itself.
        delete editor;
        // Column 1, the channel, gets no editor and so cannot be changed in place.
        QVERIFY(!delegate->createEditor(panel.linkList()->viewport(), QStyleOptionViewItem(),
                                        panel.linkList()->model()->index(0, 1)));
    }

    void presetZeroIsNone()
    {
        m_record.stArmConfig[0].nLinkNum = 1;
        m_record.stArmConfig[0].stLinkVideo[0] = policy(m_site.dvr, 0, 0, 12, 20);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        CAlarmLinkDelegate delegate;
        const QModelIndex index = panel.linkList()->model()->index(0, 3);
        QSpinBox spin;
        // This box does not come from createEditor, so it is given the preset column's range by
        // hand.
        spin.setRange(0, 255);
        delegate.setEditorData(&spin, index);
        QCOMPARE(spin.value(), 12);
        spin.setValue(0);
        // Follows the value both ways: 0 in the box becomes the text "None", and that text must
        // load as 0 again.
        delegate.setModelData(&spin, panel.linkList()->model(), index);
        QCOMPARE(cell(panel, 0, 3), QString("None"));
        delegate.setEditorData(&spin, index);
        QCOMPARE(spin.value(), 0);
        panel.saveData();
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[0].nPreset, 0);
    }

    void switchingTypeStoresTheShownBlock()
    {
        m_record.stArmConfig[2].nLinkNum = 1;
        m_record.stArmConfig[2].stLinkVideo[0] = policy(m_site.dvr, 5, 0, -1, 20);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        panel.onTreeDoubleClicked(channelIndex(1));
        // The channel added above exists only in the table until this switch stores it in block 0;
        // block 2 is then loaded and shows its channel 5 as "6".
        panel.form()->m_cmbAlarmType->setCurrentIndex(2);
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 1);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[0].nChannel, 1);
        QCOMPARE(panel.shownAlarmType(), 2);
        QCOMPARE(cell(panel, 0, 1), QString("6"));
    }

    void deletingThenSwitching()
    {
        m_record.stArmConfig[0].nLinkNum = 3;
        for (int i = 0; i < 3; ++i)
            m_record.stArmConfig[0].stLinkVideo[i] = policy(m_site.dvr, i, i, -1, 20);
        CAlarmLinkPanel panel;
        panel.resize(800, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        // Each row has its own button; this one belongs to the middle link, channel 1.
        auto* remove = qobject_cast<QToolButton*>(panel.linkList()->cellWidget(1, 5));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(panel.linkList()->rowCount(), 2);
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 3); // the record waits for a save
        panel.form()->m_cmbAlarmType->setCurrentIndex(1);
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 2);
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[0].nChannel, 0);
        // The links left are channels 0 and 2. The later one moves up into slot 1, so the stored
        // links have no gap.
        QCOMPARE(m_record.stArmConfig[0].stLinkVideo[1].nChannel, 2);
    }

    void alarmInputUsesBlockZero()
    {
        m_record.stArmConfig[0].nLinkNum = 1;
        m_record.stArmConfig[0].stLinkVideo[0] = policy(m_site.dvr, 4, 0, -1, 20);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        // The panel has already shown three types for the same record, so this also checks that
        // the type box is refilled. Block 0 is used although the third argument is 2.
        panel.setChannel(m_site.dvr, 1, 2, &m_record);
        QCOMPARE(panel.form()->m_cmbAlarmType->count(), 1);
        QCOMPARE(panel.form()->m_cmbAlarmType->currentText(), QString("IO Alarm"));
        QCOMPARE(panel.shownAlarmType(), 0);
        QCOMPARE(cell(panel, 0, 1), QString("5"));
    }

    void detachedPanelWritesNothing()
    {
        // Declared before the panel, so it is destroyed after it.
        Tavu_AlarmArmConfig other;
        std::memset(&other, 0, sizeof other);
        CAlarmLinkPanel panel;
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        panel.onTreeDoubleClicked(channelIndex(3));
        // A null record empties the table, and the unsaved channel 3 is dropped rather than
        // stored. The double click and save that follow have no record to write to and must leave
        // the old one unchanged.
        panel.setChannel(0, 0, 0, nullptr);
        QCOMPARE(panel.linkList()->rowCount(), 0);
        panel.onTreeDoubleClicked(channelIndex(4));
        panel.saveData();
        QCOMPARE(m_record.stArmConfig[0].nLinkNum, 0);
        // A new record never receives the table shown for another one.
        panel.setChannel(m_site.dvr, 0, 0, &m_record);
        panel.onTreeDoubleClicked(channelIndex(5));
        // Channel 5 is still unsaved when the record is exchanged; the count of 0 below shows that
        // it was not carried over.
        panel.setChannel(m_site.dvr, 0, 1, &other);
        panel.saveData();
        QCOMPARE(other.stArmConfig[0].nLinkNum, 0);
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in a source file.
KESTO_TEST(TestAlarmLinkPanel)
#include "tst_alarmlinkpanel.moc"
