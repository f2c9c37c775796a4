/*
 * Tests the device configuration panel by calling its slots directly: a device and channel are
 * bound, ability bytes are written into a shared record, and an update call makes the panel choose
 * its buttons. Further tests send upgrade reports and look at the overlay, the toast and the
 * locking of the groups. One client site and one panel serve the whole class, and
 * CConfigPageBase::_commonInfo is static, so state carries over from slot to slot. Helpers
 * therefore set what they depend on each time, and the test that opens the real frame has to stay
 * last.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "widgets/cbuttonpanel.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cfuntoolbutton.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace KestoTest;

namespace {

// Every button of the frame's table: id and group.
const int kButtons[][2] = {{33, 3}, {17, 3}, {18, 3}, {20, 3}, {44, 3}, {19, 3}, {21, 3}, {34, 3}, {23, 4}, {52, 4},
                           {22, 4}, {24, 4}, {55, 4}, {25, 4}, {26, 4}, {27, 4}, {28, 4}, {30, 5}, {31, 5}, {32, 5},
                           {53, 5}, {40, 6}, {41, 6}, {42, 6}, {36, 6}, {37, 6}, {38, 6}, {43, 6}};

// The ids come in table order, which is not ascending.
QList<int> allIds()
{
    QList<int> ids;
    for (const auto& b : kButtons)
        ids << b[0];
    return ids;
}

} // namespace

class TestDeviceConfigPanel : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // Taken from the site once it has started; this class does not delete it.
    CGlobalLogic* m_logic = nullptr;
    // Has no parent widget, so cleanupTestCase deletes it.
    CDeviceConfigPanel* m_panel = nullptr;
    long m_dvr = 0;    // 192.168.1.10: recorder, 8 own channels
    long m_hvr = 0;    // 192.168.1.11: recorder, 4 own and 4 digital channels
    long m_ipc = 0;    // 192.168.1.21: camera
    long m_vendor7 = 0; // 192.168.1.20 added as vendor 7

    // Binds the panel and answers its ability read with the given flags set.
    void bindAndAnswer(long id, int channel, const QList<int>& flags)
    {
        // Binding comes first because the panel ignores an answer whose device and channel are not
        // the bound pair.
        m_panel->onBindDeviceChannel(id, channel);
        // The buffer is shared by all tests, so flags left by the previous one are cleared before
        // the new ones are set. Each entry of flags is a byte index and has to be below
        // kAbilityLength.
        std::memset(CConfigPageBase::_commonInfo.pAbility, 0, CDeviceConfigPanel::kAbilityLength);
        for (int n : flags)
            CConfigPageBase::_commonInfo.pAbility[n] = 1;
        m_panel->onUpdateConfig(0, id, channel, reinterpret_cast<char*>(CConfigPageBase::_commonInfo.pAbility), 1);
    }

    // Collects the ids of the buttons that are not hidden. They are sorted because QCOMPARE on
    // lists depends on order and the table starts with 33, 17, 18; expected lists must therefore
    // be ascending too.
    QList<int> shown() const
    {
        QList<int> ids;
        for (int id : allIds())
            if (!m_panel->isButtonHidden(id))
                ids << id;
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Gives digital channel n of the hybrid recorder a source device or takes it away.
    void setSource(int n, bool has)
    {
        // Channels are the child rows of the device item, numbered from 0 with the recorder's own
        // channels first. With 4 own and 4 digital channels, rows 4 to 7 are the digital ones.
        QStandardItem* device =
            CModelManager::Instance()->findDeviceItem(ModelType_CheckDeviceTree, m_hvr);
        QVERIFY(device);
        QStandardItem* channel = device->child(n, 0);
        QVERIFY(channel);
        channel->setData(has ? 1 : 0, CModelManager::Role_HasSource);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        // The logic pointer is read only after start() has succeeded.
        m_logic = m_site.logic;
        m_dvr = m_site.addRecorder("DVR");
        m_hvr = m_site.addDevice("192.168.1.11", "HVR", 8, Tavu_DevType_HVR, 0, "admin");
        m_ipc = m_site.addDevice("192.168.1.21", "IPC", 1, 2);
        m_vendor7 = m_site.addDevice("192.168.1.20", "V7", 1, 2, 7, "admin");
        QVERIFY(m_dvr > 0 && m_hvr > 0 && m_ipc > 0 && m_vendor7 > 0);

        m_panel = new CDeviceConfigPanel;
        for (const auto& b : kButtons)
            QCOMPARE(m_panel->appendButton(b[1], "text", "help", QIcon(), b[0], "Name"), b[0]);
        // Only groups 3 to 6 appear in the table. Group 7 is refused with -1, whereas an accepted
        // button returns its own id.
        QCOMPARE(m_panel->appendButton(7, "x", "x", QIcon(), 99, "x"), -1);
        // The panel provides the ability buffer, and bindAndAnswer writes into it without a check
        // of its own.
        QVERIFY(CConfigPageBase::_commonInfo.pAbility);
    }

    void cleanupTestCase()
    {
        // The panel goes before the site stops. Its destruction also resets the shared ability
        // pointer to null.
        delete m_panel;
        QCOMPARE(CConfigPageBase::_commonInfo.pAbility, nullptr);
        m_site.stop();
    }

    void startsDisabledAndBindsTheRecord()
    {
        // Nothing is bound yet, so all four groups start disabled.
        for (int type = 3; type <= 6; ++type)
            QVERIFY(!m_panel->group(type)->isEnabled());

        m_panel->onBindDeviceChannel(m_hvr, 5);
        // A reference to the static record, so the checks below see each new binding without
        // fetching it again.
        const sCommonInfo& info = CConfigPageBase::_commonInfo;
        QCOMPARE(info.lDeviceID, m_hvr);
        QCOMPARE(info.nChannel, 5);
        QCOMPARE(info.nChannelNum, 4);
        QCOMPARE(info.nExtChannelNum, 4);
        QCOMPARE(info.nDevType, int(Tavu_DevType_HVR));
        // qstrnlen stops after 64 bytes, so the check stays inside the field even if no terminator
        // is there.
        QVERIFY(qstrnlen(info.szSerialNo, 64) > 0);
        for (int type = 3; type <= 6; ++type)
            QVERIFY(m_panel->group(type)->isEnabled());

        // Channel -1 selects the entry of the device itself rather than one of its channels; the
        // channel counts stay those of the device.
        m_panel->onBindDeviceChannel(m_hvr, -1);
        QCOMPARE(info.nChannel, -1);
        QCOMPARE(info.nChannelNum, 4);

        // Unbinding keeps the record of the last device.
        m_panel->onBindDeviceChannel(0, 0);
        QCOMPARE(info.lDeviceID, m_hvr);
        QCOMPARE(info.nChannel, -1);
        QVERIFY(!m_panel->group(3)->isEnabled());

        // A device the library has no record of: the empty record's values, the serial's 64 bytes
        // cleared, the bound pair kept.
        m_panel->onBindDeviceChannel(987654, 2);
        // The L suffix matters: QCOMPARE needs both sides to have the same type, and the id is a
        // long.
        QCOMPARE(info.lDeviceID, 987654L);
        QCOMPARE(info.nChannel, 2);
        QCOMPARE(info.nDevType, 2);
        QCOMPARE(info.nChannelNum, 0);
        QCOMPARE(info.nExtChannelNum, 0);
        QCOMPARE(info.nAlarmInNum, 0);
        QCOMPARE(info.nAlarmOutNum, 0);
        // Building the array with an explicit length compares all 64 bytes; a plain string
        // comparison would stop at the first zero.
        QCOMPARE(QByteArray(info.szSerialNo, 64), QByteArray(64, '\0'));
        // Leaves a known device in the shared record for the slots that follow.
        m_panel->onBindDeviceChannel(m_hvr, 5);
    }

    void buttonsByDeviceAndAbility_data()
    {
        QTest::addColumn<int>("device"); // 0 DVR, 1 HVR, 2 IPC
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<int>>("expected");
        // The base case for the rows on recorder 0 below: with all ability bytes zero, these
        // buttons need no flag.
        QTest::newRow("recorder entry, no abilities")
            << 0 << -1 << QList<int>() << QList<int>{17, 18, 22, 23, 30, 31, 33, 34, 36, 37, 38, 41, 44};
        // Compared with the recorder above, 40 and 42 are added and 18 is gone.
        QTest::newRow("recorder with digital channels, entry")
            << 1 << -1 << QList<int>() << QList<int>{17, 22, 23, 30, 31, 33, 34, 36, 37, 38, 40, 41, 42, 44};
        // A single channel loses entry buttons such as 17, 22, 30 and 33, while 19, 27 and 32
        // appear, which the entry without abilities does not have.
        QTest::newRow("recorder analog channel, abilities")
            << 0 << 1 << QList<int>{2, 13, 16, 102, 103}
            << QList<int>{18, 19, 23, 27, 31, 32, 44};
        // This row and the next use the same flags and differ only in the source: without one, 18,
        // 20, 23 and 44 disappear and 31, 40 and 42 remain.
        QTest::newRow("digital channel with source")
            << 1 << 5 << QList<int>{13, 147, 158}
            << QList<int>{18, 20, 23, 31, 40, 42, 44};
        QTest::newRow("digital channel without source")
            << 1 << 6 << QList<int>{13, 147, 158} << QList<int>{31, 40, 42};
        // A camera's channel 0 shows channel buttons together with entry buttons such as 17, 22,
        // 30 and 33, which the recorder's channel row lacks.
        QTest::newRow("camera on its channel")
            << 2 << 0 << QList<int>{13, 35, 102}
            << QList<int>{17, 18, 19, 20, 22, 23, 30, 31, 33, 34, 36, 37, 38, 44, 55};
        // Flag 36 is the only difference from the first row, and it swaps button 23 for 52.
        QTest::newRow("smart alert replaces video detect")
            << 0 << -1 << QList<int>{36} << QList<int>{17, 18, 22, 30, 31, 33, 34, 36, 37, 38, 41, 44, 52};
        // Flag 133 takes 30 and 31 away from the first row's list and changes nothing else.
        QTest::newRow("no storage functions")
            << 0 << -1 << QList<int>{133} << QList<int>{17, 18, 22, 23, 33, 34, 36, 37, 38, 41, 44};
        QTest::newRow("timed snapshots")
            << 0 << 0 << QList<int>{2, 176} << QList<int>{18, 31, 44, 53};
    }

    void buttonsByDeviceAndAbility()
    {
        QFETCH(int, device);
        QFETCH(int, channel);
        QFETCH(QList<int>, flags);
        QFETCH(QList<int>, expected);
        const long id = device == 0 ? m_dvr : device == 1 ? m_hvr : m_ipc;
        // The sources are written into the model before the answer arrives, because the answer is
        // what settles the buttons. Channel 5 has a source and channel 6 has none, as the two
        // digital rows expect.
        setSource(5, true);
        setSource(6, false);
        bindAndAnswer(id, channel, flags);
        QCOMPARE(shown(), expected);
        // The same answer again gives the same buttons.
        m_panel->onUpdateConfig(0, id, channel, reinterpret_cast<char*>(CConfigPageBase::_commonInfo.pAbility), 1);
        QCOMPARE(shown(), expected);
        for (int type = 3; type <= 6; ++type)
            QVERIFY(m_panel->group(type)->isEnabled());
    }

    // A group disappears when none of its buttons is left and returns with the first one that is
    // shown again. On a digital channel without a source, buttons such as 31 in group 5 remain,
    // while groups 3 and 4 are empty.
    void groupsFollowTheirButtons()
    {
        bindAndAnswer(m_dvr, -1, {});
        // Alarm buttons of the recorder entry: "Video Detect" and "Abnormality" only.
        QVERIFY(!m_panel->group(4)->isHidden());
        // Set again here so that the result does not depend on the data-driven test having run
        // before.
        setSource(6, false);
        bindAndAnswer(m_hvr, 6, {13}); // a digital channel without a source
        QVERIFY(m_panel->group(3)->isHidden());
        QVERIFY(m_panel->group(4)->isHidden());
        QVERIFY(!m_panel->group(5)->isHidden());
        bindAndAnswer(m_dvr, -1, {});
        QVERIFY(!m_panel->group(3)->isHidden());
    }

    void vendorSevenIsDisabled()
    {
        Tavu_DeviceInfo info;
        // Makes sure the vendor number really reached the device record, so that the disabled
        // groups below can be put down to it.
        QVERIFY(m_logic->getDeviceInfo(m_vendor7, &info) > 0);
        QCOMPARE(info.nVendor, 7);
        // The matching ability answer does not enable the groups either; for vendor 7 they stay
        // disabled after it.
        bindAndAnswer(m_vendor7, 0, {13});
        for (int type = 3; type <= 6; ++type)
            QVERIFY(!m_panel->group(type)->isEnabled());
        // The next binding of a configurable device enables them again.
        bindAndAnswer(m_ipc, 0, {});
        for (int type = 3; type <= 6; ++type)
            QVERIFY(m_panel->group(type)->isEnabled());
    }

    void answersForAnotherBindingAreIgnored()
    {
        bindAndAnswer(m_dvr, -1, {});
        const QList<int> before = shown();
        m_panel->onBindDeviceChannel(m_dvr, -1);
        // With every byte at 1, the buffer describes a very different device while the three
        // answers that do not match come in. The bytes are zero again before the matching answer,
        // so the buttons have to equal those of the zero record.
        std::memset(CConfigPageBase::_commonInfo.pAbility, 1, CDeviceConfigPanel::kAbilityLength);
        m_panel->onUpdateConfig(0, m_dvr, 3, nullptr, 1);   // the channel picked before
        m_panel->onUpdateConfig(0, m_ipc, -1, nullptr, 1);  // another device
        m_panel->onUpdateConfig(36, m_dvr, -1, nullptr, 1); // another type
        std::memset(CConfigPageBase::_commonInfo.pAbility, 0, CDeviceConfigPanel::kAbilityLength);
        // The data pointer is null here, yet the buttons come out right: the panel works from the
        // shared buffer, not from this argument.
        m_panel->onUpdateConfig(0, m_dvr, -1, nullptr, 1);
        QCOMPARE(shown(), before);
    }

    // One upgrade report after the library's "SendData" step at 40: what the overlay shows then.
    void upgradeReport_data()
    {
        // Each row is sent after a report of state 4 at 40. States 0 and 1 end the display and
        // raise a toast, while 3, 4 and 5 set their own label and value. Other states change
        // nothing, so their rows expect SendData at 40 although they send 70. Where shown is
        // false, the label, minimum and value columns are not compared.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("progress");
        QTest::addColumn<bool>("shown");    // upgrade label and bar
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("failed") << 0 << 0 << false << "" << 0 << 0 << "Device:192.168.1.10 Upgrade Failed";
        QTest::newRow("success") << 1 << 100 << false << "" << 0 << 0 << "Device:192.168.1.10 Upgrade Success";
        QTest::newRow("state 2") << 2 << 70 << true << "SendData" << 0 << 40 << "";
        QTest::newRow("downloading at 0") << 3 << 0 << true << "Downloading" << 0 << 0 << "";
        QTest::newRow("send data at 100") << 4 << 100 << true << "SendData" << 0 << 100 << "";
        // In state 5 the bar's range starts at 1, so a report of 0 is displayed as 1, while 99 in
        // the next row stays 99.
        QTest::newRow("upgrading at 0") << 5 << 0 << true << "Upgrading" << 1 << 1 << "";
        QTest::newRow("upgrading at 99") << 5 << 99 << true << "Upgrading" << 1 << 99 << "";
        QTest::newRow("state 6") << 6 << 70 << true << "SendData" << 0 << 40 << "";
        QTest::newRow("state 7") << 7 << 70 << true << "SendData" << 0 << 40 << "";
        QTest::newRow("negative state") << -1 << 70 << true << "SendData" << 0 << 40 << "";
    }

    void upgradeReport()
    {
        QFETCH(int, state);
        QFETCH(int, progress);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        QFETCH(int, minimum);
        QFETCH(int, value);
        QFETCH(QString, message);
        bindAndAnswer(m_dvr, -1, {});
        m_panel->resize(400, 300);
        // While the panel is disabled its waiting animation is due. The upgrade display replaces
        // it, and it has to come back when the upgrade ends.
        m_panel->setDisabled(true); // the panel still waits for its record
        m_panel->onUpdateDeviceUpgradeProgress(m_dvr, 0, 0, 40, 4, 0);
        // isHidden is used throughout because this panel is never shown: isVisible would be false
        // for every child, whatever the panel had decided.
        QVERIFY(!m_panel->upgradeProgress()->isHidden());
        QVERIFY(m_panel->animationLabel()->isHidden());
        // Anything toast() returns below then comes from the second report alone.
        clearToast();

        // The second, third and last arguments differ from the first call, and the expected
        // results do not depend on them.
        m_panel->onUpdateDeviceUpgradeProgress(m_dvr, 7, 1, progress, state, 1);
        QCOMPARE(toast(), message);
        QCOMPARE(!m_panel->upgradeProgress()->isHidden(), shown);
        QCOMPARE(!m_panel->upgradeLabel()->isHidden(), shown);
        QCOMPARE(!m_panel->overlay()->isHidden(), shown);
        // The animation and the upgrade overlay exclude each other: once a report ends the
        // upgrade, the overlay is hidden and the animation label is no longer hidden.
        QCOMPARE(m_panel->animationLabel()->isHidden(), shown);
        if (shown) {
            QCOMPARE(m_panel->upgradeLabel()->text(), label);
            QCOMPARE(m_panel->upgradeProgress()->minimum(), minimum);
            QCOMPARE(m_panel->upgradeProgress()->value(), value);
        }
        // The panel is shared, so the overlay and the disabled state are undone before the next
        // row runs.
        m_panel->onHideUpgrading();
        m_panel->setEnabled(true);
    }

    // Every device's upgrade is shown; only the bound device's locks the groups, until the next binding.
    void upgradeLocksTheBoundDevice()
    {
        bindAndAnswer(m_dvr, -1, {});
        m_panel->resize(400, 300);
        clearToast();
        // The recorder is bound, but the report is about the camera: its progress appears while
        // the groups stay usable.
        m_panel->onUpdateDeviceUpgradeProgress(m_ipc, 0, 0, 40, 4, 0);
        QVERIFY(!m_panel->upgradeProgress()->isHidden());
        QCOMPARE(m_panel->upgradeProgress()->value(), 40);
        for (int type = 3; type <= 6; ++type)
            QVERIFY(m_panel->group(type)->isEnabled());
        m_panel->onUpdateDeviceUpgradeProgress(m_ipc, 0, 0, 100, 1, 0);
        // The message names the device being upgraded, not the bound one.
        QCOMPARE(toast(), QString("Device:192.168.1.21 Upgrade Success"));
        QVERIFY(m_panel->upgradeProgress()->isHidden());
        QVERIFY(m_panel->group(3)->isEnabled());

        // This time the report is about the bound recorder, so already its first report, at
        // progress 0, disables all four groups.
        m_panel->onUpdateDeviceUpgradeProgress(m_dvr, 0, 0, 0, 5, 0);
        QVERIFY(!m_panel->upgradeProgress()->isHidden());
        for (int type = 3; type <= 6; ++type)
            QVERIFY(!m_panel->group(type)->isEnabled());
        // The end of the upgrade does not enable them; another binding does, also while the report
        // of the device bound before is still shown.
        m_panel->onUpdateDeviceUpgradeProgress(m_dvr, 0, 0, 100, 1, 0);
        QVERIFY(!m_panel->group(3)->isEnabled());
        // Starts a new report for the recorder so that the camera is bound while it is still on
        // screen. Binding lifts the lock but leaves the overlay, which goes only with the
        // recorder's final report.
        m_panel->onUpdateDeviceUpgradeProgress(m_dvr, 0, 0, 30, 3, 0);
        bindAndAnswer(m_ipc, 0, {});
        for (int type = 3; type <= 6; ++type)
            QVERIFY(m_panel->group(type)->isEnabled());
        QVERIFY(!m_panel->upgradeProgress()->isHidden());
        m_panel->onUpdateDeviceUpgradeProgress(m_dvr, 0, 0, 100, 1, 0);
        QVERIFY(m_panel->upgradeProgress()->isHidden());
        QVERIFY(m_panel->group(3)->isEnabled());
    }

    // A tile takes the size its normal picture states, or 100 x 100 when there is no such picture.
    void tileSizeFromItsPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("skin picture") << "AIBOX" << QSize(96, 96);
        QTest::newRow("no picture") << "NoSuchPicture" << QSize(100, 100);
        QTest::newRow("no name") << "" << QSize(100, 100);
    }

    void tileSizeFromItsPicture()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // A second panel beside m_panel, and both use the same static record. Tests that write
        // ability bytes belong above this one.
        CDeviceConfigPanel panel;
        QCOMPARE(panel.appendButton(3, "text", "help", QIcon(), 33, name), 33);
        QAbstractButton* tile = panel.group(3)->buttonGroup()->button(33);
        QVERIFY(tile);
        QCOMPARE(tile->size(), size);
        // The icon fills the whole tile, so both sizes have to match.
        QCOMPARE(tile->iconSize(), size);
    }

    // Every function tile of the frame shows a picture of the skin in each of its states, at the
    // picture's own size. Last: the frame's own panel takes over the shared ability record.
    void everyFunctionHasItsPicture()
    {
        CDeviceConfigWidget* frame = ClientSite::openConfigFrame();
        QVERIFY(frame);
        const QList<CFunToolButton*> tiles = frame->findChildren<CFunToolButton*>();
        // One tile is expected for each row of kButtons, so a function added to the frame has to
        // be added to the table as well.
        QCOMPARE(tiles.size(), int(sizeof kButtons / sizeof kButtons[0]));
        // The pictures the started client decodes while idle are the ones the tiles' style sheets use.
        const QStringList warmed = CDeviceConfigWidget::tilePicturePaths();
        // Three paths per tile, 84 for the 28 rows of the table, cover four states each, so some
        // states share a picture.
        QCOMPARE(warmed.size(), 3 * tiles.size());
        for (CFunToolButton* tile : tiles) {
            // The caption serves only to name the tile in a failure message.
            const QString name = tile->captionLabel()->text();
            for (const QString& path : {tile->normalPath(), tile->hoverPath(), tile->pressedPath(), tile->disabledPath()})
                QVERIFY2(warmed.contains(path), qPrintable(name + ": " + path));
            for (const QString& path : {tile->normalPath(), tile->pressedPath(), tile->disabledPath()})
                QVERIFY2(QFile::exists(path), qPrintable(name + ": " + path));
            // A disabled tile has to be recognisable, so it may not reuse the normal picture.
            QVERIFY2(tile->disabledPath() != tile->normalPath(), qPrintable(name));
            // The rule of tileSizeFromItsPicture applied to the real frame: the size stated by the
            // file is the size of the tile.
            QCOMPARE(QImageReader(tile->normalPath()).size(), tile->size());
        }
        // Comes after the last use of frame and tiles, and before cleanupTestCase deletes the
        // panel and stops the site.
        CFuncWidgetManager::Uninstance();
    }
};

// As the class with Q_OBJECT is defined in this .cpp, the moc output is included below it.
KESTO_TEST(TestDeviceConfigPanel)
#include "tst_deviceconfigpanel.moc"
