// What an operator saves through the device configuration pages is what the simulated device then
// shows, through the client: a category of defaults restored at the restart the page offers, a
// channel renamed on the overlay page and seen in the device tree, a device account's password
// changed on the accounts page and then the one the device logs in with; each after a restart of
// the client too.
#include "testregistry.h"

#include "configtestpage.h"
#include "operatorinput.h"

#include "core/cseams.h"
#include "deviceconfig/accounts/cusermanagerconfig.h"
#include "deviceconfig/accounts/cusermanagermodifypassword.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/media/coutputmodeconfig.h"
#include "deviceconfig/system/cresumedefaultconfig.h"
#include "deviceconfig/system/csystemconfig.h"
#include "models/cmodelmanager.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace KestoTest;

class TestDeviceKeepsSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClientSite> m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    QStringList m_questions;
    int m_nAnswer = 1;
    std::function<void(QDialog*)> m_drive;
    // What the bridge reported of the device being restarted, in order: "reboot <result>" for the
    // device's answer to the reboot, "state <n>" for each state passed on (1 online, 0 offline).
    long m_watched = 0;
    QStringList m_reports;

    void startClient()
    {
        QVERIFY2(m_site->start(), "the client did not start");
        m_frame = ClientSite::showConfigFrame();
        QVERIFY2(m_frame, "the device configuration did not open");
        // The bridge passes these on from the library's thread: they arrive here queued, in turn.
        connect(m_site->logic, &CGlobalLogic::notifyRebootResult, this, [this](long id, int result) {
            if (id == m_watched)
                m_reports << QStringLiteral("reboot %1").arg(result);
        });
        connect(m_site->logic, &CGlobalLogic::updateDeviceStatus, this, [this](long id, int state) {
            if (id == m_watched)
                m_reports << QStringLiteral("state %1").arg(state);
        });
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };
        CSeams::get().runDialog = [this](QDialog* dialog) {
            dialog->setResult(0);
            if (m_drive)
                m_drive(dialog);
            return dialog->result();
        };
        TavuTest_SetRestartTime(300);
    }

    // The client closed and started again on the same runtime folder; the device back online.
    void restartClient(long device)
    {
        m_frame = nullptr;
        m_site->stop();
        startClient();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(waitOnline(device), "the device is not online after the client started again");
    }

    // Whether the reports hold these steps in this order (others may come between them).
    bool reportedInTurn(const QStringList& steps) const
    {
        int from = 0;
        for (const QString& step : steps) {
            from = m_reports.indexOf(step, from);
            if (from < 0)
                return false;
            ++from;
        }
        return true;
    }

    bool online(long device)
    {
        Tavu_DeviceInfo info;
        return m_site->logic->getDeviceInfo(device, &info) > 0 && info.lOnline > 0;
    }

    bool waitOnline(long device)
    {
        (void)QTest::qWaitFor([&] { return online(device); }, kWaitMs);
        settle();
        return online(device);
    }

    template <typename Page>
    Page* open(long device, int channel, int function)
    {
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(device, channel);
        settle();
        bind(device, channel);
        return ClientSite::openConfigPage<Page>(m_frame, function);
    }

    // Clicks a control where the operator sees it.
    static bool press(QWidget* w) { return w && w->isVisible() && clickAt(w, w->rect().center()) == w; }

    int timeFormatShown(long device)
    {
        auto* page = open<CSystemConfig>(device, -1, ConfigFunction_SystemConfig);
        if (!page || !page->isConfigLoaded())
            return -2;
        return page->findChild<QComboBox*>(QStringLiteral("comboBoxTimeFormat"))->currentIndex();
    }

    bool saveTimeFormat(long device, int value) { return ClientSite::saveTimeFormat(m_site->logic, device, value); }

    // Restores the boxes ticked on the restore page and accepts the restart the frame offers, then
    // waits for the device's answer to the reboot, its going offline and its coming back online.
    void restoreAndRestart(long device, const QStringList& boxes)
    {
        auto* page = open<CResumeDefaultConfig>(device, -1, ConfigFunction_Default);
        QVERIFY2(page && page->isConfigLoaded(), "the restore page did not load");
        for (const QString& name : boxes)
            QVERIFY2(press(page->findChild<QCheckBox*>(name)), qPrintable(name + " could not be ticked"));
        m_questions.clear();
        m_nAnswer = 0; // restart now
        m_watched = device;
        m_reports.clear();
        QVERIFY2(press(page->applyButton()), "Apply could not be pressed");
        settle();
        m_nAnswer = 1;
        QVERIFY2(m_questions.size() == 1, qPrintable("the restart was not offered once: " + m_questions.join(" | ")));
        const QString seen = QStringLiteral("; reported: ");
        QTRY_VERIFY2_WITH_TIMEOUT(reportedInTurn({"reboot 1"}),
                                  qPrintable("the device did not answer the reboot" + seen + m_reports.join(", ")),
                                  5000);
        QTRY_VERIFY2_WITH_TIMEOUT(reportedInTurn({"reboot 1", "state 0"}),
                                  qPrintable("the device did not go offline at its reboot" + seen + m_reports.join(", ")),
                                  5000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            reportedInTurn({"reboot 1", "state 0", "state 1"}),
            qPrintable("the device did not come back online after its reboot" + seen + m_reports.join(", ")), 10000);
        QVERIFY2(waitOnline(device), "the device is not online after its reboot");
    }

private slots:
    void init()
    {
        m_site.reset(new ClientSite);
        m_questions.clear();
        m_nAnswer = 1;
        m_drive = nullptr;
        startClient();
    }

    void cleanup()
    {
        m_frame = nullptr;
        m_site->stop();
        m_site.reset();
        TavuTest_SetRestartTime(0);
    }

    // "General Config" restored: the System Config page shows the defaults once the device is
    // back; the factory state after it leaves the device reachable with its site account.
    void restoreOneCategoryThenTheFactoryState()
    {
        const long nvr = m_site->addDevice(QStringLiteral("192.168.1.12"), QStringLiteral("Lobby NVR"), 8,
                                           Tavu_DevType_NVR, 0, QStringLiteral("Lobby#2024"));
        QVERIFY2(nvr > 0, "the recorder was not added");
        QVERIFY2(saveTimeFormat(nvr, 1), "the time format was not saved");
        QCOMPARE(timeFormatShown(nvr), 1);
        restoreAndRestart(nvr, {QStringLiteral("checkBoxGeneralConfig")});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(timeFormatShown(nvr), 0);
        restartClient(nvr);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(timeFormatShown(nvr), 0);

        QVERIFY2(saveTimeFormat(nvr, 1), "the time format was not saved again");
        restoreAndRestart(nvr, {QStringLiteral("checkBoxAllDefault")});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(timeFormatShown(nvr), 0);
    }

    // A channel renamed on the overlay page is the name of its row in the device tree, also after
    // the client started again.
    void channelRenamedShowsInTheTree()
    {
        const long dvr = m_site->addRecorder("Front DVR");
        QVERIFY(dvr > 0);
        QTRY_COMPARE_WITH_TIMEOUT(ClientSite::channel(dvr, 2) ? ClientSite::channel(dvr, 2)->text() : QString(),
                                  QStringLiteral("Office 1"), 5000);
        auto* page = open<COutputModeConfig>(dvr, 2, ConfigFunction_Overlay);
        QVERIFY(page && page->isConfigLoaded());
        auto* name = page->findChild<QLineEdit*>(QStringLiteral("lineEditChannelName"));
        QVERIFY(name && name->isVisible());
        QCOMPARE(name->text(), QStringLiteral("Office 1"));
        QVERIFY(press(name));
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Office A"));
        QVERIFY(press(page->applyButton()));
        settle();
        QTRY_COMPARE_WITH_TIMEOUT(ClientSite::channel(dvr, 2)->text(), QStringLiteral("Office A"), 5000);
        QCOMPARE(ClientSite::channel(dvr, 1)->text(), QStringLiteral("Reception"));

        restartClient(dvr);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(ClientSite::channel(dvr, 2) ? ClientSite::channel(dvr, 2)->text() : QString(),
                                  QStringLiteral("Office A"), 5000);
        page = open<COutputModeConfig>(dvr, 2, ConfigFunction_Overlay);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("lineEditChannelName"))->text(), QStringLiteral("Office A"));
    }

    // The administrator's password changed on the accounts page: the device, logged out and in,
    // refuses the password its entry still holds and takes the new one, also after a restart.
    void passwordChangedOnTheAccountsPage()
    {
        const long hvr = m_site->addDevice(QStringLiteral("192.168.1.11"), QStringLiteral("Warehouse HVR"), 8,
                                           Tavu_DevType_HVR, 0, QStringLiteral("admin"));
        QVERIFY(hvr > 0);
        auto* page = open<CUserManagerConfig>(hvr, -1, ConfigFunction_UserManager);
        QVERIFY(page && page->isConfigLoaded());
        CUserManagerModifyPassword* dialog = page->pModifyPasswordDlg;
        m_drive = [&](QDialog*) {
            dialog->comboBoxUserName->setCurrentIndex(dialog->comboBoxUserName->findText(QStringLiteral("admin")));
            dialog->lineEditOldPassword->setText(QStringLiteral("admin"));
            dialog->lineEditNewPassword->setText(QStringLiteral("N3w-pass"));
            dialog->lineEditConfirmPassword->setText(QStringLiteral("N3w-pass"));
            dialog->toolButtonOK->click();
            settle();
        };
        clearToast();
        page->onModifyPassword();
        m_drive = nullptr;
        QCOMPARE(toast(), QStringLiteral("Modify Password Success!"));

        QVERIFY(m_site->logic->logoutDevice(hvr));
        QTRY_VERIFY_WITH_TIMEOUT(!online(hvr), 5000);
        QVERIFY(m_site->logic->loginDevice(hvr));
        Tavu_DeviceInfo info;
        QTRY_VERIFY_WITH_TIMEOUT(m_site->logic->getDeviceInfo(hvr, &info) > 0
                                     && info.nLastError == Tavu_Result_InvalidPassword,
                                 5000);
        QVERIFY(!online(hvr));

        QVERIFY(Tavu_Client_GetDeviceInfo(hvr, &info) > 0);
        qstrncpy(info.szPassword, "N3w-pass", sizeof info.szPassword);
        QVERIFY(m_site->logic->editDevice(hvr, &info) > 0);
        QVERIFY2(waitOnline(hvr), "the device is not online with its new password");
        restartClient(hvr);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(online(hvr), "the device is not online after the client started again");
    }

    // The device's entry logs in as a device user without the right of System Config: the page's
    // save is answered "No power", the page is the operator's again, and opened again it shows
    // what the device kept.
    void saveWithoutTheDeviceRight()
    {
        const long dvr = m_site->addRecorder("Front DVR");
        QVERIFY(dvr > 0);
        tagTavu_UserAccountInfo viewer = {};
        qstrncpy(viewer.szName, "viewer", sizeof viewer.szName);
        qstrncpy(viewer.szGroupName, "user", sizeof viewer.szGroupName);
        qstrncpy(viewer.szPassword, "v1ew", sizeof viewer.szPassword);
        viewer.nRightNum = 2;
        qstrncpy(viewer.szRights[0], "SysInfo", sizeof viewer.szRights[0]);
        qstrncpy(viewer.szRights[1], "Monitor_01", sizeof viewer.szRights[1]);
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(dvr, -1, 55, reinterpret_cast<char*>(&viewer), int(sizeof viewer)), 1);
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_GetDeviceInfo(dvr, &info) > 0);
        qstrncpy(info.szUserName, "viewer", sizeof info.szUserName);
        qstrncpy(info.szPassword, "v1ew", sizeof info.szPassword);
        QVERIFY(m_site->logic->editDevice(dvr, &info) > 0);
        QVERIFY2(waitOnline(dvr), "the device is not online as the device user");

        auto* page = open<CSystemConfig>(dvr, -1, ConfigFunction_SystemConfig);
        QVERIFY(page && page->isConfigLoaded());
        auto* format = page->findChild<QComboBox*>(QStringLiteral("comboBoxTimeFormat"));
        QVERIFY(format && format->isVisible());
        const int before = format->currentIndex();
        format->setFocus();
        QTest::keyClick(format, before == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(format->currentIndex() != before);
        clearToast();
        QVERIFY(press(page->applyButton()));
        settle();
        QCOMPARE(toast(), QStringLiteral("System Save Config No power"));
        QVERIFY(page->isEnabled());
        QCOMPARE(timeFormatShown(dvr), before);
    }
};

KESTO_TEST(TestDeviceKeepsSettings)
#include "tst_devicekeepssettings.moc"
