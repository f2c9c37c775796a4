/*
 * Checks CModelManager, the keeper of the Qt item models, against a simulated site: trees, device
 * table, search list, alarm list, view projects and upgrade table. ModelFixture brings up the
 * site, the logic bridge and the keeper, and each of the three test classes has one fixture for
 * its whole run. Qt Test calls the slots in the order they are declared, so rows, static counters
 * and device ids left by one test are the starting point of the next. Some tests call the keeper's
 * slots directly and see the result at once; others go through the library and must let its
 * answers arrive with settleModels() before they check. The last two classes write their own site
 * file, one to reach the limits of an answer and one to list and poll 600 devices.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace KestoTest;

namespace {

using MM = CModelManager;

// Longer than the site's settle(): the models answer in several rounds.
void settleModels()
{
    // Handling an answer can send a further request, so one idle wait is not enough: a login
    // brings a connection, which asks for channel names, which then change rows. A QVERIFY that
    // fails here leaves only this helper; the test is marked as failed, but its caller runs on.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        // Two passes, so that events posted by the handlers of the first one get their turn as
        // well.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

// QIcon has no comparison of its own, so icons are drawn to images of one fixed size, which can be
// compared pixel by pixel.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Loads the expected icon from the current style directory and compares the pictures. A null item
// gives false, so the QVERIFY around the call reports a missing row instead of crashing on it.
bool hasIcon(const QStandardItem* item, const char* file)
{
    const QIcon expected(CStyleManager::styleDir() + "/icons/" + file);
    return item && iconImage(item->icon()) == iconImage(expected);
}

// Reads an integer role. A missing item gives -999, which no test expects, so it can't pass for a
// real 0; a row that exists but lacks the role reads as 0.
int role(const QStandardItem* item, int r)
{
    return item ? item->data(r).toInt() : -999;
}

// The simulated site with the keeper of the models (which makes the bridge), logged in.
struct ModelFixture : ClientSite {
    // Borrowed from MM::Instance(), not owned. It stays null when the site does not start, and
    // pendingBuffersFreedWithTheBridge sets it back to null after destroying the keeper; stop()
    // copes with both.
    MM* keeper = nullptr;

    // listDevices: false leaves the first listing to the test.
    bool start(const QString& siteFile = QString(), bool listDevices = true)
    {
        // The keeper is made only once the site is up. On failure the pointer is left null, so a
        // later stop() does not reach for it.
        if (!ClientSite::start(true, siteFile, listDevices))
            return false;
        keeper = MM::Instance();
        return true;
    }

    // The order matters: the poll thread stops first so that it sends no new requests, the answers
    // under way are then handled while the site still exists, and the site and the global device
    // data go last.
    void stop()
    {
        if (keeper)
            keeper->StopJudgeDeviceStatusThread();
        settleModels();
        ClientSite::stop();
        CGlobalData::UnInstance();
    }

    // Adds a device as "admin" on port 34567 and returns only when its login has been decided, so
    // callers can look at rows straight away. The id is handed back unchecked: callers test that
    // it is greater than zero.
    long add(const char* ip, int channels, int type, const char* password = "", long group = 0)
    {
        // Serial number and name are left empty and the login type is 0. Without a name the device
        // table shows the address in its name column, which deviceTableRows relies on.
        const long id = logic->addDevice(group, 0, ip, 34567, QString(), "admin", password, QString(), 0, channels,
                                         type, 0);
        waitLogin(id);
        return id;
    }

    // Waits for the delayed login of a device to be answered and handled.
    void waitLogin(long id)
    {
        (void)QTest::qWaitFor(
            [&] {
                // Three outcomes end the wait: the record is gone, the device is online, or the
                // login has left an error. A refused or unreachable device therefore doesn't use
                // up the whole kWaitMs. The result is thrown away, so a time-out shows only in the
                // checks of the caller.
                Tavu_DeviceInfo info;
                return logic->getDeviceInfo(id, &info) <= 0 || info.lOnline > 0 || info.nLastError != 0;
            },
            kWaitMs);
        // The record tells only that the login is decided; the signals and answers that follow it
        // still have to reach the models.
        settleModels();
    }
};

} // namespace

// All tests here share one site and three devices. A test that changes ticks, online state or rows
// has to put them back unless the later ones expect the change: m_hvr, for one, is gone after
// moveRenameAndRemove, and statusPoll counts on that. pendingBuffersFreedWithTheBridge must stay
// last, because it destroys the keeper the others use.
class TestModelManager : public QObject
{
    Q_OBJECT

private:
    ModelFixture f;
    long m_dvr = 0; // .10, 8 analog channels
    long m_hvr = 0; // .11, 4 analog + 4 digital
    long m_ipc = 0; // .20

    // Passes the number on unchecked, and callers use the result without a null test, so it is
    // meant for the valid numbers 0 to 11 only.
    QStandardItemModel* model(int type) { return f.keeper->getModel(type); }

private slots:
    // If a check fails here Qt Test skips the other tests of the class, so they may take the three
    // ids as valid without testing them again.
    void initTestCase()
    {
        QVERIFY(f.start());
        m_dvr = f.add("192.168.1.10", 8, 0);
        // The 4 counts the analog channels only. The digital ones come from the site, which is why
        // this recorder shows 8 channel rows in hybridRecorderSources.
        m_hvr = f.add("192.168.1.11", 4, Tavu_DevType_HVR, "admin");
        m_ipc = f.add("192.168.1.20", 1, 2, "admin");
        QVERIFY(m_dvr > 0 && m_hvr > 0 && m_ipc > 0);
        settleModels();
    }

    void cleanupTestCase() { f.stop(); }

    // Looks at the frame of the models before the other tests rely on it: which numbers exist,
    // which models have no device rows, and what the headings say.
    void modelsAndHeaders()
    {
        // -1 and 12 lie just outside the valid numbers 0 to 11, so both ends of the range check
        // are covered.
        QVERIFY(!f.keeper->getModel(-1));
        QVERIFY(!f.keeper->getModel(12));
        for (int t = 0; t < 12; ++t)
            QVERIFY(f.keeper->getModel(t));
        // These models have no group or device rows to be found, so both finders must give null
        // here although m_dvr exists in the trees.
        for (int t : {5, 7, 8, 9, 10}) {
            QVERIFY(!f.keeper->findGroupItem(t, 0));
            QVERIFY(!f.keeper->findDeviceItem(t, m_dvr));
        }
        QCOMPARE(model(6)->columnCount(), 11);
        QCOMPARE(model(6)->headerData(6, Qt::Horizontal).toString(), QString("Connect"));
        // This heading comes from the settings, so it is compared with the setting and not with a
        // fixed text.
        QCOMPARE(model(6)->headerData(2, Qt::Horizontal).toString(), CMainIni::_CloudName);
        QCOMPARE(model(8)->headerData(1, Qt::Horizontal).toString(), QString("Processing Status"));
        QCOMPARE(model(11)->headerData(5, Qt::Horizontal).toString(), QString("Upgrade Progress"));
        QCOMPARE(model(10)->columnCount(), 3);
        // The simulated site reports more than one vendor: the search list has a vendor column.
        QCOMPARE(model(5)->columnCount(), 6);
        // The vendor column sits before the group column and pushes it from 4 to 5.
        // searchRowColumns covers both layouts.
        QCOMPARE(model(5)->headerData(4, Qt::Horizontal).toString(), QString("Vendor"));
    }

    // Follows one connected analog recorder through the trees. Nothing has been played or ticked
    // yet, so the channel rows are seen in their resting state.
    void connectedRecorderRows()
    {
        QStandardItem* group = f.keeper->findGroupItem(0, 0);
        QVERIFY(group);
        QCOMPARE(group->text(), QString("Default Group"));
        // The default group can't be renamed, unlike the groups an operator adds (see
        // groupSignalsAppendRows).
        QVERIFY(!group->isEditable());
        QVERIFY(hasIcon(group, "Group.png"));

        QStandardItem* dvr = f.keeper->findDeviceItem(0, m_dvr);
        QVERIFY(dvr);
        QCOMPARE(dvr->parent(), group);
        // Role_Kind tells the levels of a tree apart: 0 for a group, 1 for a device, 2 for a
        // channel.
        QCOMPARE(role(dvr, MM::Role_Kind), 1);
        QCOMPARE(role(dvr, MM::Role_Online), 1);
        QCOMPARE(role(dvr, MM::Role_IsIPC), 0);
        QCOMPARE(role(dvr, MM::Role_HasSource), 1);
        QVERIFY(dvr->isEditable());
        QVERIFY(hasIcon(dvr, "DVR_Connected.png"));
        QCOMPARE(dvr->rowCount(), 8);
        // The device's own channel names replace "Channel1" ...; unnamed channels keep the default.
        QCOMPARE(dvr->child(0)->text(), QString("Entrance"));
        // On a channel row the roles mean something else than on a device row: Role_ID is the
        // channel number counted from zero, and Role_Online holds the id of the device, not an
        // online flag.
        QCOMPARE(role(dvr->child(3), MM::Role_ID), 3);
        QCOMPARE(role(dvr->child(3), MM::Role_Online), int(m_dvr));
        // 2 is the stream value of a channel that is not playing. livePlayRoles sees it replaced
        // by the stream in use and restored on stop.
        QCOMPARE(role(dvr->child(3), MM::Role_Stream), 2);
        // The "disconnected" channel icon stands for a channel without live play. The device
        // itself is online here.
        QVERIFY(hasIcon(dvr->child(3), "Channel_Disconnected.png"));
        QVERIFY(!dvr->child(0)->isCheckable());

        // The check tree differs in its flags: rows can be ticked but not renamed, whereas the
        // device row in the live-view tree can be renamed but its channels can't be ticked.
        QStandardItem* checkDvr = f.keeper->findDeviceItem(1, m_dvr);
        QVERIFY(checkDvr && checkDvr->isCheckable() && !checkDvr->isEditable());
        QCOMPARE(checkDvr->rowCount(), 8);
        QVERIFY(checkDvr->child(7)->isCheckable());
        QCOMPARE(checkDvr->child(1)->text(), QString("Reception"));
        // A channel row's drag data (the model's item data) carry its kind, number and device.
        const QMap<int, QVariant> dragged = model(0)->itemData(dvr->child(3)->index());
        QCOMPARE(dragged.value(MM::Role_Kind).toInt(), 2);
        QCOMPARE(dragged.value(MM::Role_ID).toInt(), 3);
        QCOMPARE(dragged.value(MM::Role_Online).toInt(), int(m_dvr));
        QCOMPARE(dragged.value(MM::Role_Stream).toInt(), 2);
        QCOMPARE(dragged.value(Qt::DisplayRole).toString(), dvr->child(3)->text());

        // The alarm tree lists the device alone, without channel rows.
        QStandardItem* alarmTree = f.keeper->findDeviceItem(4, m_dvr);
        QVERIFY(alarmTree);
        QCOMPARE(alarmTree->rowCount(), 0);
        // Model 2 leaves this recorder out, while model 3 takes it with all its channels.
        QVERIFY(!f.keeper->findDeviceItem(2, m_dvr));
        QStandardItem* decoder = f.keeper->findDeviceItem(3, m_dvr);
        QVERIFY(decoder);
        QCOMPARE(decoder->rowCount(), 8);

        // The lookup takes a channel number counted from zero. Where no name is known it builds
        // "Channel" plus the number plus one, with no range check: -1 gives "Channel0", 8 gives
        // "Channel9", and 2 on an unknown device gives "Channel3".
        QCOMPARE(f.keeper->GetChannelNameByIDAndChannelNo(m_dvr, 1), QString("Reception"));
        QCOMPARE(f.keeper->GetChannelNameByIDAndChannelNo(m_dvr, -1), QString("Channel0"));
        QCOMPARE(f.keeper->GetChannelNameByIDAndChannelNo(m_dvr, 8), QString("Channel9"));
        QCOMPARE(f.keeper->GetChannelNameByIDAndChannelNo(999999, 2), QString("Channel3"));
    }

    // Rows 0 to 3 are the analog channels and rows 4 to 7 the digital ones. Only a digital channel
    // can lack a source here, and the model, the keeper's lookup and the bridge's hook have to
    // agree on which one does.
    void hybridRecorderSources()
    {
        // 4 analog and 4 digital channels; the last digital channel of the site has no source.
        QStandardItem* hvr = f.keeper->findDeviceItem(1, m_hvr);
        QVERIFY(hvr);
        QCOMPARE(hvr->rowCount(), 8);
        QCOMPARE(role(hvr->child(4), MM::Role_HasSource), 1);
        QCOMPARE(role(hvr->child(7), MM::Role_HasSource), 0);
        QVERIFY(hasIcon(hvr->child(7), "Channel_NoSource.png"));
        QVERIFY(hasIcon(hvr->child(0), "Channel_Disconnected.png"));

        // The same question asked of the keeper: analog channel 0 and digital channel 4 are
        // available, channel 7 has no source, channel 8 is past the end and device 999999 is
        // unknown, so the last three give 0. For a camera the channel number doesn't matter: even
        // 5 gives 1.
        QCOMPARE(f.keeper->getDecoderStatusByIDAndChannelNo(m_hvr, 0), 1);
        QCOMPARE(f.keeper->getDecoderStatusByIDAndChannelNo(m_hvr, 4), 1);
        QCOMPARE(f.keeper->getDecoderStatusByIDAndChannelNo(m_hvr, 7), 0);
        QCOMPARE(f.keeper->getDecoderStatusByIDAndChannelNo(m_hvr, 8), 0);
        QCOMPARE(f.keeper->getDecoderStatusByIDAndChannelNo(999999, 0), 0);
        QCOMPARE(f.keeper->getDecoderStatusByIDAndChannelNo(m_ipc, 5), 1);
        // The bridge asks the models through its hook.
        QVERIFY(CSeams::get().channelAvailable);
        Tavu_DeviceInfo hvrRecord;
        QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(m_hvr, &hvrRecord) > 0);
        // The hook must give the same answers as the rows: no for channel 7, yes for channel 5.
        QVERIFY(!CSeams::get().channelAvailable(hvrRecord, 7));
        QVERIFY(CSeams::get().channelAvailable(hvrRecord, 5));

        // Decoder trees: a hybrid recorder is no decoder, so only the second panel tree (the
        // cameras) holds it, with its analog channels only.
        QVERIFY(!f.keeper->findDeviceItem(2, m_hvr));
        QStandardItem* panel2 = f.keeper->findDeviceItem(3, m_hvr);
        QVERIFY(panel2);
        QCOMPARE(panel2->rowCount(), 4);
        // No buffer is still out: each one lent to the library with a request has come back with
        // its answer.
        QVERIFY(f.keeper->pendingBufferCount() == 0);
    }

    // A camera is a single row without channel rows below it. That row therefore plays both parts,
    // device and channel, and carries the roles of both.
    void ipcRows()
    {
        for (int m = 0; m < 5; ++m) {
            QStandardItem* ipc = f.keeper->findDeviceItem(m, m_ipc);
            // Model 2 holds no camera; the trees 0, 1, 3 and 4 must each have it.
            if (m == 2) {
                QVERIFY(!ipc);
                continue;
            }
            QVERIFY2(ipc, qPrintable(QString("model %1").arg(m)));
            QCOMPARE(ipc->rowCount(), 0);
            QCOMPARE(role(ipc, MM::Role_IsIPC), 1);
        }
        QStandardItem* ipc = f.keeper->findDeviceItem(0, m_ipc);
        QCOMPARE(role(ipc, MM::Role_Stream), 2);
        QVERIFY(hasIcon(ipc, "IPC_Connected.png"));
        // For a camera the channel number is ignored, so 0 and 5 both lead to the device row. For
        // the recorder it picks the child row, and 8 is one past the last channel 7 and gives
        // null.
        QCOMPARE(f.keeper->findChannelItem(0, m_ipc, 0, 2), ipc);
        QCOMPARE(f.keeper->findChannelItem(0, m_ipc, 5, 2), ipc);
        QVERIFY(!f.keeper->findChannelItem(0, m_dvr, 8, 2));
        QCOMPARE(f.keeper->findChannelItem(0, m_dvr, 2, 2), f.keeper->findDeviceItem(0, m_dvr)->child(2));
        // The camera has no channel name of its own, so the lookup falls back to the default: 0
        // plus one gives "Channel1".
        QCOMPARE(f.keeper->GetChannelNameByIDAndChannelNo(m_ipc, 0), QString("Channel1"));
    }

    // Checks the flat tables, where a device is one row and its facts are spread over the columns.
    // The rows are found by device id, so the test doesn't depend on the order in which devices
    // were added.
    void deviceTableRows()
    {
        QStandardItemModel* list = model(6);
        QStandardItem* first = f.keeper->findDeviceItem(6, m_dvr);
        QVERIFY(first);
        const int row = first->row();
        QCOMPARE(role(first, MM::Role_Status), 1);
        QCOMPARE(first->data(MM::Role_Address).toString(), QString("192.168.1.10"));
        QCOMPARE(list->item(row, 1)->text(), QString("192.168.1.10"));
        // Column 3 joins address and port, while column 1 is the name, which is the bare address
        // for a device added without one.
        QCOMPARE(list->item(row, 3)->text(), QString("192.168.1.10:34567"));
        QCOMPARE(list->item(row, 5)->text(), QString("Default Group"));
        QCOMPARE(list->item(row, 6)->text(), QString("Connected"));
        // No skin is loaded here: the plain blue (a skin gives its link colour).
        QCOMPARE(list->item(row, 6)->foreground().color(), QColor(0, 0, 255));
        // Columns 9 and 4 are filled from the OEM status block, with the number of connections and
        // the version. nullOemBlock and offlineEmptiesTheOemBlock change them later.
        QCOMPARE(list->item(row, 9)->text(), QString("2"));
        QVERIFY(!list->item(row, 4)->text().isEmpty());
        QCOMPARE(list->item(row, 3)->textAlignment(), Qt::AlignCenter);
        // The name can be edited in place, the address can't.
        QVERIFY(list->item(row, 1)->isEditable());
        QVERIFY(!list->item(row, 3)->isEditable());

        QStandardItem* up = f.keeper->findDeviceItem(11, m_hvr);
        QVERIFY(up);
        // The type column knows no separate name for a hybrid recorder and shows "DVR".
        QCOMPARE(model(11)->item(up->row(), 3)->text(), QString("DVR"));
        QCOMPARE(model(11)->item(up->row(), 2)->text(), QString("Connected"));
        // The counters are static members. Exact numbers hold here because three devices have been
        // added so far and all are online; tests further down compare with a value read before.
        QCOMPARE(MM::m_nAllDevicesNum, 3);
        QCOMPARE(MM::m_nOnlineNum, 3);
    }

    // Type numbers at and beyond both ends of the name table: 5 is the last that has a name, while
    // -1 and 6 must give an empty text and not read outside the table.
    void textsOutsideTheirTables_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("dvr") << 0 << "DVR";
        QTest::newRow("decoder") << 3 << "NVR";
        QTest::newRow("ai box") << 5 << "DVR";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("beyond") << 6 << "";
    }

    void textsOutsideTheirTables()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(MM::deviceTypeName(type), name);
    }

    // Feeds the keeper a record whose block pointer is null, then the true one, so the table is
    // left as later tests expect it.
    void nullOemBlock()
    {
        // A record without an OEM block shows empty version and connection cells.
        Tavu_DeviceInfo info;
        QVERIFY(f.logic->getDeviceInfo(m_dvr, &info) > 0);
        // Clears the pointer in this local copy only; the record the logic keeps is untouched,
        // which is why reading it again below brings the block back.
        info.pOemStatus = nullptr;
        f.keeper->onUpdateDeviceInfo(info);
        QStandardItem* first = f.keeper->findDeviceItem(6, m_dvr);
        QCOMPARE(model(6)->item(first->row(), 4)->text(), QString());
        QCOMPARE(model(6)->item(first->row(), 9)->text(), QString());
        QVERIFY(f.logic->getDeviceInfo(m_dvr, &info) > 0);
        f.keeper->onUpdateDeviceInfo(info);
        QCOMPARE(model(6)->item(first->row(), 9)->text(), QString("2"));
    }

    void foreignBufferIsLeftAlone()
    {
        // An answer carrying a buffer this keeper did not hand out is neither read nor freed.
        char* foreign = new char[MM::kChannelNameBufferSize];
        std::memset(foreign, 0, MM::kChannelNameBufferSize);
        std::strcpy(foreign, "Intruder");
        // The device ids are real and the buffer has the right size, so nothing but the pointer
        // itself shows that it is foreign. The keeper has to look it up among the buffers it lent
        // out before it reads a byte.
        f.keeper->onUpdateChannelName(m_dvr, foreign, 8);
        f.keeper->onUpdateDecoderStatus(m_hvr, foreign, 1);
        QCOMPARE(f.keeper->findDeviceItem(0, m_dvr)->child(0)->text(), QString("Entrance"));
        // The test still owns the buffer. Had the keeper freed it, this would be a second delete
        // of the same memory.
        delete[] foreign;
    }

    // A second connection signal for a connected device leaves the live-view tree alone and builds
    // the channel rows of the other trees afresh: ticks go, "Channel3" shows until the device's names
    // come back with the requests the connection sends again.
    void repeatedConnectRebuildsOtherTrees()
    {
        // These pointers stay good through the whole test: a rebuild replaces the channel rows
        // below a device, not the device row.
        QStandardItem* dvr0 = f.keeper->findDeviceItem(0, m_dvr);
        QStandardItem* dvr1 = f.keeper->findDeviceItem(1, m_dvr);
        QStandardItem* dvr3 = f.keeper->findDeviceItem(3, m_dvr);
        QVERIFY(dvr0 && dvr1 && dvr3);
        // The address of this item is the proof that the live-view tree was left alone: a rebuilt
        // row would be another item, even with the same text.
        QStandardItem* modelZeroChannel = dvr0->child(2);
        dvr1->child(2)->setCheckState(Qt::Checked);
        // Row counts alone would not show a rebuild, since 8 rows are replaced by 8. The
        // rowsRemoved signals do.
        QSignalSpy removedZero(model(0), &QAbstractItemModel::rowsRemoved);
        QSignalSpy removedOne(model(1), &QAbstractItemModel::rowsRemoved);
        QSignalSpy removedThree(model(3), &QAbstractItemModel::rowsRemoved);
        // Called directly and without handling events, so the checks up to settleModels() see the
        // fresh rows before the names arrive. Row 2 shows "Channel3" first and "Office 1"
        // afterwards.
        f.keeper->onDeviceConnected(m_dvr);
        QCOMPARE(dvr1->rowCount(), 8);
        QCOMPARE(dvr1->child(2)->checkState(), Qt::Unchecked);
        QVERIFY(dvr1->child(2)->isCheckable());
        QCOMPARE(dvr1->child(2)->text(), QString("Channel3"));
        QCOMPARE(role(dvr1->child(2), MM::Role_Stream), 2);
        QCOMPARE(dvr3->rowCount(), 8);
        QCOMPARE(dvr3->child(0)->text(), QString("Channel1"));
        // Only the check tree gives its new channel rows a tick box; those of tree 3 must not gain
        // one.
        QVERIFY(!dvr3->child(0)->isCheckable());
        settleModels();
        QCOMPARE(removedZero.count(), 0);
        QCOMPARE(dvr0->child(2), modelZeroChannel);
        QCOMPARE(modelZeroChannel->text(), QString("Office 1"));
        QVERIFY(removedOne.count() >= 1);
        QVERIFY(removedThree.count() >= 1);
        QCOMPARE(dvr1->child(2)->text(), QString("Office 1"));
        QCOMPARE(dvr3->child(0)->text(), QString("Entrance"));
        QCOMPARE(f.keeper->pendingBufferCount(), 0);
    }

    // Takes the recorder off the site and back. The two trees treat an outage differently: the
    // live-view tree drops the channel rows, the check tree keeps them until the device connects
    // again.
    void disconnectAndReconnect()
    {
        QSignalSpy counts(f.keeper, &MM::updateAllDevicesNum);
        TavuTest_SetDeviceOnline(m_dvr, false);
        settleModels();
        QStandardItem* dvr0 = f.keeper->findDeviceItem(0, m_dvr);
        QStandardItem* dvr1 = f.keeper->findDeviceItem(1, m_dvr);
        QCOMPARE(role(dvr0, MM::Role_Online), 0);
        // The live-view tree has no channels to play from an offline device, so its row is left
        // without children, while the check tree below still has 8.
        QCOMPARE(dvr0->rowCount(), 0);
        QVERIFY(hasIcon(dvr0, "DVR_Disconnected.png"));
        QCOMPARE(dvr1->rowCount(), 8);
        QCOMPARE(MM::m_nOnlineNum, 2);
        QVERIFY(counts.count() >= 1);
        const int row = f.keeper->findDeviceItem(6, m_dvr)->row();
        QCOMPARE(model(6)->item(row, 6)->text(), QString("Offline"));
        QCOMPARE(model(6)->item(row, 6)->foreground().color(), QColor(255, 0, 0));

        // The check tree builds the device's channel rows afresh when it is back: a tick made
        // while it was offline goes with them.
        dvr1->child(5)->setCheckState(Qt::Checked);
        TavuTest_SetDeviceOnline(m_dvr, true);
        f.waitLogin(m_dvr);
        // dvr0 is the item found before the outage. The device row survives it, and only its
        // children and roles change.
        QCOMPARE(role(dvr0, MM::Role_Online), 1);
        QCOMPARE(dvr0->rowCount(), 8);
        QCOMPARE(dvr0->child(0)->text(), QString("Entrance"));
        QCOMPARE(dvr1->rowCount(), 8);
        QCOMPARE(dvr1->child(5)->checkState(), Qt::Unchecked);
        QCOMPARE(dvr1->child(0)->text(), QString("Entrance"));
        QCOMPARE(MM::m_nOnlineNum, 3);
    }

    // Each row gives a starting status, the status under test and what the second one does to the
    // online counter. A status of 1 or more counts as online, and the counter moves only when that
    // limit is crossed: 1 to -7 takes one away, 0 to 1 adds one, 0 to -7 and 1 to 2 change
    // nothing.
    void connectionStatusTexts_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("onlineChange");
        QTest::newRow("online to bad password") << 1 << -7 << "Invalid Password" << -1;
        QTest::newRow("offline to bad password") << 0 << -7 << "Invalid Password" << 0;
        QTest::newRow("offline to online") << 0 << 1 << "Connected" << 1;
        QTest::newRow("online to online") << 1 << 2 << "Connected" << 0;
    }

    void connectionStatusTexts()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, text);
        QFETCH(int, onlineChange);
        // Puts the camera into the starting status first. The counter is read and the spy made
        // after it, so both measure the second change alone.
        f.keeper->onDeviceStatusChanged(m_ipc, first);
        const int before = MM::m_nOnlineNum;
        QSignalSpy pswd(f.keeper, &MM::updateDevicePswdStatusInfo);
        f.keeper->onDeviceStatusChanged(m_ipc, second);
        QCOMPARE(MM::m_nOnlineNum - before, onlineChange);
        // The signal comes once for each status handled, also when the online state stays the
        // same.
        QCOMPARE(pswd.count(), 1);
        const int row = f.keeper->findDeviceItem(6, m_ipc)->row();
        QCOMPARE(model(6)->item(row, 6)->text(), text);
        QCOMPARE(model(6)->item(row, 6)->toolTip(), text);
        // The colour follows the same limit as the counter: below 1 is red, from 1 on blue.
        QCOMPARE(model(6)->item(row, 6)->foreground().color(), second < 1 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        const int up = f.keeper->findDeviceItem(11, m_ipc)->row();
        QCOMPARE(model(11)->item(up, 2)->text(), text);
        // Leaves the camera online, as the next data row and the later tests expect it.
        f.keeper->onDeviceStatusChanged(m_ipc, 1);
    }

    // A device that goes offline loses its OEM status: the block is emptied and shown again (no
    // connections, the version column kept), once; an empty block is not emptied again.
    void offlineEmptiesTheOemBlock()
    {
        QStandardItemModel* list = model(6);
        const int row = f.keeper->findDeviceItem(6, m_dvr)->row();
        const QString version = list->item(row, 4)->text();
        // The test proves something only if the block starts out filled, so a version and a
        // connection count other than 0 are required first.
        QVERIFY(!version.isEmpty());
        QVERIFY(list->item(row, 9)->text() != QString("0"));
        QSignalSpy oem(f.keeper, &MM::updateOemDeviceStatusInfo);
        f.keeper->onDeviceStatusChanged(m_dvr, 0);
        QCOMPARE(oem.count(), 1);
        QCOMPARE(list->item(row, 9)->text(), QString("0"));
        QCOMPARE(list->item(row, 4)->text(), version);
        // Another offline status, now with the block already empty: the signal count must stay at
        // 1.
        f.keeper->onDeviceStatusChanged(m_dvr, -7);
        QCOMPARE(oem.count(), 1);
        // Back online: the device's status block is asked for again.
        f.keeper->onDeviceStatusChanged(m_dvr, 1);
        // The status call alone doesn't bring the values back, since the block was emptied. Only a
        // new answer from the device fills it, and the wait below gives that answer up to five
        // seconds.
        f.logic->getOemDeviceStatusInfo(m_dvr);
        settleModels();
        QTRY_VERIFY_WITH_TIMEOUT(list->item(row, 9)->text() != QString("0"), 5000);
    }

    // A device's channel names arrive in one answer: each model reports them as one change over
    // the device's channel rows, naming the roles, so that views, proxies and the check
    // propagation do their work once per device instead of once per item.
    void channelNamesReportedOncePerDevice()
    {
        QStandardItem* dev = f.keeper->findDeviceItem(ModelType_CheckDeviceTree, m_dvr);
        QVERIFY(dev && dev->rowCount() == 8);
        // One tick is set beforehand to show that renaming the channels doesn't disturb the ticks.
        // The events are handled before the spy is made, so the tick's own signals aren't counted.
        dev->child(2)->setCheckState(Qt::Checked);
        settle();
        QCOMPARE(dev->checkState(), Qt::Unchecked); // not all channels ticked
        QSignalSpy changed(model(ModelType_CheckDeviceTree), &QAbstractItemModel::dataChanged);
        f.keeper->onOutputModeConfigChanged(m_dvr, 0); // asks for the names again
        settle();
        // Reported item by item, 8 channels would give at least 8 signals. One signal must cover
        // rows 0 to 7.
        QCOMPARE(changed.size(), 1);
        const QModelIndex first = changed.at(0).at(0).toModelIndex();
        const QModelIndex last = changed.at(0).at(1).toModelIndex();
        QCOMPARE(first, dev->child(0)->index());
        QCOMPARE(last, dev->child(7)->index());
        // The third argument of dataChanged lists the roles. Views take an empty list as
        // "everything may have changed", so text and tip have to be named.
        const auto roles = changed.at(0).at(2).value<QVector<int>>();
        QVERIFY(roles.contains(Qt::DisplayRole) && roles.contains(Qt::ToolTipRole));
        QCOMPARE(dev->child(0)->text(), QString("Entrance"));
        QCOMPARE(dev->child(0)->toolTip(), QString("Entrance"));
        QCOMPARE(dev->child(2)->checkState(), Qt::Checked);
        QCOMPARE(dev->checkState(), Qt::Unchecked);
        // Takes the tick away again, because checkPropagation starts from a tree without ticks.
        dev->child(2)->setCheckState(Qt::Unchecked);
        settle();
    }

    // Ticks travel down at once from group to device to channels. Upwards they travel from
    // channels to device only, and only when all channels agree.
    void checkPropagation()
    {
        QStandardItem* dvr = f.keeper->findDeviceItem(1, m_dvr);
        QStandardItem* group = dvr->parent();
        // Counts afresh on each call, straight from the rows, so it can be asked after each step.
        auto checkedChannels = [dvr] {
            int n = 0;
            for (int r = 0; r < dvr->rowCount(); ++r)
                n += dvr->child(r)->checkState() == Qt::Checked ? 1 : 0;
            return n;
        };
        dvr->setCheckState(Qt::Checked);
        QCOMPARE(checkedChannels(), 8);
        // One unticked channel out of 8 leaves the device row as it was. The device follows its
        // channels only when they all have the same state.
        dvr->child(3)->setCheckState(Qt::Unchecked);
        QCOMPARE(dvr->checkState(), Qt::Checked); // mixed: the device keeps its state
        QCOMPARE(checkedChannels(), 7);
        // Other changes of a ticked device row (its tip, its icon on a status change) do not push its
        // state down again: the operator's untick stays.
        const QString tip = dvr->toolTip();
        // Setting the same tip again would be no change and give no signal. Adding a blank and
        // taking it away makes two real changes and ends with the old text.
        dvr->setToolTip(tip + QStringLiteral(" "));
        dvr->setToolTip(tip);
        QCOMPARE(checkedChannels(), 7);
        dvr->setCheckState(Qt::Unchecked);
        QCOMPARE(checkedChannels(), 0);
        // The same result from below: the channels are ticked one by one, and the eighth one ticks
        // the device.
        for (int r = 0; r < 8; ++r)
            dvr->child(r)->setCheckState(Qt::Checked);
        QCOMPARE(dvr->checkState(), Qt::Checked); // the last channel ticks the device
        QCOMPARE(group->checkState(), Qt::Unchecked); // a group never follows its devices
        dvr->setCheckState(Qt::Unchecked);
        // A single tick on an unticked device must not tick it, and taking that tick away must not
        // change it either.
        dvr->child(6)->setCheckState(Qt::Checked);
        QCOMPARE(dvr->checkState(), Qt::Unchecked);
        dvr->child(6)->setCheckState(Qt::Unchecked);
        QCOMPARE(dvr->checkState(), Qt::Unchecked);

        // The tick passes two levels, from the group to its devices and on to their channels. It
        // reaches the camera, which has no children, and the hybrid recorder's last channel, which
        // has no source.
        group->setCheckState(Qt::Checked);
        QCOMPARE(checkedChannels(), 8);
        QCOMPARE(f.keeper->findDeviceItem(1, m_ipc)->checkState(), Qt::Checked);
        QCOMPARE(f.keeper->findDeviceItem(1, m_hvr)->child(7)->checkState(), Qt::Checked);
        group->setCheckState(Qt::Unchecked);
        QCOMPARE(checkedChannels(), 0);
        // With all eight channels unticked checkSibling returns 0, the value of Qt::Unchecked.
        QCOMPARE(f.keeper->checkSibling(dvr->child(0)), 0);
    }

    // Starting live play marks the channel as playing and stores the stream in use; stopping puts
    // both roles and the icon back. The check tree gets the same stream value as the live-view
    // tree.
    void livePlayRoles()
    {
        f.keeper->onRealPlayStarted(m_dvr, 2, 1);
        QStandardItem* ch = f.keeper->findDeviceItem(0, m_dvr)->child(2);
        QCOMPARE(role(ch, MM::Role_Playing), 1);
        QCOMPARE(role(ch, MM::Role_Stream), 1);
        QVERIFY(hasIcon(ch, "Channel_Connected.png"));
        QCOMPARE(role(f.keeper->findDeviceItem(1, m_dvr)->child(2), MM::Role_Stream), 1);
        f.keeper->onRealPlayStoped(m_dvr, 2);
        QCOMPARE(role(ch, MM::Role_Playing), 0);
        QCOMPARE(role(ch, MM::Role_Stream), 2);

        // For a camera the device row itself changes, as it has no channel row. Stream 0 is a real
        // value here, so it must not be taken for "nothing playing", which is 2.
        f.keeper->onRealPlayStarted(m_ipc, 0, 0);
        QStandardItem* ipc = f.keeper->findDeviceItem(0, m_ipc);
        QVERIFY(hasIcon(ipc, "IPC_RealPlayed.png"));
        QCOMPARE(role(ipc, MM::Role_Stream), 0);
        f.keeper->onRealPlayStoped(m_ipc, 0);
        QVERIFY(hasIcon(ipc, "IPC_Connected.png"));
        QCOMPARE(role(ipc, MM::Role_Stream), 2);
    }

    // A stop for a device whose live-view row is not marked connected ends at once: neither the
    // live-view tree nor the check tree changes. Once marked again, a stop reaches both.
    void stopWithoutConnectedRowChangesNothing()
    {
        QStandardItem* dvr0 = f.keeper->findDeviceItem(0, m_dvr);
        QStandardItem* dvr1 = f.keeper->findDeviceItem(1, m_dvr);
        // Stream 0 is chosen because it differs from the resting value 2: a stop that wrongly went
        // through would show in the stream role too.
        f.keeper->onRealPlayStarted(m_dvr, 7, 0);
        QCOMPARE(role(dvr0->child(7), MM::Role_Playing), 1);
        // Sets only the role and keeps the channel rows. A real disconnect would remove them from
        // this tree and leave nothing to check.
        dvr0->setData(0, MM::Role_Online);
        f.keeper->onRealPlayStoped(m_dvr, 7);
        QCOMPARE(role(dvr0->child(7), MM::Role_Playing), 1);
        QCOMPARE(role(dvr1->child(7), MM::Role_Playing), 1);
        QCOMPARE(role(dvr1->child(7), MM::Role_Stream), 0);
        dvr0->setData(1, MM::Role_Online);
        f.keeper->onRealPlayStoped(m_dvr, 7);
        QCOMPARE(role(dvr0->child(7), MM::Role_Playing), 0);
        QCOMPARE(role(dvr1->child(7), MM::Role_Playing), 0);
        QCOMPARE(role(dvr1->child(7), MM::Role_Stream), 2);
        QVERIFY(hasIcon(dvr1->child(7), "Channel_Disconnected.png"));
    }

    // Every group signal appends a row, also for a group shown already; the default group's row is
    // not editable, the check tree's rows are checkable.
    void groupSignalsAppendRows()
    {
        Tavu_DeviceGroupInfo group;
        std::memset(&group, 0, sizeof group);
        group.lGroupID = 4711;
        std::strcpy(group.szGroupName, "Yard");
        // Earlier tests leave rows of their own, so the counts are compared with these and not
        // with fixed numbers.
        QList<int> before;
        for (int m = 0; m <= 4; ++m)
            before << model(m)->rowCount();
        f.keeper->onGroupAdded(group);
        // The same group on purpose a second time: the keeper doesn't look for an existing row, so
        // each tree grows by two.
        f.keeper->onGroupAdded(group);
        for (int m = 0; m <= 4; ++m) {
            QCOMPARE(model(m)->rowCount(), before[m] + 2);
            QStandardItem* row = model(m)->item(model(m)->rowCount() - 1);
            QCOMPARE(row->text(), QString("Yard"));
            QCOMPARE(row->toolTip(), QString("Yard"));
            QCOMPARE(role(row, MM::Role_ID), 4711);
            QCOMPARE(role(row, MM::Role_Kind), 0);
            QVERIFY(row->isEditable());
            QCOMPARE(row->isCheckable(), m == 1);
        }
        // The record still says "Yard", but group id 0 decides: the row shows "Default Group" and
        // can't be renamed.
        group.lGroupID = 0;
        f.keeper->onGroupAdded(group);
        QStandardItem* fallback = model(1)->item(model(1)->rowCount() - 1);
        QCOMPARE(fallback->text(), QString("Default Group"));
        QVERIFY(!fallback->isEditable());
        // Removing the group takes every row shown for it, the one shown twice included.
        f.keeper->onGroupRemoved(4711);
        for (int m = 0; m <= 4; ++m) {
            // Of the three rows added, both "Yard" rows are gone and the second default row is
            // left. It sits at index before[m], right after the old rows, and is removed below so
            // that later tests find one default group.
            QCOMPARE(model(m)->rowCount(), before[m] + 1);
            QVERIFY(!f.keeper->findGroupItem(m, 4711));
            model(m)->removeRows(before[m], 1);
        }
    }

    // An OEM answer for a device without a row in the device table changes nothing and emits nothing.
    void oemAnswerWithoutTableRow()
    {
        QStandardItem* first = f.keeper->findDeviceItem(6, m_ipc);
        QVERIFY(first);
        const int row = first->row();
        // takeRow() hands the cells to the caller without deleting them. They go back to the model
        // with insertRow(), so the row is the same one as before and nothing leaks.
        QList<QStandardItem*> taken = model(6)->takeRow(row);
        QSignalSpy oem(f.keeper, &MM::updateOemDeviceStatusInfo);
        f.keeper->onUpdateOemDeviceStatusInfo(m_ipc);
        QCOMPARE(oem.count(), 0);
        model(6)->insertRow(row, taken);
        // The same call with the row in place does send the signal. This shows that the missing
        // row, and nothing else, kept it silent before.
        f.keeper->onUpdateOemDeviceStatusInfo(m_ipc);
        QCOMPARE(oem.count(), 1);
    }

    // The searched counter is relative: a number other than zero is added to it, and zero resets
    // it. It starts at 0 here, so 5 and then -2 give 3.
    void counters()
    {
        QSignalSpy spy(f.keeper, &MM::updateAllDevicesNum);
        const int all = MM::m_nAllDevicesNum;
        f.keeper->setTheDeviceNum(DeviceNum_Searched, 5);
        f.keeper->setTheDeviceNum(DeviceNum_Searched, -2);
        QCOMPARE(MM::m_nOnlineDevicesNum, 3);
        f.keeper->setTheDeviceNum(DeviceNum_Searched, 0);
        QCOMPARE(MM::m_nOnlineDevicesNum, 0);
        // 7 is no known counter. The totals stay as they are, yet the signal is sent, so four
        // calls give four signals.
        f.keeper->setTheDeviceNum(7, 4);
        QCOMPARE(MM::m_nAllDevicesNum, all);
        QCOMPARE(spy.count(), 4);
    }

    // Moves the hybrid recorder to a new group under a new name, then removes the group and at
    // last the device. After this test m_hvr is no longer a valid id.
    void moveRenameAndRemove()
    {
        const long group = f.logic->addGroup("Yard");
        QVERIFY(group > 0);
        settleModels();
        QVERIFY(f.keeper->findGroupItem(1, group));
        QVERIFY(f.keeper->findGroupItem(1, group)->isEditable());
        QVERIFY(f.keeper->findGroupItem(1, group)->isCheckable());
        QVERIFY(!f.keeper->findGroupItem(0, group)->isCheckable());

        Tavu_DeviceInfo info;
        QVERIFY(f.logic->getDeviceInfo(m_hvr, &info) > 0);
        // Changes a copy of the record and hands it to the keeper directly. The logic isn't told,
        // so this tests only how the rows follow a changed record.
        info.lGroupID = group;
        CRecordText::write(info.szDevName, QString("Yard HVR"));
        QStandardItem* before = f.keeper->findDeviceItem(1, m_hvr);
        f.keeper->onUpdateDeviceInfo(info);
        for (int m : {0, 1, 3, 4}) {
            QStandardItem* dev = f.keeper->findDeviceItem(m, m_hvr);
            QVERIFY(dev);
            QCOMPARE(dev->parent(), f.keeper->findGroupItem(m, group));
            QCOMPARE(role(dev, MM::Role_GroupID), int(group));
            QCOMPARE(dev->text(), QString("Yard HVR"));
        }
        // The row has been moved, not built again: it is the same item and still has its 8 channel
        // rows.
        QCOMPARE(f.keeper->findDeviceItem(1, m_hvr), before);
        QCOMPARE(before->rowCount(), 8);
        const int row = f.keeper->findDeviceItem(6, m_hvr)->row();
        QCOMPARE(model(6)->item(row, 5)->text(), QString("Yard"));
        QCOMPARE(model(6)->item(row, 1)->text(), QString("Yard HVR"));

        // Removing the group takes the rows out of the trees only.
        emit f.logic->groupRemoved(group);
        QVERIFY(!f.keeper->findGroupItem(0, group));
        QVERIFY(!f.keeper->findDeviceItem(0, m_hvr));
        // The device table doesn't depend on groups, so the row stays there although the trees
        // have lost theirs.
        QVERIFY(f.keeper->findDeviceItem(6, m_hvr));

        // Removing an online device lowers both counters.
        QSignalSpy removed(f.keeper, &MM::removeDevice);
        QSignalSpy counts(f.keeper, &MM::updateAllDevicesNum);
        const int all = MM::m_nAllDevicesNum;
        const int online = MM::m_nOnlineNum;
        QVERIFY(f.logic->removeDevice(m_hvr) > 0);
        settleModels();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(MM::m_nAllDevicesNum, all - 1);
        QCOMPARE(MM::m_nOnlineNum, online - 1);
        // At least two signals, as the total and the online number both change.
        QVERIFY(counts.count() >= 2);
        QVERIFY(!f.keeper->findDeviceItem(6, m_hvr));
        QVERIFY(!f.keeper->findDeviceItem(11, m_hvr));
        // The shared device record has to go as well, not just the rows.
        QVERIFY(!CGlobalData::Instance()->GetDevice(m_hvr));
    }

    // Sends the signal of a listing for a device that is already known. The keeper must recognise
    // it by its id and reuse the row.
    void listAnnouncedAgain()
    {
        // The device list read again neither duplicates rows nor counts devices twice.
        const int rows = model(6)->rowCount();
        const int all = MM::m_nAllDevicesNum;
        Tavu_DeviceInfo info;
        QVERIFY(f.logic->getDeviceInfo(m_dvr, &info) > 0);
        emit f.logic->deviceAdded(info);
        settleModels();
        QCOMPARE(model(6)->rowCount(), rows);
        QCOMPARE(MM::m_nAllDevicesNum, all);
        for (int m = 0; m < 5; ++m) {
            QStandardItem* group = f.keeper->findGroupItem(m, 0);
            int rowsOfDvr = 0;
            for (int r = 0; r < group->rowCount(); ++r)
                rowsOfDvr += role(group->child(r), MM::Role_ID) == int(m_dvr) ? 1 : 0;
            QCOMPARE(rowsOfDvr, m == 2 ? 0 : 1);
        }
    }

    // A device added by cloud login (login type 2 in the record read back) gets every row but the
    // batch-upgrade one; one added by UUID (type 4) gets that row too.
    void batchUpgradeRowByLoginType_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("upgradeRow");
        // Serials the site does not hold: the device stays offline; its rows come all the same.
        QTest::newRow("cloud login") << 2 << "0badc0de00000002" << false;
        QTest::newRow("by UUID") << 4 << "0badc0de00000004" << true;
    }

    void batchUpgradeRowByLoginType()
    {
        QFETCH(int, loginType);
        QFETCH(QString, serial);
        QFETCH(bool, upgradeRow);
        const int upgradeRows = model(11)->rowCount();
        // Both login types find the device by its serial number, so address and port stay empty.
        // With no such serial on the site the login ends in an error, which lets waitLogin return.
        const long id = f.logic->addDevice(0, loginType, QString(), 0, serial, "admin", "admin", "Cloud", 0, 1, 2, 0);
        QVERIFY2(id > 0, qPrintable(QString::number(id)));
        f.waitLogin(id);
        Tavu_DeviceInfo info;
        QVERIFY(f.logic->getDeviceInfo(id, &info) > 0);
        QCOMPARE(info.nLoginType, loginType);
        for (int m : {0, 1, 4, 6})
            QVERIFY2(f.keeper->findDeviceItem(m, id), qPrintable(QString("model %1").arg(m)));
        // The upgrade table alone depends on the login type; the four models checked above hold
        // the device in both cases.
        QCOMPARE(f.keeper->findDeviceItem(11, id) != nullptr, upgradeRow);
        QCOMPARE(model(11)->rowCount(), upgradeRows + (upgradeRow ? 1 : 0));
        // Removed again in each data row, so the next one starts from the same counts.
        QVERIFY(f.logic->removeDevice(id) > 0);
        settleModels();
        QVERIFY(!f.keeper->findDeviceItem(6, id));
        QCOMPARE(model(11)->rowCount(), upgradeRows);
    }

    // Runs a real search through the library. The recorder and the camera added before must be
    // filtered out, and .12, which was never added, shows that the search did find something.
    void searchResults()
    {
        f.keeper->onStartSearchDevice();
        QCOMPARE(model(5)->rowCount(), 0);
        QCOMPARE(MM::m_nOnlineDevicesNum, 0);
        f.logic->searchDevices(1000, true, Tavu_Search_Lan); // added devices reported too
        settleModels();
        // Added devices (.10 and .20) are not listed; the others of the site are.
        QStringList addresses;
        for (int r = 0; r < model(5)->rowCount(); ++r)
            addresses << model(5)->item(r, 1)->text();
        QVERIFY(!addresses.contains("192.168.1.10"));
        QVERIFY(!addresses.contains("192.168.1.20"));
        QVERIFY(addresses.contains("192.168.1.12"));
        // The counter of found devices must match the rows, so a filtered result may not be
        // counted.
        QCOMPARE(MM::m_nOnlineDevicesNum, model(5)->rowCount());
    }

    void searchDeduplication_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("hostIP"); // the IPv4 field of an IPv6 result
        QTest::addColumn<bool>("listed");
        QTest::newRow("same address") << QByteArray("10.0.0.1") << QByteArray("S1") << 0 << QByteArray() << false;
        QTest::newRow("same serial") << QByteArray("10.0.0.9") << QByteArray("SER-A") << 0 << QByteArray() << false;
        // The second device row has no serial number either. Two empty serials must not count as
        // equal, or one such device would hide all results without a serial.
        QTest::newRow("both serials empty") << QByteArray("10.0.0.9") << QByteArray() << 0 << QByteArray() << true;
        QTest::newRow("other device") << QByteArray("10.0.0.9") << QByteArray("SER-B") << 0 << QByteArray() << true;
        // An IPv6 result is matched by its IPv4 field, as an ordinary one.
        QTest::newRow("ipv6, IPv4 of an added device")
            << QByteArray("fd00::2") << QByteArray("X") << 1 << QByteArray("10.0.0.1") << false;
        QTest::newRow("ipv6, other IPv4") << QByteArray("fd00::1") << QByteArray("X") << 1 << QByteArray("10.0.0.7")
                                          << true;
        QTest::newRow("ipv6, same serial") << QByteArray("fd00::3") << QByteArray("SER-A") << 1
                                           << QByteArray("10.0.0.7") << false;
    }

    void searchDeduplication()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, serial);
        QFETCH(int, type);
        QFETCH(QByteArray, hostIP);
        QFETCH(bool, listed);
        // Two rows of the device table: one with a serial number, one (an IPv6 device) without.
        QStandardItemModel* list = model(6);
        // The two rows get the roles used for matching and an id by which they are found again; no
        // device stands behind them. The model owns them once they are appended.
        auto* a = new QStandardItem;
        a->setData(990001, MM::Role_ID);
        a->setData(QString("10.0.0.1"), MM::Role_Address);
        a->setData(QString("SER-A"), MM::Role_Serial);
        auto* b = new QStandardItem;
        b->setData(990002, MM::Role_ID);
        b->setData(QString("fd00::1"), MM::Role_Address);
        b->setData(QString(), MM::Role_Serial);
        list->appendRow(a);
        list->appendRow(b);

        f.keeper->onStartSearchDevice();
        Tavu_LanDeviceInfo info;
        // An IPv6 result carries its address in szIP and its IPv4 address in szHostIP; an ordinary
        // one has its only address in szHostIP.
        if (type == 1) {
            std::strcpy(info.szIP, address.constData());
            std::strcpy(info.szHostIP, hostIP.constData());
        } else {
            std::strcpy(info.szHostIP, address.constData());
        }
        std::strcpy(info.szSerialNo, serial.constData());
        f.keeper->onDeviceSearched(info, type);
        QCOMPARE(model(5)->rowCount(), listed ? 1 : 0);
        QCOMPARE(MM::m_nOnlineDevicesNum, listed ? 1 : 0);
        if (listed)
            QCOMPARE(model(5)->item(0, 1)->text(), QString::fromLatin1(address));
        // Looks each row up by its id, so removing the first can't shift the number used for the
        // second. Later tests must not find these rows.
        list->removeRow(f.keeper->findDeviceItem(6, 990002)->row());
        list->removeRow(f.keeper->findDeviceItem(6, 990001)->row());
    }

    // Three things depend on the vendor: the cloud text, whether the address can be edited, and
    // the key. Vendors 8, 9 and 10 join serial number and search id ("SN9" and "SID" give
    // "SN9_SID"), vendors 1 and 5 use the serial number twice ("SN9_SN9"), and the others here
    // have no key. The vendor cap decides the layout: 2 gives six columns, 1 and 0 give five.
    void searchRowColumns_data()
    {
        QTest::addColumn<int>("vendorCap");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("cloud");
        QTest::addColumn<bool>("addressEditable");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("vendorText"); // with the vendor column; "default": the settings' name
        QTest::newRow("vendor 9, vendor column") << 2 << 9 << 6 << "SN9" << true << "SN9_SID" << "Pellam Cloud";
        QTest::newRow("vendor 5") << 2 << 5 << 6 << "SN9" << false << "SN9_SN9" << "Quorra";
        QTest::newRow("vendor 2") << 2 << 2 << 6 << "Not Available" << false << "" << "";
        QTest::newRow("vendor 0, one vendor") << 1 << 0 << 5 << "SN9" << true << "" << "";
        QTest::newRow("vendor 3, no vendor cap") << 0 << 3 << 5 << "Not Available" << false << "" << "";
        QTest::newRow("vendor 0, vendor column") << 2 << 0 << 6 << "SN9" << true << "" << "default";
        QTest::newRow("vendor 1") << 2 << 1 << 6 << "Not Available" << false << "SN9_SN9" << "Norvik";
        QTest::newRow("vendor 3") << 2 << 3 << 6 << "Not Available" << false << "" << "Altessa";
        QTest::newRow("vendor 8") << 2 << 8 << 6 << "SN9" << true << "SN9_SID" << "Pellam Pro";
        QTest::newRow("vendor 10") << 2 << 10 << 6 << "SN9" << true << "SN9_SID" << "Pellam Lite";
        QTest::newRow("vendor 11, past the named ones") << 2 << 11 << 6 << "Not Available" << false << "" << "";
    }

    // Hands one made-up result to the keeper and checks the cells and the roles stored in the
    // first one. The fields get values that differ from one another, so a value stored under the
    // wrong role would show.
    void searchRowColumns()
    {
        QFETCH(int, vendorCap);
        QFETCH(int, vendor);
        QFETCH(int, columns);
        QFETCH(QString, cloud);
        QFETCH(bool, addressEditable);
        QFETCH(QString, key);
        QFETCH(QString, vendorText);
        f.keeper->onStartSearchDevice();
        Tavu_LanDeviceInfo info;
        std::strcpy(info.szHostIP, "10.1.2.3");
        std::strcpy(info.szGateway, "10.0.0.254");
        std::strcpy(info.szAccountInit2, "acc2");
        info.nReserved248 = 77;
        std::strcpy(info.szSubmask, "255.0.0.0");
        std::strcpy(info.szSerialNo, "SN9");
        std::strcpy(info.szSearchID, "SID");
        std::strcpy(info.szAccountInit1, "acc");
        info.nVendor = vendor;
        info.nPort = 8000;
        // Set anew in each data row, right before the result is handled, because the number of
        // vendors decides how many cells the row gets.
        TavuTest_FixNextResult("Tavu_Client_GetVendorCap", vendorCap);
        f.keeper->onDeviceSearched(info, 0);
        QStandardItemModel* m = model(5);
        QCOMPARE(m->rowCount(), 1);
        // columnCount() belongs to the whole model, not to this row. The cells really filled are
        // counted instead, as item() gives null for an empty one.
        int used = 0;
        for (int c = 0; c < m->columnCount(); ++c)
            used += m->item(0, c) ? 1 : 0;
        QCOMPARE(used, columns);
        // The group is the last filled cell in both layouts: column 4 without the vendor column,
        // column 5 with it.
        QCOMPARE(m->item(0, columns - 1)->text(), QString("Default Group"));
        QCOMPARE(role(m->item(0, columns - 1), MM::Role_GroupID), 0);
        QCOMPARE(m->item(0, 2)->text(), cloud);
        QCOMPARE(m->item(0, 3)->text(), QString("10.1.2.3:8000"));
        QCOMPARE(m->item(0, 3)->isEditable(), addressEditable);
        QCOMPARE(m->item(0, 3)->data(MM::Role_Mask).toString(), QString("255.0.0.0"));
        QStandardItem* first = m->item(0, 0);
        QVERIFY(first->isCheckable());
        QCOMPARE(first->data(MM::Role_Name).toString(), key);
        QCOMPARE(first->data(MM::Role_LoginUser).toString(), QString("admin"));
        QCOMPARE(first->data(MM::Role_Account1).toString(), QString("acc"));
        QCOMPARE(role(first, MM::Role_Minus1), -1);
        QCOMPARE(role(first, MM::Role_Port), 8000);
        QCOMPARE(first->data(MM::Role_DevName).toString(), QString("10.1.2.3"));
        QCOMPARE(first->data(MM::Role_Address).toString(), QString("10.1.2.3"));
        QCOMPARE(first->data(MM::Role_Mask).toString(), QString("255.0.0.0"));
        QCOMPARE(first->data(MM::Role_Gateway).toString(), QString("10.0.0.254"));
        QCOMPARE(first->data(MM::Role_SearchID).toString(), QString("SID"));
        QCOMPARE(first->data(MM::Role_Serial).toString(), QString("SN9"));
        QCOMPARE(role(first, MM::Role_Int248), 77);
        QCOMPARE(role(first, MM::Role_Vendor), vendor);
        QCOMPARE(role(first, MM::Role_Status), 0);
        QCOMPARE(role(first, MM::Role_GroupID), 0);
        QCOMPARE(first->data(MM::Role_Account2).toString(), QString("acc2"));
        QVERIFY(first->data(MM::Role_LoginPswd).toString().isEmpty());
        QCOMPARE(role(first, MM::Role_Playing), 0);
        QVERIFY(!first->isEditable());
        QVERIFY(m->item(0, 1)->isEditable());
        QVERIFY(!m->item(0, 2)->isEditable());
        QVERIFY(m->item(0, columns - 1)->isEditable());
        QCOMPARE(m->item(0, 3)->data(MM::Role_SearchID).toString(), QString("SID"));
        QCOMPARE(m->item(0, 3)->data(MM::Role_Gateway).toString(), QString("10.0.0.254"));
        if (columns == 6) {
            QCOMPARE(role(m->item(0, 4), MM::Role_Vendor), vendor);
            QCOMPARE(m->item(0, 4)->text(), vendorText == "default" ? CMainIni::DeviceDefaultVendor() : vendorText);
            QVERIFY(!m->item(0, 4)->isEditable());
        }
        // A device reported twice gives two rows; a new search empties the list.
        f.keeper->onDeviceSearched(info, 0);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(MM::m_nOnlineDevicesNum, 2);
        f.keeper->onStartSearchDevice();
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(MM::m_nOnlineDevicesNum, 0);
    }

    // The text is made of a kind, a blank and a state. A number outside its table adds nothing but
    // the blank stays, so -3 and -1 give a single blank. The state reads the other way round for
    // external alarms: there 1 means the alarm begins, while for motion and disk full 0 does.
    void alarmTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("external starts") << 1 << 1 << "Exteranl Happen";
        QTest::newRow("external stops") << 1 << 0 << "Exteranl Stop";
        QTest::newRow("motion starts") << 2 << 0 << "Motion Detect Happen ";
        QTest::newRow("disk full stops") << 5 << 1 << "Disk  Full Stop";
        QTest::newRow("kind beyond table") << 42 << 0 << " Happen ";
        QTest::newRow("state beyond table") << 1 << 7 << "Exteranl ";
        QTest::newRow("negative kind and state") << -3 << -1 << " ";
    }

    void alarmTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(QString, text);
        // The list is emptied first, so the alarm under test is in row 0.
        f.keeper->onClearList();
        Tavu_LogInfo log;
        std::memset(&log, 0, sizeof log);
        log.nSubLogType = kind;
        log.nAlarmState = state;
        // Single digits on purpose: the time column must pad them with zeros, giving "2024-03-09
        // 07:05:01".
        log.nYear = 2024;
        log.nMonth = 3;
        log.nDay = 9;
        log.nHour = 7;
        log.nMinute = 5;
        log.nSecond = 1;
        log.lDeviceID = m_dvr;
        log.nChannel = 2;
        f.keeper->onAlarmInfo(log);
        QStandardItemModel* m = model(8);
        QCOMPARE(m->item(0, 2)->text(), text);
        QCOMPARE(m->item(0, 3)->text(), QString("2024-03-09 07:05:01"));
        QCOMPARE(m->item(0, 4)->text(), QString("192.168.1.10"));
        // The record counts channels from zero, the list from one, so 2 is shown as "3".
        QCOMPARE(m->item(0, 5)->text(), QString("3"));
    }

    // Follows the two numbers sent with each change of the alarm list: first all alarms, then
    // those not processed yet. The list limit is a static setting, so it is saved here and put
    // back at the end.
    void alarmListCounts()
    {
        const int savedLimit = CMainIni::_nAlarmInfoNum;
        QStandardItemModel* m = model(8);
        QSignalSpy counts(f.keeper, &MM::updateUnprocessedAlarmNum);
        f.keeper->onClearList();
        // takeLast() looks at the newest signal only, so each check sees the numbers after the
        // latest step.
        QCOMPARE(counts.takeLast(), (QList<QVariant>{0, 0}));

        Tavu_LogInfo log;
        std::memset(&log, 0, sizeof log);
        // Device 0 and channel -1 stand for an alarm without a device or channel; its two cells
        // stay empty and show no default name.
        log.lDeviceID = 0;
        log.nChannel = -1;
        CMainIni::_nAlarmInfoNum = 3;
        for (int i = 0; i < 3; ++i)
            f.keeper->onAlarmInfo(log);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 3}));
        QCOMPARE(m->item(2, 0)->text(), QString("3"));
        QCOMPARE(m->item(0, 1)->text(), QString("Unprocess"));
        QCOMPARE(m->item(0, 1)->background().color(), QColor(208, 0, 0));
        QCOMPARE(m->item(0, 4)->text(), QString());
        QCOMPARE(m->item(0, 5)->text(), QString());

        // Marks row 1 alone: 3 alarms remain, and 2 of them are unprocessed. The first argument is
        // a row number counted from zero.
        f.keeper->onProcessSatusChanged(1, true);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 2}));
        QCOMPARE(m->item(1, 1)->text(), QString("Processed"));
        QCOMPARE(m->item(1, 1)->background().color(), QColor(219, 221, 225));
        QCOMPARE(m->item(1, 1)->foreground().color(), QColor(0, 0, 0));
        QCOMPARE(m->item(1, 1)->data(MM::Role_Processed).toBool(), true);
        QCOMPARE(m->item(0, 1)->foreground().color(), QColor(255, 255, 255));
        f.keeper->onProcessSatusChanged(1, true); // already processed: no change
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 2}));
        // -1 means all rows. Row 1 was done already, so two rows change and the open number falls
        // to 0; a second call must not take it below zero.
        f.keeper->onProcessSatusChanged(-1, true);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 0}));
        f.keeper->onProcessSatusChanged(-1, true);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 0}));
        // An alarm can be opened again, which raises the open number and brings back text and
        // colours. The other rows stay processed.
        f.keeper->onProcessSatusChanged(0, false);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 1}));
        QCOMPARE(m->item(0, 1)->text(), QString("Unprocess"));
        QCOMPARE(m->item(0, 1)->background().color(), QColor(208, 0, 0));
        QCOMPARE(m->item(0, 1)->foreground().color(), QColor(255, 255, 255));
        QCOMPARE(m->item(2, 1)->text(), QString("Processed"));
        f.keeper->onProcessSatusChanged(2, false);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 2}));
        f.keeper->onProcessSatusChanged(2, true);
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 1}));
        // Row 9 doesn't exist. The numbers stay at 3 and 1, but the signal is sent all the same.
        f.keeper->onProcessSatusChanged(9, true); // no such row
        QCOMPARE(counts.takeLast(), (QList<QVariant>{3, 1}));

        // The full list is emptied before the next alarm; numbering starts again.
        counts.clear();
        f.keeper->onAlarmInfo(log);
        // Two signals for one alarm: {0, 0} from emptying the full list, then {1, 1} for the new
        // row.
        QCOMPARE(counts.count(), 2);
        QCOMPARE(counts.at(0), (QList<QVariant>{0, 0}));
        QCOMPARE(counts.at(1), (QList<QVariant>{1, 1}));
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->item(0, 0)->text(), QString("1"));

        CMainIni::_nAlarmInfoNum = 0; // every alarm first empties the list
        f.keeper->onAlarmInfo(log);
        f.keeper->onAlarmInfo(log);
        QCOMPARE(m->rowCount(), 1);
        // The open number must be reset along with the rows. If it weren't, it would go on growing
        // although the list holds one alarm.
        QCOMPARE(f.keeper->unprocessedAlarmNum(), 1);
        CMainIni::_nAlarmInfoNum = savedLimit;
        f.keeper->onClearList();
    }

    // Unlike the tests before, the alarm comes from the library and passes through the bridge
    // before it reaches the keeper, so it needs settleModels().
    void alarmsFromTheLibrary()
    {
        const int savedLimit = CMainIni::_nAlarmInfoNum;
        // High enough that the list isn't emptied while the test looks at it.
        CMainIni::_nAlarmInfoNum = 30000;
        CMainIni::EnableIOAlarm(true);
        f.keeper->onClearList();
        TavuTest_InjectAlarm(m_dvr, 1, Tavu_Alarm_Input, 1);
        settleModels();
        QStandardItemModel* m = model(8);
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->item(0, 2)->text(), QString("Exteranl Happen"));
        // Channel 1 of the library is shown as "2".
        QCOMPARE(m->item(0, 5)->text(), QString("2"));
        f.keeper->onClearList();
        CMainIni::_nAlarmInfoNum = savedLimit;
    }

    // View projects are listed as they are announced, with no look at what is already there. Rows
    // are therefore told apart by the project id, not by name or position.
    void viewProjects()
    {
        QStandardItemModel* m = model(7);
        // Views are saved from pages that show video.
        QVERIFY(Tavu_Client_StartPreview(m_dvr, 0, 0, 1, 0) > 0);
        const int a = f.logic->createViewProject("Lobby", 0, 4);
        const int b = f.logic->createViewProject("Lobby 2", 0, 9);
        QVERIFY(a > 0 && b > 0 && a != b);
        settleModels();
        // Both new projects are in by now, the later one last, so they can be found by counting
        // back from the end.
        const int rows = m->rowCount();
        QVERIFY(rows >= 2);
        QCOMPARE(m->item(rows - 1)->text(), QString("Lobby 2"));
        QCOMPARE(m->item(rows - 2)->text(), QString("Lobby"));
        QCOMPARE(role(m->item(rows - 1), MM::Role_ProjectID), b);
        QCOMPARE(role(m->item(rows - 2), MM::Role_ProjectID), a);
        QVERIFY(!m->item(rows - 1)->isEditable());
        QVERIFY(hasIcon(m->item(rows - 1), "View.png"));
        // Every announcement is a row: loading the list twice lists every project twice more.
        int projects = 0;
        tagTavu_ViewProjectInfo project;
        // Asks the library itself how many projects it holds, so the expected number of rows
        // doesn't rest on a guess about the site.
        for (int r = Tavu_Client_GetFirstViewProject(&project); r > 0; r = Tavu_Client_GetNextViewProject(&project))
            ++projects;
        QVERIFY(projects >= 2);
        f.logic->updateViewProjectList();
        f.logic->updateViewProjectList();
        settleModels();
        // With two projects, for example, two more listings add 2 * 2 = 4 rows.
        QCOMPARE(m->rowCount(), rows + 2 * projects);
        QCOMPARE(m->item(m->rowCount() - 1)->text(), m->item(rows - 1)->text());
        QCOMPARE(role(m->item(m->rowCount() - 1), MM::Role_ProjectID), b);

        // Two projects of one name: two rows that differ only in the project id.
        const int before = m->rowCount();
        f.keeper->onViewProjectAdded(9001, "Twin");
        f.keeper->onViewProjectAdded(9002, "Twin");
        QCOMPARE(m->rowCount(), before + 2);
        for (int r : {before, before + 1}) {
            QCOMPARE(m->item(r)->text(), QString("Twin"));
            QCOMPARE(m->item(r)->toolTip(), QString("Twin"));
            // The mask drops the vertical part of the alignment, which doesn't matter here.
            QCOMPARE(m->item(r)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QVERIFY(!m->item(r)->isEditable());
        }
        QCOMPARE(role(m->item(before), MM::Role_ProjectID), 9001);
        QCOMPARE(role(m->item(before + 1), MM::Role_ProjectID), 9002);
        // Takes out the two invented projects, which the library knows nothing about.
        m->removeRows(before, 2);
    }

    // Runs the poll thread and reads from the recorded library calls what it asked each device.
    // Two devices are left by now, the recorder and the camera, as the hybrid one was removed in
    // moveRenameAndRemove.
    void statusPoll()
    {
        QVERIFY(!f.keeper->isJudgeDeviceStatusRunning());
        TavuTest_RecordCalls(true);
        // The result is dropped: this empties the record, so that only calls made from here on are
        // counted.
        TavuTest_TakeCalls();
        f.keeper->StartJudgeDeviceStatusThread();
        QVERIFY(f.keeper->isJudgeDeviceStatusRunning());
        // The first pass runs at once: the online recorder gets names and OEM status, the IPC its
        // OEM status only, and nobody a source request (no digital channels left on the site).
        QStringList calls;
        // The expression is worked out again on each try: it first adds the calls made since the
        // last one, then tests whether both devices have been asked for their status.
        QTRY_VERIFY_WITH_TIMEOUT((calls << TavuTest_TakeCalls(),
                                  calls.filter("Tavu_Client_GetOemDeviceStatusInfo").size() >= 2),
                                 5000);
        settleModels();
        calls << TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // Exactly one request for names shows that a single pass has run. The \b after the id
        // keeps device 1, say, from matching the calls for device 12.
        QCOMPARE(calls.filter(QRegularExpression(QString("GetChannelName\\(%1\\b").arg(m_dvr))).size(), 1);
        QCOMPARE(calls.filter(QRegularExpression(QString("GetChannelName\\(%1\\b").arg(m_ipc))).size(), 0);
        QCOMPARE(calls.filter("GetDecoderStatus").size(), 0);
        QElapsedTimer timer;
        timer.start();
        f.keeper->StopJudgeDeviceStatusThread(); // the poll sleeps: the stop wakes it
        QVERIFY(!f.keeper->isJudgeDeviceStatusRunning());
        QVERIFY(timer.elapsed() < 900);
        settleModels();
        // The answers to the poll's requests have all been handled, so the buffers lent for them
        // are back.
        QCOMPARE(f.keeper->pendingBufferCount(), 0);
        QCOMPARE(f.keeper->findDeviceItem(0, m_dvr)->child(0)->text(), QString("Entrance"));
    }

    // The keeper going while the bridge still runs (the bridge normally goes first): the buffers the
    // library has not answered yet stay its own until the bridge, and the library with it, goes, and
    // are freed then. LeakSanitizer checks at exit that none is left for ever.
    void pendingBuffersFreedWithTheBridge()
    {
        // Sends the requests of a connection. No events are handled before the next line, so their
        // buffers must still be out when the keeper goes.
        f.keeper->onDeviceConnected(m_dvr);
        QVERIFY(f.keeper->pendingBufferCount() > 0);
        MM::Uninstance();
        // The keeper no longer exists; with the null pointer stop() in cleanupTestCase leaves it
        // alone.
        f.keeper = nullptr;
        // Lets the late answers arrive while there is no keeper to take them. They must not touch
        // anything that went with it.
        for (int i = 0; i < 3; ++i) {
            TavuTest_WaitIdle(kWaitMs);
            QCoreApplication::processEvents();
        }
        CGlobalLogic::Uninstance();
    }
};

// A site whose recorder has more channels than the library's answers describe.
class TestModelManagerBounds : public QObject
{
    Q_OBJECT

private:
    ModelFixture f;
    // Holds the site file; the directory is deleted together with this object.
    QTemporaryDir m_siteDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_siteDir.isValid());
        const QString site = m_siteDir.path() + "/site.json";
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each device is one case for the tests below: one with more channels than an answer
        // holds, the rest for the kinds the poll tells apart, among them one that can't be
        // reached. "extChannels" gives the digital channels.
        file.write(R"({"devices": [{"name": "Big NVR", "ip": "10.9.0.5", "type": 1, "channels": 10,
                     "extChannels": 64, "password": "", "version": "V9"},
                     {"name": "Seven NVR", "ip": "10.9.0.6", "type": 1, "channels": 4, "password": ""},
                     {"name": "Cam", "ip": "10.9.0.7", "type": 2, "channels": 1, "password": ""},
                     {"name": "Plain DVR", "ip": "10.9.0.8", "type": 1, "channels": 4, "password": ""},
                     {"name": "Gone", "ip": "10.9.0.9", "type": 1, "channels": 4, "password": "",
                      "unreachable": true},
                     {"name": "Hybrid", "ip": "10.9.0.10", "type": 1, "channels": 2, "extChannels": 2,
                      "password": ""},
                     {"name": "Seven cam", "ip": "10.9.0.11", "type": 2, "channels": 1, "password": ""}]})");
        // Closed before the start, so that the whole text is on disk when the site reads it.
        file.close();
        QVERIFY(f.start(site));
    }

    void cleanupTestCase() { f.stop(); }

    void answersReadAtMost64Entries()
    {
        const long id = f.add("10.9.0.5", 10, 1);
        QVERIFY(id > 0);
        QStandardItem* dev = f.keeper->findDeviceItem(1, id);
        QVERIFY(dev);
        QCOMPARE(role(dev, MM::Role_Online), 1);
        // 10 analog and 64 digital channels. Row 63 is thus digital channel 53 counted from zero,
        // the 54th, which explains the name "IP Camera 54" below.
        QCOMPARE(dev->rowCount(), 74);
        // Names: the answer holds channels 0 to 63; later rows keep the default name.
        QCOMPARE(dev->child(63)->text(), QString("IP Camera 54"));
        QCOMPARE(dev->child(64)->text(), QString("Channel65"));
        QCOMPARE(dev->child(73)->text(), QString("Channel74"));
        // Sources: 64 entries for the digital channels 10 to 73; the last has no source.
        QCOMPARE(role(dev->child(10), MM::Role_HasSource), 1);
        // The entry in the answer is the row minus the 10 analog channels: row 72 reads entry 62,
        // and row 73 reads entry 63, the last one there is.
        QCOMPARE(role(dev->child(72), MM::Role_HasSource), 1);
        QCOMPARE(role(dev->child(73), MM::Role_HasSource), 0);
        QCOMPARE(f.keeper->pendingBufferCount(), 0);
    }

    // The poll's requests for one device: channel sources (S), channel names (N) and OEM status (O)
    // by vendor, type and channel counts; an offline device is asked nothing.
    void pollAsksByKind()
    {
        // One device and the requests expected for it. The letters stand in the order S, N, O
        // because the helper below puts them together in that order; the id is filled in once the
        // device is added.
        struct Kind {
            const char* ip;
            int vendor;
            int channels;
            int type;
            QString asked;
            long id;
        };
        // Vendor 7 is asked for sources only, be it recorder or camera. With vendor 0 a camera
        // gives its OEM status, a recorder its names too, and one with digital channels also its
        // sources. The device at .9 is unreachable and must be asked nothing.
        QList<Kind> kinds{{"10.9.0.6", 7, 4, 1, "S", 0},   {"10.9.0.7", 0, 1, 2, "O", 0},
                          {"10.9.0.8", 0, 4, 1, "NO", 0},  {"10.9.0.9", 0, 4, 1, "", 0},
                          {"10.9.0.10", 0, 4, 1, "SNO", 0}, {"10.9.0.11", 7, 1, 2, "S", 0}};
        for (Kind& k : kinds) {
            k.id = f.logic->addDevice(0, 0, k.ip, 34567, QString(), "admin", "", QString(), k.vendor, k.channels,
                                      k.type, 0);
            QVERIFY(k.id > 0);
            f.waitLogin(k.id);
            Tavu_DeviceInfo info;
            QVERIFY(f.logic->getDeviceInfo(k.id, &info) > 0);
            // Makes sure the starting point is right: online are exactly the devices from which a
            // request is expected.
            QCOMPARE(info.lOnline > 0, !k.asked.isEmpty());
            QCOMPARE(info.nVendor, k.vendor);
        }
        settleModels();
        TavuTest_RecordCalls(true);
        // The logins have sent requests of their own. They were settled above and are dropped
        // here, so that they aren't taken for the poll's.
        TavuTest_TakeCalls();
        // Builds the letters for one device from the recorded calls. The id is matched up to a
        // word boundary, so 1 doesn't match 12, and repeated calls count once.
        auto asked = [](const QStringList& calls, long id) {
            QString result;
            const QString tail = QString("\\(%1\\b").arg(id);
            if (!calls.filter(QRegularExpression("GetDecoderStatus" + tail)).isEmpty())
                result += 'S';
            if (!calls.filter(QRegularExpression("GetChannelName" + tail)).isEmpty())
                result += 'N';
            if (!calls.filter(QRegularExpression("GetOemDeviceStatusInfo" + tail)).isEmpty())
                result += 'O';
            return result;
        };
        f.keeper->StartJudgeDeviceStatusThread();
        QStringList calls;
        // Each try gathers new calls, lets their answers be handled and gathers again, until every
        // device has its expected letters. The unreachable one fits from the start, which is why
        // the waiting and the second check below are needed.
        QTRY_VERIFY_WITH_TIMEOUT((calls << TavuTest_TakeCalls(), settleModels(), calls << TavuTest_TakeCalls(),
                                  std::all_of(kinds.begin(), kinds.end(),
                                              [&](const Kind& k) { return asked(calls, k.id) == k.asked; })),
                                 5000);
        QTest::qWait(200); // the rest of the pass, had it asked more
        f.keeper->StopJudgeDeviceStatusThread();
        settleModels();
        calls << TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // Compared once more after the thread has stopped, now with all calls in hand, so a
        // request too many shows as well as a missing one.
        for (const Kind& k : kinds)
            QCOMPARE(asked(calls, k.id), k.asked);
        QCOMPARE(f.keeper->pendingBufferCount(), 0);
    }
};

// A site of 600 cameras, all in the default group: more than the first listing's array holds.
class TestModelManagerLargeGroup : public QObject
{
    Q_OBJECT

private:
    static constexpr int kDevices = 600;
    ModelFixture f;
    QTemporaryDir m_siteDir;
    // The ids given out by the library. The tests compare whole sets with it, so both a missing
    // device and an unknown one are found.
    QSet<long> m_ids;

    static QByteArray address(int i) { return "10.30." + QByteArray::number(i / 200) + "." + QByteArray::number(i % 200 + 1); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_siteDir.isValid());
        QByteArray devices;
        // Puts a comma before each entry but the first, which keeps the list valid JSON.
        for (int i = 0; i < kDevices; ++i)
            devices += (i ? ",{" : "{") + QByteArray("\"name\": \"Cam ") + QByteArray::number(i) + "\", \"ip\": \""
                       + address(i) + "\", \"type\": 2, \"channels\": 1, \"password\": \"\"}";
        const QString site = m_siteDir.path() + "/site.json";
        QFile file(site);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"devices\": [" + devices + "]}");
        file.close();
        // No listing at the start: everyDeviceListed asks for it and can so watch it from the
        // beginning.
        QVERIFY(f.start(site, false));
        // Added behind the client's back, so that only the listing below can bring them in.
        for (int i = 0; i < kDevices; ++i) {
            const QByteArray name = "Cam " + QByteArray::number(i);
            const int id = Tavu_Client_AddDeviceByIP(address(i).constData(), 34567, "admin", "", 0, name.constData(), 0,
                                                     1, 2, 0);
            QVERIFY(id > 0);
            m_ids.insert(id);
        }
        // The devices log in one after another: each wait is for the next of them, so that a slow
        // start under load ends no wait that still makes progress.
        QSet<long> offline = m_ids;
        // Each round has to bring at least one more device online within kWaitMs, so the total
        // time may grow with the number of devices, but a standstill ends the test.
        while (!offline.isEmpty()) {
            const int before = offline.size();
            const bool came = QTest::qWaitFor(
                [this, &offline, before] {
                    // erase() gives the iterator after the removed element; the loop must go on
                    // from there, as the old one is no longer valid.
                    for (auto it = offline.begin(); it != offline.end();) {
                        Tavu_DeviceInfo info;
                        if (f.logic->getDeviceInfo(*it, &info) > 0 && info.lOnline > 0)
                            it = offline.erase(it);
                        else
                            ++it;
                    }
                    return offline.size() < before;
                },
                kWaitMs);
            // The message counts the devices already online: with 100 still missing it says 500 of
            // 600.
            QVERIFY2(came, qPrintable(QString("did not come: a device logging in with %1 of %2 online (waited %3 s)")
                                          .arg(kDevices - before)
                                          .arg(kDevices)
                                          .arg(kWaitMs / 1000)));
        }
        settle();
    }

    void cleanupTestCase() { f.stop(); }

    void everyDeviceListed()
    {
        // The spy has to exist before the listing is asked for, or the first signals would be
        // missed.
        QSignalSpy added(f.logic, &CGlobalLogic::deviceAdded);
        f.logic->updateDeviceList();
        settle();
        QSet<long> listed;
        for (const QList<QVariant>& args : added)
            listed.insert(args.at(0).value<Tavu_DeviceInfo>().lDeviceID);
        // A set hides a device announced twice. The row counts below would show one, since they
        // must be exactly 600.
        QCOMPARE(listed, m_ids);
        QCOMPARE(f.keeper->findGroupItem(ModelType_DeviceTree, 0)->rowCount(), kDevices);
        QCOMPARE(f.keeper->getModel(ModelType_DeviceList)->rowCount(), kDevices);
    }

    void everyDevicePolled()
    {
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        f.keeper->StartJudgeDeviceStatusThread();
        // The captured digits are the device id, which makes it possible to collect who was asked.
        const QRegularExpression status("GetOemDeviceStatusInfo\\((\\d+)");
        QSet<long> polled;
        // The lambda is called on each try: it takes the new calls, adds their ids to the set and
        // tells whether 600 have come together. As a set counts a device once, a second pass of
        // the poll does no harm.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     for (const QString& call : TavuTest_TakeCalls()) {
                                         const QRegularExpressionMatch m = status.match(call);
                                         if (m.hasMatch())
                                             polled.insert(m.captured(1).toLong());
                                     }
                                     return polled.size() >= kDevices;
                                 }()),
                                 20000);
        // The thread stops before the recording does, and its last answers are handled after that.
        f.keeper->StopJudgeDeviceStatusThread();
        TavuTest_RecordCalls(false);
        settle();
        QCOMPARE(polled, m_ids);
    }
};

// The test classes are declared in this source file with Q_OBJECT, so the code moc makes for them
// has to be included at the end, after the classes.
KESTO_TEST(TestModelManager)
KESTO_TEST(TestModelManagerBounds)
KESTO_TEST_LONG(TestModelManagerLargeGroup)

#include "tst_modelmanager.moc"
