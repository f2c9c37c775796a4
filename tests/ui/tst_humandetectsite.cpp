// The human detection and video detection pages on the devices of the simulated site, opened with
// the configuration panel's buttons: the channels they list are the device's own, and the network
// recorder offers the human detection sensitivity, whose level a save keeps.
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"

#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/intelligent/cdvrhumandetect.h"
#include "ui_cdvrhumandetect.h"
#include "widgets/cbuttonpanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>

#include <memory>

using namespace KestoTest;

namespace {

QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QStringList channelItems(int channels)
{
    QStringList out;
    for (int i = 1; i <= channels; ++i)
        out << QString::number(i);
    if (channels > 1)
        out << QStringLiteral("ALL");
    return out;
}

} // namespace

class TestHumanDetectSite : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    QHash<QString, long> m_devices;

    // Binds the device's channel as a click on its row does and opens the function's page with the
    // panel's button; null when the panel does not offer the button.
    QWidget* openPage(const QString& device, int channel, int function)
    {
        m_frame->onReturnMainPanel();
        emit m_frame->bindDeviceChannel(m_devices.value(device), channel);
        settle();
        settle();
        CDeviceConfigPanel* panel = m_frame->panel();
        if (panel->isButtonHidden(function))
            return nullptr;
        QAbstractButton* button = panel->group(CDeviceConfigPanel::PanelType_AlarmConfig)->buttonGroup()->button(function);
        if (!button || clickAt(button, button->rect().center()) != button)
            return nullptr;
        settle();
        settle();
        QWidget* page = m_frame->madePage(function);
        return page && page->isVisible() ? page : nullptr;
    }

    // The channel box of the page the operator sees: the human detection page's, or the shown tab's.
    static QComboBox* shownChannelBox(QWidget* page)
    {
        for (QComboBox* box : page->findChildren<QComboBox*>(QStringLiteral("comboBoxCho")))
            if (box->isVisible())
                return box;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_devices.insert("NVR", m_site.addDevice("192.168.1.12", "Lobby NVR", 8, Tavu_DevType_NVR, 0, "Lobby#2024"));
        m_devices.insert("HVR", m_site.addDevice("192.168.1.11", "Warehouse HVR", 8, Tavu_DevType_HVR, 0, "admin"));
        m_devices.insert("AI box", m_site.addDevice("192.168.1.40", "Analytics Box", 8, Tavu_DevType_AIBox, 0, "admin"));
        m_devices.insert("camera", m_site.addDevice("192.168.1.20", "Gate", 1, Tavu_DevType_IPC, 0, "admin"));
        for (long id : m_devices)
            QVERIFY(id > 0);
        m_frame = ClientSite::showConfigFrame();
        QVERIFY(m_frame);
    }
    void cleanupTestCase() { m_site.stop(); }
    void init() { clearToast(); }

    // The human detection page lists the device's channels (with "ALL" beside more than one) and
    // shows the sensitivity row only where the device offers it, at the level the device keeps.
    void humanDetectChannels_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("sensitivity");
        QTest::newRow("NVR, first channel") << "NVR" << 0 << 8 << true;
        QTest::newRow("NVR, last channel with a camera") << "NVR" << 6 << 8 << true;
        QTest::newRow("HVR") << "HVR" << 5 << 8 << false;
        QTest::newRow("AI box") << "AI box" << 0 << 8 << false;
        QTest::newRow("camera") << "camera" << 0 << 1 << false;
    }
    void humanDetectChannels()
    {
        QFETCH(QString, device);
        QFETCH(int, channel);
        QFETCH(int, channels);
        QFETCH(bool, sensitivity);
        auto* page = qobject_cast<CDVRHumanDetect*>(openPage(device, channel, ConfigFunction_HumanDetect));
        QVERIFY(page);
        QVERIFY(page->isConfigLoaded());
        Ui::CDVRHumanDetect* f = page->form();
        QCOMPARE(itemsOf(f->comboBoxCho), channelItems(channels));
        QCOMPARE(f->comboBoxCho->currentText(), QString::number(channel + 1));
        QCOMPARE(f->labelSensitive->isVisible(), sensitivity);
        QCOMPARE(f->comboBoxSensitivity->isVisible(), sensitivity);
        if (sensitivity) {
            QCOMPARE(f->labelSensitive->text(), QStringLiteral("Sensitivity"));
            QCOMPARE(f->comboBoxSensitivity->currentText(), QStringLiteral("Middle"));
        }
    }

    // The video detection page of the recorder without analogue channels lists its 8 cameras.
    void videoDetectChannels()
    {
        QWidget* page = openPage("NVR", 3, ConfigFunction_VideoDetect);
        if (!page)
            page = openPage("NVR", 3, ConfigFunction_SmartAlert);
        QVERIFY(page);
        QComboBox* box = shownChannelBox(page);
        QVERIFY(box);
        QCOMPARE(itemsOf(box), channelItems(8));
        QCOMPARE(box->currentText(), QStringLiteral("4"));
    }

    // A level picked on the network recorder's channel is what the device keeps: the page opened
    // again shows it, and the device's record holds it for that channel alone.
    void sensitivityKept()
    {
        auto* page = qobject_cast<CDVRHumanDetect*>(openPage("NVR", 2, ConfigFunction_HumanDetect));
        QVERIFY(page);
        Ui::CDVRHumanDetect* f = page->form();
        if (!f->checkBoxEnable->isChecked())
            QCOMPARE(clickAt(f->checkBoxEnable, QPoint(4, f->checkBoxEnable->height() / 2)),
                     static_cast<QWidget*>(f->checkBoxEnable));
        QVERIFY(f->comboBoxSensitivity->isEnabled());
        f->comboBoxSensitivity->setFocus();
        QTest::keyClick(f->comboBoxSensitivity, Qt::Key_End);
        QCOMPARE(f->comboBoxSensitivity->currentText(), QStringLiteral("Highest"));
        QAbstractButton* apply = page->applyButton();
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        settle();
        QVERIFY(page->isEnabled()); // the save's result came

        page = qobject_cast<CDVRHumanDetect*>(openPage("NVR", 2, ConfigFunction_HumanDetect));
        QVERIFY(page);
        QCOMPARE(page->form()->comboBoxSensitivity->currentText(), QStringLiteral("Highest"));
        std::unique_ptr<tagTavu_DVRHumanDetectAll> stored(new tagTavu_DVRHumanDetectAll());
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_devices.value("NVR"), 2, Tavu_Cfg_SmartAlert,
                                               reinterpret_cast<char*>(stored.get()), int(sizeof *stored), -1)
                > 0);
        QCOMPARE(stored->stChannel[2].nSensitivity, 6);
        QCOMPARE(stored->stChannel[1].nSensitivity, 3);
        QCOMPARE(stored->stChannel[3].nSensitivity, 3);
        // Another channel still shows the level it came with.
        page = qobject_cast<CDVRHumanDetect*>(openPage("NVR", 3, ConfigFunction_HumanDetect));
        QVERIFY(page);
        QCOMPARE(page->form()->comboBoxSensitivity->currentText(), QStringLiteral("Middle"));
    }
};

KESTO_TEST(TestHumanDetectSite)
#include "tst_humandetectsite.moc"
