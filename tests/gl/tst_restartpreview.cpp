// A client started again on the devices the first-run wizard added, with the saved preview of a
// four-window live view: the stored devices log in again by themselves while the login dialog is
// open, and the client, which lists them only after its own login, must still show them online and
// play the saved windows.
#include "testregistry.h"
#include "testpaths.h"

#include "VideoWnd/cvideoframe.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "core/cuserfolder.h"
#include "core/globaldata.h"
#include "models/cmodelmanager.h"
#include "shell/cappstartup.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/ckestomainwidget.h"
#include "shell/cwizarddlg.h"
#include "shell/savedpreview.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

class TestRestartPreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The part of a start that comes before the login dialog: the runtime folder, the models and
    // the bridge, which starts the library (and with it the logins of the stored devices).
    void startClient()
    {
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetInstantSearch(true);
        TavuTest_SetAlarmInterval(0);
        CStyleManager::_styleDir = KestoTest::runtimeDir() + "/skin/default";
        CSeams::get().playSound = [](int, const QString&) {};
        CModelManager::Instance();
        CAppStartup::showBridgeTexts(CGlobalLogic::Instance());
    }

    static bool logIn()
    {
        if (CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        CGlobalData::_User = QStringLiteral("admin");
        return true;
    }

    static void stopClient()
    {
        for (int i = 0; i < 3; ++i) {
            TavuTest_WaitIdle(kWaitMs);
            QCoreApplication::processEvents();
        }
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        CGlobalData::UnInstance();
    }

    static QList<long> listedDevices()
    {
        QList<long> ids;
        QStandardItemModel* list = CModelManager::Instance()->getModel(ModelType_DeviceList);
        for (int row = 0; list && row < list->rowCount(); ++row)
            ids << list->item(row, 0)->data(CModelManager::Role_ID).toInt();
        return ids;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // A failed check leaves the client of the run up: its threads end before the process does.
    void cleanup() { stopClient(); }

    void cleanupTestCase()
    {
        TavuTest_SetAlarmInterval(-1);
        TavuTest_SetInstantSearch(false);
        CSeams::reset();
        CAppFolder::setPath(QString());
    }

    void savedPreviewPlaysAfterRestart()
    {
        // First run: the wizard adds what the LAN search found, after its "Yes" to the IP question.
        startClient();
        QVERIFY(logIn());
        CGlobalLogic* logic = CGlobalLogic::Instance();
        logic->updateDeviceList();
        logic->searchDevices(1000, false, Tavu_Search_Lan);
        QTRY_VERIFY(CModelManager::Instance()->getModel(ModelType_SearchedDevices)->rowCount() > 0);
        const QString userFolder = CUserFolder::ensure(QStringLiteral("admin"));
        QVERIFY(!userFolder.isEmpty());
        QSettings(userFolder + "/config.ini", QSettings::IniFormat).setValue("System/automodifyip", true);
        {
            CWizardDlg wizard;
            wizard.onAddAllNearbyDevice();
        }
        const QList<long> devices = listedDevices();
        QVERIFY(devices.size() >= 4);
        for (long id : devices)
            QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->isDeviceConnected(id), 10000);
        Tavu_DeviceInfo info;
        long recorder = 0;
        for (long id : devices)
            if (logic->getDeviceInfo(id, &info) > 0 && info.nChannelNum >= 4 && info.nDevType != Tavu_DevType_Decoder
                && !recorder)
                recorder = id;
        QVERIFY(recorder > 0);
        stopClient();

        // The saved preview: four windows of the recorder on the first live view.
        QSettings(userFolder + "/config.ini", QSettings::IniFormat).setValue("Monitor/ResumePreview", true);
        {
            QFile file(userFolder + "/preview.xml");
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preview>"
                             "<page PageNo=\"0\" WndCount=\"4\" Detach=\"0\" Actived=\"0\">";
            for (int c = 0; c < 4; ++c)
                xml += "<Monitor WndNo=\"" + QByteArray::number(c) + "\" DeviceID=\"" + QByteArray::number(qlonglong(recorder))
                       + "\" Channel=\"" + QByteArray::number(c) + "\" Stream=\"1\" Record=\"0\" Audio=\"0\"/>";
            file.write(xml + "</page></preview>\n");
        }

        // Second run, in the order of the program's start: the library starts with the models and
        // logs the stored devices in while the login dialog is still open; then the login, the main
        // window, the device listing and the saved preview.
        startClient();
        logic = CGlobalLogic::Instance();
        QTRY_VERIFY_WITH_TIMEOUT(logic->getDeviceInfo(recorder, &info) > 0 && info.lOnline > 0, 10000);
        // The library tells the connected devices again after the login; at start-up that message
        // may be taken (the splash and the main window run events) before the devices are listed.
        QSignalSpy told(logic, &CGlobalLogic::deviceConnected);
        QVERIFY(logIn());
        QTRY_VERIFY_WITH_TIMEOUT(told.count() > 0, 5000);
        auto window = std::make_unique<CKestoMainWidget>(nullptr, Qt::WindowFlags(), MainWidgetType_Main);
        logic->updateDeviceList();
        logic->updateViewProjectList();
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
        CGlobalData::Instance()->SetResumePreviewState(true);
        parse_resume_preview(userFolder, window.get());

        QCOMPARE(listedDevices(), devices);
        for (long id : devices)
            QTRY_VERIFY2_WITH_TIMEOUT(CModelManager::Instance()->isDeviceConnected(id),
                                      qPrintable(QString("device %1 stays offline").arg(id)), 5000);
        for (int wnd = 0; wnd < 4; ++wnd)
            QTRY_VERIFY2_WITH_TIMEOUT(TavuTest_FramesDelivered(wnd) > 0,
                                      qPrintable(QString("window %1 shows no video").arg(wnd)), 5000);
        QWidget* live = CFuncWidgetManager::Instance()->existingFuncWidget(2);
        QVERIFY(live && live->isVisible());
        int pictures = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                pictures = 0;
                for (CVideoFrame* frame : live->findChildren<CVideoFrame*>())
                    pictures += frame->hasPicture() ? 1 : 0;
                return pictures >= 4;
            }(),
            5000);

        for (int wnd = 0; wnd < 4; ++wnd)
            logic->stopRealPlayByWnd(wnd, 0);
        window.reset();
    }
};

KESTO_TEST(TestRestartPreview)
#include "tst_restartpreview.moc"
