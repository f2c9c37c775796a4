// The digital channel pages of a recorder on the simulated site: the channel status list, the
// digital channel page with its list of remote sources, the remote channel dialog with its camera
// search, and the re-addressing dialog.
#include "TavuTestControl.h"
#include "testregistry.h"

#include "configtestpage.h"
#include "refusalprobe.h"
#include "operatorinput.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/channels/cdigitalchannelconfig.h"
#include "deviceconfig/channels/cdigitalchannelstatusconfig.h"
#include "deviceconfig/channels/cremotechanneldlg.h"
#include "deviceconfig/channels/cremotenetsetdlg.h"
#include "widgets/cloadingtableview.h"
#include "widgets/cmyipaddredit.h"

#include <QMap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <memory>

using namespace KestoTest;

namespace {

template <typename T>
T* digitalChild(QObject* owner, const char* name)
{
    return owner->findChild<T*>(QLatin1String(name));
}

// A button of a form by its text (the buttons carry the style sheet's object name).
QToolButton* button(QObject* owner, const char* text)
{
    for (QToolButton* b : owner->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->text() == QLatin1String(text))
            return b;
    }
    return nullptr;
}

using DigitalRecord = tagTavu_NetDecorderConfigAll_V3;

// The simulated site with the lobby recorder (8 digital channels) and the frame bound to it.
struct NvrSite {
    ClientSite site;
    CDeviceConfigWidget* frame = nullptr;
    long nvr = 0;

    bool start()
    {
        if (!site.start())
            return false;
        nvr = site.addDevice("192.168.1.12", "Lobby NVR", 8, 1, 0, "Lobby#2024");
        frame = ClientSite::showConfigFrame();
        return nvr && frame;
    }

    void bindTo(int nChannel)
    {
        frame->onReturnMainPanel();
        frame->onBindDeviceChannel(nvr, nChannel);
        settle();
        bind(nvr, nChannel);
    }

    // Stores a record on the recorder, as if it held it: its settings saved, and the bytes it makes
    // itself (its capabilities, its channels' head) made so.
    void store(int nType, int nChannel, QByteArray data)
    {
        TavuTest_SetDeviceOwnBytes(nvr, nType, data);
        QVERIFY(site.logic->saveDeviceConfig(nvr, nChannel, nType, data.data(), data.size()) > 0);
        settle();
    }

    QByteArray stored(int nType, int nChannel, int nSize)
    {
        QByteArray data(nSize, '\0');
        site.logic->getDeviceConfig(nvr, nChannel, nType, data.data(), nSize, -1);
        settle();
        return data;
    }
};

QByteArray emptyRecord()
{
    QByteArray data(int(sizeof(DigitalRecord)), '\0');
    as<DigitalRecord>(data)->nChannelNum = 4;
    as<DigitalRecord>(data)->nFirstChannel = 0;
    return data;
}

void setEntry(tagTavu_NetDecorderConfigV3& e, const char* address, const char* name, int nDevType = 0)
{
    std::memset(&e, 0, sizeof e);
    std::strcpy(e.szDevIP, address);
    std::strcpy(e.szConfigName, name);
    std::strcpy(e.szUserName, "admin");
    e.nPort = 34567;
    e.nDevType = nDevType;
}

QStringList column(QAbstractItemModel* model, int nColumn)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, nColumn).data().toString();
    return out;
}

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

Tavu_IPAddress ip(int a, int b, int c, int d)
{
    Tavu_IPAddress out;
    out.c[0] = quint8(a);
    out.c[1] = quint8(b);
    out.c[2] = quint8(c);
    out.c[3] = quint8(d);
    return out;
}

} // namespace

// ---- channel status ------------------------------------------------------------------------------

class TestChannelStatusPage : public QObject
{
    Q_OBJECT

    NvrSite m;

private slots:
    void initTestCase() { QVERIFY(m.start()); }
    void cleanupTestCase() { m.site.stop(); }

    void shownTexts_data()
    {
        QTest::addColumn<int>("field"); // 0 state, 1 largest, 2 current resolution
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keyword") << 0 << "Connected" << "Connected";
        QTest::newRow("keyword in other case") << 0 << "connected" << "connected";
        QTest::newRow("other state") << 0 << "Rebooting" << "Rebooting";
        QTest::newRow("largest 0x0") << 1 << "0x0" << "UnKnown";
        QTest::newRow("largest Unknown") << 1 << "Unknown" << "UnKnown";
        QTest::newRow("largest unknown, other case") << 1 << "unknown" << "unknown";
        QTest::newRow("current 0x0") << 2 << "0x0" << "UnKnown";
        QTest::newRow("current real") << 2 << "1920x1080" << "1920x1080";
        QTest::newRow("current holding 0x0") << 2 << "Main 0x0" << "Main UnKnown";
    }
    void shownTexts()
    {
        QFETCH(int, field);
        QFETCH(QString, device);
        QFETCH(QString, shown);
        const QString text = field == 0 ? CDigitalChannelStatusConfig::statusText(device)
                             : field == 1 ? CDigitalChannelStatusConfig::maxResolutionText(device)
                                          : CDigitalChannelStatusConfig::currentResolutionText(device);
        QCOMPARE(text, shown);
    }

    // The recorder's own answer: a row per digital channel, the one without a source not configured.
    void simulatedRecorder()
    {
        m.bindTo(-1);
        auto* page = ClientSite::openConfigPage<CDigitalChannelStatusConfig>(m.frame, ConfigFunction_ChannelStatus);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(page->model()->rowCount(), 8);
        QCOMPARE(column(page->model(), 3).first(), QStringLiteral("Connected"));
        QCOMPARE(column(page->model(), 3).last(), QStringLiteral("NoConfig"));
        QCOMPARE(column(page->model(), 2).last(), QStringLiteral("UnKnown"));
    }

    // The list ends at the first entry without a name; a failed read empties it and leaves only
    // Cancel usable.
    void listEndsAtFirstNamelessEntry()
    {
        QByteArray data(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        auto* all = as<tagTavu_NetDecorderChnStatusAll>(data);
        for (int i : {0, 1, 2, 4}) {
            std::strcpy(all->stStatus[i].szName, qPrintable(QStringLiteral("D0%1").arg(i + 1)));
            std::strcpy(all->stStatus[i].szMaxResolution, "0x0");
            std::strcpy(all->stStatus[i].szCurResolution, "1280x720");
            std::strcpy(all->stStatus[i].szStatus, "NoLogin");
        }
        m.bindTo(-1);
        auto* page = ClientSite::openConfigPage<CDigitalChannelStatusConfig>(m.frame, ConfigFunction_ChannelStatus);
        QVERIFY(page && page->isConfigLoaded());
        // The recorder answers with these entries (its status is its own report, no save makes it).
        m.frame->onDeviceConfigUpdate(m.nvr, -1, Tavu_Cfg_DigitalChannelStatus, data.constData(), data.size(), 1);
        QCOMPARE(column(page->model(), 0), QStringList({"D01", "D02", "D03"}));
        QCOMPARE(column(page->model(), 1).first(), QStringLiteral("UnKnown"));
        QCOMPARE(column(page->model(), 3).first(), QStringLiteral("NoLogin"));
        QVERIFY(button(page, "Apply")->isHidden());
        QVERIFY(button(page, "OK")->isHidden());

        m.frame->onDeviceConfigUpdate(m.nvr, -1, Tavu_Cfg_DigitalChannelStatus, nullptr, 0, Tavu_Result_Offline);
        QCOMPARE(page->model()->rowCount(), 0);
        QVERIFY(!digitalChild<QTableView>(page, "tableViewDigitalChannelStatus")->isEnabled());
        QVERIFY(button(page, "Cancel")->isEnabled());
    }

    // The first and the last entry of the record; an answer for another device, channel or type
    // leaves the rows as they are.
    void rowsAtTheEdges_data()
    {
        QTest::addColumn<int>("firstNamed");
        QTest::addColumn<int>("rows");
        QTest::newRow("all 64 named") << 0 << 64;
        QTest::newRow("first entry empty") << 1 << 0;
    }
    void rowsAtTheEdges()
    {
        QFETCH(int, firstNamed);
        QFETCH(int, rows);
        QByteArray data(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        auto* all = as<tagTavu_NetDecorderChnStatusAll>(data);
        for (int i = firstNamed; i < 64; ++i) {
            std::strcpy(all->stStatus[i].szName, qPrintable(QStringLiteral("D%1").arg(i + 1)));
            std::strcpy(all->stStatus[i].szStatus, "Connected");
        }
        m.bindTo(-1);
        auto* page = ClientSite::openConfigPage<CDigitalChannelStatusConfig>(m.frame, ConfigFunction_ChannelStatus);
        QVERIFY(page && page->isConfigLoaded());
        m.frame->onDeviceConfigUpdate(m.nvr, -1, Tavu_Cfg_DigitalChannelStatus, data.constData(), data.size(), 1);
        QCOMPARE(page->model()->rowCount(), rows);
        if (rows)
            QCOMPARE(column(page->model(), 0).last(), QStringLiteral("D64"));

        QByteArray other(data.size(), '\0');
        std::strcpy(as<tagTavu_NetDecorderChnStatusAll>(other)->stStatus[0].szName, "Foreign");
        const long id = CConfigPageBase::_commonInfo.lDeviceID;
        page->onUpdateConfig(Tavu_Cfg_DigitalChannelStatus, id + 1, -1, other.data(), 1);
        page->onUpdateConfig(Tavu_Cfg_DigitalChannelStatus, id, 0, other.data(), 1);
        page->onUpdateConfig(Tavu_Cfg_DigitalChannels, id, -1, other.data(), 1);
        QCOMPARE(page->model()->rowCount(), rows);
        page->onUpdateConfig(Tavu_Cfg_DigitalChannelStatus, id, -1, other.data(), 1);
        QCOMPARE(column(page->model(), 0), QStringList({"Foreign"}));
    }
};

// ---- digital channel page ------------------------------------------------------------------------

class TestDigitalChannelPage : public QObject
{
    Q_OBJECT

    NvrSite m;
    int m_nDialogs = 0;
    std::function<int(CRemoteChannelDlg*)> m_onDialog;

    CDigitalChannelConfig* open(const QByteArray& record, int nChannel = -1)
    {
        m.store(Tavu_Cfg_DigitalChannels, nChannel, record);
        m.bindTo(nChannel);
        auto* page = ClientSite::openConfigPage<CDigitalChannelConfig>(m.frame, ConfigFunction_DigitalChannel);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    static DigitalRecord sent(const SentRecords& records)
    {
        DigitalRecord out;
        std::memcpy(&out, records.records.last().second.constData(), sizeof out);
        return out;
    }

    static void clickRow(CDigitalChannelConfig* page, int nRow, bool bCheck)
    {
        page->model()->item(nRow, 0)->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
        page->onClickedRow(page->model()->index(nRow, 0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m.start());
        CSeams::get().runDialog = [this](QDialog* dialog) {
            ++m_nDialogs;
            auto* dlg = qobject_cast<CRemoteChannelDlg*>(dialog);
            return dlg && m_onDialog ? m_onDialog(dlg) : int(QDialog::Rejected);
        };
    }
    void cleanupTestCase() { m.site.stop(); }
    void init()
    {
        m_nDialogs = 0;
        m_onDialog = nullptr;
        clearToast();
    }

    // The panel offers the digital channel pages only on recorders with digital channels.
    void offeredOn_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("digital");
        QTest::addColumn<bool>("status");
        QTest::newRow("recorder with digital channels") << "nvr" << true << true;
        QTest::newRow("analog recorder") << "dvr" << false << false;
        QTest::newRow("camera") << "ipc" << false << false;
    }
    void offeredOn()
    {
        QFETCH(QString, device);
        QFETCH(bool, digital);
        QFETCH(bool, status);
        long id = m.nvr;
        if (device == QLatin1String("dvr"))
            id = m.site.dvr ? m.site.dvr : m.site.addRecorder();
        else if (device == QLatin1String("ipc"))
            id = m.site.ipc ? m.site.ipc : (m.site.ipc = m.site.addDevice("192.168.1.21", "Gate camera", 1, 2));
        QVERIFY(id > 0);
        m.frame->onReturnMainPanel();
        emit m.frame->bindDeviceChannel(id, -1);
        settle();
        QCOMPARE(!m.frame->panel()->isButtonHidden(ConfigFunction_DigitalChannel), digital);
        QCOMPARE(!m.frame->panel()->isButtonHidden(ConfigFunction_ChannelStatus), status);
    }

    // The whole device offers every digital channel and "All"; one channel is shown alone.
    void channelList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("frameChannel");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("device") << 3 << 0 << -1 << QStringList({"1", "2", "3", "All"}) << "All" << true;
        QTest::newRow("one channel") << 3 << 4 << 5 << QStringList({"5", "6", "7", "All"}) << "6" << false;
        QTest::newRow("single digital channel") << 1 << 0 << -1 << QStringList({"1"}) << "1" << true;
        QTest::newRow("no digital channels") << 0 << 0 << -1 << QStringList({"All"}) << "All" << true;
        QTest::newRow("above 64 channels") << 1000 << 0 << -1 << QStringList() << "All" << true;
    }
    void channelList()
    {
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, frameChannel);
        QFETCH(QStringList, items);
        QFETCH(QString, selected);
        QFETCH(bool, enabled);
        QByteArray data = emptyRecord();
        as<DigitalRecord>(data)->nChannelNum = count;
        as<DigitalRecord>(data)->nFirstChannel = first;
        CDigitalChannelConfig* page = open(data, frameChannel);
        QVERIFY(page);
        QComboBox* box = digitalChild<QComboBox>(page, "comboBoxChannel");
        if (!items.isEmpty())
            QCOMPARE(::items(box), items);
        else
            QCOMPARE(box->count(), 65);
        QCOMPARE(box->currentText(), selected);
        QCOMPARE(box->isEnabled(), enabled);
    }

    // A record without digital channels: "All" shows block 0, and Apply sends the record unchanged.
    void noDigitalChannelsShowBlockZero()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->nChannelNum = 0;
        r->stChannel[0].bEnable = 1;
        r->stChannel[0].nLinkMode = 1;
        r->stChannel[0].nTourTime = 45;
        setEntry(r->stChannel[0].stConfig[0], "10.0.0.7", "cam");
        r->stChannel[0].stConfig[0].bEnable = 1;
        CDigitalChannelConfig* page = open(data);
        QVERIFY(page);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxChannel")->currentText(), QStringLiteral("All"));
        QVERIFY(digitalChild<QCheckBox>(page, "checkBoxEnable")->isChecked());
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxMode")->currentIndex(), 1);
        QCOMPARE(digitalChild<QLineEdit>(page, "lineEditTourTime")->text(), QStringLiteral("45"));
        QCOMPARE(page->model()->rowCount(), 1);
        QCOMPARE(page->model()->item(0, 0)->checkState(), Qt::Checked);
        SentRecords records(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(records.records.size(), 1);
        QVERIFY(records.records.last().second == data);
        settle();
        page->setEnabled(true);
        // "All" edits block 0 as well.
        page->onClickedRow(page->model()->index(0, 1));
        page->onBtnDelete();
        QCOMPARE(page->model()->rowCount(), 0);
        QCOMPARE(page->record()->stChannel[0].stConfig[0].szDevIP[0], '\0');
    }

    // After a failed read the page shows the record as it stands: the display enables the channel
    // controls by the channel's own switch (and the channel list for the whole device), while Apply,
    // OK and "Enable" stay disabled and nothing can be sent; Cancel works.
    void failedRead_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("enabled"); // the record's switch of the channel shown
        QTest::newRow("one channel, switched on") << 0 << true;
        QTest::newRow("one channel, switched off") << 0 << false;
        QTest::newRow("whole device, switched on") << -1 << true;
    }
    void failedRead()
    {
        QFETCH(int, channel);
        QFETCH(bool, enabled);
        QByteArray data = emptyRecord();
        as<DigitalRecord>(data)->stChannel[0].bEnable = enabled ? 1 : 0;
        CDigitalChannelConfig* page = open(data, channel);
        QVERIFY(page);
        m.frame->onDeviceConfigUpdate(m.nvr, channel, Tavu_Cfg_DigitalChannels, nullptr, 0, Tavu_Result_Offline);
        for (const char* name : {"Apply", "OK"})
            QVERIFY2(!button(page, name)->isEnabled(), name);
        QVERIFY(!digitalChild<QCheckBox>(page, "checkBoxEnable")->isEnabled());
        for (const char* name : {"Add", "Delete"})
            QCOMPARE(button(page, name)->isEnabled(), enabled);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxMode")->isEnabled(), enabled);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxChannel")->isEnabled(), channel == -1);
        QVERIFY(button(page, "Cancel")->isEnabled());
        SentRecords records(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(records.records.size(), 0);
        settle();
    }

    // Moving to or from "All" writes back only the link-mode part of the mode left, and only when
    // the two displays' modes differ: the other controls' edits go.
    void allSwitchWritesLinkModePartOnly()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        for (int c = 0; c < 4; ++c) {
            r->stChannel[c].bEnable = 1;
            r->stChannel[c].nTourTime = 30;
            setEntry(r->stChannel[c].stConfig[0], "10.0.0.1", "x");
        }
        r->stChannel[1].nLinkMode = 1; // multi link; channel 0 single link
        CDigitalChannelConfig* page = open(data);
        QVERIFY(page);
        QComboBox* channels = digitalChild<QComboBox>(page, "comboBoxChannel");
        QCOMPARE(channels->currentText(), QStringLiteral("All"));
        // "All" (channel 0, single link) to channel 2 (single link): nothing written.
        digitalChild<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
        digitalChild<QCheckBox>(page, "checkBoxSynResolution")->setChecked(false);
        channels->setCurrentIndex(2);
        QCOMPARE(int(page->record()->stChannel[0].bEnable), 1);
        QCOMPARE(int(page->record()->stChannel[0].bNoSyncResolution), 0);
        QCOMPARE(int(page->record()->stChannel[2].bEnable), 1);
        // Channel 2 to "All": the edits of channel 2 go.
        digitalChild<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
        channels->setCurrentIndex(channels->count() - 1);
        QCOMPARE(int(page->record()->stChannel[2].bEnable), 1);
        QVERIFY(digitalChild<QCheckBox>(page, "checkBoxEnable")->isChecked());
        // Channel 1 (multi link) to "All" (single link): the multi-link part of channel 1 is written,
        // its other controls are not.
        channels->setCurrentIndex(1);
        page->model()->item(0, 0)->setCheckState(Qt::Checked);
        digitalChild<QLineEdit>(page, "lineEditTourTime")->setText(QStringLiteral("90"));
        digitalChild<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
        channels->setCurrentIndex(channels->count() - 1);
        const tagTavu_DigitalChannelBlock& b = page->record()->stChannel[1];
        QCOMPARE(b.nTourTime, 90);
        QCOMPARE(int(b.stConfig[0].bEnable), 1);
        QCOMPARE(int(b.bEnable), 1);
        QCOMPARE(b.nLinkMode, 1);
    }

    // The table's columns and the "SyncResolution" box keep their fixed sizes.
    void formSizes()
    {
        CDigitalChannelConfig* page = open(emptyRecord(), 0);
        QVERIFY(page);
        auto* table = digitalChild<QTableView>(page, "tableViewNetConfigList");
        for (int c = 0; c < 4; ++c)
            QCOMPARE(table->columnWidth(c), int((c == 0 ? 70 : 100) * CMainIni::GetGuiScale()));
        QCOMPARE(digitalChild<QCheckBox>(page, "checkBoxSynResolution")->width(), int(120 * CMainIni::GetGuiScale()));
    }

    // What the four head bytes show.
    void headFlags_data()
    {
        QTest::addColumn<int>("flags"); // bit i: record byte i
        QTest::addColumn<bool>("syncBox");
        QTest::addColumn<bool>("syncEnabled");
        QTest::addColumn<bool>("timeList");
        QTest::addColumn<bool>("decode");
        QTest::newRow("none") << 0 << true << true << false << false;
        QTest::newRow("sync read-only") << 1 << true << false << false << false;
        QTest::newRow("time list") << 4 << false << true << true << false;
        QTest::newRow("decoding priority") << 8 << true << true << false << true;
    }
    void headFlags()
    {
        QFETCH(int, flags);
        QFETCH(bool, syncBox);
        QFETCH(bool, syncEnabled);
        QFETCH(bool, timeList);
        QFETCH(bool, decode);
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->bTimeSyncReadOnly = flags & 1;
        r->bTimeSyncMode = (flags >> 1) & 1;
        r->bShowTimeSyncList = (flags >> 2) & 1;
        r->bDecodePriority = (flags >> 3) & 1;
        r->stChannel[0].bEnable = 1;
        CDigitalChannelConfig* page = open(data);
        QVERIFY(page);
        QCOMPARE(digitalChild<QCheckBox>(page, "checkBoxSync")->isVisibleTo(page), syncBox);
        QCOMPARE(digitalChild<QCheckBox>(page, "checkBoxSync")->isEnabled(), syncEnabled);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxTime")->isVisibleTo(page), timeList);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxDecode")->isVisibleTo(page), decode);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxDecode")->count(), decode ? 7 : 0);
        QVERIFY(digitalChild<QComboBox>(page, "comboBoxMode")->isEnabled());
    }

    // "All" gives the head settings to every channel; each keeps its own sources and connection.
    void saveAllCopiesHeadOnly()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        setEntry(r->stChannel[0].stConfig[0], "192.168.1.101", "a");
        setEntry(r->stChannel[1].stConfig[0], "192.168.1.102", "b");
        setEntry(r->stChannel[1].stConfig[1], "192.168.1.103", "c");
        r->stChannel[1].nConnected = 2;
        r->stChannel[0].bEnable = 1;
        r->bDecodePriority = 1;
        r->nChannelPriority[0] = 10;
        r->nChannelPriority[3] = 70;
        CDigitalChannelConfig* page = open(data);
        QVERIFY(page);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxChannel")->currentText(), QStringLiteral("All"));
        digitalChild<QComboBox>(page, "comboBoxMode")->setCurrentIndex(1);
        digitalChild<QLineEdit>(page, "lineEditTourTime")->setText(QStringLiteral("45"));
        SentRecords records(page);
        QVERIFY(page->applyConfig());
        const DigitalRecord out = sent(records);
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(int(out.stChannel[c].bEnable), 1);
            QCOMPARE(out.stChannel[c].nLinkMode, 1);
            QCOMPARE(out.stChannel[c].nTourTime, 45);
        }
        QCOMPARE(QByteArray(out.stChannel[1].stConfig[1].szDevIP), QByteArray("192.168.1.103"));
        QCOMPARE(out.stChannel[1].nConnected, 2);
        QCOMPARE(out.stChannel[2].stConfig[0].szDevIP[0], '\0');
        QCOMPARE(out.nChannelPriority[3], 70); // not picked: each channel keeps its own
        settle();
    }

    // Moving to another channel writes the one left; multi-link ticks become the entries' flags.
    void channelSwitchWritesBack()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        for (int c = 0; c < 2; ++c) {
            r->stChannel[c].bEnable = 1;
            r->stChannel[c].nLinkMode = 1;
            r->stChannel[c].nTourTime = 30;
            setEntry(r->stChannel[c].stConfig[0], "10.0.0.1", "x");
            setEntry(r->stChannel[c].stConfig[1], "10.0.0.2", "y");
        }
        CDigitalChannelConfig* page = open(data);
        QVERIFY(page);
        QComboBox* channels = digitalChild<QComboBox>(page, "comboBoxChannel");
        channels->setCurrentIndex(0);
        page->model()->item(1, 0)->setCheckState(Qt::Checked);
        digitalChild<QLineEdit>(page, "lineEditTourTime")->setText(QStringLiteral("90"));
        digitalChild<QCheckBox>(page, "checkBoxEnable")->setChecked(false);
        channels->setCurrentIndex(1);
        const tagTavu_DigitalChannelBlock& b = page->record()->stChannel[0];
        QCOMPARE(int(b.bEnable), 0);
        QCOMPARE(b.nTourTime, 90);
        QCOMPARE(int(b.stConfig[0].bEnable), 0);
        QCOMPARE(int(b.stConfig[1].bEnable), 1);
        QCOMPARE(page->record()->stChannel[1].nTourTime, 30);
        QCOMPARE(digitalChild<QLineEdit>(page, "lineEditTourTime")->text(), QStringLiteral("30"));
        QVERIFY(digitalChild<QCheckBox>(page, "checkBoxEnable")->isChecked());
    }

    // Tour time: capped while typed, brought into 10..600 when left and when saved.
    void tourTime()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].nLinkMode = 1;
        r->stChannel[0].nTourTime = 30;
        r->stChannel[0].bEnable = 1;
        setEntry(r->stChannel[0].stConfig[0], "192.168.1.101", "a");
        CDigitalChannelConfig* page = open(data, 0);
        QVERIFY(page);
        QLineEdit* edit = digitalChild<QLineEdit>(page, "lineEditTourTime");
        edit->setText(QStringLiteral("700"));
        QCOMPARE(edit->text(), QStringLiteral("600"));
        edit->setText(QStringLiteral("5"));
        page->onTourTimeEditingFinished();
        QCOMPARE(edit->text(), QStringLiteral("10"));
        edit->setText(QStringLiteral("3"));
        SentRecords records(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent(records).stChannel[0].nTourTime, 10);
        settle();
    }

    // The decoding priority goes back as received unless the operator picked another.
    void decodingPriority()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->bDecodePriority = 1;
        for (int k = 0; k < 7; ++k)
            r->nPriorityValue[k] = 10 * (k + 1);
        r->nChannelPriority[0] = 25;
        r->stChannel[0].bEnable = 1;
        CDigitalChannelConfig* page = open(data, 0);
        QVERIFY(page);
        QCOMPARE(digitalChild<QComboBox>(page, "comboBoxDecode")->currentIndex(), 2);
        {
            SentRecords records(page);
            QVERIFY(page->applyConfig());
            QCOMPARE(sent(records).nChannelPriority[0], 25);
        }
        settle();
        page = open(data, 0);
        QComboBox* box = digitalChild<QComboBox>(page, "comboBoxDecode");
        box->setCurrentIndex(5);
        emit box->activated(5);
        SentRecords records(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent(records).nChannelPriority[0], 60);
        settle();
    }

    // Single link: at most one row is checked, and the block names it.
    void singleLinkChoice()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].bEnable = 1;
        for (int i = 0; i < 3; ++i)
            setEntry(r->stChannel[0].stConfig[i], qPrintable(QStringLiteral("10.0.0.%1").arg(i + 1)), "x");
        r->stChannel[0].nConnected = 1;
        CDigitalChannelConfig* page = open(data, 0);
        QVERIFY(page);
        QCOMPARE(page->model()->item(0, 0)->checkState(), Qt::Checked);
        clickRow(page, 1, true);
        QCOMPARE(page->record()->stChannel[0].nConnected, 2);
        QCOMPARE(page->model()->item(0, 0)->checkState(), Qt::Unchecked);
        clickRow(page, 1, false);
        QCOMPARE(page->record()->stChannel[0].nConnected, 0);
        page->onClickedRow(page->model()->index(2, 1)); // a click that ticks nothing
        QCOMPARE(page->record()->stChannel[0].nConnected, 0);
    }

    // Delete closes the gap and keeps the connected number on the same source.
    void deleteRepacks_data()
    {
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("expected");
        QTest::newRow("connected above") << 3 << 0 << 2;
        QTest::newRow("connected deleted") << 2 << 1 << 0;
        QTest::newRow("connected below") << 1 << 2 << 1;
    }
    void deleteRepacks()
    {
        QFETCH(int, connected);
        QFETCH(int, deleted);
        QFETCH(int, expected);
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].bEnable = 1;
        for (int i = 0; i < 3; ++i)
            setEntry(r->stChannel[0].stConfig[i], qPrintable(QStringLiteral("10.0.0.%1").arg(i + 1)), "x");
        r->stChannel[0].nConnected = connected;
        CDigitalChannelConfig* page = open(data, 0);
        QVERIFY(page);
        page->onClickedRow(page->model()->index(deleted, 1));
        page->onBtnDelete();
        const tagTavu_DigitalChannelBlock& b = page->record()->stChannel[0];
        QCOMPARE(b.nConnected, expected);
        QStringList left;
        for (int i = 0; i < 3; ++i)
            left << QString::fromLatin1(b.stConfig[i].szDevIP);
        QStringList want = {"10.0.0.1", "10.0.0.2", "10.0.0.3"};
        want.removeAt(deleted);
        want << QString();
        QCOMPARE(left, want);
        QCOMPARE(column(page->model(), 0), QStringList({"1", "2"}));
        QCOMPARE(page->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(page->model()->item(row, 0)->checkState() == Qt::Checked, row + 1 == expected);
        page->onBtnDelete(); // nothing selected any more
        QCOMPARE(page->model()->rowCount(), 2);
    }

    // Add opens the dialog for a new entry, appends what it gives and is refused at 32 entries.
    void addEntry()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].bEnable = 1;
        for (int i = 0; i < 3; ++i)
            setEntry(r->stChannel[0].stConfig[i], qPrintable(QStringLiteral("10.0.0.%1").arg(i + 1)), "x");
        CDigitalChannelConfig* page = open(data, 0);
        QVERIFY(page);
        QString name;
        m_onDialog = [&](CRemoteChannelDlg* dlg) {
            settle(); // the capabilities arrive
            if (!button(dlg, "OK")->isEnabled())
                return int(QDialog::Rejected);
            name = digitalChild<QLineEdit>(dlg, "lineEditCfgName")->text();
            digitalChild<CMyIpAddrEdit>(dlg, "lineEditIPAddress")->setText(QStringLiteral("192.168.1.150"));
            button(dlg, "OK")->click();
            return dlg->result();
        };
        page->onBtnAdd();
        QCOMPARE(m_nDialogs, 1);
        QCOMPARE(name, QStringLiteral("chConfig4"));
        QCOMPARE(page->model()->rowCount(), 4);
        QCOMPARE(page->model()->item(3, 3)->text(), QStringLiteral("192.168.1.150"));
        QCOMPARE(page->model()->item(3, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(QByteArray(page->record()->stChannel[0].stConfig[3].szDevIP), QByteArray("192.168.1.150"));

        for (int i = 0; i < 32; ++i)
            setEntry(r->stChannel[0].stConfig[i], qPrintable(QStringLiteral("10.0.1.%1").arg(i + 1)), "y");
        page = open(data, 0);
        clearToast();
        page->onBtnAdd();
        QCOMPARE(m_nDialogs, 1);
        QVERIFY(!toast().isEmpty());
        QCOMPARE(QByteArray(page->record()->stChannel[0].stConfig[31].szDevIP), QByteArray("10.0.1.32"));
        QCOMPARE(page->record()->stChannel[1].stConfig[0].szDevIP[0], '\0');
    }

    // Two sources of channel 1 name one camera with its accounts "admin" and "viewer". An operator
    // who may configure the recorder but not manage devices (the sources' passwords are withheld)
    // sets the first source's account to "viewer" in the source dialog and applies: each source
    // logs in with its own account's password, the second keeps the viewer's, and the first now
    // takes it too.
    void accountChangedWithoutSeeingPasswords()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].bEnable = 1;
        r->stChannel[0].nConnected = 1;
        tagTavu_NetDecorderConfigV3* e = r->stChannel[0].stConfig;
        setEntry(e[0], "192.168.1.24", "cam");
        setEntry(e[1], "192.168.1.24", "cam");
        std::strcpy(e[0].szPassword, "pw-admin");
        std::strcpy(e[1].szUserName, "viewer");
        std::strcpy(e[1].szPassword, "pw-viewer");
        m.store(Tavu_Cfg_DigitalChannels, 0, data);

        // A user who may configure devices but not manage them.
        QVERIFY(KestoTest::loginLacking(m.site.logic, Tavu_Right_DeviceManager));
        struct AdminAgain {
            CGlobalLogic* logic;
            ~AdminAgain() { logic->userLogin("admin", "admin", 0, nullptr); }
        } adminAgain{m.site.logic};
        m.bindTo(0);
        auto* page = ClientSite::openConfigPage<CDigitalChannelConfig>(m.frame, ConfigFunction_DigitalChannel);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(QByteArray(page->record()->stChannel[0].stConfig[0].szPassword), QByteArray());

        QString shownPassword;
        m_onDialog = [&](CRemoteChannelDlg* dlg) {
            dlg->show();
            settle(); // the capabilities arrive
            auto* user = digitalChild<QLineEdit>(dlg, "lineEditUserName");
            shownPassword = digitalChild<QLineEdit>(dlg, "lineEditPassword")->text();
            if (clickAt(user, user->rect().center()) != user)
                return int(QDialog::Rejected);
            QTest::keyClick(user, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(user, "viewer");
            clickAt(button(dlg, "OK"), button(dlg, "OK")->rect().center());
            dlg->hide();
            return dlg->result();
        };
        QTableView* table = digitalChild<QTableView>(page, "tableViewNetConfigList");
        doubleClickAt(table->viewport(), table->visualRect(page->model()->index(0, 1)).center());
        QCOMPARE(m_nDialogs, 1);
        QCOMPARE(shownPassword, QString());
        QCOMPARE(QByteArray(page->record()->stChannel[0].stConfig[0].szUserName), QByteArray("viewer"));
        QToolButton* apply = button(page, "Apply");
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        settle();

        QCOMPARE(m.site.logic->userLogin("admin", "admin", 0, nullptr), 1);
        std::vector<char> stored(sizeof(DigitalRecord), 0);
        QVERIFY(m.site.logic->getDeviceConfig_By_Sync(m.nvr, -1, Tavu_Cfg_DigitalChannels, stored.data(),
                                                      int(stored.size()), -1) > 0);
        const tagTavu_NetDecorderConfigV3* after = reinterpret_cast<DigitalRecord*>(stored.data())->stChannel[0].stConfig;
        QCOMPARE(QByteArray(after[0].szUserName), QByteArray("viewer"));
        QCOMPARE(QByteArray(after[0].szPassword), QByteArray("pw-viewer"));
        QCOMPARE(QByteArray(after[1].szUserName), QByteArray("viewer"));
        QCOMPARE(QByteArray(after[1].szPassword), QByteArray("pw-viewer"));
    }

    void staleSaveWithoutSeeingPasswords_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("told"); // what the page says after "Save Config"
        const QString changed = QStringLiteral("The config has been changed on the device since it was read");
        QTest::newRow("the recorder cannot be read at the save") << "unreadable" << "Offline";
        QTest::newRow("the source's account changed on the recorder since the read") << "account" << changed;
        QTest::newRow("the source's account changed, then the channels read afresh elsewhere")
            << "account, read elsewhere" << changed;
    }

    // An operator who may configure the recorder but not manage devices (the sources' passwords are
    // withheld) has the digital channels open; meanwhile the administrator, at another client,
    // points channel 1's source from "admin" to "operator" with that account's password (and
    // another page of this client may read the channels afresh), or the recorder cannot be read
    // when the operator applies. The operator applies the untouched page: nothing is sent, the page
    // says the save failed and why, and is usable again; the recorder keeps what the administrator
    // set.
    void staleSaveWithoutSeeingPasswords()
    {
        QFETCH(QString, change);
        QFETCH(QString, told);
        CGlobalLogic* logic = m.site.logic;
        QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].bEnable = 1;
        r->stChannel[0].nConnected = 1;
        setEntry(r->stChannel[0].stConfig[0], "192.168.1.24", "cam");
        std::strcpy(r->stChannel[0].stConfig[0].szPassword, "pw-admin");
        m.store(Tavu_Cfg_DigitalChannels, 0, data);

        // A user who may configure devices but not manage them.
        QVERIFY(KestoTest::loginLacking(logic, Tavu_Right_DeviceManager));
        struct AdminAgain {
            CGlobalLogic* logic;
            ~AdminAgain()
            {
                TavuTest_RecordCalls(false);
                logic->userLogin("admin", "admin", 0, nullptr);
            }
        } adminAgain{logic};
        m.bindTo(0);
        auto* page = ClientSite::openConfigPage<CDigitalChannelConfig>(m.frame, ConfigFunction_DigitalChannel);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(QByteArray(page->record()->stChannel[0].stConfig[0].szUserName), QByteArray("admin"));
        QCOMPARE(QByteArray(page->record()->stChannel[0].stConfig[0].szPassword), QByteArray());

        const char* user = "admin";
        const char* password = "pw-admin";
        if (change.startsWith("account")) {
            user = "operator";
            password = "pw-operator";
            std::vector<char> now(sizeof(DigitalRecord), 0);
            QVERIFY(Tavu_Client_GetDeviceConfig_V2(m.nvr, -1, Tavu_Cfg_DigitalChannels, now.data(), int(now.size()),
                                                   -1) > 0);
            tagTavu_NetDecorderConfigV3& e = reinterpret_cast<DigitalRecord*>(now.data())->stChannel[0].stConfig[0];
            std::memset(e.szUserName, 0, sizeof e.szUserName);
            std::strcpy(e.szUserName, user);
            std::memset(e.szPassword, 0, sizeof e.szPassword);
            std::strcpy(e.szPassword, password);
            QVERIFY(Tavu_Client_SetDeviceConfig_V2(m.nvr, -1, Tavu_Cfg_DigitalChannels, now.data(), int(now.size())) > 0);
            if (change.endsWith("read elsewhere")) {
                std::vector<char> other(sizeof(DigitalRecord), 0);
                QVERIFY(logic->getDeviceConfig_By_Sync(m.nvr, -1, Tavu_Cfg_DigitalChannels, other.data(),
                                                       int(other.size()), -1) > 0);
                QCOMPARE(QByteArray(reinterpret_cast<DigitalRecord*>(other.data())->stChannel[0].stConfig[0].szUserName),
                         QByteArray(user));
            }
        } else {
            TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig_V2", Tavu_Result_Offline);
        }

        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        clearToast();
        QToolButton* apply = button(page, "Apply");
        QCOMPARE(clickAt(apply, apply->rect().center()), static_cast<QWidget*>(apply));
        settle();
        const QStringList calls = TavuTest_TakeCalls();
        QVERIFY2(callsOf(calls, QStringLiteral("Tavu_Client_SetDeviceConfig")).isEmpty(), qPrintable(calls.join("; ")));
        QCOMPARE(toast(), CConfigPageBase::saveKindText(Tavu_Cfg_DigitalChannels) + QStringLiteral(" Save Config ")
                              + told);
        QVERIFY(page->isEnabled());

        std::vector<char> stored(sizeof(DigitalRecord), 0);
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m.nvr, -1, Tavu_Cfg_DigitalChannels, stored.data(), int(stored.size()),
                                               -1) > 0);
        const tagTavu_NetDecorderConfigV3& after = reinterpret_cast<DigitalRecord*>(stored.data())->stChannel[0].stConfig[0];
        QCOMPARE(QByteArray(after.szUserName), QByteArray(user));
        QCOMPARE(QByteArray(after.szPassword), QByteArray(password));
    }

    // Cancel leaves the page's record as it was, a NAT entry's port included.
    void cancelChangesNothing()
    {
        QByteArray data = emptyRecord();
        DigitalRecord* r = as<DigitalRecord>(data);
        r->stChannel[0].bEnable = 1;
        setEntry(r->stChannel[0].stConfig[0], "SN0123456789", "nat", 3);
        r->stChannel[0].stConfig[0].nProtocol = 3;
        r->stChannel[0].stConfig[0].nPort = 9000;
        CDigitalChannelConfig* page = open(data, 0);
        QVERIFY(page);
        const QByteArray before(reinterpret_cast<const char*>(page->record()), int(sizeof(DigitalRecord)));
        m_onDialog = [](CRemoteChannelDlg* dlg) {
            settle();
            button(dlg, "Cancel")->click();
            return dlg->result();
        };
        page->onDoubleClickedRow(page->model()->index(0, 1));
        QCOMPARE(m_nDialogs, 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(page->record()), int(sizeof(DigitalRecord))), before);
    }
};

// ---- remote channel dialog -----------------------------------------------------------------------

class TestRemoteChannelDialog : public QObject
{
    Q_OBJECT

    NvrSite m;
    CRemoteChannelDlg* m_dlg = nullptr;
    int m_nNetSets = 0;
    // The network dialog's inputs at its last run.
    bool m_bNetSetSearched = false;
    int m_nNetSetDevType = -1;
    QString m_strNetSetAddress;
    tagTavu_NetworkCommon m_netSetCommon = {};
    // What the operator does in the network dialog: the address (and mask, when not empty) typed
    // before OK, or Cancel; and the record OK built there.
    QString m_strNewAddress;
    QString m_strNewMask;
    bool m_bNetSetCancel = false;
    tagTavu_NetworkCommon m_netSetSent = {};

    static tagTavu_RemoteChannelAbility ability(const char* ident, int choice, int mac, int nat, int typed)
    {
        tagTavu_RemoteChannelAbility a;
        std::memset(&a, 0, sizeof a);
        std::strcpy(a.szIdentification, ident);
        a.bProtocolChoice = quint8(choice);
        a.bMacProtocol = quint8(mac);
        a.bNatProtocol = quint8(nat);
        a.bTypedSearch = quint8(typed);
        a.bModifyIP = 1;
        a.refIPAddress = ip(192, 168, 1, 12);
        a.refNetMask = ip(255, 255, 255, 0);
        a.refGateWay = ip(192, 168, 1, 1);
        return a;
    }

    // The recorder answers its capabilities with this record from now on.
    void setAbility(const tagTavu_RemoteChannelAbility& a)
    {
        m.store(Tavu_Cfg_RemoteChannelAbility, -1,
                QByteArray(reinterpret_cast<const char*>(&a), int(sizeof a)));
    }

    // Opens the dialog as the page does and waits for the capability answer.
    void open(const tagTavu_NetDecorderConfigV3* entry, int nIndex = 0)
    {
        m_dlg->setDigitalInfo(entry, nIndex, 0, m.nvr, 0);
        settle();
    }

    // Opens the dialog on the entry of the gate camera at 192.168.1.77 of a recorder with the plain
    // or the typed search, searches and clicks the first camera found.
    void searchFromTheGateEntry(bool typed)
    {
        setAbility(ability("NVR", 1, 1, 0, typed ? 1 : 0));
        tagTavu_NetDecorderConfigV3 entry;
        setEntry(entry, "192.168.1.77", "gate");
        open(&entry);
        search();
        clickRow(0);
    }

    void search()
    {
        m_dlg->show();
        button(m_dlg, "Search")->click();
        QVERIFY(!m_dlg->table()->isEnabled());
        settle();
        QVERIFY(m_dlg->table()->isEnabled());
    }

    // The recorder answers its searches with the cameras named, in that order: "Lobby", "Stairs",
    // "Parking" or "Dock", "@n" for one found at 192.168.1.n; "/MAC" for its MAC in upper case,
    // "/anon" for neither MAC nor serial number, "/kN" and "/pN" for another connection kind or port.
    static QList<TavuTest_RemoteCamera> network(const QString& cameras)
    {
        const QStringList names = {"Lobby", "Stairs", "Parking", "Dock"};
        QList<TavuTest_RemoteCamera> answer;
        for (const QString& camera : cameras.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QStringList options = camera.split(QLatin1Char('/'));
            const QStringList parts = options.takeFirst().split(QLatin1Char('@'));
            TavuTest_RemoteCamera c{int(names.indexOf(parts.first())), parts.value(1).toInt()};
            for (const QString& option : options) {
                if (option == QLatin1String("MAC"))
                    c.nIdentity = 1;
                else if (option == QLatin1String("anon"))
                    c.nIdentity = 2;
                else if (option.startsWith(QLatin1Char('k')))
                    c.nConnKind = option.mid(1).toInt();
                else if (option.startsWith(QLatin1Char('p')))
                    c.nPort = option.mid(1).toInt();
            }
            answer.append(c);
        }
        return answer;
    }

    // "Search" pressed again, the recorder now answering with the cameras named (see network()).
    void searchAgainFinding(const QString& cameras)
    {
        const QList<TavuTest_RemoteCamera> answer = network(cameras);
        for (const TavuTest_RemoteCamera& c : answer)
            QVERIFY(c.nCamera >= 0);
        TavuTest_SetRemoteCameras(answer);
        pressSearch();
    }

    // "Search" pressed again where the operator sees it.
    void pressSearch()
    {
        QToolButton* again = button(m_dlg, "Search");
        QCOMPARE(clickAt(again, again->rect().center()), static_cast<QWidget*>(again));
        QVERIFY(!m_dlg->table()->isEnabled());
        settle();
        QVERIFY(m_dlg->table()->isEnabled());
    }

    // The operator clicks a found camera's row where the table shows it.
    void clickRow(int row)
    {
        QTableView* table = m_dlg->table();
        QCOMPARE(clickAt(table->viewport(), table->visualRect(m_dlg->resultModel()->index(row, 1)).center()),
                 table->viewport());
    }

    // "NetConfig" pressed where the operator sees it.
    void pressNetConfig()
    {
        QAbstractButton* netConfig = button(m_dlg, "NetConfig");
        QVERIFY(netConfig->isEnabled());
        QCOMPARE(clickAt(netConfig, netConfig->rect().center()), static_cast<QWidget*>(netConfig));
    }

    // The address each camera of the list shows, by name (a camera listed twice: its last row).
    QMap<QString, QString> addressesByName() const
    {
        QMap<QString, QString> out;
        for (int r = 0; r < m_dlg->resultModel()->rowCount(); ++r)
            out.insert(m_dlg->resultModel()->index(r, 1).data().toString(),
                       m_dlg->resultModel()->index(r, 3).data().toString());
        return out;
    }

    static QByteArray bytes(const tagTavu_NetworkCommon& record)
    {
        return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
    }

    QList<int> selectedRows() const
    {
        QList<int> out;
        for (const QModelIndex& index : m_dlg->table()->selectionModel()->selectedRows())
            out << index.row();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m.start());
        m.bindTo(-1);
        CSeams::get().runDialog = [this](QDialog* dialog) {
            ++m_nNetSets;
            auto* dlg = qobject_cast<CRemoteNetSetDlg*>(dialog);
            if (!dlg)
                return int(QDialog::Rejected);
            m_bNetSetSearched = dlg->bSearched;
            m_nNetSetDevType = dlg->nDevType;
            m_netSetCommon = dlg->netCommon;
            dlg->show();
            // Shown for real before its buttons are pressed: a window hidden before the server mapped
            // it is refused the focus.
            if (!QTest::qWaitForWindowExposed(dlg, kWaitMs))
                return int(QDialog::Rejected);
            m_strNetSetAddress = digitalChild<QLineEdit>(dlg, "lineEditIPAddress")->text();
            if (m_bNetSetCancel) {
                button(dlg, "Cancel")->click();
                dlg->hide();
                return dlg->result();
            }
            digitalChild<QLineEdit>(dlg, "lineEditIPAddress")->setText(m_strNewAddress);
            if (!m_strNewMask.isEmpty())
                digitalChild<QLineEdit>(dlg, "lineEditNetMask")->setText(m_strNewMask);
            button(dlg, "OK")->click();
            m_netSetSent = dlg->netCommon;
            dlg->hide();
            return dlg->result();
        };
    }
    void cleanupTestCase()
    {
        delete m_dlg;
        m.site.stop();
    }
    void init()
    {
        delete m_dlg;
        m_dlg = new CRemoteChannelDlg(nullptr, 0);
        connect(m.frame, &CDeviceConfigWidget::updateDigRemoteChannelConfig, m_dlg,
                &CRemoteChannelDlg::onUpdateDeviceCofnig);
        connect(m.frame, &CDeviceConfigWidget::updateDigRemoteChannelSearchDevice, m_dlg,
                &CRemoteChannelDlg::onUpdateSearchDevice);
        connect(m.frame, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, m_dlg,
                &CRemoteChannelDlg::onUpdateModifyDeviceIP);
        m_nNetSets = 0;
        std::memset(&m_netSetCommon, 0, sizeof m_netSetCommon);
        std::memset(&m_netSetSent, 0, sizeof m_netSetSent);
        m_strNewAddress = QStringLiteral("192.168.1.140");
        m_strNewMask.clear();
        m_bNetSetCancel = false;
        TavuTest_HoldRemoteAddressAnswers(false);
        TavuTest_SetRemoteCameras({});
        settle();
        clearToast();
    }

    // What the capabilities offer in the protocol and search-type lists.
    void capabilityChoices_data()
    {
        QTest::addColumn<QByteArray>("ident");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mac");
        QTest::addColumn<int>("nat");
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<bool>("protocolEnabled");
        QTest::addColumn<QStringList>("searches");
        QTest::addColumn<bool>("searchEnabled");
        QTest::newRow("nothing optional") << QByteArray("NVR") << 0 << 0 << 0 << QStringList({"PRIVATE", "ONVIF"})
                                          << false << QStringList({"PRIVATE", "ONVIF", "All"}) << false;
        QTest::newRow("MAC without choice") << QByteArray("NVR") << 0 << 1 << 0
                                            << QStringList({"PRIVATE", "ONVIF", "MAC"}) << true
                                            << QStringList({"PRIVATE", "ONVIF", "MAC", "All"}) << true;
        QTest::newRow("everything") << QByteArray("NVR") << 1 << 1 << 1
                                    << QStringList({"PRIVATE", "ONVIF", "MAC", "NAT"}) << true
                                    << QStringList({"PRIVATE", "ONVIF", "MAC", "All"}) << true;
        QTest::newRow("TCP only") << QByteArray("XQ72-N") << 1 << 1 << 1 << QStringList({"TCP"}) << false
                                  << QStringList({"PRIVATE", "ONVIF", "MAC", "All"}) << true;
    }
    void capabilityChoices()
    {
        QFETCH(QByteArray, ident);
        QFETCH(int, choice);
        QFETCH(int, mac);
        QFETCH(int, nat);
        QFETCH(QStringList, protocols);
        QFETCH(bool, protocolEnabled);
        QFETCH(QStringList, searches);
        QFETCH(bool, searchEnabled);
        setAbility(ability(ident.constData(), choice, mac, nat, 0));
        m_dlg->setDigitalInfo(nullptr, 3, 0, m.nvr, 0);
        QVERIFY(!button(m_dlg, "OK")->isEnabled()); // nothing to store before the answer
        settle();
        QVERIFY(button(m_dlg, "OK")->isEnabled());
        QCOMPARE(items(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol")), protocols);
        QCOMPARE(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol")->isEnabled(), protocolEnabled);
        QCOMPARE(items(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol1")), searches);
        QCOMPARE(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol1")->isEnabled(), searchEnabled);
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditCfgName")->text(), QStringLiteral("chConfig4"));
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditRemoteChannel")->text(), QStringLiteral("1"));
        QVERIFY(!digitalChild<QComboBox>(m_dlg, "comboBoxStream")->isVisibleTo(m_dlg));
        QVERIFY(!button(m_dlg, "NetConfig")->isEnabled());
    }

    // Every opening starts from an empty form; an answer in a buffer the dialog did not hand out
    // changes nothing.
    void openingResets()
    {
        setAbility(ability("NVR", 1, 0, 0, 0));
        tagTavu_NetDecorderConfigV3 entry;
        setEntry(entry, "192.168.1.77", "gate");
        entry.nRemoteChannel = 2;
        open(&entry);
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditCfgName")->text(), QStringLiteral("gate"));
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), QStringLiteral("192.168.1.77"));
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditRemoteChannel")->text(), QStringLiteral("3"));

        m_dlg->setDigitalInfo(nullptr, 0, 0, m.nvr, 0);
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditCfgName")->text(), QString());
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), QStringLiteral("..."));
        QCOMPARE(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol")->count(), 0);
        tagTavu_RemoteChannelAbility foreign = ability("NVR", 1, 1, 1, 1);
        m_dlg->onUpdateDeviceCofnig(m.nvr, -1, Tavu_Cfg_RemoteChannelAbility, reinterpret_cast<char*>(&foreign), 1);
        QVERIFY(!button(m_dlg, "OK")->isEnabled());
        settle();
        QCOMPARE(items(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol")), QStringList({"PRIVATE", "ONVIF"}));
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditCfgName")->text(), QStringLiteral("chConfig1"));
        // OK refuses an entry without an address.
        button(m_dlg, "OK")->click();
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
        QCOMPARE(toast(), QStringLiteral("Invalid IP address"));
    }

    // An existing entry shows its stream unless the recorder hides the stream row.
    void streamRow_data()
    {
        QTest::addColumn<int>("hide");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index"); // shown, and written back by OK
        QTest::newRow("shown") << 0 << 1 << 1;
        QTest::newRow("hidden") << 1 << 1 << 1;
        QTest::newRow("stream the list lacks") << 0 << 2 << -1;
        QTest::newRow("negative stream, hidden") << 1 << -1 << -1;
    }
    void streamRow()
    {
        QFETCH(int, hide);
        QFETCH(int, stored);
        QFETCH(int, index);
        tagTavu_RemoteChannelAbility a = ability("NVR", 1, 0, 0, 0);
        a.bHideStream = quint8(hide);
        setAbility(a);
        tagTavu_NetDecorderConfigV3 entry;
        setEntry(entry, "192.168.1.77", "gate");
        entry.nStream = stored;
        open(&entry);
        QComboBox* stream = digitalChild<QComboBox>(m_dlg, "comboBoxStream");
        QCOMPARE(stream->isVisibleTo(m_dlg), hide == 0);
        QCOMPARE(stream->currentIndex(), index);
        button(m_dlg, "OK")->click();
        QCOMPARE(m_dlg->getNetDecorderConfig().nStream, index);
        QCOMPARE(QByteArray(m_dlg->getNetDecorderConfig().szDevIP), QByteArray("192.168.1.77"));
    }

    // A NAT entry keeps its serial number and its device type; the port rule touches the copy only.
    void natEntryKept()
    {
        setAbility(ability("NVR", 1, 0, 1, 0));
        tagTavu_NetDecorderConfigV3 entry;
        setEntry(entry, "SN-5F2C0A91", "nat", 3);
        entry.nProtocol = 3;
        entry.nPort = 9000;
        std::memset(entry.reserved348, 0x5a, sizeof entry.reserved348);
        const tagTavu_NetDecorderConfigV3 given = entry;
        open(&entry);
        QCOMPARE(std::memcmp(&entry, &given, sizeof entry), 0);
        QCOMPARE(digitalChild<QLabel>(m_dlg, "labelIPAddress")->text(), QStringLiteral("SeriesID"));
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditOtherAddress")->text(), QStringLiteral("SN-5F2C0A91"));
        QVERIFY(!digitalChild<QComboBox>(m_dlg, "comboBoxDevType")->isEnabled());
        QVERIFY(!digitalChild<QLineEdit>(m_dlg, "lineEditPortNum")->isVisibleTo(m_dlg));
        button(m_dlg, "OK")->click();
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        const tagTavu_NetDecorderConfigV3 out = m_dlg->getNetDecorderConfig();
        QCOMPARE(QByteArray(out.szDevIP), QByteArray("SN-5F2C0A91"));
        QCOMPARE(out.nDevType, 3);
        QCOMPARE(out.nProtocol, 3);
        QCOMPARE(out.nPort, 34567);
        QCOMPARE(QByteArray(out.reserved348, 256), QByteArray(256, 0x5a));
    }

    // The plain answer: one row per address, ordered by the recorder's key (last number first).
    void plainAnswerOrder()
    {
        tagTavu_RemoteSearchPlain answer;
        std::memset(&answer, 0, sizeof answer);
        const struct {
            const char* name;
            Tavu_IPAddress ip;
        } cams[] = {{"a", ip(10, 0, 0, 20)}, {"b", ip(10, 0, 0, 9)}, {"c", ip(10, 0, 1, 2)}, {"d", ip(10, 0, 0, 9)}};
        for (int i = 0; i < 4; ++i) {
            std::strcpy(answer.stDevice[i].szDevName, cams[i].name);
            answer.stDevice[i].ipAddress = cams[i].ip;
        }
        QStringList names, addresses;
        for (const CRemoteChannelDlg::FoundCamera& cam : CRemoteChannelDlg::plainCameras(answer)) {
            names << QString::fromLatin1(cam.net.szDevName);
            addresses << CRemoteNetSetDlg::addressText(cam.net.ipAddress);
        }
        QCOMPARE(names, QStringList({"c", "d", "a"}));
        QCOMPARE(addresses, QStringList({"10.0.1.2", "10.0.0.9", "10.0.0.20"}));
    }

    void typedAnswerCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("listed");
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("above the entries") << 1000 << 256;
        QTest::newRow("negative") << -4 << 0;
    }
    void typedAnswerCount()
    {
        QFETCH(int, count);
        QFETCH(int, listed);
        std::unique_ptr<tagTavu_RemoteSearchTyped> answer(new tagTavu_RemoteSearchTyped);
        std::memset(answer.get(), 0, sizeof *answer);
        answer->nCount = count;
        std::strcpy(answer->stDevice[1].szSerialNo, "SN2");
        const QVector<CRemoteChannelDlg::FoundCamera> cams = CRemoteChannelDlg::typedCameras(*answer);
        QCOMPARE(cams.size(), listed);
        if (listed > 1)
            QCOMPARE(cams.at(1).serial, QByteArray("SN2"));
    }

    // The recorder's cameras in the typed form, and what a click on each chooses.
    void clickChoosesProtocol_data()
    {
        QTest::addColumn<int>("nat");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("netConfig");
        // Rows: IPC_Lobby (kind 0), IPC_Stairs (1), IPC_Parking (128), IPC_Dock (2).
        QTest::newRow("private") << 0 << 0 << "PRIVATE" << true;
        QTest::newRow("onvif") << 0 << 1 << "ONVIF" << false;
        QTest::newRow("kind 128") << 0 << 2 << "ONVIF" << false;
        QTest::newRow("mac") << 0 << 3 << "MAC" << true;
        QTest::newRow("nat, private") << 1 << 0 << "NAT" << true;
        QTest::newRow("nat, onvif") << 1 << 1 << "NAT" << false;
    }
    void clickChoosesProtocol()
    {
        QFETCH(int, nat);
        QFETCH(int, row);
        QFETCH(QString, protocol);
        QFETCH(bool, netConfig);
        setAbility(ability("NVR", 1, 1, nat, 1));
        open(nullptr);
        search();
        QCOMPARE(column(m_dlg->resultModel(), 1),
                 QStringList({"IPC_Lobby", "IPC_Stairs", "IPC_Parking", "IPC_Dock"}));
        QVERIFY(!column(m_dlg->resultModel(), 5).first().isEmpty());
        QVERIFY(!button(m_dlg, "NetConfig")->isEnabled());
        m_dlg->onClickedRow(m_dlg->resultModel()->index(row, 1));
        QCOMPARE(digitalChild<QComboBox>(m_dlg, "comboBoxProtocol")->currentText(), protocol);
        QCOMPARE(button(m_dlg, "NetConfig")->isEnabled(), netConfig);
        if (protocol == QLatin1String("MAC"))
            QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditOtherAddress")->text(), QStringLiteral("00:12:31:a0:38:68"));
        else if (protocol != QLatin1String("NAT"))
            QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(),
                     column(m_dlg->resultModel(), 3).at(row));
        m_dlg->hide();
    }

    // The typed search sends the kind picked; "PRIVATE" travels as 129.
    void typedSearchKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("sent");
        QTest::newRow("private") << "PRIVATE" << 129;
        QTest::newRow("onvif") << "ONVIF" << 65534;
        QTest::newRow("mac") << "MAC" << 65535;
        QTest::newRow("all") << "All" << 65536;
    }
    void typedSearchKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, sent);
        setAbility(ability("NVR", 1, 1, 0, 1));
        open(nullptr);
        QComboBox* kinds = digitalChild<QComboBox>(m_dlg, "comboBoxProtocol1");
        kinds->setCurrentIndex(kinds->findText(kind));
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        search();
        const QStringList calls = callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_GetDeviceConfig"));
        TavuTest_RecordCalls(false);
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().endsWith(QStringLiteral(", 137220, %1").arg(sent)), qPrintable(calls.first()));
        QVERIFY2(calls.first().contains(QStringLiteral(", -1, 65, ")), qPrintable(calls.first()));
        m_dlg->hide();
    }

    // The plain search through the recorder; a search answer in a foreign buffer lists nothing.
    void plainSearch()
    {
        setAbility(ability("HVR", 1, 0, 0, 0));
        open(nullptr);
        m_dlg->show();
        button(m_dlg, "Search")->click();
        tagTavu_RemoteSearchPlain foreign;
        std::memset(&foreign, 0, sizeof foreign);
        std::strcpy(foreign.stDevice[0].szDevName, "intruder");
        foreign.stDevice[0].ipAddress = ip(10, 1, 1, 1);
        m_dlg->onUpdateSearchDevice(m.nvr, 0, Tavu_Cfg_RemoteSearch, reinterpret_cast<char*>(&foreign), 1, -1);
        QCOMPARE(m_dlg->resultModel()->rowCount(), 0);
        QVERIFY(!m_dlg->table()->isEnabled());
        settle();
        QCOMPARE(column(m_dlg->resultModel(), 3),
                 QStringList({"192.168.1.101", "192.168.1.102", "192.168.1.103", "192.168.1.104"}));
        QCOMPARE(column(m_dlg->resultModel(), 5), QStringList({"", "", "", ""}));
        m_dlg->onClickedRow(m_dlg->resultModel()->index(3, 0));
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditPortNum")->text(), QStringLiteral("34567"));
        m_dlg->hide();
    }

    // A click on a camera of a plain search fills address and port and says only whether the camera
    // can be re-addressed (kind 1 no, 0 and 2 yes, others leave the button); the protocol stays.
    // Choosing "PRIVATE" or "MAC" for a camera found by MAC then shows its address bytes or its MAC.
    void plainClick_data()
    {
        QTest::addColumn<QVector<int>>("rows"); // clicked in turn
        QTest::addColumn<bool>("netConfig");
        // Rows: IPC_Lobby (kind 0), IPC_Stairs (1), IPC_Parking (128), IPC_Dock (2).
        QTest::newRow("kind 0") << QVector<int>{0} << true;
        QTest::newRow("kind 1") << QVector<int>{1} << false;
        QTest::newRow("kind 128 after kind 0") << QVector<int>{0, 2} << true;
        QTest::newRow("kind 128 after kind 1") << QVector<int>{1, 2} << false;
        QTest::newRow("kind 2") << QVector<int>{3} << true;
    }
    void plainClick()
    {
        QFETCH(QVector<int>, rows);
        QFETCH(bool, netConfig);
        setAbility(ability("HVR", 1, 1, 0, 0));
        open(nullptr);
        search();
        QComboBox* protocol = digitalChild<QComboBox>(m_dlg, "comboBoxProtocol");
        for (int row : rows)
            m_dlg->onClickedRow(m_dlg->resultModel()->index(row, 1));
        QCOMPARE(protocol->currentText(), QStringLiteral("PRIVATE"));
        QCOMPARE(button(m_dlg, "NetConfig")->isEnabled(), netConfig);
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(),
                 column(m_dlg->resultModel(), 3).at(rows.last()));
        QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditPortNum")->text(),
                 column(m_dlg->resultModel(), 4).at(rows.last()));
        if (rows.last() == 3) {
            protocol->setCurrentIndex(protocol->findText("MAC"));
            QCOMPARE(digitalChild<QLineEdit>(m_dlg, "lineEditOtherAddress")->text(), QStringLiteral("00:12:31:a0:38:68"));
            digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->setText(QString());
            protocol->setCurrentIndex(protocol->findText("PRIVATE"));
            QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), QStringLiteral("192.168.1.104"));
        }
        m_dlg->hide();
    }

    // "NetConfig" re-addresses the selected camera through the recorder: a change the recorder
    // takes shows the new address; one it refuses says so and leaves the address shown. Either way
    // the network record the change was built from is kept. A result for another device, arriving
    // while the change waits for its own, is not this change's.
    void addressChange_data()
    {
        QTest::addColumn<int>("answer"); // the recorder's result; 1: as it answers
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("otherResult"); // another device's result first; 2: none
        // Refusals first: the change the recorder takes stays with the simulated camera.
        QTest::newRow("refused") << int(Tavu_Result_Timeout) << "Modify Device IP failed!" << false << 2;
        QTest::newRow("answered 0") << 0 << "Modify Device IP failed!" << false << 2;
        QTest::newRow("another device's success, then refused")
            << int(Tavu_Result_Timeout) << "Modify Device IP failed!" << false << 1;
        QTest::newRow("another device's failure, then taken") << 1 << "Modify Device IP Success!" << true << 0;
        QTest::newRow("taken") << 1 << "Modify Device IP Success!" << true << 2;
    }
    void addressChange()
    {
        QFETCH(int, answer);
        QFETCH(QString, told);
        QFETCH(bool, changed);
        QFETCH(int, otherResult);
        setAbility(ability("NVR", 1, 1, 0, 1));
        open(nullptr);
        search();
        m_dlg->onClickedRow(m_dlg->resultModel()->index(0, 1));
        const QString before = m_dlg->resultModel()->item(0, 3)->text();
        QVERIFY(before != QStringLiteral("192.168.1.140"));
        const QByteArray zero(int(sizeof(tagTavu_NetworkCommon)), '\0');
        auto kept = [this] {
            return QByteArray(reinterpret_cast<const char*>(&m_dlg->keptRecord()), int(sizeof(tagTavu_NetworkCommon)));
        };
        QCOMPARE(kept(), zero);
        QSignalSpy saved(m.site.logic, &CGlobalLogic::deviceConfigSaved);
        if (answer != 1)
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", answer);
        button(m_dlg, "NetConfig")->click();
        QCOMPARE(m_nNetSets, 1);
        if (otherResult != 2) {
            // The frame relays every re-addressing result; this one names a device the dialog is
            // not bound to and comes before the recorder's own answer.
            emit m.frame->updateDigitalChannelModifyDeviceIP(m.nvr + 1, 0, Tavu_Cfg_RemoteModifyIP, otherResult);
            QCOMPARE(toast(), QString());
            QCOMPARE(m_dlg->resultModel()->item(0, 3)->text(), before);
            QCOMPARE(kept(), zero);
        }
        settle();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(2).toInt(), int(Tavu_Cfg_RemoteModifyIP));
        QCOMPARE(toast(), told);
        const QString shown = changed ? QStringLiteral("192.168.1.140") : before;
        QCOMPARE(m_dlg->resultModel()->item(0, 3)->text(), shown);
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), shown);
        QCOMPARE(CRemoteNetSetDlg::addressText(m_dlg->found().value(0).net.ipAddress), shown);
        // Kept: the clicked camera's record with the address given in the network dialog.
        QCOMPARE(QByteArray(m_dlg->keptRecord().szDevName), QByteArray(m_dlg->found().value(0).net.szDevName));
        QCOMPARE(CRemoteNetSetDlg::addressText(m_dlg->keptRecord().ipAddress), QStringLiteral("192.168.1.140"));
        QCOMPARE(kept(), QByteArray(reinterpret_cast<const char*>(&m_dlg->netSetDialog()->netCommon),
                                    int(sizeof(tagTavu_NetworkCommon))));
        // A result nobody asked for says nothing.
        clearToast();
        m_dlg->onUpdateModifyDeviceIP(m.nvr, 0, Tavu_Cfg_RemoteModifyIP, -1);
        QCOMPARE(toast(), QString());
        m_dlg->hide();
    }

    // What "NetConfig" hands the network dialog: a new entry re-addresses the camera clicked in
    // this opening (nothing without one); an existing entry its configured address, unless a camera
    // was clicked since. The same camera clicked twice before any change of it gets its own record
    // as found (keptRecordStaysWithItsCamera: after a change of it, the record that change built).
    // Another "Search" after the clicks keeps the clicked camera and "NetConfig" as they were, also
    // when it lists another camera first.
    void netConfigInputs_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("searchAgain");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("searched");
        QTest::addColumn<int>("devType");
        QTest::newRow("new entry, no camera") << false << 0 << false << 0 << false << -1;
        QTest::newRow("new entry, camera clicked") << false << 1 << false << 1 << true << 0;
        QTest::newRow("new entry, camera clicked, searched again") << false << 1 << true << 1 << true << 0;
        QTest::newRow("existing entry") << true << 0 << false << 1 << false << 3;
        QTest::newRow("existing entry, camera clicked") << true << 1 << false << 1 << true << 0;
        QTest::newRow("existing entry, camera clicked, searched again") << true << 1 << true << 1 << true << 0;
        QTest::newRow("existing entry, same camera twice") << true << 2 << false << 1 << true << 0;
        QTest::newRow("existing entry, same camera twice, searched again") << true << 2 << true << 1 << true << 0;
    }
    void netConfigInputs()
    {
        QFETCH(bool, existing);
        QFETCH(int, clicks);
        QFETCH(bool, searchAgain);
        QFETCH(int, runs);
        QFETCH(bool, searched);
        QFETCH(int, devType);
        setAbility(ability("NVR", 1, 0, 0, 0));
        tagTavu_NetDecorderConfigV3 entry;
        setEntry(entry, "192.168.1.77", "gate");
        open(existing ? &entry : nullptr);
        search();
        // The operator clicks the first camera's row (one that can be re-addressed).
        for (int i = 0; i < clicks; ++i)
            clickRow(0);
        const CRemoteChannelDlg::FoundCamera camera = m_dlg->found().value(0);
        QAbstractButton* netConfig = button(m_dlg, "NetConfig");
        QCOMPARE(netConfig->isEnabled(), clicks > 0);
        if (searchAgain) {
            // The dock camera, now at 192.168.1.90, is listed first; the clicked one second.
            searchAgainFinding(QStringLiteral("Lobby Stairs Parking Dock@90"));
            QCOMPARE(column(m_dlg->resultModel(), 1),
                     QStringList({"IPC_Dock", "IPC_Lobby", "IPC_Stairs", "IPC_Parking"}));
            QVERIFY(netConfig->isEnabled());
        }
        m_dlg->onbtnSetNetConfig();
        QCOMPARE(m_nNetSets, runs);
        if (runs) {
            QCOMPARE(m_bNetSetSearched, searched);
            QCOMPARE(m_nNetSetDevType, devType);
            if (!searched) {
                QCOMPARE(m_strNetSetAddress, QStringLiteral("192.168.1.77"));
            } else {
                QCOMPARE(QByteArray(m_netSetCommon.szDevName), QByteArray(camera.net.szDevName));
                QCOMPARE(m_strNetSetAddress, CRemoteNetSetDlg::addressText(camera.net.ipAddress));
            }
        }
        settle();
        m_dlg->hide();
    }

    // A click is kept by camera, not by row number: after another search that lists the cameras in
    // another order, the clicked camera's row is shown selected, "NetConfig" re-addresses that
    // camera, and the answer of a change writes into the row of the camera changed, wherever it
    // stands when the answer comes, and into the form only while that camera is the one clicked
    // last. A list that lacks the camera disables "NetConfig", and nothing is re-addressed; so also
    // for a camera without MAC or serial number when another one without them, of its kind and
    // port, is listed in its stead (known by its address alone, the clicked camera is not that one).
    void clickedCameraFollowsSearch_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("first");  // the cameras the first search finds; empty: the usual four
        QTest::addColumn<QString>("second"); // the cameras the second search finds, in answer order
        QTest::addColumn<bool>("changeFirst"); // "NetConfig" before the second search, answered after it
        QTest::addColumn<bool>("otherClicked"); // the camera on row 0 clicked before that answer
        QTest::addColumn<int>("row");           // where the clicked camera stands after it; -1: gone
        // The lobby camera is clicked on row 0; the plain form lists by address (last number first),
        // the typed form in answer order.
        const QString plain = QStringLiteral("Stairs Parking Dock Lobby@150");
        const QString typed = QStringLiteral("Dock Parking Stairs Lobby");
        const QString usual;
        QTest::newRow("plain, listed elsewhere") << false << usual << plain << false << false << 3;
        QTest::newRow("plain, change answered after it") << false << usual << plain << true << false << 3;
        QTest::newRow("plain, another camera clicked before the answer")
            << false << usual << plain << true << true << 3;
        QTest::newRow("plain, camera gone") << false << usual << "Stairs Parking Dock" << false << false << -1;
        QTest::newRow("plain, camera gone, change answered after it")
            << false << usual << "Stairs Parking Dock" << true << false << -1;
        QTest::newRow("typed, listed elsewhere") << true << usual << typed << false << false << 3;
        QTest::newRow("typed, change answered after it") << true << usual << typed << true << false << 3;
        QTest::newRow("typed, another camera clicked before the answer")
            << true << usual << typed << true << true << 3;
        QTest::newRow("typed, camera gone") << true << usual << "Dock Parking Stairs" << false << false << -1;
        // The lobby and dock cameras report neither MAC nor serial number, under one kind and port.
        const QString anonymous = QStringLiteral("Lobby/anon Stairs Dock/anon/k0");
        QTest::newRow("plain, without MAC, gone, another without MAC listed")
            << false << anonymous << "Stairs Dock/anon/k0" << false << false << -1;
        QTest::newRow("plain, without MAC, gone, another without MAC listed, change answered after it")
            << false << anonymous << "Stairs Dock/anon/k0" << true << false << -1;
        QTest::newRow("typed, without MAC, gone, another without MAC listed")
            << true << anonymous << "Dock/anon/k0 Stairs" << false << false << -1;
        QTest::newRow("typed, without MAC, gone, another without MAC listed, change answered after it")
            << true << anonymous << "Dock/anon/k0 Stairs" << true << false << -1;
    }
    void clickedCameraFollowsSearch()
    {
        QFETCH(bool, typed);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, changeFirst);
        QFETCH(bool, otherClicked);
        QFETCH(int, row);
        setAbility(ability("NVR", 1, 1, 0, typed ? 1 : 0));
        open(nullptr);
        if (!first.isEmpty())
            TavuTest_SetRemoteCameras(network(first));
        search();
        clickRow(0);
        const CRemoteChannelDlg::FoundCamera lobby = m_dlg->found().value(0);
        QCOMPARE(QByteArray(lobby.net.szDevName), QByteArray("IPC_Lobby"));
        QAbstractButton* netConfig = button(m_dlg, "NetConfig");
        QVERIFY(netConfig->isEnabled());
        // The recorder's answer to a change is held back until after the second search.
        QSignalSpy held(m.frame, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP);
        if (changeFirst) {
            disconnect(m.frame, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, m_dlg,
                       &CRemoteChannelDlg::onUpdateModifyDeviceIP);
            QVERIFY(clickAt(netConfig, netConfig->rect().center()));
            QCOMPARE(m_nNetSets, 1);
            QCOMPARE(QByteArray(m_netSetCommon.szDevName), QByteArray("IPC_Lobby"));
            settle();
            QCOMPARE(held.count(), 1);
        }

        searchAgainFinding(second);
        const QStringList names = column(m_dlg->resultModel(), 1);
        const QStringList before = column(m_dlg->resultModel(), 3);
        QCOMPARE(names.indexOf(QStringLiteral("IPC_Lobby")), row);
        QVERIFY(names.first() != QStringLiteral("IPC_Lobby")); // another camera now stands at row 0
        QCOMPARE(m_dlg->selectedRow(), row);
        QCOMPARE(selectedRows(), row >= 0 ? QList<int>{row} : QList<int>{});
        QCOMPARE(netConfig->isEnabled(), row >= 0);
        if (row < 0) {
            // Not even a call past the disabled button re-addresses a camera.
            QVERIFY(clickAt(netConfig, netConfig->rect().center()));
            m_dlg->onbtnSetNetConfig();
            QCOMPARE(m_nNetSets, changeFirst ? 1 : 0);
        } else if (!changeFirst) {
            QVERIFY(clickAt(netConfig, netConfig->rect().center()));
            QCOMPARE(m_nNetSets, 1);
            QCOMPARE(QByteArray(m_netSetCommon.szDevName), QByteArray("IPC_Lobby"));
            QCOMPARE(QByteArray(m_netSetCommon.szMacAddress), QByteArray(lobby.net.szMacAddress));
            // The record this search found: the camera's address of now.
            QCOMPARE(m_strNetSetAddress, before.at(row));
        }
        if (otherClicked)
            clickRow(0);
        if (changeFirst) {
            connect(m.frame, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, m_dlg,
                    &CRemoteChannelDlg::onUpdateModifyDeviceIP);
            const QList<QVariant> answer = held.takeFirst();
            emit m.frame->updateDigitalChannelModifyDeviceIP(answer.at(0).value<long>(), answer.at(1).toInt(),
                                                             answer.at(2).toInt(), answer.at(3).toInt());
        }
        settle();
        if (m_nNetSets == 0)
            return;
        QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
        // The lobby camera's row shows its new address; every other row what it showed.
        QStringList after = before;
        if (row >= 0)
            after[row] = QStringLiteral("192.168.1.140");
        QCOMPARE(column(m_dlg->resultModel(), 3), after);
        if (row >= 0)
            QCOMPARE(CRemoteNetSetDlg::addressText(m_dlg->found().at(row).net.ipAddress), after.at(row));
        if (row >= 0 || otherClicked)
            QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), after.at(otherClicked ? 0 : row));
        m_dlg->hide();
    }

    // "The same camera clicked twice" hands the network dialog the record the last change built;
    // after another search it means the same camera, wherever it is listed, not the same row number.
    void sameCameraTwiceAcrossSearches_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("clickAfter"); // the row clicked after the second search
        QTest::addColumn<QByteArray>("handed"); // the camera handed to the network dialog
        // The second search lists the dock camera, now at 192.168.1.90, first and the lobby camera,
        // clicked on row 0 before it, second. No change was made: each camera gets its own record.
        QTest::newRow("plain, another camera on the same row") << false << 0 << QByteArray("IPC_Dock");
        QTest::newRow("plain, the same camera on another row") << false << 1 << QByteArray("IPC_Lobby");
        QTest::newRow("typed, another camera on the same row") << true << 0 << QByteArray("IPC_Dock");
        QTest::newRow("typed, the same camera on another row") << true << 1 << QByteArray("IPC_Lobby");
    }
    void sameCameraTwiceAcrossSearches()
    {
        QFETCH(bool, typed);
        QFETCH(int, clickAfter);
        QFETCH(QByteArray, handed);
        searchFromTheGateEntry(typed);
        searchAgainFinding(QStringLiteral("Dock@90 Lobby Stairs Parking"));
        QCOMPARE(column(m_dlg->resultModel(), 1).mid(0, 2), QStringList({"IPC_Dock", "IPC_Lobby"}));
        clickRow(clickAfter);
        QAbstractButton* netConfig = button(m_dlg, "NetConfig");
        QVERIFY(clickAt(netConfig, netConfig->rect().center()));
        QCOMPARE(m_nNetSets, 1);
        QVERIFY(m_bNetSetSearched);
        QCOMPARE(QByteArray(m_netSetCommon.szDevName), handed);
        QCOMPARE(m_strNetSetAddress, CRemoteNetSetDlg::addressText(m_dlg->found().value(clickAfter).net.ipAddress));
        QVERIFY(m_strNetSetAddress != QStringLiteral("0.0.0.0"));
        settle();
        m_dlg->hide();
    }

    // The record an address change built is kept for the camera it was built for: that camera
    // clicked again is re-addressed from it (its changed address); another camera clicked twice,
    // also on the row the changed one stood on, gets its own record as found.
    void keptRecordStaysWithItsCamera_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("searchAgain"); // the second search lists the dock camera first
        QTest::addColumn<int>("row"); // clicked twice after the change
        QTest::addColumn<QByteArray>("handed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain, the changed camera") << false << false << 0 << QByteArray("IPC_Lobby") << true;
        QTest::newRow("plain, another camera") << false << false << 3 << QByteArray("IPC_Dock") << false;
        QTest::newRow("typed, the changed camera") << true << false << 0 << QByteArray("IPC_Lobby") << true;
        QTest::newRow("typed, another camera") << true << false << 3 << QByteArray("IPC_Dock") << false;
        QTest::newRow("searched again, the changed camera on another row")
            << true << true << 1 << QByteArray("IPC_Lobby") << true;
        QTest::newRow("searched again, another camera on its row")
            << true << true << 0 << QByteArray("IPC_Dock") << false;
    }
    void keptRecordStaysWithItsCamera()
    {
        QFETCH(bool, typed);
        QFETCH(bool, searchAgain);
        QFETCH(int, row);
        QFETCH(QByteArray, handed);
        QFETCH(bool, kept);
        searchFromTheGateEntry(typed);
        QCOMPARE(QByteArray(m_dlg->found().value(0).net.szDevName), QByteArray("IPC_Lobby"));
        QAbstractButton* netConfig = button(m_dlg, "NetConfig");
        QVERIFY(clickAt(netConfig, netConfig->rect().center()));
        settle();
        QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
        QCOMPARE(CRemoteNetSetDlg::addressText(m_dlg->keptRecord().ipAddress), QStringLiteral("192.168.1.140"));
        if (searchAgain)
            searchAgainFinding(QStringLiteral("Dock@90 Lobby@140 Stairs Parking"));
        clickRow(row);
        clickRow(row);
        QVERIFY(clickAt(netConfig, netConfig->rect().center()));
        QCOMPARE(m_nNetSets, 2);
        QVERIFY(m_bNetSetSearched);
        QCOMPARE(QByteArray(m_netSetCommon.szDevName), handed);
        const tagTavu_NetworkCommon& expected = kept ? m_dlg->keptRecord() : m_dlg->found().value(row).net;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&m_netSetCommon), int(sizeof m_netSetCommon)),
                 QByteArray(reinterpret_cast<const char*>(&expected), int(sizeof expected)));
        if (kept)
            QCOMPARE(m_strNetSetAddress, QStringLiteral("192.168.1.140"));
        settle();
        m_dlg->hide();
    }

    // A clicked camera that one search misses and a later one lists again, elsewhere, comes back
    // selected with "NetConfig" as its click left it: enabled for a camera that can be re-addressed
    // (and then re-addressing that camera), disabled for one that cannot.
    void clickedCameraComesBack_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("clicked"); // row in the usual list: Lobby, Stairs, Parking, Dock
        QTest::addColumn<bool>("netConfig");
        QTest::newRow("plain, re-addressable") << false << 0 << true;
        QTest::newRow("plain, by MAC") << false << 3 << true;
        QTest::newRow("plain, not re-addressable") << false << 1 << false;
        QTest::newRow("typed, re-addressable") << true << 0 << true;
        QTest::newRow("typed, by MAC") << true << 3 << true;
        QTest::newRow("typed, not re-addressable") << true << 1 << false;
    }
    void clickedCameraComesBack()
    {
        QFETCH(bool, typed);
        QFETCH(int, clicked);
        QFETCH(bool, netConfig);
        setAbility(ability("NVR", 1, 1, 0, typed ? 1 : 0));
        open(nullptr);
        search();
        clickRow(clicked);
        const QStringList names = {"Lobby", "Stairs", "Parking", "Dock"};
        const QString name = names.at(clicked);
        QCOMPARE(QByteArray(m_dlg->found().value(clicked).net.szDevName), QByteArray("IPC_" + name.toLatin1()));
        QAbstractButton* netConfigButton = button(m_dlg, "NetConfig");
        QCOMPARE(netConfigButton->isEnabled(), netConfig);

        QStringList others = names;
        others.removeAt(clicked);
        searchAgainFinding(others.join(QLatin1Char(' ')));
        QCOMPARE(m_dlg->selectedRow(), -1);
        QCOMPARE(selectedRows(), QList<int>());
        QVERIFY(!netConfigButton->isEnabled());

        // Back, on another row: the dock camera at 192.168.1.90 comes first in both forms.
        searchAgainFinding(QStringLiteral("Dock@90 Parking Stairs Lobby"));
        const QStringList shown = column(m_dlg->resultModel(), 1);
        const int row = shown.indexOf(QStringLiteral("IPC_") + name);
        QVERIFY(row >= 0 && row != clicked);
        QCOMPARE(m_dlg->selectedRow(), row);
        QCOMPARE(selectedRows(), QList<int>{row});
        QCOMPARE(netConfigButton->isEnabled(), netConfig);
        if (netConfig) {
            pressNetConfig();
            QCOMPARE(m_nNetSets, 1);
            QCOMPARE(QByteArray(m_netSetCommon.szDevName), QByteArray("IPC_" + name.toLatin1()));
            QCOMPARE(m_strNetSetAddress, column(m_dlg->resultModel(), 3).at(row));
            settle();
            QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
            QCOMPARE(column(m_dlg->resultModel(), 3).at(row), QStringLiteral("192.168.1.140"));
        }
        m_dlg->hide();
    }

    // Entries that one key cannot tell apart are told apart by their address, and entries of one
    // camera under two ports or kinds by those: after another search the clicked entry is the one
    // selected, "NetConfig" hands the network dialog its record, and the answer writes into its row
    // alone. A MAC is the same in either case. What the recorder made stays made: its next search
    // lists the camera at its new address.
    void entriesToldApart_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("first");  // the cameras of the first search (see network())
        QTest::addColumn<int>("clicked");    // the row clicked after it
        QTest::addColumn<QString>("second"); // the cameras of the search after the click
        QTest::addColumn<int>("row");        // the clicked entry's row after it
        QTest::addColumn<QString>("handed"); // the address handed to the network dialog
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("kind");
        // The plain form lists by address (last number first), the typed one in answer order.
        QTest::newRow("twins, plain, the second clicked")
            << false << "Lobby Stairs Lobby@150" << 2 << "Lobby Stairs Lobby@150" << 2 << "192.168.1.150" << 34567 << 0;
        QTest::newRow("twins, plain, the first clicked")
            << false << "Lobby Stairs Lobby@150" << 0 << "Lobby Stairs Lobby@150" << 0 << "192.168.1.101" << 34567 << 0;
        QTest::newRow("twins, typed, the second clicked")
            << true << "Lobby Stairs Lobby@150" << 2 << "Lobby Stairs Lobby@150" << 2 << "192.168.1.150" << 34567 << 0;
        QTest::newRow("twins, typed, listed the other way round")
            << true << "Lobby Stairs Lobby@150" << 2 << "Lobby@150 Stairs Lobby" << 0 << "192.168.1.150" << 34567 << 0;
        // Two cameras without MAC or serial number under one kind and port: only their addresses differ.
        QTest::newRow("without MAC, plain") << false << "Lobby/anon Stairs Dock/anon/k0" << 2
                                            << "Dock/anon/k0 Lobby/anon" << 1 << "192.168.1.104" << 34567 << 0;
        QTest::newRow("without MAC, typed") << true << "Lobby/anon Stairs Dock/anon/k0" << 2
                                            << "Dock/anon/k0 Lobby/anon" << 0 << "192.168.1.104" << 34567 << 0;
        QTest::newRow("two ports, typed") << true << "Lobby Lobby/p8000 Stairs" << 1 << "Lobby/p8000 Stairs Lobby"
                                          << 0 << "192.168.1.101" << 8000 << 0;
        QTest::newRow("two kinds, typed") << true << "Lobby Lobby/k2" << 1 << "Lobby/k2 Lobby" << 0 << "192.168.1.101"
                                          << 34567 << 2;
        // The clicked entry listed after the camera's other one: its address alone does not tell them apart.
        QTest::newRow("two ports, typed, the clicked one listed second")
            << true << "Lobby/p8000 Lobby Stairs" << 0 << "Lobby Stairs Lobby/p8000" << 2 << "192.168.1.101" << 8000
            << 0;
        QTest::newRow("two kinds, typed, the clicked one listed second")
            << true << "Lobby/k2 Lobby" << 0 << "Lobby Lobby/k2" << 1 << "192.168.1.101" << 34567 << 2;
        QTest::newRow("MAC in upper case, plain") << false << "Lobby Stairs" << 0 << "Stairs Lobby@150/MAC" << 1
                                                  << "192.168.1.150" << 34567 << 0;
        QTest::newRow("MAC in lower case, typed") << true << "Lobby/MAC Stairs" << 0 << "Stairs Lobby" << 1
                                                  << "192.168.1.101" << 34567 << 0;
    }
    void entriesToldApart()
    {
        QFETCH(bool, typed);
        QFETCH(QString, first);
        QFETCH(int, clicked);
        QFETCH(QString, second);
        QFETCH(int, row);
        QFETCH(QString, handed);
        QFETCH(int, port);
        QFETCH(int, kind);
        setAbility(ability("NVR", 1, 1, 0, typed ? 1 : 0));
        open(nullptr);
        TavuTest_SetRemoteCameras(network(first));
        search();
        clickRow(clicked);
        const QByteArray name = m_dlg->found().value(clicked).net.szDevName;
        searchAgainFinding(second);
        QCOMPARE(m_dlg->selectedRow(), row);
        QCOMPARE(selectedRows(), QList<int>{row});
        const CRemoteChannelDlg::FoundCamera entry = m_dlg->found().value(row);
        QCOMPARE(QByteArray(entry.net.szDevName), name);
        const QStringList before = column(m_dlg->resultModel(), 3);
        pressNetConfig();
        QCOMPARE(m_nNetSets, 1);
        QCOMPARE(m_strNetSetAddress, handed);
        QCOMPARE(QByteArray(m_netSetCommon.szDevName), name);
        QCOMPARE(m_netSetCommon.nTcpPort, port);
        QCOMPARE(m_netSetCommon.nConnKind, kind);
        // And the record sent with the new address keeps them.
        QCOMPARE(m_netSetSent.nTcpPort, port);
        QCOMPARE(m_netSetSent.nConnKind, kind);
        // The MAC as this search reports it.
        QCOMPARE(QByteArray(m_netSetCommon.szMacAddress), QByteArray(entry.net.szMacAddress));
        settle();
        QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
        QStringList after = before;
        after[row] = QStringLiteral("192.168.1.140");
        QCOMPARE(column(m_dlg->resultModel(), 3), after);
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), QStringLiteral("192.168.1.140"));

        pressSearch();
        int listed = 0;
        for (int r = 0; r < m_dlg->resultModel()->rowCount(); ++r) {
            if (m_dlg->resultModel()->index(r, 1).data().toByteArray() != name)
                continue;
            ++listed;
            QCOMPARE(m_dlg->resultModel()->index(r, 3).data().toString(), QStringLiteral("192.168.1.140"));
        }
        QVERIFY(listed > 0);
        m_dlg->hide();
    }

    // Two address changes waiting, their answers held back: each answer goes to the change it
    // answers, in the order sent, also when both are for one camera. A failed one says so and
    // changes no row; the kept record is the last answered change's as it was sent. The recorder's
    // next search shows what it made.
    void changesAnsweredInOrder_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("second"); // the row of the second change's camera (the first's is 0)
        QTest::addColumn<int>("firstResult");
        QTest::addColumn<int>("secondResult");
        const int timeout = int(Tavu_Result_Timeout);
        QTest::newRow("plain, the first failing") << false << 3 << timeout << 1;
        QTest::newRow("typed, the first failing") << true << 3 << timeout << 1;
        QTest::newRow("typed, the second failing") << true << 3 << 1 << timeout;
        QTest::newRow("one camera twice, the first failing") << true << 0 << timeout << 1;
        QTest::newRow("one camera twice, the second failing") << true << 0 << 1 << timeout;
    }
    void changesAnsweredInOrder()
    {
        QFETCH(bool, typed);
        QFETCH(int, second);
        QFETCH(int, firstResult);
        QFETCH(int, secondResult);
        setAbility(ability("NVR", 1, 1, 0, typed ? 1 : 0));
        open(nullptr);
        search();
        const QStringList before = column(m_dlg->resultModel(), 3);
        TavuTest_HoldRemoteAddressAnswers(true);
        clickRow(0);
        if (firstResult != 1)
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", firstResult);
        pressNetConfig();
        const tagTavu_NetworkCommon firstSent = m_netSetSent;
        clickRow(second);
        m_strNewAddress = QStringLiteral("192.168.1.141");
        if (secondResult != 1)
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", secondResult);
        pressNetConfig();
        const tagTavu_NetworkCommon secondSent = m_netSetSent;
        QCOMPARE(m_nNetSets, 2);
        QCOMPARE(CRemoteNetSetDlg::addressText(firstSent.ipAddress), QStringLiteral("192.168.1.140"));
        settle();
        QCOMPARE(m_dlg->waitingChanges(), 2);
        QCOMPARE(toast(), QString());
        QCOMPARE(column(m_dlg->resultModel(), 3), before);

        RefusalProbe probe;
        TavuTest_HoldRemoteAddressAnswers(false);
        const auto told = [](int result) {
            return result == 1 ? QStringLiteral("Modify Device IP Success!")
                               : QStringLiteral("Modify Device IP failed!");
        };
        QCOMPARE(probe.toasts(), QStringList({told(firstResult), told(secondResult)}));
        QCOMPARE(m_dlg->waitingChanges(), 0);
        QStringList after = before;
        if (firstResult == 1)
            after[0] = QStringLiteral("192.168.1.140");
        if (secondResult == 1)
            after[second] = QStringLiteral("192.168.1.141");
        QCOMPARE(column(m_dlg->resultModel(), 3), after);
        for (int r = 0; r < after.size(); ++r)
            QCOMPARE(CRemoteNetSetDlg::addressText(m_dlg->found().at(r).net.ipAddress), after.at(r));
        // The second camera was clicked last: the form shows its address of now.
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), after.at(second));
        QCOMPARE(bytes(m_dlg->keptRecord()), bytes(secondSent));

        QMap<QString, QString> expected;
        for (int r = 0; r < after.size(); ++r)
            expected.insert(column(m_dlg->resultModel(), 1).at(r), after.at(r));
        pressSearch();
        QCOMPARE(addressesByName(), expected);
        m_dlg->hide();
    }

    // A change the library turns away at once gets no answer: the operator is told it failed, and
    // nothing waits for it, so the next change's answer is that change's.
    void turnedAwayChangeWaitsForNothing()
    {
        setAbility(ability("NVR", 1, 1, 0, 1));
        open(nullptr);
        search();
        clickRow(0);
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_InvalidParam);
        pressNetConfig();
        QCOMPARE(toast(), QStringLiteral("Modify Device IP failed!"));
        QCOMPARE(m_dlg->waitingChanges(), 0);
        clearToast();
        clickRow(3);
        m_strNewAddress = QStringLiteral("192.168.1.141");
        pressNetConfig();
        QCOMPARE(m_dlg->waitingChanges(), 1);
        settle();
        QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
        QCOMPARE(column(m_dlg->resultModel(), 3),
                 QStringList({"192.168.1.101", "192.168.1.102", "192.168.1.103", "192.168.1.141"}));
        m_dlg->hide();
    }

    // The network dialog opened for a second camera while the first camera's change waits (and
    // cancelled there) leaves the first change as it was sent: its answer keeps the first camera's
    // record, for the first camera, which "NetConfig" then hands over when that camera is clicked
    // twice.
    void keptRecordIsTheOneSent_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("plain") << false;
        QTest::newRow("typed") << true;
    }
    void keptRecordIsTheOneSent()
    {
        QFETCH(bool, typed);
        searchFromTheGateEntry(typed); // the lobby camera clicked on row 0
        TavuTest_HoldRemoteAddressAnswers(true);
        pressNetConfig();
        const tagTavu_NetworkCommon sent = m_netSetSent;
        QCOMPARE(QByteArray(sent.szDevName), QByteArray("IPC_Lobby"));
        clickRow(3);
        m_bNetSetCancel = true;
        pressNetConfig();
        QCOMPARE(m_nNetSets, 2);
        QCOMPARE(QByteArray(m_netSetCommon.szDevName), QByteArray("IPC_Dock"));
        settle();
        QCOMPARE(m_dlg->waitingChanges(), 1);
        TavuTest_HoldRemoteAddressAnswers(false);
        settle();
        QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
        QCOMPARE(bytes(m_dlg->keptRecord()), bytes(sent));
        QCOMPARE(column(m_dlg->resultModel(), 3),
                 QStringList({"192.168.1.140", "192.168.1.102", "192.168.1.103", "192.168.1.104"}));
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), QStringLiteral("192.168.1.104"));
        m_bNetSetCancel = false;
        clickRow(0);
        clickRow(0);
        pressNetConfig();
        QCOMPARE(m_nNetSets, 3);
        QCOMPARE(bytes(m_netSetCommon), bytes(sent));
        settle();
        m_dlg->hide();
    }

    // A change answered after another camera was clicked still moves the kept record's camera to
    // its new address: that camera, clicked twice, is re-addressed from the kept record (the one
    // that carries the mask the change gave it), also when it has no MAC or serial number and is
    // known by its address alone, and also after a search that lists it at its new address. The
    // camera clicked last keeps the form, also when it is the changed camera's twin.
    void keptRecordFollowsItsAnswer_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("cameras");
        QTest::addColumn<bool>("searchAgain");
        QTest::newRow("plain, with MAC") << false << "Lobby Stairs Parking Dock" << false;
        QTest::newRow("typed, with MAC") << true << "Lobby Stairs Parking Dock" << false;
        QTest::newRow("plain, without MAC") << false << "Lobby/anon Stairs Parking Dock" << false;
        QTest::newRow("typed, without MAC or serial") << true << "Lobby/anon Stairs Parking Dock" << false;
        QTest::newRow("plain, without MAC, searched again") << false << "Lobby/anon Stairs Parking Dock" << true;
        QTest::newRow("typed, without MAC, searched again") << true << "Lobby/anon Stairs Parking Dock" << true;
        QTest::newRow("plain, its twin clicked") << false << "Lobby Stairs Parking Lobby@150" << false;
        QTest::newRow("typed, its twin clicked") << true << "Lobby Stairs Parking Lobby@150" << false;
    }
    void keptRecordFollowsItsAnswer()
    {
        QFETCH(bool, typed);
        QFETCH(QString, cameras);
        QFETCH(bool, searchAgain);
        setAbility(ability("NVR", 1, 1, 0, typed ? 1 : 0));
        tagTavu_NetDecorderConfigV3 entry;
        setEntry(entry, "192.168.1.77", "gate");
        open(&entry);
        TavuTest_SetRemoteCameras(network(cameras));
        search();
        clickRow(0);
        TavuTest_HoldRemoteAddressAnswers(true);
        m_strNewMask = QStringLiteral("255.255.0.0");
        pressNetConfig();
        const tagTavu_NetworkCommon sent = m_netSetSent;
        QCOMPARE(QByteArray(sent.szDevName), QByteArray("IPC_Lobby"));
        QCOMPARE(CRemoteNetSetDlg::addressText(sent.netMask), QStringLiteral("255.255.0.0"));
        clickRow(3);
        QStringList after = column(m_dlg->resultModel(), 3);
        const QString lastClicked = after.at(3);
        TavuTest_HoldRemoteAddressAnswers(false);
        settle();
        QCOMPARE(toast(), QStringLiteral("Modify Device IP Success!"));
        after[0] = QStringLiteral("192.168.1.140");
        QCOMPARE(column(m_dlg->resultModel(), 3), after);
        // The form shows the camera clicked last.
        QCOMPARE(digitalChild<CMyIpAddrEdit>(m_dlg, "lineEditIPAddress")->text(), lastClicked);
        QCOMPARE(bytes(m_dlg->keptRecord()), bytes(sent));
        if (searchAgain)
            pressSearch();
        const int row = column(m_dlg->resultModel(), 1).indexOf(QStringLiteral("IPC_Lobby"));
        QVERIFY(row >= 0);
        QCOMPARE(column(m_dlg->resultModel(), 3).at(row), QStringLiteral("192.168.1.140"));
        clickRow(row);
        clickRow(row);
        m_strNewMask.clear();
        pressNetConfig();
        QCOMPARE(m_nNetSets, 2);
        QVERIFY(m_bNetSetSearched);
        QCOMPARE(bytes(m_netSetCommon), bytes(sent));
        QCOMPARE(m_strNetSetAddress, QStringLiteral("192.168.1.140"));
        settle();
        m_dlg->hide();
    }

    // The dialog's size, its place (set once, when built) and its found-camera table.
    void sizes()
    {
        const qreal scale = CMainIni::GetGuiScale();
        QCOMPARE(m_dlg->size(), QSize(int(600 * scale), int(700 * scale)));
        QCOMPARE(m_dlg->table()->width(), int(500 * scale));
        const QList<int> widths = {50, 100, 130, 100, 100};
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(m_dlg->table()->columnWidth(c), int(widths.at(c) * scale));
        const QRect screen = m_dlg->screen()->geometry();
        QCOMPARE(m_dlg->pos(),
                 QPoint((screen.width() - m_dlg->width()) / 2, (screen.height() - m_dlg->height()) / 2));
        m_dlg->move(11, 13);
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg, kWaitMs));
        QCOMPARE(m_dlg->pos(), QPoint(11, 13));
        m_dlg->hide();
    }
};

// ---- re-addressing dialog ------------------------------------------------------------------------

class TestRemoteNetSetDialog : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("valid") << "192.168.1.20" << "255.255.255.0" << "192.168.1.1" << "";
        QTest::newRow("no gateway") << "192.168.1.20" << "255.255.255.0" << "0.0.0.0" << "";
        QTest::newRow("wide subnet, .0 host") << "10.0.1.0" << "255.255.0.0" << "10.0.0.1" << "";
        QTest::newRow("number above 255") << "300.1.1.1" << "255.255.255.0" << "300.1.1.254" << "Invalid IP address";
        QTest::newRow("one number") << "10" << "255.255.255.0" << "10.10.10.1" << "Invalid IP address";
        QTest::newRow("five numbers") << "192.168.1.20.5" << "255.255.255.0" << "192.168.1.1"
                                      << "Invalid IP address";
        QTest::newRow("letters") << "192.168.a.20" << "255.255.255.0" << "192.168.1.1" << "Invalid IP address";
        QTest::newRow("empty") << "" << "255.255.255.0" << "192.168.1.1" << "Invalid IP address";
        QTest::newRow("network address") << "192.168.1.0" << "255.255.255.0" << "192.168.1.1"
                                         << "Invalid IP address";
        QTest::newRow("broadcast address") << "192.168.1.255" << "255.255.255.0" << "192.168.1.1"
                                           << "Invalid IP address";
        QTest::newRow("mask with a gap") << "192.168.1.20" << "255.0.255.0" << "192.168.1.1" << "Invalid subnet mask";
        QTest::newRow("zero mask") << "192.168.1.20" << "0.0.0.0" << "192.168.1.1" << "Invalid subnet mask";
        QTest::newRow("gateway elsewhere") << "192.168.1.20" << "255.255.255.0" << "192.168.2.1"
                                           << "The gateway must lie in the address's subnet";
        QTest::newRow("bad gateway") << "192.168.1.20" << "255.255.255.0" << "192.168.1" << "Invalid gateway";
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, refusal);
        QCOMPARE(CRemoteNetSetDlg::checkInputs(address, mask, gateway), refusal);

        // A refused input sends nothing and says why.
        CRemoteNetSetDlg dlg;
        dlg.bSearched = true;
        std::memset(&dlg.netCommon, 0, sizeof dlg.netCommon);
        dlg.show();
        digitalChild<QLineEdit>(&dlg, "lineEditIPAddress")->setText(address);
        digitalChild<QLineEdit>(&dlg, "lineEditNetMask")->setText(mask);
        digitalChild<QLineEdit>(&dlg, "lineEditDefaultGateWay")->setText(gateway);
        clearToast();
        button(&dlg, "OK")->click();
        QCOMPARE(dlg.result(), refusal.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(toast(), refusal);
        FancyMessageBox::UnInstance();
    }

    void autoProposal_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("next address") << "192.168.1.20" << "255.255.255.0" << "192.168.1.21";
        QTest::newRow("before broadcast") << "192.168.1.253" << "255.255.255.0" << "192.168.1.254";
        QTest::newRow("last host wraps") << "192.168.1.254" << "255.255.255.0" << "192.168.1.1";
        QTest::newRow("broadcast reference") << "192.168.1.255" << "255.255.255.0" << "192.168.1.1";
        QTest::newRow("wide subnet skips .255 and .0") << "10.0.1.254" << "255.255.0.0" << "10.0.2.1";
        QTest::newRow("unusable mask") << "10.0.255.255" << "255.0.255.0" << "10.0.255.1";
    }
    void autoProposal()
    {
        QFETCH(QString, reference);
        QFETCH(QString, mask);
        QFETCH(QString, proposed);
        Tavu_IPAddress ref, m;
        QVERIFY(CRemoteNetSetDlg::parseAddress(reference, &ref));
        QVERIFY(CRemoteNetSetDlg::parseAddress(mask, &m));
        CRemoteNetSetDlg dlg;
        dlg.refIPAddress = ref;
        dlg.refNetMask = m;
        dlg.refGateWay = ip(192, 168, 1, 1);
        button(&dlg, "Auto")->click();
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditIPAddress")->text(), proposed);
        button(&dlg, "Auto")->click(); // the same again
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditIPAddress")->text(), proposed);
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditNetMask")->text(), mask);
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditDefaultGateWay")->text(), QStringLiteral("192.168.1.1"));
    }

    // The request as the recorder receives it, byte for byte.
    void requestBytes_data()
    {
        QTest::addColumn<bool>("searched");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("form");
        QTest::newRow("found camera") << true << QByteArray("IPC_Lobby") << QByteArray("pass1") << 1;
        QTest::newRow("configured address") << false << QByteArray("IPC_Lobby") << QByteArray("pass1") << 1;
        QTest::newRow("Base64 vendor") << true << QByteArray("Jovision") << QByteArray("pass1") << 2;
    }
    void requestBytes()
    {
        QFETCH(bool, searched);
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, password);
        QFETCH(int, form);
        CRemoteNetSetDlg dlg;
        dlg.bSearched = searched;
        std::memset(&dlg.netCommon, 0, sizeof dlg.netCommon);
        std::strcpy(dlg.netCommon.szDevName, device.constData());
        std::strcpy(dlg.netCommon.szMacAddress, "00:12:31:a0:35:65");
        dlg.netCommon.ipAddress = ip(192, 168, 1, 101);
        dlg.netCommon.nHttpPort = 81;
        dlg.netCommon.nTcpPort = 5000;
        dlg.netCommon.nConnKind = 128;
        dlg.strIPAddress = QStringLiteral("192.168.1.101");
        dlg.cfgNetMask = ip(255, 255, 255, 0);
        dlg.cfgGateWay = ip(192, 168, 1, 1);
        dlg.nChannel = 6;
        dlg.nDevType = 1;
        dlg.show();
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditIPAddress")->text(), QStringLiteral("192.168.1.101"));
        digitalChild<QLineEdit>(&dlg, "lineEditIPAddress")->setText(QStringLiteral("192.168.1.120"));
        digitalChild<QLineEdit>(&dlg, "lineEditNetMask")->setText(QStringLiteral("255.255.255.0"));
        digitalChild<QLineEdit>(&dlg, "lineEditDefaultGateWay")->setText(QStringLiteral("192.168.1.1"));
        digitalChild<QLineEdit>(&dlg, "lineEditUserName")->setText(QStringLiteral("admin"));
        digitalChild<QLineEdit>(&dlg, "lineEditPassword")->setText(QString::fromLatin1(password));
        button(&dlg, "OK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        QByteArray want(220, '\0');
        auto putInt = [&](int offset, int v) { std::memcpy(want.data() + offset, &v, 4); };
        putInt(0, 6);
        putInt(4, 1);
        std::memcpy(want.data() + 8, device.constData(), size_t(device.size()));
        const char address[12] = {char(192), char(168), 1, char(120), char(255), char(255), char(255), 0,
                                  char(192), char(168), 1, 1};
        std::memcpy(want.data() + 72, address, 12);
        const int ints[8] = {81, 5000, 0, 0, 0, 128, 0, 0};
        const int defaults[8] = {80, 34567, 8443, 34562, 10, 0, 0, 0};
        for (int i = 0; i < 8; ++i)
            putInt(84 + 4 * i, searched ? ints[i] : defaults[i]);
        std::memcpy(want.data() + 8 + 109, "00:12:31:a0:35:65", 17);
        std::memcpy(want.data() + 152, "admin", 5);
        const QByteArray sent = form == 2 ? password.toBase64() : password;
        std::memcpy(want.data() + 184, sent.constData(), size_t(sent.size()));
        putInt(216, form);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dlg.modifyIPRequest), 220).toHex(), want.toHex());
        // The dialog's own record holds the new address; a configured address keeps its ports.
        QCOMPARE(dlg.netCommon.ipAddress.c[3], quint8(120));
        QCOMPARE(dlg.netCommon.nTcpPort, 5000);
    }

    // The user name and password keep what was typed from one use to the next; the password is
    // shown as dots; the labels are 95 wide.
    void accountKept()
    {
        CRemoteNetSetDlg dlg;
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditPassword")->echoMode(), QLineEdit::Password);
        for (const char* label : {"labelIPAddress", "labelNetMask", "labelDefaultGateWay", "labelUserName",
                                  "labelPassword"})
            QCOMPARE(digitalChild<QLabel>(&dlg, label)->width(), int(95 * CMainIni::GetGuiScale()));
        dlg.show();
        digitalChild<QLineEdit>(&dlg, "lineEditUserName")->setText(QStringLiteral("operator"));
        digitalChild<QLineEdit>(&dlg, "lineEditPassword")->setText(QStringLiteral("secret"));
        dlg.hide();
        dlg.show();
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditPassword")->text(), QStringLiteral("secret"));
        QCOMPARE(digitalChild<QLineEdit>(&dlg, "lineEditUserName")->text(), QStringLiteral("operator"));
    }

    void tooLongForTheField_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("user of 32 bytes") << QByteArray("cam") << QString(32, 'u') << "p" << "";
        QTest::newRow("user of 33 bytes") << QByteArray("cam") << QString(33, 'u') << "p" << "The user name is too long";
        QTest::newRow("password of 32 bytes") << QByteArray("cam") << "admin" << QString(32, 'p') << "";
        QTest::newRow("password of 33 bytes") << QByteArray("cam") << "admin" << QString(33, 'p')
                                              << "The password is too long";
        QTest::newRow("encoded, 24 bytes") << QByteArray("Dahua") << "admin" << QString(24, 'p') << "";
        QTest::newRow("encoded, 25 bytes") << QByteArray("Dahua") << "admin" << QString(25, 'p')
                                           << "The password is too long";
    }
    void tooLongForTheField()
    {
        QFETCH(QByteArray, device);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        CRemoteNetSetDlg dlg;
        dlg.bSearched = true;
        std::memset(&dlg.netCommon, 0, sizeof dlg.netCommon);
        std::strcpy(dlg.netCommon.szDevName, device.constData());
        dlg.netCommon.ipAddress = ip(192, 168, 1, 101);
        dlg.netCommon.netMask = ip(255, 255, 255, 0);
        dlg.show();
        digitalChild<QLineEdit>(&dlg, "lineEditUserName")->setText(user);
        digitalChild<QLineEdit>(&dlg, "lineEditPassword")->setText(password);
        clearToast();
        button(&dlg, "OK")->click();
        QCOMPARE(toast(), refusal);
        QCOMPARE(dlg.result() == QDialog::Accepted, refusal.isEmpty());
        if (refusal.isEmpty()) {
            // A text of the field's 32 bytes fills it without a terminator.
            const QByteArray sent = device == "Dahua" ? password.toLatin1().toBase64() : password.toLatin1();
            QCOMPARE(QByteArray(dlg.modifyIPRequest.szUserName, int(qstrnlen(dlg.modifyIPRequest.szUserName, 32))),
                     user.toLatin1());
            QCOMPARE(QByteArray(dlg.modifyIPRequest.szPassword, int(qstrnlen(dlg.modifyIPRequest.szPassword, 32))),
                     sent);
        }
        FancyMessageBox::UnInstance();
    }

    void convertsTypedEntry()
    {
        tagTavu_NetworkCommon_V2 src;
        std::memset(&src, 0x11, sizeof src);
        std::strcpy(src.szDevName, "IPC_Dock");
        std::strcpy(src.szMacAddress, "00:12:31:a0:34:68");
        src.ipAddress = ip(192, 168, 1, 104);
        src.nTcpPort = 34567;
        src.nConnKind = 2;
        src.byFlags = 3;
        tagTavu_NetworkCommon dst;
        std::memset(&dst, 0x22, sizeof dst);
        ConvNetComm(dst, src);
        QCOMPARE(QByteArray(dst.szDevName), QByteArray("IPC_Dock"));
        QCOMPARE(dst.szDevName[63], '\0');
        QCOMPARE(dst.ipAddress.c[3], quint8(104));
        QCOMPARE(dst.nTcpPort, 34567);
        QCOMPARE(dst.nConnKind, 2);
        QCOMPARE(dst.nReserved84[0], 0x11111111);
        QCOMPARE(int(dst.bHighSpeedDownload), 1);
        QCOMPARE(QByteArray(dst.szMacAddress), QByteArray("00:12:31:a0:34:68"));
        QCOMPARE(dst.reserved141[0], char(0x22));
    }
};

// ---- the decoder's time sync -----------------------------------------------------------------------

// The video wall decoder shows the "Sync" check box, not the time-sync list: what the operator ticks
// there is what its channel keeps.
class TestDecoderTimeSync : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_decoder = 0;

    // The digital channel page of the whole decoder, in a new frame after a restart.
    CDigitalChannelConfig* openPage()
    {
        if (!m_frame)
            m_frame = ClientSite::showConfigFrame();
        if (!m_frame)
            return nullptr;
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_decoder, -1);
        settle();
        bind(m_decoder, -1);
        auto* page = ClientSite::openConfigPage<CDigitalChannelConfig>(m_frame, ConfigFunction_DigitalChannel);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    static void choose(CDigitalChannelConfig* page, const QString& text)
    {
        QComboBox* channels = digitalChild<QComboBox>(page, "comboBoxChannel");
        channels->setCurrentIndex(channels->findText(text));
    }

    static QCheckBox* syncBox(CDigitalChannelConfig* page)
    {
        return digitalChild<QCheckBox>(page, "checkBoxSync");
    }

    // Clicks the "Sync" check box and then "Apply" as the operator does.
    static bool tickAndApply(CDigitalChannelConfig* page)
    {
        // The box has no text: the operator clicks its indicator.
        QCheckBox* sync = syncBox(page);
        QStyleOptionButton option;
        option.initFrom(sync);
        const QRect indicator = sync->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, sync);
        if (clickAt(sync, indicator.center()) != sync)
            return false;
        QToolButton* apply = button(page, "Apply");
        if (clickAt(apply, apply->rect().center()) != apply)
            return false;
        settle();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_decoder = m_site.addDevice("192.168.1.30", "Video Wall Decoder", 0, Tavu_DevType_Decoder);
        QVERIFY(m_decoder > 0);
    }
    void cleanupTestCase() { m_site.stop(); }

    // "Sync" unticked on digital channel 2 and applied stays unticked after a channel change, a
    // reopen and a restart; ticked again, it stays ticked the same way. The other channels keep
    // theirs.
    void syncKeptAsTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("unticked") << false;
        QTest::newRow("ticked again") << true;
    }
    void syncKeptAsTicked()
    {
        QFETCH(bool, ticked);
        CDigitalChannelConfig* page = openPage();
        QVERIFY(page);
        QVERIFY(syncBox(page)->isVisibleTo(page));
        QVERIFY(!digitalChild<QComboBox>(page, "comboBoxTime")->isVisibleTo(page));
        choose(page, QStringLiteral("2"));
        QCOMPARE(syncBox(page)->isChecked(), !ticked);
        QVERIFY(tickAndApply(page));
        QCOMPARE(syncBox(page)->isChecked(), ticked);

        choose(page, QStringLiteral("3"));
        QVERIFY(syncBox(page)->isChecked());
        choose(page, QStringLiteral("2"));
        QCOMPARE(syncBox(page)->isChecked(), ticked);

        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                m_frame = nullptr; // goes with the client
                m_site.stop();
                QVERIFY(m_site.start());
                QVERIFY2(m_site.waitOnline(m_decoder), m_site.missingStep());
            }
            page = openPage();
            QVERIFY(page);
            choose(page, QStringLiteral("2"));
            QCOMPARE(syncBox(page)->isChecked(), ticked);
            choose(page, QStringLiteral("1"));
            QVERIFY(syncBox(page)->isChecked());
        }
    }
};

KESTO_TEST(TestChannelStatusPage)
KESTO_TEST(TestDecoderTimeSync)
KESTO_TEST(TestDigitalChannelPage)
KESTO_TEST(TestRemoteChannelDialog)
KESTO_TEST(TestRemoteNetSetDialog)
#include "tst_digitalchannels.moc"
