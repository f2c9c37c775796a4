// The maintenance page on the simulated recorder: automatic maintenance, the online version, the
// firmware upgrade and the configuration and camera-log files.
#include "testregistry.h"
#include "testpaths.h"

#include "configtestpage.h"
#include "operatorinput.h"
#include "core/cseams.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/system/cdevicefilenames.h"
#include "deviceconfig/system/cothertoolfunctionconfig.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/ccheckgroupwidget.h"
#include "widgets/cmessagebox.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <vector>

using namespace KestoTest;

namespace {

// Looks a control up by object name among the page's descendants at any depth. The match also
// needs type T or a class derived from it, so asking for QWidget finds a control of whatever kind.
// A missing name ends the run through qFatal, which is why callers use the result without a null
// check.
template <typename T>
T* maintChild(QObject* page, const char* name)
{
    T* w = page->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// The baseline answer the tests start from before changing single fields. Its online version is
// dated 2024-03-11, later than the build date 2023-05-20, so unchanged it offers an online
// upgrade.
tagTavu_AutoMaintainConfig maintainRecord()
{
    tagTavu_AutoMaintainConfig r;
    // Zeroing first gives the fields not set below, szBuildName among them, a defined value and
    // keeps the texts terminated.
    std::memset(&r, 0, sizeof r);
    r.bAutoUpgradeAbility = 1;
    r.bAutoUpgradeSupport = 1;
    r.nRebootDay = 5;
    r.nRebootHour = 3;
    r.nDeleteDays = 30;
    r.nBuildYear = 2023;
    r.nBuildMonth = 5;
    r.nBuildDay = 20;
    r.nOnlineState = 1;
    r.bOnlineUpgrade = 1;
    r.nOnlineNewer = 1;
    // The page shows only the tail of this name: onlineState() expects "V4.03.R11" in the label.
    std::strcpy(r.stOnline.szVersion, "General_NBD_V4.03.R11");
    std::strcpy(r.stOnline.szDate, "2024-03-11");
    return r;
}

// Finds a button by its exact text, hidden ones included, and returns the first match. The lookup
// therefore depends on the language the page is shown in.
QAbstractButton* maintButton(QObject* page, const QString& text)
{
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (b->text() == text)
            return b;
    }
    // qFatal ends the run, so the return after it only satisfies the compiler.
    qFatal("no maintButton %s", qPrintable(text));
    return nullptr;
}

} // namespace

// One login, one recorder and one configuration frame serve every test here; initTestCase() makes
// them and init() resets the answers and the output folder before each row. A test calls open()
// for the page bound to the recorder, then either feeds it a made-up record through answer() or
// presses its buttons and lets the simulated recorder reply. Dialogs go through CSeams, so the
// members below decide what the operator "answers". Tests that restart the recorder or change
// shared settings must put them back, because the next test uses the same objects.
class TestMaintenancePage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The singleton, not owned through this pointer; cleanupTestCase() releases it with
    // Uninstance().
    CGlobalLogic* m_logic = nullptr;
    CDeviceConfigWidget* m_frame = nullptr;
    // The recorder's id from addDevice(), positive once initTestCase() has passed.
    long m_dvr = 0;
    // The choice given to each question: 0 agrees (overwrite, restart now), 1 declines.
    int m_nAnswer = 0;
    // Texts of the questions asked since the last clear, so a test can also prove that none was
    // asked.
    QStringList m_questions;
    QString m_strFolder; // what the folder chooser answers

    // Waits for the library to go idle and then runs the queued events, three times over, because
    // handling an event can start new library work whose answer needs another round. A timeout
    // fails the test, but the QVERIFY returns only from this helper, so the caller still runs on.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(TavuTest_WaitIdle(kWaitMs));
            QCoreApplication::processEvents();
        }
    }

    bool online()
    {
        // Not initialised: lOnline is read only after getDeviceInfo() has reported success, so the
        // order of the two conditions below matters.
        Tavu_DeviceInfo info;
        return m_logic->getDeviceInfo(m_dvr, &info) > 0 && info.lOnline > 0;
    }

    // Waits until the recorder is online (an upgrade restarts it).
    void waitOnline()
    {
        (void)QTest::qWaitFor([this] { return online(); }, kWaitMs);
        // The result of the wait is dropped, so a recorder that stays away shows up in the
        // caller's own checks. Settling lets the work started by the reconnect finish first.
        settle();
    }

    // Leaves whatever page the previous test had open, binds the recorder and selects the
    // maintenance page. The result is null if the frame holds another type there, so callers check
    // it together with isConfigLoaded().
    COtherToolFunctionConfig* open()
    {
        // An earlier row may have restarted the recorder; binding before it is back would leave
        // the page without an answer.
        waitOnline();
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_dvr, -1);
        settle();
        bind(m_dvr, -1);
        m_frame->onFunctionSelected(ConfigFunction_More);
        settle();
        return qobject_cast<COtherToolFunctionConfig*>(m_frame->page(ConfigFunction_More));
    }

    // Hands the open page a record as the device would answer it.
    void answer(COtherToolFunctionConfig* page, const tagTavu_AutoMaintainConfig& r)
    {
        // The record goes into the page's own buffer and that same buffer is passed on, so the
        // page reads it from where it keeps its configuration.
        std::memcpy(page->configBuffer(), &r, sizeof r);
        page->onUpdateConfig(Tavu_Cfg_AutoMaintain, m_dvr, -1, page->configBuffer(), 1);
    }

    // Presses save and returns a copy of the page's buffer, or an empty array if the page did not
    // emit saveConfig. The copy stays as it is when a later answer overwrites the buffer.
    QByteArray savedRecord(COtherToolFunctionConfig* page)
    {
        QSignalSpy spy(page, &CConfigPageBase::saveConfig);
        page->onSaveConfig();
        settle();
        return spy.isEmpty() ? QByteArray() : QByteArray(page->configBuffer(), page->configLength());
    }

private slots:
    void initTestCase()
    {
        // A queued connection can carry an argument only if its type name is registered, and char*
        // is not registered by default; startUpgrade(char*,int,int) has one.
        qRegisterMetaType<char*>("char*");
        QVERIFY(m_dir.isValid());
        // The paths are set before the Instance() calls below, so the objects made there start out
        // with the temporary folder.
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CStyleManager::_styleDir = KestoTest::runtimeDir() + "/skin/default";
        CSeams::get().playSound = [](int, const QString&) {};
        CModelManager::Instance();
        m_logic = CGlobalLogic::Instance();
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
        CGlobalData::_User = "admin";
        m_logic->updateDeviceList();
        // The name carries both kinds of path separator on purpose: exportAndImport() checks that
        // the file name made from it stays a single component.
        m_dvr = m_logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Lobby/../..\\DVR", 0, 8, 0, 0);
        QVERIFY(m_dvr > 0);
        Tavu_DeviceInfo info;
        (void)QTest::qWaitFor([&] { return m_logic->getDeviceInfo(m_dvr, &info) > 0 && info.lOnline > 0; }, kWaitMs);
        settle();
        // The old manager is dropped and the pages are registered before Instance() is called
        // again, so the frame comes from a fresh manager that finds the page types registered.
        CFuncWidgetManager::Uninstance();
        CDeviceConfigWidget::registerFunctionPage();
        m_frame = qobject_cast<CDeviceConfigWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(13));
        QVERIFY(m_frame);
        m_frame->resize(1400, 900);
        // The frame has to be really shown: isVisible() is false for every child of a hidden
        // window, and many checks below rely on it.
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame, kWaitMs));
        // The lambda captures this and reads m_nAnswer at the moment of the question, so a test
        // can change the answer between two clicks.
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };
        // Also read at call time: exportRefused() points m_strFolder at a folder that does not
        // exist.
        CSeams::get().chooseFolder = [this](QWidget*, const QString&, const QString&) { return m_strFolder; };
        // Exports land in this subfolder. Files the tests make for themselves, such as big.cfg and
        // firmware.bin, lie beside it and so do not disturb the file counts.
        QVERIFY(QDir().mkpath(m_dir.path() + "/out"));
    }

    void cleanupTestCase()
    {
        // Outstanding answers are delivered while the page and the logic still exist.
        settle();
        CSeams::restore(&CSeams::chooseFile);
        // The widgets go before the models and the logic they work with.
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        // The seams hold lambdas that captured this, so they must not outlive the test object.
        // They are reset after the singletons, whose teardown could still reach them.
        CSeams::reset();
        CAppFolder::setPath(QString());
    }

    // Runs before each data row, not just each test, so a count of one file or one question refers
    // to the current row alone.
    void init()
    {
        clearToast();
        m_questions.clear();
        m_nAnswer = 0;
        m_strFolder = m_dir.path() + "/out";
        // Only files are removed; the folder itself has to stay for the next export.
        QDir out(m_dir.path() + "/out");
        for (const QString& f : out.entryList(QDir::Files))
            out.remove(f);
    }

    // The online version: which text shows and whether it can be installed.
    void onlineState_data()
    {
        // The build date stays at 2023-05-20 from maintainRecord(), and the date column is
        // measured against it. An equal date and the earlier 2022-12-31 both count as nothing
        // newer although nOnlineNewer is 1; only the later 2024-03-11 shows the version and the
        // button.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("newer");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("maintButton");
        // A failed check wins over the other fields: the newer flag and the later date are both
        // set here, yet nothing can be installed.
        QTest::newRow("check failed") << 0 << 1 << QByteArray("2024-03-11") << "Online Failed" << false;
        QTest::newRow("none newer") << 1 << 0 << QByteArray("2024-03-11") << "Online Version New" << false;
        QTest::newRow("same date") << 1 << 1 << QByteArray("2023-05-20") << "Online Version New" << false;
        QTest::newRow("older date") << 1 << 1 << QByteArray("2022-12-31") << "Online Version New" << false;
        QTest::newRow("newer") << 1 << 1 << QByteArray("2024-03-11") << "V4.03.R11" << true;
    }
    void onlineState()
    {
        QFETCH(int, state);
        QFETCH(int, newer);
        QFETCH(QByteArray, date);
        QFETCH(QString, shown);
        // This local hides the helper function of the same name, so the button is reached through
        // onlineUpgradeButton().
        QFETCH(bool, maintButton);
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        tagTavu_AutoMaintainConfig r = maintainRecord();
        r.nOnlineState = state;
        r.nOnlineNewer = newer;
        // Each date in the table has ten characters, like the one it replaces, so the copy takes
        // the same eleven bytes.
        std::strcpy(r.stOnline.szDate, date.constData());
        answer(page, r);
        QCOMPARE(maintChild<QLabel>(page, "labelOnlineVersion")->text(), shown);
        QCOMPARE(page->onlineUpgradeButton()->isVisible(), maintButton);
    }

    // Which upgrade halves a record offers: one board firmware of 2014-09-26 takes no local file; the
    // next record of another firmware has the local half back.
    void upgradeHalves_data()
    {
        // The group column is true when at least one half is offered, since the group box
        // disappears only when both halves are gone.
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<QVector<int>>("date");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("group");
        // The one build date on which the board name counts; the row with the 27th has the same
        // name and keeps its local half.
        const QVector<int> day{2014, 9, 26};
        // The board name sits in the middle of the build name, so it is matched as a part of the
        // text. The lower-case row below shows that the match respects case.
        QTest::newRow("board firmware") << QByteArray("V2.1_KST_R1_BOARD_B") << day << true << false << true;
        // Relies on running right after the row above: it proves that controls hidden by one
        // record come back with the next.
        QTest::newRow("other firmware after it") << QByteArray("V2.1_GENERAL") << day << true << true << true;
        QTest::newRow("board firmware, no online")
            << QByteArray("KST_R1_BOARD") << day << false << false << false;
        QTest::newRow("board firmware, a day later")
            << QByteArray("KST_R1_BOARD") << QVector<int>{2014, 9, 27} << false << true << true;
        QTest::newRow("board firmware, other case")
            << QByteArray("kst_r1_board") << day << false << true << true;
    }
    void upgradeHalves()
    {
        QFETCH(QByteArray, build);
        QFETCH(QVector<int>, date);
        QFETCH(bool, online);
        QFETCH(bool, local);
        QFETCH(bool, group);
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        tagTavu_AutoMaintainConfig r = maintainRecord();
        std::strcpy(r.szBuildName, build.constData());
        r.nBuildYear = date[0];
        r.nBuildMonth = date[1];
        r.nBuildDay = date[2];
        r.bOnlineUpgrade = online ? 1 : 0;
        answer(page, r);
        // isVisible() also depends on the parents, so with the whole group hidden these controls
        // report false as well.
        for (const char* name : {"labelLocalUpgrade", "labelFileName", "lineEditUpgradeFile"})
            QCOMPARE(maintChild<QWidget>(page, name)->isVisible(), local);
        // The helper finds hidden buttons too, so this lookup works in the rows where the button
        // must not show.
        QCOMPARE(maintButton(page, "Browse")->isVisible(), local);
        QCOMPARE(maintChild<QWidget>(page, "labelOnlineVersion")->isVisible(), online);
        // The "Upgrade" group (named for the style sheet) holds both halves.
        QCOMPARE(maintChild<QWidget>(page, "labelOnlineVersion")->parentWidget()->isVisible(), group);
    }

    // The maintenance fields: what shows, and what a save writes; a day or hour outside its list
    // selects nothing and is saved as -1; an unshown automatic-upgrade byte is kept.
    void maintenanceFields_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("autoRow");
        // A null string means that the test types nothing; a non-null one replaces the text of the
        // days field.
        QTest::addColumn<QString>("typedDays");
        QTest::addColumn<int>("hourShown"); // -1: as it was
        QTest::addColumn<QVector<int>>("saved"); // day, hour, days, auto upgrade byte
        // Day 0 means no restart, so the hour box is hidden, yet the hour 3 is still saved. Zero
        // days means no deletion and is saved as 0.
        QTest::newRow("never, no deletion") << 0 << 3 << 0 << true << QString() << 0 << QVector<int>{0, 3, 0, 0};
        // Typed 300 is saved as 255, the upper limit; the last row reaches the same 255 from a
        // device value of 256.
        QTest::newRow("wednesday, typed 300") << 5 << 3 << 30 << true << "300" << 1 << QVector<int>{5, 3, 255, 0};
        QTest::newRow("cleared days") << 1 << 23 << 30 << true << "" << 1 << QVector<int>{1, 23, 1, 0};
        // Without the automatic-upgrade row the byte 7 set by the test comes back unchanged; in
        // the rows that show it, the unticked box writes 0.
        QTest::newRow("out of range") << 12 << 30 << 10 << false << QString() << -1 << QVector<int>{-1, -1, 10, 7};
        // Day 8 and hour 23 are the last valid entries. The next row uses 9 and 24, which select
        // nothing and are saved as -1.
        QTest::newRow("last day and hour") << 8 << 23 << 255 << true << QString() << 1 << QVector<int>{8, 23, 255, 0};
        QTest::newRow("one past the last day and hour")
            << 9 << 24 << 256 << true << QString() << -1 << QVector<int>{-1, -1, 255, 0};
    }
    void maintenanceFields()
    {
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, days);
        QFETCH(bool, autoRow);
        QFETCH(QString, typedDays);
        QFETCH(int, hourShown);
        QFETCH(QVector<int>, saved);
        COtherToolFunctionConfig* page = open();
        tagTavu_AutoMaintainConfig r = maintainRecord();
        r.nRebootDay = day;
        r.nRebootHour = hour;
        r.nDeleteDays = days;
        r.bAutoUpgradeAbility = autoRow ? 1 : 0;
        // A value that neither state of a check box would write, so a kept byte can be told from
        // one the page has rewritten.
        r.bAutoUpgrade = 7;
        answer(page, r);
        if (hourShown >= 0)
            QCOMPARE(maintChild<QComboBox>(page, "comboBoxRebootHour")->isVisible(), hourShown == 1);
        QCOMPARE(maintChild<QCheckBox>(page, "checkBoxAutoUpgrade")->isVisible(), autoRow);
        // With deletion off the field still reads 1 while the save writes 0, so the saved value
        // cannot be taken from this text alone.
        if (days == 0)
            QCOMPARE(maintChild<QLineEdit>(page, "lineEditDaysAgo")->text(), QStringLiteral("1"));
        // Text is typed only when the record has deletion switched on, that is with days above 0.
        if (!typedDays.isNull() && days > 0)
            maintChild<QLineEdit>(page, "lineEditDaysAgo")->setText(typedDays);
        if (autoRow)
            maintChild<QCheckBox>(page, "checkBoxAutoUpgrade")->setChecked(false);
        const QByteArray sent = savedRecord(page);
        QVERIFY(!sent.isEmpty());
        // Points into sent, which therefore has to stay alive and unchanged for the comparison.
        auto* s = reinterpret_cast<const tagTavu_AutoMaintainConfig*>(sent.constData());
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE((QVector<int>{s->nRebootDay, s->nRebootHour, s->nDeleteDays, s->bAutoUpgrade}), saved);
    }

    // File names from device texts stay one component inside the chosen folder.
    void fileNames_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("withPart");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "DVR 1" << true << "Cfg_DVR 1_202601020304.cfg";
        // Each separator becomes one underscore, while dots inside a longer name are kept; they
        // are harmless once no separator is left.
        QTest::newRow("separators") << "../../etc/x" << true << "Cfg_.._.._etc_x_202601020304.cfg";
        QTest::newRow("windows separators") << "C:\\tmp\\a" << true << "Cfg_C__tmp_a_202601020304.cfg";
        // A name of just two dots is replaced as a whole by one underscore. With the one after
        // "Cfg" and the one before the time, that makes three in a row.
        QTest::newRow("dot dot") << ".." << true << "Cfg___202601020304.cfg";
        QTest::newRow("control characters") << QString("a\nb\tc") << true << "Cfg_a_b_c_202601020304.cfg";
        // These invisible characters are removed instead of replaced; left in, the direction
        // controls could make the name display differently from what it is.
        QTest::newRow("format characters") << QString::fromUtf8("DVR\u202E1\u2066\u200B") << true
                                           << "Cfg_DVR1_202601020304.cfg";
        // An empty name text from the device still gets its "_"; no device record: no part at all.
        QTest::newRow("empty name") << "" << true << "Cfg__202601020304.cfg";
        QTest::newRow("no device record") << "" << false << "Cfg_202601020304.cfg";
    }
    void fileNames()
    {
        QFETCH(QString, device);
        QFETCH(bool, withPart);
        QFETCH(QString, file);
        // 03:04:05 shows how fine the names are: configuration files stop at the minute
        // (202601020304), camera logs include the seconds (20260102030405).
        const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QString name = CDeviceFileNames::configFile(device, withPart, time);
        QCOMPARE(name, file);
        const QString path = CDeviceFileNames::inFolder(m_dir.path(), name);
        // The parent of the finished path is the chosen folder itself, which proves that no part
        // of the name acted as a directory.
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(m_dir.path()).absolutePath());
        // Channels count from 0 in the code and from 1 in the name, padded to at least two digits:
        // 0 gives 01 and 99 gives 100.
        QCOMPARE(CDeviceFileNames::cameraLogFile(0, time), QStringLiteral("Log_01_20260102030405_.zip"));
        QCOMPARE(CDeviceFileNames::cameraLogFile(99, time), QStringLiteral("Log_100_20260102030405_.zip"));
        // A name that would leave the folder gives an empty path; it is not repaired.
        QVERIFY(CDeviceFileNames::inFolder(m_dir.path(), "../x.cfg").isEmpty());
    }

    // Export by data writes the device's file under a safe name; an existing file is replaced
    // only after asking; an import of what was exported is accepted.
    void exportAndImport()
    {
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        maintButton(page, "ExportConfig")->click();
        // Checked before the event loop runs again, so the transfer cannot have finished yet; the
        // second click below depends on this too.
        QVERIFY(page->transferRunning());
        // A second transfer is refused while one runs.
        maintButton(page, "ExportConfig")->click();
        QVERIFY(toast().contains("still running"));
        QTRY_VERIFY_WITH_TIMEOUT(!page->transferRunning(), 5000);
        QTRY_COMPARE(toast(), QStringLiteral("Export Config Success!"));
        const QStringList files = QDir(m_dir.path() + "/out").entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // The device name "Lobby/../..\DVR" has three separators, and each has become one
        // underscore.
        QVERIFY2(files[0].startsWith("Cfg_Lobby_.._.._DVR_") && files[0].endsWith(".cfg"), qPrintable(files[0]));
        const QString path = m_dir.path() + "/out/" + files[0];
        QFile exported(path);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray bytes = exported.readAll();
        // The length 8 takes in the terminating zero, so the file has to start with the seven
        // letters and a zero byte.
        QVERIFY(bytes.startsWith(QByteArray("TAVUCFG", 8)));
        exported.close();

        // The same name again: "No" keeps the file as it is.
        QFile::resize(path, 3);
        m_nAnswer = 1;
        maintButton(page, "ExportConfig")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->transferRunning(), 5000);
        settle();
        // The name holds the time only to the minute. If the minute changed between the exports,
        // the second one got a name of its own, nothing was overwritten and there are two files,
        // so the size check applies only to a single file.
        if (QDir(m_dir.path() + "/out").entryList(QDir::Files).size() == 1) // same minute
            QCOMPARE(QFileInfo(path).size(), qint64(3));
        m_nAnswer = 0;
        // path is captured by value, so the seam does not depend on this function's locals.
        CSeams::get().chooseFile = [path](QWidget*, const QString&, const QString&, const QString&, bool) {
            return path;
        };

        // A cut file is not a configuration: the device refuses it and asks no restart.
        QFile::resize(path, 3);
        clearToast();
        // The overwrite question of the second export may be in the list, and the check below is
        // about the restart question alone.
        m_questions.clear();
        maintButton(page, "ImportConfig")->click();
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Import Config Failed!"), 5000);
        QVERIFY(m_questions.isEmpty());

        // Import what was exported, read-only: taken up when the device starts again.
        QVERIFY(exported.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Puts the full content back, since the file had been cut to 3 bytes.
        exported.write(bytes);
        exported.close();
        // Read permission for the owner is enough here: importing by data only reads the file.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        clearToast();
        // Declining keeps the recorder running, so the next test need not wait for a restart.
        m_nAnswer = 1; // not now
        maintButton(page, "ImportConfig")->click();
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Import Config Success!"), 5000);
        settle();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.first().endsWith(QStringLiteral("Whether to restart immediately?")));
        m_nAnswer = 0;
        CSeams::restore(&CSeams::chooseFile);
    }

    // The time format the recorder keeps (0 24-hour, 1 12-hour), or -1 when it cannot be read.
    int timeFormat() { return ClientSite::timeFormat(m_logic, m_dvr); }
    bool setTimeFormat(int value) { return ClientSite::saveTimeFormat(m_logic, m_dvr, value); }

    // An export, a change, an import whose restart the operator accepts: once the recorder is
    // back, it keeps what was exported.
    void importTakesEffectAtTheRestart()
    {
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        // The time format is the marker: 1 goes into the export and 0 is set afterwards, so
        // reading 1 at the end can only come from the import.
        QVERIFY(setTimeFormat(1));
        maintButton(page, "ExportConfig")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->transferRunning(), 5000);
        QCOMPARE(toast(), QStringLiteral("Export Config Success!"));
        const QStringList files = QDir(m_dir.path() + "/out").entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString path = m_dir.path() + "/out/" + files[0];
        QVERIFY(setTimeFormat(0));

        CSeams::get().chooseFile = [path](QWidget*, const QString&, const QString&, const QString&, bool) {
            return path;
        };
        m_nAnswer = 0; // restart now
        clearToast();
        // Created before the click, so the reconnect cannot slip by before anyone listens.
        QSignalSpy back(m_logic, &CGlobalLogic::deviceConnected);
        maintButton(page, "ImportConfig")->click();
        // click() runs its handler before it returns, so the chooser has already been asked and
        // can be restored at once.
        CSeams::restore(&CSeams::chooseFile);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Import Config Success!"), 5000);
        // The recorder must first be seen going offline; otherwise the wait below would be
        // satisfied by the recorder that has not restarted yet.
        QTRY_VERIFY_WITH_TIMEOUT(!online(), 5000);
        // Back when the client has heard of it, not only the library.
        QTRY_VERIFY_WITH_TIMEOUT(!back.isEmpty(), 15000);
        waitOnline();
        QCOMPARE(timeFormat(), 1);
    }

    // A device that takes files by path: the library writes and reads them; the page names them.
    void exportAndImportByPath()
    {
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        // Set after open(), on static data shared by the pages. It is set back to 0 at the end,
        // because later tests expect the transfer by data.
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ConfigByPath] = 1;
        maintButton(page, "ExportConfig")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->transferRunning(), 5000);
        QCOMPARE(toast(), QStringLiteral("Export Config Success!"));
        const QStringList files = QDir(m_dir.path() + "/out").entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].startsWith("Cfg_") && files[0].endsWith(".cfg"), qPrintable(files[0]));
        const QString path = m_dir.path() + "/out/" + files[0];
        QFile exported(path);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(exported.readAll().startsWith(QByteArray("TAVUCFG", 8)));

        CSeams::get().chooseFile = [path](QWidget*, const QString&, const QString&, const QString&, bool) {
            return path;
        };
        clearToast();
        m_nAnswer = 1; // no restart now
        maintButton(page, "ImportConfig")->click();
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Import Config Success!"), 5000);
        settle();
        QCOMPARE(m_questions.size(), 1);
        // The restart was declined, so the recorder has to be reachable still.
        QVERIFY(online());
        // A file the operator may not write is not handed to the device by its path (a process
        // that may write every file cannot see this), and a file gone since it was chosen is not
        // made anew.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        const QString gone = m_dir.path() + "/out/gone.cfg";
        QStringList refused;
        if (!QFileInfo(path).isWritable())
            refused << path;
        refused << gone;
        TavuTest_RecordCalls(true);
        // Empties the record, so the list taken below covers only the refused imports.
        TavuTest_TakeCalls();
        for (const QString& chosen : qAsConst(refused)) {
            CSeams::get().chooseFile = [chosen](QWidget*, const QString&, const QString&, const QString&, bool) {
                return chosen;
            };
            clearToast();
            maintButton(page, "ImportConfig")->click();
            // Compared without waiting: the page refuses the file within the click, before any
            // transfer starts.
            QCOMPARE(toast(), QStringLiteral("Open File Failed"));
            QVERIFY(!page->transferRunning());
        }
        QVERIFY(!QFileInfo::exists(gone));
        // Gives a request that was only queued the time to reach the library, so that it would
        // show up in the list.
        settle();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY(!calls.join('\n').contains("Tavu_Client_SetDeviceConfig"));
        CSeams::restore(&CSeams::chooseFile);
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ConfigByPath] = 0;
    }

    // A refused export says why as soon as the device answers and gives the page back: no file, no
    // wait, and the next export runs. By data the device gives no configuration larger than one
    // block (here made so by overlay bitmaps of noise); by path the library cannot write into a
    // folder that is gone.
    void exportRefused_data()
    {
        QTest::addColumn<bool>("byPath");
        QTest::addColumn<QString>("shown");
        QTest::newRow("by data, larger than a block") << false
                                                      << "Export Config Get Config Function is not supported";
        QTest::newRow("by path, folder gone") << true << "Export Config Get Config Invalid Param";
    }
    void exportRefused()
    {
        QFETCH(bool, byPath);
        QFETCH(QString, shown);
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        std::vector<char> titles(sizeof(tagTavu_ChannelTitleConfig));
        const int size = int(titles.size());
        // The recorder's own titles are read first, so that the row by data can put them back
        // after spoiling them.
        QVERIFY(m_logic->getDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_ChannelTitle, titles.data(), size, -1) > 0);
        if (byPath) {
            CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ConfigByPath] = 1;
            // This folder is not created anywhere, so the library has no place to write to.
            m_strFolder = m_dir.path() + "/gone";
        } else {
            std::vector<char> noisy = titles;
            const size_t at = offsetof(tagTavu_ChannelTitleConfig, stOsdBitmap);
            // The fixed seed gives the same noise on each run. The length is two bitmap records
            // counted in 32-bit words, and filling starts at the first bitmap.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noisy.data() + at),
                                          qsizetype(2 * sizeof(tagTavu_OverlayBitmap) / sizeof(quint32)));
            QVERIFY(m_logic->saveDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_ChannelTitle, noisy.data(), size) > 0);
        }
        QAbstractButton* exportButton = maintButton(page, "ExportConfig");
        // Sends operator input to the middle of the button instead of calling click(), and
        // succeeds only if the button itself is what was hit. A button that is covered would
        // therefore fail the test.
        const auto pressExport = [exportButton] {
            return clickAt(exportButton, exportButton->rect().center()) == exportButton;
        };
        QVERIFY(pressExport());
        QTRY_COMPARE_WITH_TIMEOUT(toast(), shown, 5000);
        QVERIFY(!page->transferRunning());
        QVERIFY(QDir(m_dir.path() + "/out").entryList(QDir::Files).isEmpty());

        // As before the export: its button starts the next one, which the device answers.
        if (byPath)
            m_strFolder = m_dir.path() + "/out";
        else
            QVERIFY(m_logic->saveDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_ChannelTitle, titles.data(), size) > 0);
        // The cause of the refusal is gone by now, and the old message is cleared so that the
        // success text below must come from the second export.
        clearToast();
        QVERIFY(exportButton->isEnabled());
        QVERIFY(pressExport());
        QVERIFY(page->transferRunning());
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Export Config Success!"), 5000);
        QCOMPARE(QDir(m_dir.path() + "/out").entryList(QDir::Files).size(), 1);
        // Needed after the row by path, because the flag is static and would carry over into the
        // next row or test.
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_ConfigByPath] = 0;
    }

    // A transfer of a device no longer bound is given up: a new one can start, and the late answer
    // into the old block is harmless.
    void transferGivenUpOnDeviceChange()
    {
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        maintButton(page, "ExportConfig")->click();
        QVERIFY(page->transferRunning());
        // An id that belongs to no device added here; it only has to differ from m_dvr.
        const long other = m_dvr + 5000;
        bind(other, -1);
        // An answer for the newly bound device is what makes the page notice the change and drop
        // the running transfer.
        page->onUpdateConfig(Tavu_Cfg_AutoMaintain, other, -1, page->configBuffer(), 1);
        QVERIFY(!page->transferRunning());
        bind(m_dvr, -1);
        // With the recorder bound again, the answer to the abandoned export gets its chance to
        // arrive; it must not produce a file.
        settle();
        QVERIFY(QDir(m_dir.path() + "/out").entryList(QDir::Files).isEmpty());
        clearToast();
        maintButton(page, "ExportConfig")->click();
        QVERIFY(page->transferRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!page->transferRunning(), 5000);
        QCOMPARE(toast(), QStringLiteral("Export Config Success!"));
    }

    // An import larger than one block is refused with a message; nothing is sent.
    void importTooLarge()
    {
        COtherToolFunctionConfig* page = open();
        const QString path = m_dir.path() + "/big.cfg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 70000 bytes is above the limit of 65536 that the message has to name.
        file.write(QByteArray(70000, 'x'));
        file.close();
        CSeams::get().chooseFile = [path](QWidget*, const QString&, const QString&, const QString&, bool) {
            return path;
        };
        TavuTest_RecordCalls(true);
        // Drops earlier calls, so the check at the end concerns this import alone.
        TavuTest_TakeCalls();
        maintButton(page, "ImportConfig")->click();
        CSeams::restore(&CSeams::chooseFile);
        QVERIFY(!page->transferRunning());
        QVERIFY(toast().contains("65536"));
        settle();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY(!calls.join('\n').contains("Tavu_Client_SetDeviceConfig"));
    }

    // Camera logs: one archive per ticked channel, named by channel, then one summary.
    void cameraLogs()
    {
        // The flag is set before open(), for the page as it loads, and again after it, for the
        // answer() below, so both find it set whatever the loading did to the shared data.
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_CameraLog] = 1;
        COtherToolFunctionConfig* page = open();
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_CameraLog] = 1;
        CConfigPageBase::_commonInfo.nChannelNum = 8; // the recorder's own channels
        CConfigPageBase::_commonInfo.nExtChannelNum = 0;
        // The record is answered after the channel counts are set, so the page builds its channel
        // list from 8 channels.
        answer(page, maintainRecord());
        auto* channels = maintChild<CCheckGroupWidget>(page, "checkGroupChannels");
        QVERIFY(channels->isVisible());
        QCOMPARE(channels->channelCount(), 8);
        channels->channelButton(0)->setChecked(true);
        channels->channelButton(6)->setChecked(true);
        page->onBtnExportIpcLog();
        QTRY_VERIFY_WITH_TIMEOUT(!page->transferRunning(), 5000);
        QCOMPARE(toast(), QStringLiteral("Export IPC Log Success!"));
        QStringList files = QDir(m_dir.path() + "/out").entryList(QDir::Files);
        QCOMPARE(files.size(), 2);
        // entryList() sorts by name, so the order is fixed. The ticked buttons 0 and 6 give the
        // channel numbers 01 and 07.
        QVERIFY2(files[0].startsWith("Log_01_") && files[1].startsWith("Log_07_"), qPrintable(files.join(',')));
        QVERIFY(files[0].endsWith("_.zip"));
    }
    // The firmware path: a chosen path of up to 256 characters goes into the edit, a longer one is
    // refused and the edit keeps its text; "Upgrade" hands the path as local 8-bit bytes with their
    // count, and refuses an empty edit or a typed path past 256 characters (the library's path field).
    void upgradePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("chooseToast");
        QTest::addColumn<QString>("upgradeToast");
        QTest::addColumn<bool>("started");
        // One slash, 251 letters and the four characters of ".bin" make exactly 256; the next line
        // has one letter more.
        const QString p256 = "/" + QString(251, 'f') + ".bin";
        const QString p257 = "/" + QString(252, 'f') + ".bin";
        const QString tooLong = "The upgrade filepath is too long!";
        QTest::newRow("chosen, 256 characters") << p256 << false << p256 << "" << "" << true;
        // The refused path leaves "/kept.bin" in the edit, so the upgrade that follows still
        // starts, with the kept file.
        QTest::newRow("chosen, 257 characters") << p257 << false << "/kept.bin" << tooLong << "" << true;
        // The umlaut is one character but takes two bytes in UTF-8, so a count of characters
        // handed over in place of bytes would be noticed there.
        QTest::newRow("chosen, non-ASCII") << QString::fromUtf8("/fw/über.bin") << false
                                           << QString::fromUtf8("/fw/über.bin") << "" << "" << true;
        QTest::newRow("chooser cancelled") << QString() << false << "/kept.bin" << "" << "" << true;
        QTest::newRow("typed, 256 characters") << p256 << true << p256 << "" << "" << true;
        // The edit accepts text that is too long when it is typed; only pressing "Upgrade" refuses
        // it.
        QTest::newRow("typed, 257 characters") << p257 << true << p257 << "" << tooLong << false;
        QTest::newRow("empty") << QString() << true << "" << "" << "Please select a upgrade file!" << false;
    }
    void upgradePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, typed);
        QFETCH(QString, edit);
        QFETCH(QString, chooseToast);
        QFETCH(QString, upgradeToast);
        QFETCH(bool, started);
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        answer(page, maintainRecord());
        auto* pathEdit = maintChild<QLineEdit>(page, "lineEditUpgradeFile");
        QVERIFY(pathEdit->text().isEmpty()); // every answer clears it
        if (typed) {
            pathEdit->setText(path);
        } else {
            pathEdit->setText("/kept.bin");
            CSeams::get().chooseFile = [path](QWidget*, const QString& caption, const QString& folder,
                                              const QString& filter, bool) {
                // The path is handed out only if the page asks with the expected caption, start
                // folder and filter. Otherwise the chooser acts as if cancelled, and the rows that
                // expect the path in the edit fail.
                return caption == "Upgrade File" && folder == "/" && filter == "*zip *.bin" ? path : QString();
            };
            maintButton(page, "Browse")->click();
            CSeams::restore(&CSeams::chooseFile);
            QCOMPARE(toast(), chooseToast);
        }
        QCOMPARE(pathEdit->text(), edit);
        // Separates the message of choosing from the message of upgrading, which have columns of
        // their own.
        clearToast();

        // The upgrade itself is the frame's: taken off here, so the recorder is not upgraded.
        QVERIFY(disconnect(page, SIGNAL(startUpgrade(char*,int,int)), m_frame, SLOT(onStartUpgrade(char*,int,int))));
        // Copies exactly the announced number of bytes during the signal, so the check does not
        // depend on how long the page keeps its buffer. The -1 values stay if the signal does not
        // come.
        QByteArray sent;
        int length = -1;
        int mode = -1;
        QMetaObject::Connection c = connect(page, &COtherToolFunctionConfig::startUpgrade, this,
                                            [&](char* data, int n, int m) {
                                                sent = QByteArray(data, n);
                                                length = n;
                                                mode = m;
                                            });
        QSignalSpy left(page, &CConfigPageBase::returnToMainPanel);
        page->onBtnLocalUpgradeUpgrade();
        // The lambda refers to locals of this function, so the connection has to end before they
        // do.
        disconnect(c);
        // The frame is shared, and upgradeProgress() needs this connection to start a real
        // upgrade.
        QVERIFY(connect(page, SIGNAL(startUpgrade(char*,int,int)), m_frame, SLOT(onStartUpgrade(char*,int,int))));
        QCOMPARE(toast(), upgradeToast);
        // A started upgrade leaves the page for the main panel once; a refused one stays, so the
        // operator can correct the path.
        QCOMPARE(left.count(), started ? 1 : 0);
        if (started) {
            QCOMPARE(mode, 0);
            QCOMPARE(sent, edit.toLocal8Bit());
            QCOMPARE(length, edit.toLocal8Bit().size());
        } else {
            QCOMPARE(length, -1);
        }
    }

    // The upgrade from a file and from the online version: started at once, then the progress steps
    // of the library in their order.
    void upgradeProgress_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QVector<int>>("steps");
        // Step 1 ends a successful upgrade and step 0 a failed one. The online upgrade goes
        // through one more step, 3, before the steps it shares with the local file.
        QTest::newRow("local file") << 0 << QByteArray(1024, 'F') << QVector<int>{4, 5, 1};
        QTest::newRow("empty local file") << 0 << QByteArray() << QVector<int>{4, 0};
        QTest::newRow("online") << 1 << QByteArray() << QVector<int>{3, 4, 5, 1};
    }
    void upgradeProgress()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, firmware);
        QFETCH(QVector<int>, steps);
        COtherToolFunctionConfig* page = open();
        QVERIFY(page && page->isConfigLoaded());
        answer(page, maintainRecord());
        QVector<int> seen;
        QMetaObject::Connection c = connect(m_logic, &CGlobalLogic::updateDeviceUpgradeProgress, this,
                                            [&](long device, long, int, int, int step, int) {
                                                // The same step can be reported repeatedly as it
                                                // advances, so only a change of step is noted; 4, 4,
                                                // 5, 5, 1 becomes 4, 5, 1. Reports of other devices
                                                // are ignored.
                                                if (device == m_dvr && (seen.isEmpty() || seen.last() != step))
                                                    seen << step;
                                            });
        QSignalSpy left(page, &CConfigPageBase::returnToMainPanel);
        if (mode == 0) {
            const QString path = m_dir.path() + "/firmware.bin";
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(firmware);
            file.close();
            CSeams::get().chooseFile = [path](QWidget*, const QString&, const QString&, const QString&, bool) { return path; };
            maintButton(page, "Browse")->click();
            CSeams::restore(&CSeams::chooseFile);
            page->onBtnLocalUpgradeUpgrade();
        } else {
            page->onBtnOnlineUpgradeUpgrade();
        }
        // Already true right after the call: the page is left when the upgrade starts, not when it
        // ends.
        QCOMPARE(left.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty() && (seen.last() == 0 || seen.last() == 1), 10000);
        // Done before the comparisons, since a failing one returns at once and would leave the
        // lambda with references to dead locals.
        disconnect(c);
        QCOMPARE(seen, steps);
        // The button starts the upgrade: no question comes first.
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('|')));
        // A finished upgrade restarts the recorder shortly after: the next row starts once it is back.
        if (steps.last() == 1) {
            // Seeing the recorder go offline first keeps waitOnline() from returning before the
            // restart has begun.
            QTRY_VERIFY_WITH_TIMEOUT(!online(), 5000);
            waitOnline();
        }
    }
};

KESTO_TEST(TestMaintenancePage)
#include "tst_maintenancepage.moc"
