/*
 * Runs the add-device wizard against a test site and checks what it emits, which library calls it
 * makes and what it leaves behind. A test fills the searched-devices model, sets the answer to the
 * warning through the CSeams hook, then calls onNext() or the add step itself. Results are read
 * from signal spies, the recorded library calls and the rows still in the model. The model, hook,
 * call recorder, ini settings and list of added devices are shared by all tests; init() empties
 * only the search model, so tests mostly undo the rest themselves.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "core/cuserfolder.h"
#include "widgets/cwaitingwidget.h"
#include "shell/cwizarddlg.h"
#include "shell/cfuncwidgetmanager.h"
#include "decoder/cdeccofingpanel.h"
#include "models/cmyfiltertreeview.h"
#include "models/csearchdevicethread.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace KestoTest;

class TestWizardDlg : public QObject
{
    Q_OBJECT

    ClientSite m_site;

    static QStandardItemModel* searchModel() { return CModelManager::Instance()->getModel(ModelType_SearchedDevices); }

    // A LAN search row as the device models make it; the group sits in column 5 behind a vendor
    // column, as it does with more than one vendor.
    static void addFound(const QString& address)
    {
        QList<QStandardItem*> row;
        // Six columns make column 5 the last one. groupColumn() relies on this layout and compares
        // it with a five-column row.
        for (int c = 0; c < 6; ++c)
            row << new QStandardItem;
        // addresses() reads role 266 back, and the port and user name set here turn up again as
        // arguments in the calls expected by addKeepsOrCorrectsTheAddress().
        row[0]->setData(address, 266);
        row[0]->setData(34567, 267);
        row[0]->setData("SN", 268);
        row[0]->setData("ID", 269);
        row[0]->setData(0, 270);
        row[0]->setData("admin", 274);
        row[0]->setData(QString(), 275);
        row[0]->setData(0, 278);
        row[4]->setData(2, 270);
        row[5]->setData(0, 278);
        // The model takes ownership of the items, so removing the row, by the wizard or by init(),
        // also deletes them.
        searchModel()->appendRow(row);
    }

    // Keeps the row order, so a comparison shows which devices are left as well as how many.
    static QStringList addresses()
    {
        QStringList out;
        for (int r = 0; r < searchModel()->rowCount(); ++r)
            out << searchModel()->item(r, 0)->data(266).toString();
        return out;
    }

    static int addCalls()
    {
        int n = 0;
        // A recorded entry carries the arguments after the function name, hence the match on the
        // start of the string.
        for (const QString& call : TavuTest_TakeCalls())
            n += call.startsWith("Tavu_Client_AddDeviceByIP") ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        // When a check fails here, Qt Test skips the test functions, so none of them runs without
        // a site.
        QVERIFY(m_site.start());
        CMainIni::initData();
        CMainIni::setWizardShownTime(1);
    }

    void cleanupTestCase()
    {
        // The hook and the recorder belong to the whole process. Resetting them keeps this class's
        // canned answers and recording from reaching whatever runs next.
        CSeams::restore(&CSeams::ask);
        TavuTest_RecordCalls(false);
        m_site.stop();
        CMainIni::initData();
    }

    // Qt Test calls this before each test function and again before each data row. It matters
    // because some tests, such as the declined warning, end with rows still in the list.
    void init() { searchModel()->removeRows(0, searchModel()->rowCount()); }

    // Three devices found, the second refused (its address is already taken by the first): the
    // first and third are added and leave the list; the device manager opens after the countdown.
    void automaticAdd()
    {
        addFound("192.168.1.10");
        addFound("192.168.1.10");
        addFound("192.168.1.11");
        CModelManager* models = CModelManager::Instance();
        models->setTheDeviceNum(DeviceNum_Searched, 0);
        // The count has to agree with the three rows above: two successful adds bring it from 3
        // down to the 1 checked below.
        models->setTheDeviceNum(DeviceNum_Searched, 3);
        // Answer 0 lets the add go ahead; declinedWarningStillOpensDeviceManager() returns 1 to
        // stop it.
        CSeams::get().ask = [](const CQuestion&) { return 0; };
        CWizardDlg wizard;
        QSignalSpy action(&wizard, &CWizardDlg::sig_action);
        QSignalSpy added(CGlobalLogic::Instance(), &CGlobalLogic::deviceAdded);
        // The checks follow without any waiting, so onNext() must not return before the countdown
        // and the adds are over.
        wizard.onNext();
        QCOMPARE(action.size(), 1);
        // The value 6 is what sig_action carries when the device manager is to open; the other
        // paths are checked for the same value.
        QCOMPARE(action.at(0).at(0).toInt(), 6);
        // Both first rows hold this address, so the one left is the refused duplicate. The second
        // deviceAdded signal therefore belongs to the third row, 192.168.1.11.
        QCOMPARE(addresses(), QStringList{"192.168.1.10"});
        QCOMPARE(added.size(), 2);
        // The found count follows the rows left in the list.
        QCOMPARE(CModelManager::m_nOnlineDevicesNum, 1);
        // Devices added by the wizard are named by their address.
        QCOMPARE(QByteArray(added.at(1).at(0).value<Tavu_DeviceInfo>().szDevName), QByteArray("192.168.1.11"));
        // The automatic path must leave this key true for the user. addKeepsOrCorrectsTheAddress()
        // writes the same key by hand to choose the mode.
        const QString userIni = CUserFolder::path("admin") + "/config.ini";
        QCOMPARE(QSettings(userIni, QSettings::IniFormat).value("System/automodifyip").toBool(), true);
        for (const Tavu_DeviceInfo& d : {added.at(0).at(0).value<Tavu_DeviceInfo>(), added.at(1).at(0).value<Tavu_DeviceInfo>()})
            CGlobalLogic::Instance()->removeDevice(d.lDeviceID);
    }

    // The form as the wizard sets it up (GUI scale 1 in the tests), centred on its screen.
    void formAsBuilt()
    {
        CWizardDlg wizard;
        QCOMPARE(wizard.objectName(), QString("WizardDlg"));
        QCOMPARE(wizard.windowTitle(), QString("Wizard"));
        QVERIFY(wizard.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!wizard.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        // Equal minimum and maximum sizes fix the size of the form; the radio buttons, check box
        // and tool buttons below are pinned the same way.
        QCOMPARE(wizard.minimumSize(), QSize(500, 300));
        QCOMPARE(wizard.maximumSize(), QSize(500, 300));
        auto* tip = wizard.findChild<QLabel*>("labelTip");
        QCOMPARE(tip->text(), QString("Select a way to add some devices."));
        QCOMPARE(tip->alignment(), Qt::AlignCenter);
        auto* automatic = wizard.findChild<QRadioButton*>("radioButtonAutoAdd");
        auto* manual = wizard.findChild<QRadioButton*>("radioButtonManualAdd");
        auto* dontShow = wizard.findChild<QCheckBox*>("checkBoxDontShow");
        QCOMPARE(automatic->text(), QString("Add devices automatically"));
        QVERIFY(automatic->isChecked());
        QCOMPARE(manual->text(), QString("Add devices manually"));
        QCOMPARE(dontShow->text(), QString("Do not show next time"));
        QVERIFY(!dontShow->isChecked());
        for (QWidget* w : QList<QWidget*>{automatic, manual, dontShow}) {
            QCOMPARE(w->minimumHeight(), 30);
            QCOMPARE(w->maximumHeight(), 30);
        }
        // Both buttons share one object name, so they can only be told apart by their order among
        // the children: Ok first, then Cancel.
        const QList<QToolButton*> buttons = wizard.findChildren<QToolButton*>("CommonToolButton");
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), QString("Ok"));
        QCOMPARE(buttons[1]->text(), QString("Cancel"));
        for (QToolButton* b : buttons) {
            QCOMPARE(b->minimumSize(), QSize(75, 25));
            QCOMPARE(b->maximumSize(), QSize(75, 25));
        }
        auto* outer = wizard.findChild<QGridLayout*>("gridLayout_2");
        auto* inner = wizard.findChild<QGridLayout*>("gridLayout");
        auto* row = wizard.findChild<QHBoxLayout*>("horizontalLayout");
        QCOMPARE(outer->contentsMargins(), QMargins(40, 40, 40, 40));
        QCOMPARE(outer->verticalSpacing(), 30);
        QCOMPARE(inner->contentsMargins(), QMargins(0, 20, 0, 30));
        QCOMPARE(inner->horizontalSpacing(), 15);
        QCOMPARE(inner->verticalSpacing(), 15);
        QCOMPARE(row->spacing(), 15);
        // Positions 1 and 2 hold the buttons, so the row has another item in front of them at
        // position 0.
        QCOMPARE(row->itemAt(1)->widget(), static_cast<QWidget*>(buttons[0]));
        QCOMPARE(row->itemAt(2)->widget(), static_cast<QWidget*>(buttons[1]));
        QVERIFY(wizard.screen());
        const QRect screen = wizard.screen()->geometry();
        // On a 1920 x 1080 screen this gives (1920 - 500) / 2 = 710 and (1080 - 300) / 2 = 390.
        QCOMPARE(wizard.pos(), QPoint((screen.width() - 500) / 2, (screen.height() - 300) / 2));
        wizard.SetSwitchVisible(false);
        // The wizard is never shown in this test, so isVisible() would be false in any case.
        // isHidden() reports the check box's own state.
        QVERIFY(dontShow->isHidden());
    }

    // "Add devices manually" hides the wizard and opens the device manager at once; the automatic
    // way over an empty search list adds nothing and opens it after the countdown.
    void pathsThatAddNothing_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("manual") << true;
        QTest::newRow("automatic, nothing found") << false;
    }
    void pathsThatAddNothing()
    {
        QFETCH(bool, manual);
        // Only the manual row gets a found device. Its survival proves that the manual way leaves
        // the list alone, while the automatic row covers an empty list.
        if (manual)
            addFound("192.168.1.10");
        int asked = 0;
        CSeams::get().ask = [&asked](const CQuestion&) {
            ++asked;
            return 0;
        };
        CWizardDlg wizard;
        // A window that was never shown already counts as hidden, so without this the isHidden()
        // check below would prove nothing.
        wizard.show();
        if (manual)
            wizard.findChild<QRadioButton*>("radioButtonManualAdd")->setChecked(true);
        QSignalSpy action(&wizard, &CWizardDlg::sig_action);
        TavuTest_RecordCalls(true);
        // Drops whatever was recorded earlier, so that addCalls() counts only what onNext() does.
        TavuTest_TakeCalls();
        wizard.onNext();
        QCOMPARE(addCalls(), 0);
        TavuTest_RecordCalls(false);
        QCOMPARE(action.size(), 1);
        QCOMPARE(action.at(0).at(0).toInt(), 6);
        QVERIFY(wizard.isHidden());
        // The automatic way asks its question once even when the list is empty; the manual way
        // never asks.
        QCOMPARE(asked, manual ? 0 : 1);
        QCOMPARE(addresses().size(), manual ? 1 : 0);
    }

    // Without automatic address correction stored for the user, the add asks the library to keep
    // the device's address (1); with it, to correct it (0).
    void addKeepsOrCorrectsTheAddress_data()
    {
        QTest::addColumn<bool>("autoModify");
        QTest::addColumn<QString>("call");
        // The two expected calls differ only in the seventh argument, 1 here and 0 in the next
        // row. Any other change in the arguments fails the test too.
        QTest::newRow("stored false") << false << R"("192.168.1.14", 34567, "admin", 0, "192.168.1.14", 0, 1, 0, 1)";
        QTest::newRow("stored true") << true << R"("192.168.1.14", 34567, "admin", 0, "192.168.1.14", 0, 0, 0, 1)";
    }
    void addKeepsOrCorrectsTheAddress()
    {
        QFETCH(bool, autoModify);
        QFETCH(QString, call);
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value out before the wizard is built.
        QSettings(CUserFolder::ensure("admin") + "/config.ini", QSettings::IniFormat)
            .setValue("System/automodifyip", autoModify);
        addFound("192.168.1.14");
        CWizardDlg wizard;
        QSignalSpy added(CGlobalLogic::Instance(), &CGlobalLogic::deviceAdded);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        wizard.onAddAllNearbyDevice();
        const QStringList calls = callsOf(TavuTest_TakeCalls(), "Tavu_Client_AddDeviceByIP");
        TavuTest_RecordCalls(false);
        // Comparing whole lists also proves that exactly one add call was made for the one found
        // device.
        QCOMPARE(calls, QStringList{call});
        for (const QList<QVariant>& args : added)
            CGlobalLogic::Instance()->removeDevice(args.at(0).value<Tavu_DeviceInfo>().lDeviceID);
    }

    void declinedWarningStillOpensDeviceManager()
    {
        addFound("192.168.1.10");
        CSeams::get().ask = [](const CQuestion&) { return 1; };
        CWizardDlg wizard;
        QSignalSpy action(&wizard, &CWizardDlg::sig_action);
        wizard.onNext();
        QCOMPARE(action.size(), 1);
        QCOMPARE(addresses().size(), 1);
        // The dialog ends as accepted although the question was declined, so its result does not
        // tell whether anything was added.
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }

    // Closing the wizard ends its countdown; Escape on the countdown adds nothing.
    void rejectStopsCountdown()
    {
        CWizardDlg wizard;
        // The countdown is started directly here, without onNext(), to check reject() on its own.
        wizard.countdown()->start();
        QVERIFY(wizard.countdown()->isCounting());
        wizard.reject();
        QVERIFY(!wizard.countdown()->isCounting());

        addFound("192.168.1.10");
        CSeams::get().ask = [](const CQuestion&) { return 0; };
        // Must be set up before onNext(), which blocks; the timer fires in the event loop that
        // runs inside it. The 100 ms have to fall within the countdown, or the device would be
        // added after all.
        QTimer::singleShot(100, [&wizard] { wizard.countdown()->reject(); });
        QSignalSpy action(&wizard, &CWizardDlg::sig_action);
        wizard.onNext();
        QCOMPARE(action.size(), 1);
        QCOMPARE(addresses().size(), 1);
    }

    // Adding lets the event loop run; a second run asked for meanwhile does not start.
    void addLoopNotReentered()
    {
        addFound("192.168.1.12");
        addFound("192.168.1.13");
        CWizardDlg wizard;
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // Both queued calls wait until the direct call below lets the event loop run. They then
        // arrive in the middle of its loop, and the count of two adds for two rows shows that they
        // did nothing.
        QMetaObject::invokeMethod(&wizard, "onAddAllNearbyDevice", Qt::QueuedConnection);
        QMetaObject::invokeMethod(&wizard, "onAddAllNearbyDevice", Qt::QueuedConnection);
        wizard.onAddAllNearbyDevice();
        QCOMPARE(addCalls(), 2);
        QVERIFY(addresses().isEmpty());
        TavuTest_RecordCalls(false);
    }

    void dontShowNextTime()
    {
        // Starts from true, so the false read back below can only come from the check box.
        CMainIni::setShowWizard(true);
        CWizardDlg wizard;
        wizard.findChild<QCheckBox*>("checkBoxDontShow")->setChecked(true);
        for (QToolButton* button : wizard.findChildren<QToolButton*>()) {
            // Cancel is clicked on purpose: the choice has to be stored even when the wizard is
            // dismissed.
            if (button->text() == "Cancel")
                button->click();
        }
        // Checks the ini file first and the value held in memory after it, since the two could
        // drift apart.
        QCOMPARE(QSettings(CMainIni::iniFile(), QSettings::IniFormat).value("GUI/showwizard").toBool(), false);
        QVERIFY(!CMainIni::isShowWizard());
        CMainIni::setShowWizard(true);
    }

    // The whole site as the wizard adds it from a LAN search: every device comes online with its
    // own kind, and the decoder page lists the decoder under its group.
    void wholeSiteReachesTheDecoderPage()
    {
        // A site with nothing added yet: added devices are not listed by a search.
        QStandardItemModel* list = CModelManager::Instance()->getModel(ModelType_DeviceList);
        // The ids are collected first because removing a device changes the rows being walked.
        // addLoopNotReentered(), for one, leaves its two devices added.
        QList<long> present;
        for (int r = 0; r < list->rowCount(); ++r)
            present << list->item(r, 0)->data(CModelManager::Role_ID).toLongLong();
        for (long id : present)
            CGlobalLogic::Instance()->removeDevice(id);
        QCoreApplication::processEvents();
        CFuncWidgetManager::Instance()->startSearchDevicesThread(2000, Tavu_Search_Lan);
        QTRY_VERIFY_WITH_TIMEOUT(searchModel()->rowCount() >= 8, 10000);
        // Eight rows may be there before the search has ended. Waiting for the thread and then
        // handling pending events keeps late rows from arriving during the add.
        QVERIFY(CFuncWidgetManager::Instance()->getSearchThread()->wait(kWaitMs));
        QCoreApplication::processEvents();
        QSignalSpy added(CGlobalLogic::Instance(), &CGlobalLogic::deviceAdded);
        CWizardDlg wizard;
        wizard.onAddAllNearbyDevice();
        QVERIFY(added.size() >= 8);
        // Stays 0 if no added device has the decoder's address, which the check after the loop
        // catches.
        long decoder = 0;
        for (const QList<QVariant>& args : added) {
            const Tavu_DeviceInfo info = args.at(0).value<Tavu_DeviceInfo>();
            if (QByteArray(info.szIP) == "192.168.1.30")
                decoder = info.lDeviceID;
        }
        QVERIFY(decoder > 0);
        // The page is built only after the decoder is online, so its tree is read in that state.
        QVERIFY2(m_site.waitOnline(decoder), m_site.missingStep());

        CDecCofingPanel page(nullptr);
        QAbstractItemModel* tree = page.decoderTree()->model();
        QStringList listed;
        // The tree has two levels, groups with their devices as children. Each device is listed as
        // "group/device", and the exact comparison also proves that none of the other added
        // devices appears.
        for (int g = 0; g < tree->rowCount(); ++g) {
            const QModelIndex group = tree->index(g, 0);
            for (int d = 0; d < tree->rowCount(group); ++d)
                listed << group.data().toString() + "/" + tree->index(d, 0, group).data().toString();
        }
        QCOMPARE(listed, QStringList{"Default Group/192.168.1.30"});

        for (const QList<QVariant>& args : added)
            CGlobalLogic::Instance()->removeDevice(args.at(0).value<Tavu_DeviceInfo>().lDeviceID);
    }

    void groupColumn()
    {
        QStandardItemModel model;
        QList<QStandardItem*> row;
        for (int c = 0; c < 5; ++c)
            row << new QStandardItem;
        // With one vendor the row has five columns and the group sits in column 4.
        row[4]->setData(7, 278);
        model.appendRow(row);
        QCOMPARE(CWizardDlg::searchRowGroupId(&model, 0), 7);
        addFound("10.0.0.1");
        // Replaces the 0 set by addFound(). Column 4 of that row has no value under role 278, so
        // getting 3 proves that the lookup moved on to column 5.
        searchModel()->item(0, 5)->setData(3, 278);
        QCOMPARE(CWizardDlg::searchRowGroupId(searchModel(), 0), 3);
    }
};

KESTO_TEST(TestWizardDlg)
#include "tst_wizarddlg.moc"
