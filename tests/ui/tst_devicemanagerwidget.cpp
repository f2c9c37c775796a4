/*
 * Runs the device manager page, its add dialog, the device list's export and import and the cloud
 * page against a site that ClientSite starts once for the whole class. An action goes in through a
 * button handler, the dialog or a page method; the outcome is then read back past the page, from
 * CGlobalLogic and the tree model, by the helper functions. Dialogs, file choices and questions
 * reach CSeams hooks, where a lambda plays the operator. Slots run in the order of declaration and
 * share site and page, so a device that one slot leaves behind is still there for the next.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "devicemanager/cadddevicedialog.h"
#include "devicemanager/cbatchupgradewidget.h"
#include "devicemanager/cdevicemanagerwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/ckestocipher.h"
#include "devicemanager/cmycloudwidget.h"
#include "widgets/ccapslocktipslineedit.h"
#include "core/crecordtext.h"
#include "models/csearchdevicethread.h"

#include "core/cmainini.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <vector>

using namespace KestoTest;

namespace {

// Whether the registry had the pages when the program started, before any test replaced makers.
const bool s_pagesRegistered = CFuncWidgetManager::hasPageFactory(FunctionWidget_DeviceManager)
                               && CFuncWidgetManager::hasPageFactory(FunctionWidget_CloudAccount)
                               && CFuncWidgetManager::hasPageFactory(FunctionWidget_BatchUpgrade);

// One added device as the library keeps it, with its group's name in place of the group id.
struct DeviceSnapshot {
    // The order of the members is part of the code: devices() fills the struct by position, six
    // strings and then five ints. Two members of one type could change places and still compile,
    // but each would then hold the other's value.
    QString name, ip, serial, user, password, group;
    int port, loginType, vendor, devType, channels;
    bool operator==(const DeviceSnapshot& o) const
    {
        // A field left out here could be lost by an export and import without a failure, as
        // backupFileRoundTrip compares through this operator. The group counts by name because a
        // group made anew by the import need not get its old id.
        return name == o.name && ip == o.ip && serial == o.serial && user == o.user && password == o.password
               && group == o.group && port == o.port && loginType == o.loginType && vendor == o.vendor
               && devType == o.devType && channels == o.channels;
    }
};

// The record is zeroed first and the call's result is not looked at: if the library knows no such
// group and writes nothing, the name is read from zero bytes and not from whatever lay on the
// stack.
QString groupName(long lGroupID)
{
    Tavu_DeviceGroupInfo group;
    std::memset(&group, 0, sizeof group);
    CGlobalLogic::Instance()->getGroupInfo(lGroupID, &group);
    return CRecordText::read(group.szGroupName);
}

// The count goes in as the room in the array and comes back as the number of groups. qBound keeps
// the loop within the 128 records whatever comes back, a negative error value included. Sorting
// makes two lists equal by content, whatever order the library returns.
QStringList groupNames()
{
    std::vector<Tavu_DeviceGroupInfo> groups(128);
    int count = int(groups.size());
    CGlobalLogic::Instance()->getGroupList(groups.data(), &count);
    QStringList names;
    for (int i = 0; i < qBound(0, count, 128); ++i)
        names << CRecordText::read(groups[size_t(i)].szGroupName);
    names.sort();
    return names;
}

// Every added device by name.
QMap<QString, DeviceSnapshot> devices()
{
    // The library lists devices per group, so the groups are read first and then up to 512 devices
    // of each. The map is keyed and sorted by name, which lets callers compare keys() directly; of
    // two devices with one name only the later one read would remain, so test devices need
    // distinct names.
    QMap<QString, DeviceSnapshot> out;
    std::vector<Tavu_DeviceGroupInfo> groups(128);
    int groupCount = int(groups.size());
    CGlobalLogic::Instance()->getGroupList(groups.data(), &groupCount);
    for (int g = 0; g < qBound(0, groupCount, 128); ++g) {
        std::vector<Tavu_DeviceInfo> list(512);
        int count = int(list.size());
        CGlobalLogic::Instance()->GetLocalDeviceList(groups[size_t(g)].lGroupID, list.data(), &count);
        for (int i = 0; i < qBound(0, count, 512); ++i) {
            const Tavu_DeviceInfo& d = list[size_t(i)];
            DeviceSnapshot s{CRecordText::read(d.szDevName), CRecordText::read(d.szIP), CRecordText::read(d.szSerialNo),
                             CRecordText::read(d.szUserName), CRecordText::read(d.szPassword), groupName(d.lGroupID),
                             d.nPort, d.nLoginType, d.nVendor, d.nDevType, d.nChannelNum};
            out.insert(s.name, s);
        }
    }
    return out;
}

// The device row of the device tree with this name, or null.
QStandardItem* treeDevice(const QString& strName)
{
    // Searches two levels, the group rows and their direct children, so a channel below a device
    // is not matched. The item belongs to the model and goes with the device: look it up again
    // after a wait or a removal instead of keeping the pointer.
    QStandardItemModel* tree = CModelManager::Instance()->getModel(ModelType_DeviceTree);
    for (int g = 0; g < tree->rowCount(); ++g) {
        QStandardItem* group = tree->item(g);
        for (int d = 0; group && d < group->rowCount(); ++d)
            if (group->child(d)->data(CModelManager::Role_Name).toString() == strName)
                return group->child(d);
    }
    return nullptr;
}

// Takes the first row each time, because the rows move up as devices go; a running index would
// skip every second one. The loop relies on removeDevice having taken the row out of the list
// model when it returns. A negative result ends it, or a refused device would be tried forever.
void removeAllDevices()
{
    QStandardItemModel* list = CModelManager::Instance()->getModel(ModelType_DeviceList);
    while (list->rowCount() > 0) {
        const long id = long(list->item(0, 0)->data(CModelManager::Role_ID).toLongLong());
        if (CGlobalLogic::Instance()->removeDevice(id) < 0)
            break;
    }
}

} // namespace

class TestDeviceManagerWidget : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that the site comes into being in initTestCase and ends in
    // cleanupTestCase, not with the lifetime of the test object.
    std::unique_ptr<ClientSite> m_site;
    // Has no parent widget, so this class owns it and deletes it in cleanupTestCase. It is never
    // shown, which is why the checks on its parts do not use isVisible().
    CDeviceManagerWidget* m_page = nullptr;
    // The questions caught by the hook of initTestCase, in order. They pile up over the slots, so
    // a slot clears the list right before the action whose questions it counts.
    QList<CQuestion> m_asked;

private slots:
    void initTestCase()
    {
        m_site.reset(new ClientSite);
        QVERIFY(m_site->start() && m_site->addSiteDevices());
        // Answers each question with 0 and keeps it for the checks. For the removal of a device 0
        // is the consent, so onBtnDelete goes through without an operator.
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_asked << ask;
            return 0;
        };
        m_page = new CDeviceManagerWidget(nullptr);
    }

    void cleanupTestCase()
    {
        // Takes down in the reverse order of use: the page while the library, the search thread
        // and the site still run, then the hooks and the widget manager, and the site last.
        delete m_page;
        CSeams::restore(&CSeams::chooseFile);
        CSeams::restore(&CSeams::runDialog);
        CFuncWidgetManager::Uninstance();
        m_site->stop();
        m_site.reset();
    }

    void registryMakesThePages()
    {
        QVERIFY(s_pagesRegistered);
        // The codes stand here as plain numbers, so a page that moves to another code fails the
        // test even if the code that uses the constants still compiles.
        QCOMPARE(CFuncWidgetManager::pageClassName(6), QString("CDeviceManagerWidget"));
        QCOMPARE(CFuncWidgetManager::pageClassName(16), QString("CMyCloudWidget"));
        QCOMPARE(CFuncWidgetManager::pageClassName(48), QString("CBatchUpgradeWidget"));
    }

    void searchFillsResultsAndAddingShowsInTree()
    {
        // The spy has to be connected before the search starts; a signal sent earlier would be
        // missed and the wait below would run out.
        QSignalSpy ended(CFuncWidgetManager::Instance()->getSearchThread(), &CSearchDeviceThread::searchEnded);
        m_page->startSearch(Tavu_Search_Lan);
        QVERIFY(m_page->isSearching());
        QVERIFY(!m_page->searchButton()->isEnabled());
        // The thread's time-out is a thousand times the ini value: a setting of 3 would have to
        // give 3000.
        QCOMPARE(CFuncWidgetManager::Instance()->getSearchThread()->timeOut(), CMainIni::_nSearchDeviceTime * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 5000);
        // The end of the thread and the page's reaction are waited for one after the other, since
        // the page may leave its searching state in a later turn of the event loop than the one
        // that brings the signal.
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->isSearching(), 5000);
        QVERIFY(m_page->searchButton()->isEnabled());
        // On a page that was never shown isVisible() is false for each child, so it would prove
        // nothing. isHidden() is true only if the bar was hidden explicitly.
        QVERIFY(m_page->searchProgress()->isHidden());

        QStandardItemModel* results = CModelManager::Instance()->getModel(ModelType_SearchedDevices);
        QTRY_VERIFY_WITH_TIMEOUT(results->rowCount() > 0, 5000);
        QVERIFY(m_page->searchCountLabel()->text().contains(QString::number(results->rowCount())));
        // Devices already added are not offered again.
        for (int r = 0; r < results->rowCount(); ++r)
            QVERIFY(results->item(r, 0)->data(CModelManager::Role_Address).toString() != "192.168.1.10");

        // Nothing checked: nothing is added.
        const int before = results->rowCount();
        QCOMPARE(m_page->addSearchedDevices(), 0);
        QCOMPARE(toast(), QString("Please select device"));

        // The decoder of the site answers the default login.
        const QString address = "192.168.1.30";
        QStandardItem* first = nullptr;
        for (int r = 0; r < results->rowCount() && !first; ++r)
            if (results->item(r, 0)->data(CModelManager::Role_Address).toString() == address)
                first = results->item(r, 0);
        QVERIFY(first);
        first->setCheckState(Qt::Checked);
        QCOMPARE(m_page->addSearchedDevices(), 1);
        // Adding takes the row out of the results before the call returns, so the count can be
        // compared without waiting. A found device has no name of its own yet: it is stored under
        // its address, and that is why the lookups below use the address as a name.
        QCOMPARE(results->rowCount(), before - 1);
        QStandardItem* device = treeDevice(address);
        QVERIFY(device);
        QVERIFY(devices().contains(address));
        QCOMPARE(devices().value(address).ip, address);
        // The device logs in and its row turns online.
        QTRY_VERIFY_WITH_TIMEOUT(treeDevice(address)->data(CModelManager::Role_Online).toInt() > 0, 5000);
    }

    void addEditAndRemoveThroughTheDialog()
    {
        // The group must exist before the dialog opens. findText("Gate") would otherwise return
        // -1, and the device would be added with no group chosen.
        const long groupID = CGlobalLogic::Instance()->addGroup("Gate");
        QVERIFY(groupID > 0);
        long added = 0;
        bool emptyNameRefused = false;
        // The hook gets the finished dialog in place of a modal run and fills it in as an operator
        // would. Results go into locals and are checked after onBtnAdd returns: QVERIFY contains a
        // plain return, which does not fit a lambda that returns int. As it captures those locals
        // by reference, it must not run after this slot.
        CSeams::get().runDialog = [&](QDialog* shown) -> int {
            auto* dialog = qobject_cast<CAddDeviceDialog*>(shown);
            // An empty name is refused and the dialog stays open with the form as it was.
            dialog->addressEdit()->setText("192.168.1.31");
            emptyNameRefused = !dialog->commit() && dialog->addressEdit()->text() == "192.168.1.31";
            dialog->nameEdit()->setText("Gate Camera");
            dialog->groupCombo()->setCurrentIndex(dialog->groupCombo()->findText("Gate"));
            dialog->passwordEdit()->setText("gate1");
            // The id is read only after a successful commit, so added stays 0 if the library
            // refuses the device and the check below fails.
            if (dialog->commit())
                added = dialog->deviceID();
            return 1;
        };
        m_page->onBtnAdd();
        QVERIFY(emptyNameRefused);
        QVERIFY(added > 0);
        QVERIFY(treeDevice("Gate Camera"));
        QCOMPARE(devices().value("Gate Camera").group, QString("Gate"));
        QCOMPARE(devices().value("Gate Camera").password, QString("gate1"));

        // Editing: the dialog opens with the record; a new name and port are written back.
        m_page->deviceView()->setCurrentIndex(
            CModelManager::Instance()->findDeviceItem(ModelType_DeviceList, added)->index());
        QStringList opened;
        bool edited = false;
        CSeams::get().runDialog = [&](QDialog* shown) -> int {
            auto* dialog = qobject_cast<CAddDeviceDialog*>(shown);
            // The form is recorded before it is changed. The two flags are written as numbers, so
            // the expected list reads: editing (1), the stored name, the stored password, and a
            // mode combo that is locked (0) for a device that already exists.
            opened << QString::number(dialog->isEditing()) << dialog->nameEdit()->text()
                   << dialog->passwordEdit()->text() << QString::number(dialog->modeCombo()->isEnabled());
            dialog->nameEdit()->setText("Gate Camera 2");
            dialog->portSpin()->setValue(34568);
            edited = dialog->commit();
            return 1;
        };
        m_page->onBtnModify();
        QCOMPARE(opened, (QStringList{"1", "Gate Camera", "gate1", "0"}));
        QVERIFY(edited);
        // The library's record carries the new values as soon as the dialog is done, while the
        // tree may follow later; hence one plain compare and one wait.
        QCOMPARE(devices().value("Gate Camera 2").port, 34568);
        QTRY_VERIFY_WITH_TIMEOUT(treeDevice("Gate Camera 2"), 5000);

        // Adding by cloud ID.
        bool cloudFormShown = false;
        bool cloudAdded = false;
        CSeams::get().runDialog = [&](QDialog* shown) -> int {
            auto* dialog = qobject_cast<CAddDeviceDialog*>(shown);
            dialog->modeCombo()->setCurrentIndex(1);
            // The dialog is not on the screen here. isVisibleTo(dialog) tells whether a field
            // would appear if the dialog were shown, and so which of the two forms mode 1 has
            // selected.
            cloudFormShown = dialog->cloudIDEdit()->isVisibleTo(dialog) && !dialog->addressEdit()->isVisibleTo(dialog);
            dialog->nameEdit()->setText("Cloud Gate");
            dialog->cloudIDEdit()->setText("9a8b7c6d5e4f3a2b");
            cloudAdded = dialog->commit();
            return 1;
        };
        m_page->onBtnAdd();
        QVERIFY(cloudFormShown);
        QVERIFY(cloudAdded);
        // The stored serial is longer than the ID typed: the 16 characters are followed by an
        // underscore and twelve zeros, 29 in all. A lookup by the bare ID would not match it.
        QCOMPARE(devices().value("Cloud Gate").serial, QString("9a8b7c6d5e4f3a2b_000000000000"));
        QCOMPARE(devices().value("Cloud Gate").loginType, 2);

        // Removing asks first; the device leaves the tree.
        m_asked.clear();
        // The row made current before the edit is still the selection, although it was renamed and
        // another device was added since. The removal acts on this selection, not on the newest
        // device.
        QCOMPARE(m_page->selectedDevices(), QList<long>{added});
        m_page->onBtnDelete();
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(!treeDevice("Gate Camera 2"));
        QVERIFY(!devices().contains("Gate Camera 2"));
    }

    // An address of digits and dots is an IPv4 address: four parts of 0 to 255, or the dialog
    // refuses it before the library is asked. A name with letters is a domain and goes through. The
    // operator types into the dialog's field and presses its OK: a refused address keeps the dialog
    // open with the form as typed.
    void addressChecked_data()
    {
        // Each of the four parts is tried with 256, which is refused, and with 255, which is
        // accepted, so a check that leaves out one position shows. "10..0.1" does split into four
        // parts, but the second is empty. "cam1.example.com" has a digit and dots and still counts
        // as a domain.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("part above 255") << "999.1.1.1" << false;
        QTest::newRow("first part 256") << "256.1.1.1" << false;
        QTest::newRow("second part 256") << "1.256.1.1" << false;
        QTest::newRow("third part 256") << "1.1.256.1" << false;
        QTest::newRow("last part 256") << "10.0.0.256" << false;
        QTest::newRow("first part 255") << "255.1.1.1" << true;
        QTest::newRow("second part 255") << "1.255.1.1" << true;
        QTest::newRow("third part 255") << "1.1.255.1" << true;
        QTest::newRow("every part 255") << "255.255.255.255" << true;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("empty part") << "10..0.1" << false;
        QTest::newRow("plain address") << "10.0.0.1" << true;
        QTest::newRow("domain") << "cam1.example.com" << true;
    }

    void addressChecked()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        clearToast();
        CAddDeviceDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QPushButton* ok = nullptr;
        // The button is found by its text, so a changed caption leaves ok null and stops the test
        // at the next check, before a click on nothing.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                ok = button;
        QVERIFY(ok && ok->isVisible() && dialog.addressEdit()->isVisible() && dialog.nameEdit()->isVisible());
        // The address makes the name unique to the data row, so the lookup by name can only find
        // the device of this very row.
        QTest::keyClicks(dialog.nameEdit(), "Checked " + address);
        QTest::keyClicks(dialog.addressEdit(), address);
        QTest::mouseClick(ok, Qt::LeftButton);
        if (accepted) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());
            QVERIFY(dialog.deviceID() > 0);
            QCOMPARE(devices().value("Checked " + address).ip, address);
            // The device goes again so that the rows and slots after this one start from the same
            // device list.
            QVERIFY(CGlobalLogic::Instance()->removeDevice(dialog.deviceID()) > 0);
        } else {
            QCOMPARE(toast(), QStringLiteral("Please input a valid IP address"));
            QVERIFY(dialog.isVisible());
            // Rejected is also what a dialog reports before it has finished. Together with
            // isVisible() this means that OK left the dialog open, not that it was cancelled.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(!devices().contains("Checked " + address));
            QCOMPARE(dialog.addressEdit()->text(), address); // the form stays as typed
        }
    }

    // The password field is the caps-lock edit: named "Password", echoing dots; taking the focus
    // shows no toast and typing goes into it as into a plain edit.
    void passwordField()
    {
        clearToast();
        CAddDeviceDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // A widget gets the keyboard focus only in the active window; without this the wait for
        // hasFocus() may run out.
        QApplication::setActiveWindow(&dialog);
        auto* password = qobject_cast<CCapsLockTipsLineEdit*>(dialog.passwordEdit());
        QVERIFY(password);
        QCOMPARE(password->objectName(), QStringLiteral("Password"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(password->text(), CMainIni::DeviceDefaultPwd());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Password")), dialog.passwordEdit());
        QVERIFY(password->isVisible());
        QTest::mouseClick(password, Qt::LeftButton, {}, password->rect().center());
        QTRY_VERIFY(password->hasFocus());
        QCOMPARE(toast(), QString());
        // The field opens with the default device password. Selecting it all makes the typed text
        // replace it; otherwise "Gate9" would be added to the default and the compare would fail.
        password->selectAll();
        QTest::keyClicks(password, "Gate9");
        QCOMPARE(password->text(), QStringLiteral("Gate9"));
    }

    void backupFileRoundTrip()
    {
        // A device in a group of its own, with markup in its name and password.
        const long yard = CGlobalLogic::Instance()->addGroup("Yard & <Back>");
        QVERIFY(yard > 0);
        QVERIFY(CGlobalLogic::Instance()->addDevice(yard, 0, "192.168.1.40", 34567, "", "op\"1", "p&ss<1>",
                                                    "Yard \"A\"", 0, 4, 0, 1) > 0);
        // Taken after the Yard device is added, so that its quotes, ampersand and angle brackets
        // are part of what has to survive the file.
        const QMap<QString, DeviceSnapshot> before = devices();
        QVERIFY(before.size() >= 6);
        const QString path = m_site->dir.path() + "/20240101_120000_Device.xml";
        QString proposed;
        // The same path is returned for saving and for opening, so the import reads what the
        // export wrote. The name that the page proposes is kept only on saving and is checked
        // apart from the path really used.
        CSeams::get().chooseFile = [&](QWidget*, const QString&, const QString& strPath, const QString&,
                                                   bool bSave) {
            if (bSave)
                proposed = strPath;
            return path;
        };
        m_page->onBtnExport();
        QVERIFY(QRegExp(".*/\\d{8}_\\d{6}_Device\\.xml").exactMatch(proposed));
        QCOMPARE(toast(), QString("Successfully exported device congfig file!"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<DeviceManager>"));
        QVERIFY(!text.contains("p&ss"));

        // With the devices and the Yard group gone from the library, whatever the import brings
        // back can only come from the file.
        removeAllDevices();
        QVERIFY(CGlobalLogic::Instance()->removeGroup(yard) > 0);
        QVERIFY(devices().isEmpty());
        QVERIFY(!groupNames().contains("Yard & <Back>"));

        m_asked.clear();
        m_page->onBtnImport();
        QVERIFY(m_asked.isEmpty());
        const QMap<QString, DeviceSnapshot> after = devices();
        QCOMPARE(after.keys(), before.keys());
        for (const QString& name : before.keys()) {
            DeviceSnapshot expected = before.value(name);
            DeviceSnapshot actual = after.value(name);
            QVERIFY2(actual == expected, qPrintable(name));
        }
        QVERIFY(groupNames().contains("Yard & <Back>"));
        QStandardItem* device = treeDevice("Yard \"A\"");
        QVERIFY(device);
        QCOMPARE(device->parent()->text(), QString("Yard & <Back>"));
        // One arg() call replaces both %1 markers: with 9 devices the text is "Imported 9 of 9
        // devices".
        QVERIFY(toast().startsWith(QString("Imported %1 of %1 devices").arg(before.size())));

        // The same file again: every device is already there; the toast tells so on its one line.
        m_page->onBtnImport();
        QVERIFY2(toast().startsWith(QString("Imported 0 of %1 devices - ").arg(before.size())), qPrintable(toast()));
        // The toast spells out one refusal and counts the others, so 9 refused devices end in "(8
        // more refused)".
        QVERIFY(toast().endsWith(QString("(%1 more refused)").arg(before.size() - 1)));
        QVERIFY(!toast().contains(QLatin1Char('\n')));
        QCOMPARE(devices().keys(), before.keys());
    }

    void malformedBackupChangesNothing_data()
    {
        // The encipher call writes into a zero-filled buffer. Rebuilding the array from its C
        // string cuts it at the first zero byte, so that the attribute holds the cipher text
        // without the unused rest of the 256 bytes.
        QByteArray cipher(256, 0);
        EncryptStringEX("pw", cipher.data());
        cipher = QByteArray(cipher.constData());
        // A valid device that also stands in most of the bad files, mostly ahead of the fault. An
        // import that adds devices while it is still reading would leave "New One" behind and be
        // caught.
        const QByteArray good = "<Device GroupName=\"Bad\" Name=\"New One\" IP=\"192.168.1.77\" SN=\"\" Port=\"34567\" "
                                "UserName=\"admin\" GroupID=\"0\" Password=\"" + cipher
                                + "\" LoginType=\"0\" Vendor=\"0\" DevcType=\"0\" ChanNum=\"4\"/>";
        auto file = [](const QByteArray& body) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<DeviceManager>" + body + "</DeviceManager>";
        };
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not XML") << QByteArray("this is not a backup");
        // The header and the root tag take 55 of the 120 bytes; the other 65 end two letters into
        // the attribute name Port, in the middle of the device element.
        QTest::newRow("cut short") << file(good).left(120);
        QTest::newRow("wrong root") << QByteArray("<Devices>" + good + "</Devices>");
        QTest::newRow("unknown element") << file(good + "<Camera Name=\"x\"/>");
        // replace() changes an array in place, so each variant works on a copy and good stays as
        // it is for the rows that follow.
        QTest::newRow("missing attribute") << file(good + QByteArray(good).replace(" Port=\"34567\"", ""));
        QTest::newRow("port not a number") << file(good + QByteArray(good).replace("34567", "34x67"));
        QTest::newRow("port out of range") << file(QByteArray(good).replace("34567", "70000") + good);
        QTest::newRow("password not enciphered") << file(good + QByteArray(good).replace(cipher, "secret"));
        QTest::newRow("password cut") << file(good + QByteArray(good).replace(cipher, cipher.left(10)));
    }

    void malformedBackupChangesNothing()
    {
        QFETCH(QByteArray, content);
        const QString path = m_site->dir.path() + "/bad_Device.xml";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing flushes the content to the disk before the import opens the same path.
        file.close();
        const QMap<QString, DeviceSnapshot> before = devices();
        const QStringList groupsBefore = groupNames();
        const int rows = CModelManager::Instance()->getModel(ModelType_DeviceList)->rowCount();
        m_asked.clear();
        // A refused file gives -1, apart from 0 for a file whose devices are already there,
        // together with one warning. The device names, the groups and the rows of the list model
        // must then be as they were.
        QCOMPARE(m_page->importDeviceFile(path), -1);
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked.first().nKind, int(CMessageBox::Warning));
        QVERIFY(m_asked.first().strText.startsWith("Failure imported device config file!"));
        QCOMPARE(devices().keys(), before.keys());
        QCOMPARE(groupNames(), groupsBefore);
        QCOMPARE(CModelManager::Instance()->getModel(ModelType_DeviceList)->rowCount(), rows);
    }

    void missingFileIsRefused()
    {
        m_asked.clear();
        // The two directions report failure in different ways: the import returns -1 and asks a
        // question, the export returns false and shows a toast. The questions are counted before
        // the export runs.
        QCOMPARE(m_page->importDeviceFile(m_site->dir.path() + "/none_Device.xml"), -1);
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(!m_page->exportDeviceFile(m_site->dir.path() + "/no/such/folder/x_Device.xml"));
        QCOMPARE(toast(), QString("Failure exported device congfig file!"));
    }

    void cloudPageShowsTheSettings()
    {
        CMyCloudWidget page;
        QCOMPARE(page.cloudUrlEdit()->text(), CMainIni::CloudUrl());
        QCOMPARE(page.registerUrlEdit()->text(), CMainIni::CloudRegisterUrl());
        QCOMPARE(page.cloudNameEdit()->text(), CMainIni::_CloudName);
        QVERIFY(page.cloudUrlEdit()->isReadOnly());
    }
};

// The class is defined in a source file, so the moc output has to be included after it; without
// that the meta-object that Qt Test needs to find the slots would be missing.
KESTO_TEST(TestDeviceManagerWidget)
#include "tst_devicemanagerwidget.moc"
