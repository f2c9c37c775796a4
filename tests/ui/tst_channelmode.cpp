// The channel mode page on the simulated recorder: the mode table built from the record, the
// playback labels, the custom module's tiles (layout, which border tile may switch, labels), what a
// save writes, and the tile itself.
#include "TavuTestControl.h"
#include "testregistry.h"

#include "configtestpage.h"
#include "guiscale.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "deviceconfig/channels/cchannelmodeconfig.h"
#include "deviceconfig/channels/cchndamodewnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QGridLayout>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstring>

using namespace KestoTest;

namespace {

using ChannelModeRecord = tagTavu_ChannelModeInfo;
using Ranges = QVector<QPair<int, int>>;

// Three modes: analog AHDH 8 + digital 1080P 2, analog 1080N 4 + digital 4M 4, digital 1080P 8 only;
// every mode offers modules of 4 and 8 channels with room for 8 analog and 8 digital channels.
QByteArray baseRecord()
{
    QByteArray data(int(sizeof(ChannelModeRecord)), '\0');
    ChannelModeRecord* r = as<ChannelModeRecord>(data);
    r->bPlaybackInfo = 1;
    r->nModeNum = 3;
    r->stModes[0].byAnalog[3] = 8;
    r->stModes[0].byDigital[3] = 2;
    r->stModes[1].byAnalog[12] = 4;
    r->stModes[1].byDigital[13] = 4;
    r->stModes[2].byDigital[3] = 8;
    for (int m = 0; m < 3; ++m) {
        r->stModes[m].byDigital[Tavu_ChannelMode_PlaybackMax] = 8;
        r->stModes[m].byAnalog[Tavu_ChannelMode_PlaybackDefault] = 4;
    }
    r->nModuleNum = 3;
    for (int m = 0; m < 3; ++m) {
        r->stModules[m].byModuleEnable[3] = 1;
        r->stModules[m].byModuleEnable[7] = 1;
        r->stModules[m].nChannelNum = 8;
        r->stModules[m].nMaxAnalog = 8;
        r->stModules[m].nMaxDigital = 8;
    }
    r->nCurMode = 1;
    r->bModuleCustom = 1;
    r->nModuleChnNum = 8;
    for (int i = 0; i < 4; ++i)
        r->byChnAnalog[i] = 1;
    return data;
}

// A control of a form by its object name.
template <typename T = QWidget>
T* modeChild(QObject* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

} // namespace

class TestChannelMode : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    CChannelModeConfig* m_page = nullptr;

    // Loads a record into the page as the frame does after a read, with the two ability bytes the
    // page reads.
    void load(const QByteArray& record, bool custom = true, bool xpoe = false)
    {
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_CustomChannelModule] = custom ? 1 : 0;
        CConfigPageBase::_commonInfo.pAbility[Tavu_Ability_XPoeChannels] = xpoe ? 1 : 0;
        std::memcpy(m_page->configBuffer(), record.constData(), size_t(record.size()));
        m_page->onUpdateConfig(Tavu_Cfg_ChannelMode, m_site.dvr, -1, m_page->configBuffer(), 1);
    }

    // Tiles 1 to the module size as "A1 A2* D1": text, and a star where the switch button shows.
    QString tiles() const
    {
        QStringList out;
        for (int k = 1; k <= m_page->moduleSize(); ++k) {
            CChnDAModeWnd* t = m_page->tile(k);
            out << t->channelText() + (t->isBtnVisible() ? QStringLiteral("*") : QString());
        }
        return out.join(' ');
    }

    // Sets the module's tiles to kinds ("AAAADDDD") for a module of that many channels.
    void setKinds(const QString& kinds)
    {
        m_page->sizeButtons()->button(kinds.size()) ? m_page->onButtonGroupClicked(kinds.size()) : void();
        for (int k = 1; k <= kinds.size(); ++k)
            m_page->tile(k)->m_nChannelMode = kinds.at(k - 1) == 'A' ? 1 : 0;
        m_page->RefushAllChannelMode();
    }

    void sendRecordOf(QByteArray* out)
    {
        SentRecords sent(m_page);
        QVERIFY(m_page->applyConfig());
        QCOMPARE(sent.records.size(), 1);
        *out = sent.records[0].second;
        settle();
        m_page->setEnabled(true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        // A saved channel mode asks whether to restart the device: "No".
        CSeams::get().ask = [](const CQuestion&) { return 1; };
        QVERIFY(m_site.addRecorder() > 0);
        m_frame = ClientSite::showConfigFrame();
        QVERIFY(m_frame);
        m_frame->onBindDeviceChannel(m_site.dvr, -1);
        settle();
        bind(m_site.dvr, -1);
        m_page = ClientSite::openConfigPage<CChannelModeConfig>(m_frame, ConfigFunction_ChannelMode);
        QVERIFY(m_page);
        QVERIFY(m_page->isConfigLoaded());
    }

    void cleanupTestCase() { m_site.stop(); }

    // The simulated recorder's own modes reach the table with the one its channels are in; a mode
    // saved takes effect when the device starts again, and is then the one shown.
    void simulatedModesRoundTrip()
    {
        const ChannelModeRecord* r = m_page->record();
        QCOMPARE(r->nModeNum, 5);
        QCOMPARE(m_page->model()->rowCount(), 5);
        QCOMPARE(r->nCurMode, 0);
        QCOMPARE(m_page->model()->item(0, 0)->checkState(), Qt::Checked);
        m_page->onClickedDevicesTable(m_page->model()->index(3, 2));
        QVERIFY(m_page->applyConfig());
        settle();
        m_page->hide();
        m_page->show();
        settle();
        QCOMPARE(m_page->record()->nCurMode, 0);
        TavuTest_SetRestartTime(200);
        Tavu_DeviceInfo info;
        QVERIFY(Tavu_Client_RebootDevice(m_site.dvr) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(Tavu_Client_GetDeviceInfo(m_site.dvr, &info) > 0 && info.lOnline == 0, 5000);
        QVERIFY2(m_site.waitOnline(m_site.dvr), m_site.missingStep());
        QCOMPARE(Tavu_Client_GetDeviceInfo(m_site.dvr, &info), 1);
        QCOMPARE(info.nChannelNum + info.nExtChannelNum, 8); // four analogue, four digital
        QCOMPARE(info.nExtChannelNum, 4);
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(m_site.dvr, -1);
        settle();
        bind(m_site.dvr, -1);
        m_page = ClientSite::openConfigPage<CChannelModeConfig>(m_frame, ConfigFunction_ChannelMode);
        QVERIFY(m_page && m_page->isConfigLoaded());
        QCOMPARE(m_page->record()->nCurMode, 3);
        QCOMPARE(m_page->model()->item(3, 0)->checkState(), Qt::Checked);
    }

    void tableBuild_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<bool>("virtualShown");
        QTest::addColumn<bool>("netShown");
        QByteArray analogOnly(int(sizeof(ChannelModeRecord)), '\0');
        as<ChannelModeRecord>(analogOnly)->nModeNum = 2;
        as<ChannelModeRecord>(analogOnly)->stModes[0].byAnalog[3] = 8; // AHDH
        as<ChannelModeRecord>(analogOnly)->stModes[1].byAnalog[1] = 4; // AHDL
        QByteArray digitalOnly(int(sizeof(ChannelModeRecord)), '\0');
        as<ChannelModeRecord>(digitalOnly)->nModeNum = 1;
        as<ChannelModeRecord>(digitalOnly)->stModes[0].byDigital[8] = 4; // 960P
        // A mode past the listed ones is not read, nor is a count beyond the table.
        as<ChannelModeRecord>(digitalOnly)->stModes[1].byDigital[3] = 9;
        QByteArray none(int(sizeof(ChannelModeRecord)), '\0');
        QByteArray tooMany = baseRecord();
        as<ChannelModeRecord>(tooMany)->nModeNum = 1000;
        QTest::newRow("analog only") << analogOnly << QStringList{" ", "AHDH", "AHDL"} << true << false;
        QTest::newRow("digital only") << digitalOnly << QStringList{" ", "960P"} << false << true;
        QTest::newRow("both") << baseRecord() << QStringList{" ", "AHDH", "1080N", " ", "1080P", "4M"} << true
                              << true;
        QTest::newRow("no modes") << none << QStringList{} << true << true;
        QTest::newRow("count beyond the table") << tooMany << QStringList{" ", "AHDH", "1080N", " ", "1080P", "4M"}
                                                << true << true;
    }
    void tableBuild()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, header);
        QFETCH(bool, virtualShown);
        QFETCH(bool, netShown);
        load(record);
        QCOMPARE(m_page->headerLabels(), header);
        QStandardItemModel* model = m_page->model();
        QCOMPARE(model->columnCount(), header.size());
        QCOMPARE(model->rowCount(), header.isEmpty() ? 0 : qBound(0, as<ChannelModeRecord>(record)->nModeNum, 32));
        // Exactly one check box per row, in column 0; a zero count reads ".".
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                QCOMPARE(model->item(r, c)->isCheckable(), c == 0);
            for (int c = 1; c < model->columnCount(); ++c) {
                if (header.at(c) != " ")
                    QVERIFY(!model->item(r, c)->text().isEmpty());
            }
        }
        CChannelModeConfig* ui = m_page;
        QCOMPARE(modeChild(ui, "labelVirtualChannel")->isVisibleTo(m_page), virtualShown);
        QCOMPARE(modeChild(ui, "labelNetChannel")->isVisibleTo(m_page), netShown);
        QCOMPARE(modeChild(ui, "widgetSpace")->isVisibleTo(m_page), virtualShown && netShown);
    }

    void cellsAndWidths()
    {
        load(baseRecord());
        QStandardItemModel* model = m_page->model();
        QCOMPARE(model->item(0, 1)->text(), QStringLiteral("8")); // AHDH of mode 0
        QCOMPARE(model->item(1, 1)->text(), QStringLiteral("."));
        QCOMPARE(model->item(0, 3)->text(), QString()); // the digital part's blank column
        QVERIFY(!model->item(0, 3)->isCheckable());
        QCOMPARE(model->item(1, 0)->checkState(), Qt::Checked);
        // 6 columns of an 800-pixel table: 133 each; 20 columns would be 40, so 50.
        QCOMPARE(modeChild<QTableView>(m_page, "tableViewChannelMode")->width(), scaled(800));
        QCOMPARE(modeChild<QTableView>(m_page, "tableViewChannelMode")->columnWidth(0), scaled(800) / 6);
        QByteArray wide(int(sizeof(ChannelModeRecord)), '\0');
        as<ChannelModeRecord>(wide)->nModeNum = 1;
        for (int b = 0; b < 32; ++b)
            as<ChannelModeRecord>(wide)->stModes[0].byAnalog[b] = 1;
        for (int b : {3, 8, 2, 1})
            as<ChannelModeRecord>(wide)->stModes[0].byDigital[b] = 1;
        load(wide);
        QCOMPARE(m_page->headerLabels().size(), 22);
        QCOMPARE(modeChild<QTableView>(m_page, "tableViewChannelMode")->columnWidth(5), 50);
    }

    void playbackLabels_data()
    {
        QTest::addColumn<int>("info");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("def");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both numbers") << 1 << 8 << 4 << "8/4";
        QTest::newRow("default equals max") << 1 << 4 << 4 << "4/-";
        QTest::newRow("no max") << 1 << 0 << 4 << "-/-";
        QTest::newRow("no playback info") << 0 << 8 << 4 << "-/-";
    }
    void playbackLabels()
    {
        QFETCH(int, info);
        QFETCH(int, max);
        QFETCH(int, def);
        QFETCH(QString, shown);
        QByteArray record = baseRecord();
        as<ChannelModeRecord>(record)->bPlaybackInfo = uchar(info);
        as<ChannelModeRecord>(record)->stModes[1].byDigital[Tavu_ChannelMode_PlaybackMax] = uchar(max);
        as<ChannelModeRecord>(record)->stModes[1].byAnalog[Tavu_ChannelMode_PlaybackDefault] = uchar(def);
        load(record);
        CChannelModeConfig* ui = m_page;
        const QString maxText = modeChild(ui, "labelPlayback")->isVisibleTo(m_page) ? modeChild<QLabel>(ui, "labelPlsybackNum")->text() : "-";
        const QString defText =
            modeChild(ui, "labelPlaybackDefault")->isVisibleTo(m_page) ? modeChild<QLabel>(ui, "labelPlaybackDefaultNum")->text() : "-";
        QCOMPARE(maxText + '/' + defText, shown);
    }

    // Which controls show for the custom-module ability, and how the analog tiles are named.
    void abilities_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("xpoe");
        QTest::addColumn<bool>("moduleShown");
        QTest::addColumn<QString>("tiles");
        QTest::newRow("custom module") << true << false << true << "A1 A2 A3 A4* D1* D2 D3 D4";
        QTest::newRow("XPOE analog channels") << true << true << true
                                              << "XPOE1 XPOE2 XPOE3 XPOE4* D1* D2 D3 D4";
        QTest::newRow("no custom module") << false << false << false << "";
    }
    void abilities()
    {
        QFETCH(bool, custom);
        QFETCH(bool, xpoe);
        QFETCH(bool, moduleShown);
        QFETCH(QString, tiles);
        m_page->onButtonGroupClicked(0); // leaves the module as it is
        load(baseRecord(), custom, xpoe);
        CChannelModeConfig* ui = m_page;
        QCOMPARE(modeChild<QCheckBox>(ui, "checkBoxCustom")->isVisibleTo(m_page), moduleShown);
        QCOMPARE(modeChild(ui, "radioFrame")->isVisibleTo(m_page), moduleShown);
        QCOMPARE(modeChild(ui, "moduleFrame")->isVisibleTo(m_page), moduleShown);
        if (moduleShown) {
            QCOMPARE(m_page->moduleSize(), 8);
            QCOMPARE(this->tiles(), tiles);
            QVERIFY(modeChild<QCheckBox>(ui, "checkBoxCustom")->isChecked());
            QVERIFY(m_page->sizeButtons()->button(8)->isChecked());
        }
    }

    // Only the border between the analog block and the digital block switches, while the other
    // kind has room.
    void switchableTiles_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("maxAnalog");
        QTest::addColumn<int>("maxDigital");
        QTest::addColumn<QString>("tiles");
        QTest::newRow("border in the middle") << "AAAADDDD" << 8 << 8 << "A1 A2 A3 A4* D1* D2 D3 D4";
        QTest::newRow("both kinds full") << "AAAADDDD" << 4 << 4 << "A1 A2 A3 A4 D1 D2 D3 D4";
        QTest::newRow("all digital") << "DDDDDDDD" << 8 << 8 << "D1* D2 D3 D4 D5 D6 D7 D8";
        QTest::newRow("all analog") << "AAAAAAAA" << 8 << 8 << "A1 A2 A3 A4 A5 A6 A7 A8*";
        QTest::newRow("no analog room") << "AAAADDDD" << 0 << 8 << "A1 A2 A3 A4 D1 D2 D3 D4";
        QTest::newRow("one channel") << "D" << 8 << 8 << "D1*";
        QTest::newRow("four channels") << "AADD" << 8 << 8 << "A1 A2* D1* D2";
    }
    void switchableTiles()
    {
        QFETCH(QString, kinds);
        QFETCH(int, maxAnalog);
        QFETCH(int, maxDigital);
        QFETCH(QString, tiles);
        QByteArray record = baseRecord();
        as<ChannelModeRecord>(record)->stModules[1].nMaxAnalog = maxAnalog;
        as<ChannelModeRecord>(record)->stModules[1].nMaxDigital = maxDigital;
        as<ChannelModeRecord>(record)->stModules[1].byModuleEnable[0] = 1;
        load(record);
        setKinds(kinds);
        QCOMPARE(this->tiles(), tiles);
    }

    void clickMovesTheBorder()
    {
        load(baseRecord());
        QCOMPARE(tiles(), QStringLiteral("A1 A2 A3 A4* D1* D2 D3 D4"));
        QSignalSpy clicked(m_page->tile(5), &CChnDAModeWnd::updateChannelMode);
        m_page->tile(5)->findChild<QToolButton*>("btnDAChange")->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 5);
        QCOMPARE(tiles(), QStringLiteral("A1 A2 A3 A4 A5* D1* D2 D3"));
        QCOMPARE(m_page->analogCount(), 5);
        // A switch asked for a channel outside the module changes nothing.
        m_page->onUpdateChannelMode(9);
        m_page->onUpdateChannelMode(0);
        QCOMPARE(tiles(), QStringLiteral("A1 A2 A3 A4 A5* D1* D2 D3"));
    }

    // A row other than the device's stored module gets a fresh module of its largest size, with
    // channels 1 to nMaxAnalog analog.
    void pickingARow()
    {
        QByteArray record = baseRecord();
        as<ChannelModeRecord>(record)->stModules[0].nMaxAnalog = 3;
        as<ChannelModeRecord>(record)->stModules[2].byModuleEnable[3] = 0;
        as<ChannelModeRecord>(record)->stModules[2].byModuleEnable[7] = 0;
        load(record);
        m_page->onClickedDevicesTable(m_page->model()->index(0, 2));
        QCOMPARE(m_page->model()->item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(m_page->model()->item(1, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(m_page->selectedMode(), 0);
        QCOMPARE(m_page->moduleSize(), 8);
        QVERIFY(!modeChild<QCheckBox>(m_page, "checkBoxCustom")->isChecked());
        // Three analog channels fill the analog room: only A3 may switch.
        QCOMPARE(tiles(), QStringLiteral("A1 A2 A3* D1 D2 D3 D4 D5"));
        // A row that offers no module hides the module controls.
        m_page->onClickedDevicesTable(m_page->model()->index(2, 0));
        QVERIFY(!modeChild(m_page, "moduleFrame")->isVisibleTo(m_page));
        QVERIFY(!modeChild<QCheckBox>(m_page, "checkBoxCustom")->isVisibleTo(m_page));
        // The device's own row brings the stored module back.
        m_page->onClickedDevicesTable(m_page->model()->index(1, 0));
        QVERIFY(modeChild<QCheckBox>(m_page, "checkBoxCustom")->isChecked());
        QCOMPARE(tiles(), QStringLiteral("A1 A2 A3 A4* D1* D2 D3 D4"));
    }

    // The module rules of a mode are its entry of the module table, the count notwithstanding; a
    // mode past the count leaves the offered sizes as the row before left them.
    void moduleRulesPastTheCount()
    {
        QByteArray record = baseRecord();
        ChannelModeRecord* r = as<ChannelModeRecord>(record);
        r->nModuleNum = 1;
        r->stModules[1].byModuleEnable[7] = 0; // mode 1 (at the count): only 4 channels
        r->stModules[2].nMaxAnalog = 2;
        r->bModuleCustom = 0;
        load(record);
        m_page->onClickedDevicesTable(m_page->model()->index(1, 0));
        QCOMPARE(m_page->moduleSize(), 4);
        QVERIFY(!m_page->sizeButtons()->button(8)->isVisibleTo(m_page));
        // Mode 2 lies past the count: the sizes of mode 1 stay offered, its own rules lay out the tiles.
        m_page->onClickedDevicesTable(m_page->model()->index(2, 0));
        QVERIFY(modeChild(m_page, "moduleFrame")->isVisibleTo(m_page));
        QVERIFY(!m_page->sizeButtons()->button(8)->isVisibleTo(m_page));
        QCOMPARE(m_page->moduleSize(), 4);
        QCOMPARE(tiles(), QStringLiteral("A1 A2* D1 D2"));
    }

    void tileGrid_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("places"); // tile: row,column,rows x columns
        QTest::newRow("6") << 6 << "1:0,0,2x2 2:0,2,1x1 3:1,2,1x1 4:2,2,1x1 5:2,1,1x1 6:2,0,1x1";
        QTest::newRow("8") << 8 << "1:0,0,3x3 2:0,3,1x1 3:1,3,1x1 4:2,3,1x1 5:3,3,1x1 6:3,2,1x1 7:3,1,1x1 8:3,0,1x1";
        QTest::newRow("5") << 5 << "1:0,0,1x1 2:0,1,1x1 3:0,2,1x1 4:0,3,1x1 5:1,0,1x4";
        QTest::newRow("10") << 10
                            << "1:0,0,1x1 2:0,1,1x1 3:0,2,1x1 4:1,0,1x1 5:1,1,1x1 6:1,2,1x1 7:2,0,1x1 8:2,1,1x1 "
                               "9:2,2,1x1 10:3,0,1x1";
    }
    void tileGrid()
    {
        QFETCH(int, size);
        QFETCH(QString, places);
        QByteArray record = baseRecord();
        as<ChannelModeRecord>(record)->stModules[1].nChannelNum = 16;
        load(record);
        m_page->onButtonGroupClicked(size);
        QStringList out;
        QGridLayout* grid = m_page->moduleLayout();
        for (int k = 1; k <= size; ++k) {
            const int index = grid->indexOf(m_page->tile(k));
            QVERIFY2(index >= 0, qPrintable(QString::number(k)));
            int row, column, rows, columns;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            out << QStringLiteral("%1:%2,%3,%4x%5").arg(k).arg(row).arg(column).arg(rows).arg(columns);
        }
        QCOMPARE(out.join(' '), places);
    }

    // What a save writes: the checked mode, the custom flag and the tiles of the first mode's
    // channel count, whether the module is switched on or not; the rest of the channel array goes
    // back as the device sent it. Without the custom-module ability the module goes back as sent.
    void saveWrites_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("curMode");
        QTest::addColumn<int>("moduleFlag");
        QTest::addColumn<QByteArray>("analog"); // the first 8 bytes of byChnAnalog
        const QByteArray received("\1\1\1\1\0\0\0\0", 8);
        QTest::newRow("unchanged") << true << "" << 1 << 1 << received;
        QTest::newRow("tile 5 made analog") << true << "tile5" << 1 << 1 << QByteArray("\1\1\1\1\1\0\0\0", 8);
        QTest::newRow("module switched off") << true << "uncheck" << 1 << 0 << QByteArray("\1\1\1\1\1\0\0\0", 8);
        QTest::newRow("another mode") << true << "row2" << 2 << 0 << QByteArray(8, '\1');
        QTest::newRow("no custom ability") << false << "row0" << 0 << 1 << received;
    }
    void saveWrites()
    {
        QFETCH(bool, custom);
        QFETCH(QString, action);
        QFETCH(int, curMode);
        QFETCH(int, moduleFlag);
        QFETCH(QByteArray, analog);
        QByteArray record = baseRecord();
        std::memset(as<ChannelModeRecord>(record)->byChnAnalog + 8, 0x33, 56);
        load(record, custom);
        if (action == "tile5") {
            m_page->tile(5)->findChild<QToolButton*>("btnDAChange")->click();
        } else if (action == "uncheck") {
            m_page->tile(5)->findChild<QToolButton*>("btnDAChange")->click();
            modeChild<QCheckBox>(m_page, "checkBoxCustom")->click();
        } else if (action == "row2") {
            m_page->onClickedDevicesTable(m_page->model()->index(2, 1));
        } else if (action == "row0") {
            m_page->onClickedDevicesTable(m_page->model()->index(0, 1));
        }
        QByteArray sent;
        sendRecordOf(&sent);
        const ChannelModeRecord* s = as<ChannelModeRecord>(sent);
        QCOMPARE(s->nCurMode, curMode);
        QCOMPARE(int(s->bModuleCustom), moduleFlag);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(s->byChnAnalog), 8), analog);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(s->byChnAnalog) + 8, 56), QByteArray(56, '\x33'));
        QCOMPARE(s->nModuleChnNum, 8);
        const Ranges written = {{int(offsetof(ChannelModeRecord, nCurMode)), int(offsetof(ChannelModeRecord, nCurMode)) + 4},
                                {int(offsetof(ChannelModeRecord, bModuleCustom)), int(offsetof(ChannelModeRecord, bModuleCustom)) + 1},
                                {int(offsetof(ChannelModeRecord, byChnAnalog)), int(offsetof(ChannelModeRecord, byChnAnalog)) + 8}};
        QCOMPARE(diffOutside(sent, record, written), QString());
    }

    void tileAlone()
    {
        QWidget parent;
        CChnDAModeWnd tile(&parent, 7);
        QCOMPARE(tile.channelText(), QString());
        QVERIFY(!tile.isBtnVisible());
        QSignalSpy clicked(&tile, &CChnDAModeWnd::updateChannelMode);
        tile.m_nChannelMode = 1;
        tile.setDAStatus(true);
        tile.on_btnDAChange_clicked();
        QCOMPARE(tile.daStatus(), 0);
        tile.on_btnDAChange_clicked();
        QCOMPARE(tile.daStatus(), 1);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).at(0).toInt(), 7);
        QCOMPARE(tile.m_nChannelMode, 1); // the page, not the tile, flips the mode
    }

    // The tile's sizes follow the GUI scale.
    void tileSizes_data() { addGuiScaleRows(); }
    void tileSizes()
    {
        QFETCH(float, scale);
        GuiScale guiScale(scale);
        auto s = [scale](int n) { return int(n * scale); };
        QWidget parent;
        CChnDAModeWnd tile(&parent, 7);
        QCOMPARE(modeChild<QFrame>(&tile, "frame")->maximumHeight(), s(18));
        QCOMPARE(modeChild<QToolButton>(&tile, "btnDAChange")->size(), QSize(s(40), s(16)));
        QCOMPARE(modeChild<QToolButton>(&tile, "btnDAChange")->iconSize(), QSize(s(40), s(16)));
        QCOMPARE(modeChild<QLayout>(&tile, "horizontalLayout")->contentsMargins(), QMargins(0, 0, s(5), s(2)));
    }
};

KESTO_TEST(TestChannelMode)
#include "tst_channelmode.moc"
