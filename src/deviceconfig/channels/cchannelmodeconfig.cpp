/*
 * Shows the device's channel modes as a table, one row per mode, and lets the user choose one and
 * arrange its analog and digital channels as tiles. An answer arrives in onUpdateConfig, which
 * fills the table, records the selected mode in m_nSelMode and, where the device has the
 * custom-module ability, restores the stored arrangement through CustomInit. A click on a row or a
 * size button leads through SetChannelMode, which sets kinds and layout, to RefushAllChannelMode,
 * which shows and numbers the tiles. The tiles' m_nChannelMode holds the working state (1 analog,
 * 0 digital) until onSaveConfig writes it to the record.
 */
#include "deviceconfig/channels/cchannelmodeconfig.h"
#include "ui_cchannelmodeconfig.h"

#include "deviceconfig/channels/cchndamodewnd.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cmath>

namespace {

// The initialiser registers the page's factory while the program's static objects are built; the
// bool exists only so that this call is made.
const bool cChannelModeConfigRegistered = CConfigPageRegistry::add({ConfigFunction_ChannelMode},
                                                 [](QWidget* parent) { return new CChannelModeConfig(parent); });

struct ModeColumn {
    const char* name;
    int nByte; // position in tagTavu_ChannelModeItem
};

// Analog columns in table order (names translated), then the digital ones (names as they are).
const ModeColumn kAnalogColumns[] = {
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDH"), 35}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "1080N"), 44},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDM"), 34}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "AHDL"), 33},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "D1"), 32},   {QT_TRANSLATE_NOOP("CChannelModeConfig", "HD1"), 37},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "CIF"), 36},  {QT_TRANSLATE_NOOP("CChannelModeConfig", "4M"), 45},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "720N"), 46}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "3M"), 41},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "5M"), 42},   {QT_TRANSLATE_NOOP("CChannelModeConfig", "4K"), 48},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "3M_N"), 49}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "4M_N"), 50},
    {QT_TRANSLATE_NOOP("CChannelModeConfig", "5M_N"), 51}, {QT_TRANSLATE_NOOP("CChannelModeConfig", "4K_N"), 52},
};
const ModeColumn kDigitalColumns[] = {
    {"1080P", 3}, {"960P", 8}, {"720P", 2},  {"960H", 1},  {"D1", 0},    {"3M", 9},    {"5M", 10},   {"1080N", 12},
    {"4M", 13},   {"720N", 14}, {"4K", 16},  {"3M_N", 17}, {"4M_N", 18}, {"5M_N", 19}, {"4K_N", 20},
};

// Each size needs a radio button named "radioBtn" plus the number in the form, and is also that
// button's id in the group. Keep the list ascending: onClickedDevicesTable takes the last offered
// size as the largest.
const int kModuleSizes[] = {1, 2, 3, 4, 6, 8, 9, 10, 12, 16, 20, 24, 25, 32, 64};

// Positions 0 to 31 lie in byDigital and those from 32 on in byAnalog, so AHDH at 35 reads
// byAnalog[3] and 1080P at 3 reads byDigital[3].
unsigned char modeByte(const tagTavu_ChannelModeItem& item, int nByte)
{
    return nByte < 32 ? item.byDigital[nByte] : item.byAnalog[nByte - 32];
}

QStandardItem* countItem(int nCount)
{
    auto* item = new QStandardItem(nCount > 0 ? QString::number(nCount) : QStringLiteral("."));
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Without a box the item is a plain blank cell; onSaveConfig tests isCheckable to tell the two
// apart.
QStandardItem* checkItem(bool bWithBox, bool bChecked)
{
    auto* item = new QStandardItem(QString());
    item->setEditable(false);
    if (bWithBox) {
        item->setCheckable(true);
        item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

} // namespace

CChannelModeConfig::CChannelModeConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CChannelModeConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CChannelModeConfig"));
    ui->setupUi(this);
    limitUi();
    m_pConfig = initRecord<tagTavu_ChannelModeInfo>(Tavu_Cfg_ChannelMode);
    // No mode is selected until an answer comes, so selectedModule gives null until then.
    m_nSelMode = -1;
    m_pModel = new QStandardItemModel(this);
    ui->tableViewChannelMode->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableViewChannelMode->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ui->tableViewChannelMode, &QTableView::clicked, this, &CChannelModeConfig::onClickedDevicesTable);
    ui->toolButtonApply->hide();
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);

    m_pButtonGroup = new QButtonGroup(this);
    for (int size : kModuleSizes) {
        auto* button = findChild<QRadioButton*>(QStringLiteral("radioBtn%1").arg(size));
        Q_ASSERT(button);
        m_pButtonGroup->addButton(button, size);
    }
    ui->radioBtn1->setEnabled(false);
    // idClicked, like the check box's clicked, comes only from a user's click. Code that calls
    // setChecked must therefore call the handler itself, as CustomInit and onClickedDevicesTable
    // do.
    connect(m_pButtonGroup, &QButtonGroup::idClicked, this,
            &CChannelModeConfig::onButtonGroupClicked);
    connect(ui->checkBoxCustom, &QCheckBox::clicked, this, &CChannelModeConfig::onCheckBoxCustomClicked);
    // Sixteen tiles are made in advance and kept hidden; SetChannelMode adds more when a module
    // has more channels.
    for (int channel = 1; channel <= 16; ++channel)
        addTile(channel)->hide();
}

CChannelModeConfig::~CChannelModeConfig()
{
    delete ui;
}

void CChannelModeConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout_3, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout_3, 15, 15);
    CFixedSize::width({ui->tableViewChannelMode}, 800);
    CFixedSize::height({ui->checkBoxCustom}, 22);
    ui->moduleFrame->setMinimumHeight(scaled(200));
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

// The tile is a child of moduleFrame, which owns it, and is filed under its channel number from 1.
// Channels must be added without gaps, since SetChannelMode derives the next number from the map's
// size.
CChnDAModeWnd* CChannelModeConfig::addTile(int nChannel)
{
    auto* tile = new CChnDAModeWnd(ui->moduleFrame, nChannel);
    connect(tile, &CChnDAModeWnd::updateChannelMode, this, &CChannelModeConfig::onUpdateChannelMode);
    m_mapChnWnd.insert(nChannel, tile);
    return tile;
}

bool CChannelModeConfig::customAbility() const
{
    return _commonInfo.pAbility && CRecordFields::flag(_commonInfo.pAbility[Tavu_Ability_CustomChannelModule]);
}

int CChannelModeConfig::modeCount() const
{
    return CRecordFields::clampCount(m_pConfig->nModeNum, MaxModes);
}

// The mode number also indexes the module entries. The result is null while no mode in range is
// selected, so callers must test it.
const tagTavu_ChannelModuleItem* CChannelModeConfig::selectedModule() const
{
    if (m_nSelMode < 0 || m_nSelMode >= MaxModes)
        return nullptr;
    return &m_pConfig->stModules[m_nSelMode];
}

void CChannelModeConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

void CChannelModeConfig::setModuleVisible(bool bVisible)
{
    ui->moduleFrame->setVisible(bVisible);
    ui->checkBoxCustom->setVisible(bVisible);
    ui->radioFrame->setVisible(bVisible);
}

void CChannelModeConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update ChannelModeConfig";
    onEnableAllControl(nResult != 0);
    // setTableViewInfo only hides these captions, so they are shown again first; otherwise one
    // hidden by an earlier answer would stay away.
    ui->labelVirtualChannel->show();
    ui->widgetSpace->show();
    ui->labelNetChannel->show();
    // The current mode comes from the device and is used as an array index below, so a value out
    // of range falls back to mode 0.
    if (m_pConfig->nCurMode < 0 || m_pConfig->nCurMode >= MaxModes)
        m_pConfig->nCurMode = 0;
    setTableViewInfo();
    // Must come before CustomInit, which works on the m_nSelMode set here.
    showPlaybackInfo(m_pConfig->nCurMode);

    const bool custom = customAbility();
    setModuleVisible(custom);
    ui->checkBoxCustom->setChecked(CRecordFields::flag(m_pConfig->bModuleCustom));
    if (custom)
        CustomInit();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Builds the table from the record: a resolution gets a column only if at least one mode has a
// count above 0 for it. Analog columns come first, then digital ones, each group led by a blank
// column. With AHDH, D1 and digital 1080P in use the header is blank, AHDH, D1, blank, 1080P. Rows
// are added in mode order, and onClickedDevicesTable and onSaveConfig rely on the row number being
// the mode number.
void CChannelModeConfig::setTableViewInfo()
{
    m_listHeader.clear();
    const int modes = modeCount();
    auto used = [&](const ModeColumn& c) {
        for (int m = 0; m < modes; ++m) {
            if (modeByte(m_pConfig->stModes[m], c.nByte) > 0)
                return true;
        }
        return false;
    };
    QVector<const ModeColumn*> analog;
    QVector<const ModeColumn*> digital;
    for (const ModeColumn& c : kAnalogColumns) {
        if (used(c))
            analog << &c;
    }
    for (const ModeColumn& c : kDigitalColumns) {
        if (used(c))
            digital << &c;
    }
    const bool hasAnalog = !analog.isEmpty();
    const bool hasDigital = !digital.isEmpty();
    if (hasAnalog) {
        m_listHeader << QStringLiteral(" ");
        for (const ModeColumn* c : analog)
            m_listHeader << tr(c->name);
    }
    if (hasDigital) {
        m_listHeader << QStringLiteral(" ");
        for (const ModeColumn* c : digital)
            m_listHeader << QString::fromLatin1(c->name);
    }

    // clear() drops the header labels along with the rows, so the labels are set after it.
    m_pModel->clear();
    m_pModel->setHorizontalHeaderLabels(m_listHeader);
    QTableView* table = ui->tableViewChannelMode;
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    table->setModel(m_pModel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int columns = m_listHeader.size();
    // The table's width is shared out evenly but not below 50: at 800 wide, 5 columns get 160
    // each, while 20 columns would get 40 and are given 50. The test on columns also avoids a
    // division by zero when no resolution is in use.
    const int width = columns > 0 && table->width() / columns > 50 ? table->width() / columns : 50;
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, width);
    // With only one kind of channel, the other kind's caption and the gap between them have
    // nothing to label.
    if (hasAnalog && !hasDigital) {
        ui->widgetSpace->hide();
        ui->labelNetChannel->hide();
    } else if (hasDigital && !hasAnalog) {
        ui->labelVirtualChannel->hide();
        ui->widgetSpace->hide();
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);

    for (int m = 0; m < modes; ++m) {
        const tagTavu_ChannelModeItem& mode = m_pConfig->stModes[m];
        const bool current = m == m_pConfig->nCurMode;
        QList<QStandardItem*> row;
        if (hasAnalog) {
            row << checkItem(true, current);
            for (const ModeColumn* c : analog)
                row << countItem(modeByte(mode, c->nByte));
        }
        if (hasDigital) {
            // The box must sit in column 0, where the click and save code looks for it, so the
            // digital group carries it only when there is no analog group before it.
            row << checkItem(!hasAnalog, current);
            for (const ModeColumn* c : digital)
                row << countItem(modeByte(mode, c->nByte));
        }
        m_pModel->appendRow(row);
    }
}

// Selects the mode for the module code as well as showing its playback counts. A maximum of 0
// hides all four labels; a default equal to the maximum is not repeated. So 16 with default 8
// shows both numbers, and 16 with default 16 shows only the first.
void CChannelModeConfig::showPlaybackInfo(int nMode)
{
    m_nSelMode = nMode;
    const bool inRange = nMode >= 0 && nMode < MaxModes;
    const int max = inRange ? m_pConfig->stModes[nMode].byDigital[Tavu_ChannelMode_PlaybackMax] : 0;
    const int def = inRange ? m_pConfig->stModes[nMode].byAnalog[Tavu_ChannelMode_PlaybackDefault] : 0;
    if (CRecordFields::flag(m_pConfig->bPlaybackInfo) && max != 0) {
        ui->labelPlayback->show();
        ui->labelPlsybackNum->show();
        ui->labelPlsybackNum->setText(QStringLiteral("%1").arg(max));
        const bool same = def == max;
        ui->labelPlaybackDefault->setVisible(!same);
        ui->labelPlaybackDefaultNum->setVisible(!same);
        if (!same)
            ui->labelPlaybackDefaultNum->setText(QStringLiteral("%1").arg(def));
    } else {
        ui->labelPlayback->hide();
        ui->labelPlsybackNum->hide();
        ui->labelPlaybackDefault->hide();
        ui->labelPlaybackDefaultNum->hide();
    }
}

void CChannelModeConfig::uncheckSizeButtons()
{
    // The exclusive group keeps one button checked; lifted for the moment of clearing.
    m_pButtonGroup->setExclusive(false);
    for (QAbstractButton* b : m_pButtonGroup->buttons())
        b->setChecked(false);
    m_pButtonGroup->setExclusive(true);
}

void CChannelModeConfig::onClickedDevicesTable(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The boxes act as an exclusive choice: the clicked row is checked and the others are cleared,
    // whichever column was clicked.
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        if (QStandardItem* item = m_pModel->item(r, 0))
            item->setCheckState(r == index.row() ? Qt::Checked : Qt::Unchecked);
    }
    ui->tableViewChannelMode->setCurrentIndex(index);
    showPlaybackInfo(index.row());
    if (!customAbility())
        return;
    // Back on the device's current mode with a custom arrangement stored, the stored arrangement
    // is shown again in place of the defaults.
    if (index.row() == m_pConfig->nCurMode && CRecordFields::flag(m_pConfig->bModuleCustom)) {
        CustomInit();
        return;
    }
    ui->checkBoxCustom->setEnabled(true);
    ui->checkBoxCustom->setChecked(false);
    onCheckBoxCustomClicked();
    // Clears the old choice first, so that no size stays checked when the new mode offers none.
    uncheckSizeButtons();
    SetChannelView(m_nSelMode);
    int largest = 0;
    for (int size : kModuleSizes) {
        // isVisibleTo asks whether the button would show if radioFrame did. Plain isVisible would
        // be false for every button while the frame is hidden, as it is after a mode without
        // sizes.
        if (m_pButtonGroup->button(size)->isVisibleTo(ui->radioFrame))
            largest = size;
    }
    if (largest > 0) {
        m_pButtonGroup->button(largest)->setChecked(true);
        onButtonGroupClicked(largest);
    }
    setModuleVisible(largest > 0);
}

void CChannelModeConfig::SetChannelView(int nMode)
{
    // A mode past the module entries leaves the offered sizes as they are.
    if (nMode < 0 || nMode > m_pConfig->nModuleNum)
        return;
    m_bHasModule = false;
    const tagTavu_ChannelModuleItem* module = nMode < MaxModes ? &m_pConfig->stModules[nMode] : nullptr;
    for (int size : kModuleSizes) {
        // Byte size - 1 tells whether a size is offered: 16 is read from byModuleEnable[15], and
        // only the value 1 counts. The m_bHasModule gathered here also decides in
        // RefushChannelMode whether tiles may show their switch button.
        const bool offered = module && module->byModuleEnable[size - 1] == 1;
        m_pButtonGroup->button(size)->setVisible(offered);
        m_bHasModule = m_bHasModule || offered;
    }
    setModuleVisible(m_bHasModule);
}

void CChannelModeConfig::onCheckBoxCustomClicked()
{
    const bool on = ui->checkBoxCustom->isChecked();
    ui->radioFrame->setEnabled(on);
    ui->moduleFrame->setEnabled(on);
}

// Takes up a split of id tiles. m_nModuleNum is set first because RefushAllChannelMode counts and
// shows by it; an id out of range changes nothing. SetChannelMode puts the kinds back to their
// defaults, so switches made by hand are lost.
void CChannelModeConfig::onButtonGroupClicked(int id)
{
    if (id < 1 || id > MaxModuleChannels)
        return;
    m_nModuleNum = id;
    SetChannelMode(id);
    RefushAllChannelMode();
}

// Gives the channels of the selected module their default kinds, analog up to nMaxAnalog and
// digital after it: with 8 channels and nMaxAnalog 4, tiles 1 to 4 are analog and 5 to 8 digital.
// This covers all the module's channels, not just the nChnNum laid out, because onSaveConfig also
// writes tiles that are not shown. Without a module no kind changes.
void CChannelModeConfig::SetChannelMode(int nChnNum)
{
    for (CChnDAModeWnd* tile : qAsConst(m_mapChnWnd))
        tile->hide();
    const tagTavu_ChannelModuleItem* module = selectedModule();
    const int channels = module ? CRecordFields::clampCount(module->nChannelNum, MaxModuleChannels) : 0;
    while (m_mapChnWnd.size() < channels)
        addTile(m_mapChnWnd.size() + 1);
    for (int k = 1; k <= channels; ++k)
        m_mapChnWnd[k]->m_nChannelMode = k <= module->nMaxAnalog ? 1 : 0;
    updateLayout(nChnNum);
    for (CChnDAModeWnd* tile : qAsConst(m_mapChnWnd))
        tile->setDAStatus(tile->m_nChannelMode == 1);
}

void CChannelModeConfig::updateLayout(int n)
{
    // A widget holds one layout at a time, so the old one must go before the new one is set. The
    // tiles belong to moduleFrame and survive the deletion.
    delete m_pModuleLayout;
    m_pModuleLayout = new QGridLayout(ui->moduleFrame);
    m_pModuleLayout->setContentsMargins(0, 0, 0, 0);
    m_pModuleLayout->setSpacing(0);
    auto place = [&](int channel, int row, int column, int rows = 1, int columns = 1) {
        if (CChnDAModeWnd* tile = m_mapChnWnd.value(channel, nullptr))
            m_pModuleLayout->addWidget(tile, row, column, rows, columns);
    };
    switch (n) {
    case 2:
    case 3:
        for (int i = 1; i <= n; ++i)
            place(i, 0, i - 1);
        break;
    // Four tiles in the top row, the fifth across the whole width below them.
    case 5:
        for (int i = 1; i <= 4; ++i)
            place(i, 0, i - 1);
        place(5, 1, 0, 1, 4);
        break;
    // Tile 1 takes a 2 by 2 block; the others run down the right column and back along the bottom
    // row. Size 8 does the same around a 3 by 3 block.
    case 6:
        place(1, 0, 0, 2, 2);
        place(2, 0, 2);
        place(3, 1, 2);
        place(4, 2, 2);
        place(5, 2, 1);
        place(6, 2, 0);
        break;
    case 8:
        place(1, 0, 0, 3, 3);
        place(2, 0, 3);
        place(3, 1, 3);
        place(4, 2, 3);
        place(5, 3, 3);
        place(6, 3, 2);
        place(7, 3, 1);
        place(8, 3, 0);
        break;
    // Two 3 by 3 blocks side by side fill six columns, and the other 18 tiles follow in three rows
    // of six: tile 9 lands in row 4, column 0.
    case 20:
        place(1, 0, 0, 3, 3);
        place(2, 0, 3, 3, 3);
        for (int i = 3; i <= 20; ++i)
            place(i, 3 + (i - 3) / 6, (i - 3) % 6);
        break;
    default: {
        // The column count is the square root rounded down, with as many rows as needed: 16 gives
        // 4 by 4, while 10 gives 3 columns with tile 10 alone in the fourth row.
        const int side = n > 0 ? int(std::sqrt(double(n))) : 1;
        for (int i = 1; i <= n; ++i)
            place(i, (i - 1) / side, (i - 1) % side);
        break;
    }
    }
}

void CChannelModeConfig::RefushAllChannelMode()
{
    // The analog tiles must be counted before the second loop, because RefushChannelMode subtracts
    // the count to number the digital ones.
    m_nAnalogNum = 0;
    for (int k = 1; k <= m_nModuleNum; ++k) {
        if (CChnDAModeWnd* tile = m_mapChnWnd.value(k, nullptr))
            m_nAnalogNum += tile->m_nChannelMode == 1 ? 1 : 0;
    }
    for (auto it = m_mapChnWnd.cbegin(); it != m_mapChnWnd.cend(); ++it) {
        if (it.key() > m_nModuleNum) {
            it.value()->hide();
        } else {
            it.value()->show();
            RefushChannelMode(it.key());
        }
    }
}

void CChannelModeConfig::RefushChannelMode(int nChm)
{
    CChnDAModeWnd* tile = m_mapChnWnd.value(nChm, nullptr);
    if (nChm < 1 || !tile)
        return;
    tile->setBtnVisible(CheckChannelModule(nChm) && m_bHasModule);
    const bool xpoe = _commonInfo.pAbility && CRecordFields::flag(_commonInfo.pAbility[Tavu_Ability_XPoeChannels]);
    const bool analog = tile->m_nChannelMode == 1;
    const QString prefix = analog ? (xpoe ? tr("XPOE") : tr("A")) : tr("D");
    // Digital channels are numbered from 1 after the analog ones: with 4 analog tiles, channel 5
    // is shown as D1. This holds because CheckChannelModule offers a switch only where it keeps
    // the analog tiles in front.
    const int number = tile->m_nChannelMode != 0 ? nChm : nChm - m_nAnalogNum;
    tile->setChannelText(QStringLiteral("%1%2").arg(prefix).arg(number));
}

// Tells whether a tile may switch its kind. Only the tiles at the border between the analog run
// and the digital run may, so the analog channels stay in front: in A A D D, tiles 2 and 3 qualify
// and tiles 1 and 4 do not. The module's limits on each kind are applied at the end and can still
// refuse.
bool CChannelModeConfig::CheckChannelModule(int nChannel)
{
    const int p = m_nModuleNum;
    const tagTavu_ChannelModuleItem* module = selectedModule();
    if (nChannel < 1 || nChannel > p || !module)
        return false;
    // A module with only one kind leaves nothing to switch to.
    if (module->nMaxAnalog == 0 || module->nMaxDigital == 0)
        return false;
    // The kind of a tile; -1 for a channel without a tile.
    auto kind = [&](int k) {
        CChnDAModeWnd* tile = m_mapChnWnd.value(k, nullptr);
        return tile ? tile->m_nChannelMode : -1;
    };
    if (kind(nChannel) < 0)
        return false;
    if (p == 1)
        return true;

    bool result = true;
    if (nChannel > 1 && nChannel < p) {
        const int before = kind(nChannel - 1);
        const int after = kind(nChannel + 1);
        result = before >= 0 && after >= 0 && before != after;
    } else if (nChannel == p) {
        // The last tile may switch when its neighbour is analog: in A A A A it can turn digital,
        // and in A A A D it can turn back. A digital neighbour means the border lies further
        // forward.
        if (kind(p - 1) == 0) {
            result = false;
        } else if (kind(p) == kind(p - 1)) {
            for (int k = p - 2; k >= 2 && result; --k)
                result = kind(k) == kind(p - 1);
        }
    } else { // nChannel == 1 < p
        // The first tile mirrors the last: it may switch only when tile 2 is digital, as in D D D
        // D or A D D D.
        if (kind(2) == 1) {
            result = false;
        } else if (kind(1) == kind(2)) {
            for (int k = 3; k <= p - 1 && result; ++k)
                result = kind(k) == kind(2);
        }
    }

    int analog = 0;
    int digital = 0;
    for (int k = 1; k <= p; ++k) {
        if (kind(k) == 1)
            ++analog;
        else
            ++digital;
    }
    // Switching an analog tile adds a digital one, so it is refused once the digital limit is
    // reached. With 8 tiles and nMaxDigital 4, a fourth digital tile is still allowed and a fifth
    // is not. The next test does the same for analog.
    if (kind(nChannel) == 1 && digital >= module->nMaxDigital)
        return false;
    if (kind(nChannel) == 0 && analog >= module->nMaxAnalog)
        return false;
    return result;
}

void CChannelModeConfig::onUpdateChannelMode(int nId)
{
    ChangeChannelMode(nId);
    // One switch moves the border and the numbering, so all tiles are refreshed: when A A D D
    // becomes A A A D, tile 4 changes from D2 to D1.
    RefushAllChannelMode();
}

void CChannelModeConfig::ChangeChannelMode(int nChm)
{
    if (nChm < 1 || nChm > m_nModuleNum)
        return;
    if (CChnDAModeWnd* tile = m_mapChnWnd.value(nChm, nullptr))
        tile->m_nChannelMode = 1 - tile->m_nChannelMode;
}

// Restores the arrangement held in the record. The order matters: onButtonGroupClicked lays out
// the tiles but resets their kinds to the defaults, so the stored kinds are written after it, and
// the tiles are then refreshed to match.
void CChannelModeConfig::CustomInit()
{
    const int stored = m_pConfig->nModuleChnNum;
    ui->checkBoxCustom->setChecked(CRecordFields::flag(m_pConfig->bModuleCustom));
    // 0 marks a stored size out of range; onSaveConfig tests for it and leaves the record's size
    // alone.
    m_nModuleNum = stored >= 1 && stored <= MaxModuleChannels ? stored : 0;
    onCheckBoxCustomClicked();
    SetChannelView(m_nSelMode);
    onButtonGroupClicked(stored);
    for (auto it = m_mapChnWnd.begin(); it != m_mapChnWnd.end(); ++it) {
        const int k = it.key();
        if (k > MaxModuleChannels)
            continue;
        // Read as signed, so byte 255 becomes -1; the mask in onSaveConfig turns it back into 255.
        const signed char mode = static_cast<signed char>(m_pConfig->byChnAnalog[k - 1]);
        it.value()->m_nChannelMode = mode;
        it.value()->setDAStatus(mode != 0);
    }
    uncheckSizeButtons();
    // button() gives null for a size without a radio button, such as 5, and then none is checked.
    if (QAbstractButton* button = m_pButtonGroup->button(stored)) {
        button->setChecked(true);
        RefushAllChannelMode();
    }
}

void CChannelModeConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // Takes the mode from the row whose box is checked; if none is, the record keeps its current
    // mode.
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        QStandardItem* item = m_pModel->item(r, 0);
        if (item && item->isCheckable() && item->checkState() == Qt::Checked) {
            m_pConfig->nCurMode = r;
            break;
        }
    }
    // Without the custom-module ability nothing sets the tiles: the module bytes go back as the
    // device sent them.
    if (customAbility()) {
        m_pConfig->bModuleCustom = CRecordFields::flagByte(ui->checkBoxCustom->isChecked());
        const int channels = CRecordFields::clampCount(m_pConfig->stModules[0].nChannelNum, MaxModuleChannels);
        for (int i = 0; i < channels; ++i) {
            if (CChnDAModeWnd* tile = m_mapChnWnd.value(i + 1, nullptr))
                m_pConfig->byChnAnalog[i] = static_cast<unsigned char>(tile->m_nChannelMode & 0xff);
        }
        // A stored size outside 1 to 64 was never taken up: it goes back as it came.
        if (m_nModuleNum >= 1 && m_nModuleNum <= MaxModuleChannels)
            m_pConfig->nModuleChnNum = m_nModuleNum;
    }
    trySaveConfig();
}
