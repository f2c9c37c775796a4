/*
 * Drives one device configuration frame against a simulated site and checks where read answers,
 * save results, snapshots and page requests end up. The site holds a recorder and a camera; each
 * case starts with the recorder bound, so a call that names the camera stands for a device the
 * operator has left. A case either hands the frame a result directly or lets a page talk to the
 * simulated library, then compares the emitted signals, the questions asked and the toast. Frame,
 * site and stored settings are shared, and Qt runs the slots in the order they are declared, so
 * what one case leaves behind is what the next one finds.
 */
#include "testregistry.h"

#include "configtestpage.h"
#include "livefields.h"
#include "operatorinput.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/media/cencodemediaconfig.h"
#include "deviceconfig/media/cencodesnapshotconfig.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace KestoTest;

// The private slots are the test cases; a slot whose name ends in _data fills the table for the
// slot of the same name without it. The class is declared in a .cpp file, so its moc output has to
// be included at the end of this file.
class TestDeviceConfigRouting : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    CDeviceConfigWidget* m_frame = nullptr;
    // Both ids come from the site at start-up and are greater than zero. Zero is what the frame
    // reports when no device is bound.
    long m_dvr = 0; // 192.168.1.10, 8 channels
    long m_ipc = 0; // 192.168.1.21
    // Signals heard since the last take(), in the order they were emitted. Most cases compare the
    // list as a whole, so an extra, missing or swapped signal fails them.
    QStringList m_log;
    // One entry for each question the frame asked through the ask seam. Questions are not signals,
    // so they are kept out of m_log and have to be checked separately.
    QStringList m_questions;

    void record(const QString& entry) { m_log << entry; }

    // Connects each routed signal to the log. It runs once, from initTestCase: a second run would
    // connect the lambdas again and double each entry. A type or result is written into an entry
    // where the cases need to tell values apart; other signals leave just their name.
    void logSignals()
    {
        auto* f = m_frame;
        connect(f, &CDeviceConfigWidget::updateConfig, this,
                [this](int t, long, int, char*, int v) { record(QString("updateConfig(%1,%2)").arg(t).arg(v)); });
        connect(f, &CDeviceConfigWidget::notifyUpdateConfigResult, this,
                [this](int t, int r) { record(QString("notifyUpdateConfigResult(%1,%2)").arg(t).arg(r)); });
        connect(f, &CDeviceConfigWidget::notifySaveConfigResult, this,
                [this](int t, int r) { record(QString("notifySaveConfigResult(%1,%2)").arg(t).arg(r)); });
        connect(f, &CDeviceConfigWidget::updateDDNSStatus, this,
                [this](long, int, int t, char*, int r) { record(QString("updateDDNSStatus(%1,%2)").arg(t).arg(r)); });
        connect(f, &CDeviceConfigWidget::updateDeviceExportIpcLog, this,
                [this] { record("updateDeviceExportIpcLog"); });
        connect(f, &CDeviceConfigWidget::updateDeviceExportConfig, this,
                [this](long, int, int t) { record(QString("updateDeviceExportConfig(%1)").arg(t)); });
        connect(f, &CDeviceConfigWidget::getSeviceWifiDevices, this, [this] { record("getSeviceWifiDevices"); });
        connect(f, &CDeviceConfigWidget::updateUserManagerInfo, this, [this] { record("updateUserManagerInfo"); });
        connect(f, &CDeviceConfigWidget::updateDigRemoteChannelConfig, this,
                [this] { record("updateDigRemoteChannelConfig"); });
        connect(f, &CDeviceConfigWidget::updateDigRemoteChannelSearchDevice, this,
                [this] { record("updateDigRemoteChannelSearchDevice"); });
        connect(f, &CDeviceConfigWidget::updateNetPMSClearPhoneInfoNum, this,
                [this] { record("updateNetPMSClearPhoneInfoNum"); });
        connect(f, &CDeviceConfigWidget::updateNetEmailTestResult, this, [this] { record("updateNetEmailTestResult"); });
        connect(f, &CDeviceConfigWidget::updateNetFtpTestResult, this, [this] { record("updateNetFtpTestResult"); });
        connect(f, &CDeviceConfigWidget::updateUserManagerResult, this,
                [this] { record("updateUserManagerResult"); });
        connect(f, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, this,
                [this] { record("updateDigitalChannelModifyDeviceIP"); });
        connect(f, &CDeviceConfigWidget::updateSaveOpertionStorageInfoResult, this,
                [this] { record("updateSaveOpertionStorageInfoResult"); });
        connect(f, &CDeviceConfigWidget::updateDeviceImportConfigResult, this,
                [this] { record("updateDeviceImportConfigResult"); });
        connect(f, &CDeviceConfigWidget::updateEncodeBitRateValue, this, [this] { record("updateEncodeBitRateValue"); });
        connect(f, &CDeviceConfigWidget::updateQualifiedRate, this, [this] { record("updateQualifiedRate"); });
        connect(f, &CDeviceConfigWidget::updateCapturePic, this, [this] { record("updateCapturePic"); });
        connect(f, &CDeviceConfigWidget::updateRuleCapturePic, this,
                [this](QString, int k) { record(QString("updateRuleCapturePic(%1)").arg(k)); });
        // This signal comes from the model manager, not from the frame. The device id is replaced
        // by its role, so the expected text in the tables does not depend on the ids the site
        // hands out.
        connect(CModelManager::Instance(), &CModelManager::getDecoderStatus, this,
                [this](long d) { record(QString("getDecoderStatus(%1)").arg(d == m_dvr ? "dvr" : "other")); });
    }

    // Hands over the log and empties it, so the next comparison sees just what was emitted after
    // this call. Calling it and ignoring the result is how the cases throw away entries from their
    // own preparation.
    QStringList take()
    {
        QStringList out = m_log;
        m_log.clear();
        return out;
    }

private slots:
    // Sets up in a fixed order: the site has to run before devices can be added, and the frame is
    // opened once both devices exist. A failed check here makes Qt skip all the test cases, so
    // they can use m_logic and m_frame without testing them for null.
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_logic = m_site.logic;
        m_dvr = m_site.addRecorder("DVR");
        m_ipc = m_site.addDevice("192.168.1.21", "IPC", 1, 2);
        QVERIFY(m_dvr > 0 && m_ipc > 0);
        m_frame = ClientSite::openConfigFrame();
        QVERIFY(m_frame);
        logSignals();
        // Answers in place of a message box, so no case blocks on a dialog. The return value is
        // the index of the button in ask.buttons: with "Yes,No", 0 is "Yes" and 1 is "No". Title,
        // text and buttons are joined with "|" for saveResults to compare.
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strTitle + "|" + ask.strText + "|" + ask.buttons.join(',');
            return 1; // "No"
        };
    }

    // Lets outstanding work finish while the site is still running, before the site is stopped.
    void cleanupTestCase()
    {
        settle();
        m_site.stop();
    }

    // Qt calls this before each test function and also before each row of a table. It binds the
    // recorder's channel 2 again whatever the case before left bound, and settles before clearing,
    // so that signals and toasts caused by the binding itself do not leak into the case. Channels
    // count from zero here.
    void init()
    {
        m_frame->onBindDeviceChannel(m_dvr, 2);
        settle();
        take();
        m_questions.clear();
        clearToast();
    }

    // The frame opens without its pages: a page is made the first time it is asked for (its
    // function selected, or page() called), wired once, kept for every function it serves, and an
    // id without a registered page makes none.
    void pagesAreMadeOnFirstUse()
    {
        {
            // A frame of its own, because the shared one may have made pages in other cases and
            // could not show the count of an untouched frame. hasPage() tells that an id is
            // registered, madePage() that its page exists already; the first is true and the
            // second null for the same id here. The frame is destroyed at the end of this block.
            std::unique_ptr<CDeviceConfigWidget> fresh(new CDeviceConfigWidget(nullptr));
            QCOMPARE(fresh->pageStack()->count(), 1); // the function panel
            QVERIFY(fresh->hasPage(ConfigFunction_VideoDetect));
            QVERIFY(fresh->hasPage(ConfigFunction_SmartAlert));
            QVERIFY(!fresh->hasPage(9999));
            QVERIFY(!fresh->madePage(ConfigFunction_VideoDetect));
        }
        // The frame the pages talk to (no other case here selects these functions).
        CDeviceConfigWidget* frame = m_frame;
        // The later counts are taken relative to this one, so they hold whatever other pages the
        // shared frame has already made.
        const int before = frame->pageStack()->count();
        QVERIFY(!frame->madePage(ConfigFunction_VideoDetect));
        frame->onFunctionSelected(ConfigFunction_VideoDetect);
        QWidget* detect = frame->madePage(ConfigFunction_VideoDetect);
        QVERIFY(detect);
        QCOMPARE(frame->pageStack()->currentWidget(), detect);
        // Both functions are served by one page: asking for the second returns the same pointer,
        // and the stack grows by one, not by two.
        QCOMPARE(frame->page(ConfigFunction_SmartAlert), detect);
        QCOMPARE(frame->pageStack()->count(), before + 1);
        settle();
        // The page made late reads its record through the frame like any other.
        QVERIFY(detect->isEnabled());

        // Asked for by page(): made but not shown.
        QVERIFY(!frame->madePage(ConfigFunction_DiskManager));
        // The stack grows by one more, to before + 2, while the current widget stays the one
        // selected earlier.
        QWidget* disk = frame->page(ConfigFunction_DiskManager);
        QVERIFY(disk);
        QCOMPARE(frame->madePage(ConfigFunction_DiskManager), disk);
        QCOMPARE(frame->pageStack()->currentWidget(), detect);
        QVERIFY(!disk->isVisible());
        QCOMPARE(frame->pageStack()->count(), before + 2);

        frame->onReturnMainPanel();
        frame->onFunctionSelected(ConfigFunction_SmartAlert);
        QCOMPARE(frame->pageStack()->currentWidget(), detect);
        // An id without a page neither switches the stack nor adds to it: the page shown before
        // stays current and the count remains before + 2.
        frame->onFunctionSelected(9999);
        QCOMPARE(frame->pageStack()->currentWidget(), detect);
        QVERIFY(!frame->page(9999));
        QCOMPARE(frame->pageStack()->count(), before + 2);
        // Leaves the frame on its function panel with nothing outstanding.
        frame->onReturnMainPanel();
        settle();
        take();
        clearToast();
    }

    // Checks the binding that init() just made. _commonInfo is a static record of the page base
    // class, so the pages read the bound device from one shared place; its 8 is the channel count
    // of the recorder. The last two lines show both kinds of length rule: an exact size for type
    // 37, no check for type 71.
    void bindingFillsTheRecord()
    {
        QCOMPARE(m_frame->currentDeviceID(), m_dvr);
        QCOMPARE(m_frame->currentChannel(), 2);
        QCOMPARE(CConfigPageBase::_commonInfo.lDeviceID, m_dvr);
        QCOMPARE(CConfigPageBase::_commonInfo.nChannel, 2);
        QCOMPARE(CConfigPageBase::_commonInfo.nChannelNum, 8);
        QCOMPARE(m_frame->expectedLength(37), 1372);
        QCOMPARE(m_frame->expectedLength(71), 0);
    }

    // The length a read answer of each type must have; 0: passed on at any length.
    void answerLengths_data()
    {
        // The lengths are written out as numbers and not taken from sizeof, so a record that
        // changes its size fails its row here. A new type needs a row in this table as well as its
        // length in the frame.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::newRow("type 0") << 0 << 229;
        QTest::newRow("type 1") << 1 << 1076;
        QTest::newRow("type 2") << 2 << 3024;
        QTest::newRow("type 3") << 3 << 264;
        QTest::newRow("type 4") << 4 << 84;
        QTest::newRow("type 5") << 5 << 716;
        QTest::newRow("type 7") << 7 << 472;
        QTest::newRow("type 8") << 8 << 2048;
        QTest::newRow("type 11") << 11 << 212;
        QTest::newRow("type 12") << 12 << 3024;
        QTest::newRow("type 13") << 13 << 516;
        QTest::newRow("type 16") << 16 << 216;
        QTest::newRow("type 17") << 17 << 1720;
        QTest::newRow("type 18") << 18 << 472;
        QTest::newRow("type 19") << 19 << 208;
        QTest::newRow("type 20") << 20 << 16;
        QTest::newRow("type 21") << 21 << 452;
        QTest::newRow("type 22") << 22 << 4484;
        QTest::newRow("type 23") << 23 << 1380;
        QTest::newRow("type 24") << 24 << 232;
        QTest::newRow("type 26") << 26 << 56;
        QTest::newRow("type 27") << 27 << 140;
        QTest::newRow("type 28") << 28 << 228;
        QTest::newRow("type 29") << 29 << 140;
        QTest::newRow("type 30") << 30 << 2104;
        QTest::newRow("type 31") << 31 << 144;
        QTest::newRow("type 32") << 32 << 9064;
        QTest::newRow("type 33") << 33 << 212;
        QTest::newRow("type 34") << 34 << 168;
        QTest::newRow("type 36") << 36 << 5608;
        QTest::newRow("type 37") << 37 << 1372;
        QTest::newRow("type 38") << 38 << 1356;
        QTest::newRow("type 39") << 39 << 8812;
        QTest::newRow("type 40") << 40 << 14;
        QTest::newRow("type 41") << 41 << 3917164;
        QTest::newRow("type 42") << 42 << 1413520;
        QTest::newRow("type 43") << 43 << 3917164;
        QTest::newRow("type 44") << 44 << 17172;
        QTest::newRow("type 45") << 45 << 90872;
        QTest::newRow("type 46") << 46 << 12868;
        QTest::newRow("type 47") << 47 << 90024;
        QTest::newRow("type 48") << 48 << 2588;
        QTest::newRow("type 49") << 49 << 2584;
        QTest::newRow("type 50") << 50 << 166952;
        QTest::newRow("type 51") << 51 << 528;
        QTest::newRow("type 54") << 54 << 727732;
        QTest::newRow("type 62") << 62 << 727732;
        QTest::newRow("type 63") << 63 << 1239336;
        QTest::newRow("type 64") << 64 << 216;
        QTest::newRow("type 67") << 67 << 3308;
        QTest::newRow("type 68") << 68 << 3084;
        QTest::newRow("type 69") << 69 << 65608;
        QTest::newRow("type 70") << 70 << 13696;
        QTest::newRow("type 72") << 72 << 2740;
        QTest::newRow("type 73") << 73 << 2592;
        QTest::newRow("type 74") << 74 << 2600;
        QTest::newRow("type 76") << 76 << 14180;
        QTest::newRow("type 252") << 252 << 591112;
        QTest::newRow("type 302") << 302 << 164628;
        // From here on the rows are types without a fixed length. Zero does not mean that an empty
        // answer is required; readAnswers passes five bytes for type 71 and the answer still gets
        // through.
        QTest::newRow("type 71") << 71 << 0;
        QTest::newRow("type 75") << 75 << 0;
        QTest::newRow("type 188") << 188 << 0;
        QTest::newRow("type 344") << 344 << 0;
        QTest::newRow("type 345") << 345 << 0;
        QTest::newRow("type 65") << 65 << 0;
        QTest::newRow("type 66") << 66 << 0;
        QTest::newRow("type 303") << 303 << 0;
        QTest::newRow("type 359") << 359 << 0;
    }

    void answerLengths()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        QCOMPARE(m_frame->expectedLength(type), length);
    }

    // Each row is one call of onDeviceConfigUpdate with the recorder's channel 2 bound. The
    // expected list is exact and ordered; an empty list means that the answer is dropped without a
    // signal.
    void readAnswers_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length"); // -2: no data
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("expected");
        // What a failed read of type 37 looks like: first the notification with the result, then
        // updateConfig with 0. The rows that use it pass result 1 with unusable data, so the frame
        // has to turn a reported success into a failure.
        const QStringList failed37{"notifyUpdateConfigResult(37,0)", "updateConfig(37,0)"};
        QTest::newRow("record") << true << 2 << 37 << 1372 << 1 << QStringList{"updateConfig(37,1)"};
        // Type 37 expects 1372 bytes. With 1371 the result 1 becomes 0, and both signals of
        // failed37 follow.
        QTest::newRow("record one byte short") << true << 2 << 37 << 1371 << 1 << failed37;
        QTest::newRow("record without data") << true << 2 << 37 << -2 << 1 << failed37;
        QTest::newRow("record, other device") << false << 2 << 37 << 1372 << 1 << QStringList();
        QTest::newRow("record, other channel") << true << 3 << 37 << 1372 << 1 << QStringList();
        // Channel -1 stands for the device itself. It differs from the bound channel 2, so the
        // answer is dropped just like one for channel 3.
        QTest::newRow("record, device entry") << true << -1 << 37 << 1372 << 1 << QStringList();
        // Type 71 has expected length 0, so five bytes pass. The row after it shows the limit of
        // that freedom: a negative length is a failure even for a type that takes any size.
        QTest::newRow("channel mode, any length") << true << 2 << 71 << 5 << 1 << QStringList{"updateConfig(71,1)"};
        QTest::newRow("negative length") << true << 2 << 71 << -1 << 1
                                         << QStringList{"notifyUpdateConfigResult(71,0)", "updateConfig(71,0)"};
        // From here to the digital channel search rows the channel is not compared with the bound
        // one. The device still is the recorder, and type 64 arrives with its full 216 bytes.
        QTest::newRow("remote channel, any channel")
            << true << 5 << 64 << 216 << 1 << QStringList{"updateDigRemoteChannelConfig"};
        QTest::newRow("remote search, channel -1")
            << true << -1 << 65 << 3 << 1 << QStringList{"updateDigRemoteChannelSearchDevice"};
        QTest::newRow("remote search, bound channel")
            << true << 2 << 65 << 3 << 1 << QStringList{"updateDigRemoteChannelSearchDevice"};
        // A digital channel of the whole device: the dialog that asked takes it by its buffer.
        QTest::newRow("remote search, other channel")
            << true << 5 << 65 << 3 << 1 << QStringList{"updateDigRemoteChannelSearchDevice"};
        // For type 50 a result of -1 counts as success when the length is right, and updateConfig
        // is given 1. The next two rows mark the borders: 100 bytes instead of 166952 turn it into
        // 0, and -3 stays a failure, reported as -3 in the notification but as 0 in updateConfig.
        QTest::newRow("alarm input -1 is success") << true << 2 << 50 << 166952 << -1
                                                   << QStringList{"updateConfig(50,1)"};
        QTest::newRow("alarm input -1 short") << true << 2 << 50 << 100 << -1
                                              << QStringList{"notifyUpdateConfigResult(50,0)", "updateConfig(50,0)"};
        QTest::newRow("alarm input offline") << true << 2 << 50 << 166952 << -3
                                             << QStringList{"notifyUpdateConfigResult(50,-3)", "updateConfig(50,0)"};
        // This type passes the raw result on in its own signal, even for a failed and empty
        // answer. Neither the notification nor updateConfig is emitted.
        QTest::newRow("ddns status, failed") << true << 2 << 9 << 0 << -3 << QStringList{"updateDDNSStatus(9,-3)"};
        QTest::newRow("camera log, any channel") << true << 6 << 355 << 10 << 1
                                                 << QStringList{"updateDeviceExportIpcLog"};
        QTest::newRow("export, any channel") << true << 6 << 359 << 10 << 1
                                             << QStringList{"updateDeviceExportConfig(359)"};
        // Has its own signal in place of updateConfig, as the account list further down does.
        // Emitting both would fail the row.
        QTest::newRow("wifi scan") << true << 2 << 22 << 4484 << 1 << QStringList{"getSeviceWifiDevices"};
        // The export signal comes first and updateConfig follows on success. When the device
        // refuses with -25, the export signal is the sole entry, so the listener to it is told in
        // both cases.
        QTest::newRow("exported config") << true << 2 << 69 << 65608 << 1
                                         << QStringList{"updateDeviceExportConfig(69)", "updateConfig(69,1)"};
        QTest::newRow("exported config refused") << true << 2 << 69 << 65608 << -25
                                                 << QStringList{"updateDeviceExportConfig(69)"};
        QTest::newRow("account list") << true << 2 << 62 << 727732 << 1 << QStringList{"updateUserManagerInfo"};
        QTest::newRow("encode failed") << true << 2 << 41 << 0 << 0
                                       << QStringList{"notifyUpdateConfigResult(41,0)", "updateConfig(41,0)"};
    }

    void readAnswers()
    {
        QFETCH(bool, bound);
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(int, length);
        QFETCH(int, result);
        QFETCH(QStringList, expected);
        // The buffer holds at least one byte, so constData() points at real memory for the rows
        // with length 0 or -1. Those rows therefore test the length alone; the missing pointer has
        // its own code.
        QByteArray data(qMax(length, 1), '\x33');
        // Length -2 is a mark of the table and never reaches the frame: it is turned into a null
        // pointer with length 0. A length of -1 is passed on as it stands.
        m_frame->onDeviceConfigUpdate(bound ? m_dvr : m_ipc, channel, type, length == -2 ? nullptr : data.constData(),
                                      length == -2 ? 0 : length, result);
        QCOMPARE(take(), expected);
    }

    // Each row is one save result, always reported for channel 2. On the bound device
    // notifySaveConfigResult comes first and the type's own signal after it.
    void saveResults_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("expected");
        // An empty text has two meanings. For the bound device it leaves the toast unchecked; for
        // the other device it requires that there is no toast.
        QTest::addColumn<QString>("toastText");
        // A marker and not a signal name. saveResults appends it after the logged signals when a
        // question was asked, so it has to be the last element of an expected list.
        const QString ask = "question";
        auto saved = [](int t, int r) { return QString("notifySaveConfigResult(%1,%2)").arg(t).arg(r); };
        QTest::newRow("pms clear") << true << 25 << 1 << QStringList{saved(25, 1), "updateNetPMSClearPhoneInfoNum"}
                                   << "";
        QTest::newRow("debug send") << true << 348 << 1 << QStringList{saved(348, 1)} << "Send Success";
        QTest::newRow("debug send failed") << true << 348 << -1 << QStringList{saved(348, -1)} << "";
        QTest::newRow("debug save") << true << 349 << 1 << QStringList{saved(349, 1)} << "Save Success";
        QTest::newRow("mail test") << true << 6 << 1 << QStringList{saved(6, 1), "updateNetEmailTestResult"} << "";
        QTest::newRow("ftp test") << true << 347 << -3 << QStringList{saved(347, -3), "updateNetFtpTestResult"} << "";
        // Result -100 reports that the save takes effect after a restart. Types 56 and 40 lead to
        // the question; types 36 and 69 with the same result do not, as the rows below show.
        QTest::newRow("account, reboot") << true << 56 << -100
                                         << QStringList{saved(56, -100), "updateUserManagerResult", ask} << "";
        QTest::newRow("ddns register") << true << 10 << 1 << QStringList{saved(10, 1), "updateDDNSStatus(10,1)"} << "";
        QTest::newRow("remote address") << true << 66 << 1
                                        << QStringList{saved(66, 1), "updateDigitalChannelModifyDeviceIP"} << "";
        // Result -40 with this type gets its own toast. It needs no extra signal, because the
        // notification already carries the code.
        QTest::newRow("long channel name") << true << 42 << -40 << QStringList{saved(42, -40)}
                                           << "channel name is too long";
        QTest::newRow("disk operation") << true << 36 << 0
                                        << QStringList{saved(36, 0), "updateSaveOpertionStorageInfoResult"} << "";
        QTest::newRow("import, reboot") << true << 69 << -100
                                        << QStringList{saved(69, -100), "updateDeviceImportConfigResult"} << "";
        QTest::newRow("defaults, reboot") << true << 40 << -100 << QStringList{saved(40, -100), ask} << "";
        // An ordinary failure of a type without a signal of its own: the notification is the whole
        // outcome, and no question is asked.
        QTest::newRow("tcp timeout") << true << 2 << -4 << QStringList{saved(2, -4)} << "";
        // A successful save of type 63 also asks the model manager for the decoder status of the
        // device that was saved. The row for the other device shows that this depends on the id in
        // the result, not on the binding.
        QTest::newRow("digital channels") << true << 63 << 1 << QStringList{saved(63, 1), "getDecoderStatus(dvr)"}
                                          << "";
        // A result for a device the operator has left since its save: no page hears it, the device
        // itself is still asked about and refreshed.
        QTest::newRow("other device, saved") << false << 40 << 1 << QStringList() << "";
        QTest::newRow("other device, reboot") << false << 40 << -100 << QStringList{ask} << "";
        QTest::newRow("other device, account reboot") << false << 56 << -100 << QStringList{ask} << "";
        QTest::newRow("other device, disk reboot") << false << 36 << -100 << QStringList() << "";
        QTest::newRow("other device, import reboot") << false << 69 << -100 << QStringList() << "";
        QTest::newRow("other device, debug send") << false << 348 << 1 << QStringList() << "";
        QTest::newRow("other device, channel name") << false << 42 << -40 << QStringList() << "";
        QTest::newRow("other device, digital channels")
            << false << 63 << 1 << QStringList{"getDecoderStatus(other)"} << "";
        // The remote channel dialog matches every re-addressing result to the change it answers,
        // also one that comes after the operator left the recorder.
        QTest::newRow("other device, remote address") << false << 66 << -4
                                                      << QStringList{"updateDigitalChannelModifyDeviceIP"} << "";
    }

    // Sends the row's result to the frame, then builds the list to compare from the signals and
    // the question marker. The log is taken straight after the call, without settling, so the
    // signals have to be emitted within the call itself.
    void saveResults()
    {
        QFETCH(bool, bound);
        QFETCH(int, type);
        QFETCH(int, result);
        QFETCH(QStringList, expected);
        QFETCH(QString, toastText);
        m_frame->onDeviceConfigSaved(bound ? m_dvr : m_ipc, 2, type, result);
        QStringList log = take();
        if (!m_questions.isEmpty())
            log << "question";
        QCOMPARE(log, expected);
        if (!toastText.isEmpty() || !bound) // a page of the bound device may show its own toast
            QCOMPARE(toast(), toastText);
        // Compares title, text and buttons as joined by the ask handler of initTestCase, so a
        // change to any of the three shows up here.
        if (!m_questions.isEmpty())
            QCOMPARE(m_questions.first(), QString("Prompt|Save ConfigSuccess,Take effect affter reboot device,"
                                                  "Whether to restart immediately?|Yes,No"));
    }

    // The first three calls name the camera while the recorder is bound and have to leave the log
    // empty. The same kinds of answer for the recorder's channel 2 then get through, each with its
    // own signal.
    void otherAnswersFollowTheBoundDevice()
    {
        m_frame->onDeviceConfigGetEncodeBitRateValue(m_ipc, 0, 0, QByteArray("x"), 1);
        m_frame->onUpdateQualifiedRate(m_ipc, 0, 0, QByteArray("x"));
        m_frame->onCapturePictureByDeviceConfig(m_ipc, 0, 0, "/tmp/a.jpg");
        QCOMPARE(take(), QStringList());
        m_frame->onDeviceConfigGetEncodeBitRateValue(m_dvr, 2, 0, QByteArray("x"), 1);
        m_frame->onUpdateQualifiedRate(m_dvr, 2, 0, QByteArray("x"));
        QCOMPARE(take(), (QStringList{"updateEncodeBitRateValue", "updateQualifiedRate"}));

        // A rule snapshot goes to the rule editors; the next plain one to the picture pages.
        m_frame->onCatchRulePicture(4);
        m_frame->onCapturePictureByDeviceConfig(m_dvr, 2, 0, "/tmp/a.jpg");
        m_frame->onCapturePictureByDeviceConfig(m_dvr, 2, 0, "/tmp/b.jpg");
        // A plain request made after a rule request takes its place. Rule kind 2 is asked for,
        // then a plain picture, so c.jpg must not be announced as updateRuleCapturePic(2).
        m_frame->onCatchRulePicture(2);
        m_frame->onCatchPicture();
        m_frame->onCapturePictureByDeviceConfig(m_dvr, 2, 0, "/tmp/c.jpg");
        settle();
        QStringList log = take();
        // This also removes the entries for b.jpg and c.jpg. What remains to be shown is that
        // a.jpg was the one rule picture, with kind 4.
        log.removeAll("updateCapturePic"); // snapshots the library itself answered meanwhile
        QCOMPARE(log, QStringList{"updateRuleCapturePic(4)"});
    }

    // A snapshot refused for a missing right is told once and asks nothing of the library; the rule
    // snapshot asked for before it still goes to the rule editors when it comes.
    void refusedSnapshotLeavesTheOneAskedBefore()
    {
        // Asked for, its picture still to come.
        TavuTest_FixNextResult("Tavu_Client_CaptureByChannel", Tavu_Result_Success);
        // The library's answer to this request is fixed to success beforehand. The case delivers
        // the picture itself further down, after the refused request.
        m_frame->onCatchRulePicture(4);
        // Sets the bits from 0 up to Tavu_Right_Record and clears the one for device
        // configuration. For instance, with a top bit of 3, (1 << 4) - 1 is 15, and clearing bit 1
        // leaves 13.
        const unsigned rights = ((1u << (Tavu_Right_Record + 1)) - 1) & ~(1u << Tavu_Right_DeviceConfig);
        // The account is added only if it does not exist yet, so one that is already there does
        // not fail the case.
        QVERIFY(m_logic->CheckUserExist(const_cast<char*>("noconfig"))
                || m_logic->addUser(QStringLiteral("noconfig"), QStringLiteral("secret1"), int(rights)) > 0);
        QCOMPARE(m_logic->userLogin(QStringLiteral("noconfig"), QStringLiteral("secret1"), 0, nullptr), 1);
        // Recording is switched on and the list emptied directly before the request, so the login
        // above does not appear among the calls checked below.
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_frame->onCatchPicture();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // The usual account is logged in again before the checks. A failed check leaves the
        // function at once, and the later cases would otherwise run without the right to
        // configure.
        QCOMPARE(m_logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr), 1);
        QVERIFY2(callsOf(calls, "Tavu_Client_CaptureByChannel").isEmpty(), qPrintable(calls.join("; ")));
        QCOMPARE(toast(), QString("No Power!"));
        // The picture asked for earlier arrives now and still goes out as rule kind 4. A refused
        // plain request must not reset the remembered kind, whereas an accepted one does, as the
        // case above shows.
        m_frame->onCapturePictureByDeviceConfig(m_dvr, 2, 0, "/tmp/a.jpg");
        // The filter text is part of both updateCapturePic and updateRuleCapturePic, so a plain
        // picture signal beside the rule one would fail the comparison.
        QCOMPARE(take().filter("CapturePic"), QStringList{"updateRuleCapturePic(4)"});
    }

    // Follows one record from the device into a page and back. The record is first stored through
    // the logic and not through the frame, so the page has something other than zeros to read.
    void pageReadsThroughTheFrame()
    {
        QByteArray stored(1372, '\0');
        // A pattern that differs from byte to byte, so shifted or partly copied data is noticed.
        // The value wraps at 256: byte 37 gets 259, which is stored as 3.
        for (int i = 0; i < stored.size(); ++i)
            stored[i] = char(i * 7);
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, 2, 37, stored.data(), stored.size()) > 0);
        settle();
        take();
        clearToast();

        // A page that reads type 37 into a buffer of 1372 bytes. Showing it is what sends the
        // read, so the frame has one request pending directly afterwards.
        TestPage page(37, 1372);
        page.show();
        QCOMPARE(m_frame->pendingRequestCount(), 1);
        QCOMPARE(page.record(), QByteArray(1372, '\0')); // the library writes elsewhere
        settle();
        QCOMPARE(m_frame->pendingRequestCount(), 0);
        // The answer was accepted exactly once. The buffer is compared without the fields that the
        // simulated device fills in itself, since those may differ from what was stored.
        QCOMPARE(page.m_nAccepted, 1);
        // As kept, with the device's own bytes (the storage it can record to).
        QCOMPARE(SimLiveFields::without(37, page.record()), SimLiveFields::without(37, stored));
        QCOMPARE(page.m_lastCopy, page.record());
        QVERIFY(page.isEnabled());

        // Saving the whole record: a timeout is told as a timeout.
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", -4);
        // trySaveConfig() returns true because the save was sent; the fixed result -4 comes back
        // later. The page has to be enabled again even though the save failed, or the operator
        // could not try once more.
        QVERIFY(page.trySaveConfig());
        settle();
        QCOMPARE(toast(), QString("Record Config Save Config Timeout"));
        QVERIFY(page.isEnabled());
    }

    // The page asks while the recorder is bound, and the camera is bound before the answer is
    // handled. The frame has to take the request off its pending list all the same, but the page
    // must neither count the answer as accepted nor change its buffer, which still holds the zeros
    // it started with.
    void lateAnswerForThePreviousDeviceChangesNothing()
    {
        TestPage page(37, 1372);
        page.show();
        QCOMPARE(m_frame->pendingRequestCount(), 1);
        // The operator picks another device before the answer is handled.
        m_frame->onBindDeviceChannel(m_ipc, 0);
        settle();
        QCOMPARE(m_frame->pendingRequestCount(), 0);
        QCOMPARE(page.m_nAccepted, 0);
        QCOMPARE(page.record(), QByteArray(1372, '\0'));
    }

    // Covers two ways a read can fail: the library answers with an error, and there is no bound
    // device to ask. In both the page has to end up enabled, with a toast that names the operation
    // and the reason.
    void failuresReachThePage()
    {
        TestPage page(47, 90024);
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", -3);
        page.show();
        settle();
        QCOMPARE(toast(), QString("Motion Detect Get Config Offline"));
        QVERIFY(page.isEnabled());
        // The failure is counted once and the page does not regard its record as loaded. The fixed
        // result -3 is what the toast words as "Offline".
        QCOMPARE(page.m_nFailed, 1);
        QVERIFY(!page.isConfigLoaded());

        // Nothing is asked of the library without a bound device; the page is told.
        m_frame->onBindDeviceChannel(0, 0);
        QCOMPARE(m_frame->currentDeviceID(), 0L);
        clearToast();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // A page reads when it is shown, so hiding and showing it starts a second read. The toast
        // is checked without settling: with no device bound the refusal has to come at once.
        page.hide();
        page.show();
        QCOMPARE(toast(), QString("Motion Detect Get Config Device Not Exist"));
        QVERIFY(page.isEnabled());
        // Sends a save to the frame directly, with the page's type and buffer. It has to be
        // refused in the same way as the read.
        m_frame->onSaveDeviceConfig(47, page.configBuffer(), page.configLength());
        settle();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // The filter text is part of the library's get and set function names, including their _V2
        // forms, so one check covers reads and saves.
        QVERIFY(calls.filter("DeviceConfig").isEmpty());
        QCOMPARE(toast(), QString("Motion Detect Save Config Device Not Exist"));
    }

    // A rule page's PTZ order (the dome to its keep-watch preset) goes to the bound device and
    // channel, speed as the value and preset as the action, whatever target the page names; then the
    // frame asks for the snapshot of the rule kind.
    void ptzOrderGoesToTheBoundChannel()
    {
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        // Of the numbers passed in, 19, 2 and 3 reach the library behind the bound device and
        // channel 2. The 99 is the target named by the page and appears nowhere in the expected
        // call. The 4 is the rule kind, which comes back in updateRuleCapturePic(4).
        m_frame->onPtzControllOrder(19, 3, 99, 2, 4);
        settle();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(callsOf(calls, "Tavu_Client_SendPTZCtrl"), QStringList{QString("%1, 2, 19, 2, 3").arg(m_dvr)});
        QVERIFY(callsOf(calls, "Tavu_Client_SendPTZCommand").isEmpty());
        const QStringList captures = callsOf(calls, "Tavu_Client_CaptureByChannel");
        QCOMPARE(captures.size(), 1);
        // Just the device and channel at the start of the argument list are compared; the rest of
        // the capture call is left open.
        QVERIFY(captures[0].startsWith(QString("%1, 2, ").arg(m_dvr)));
        QVERIFY(take().contains("updateRuleCapturePic(4)"));
    }

    // The encode page opened on the simulated site shows, for each stream, the bit rates the device
    // offers with the channel's current rate chosen, also a rate that is none of the usual choices.
    void encodePageShowsTheCurrentBitRates_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("storedMain"); // 0: as the device has it
        QTest::newRow("recorder") << false << 3 << 0;
        QTest::newRow("camera") << true << 0 << 0;
        QTest::newRow("a rate off the usual choices") << false << 4 << 2500;
    }

    // Reads the expected rates straight from the library, then opens the page as an operator would
    // and compares what its lists show. The rates are not written into the test, except for the
    // row that sets its own.
    void encodePageShowsTheCurrentBitRates()
    {
        QFETCH(bool, camera);
        QFETCH(int, channel);
        QFETCH(int, storedMain);
        const long device = camera ? m_ipc : m_dvr;
        // The record covers the channels with their streams, so it is kept on the heap and not on
        // the stack. The two format references below point into it and stay valid until the
        // function ends.
        std::unique_ptr<tagTavu_EncodeConfigAll> cfg(new tagTavu_EncodeConfigAll);
        char* buffer = reinterpret_cast<char*>(cfg.get());
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(device, channel, Tavu_Cfg_Encode, buffer, int(sizeof *cfg), -1), 1);
        if (storedMain) {
            // Writes a main stream rate of 2500 to the device before the page is opened. The local
            // record then holds the same value, so it need not be read again for the comparison.
            cfg->stLocalEncode[channel].stMain[0].stVideo.nBitRate = storedMain;
            QCOMPARE(Tavu_Client_SetDeviceConfig_V2(device, channel, Tavu_Cfg_Encode, buffer, int(sizeof *cfg)), 1);
        }
        const tagTavu_VIDEO_FORMAT& mainFormat = cfg->stLocalEncode[channel].stMain[0].stVideo;
        const tagTavu_VIDEO_FORMAT& extraFormat = cfg->stLocalEncode[channel].stExtra[0].stVideo;

        // The operator sees the frame: its tab container makes its pages when it is shown.
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame, kWaitMs));
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(device, channel);
        settle();
        m_frame->onFunctionSelected(ConfigFunction_EncodeConfig);
        settle();
        auto* container = qobject_cast<CConfigTabContainer*>(m_frame->page(ConfigFunction_EncodeConfig));
        QVERIFY(container);
        QWidget* page = container->page(0);
        QVERIFY(page);
        auto* mainList = page->findChild<QComboBox*>("comboBoxBitRateMain");
        auto* extraList = page->findChild<QComboBox*>("comboBoxBitRateExtra");
        QVERIFY(mainList && extraList);
        // More than one entry shows that the list holds the rates on offer. A list with nothing
        // but the current rate would pass the comparison of the text below.
        QVERIFY(mainList->count() > 1);
        QVERIFY(extraList->count() > 1);
        QCOMPARE(mainList->currentText(), QString::number(mainFormat.nBitRate));
        QCOMPARE(extraList->currentText(), QString::number(extraFormat.nBitRate));
        m_frame->onReturnMainPanel();
        m_frame->hide();
    }

    // The recorder taken to eight analogue and two digital channels and back, as the channel mode
    // page and the reboot it asks for do. The encode page opened from the ninth channel's row lists
    // the ten channels and shows that one as "9"; back at eight channels it lists those eight and
    // "ALL". A request for the ninth channel then (a list of before) is refused by the device: the
    // page shows the failed read and saves nothing.
    void encodeChannelsFollowTheChannelMode()
    {
        // Puts the recorder into the given mode and returns false as soon as one step fails. The
        // mode is read first, so that the other fields go back unchanged, and the set has to
        // answer that a restart is needed.
        const auto modeTakenUp = [this](int mode) {
            tagTavu_ChannelModeInfo info;
            char* modes = reinterpret_cast<char*>(&info);
            if (Tavu_Client_GetDeviceConfig_V2(m_dvr, -1, Tavu_Cfg_ChannelMode, modes, int(sizeof info), -1) != 1)
                return false;
            info.nCurMode = mode;
            if (Tavu_Client_SetDeviceConfig_V2(m_dvr, -1, Tavu_Cfg_ChannelMode, modes, int(sizeof info))
                != Tavu_Result_NeedReboot)
                return false;
            TavuTest_SetRestartTime(200);
            Tavu_DeviceInfo device;
            // Waits until the recorder is seen offline and only then for it to come online.
            // Without the first wait, waitOnline() could find the recorder still online from
            // before the restart and return too early.
            return Tavu_Client_RebootDevice(m_dvr) > 0
                   && QTest::qWaitFor([&] { return Tavu_Client_GetDeviceInfo(m_dvr, &device) > 0 && device.lOnline == 0; },
                                      5000)
                   && m_site.waitOnline(m_dvr);
        };
        // Opens the encode function afresh for one channel: back to the panel, bind, select. It
        // settles after the binding and again after the selection, so the page is read with the
        // new channel. It returns null if the container or its first page is not of the expected
        // type, which callers have to check.
        const auto openEncode = [this](int channel) -> CEncodeMediaConfig* {
            m_frame->onReturnMainPanel();
            m_frame->onBindDeviceChannel(m_dvr, channel);
            settle();
            m_frame->onFunctionSelected(ConfigFunction_EncodeConfig);
            settle();
            auto* container = qobject_cast<CConfigTabContainer*>(m_frame->page(ConfigFunction_EncodeConfig));
            return container ? qobject_cast<CEncodeMediaConfig*>(container->page(0)) : nullptr;
        };
        // The texts of a list in display order. A null box gives an empty list, so a combo box
        // that was not found fails the comparison and does not crash.
        const auto listed = [](const QComboBox* box) {
            QStringList texts;
            for (int i = 0; box && i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));

        QVERIFY2(modeTakenUp(1), "the recorder did not come back in the mode of 8 + 2 channels");
        // Channel indexes start at 0 and the labels at 1, so index 8 is the row "9", the first
        // channel beyond the eight analogue ones.
        CEncodeMediaConfig* page = openEncode(8);
        QVERIFY(page && page->isConfigLoaded());
        auto* channels = page->findChild<QComboBox*>("comboBoxCho");
        QCOMPARE(listed(channels), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(channels->currentText(), QString("9"));
        QCOMPARE(page->currentChannel(), 8);
        QCOMPARE(CConfigPageBase::_commonInfo.nChannel, 8);

        QVERIFY2(modeTakenUp(0), "the recorder did not come back in the mode of 8 channels");
        // The page is kept between openings, so the channels pointer found above is still valid
        // and shows how the same list shrinks from ten channels to eight and "ALL".
        page = openEncode(0);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(listed(channels), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "ALL"}));
        QCOMPARE(channels->currentText(), QString("1"));

        clearToast();
        // With eight channels the valid indexes are 0 to 7, so 8 is a channel that no longer
        // exists. The case asks for it on purpose.
        m_frame->onChangeChannelUpdatePage(m_dvr, 8);
        settle();
        QVERIFY(!page->isConfigLoaded());
        QVERIFY(!toast().isEmpty());
        clearToast();
        // Watches the page for records it sends from this point on. It is created after the failed
        // read and before the click, so it covers exactly the attempt to save.
        SentRecords none(page);
        auto* container = qobject_cast<CConfigTabContainer*>(m_frame->page(ConfigFunction_EncodeConfig));
        QVERIFY(container);
        QAbstractButton* apply = container->applyButton();
        // clickAt() returns the widget it clicked. Comparing it with the button shows that the
        // click landed there and that an empty list of records is not due to a missed button.
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        settle();
        QVERIFY(none.records.isEmpty());
        QVERIFY(!toast().contains("Success"));
        m_frame->onReturnMainPanel();
        m_frame->hide();
    }

    // The encode container holds the snapshot encoding page, hidden and out of its tabs: showing
    // the container asks for the stream record only, Apply sends that record once (not once more
    // through the container), and the snapshot page's save, bound to the device entry, reaches the
    // library as a save of its own type and is kept as sent.
    void encodeContainerCarriesTheSnapshotPage()
    {
        // Types of the configuration reads and saves among recorded calls, in their order.
        const auto types = [](const QStringList& calls, const QString& verb) {
            QList<int> out;
            for (const QString& name : {QString("Tavu_Client_%1DeviceConfig"), QString("Tavu_Client_%1DeviceConfig_V2")})
                for (const QString& args : callsOf(calls, name.arg(verb)))
                    out << args.section(", ", 2, 2).toInt();
            return out;
        };
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_frame->onReturnMainPanel();
        settle();
        // Recording starts once the frame is back on its panel and settled, so the calls seen are
        // those that selecting the function causes.
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_frame->onFunctionSelected(ConfigFunction_EncodeConfig);
        settle();
        auto* container = qobject_cast<CConfigTabContainer*>(m_frame->page(ConfigFunction_EncodeConfig));
        QVERIFY(container && container->isVisible());
        // Searches among the child objects, which also finds a page that is hidden and has no tab.
        // The checks below confirm both: it is not visible, and its tab index is -1 in a container
        // with a single tab.
        const QList<CEncodeSnapShotConfig*> snaps = container->findChildren<CEncodeSnapShotConfig*>();
        QCOMPARE(snaps.size(), 1);
        CEncodeSnapShotConfig* snap = snaps.first();
        QVERIFY(!snap->isVisible());
        QCOMPARE(container->tabWidget()->count(), 1);
        QCOMPARE(container->tabWidget()->indexOf(snap), -1);
        QStringList calls = TavuTest_TakeCalls();
        // The stream record, read again by the tab container's rebuild when shown once more.
        const QList<int> reads = types(calls, "Get");
        // Requires at least one read and that each of them is of the encode type. The number is
        // left open because the container may read the record twice, but a read of the snapshot
        // record would fail here.
        QVERIFY2(!reads.isEmpty() && reads.count(Tavu_Cfg_Encode) == reads.size(), qPrintable(calls.join("; ")));
        auto* media = qobject_cast<CEncodeMediaConfig*>(container->page(0));
        QVERIFY(media && media->isConfigLoaded());

        QAbstractButton* apply = container->applyButton();
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        settle();
        calls = TavuTest_TakeCalls();
        // Exactly one save and no read. The list is compared as a whole, so a second save sent
        // through the container would show as a second element.
        QCOMPARE(types(calls, "Set"), QList<int>{Tavu_Cfg_Encode});
        QCOMPARE(types(calls, "Get"), QList<int>{});

        // The snapshot page's save with the device itself bound: the first channel's picture size.
        m_frame->onReturnMainPanel();
        // Channel -1 binds the device itself. The snapshot record is read and saved with that same
        // channel below.
        m_frame->onBindDeviceChannel(m_dvr, -1);
        settle();
        TavuTest_TakeCalls();
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        QCOMPARE(snap->configLength(), size);
        // Reads the stored record straight into the page's own buffer, in place of the page asking
        // for it. The length check before it makes sure that the buffer has room for the whole
        // structure.
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(m_dvr, -1, Tavu_Cfg_EncodeSnap, snap->configBuffer(), size, -1), 1);
        tagTavu_VIDEO_FORMAT& picture = snap->record()->stLocalEncode[0].stSnap[0].stVideo;
        // Switches between two values, 6 to 5 and anything else to 6, so the record sent always
        // differs from the stored one. An unchanged record could not show that the save had any
        // effect.
        picture.nQuality = picture.nQuality == 6 ? 5 : 6;
        // A copy of what is about to be sent, so the later comparison does not depend on what
        // happens to the page's buffer after the save.
        const QByteArray sent(snap->configBuffer(), size);
        TavuTest_TakeCalls();
        // Emits the page's save signal directly, because the hidden page has no tab through which
        // a user could reach it. This tests that the signal is connected to the frame.
        emit snap->saveConfig(Tavu_Cfg_EncodeSnap, snap->configBuffer(), size);
        settle();
        calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // Counts both forms of the set function, so the save must reach the library once in total,
        // whichever form the frame uses.
        QCOMPARE(callsOf(calls, "Tavu_Client_SetDeviceConfig").size() + callsOf(calls, "Tavu_Client_SetDeviceConfig_V2").size(), 1);
        QCOMPARE(types(calls, "Set"), QList<int>{Tavu_Cfg_EncodeSnap});
        QVERIFY(take().contains(QString("notifySaveConfigResult(%1,1)").arg(Tavu_Cfg_EncodeSnap)));
        QByteArray kept(size, '\0');
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(m_dvr, -1, Tavu_Cfg_EncodeSnap, kept.data(), size, -1), 1);
        QCOMPARE(SimLiveFields::without(Tavu_Cfg_EncodeSnap, kept), SimLiveFields::without(Tavu_Cfg_EncodeSnap, sent));
        QVERIFY(!snap->isVisible());
        m_frame->hide();
    }

    // "Yes" restarts the device whose save asked, even when the operator bound another device
    // while the question was open.
    void rebootOnlyWhenAnsweredYes()
    {
        // Replaces the handler that answers "No" and stays installed from here on; this is the
        // last case to run. It binds the camera while onDeviceConfigSaved() is still waiting for
        // the answer, then returns 0, the index of "Yes".
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            m_frame->onBindDeviceChannel(m_ipc, 0);
            return 0;
        };
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_frame->onDeviceConfigSaved(m_dvr, 2, 40, -100);
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(m_questions.size(), 1);
        // One restart, for the recorder. If the frame looked up the bound device after the
        // question instead of keeping the id from the save result, the camera's id would stand
        // here.
        QCOMPARE(callsOf(calls, "Tavu_Client_RebootDevice"), QStringList{QString::number(m_dvr)});
    }
};

KESTO_TEST(TestDeviceConfigRouting)
#include "tst_deviceconfigrouting.moc"
