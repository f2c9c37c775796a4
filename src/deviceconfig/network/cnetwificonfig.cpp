/*
 * Runs the wireless page: it fills the form from the device record, lists the networks a search
 * finds and writes the form back on a save. A search hands out the address of the page's own
 * buffer, and the answer slot builds the list from that buffer. Clicking a row copies its entry
 * into m_picked, and the next save lays that copy over the record. An update, a new search and a
 * search answer each drop the pick. The enabled state of the address boxes follows the Wi-Fi and
 * DHCP boxes together, whichever of them changes.
 */
#include "deviceconfig/network/cnetwificonfig.h"
#include "ui_cnetwificonfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetwifirules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstring>

namespace {

// Evaluated during static initialisation, so the tab is registered before a container asks for its
// pages.
const bool cNetWifiConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 18, QT_TRANSLATE_NOOP("CNetworkConfig", "Wifi"),
                                                  Tavu_Ability_NetWifi,
                                                  [](QWidget* parent) { return new CNetWifiConfig(parent); });

} // namespace

CNetWifiConfig::CNetWifiConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CNetWifiConfig), m_pWifiDevices(new tagTavu_NetWifiDeviceAll)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetWifiConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetWifiConfig>(Tavu_Cfg_NetWifi);
    // The buffer must read as empty before the first search: a count of zero makes networkCount()
    // return 0, so onClickedRow() accepts no row.
    std::memset(m_pWifiDevices.get(), 0, sizeof *m_pWifiDevices);
    std::memset(&m_picked, 0, sizeof m_picked);

    m_wifiModel = new QStandardItemModel(0, 3, this);
    m_wifiModel->setHorizontalHeaderLabels({tr("SSID"), tr("AuthMode"), tr("Signal")});
    QTableView* list = ui->tableViewAPList;
    list->setModel(m_wifiModel);
    for (int column = 0; column < 3; ++column)
        list->setColumnWidth(column, scaled(150));
    list->horizontalHeader()->setStretchLastSection(true);
    // This only draws the arrow and does not sort. Row n has to remain entry n of the search
    // answer, because onClickedRow() uses the row number as an index into the buffer.
    list->horizontalHeader()->setSortIndicatorShown(true);
    list->verticalHeader()->setVisible(false);
    list->verticalHeader()->setDefaultSectionSize(20);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // The order of the entries is the stored coding: index 0 is hex and index 1 is ASCII, and the
    // save writes the index itself. Filling the box before the signals are connected keeps
    // onIndexChangedKeyType() from running here.
    ui->comboBoxKeyType->clear();
    ui->comboBoxKeyType->addItem(tr("Hex"));
    ui->comboBoxKeyType->addItem(tr("ASCII"));
    ui->toolButtonSearch->setObjectName(QStringLiteral("CommonToolButton"));

    // The network name is never typed: it comes from the record or from a picked network.
    ui->lineEditSSID->setEnabled(false);
    ui->comboBoxKeyType->hide();
    ui->comboBoxEncrypType->hide();
    ui->labelEncrypType->hide();

    connect(ui->checkBoxEnableWifi, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedWifi);
    connect(ui->checkBoxEnableNetDHCP, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedDHCP);
    connect(ui->comboBoxKeyType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetWifiConfig::onIndexChangedKeyType);
    connect(ui->toolButtonSearch, &QToolButton::clicked, this, &CNetWifiConfig::onbtnSearch);
    connect(ui->tableViewAPList, &QTableView::clicked, this, &CNetWifiConfig::onClickedRow);
}

CNetWifiConfig::~CNetWifiConfig()
{
    delete ui;
}

void CNetWifiConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->toolButtonSearch}, 75, 25);
    CFixedSize::size({ui->checkBoxEnableWifi, ui->checkBoxEnableNetDHCP, ui->lineEditSSID, ui->lineEditPPPoEPassWord,
                      ui->comboBoxEncrypType, ui->comboBoxKeyType, ui->lineEditIPAddress, ui->lineEditNetMask,
                      ui->lineEditDefaultGateWay},
                     150, 22);
    CFixedSize::width({ui->tableViewAPList}, 500);
}

void CNetWifiConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

// After this selectedNetwork() returns null and a save keeps the network already in the record.
// The visible selection goes too, so the list does not suggest a pick that no longer counts.
void CNetWifiConfig::clearPick()
{
    m_bPicked = false;
    std::memset(&m_picked, 0, sizeof m_picked);
    ui->tableViewAPList->clearSelection();
}

// Callers pass true only when Wi-Fi is on and DHCP is off; a fixed address has no use otherwise.
void CNetWifiConfig::setAddressEditorsEnabled(bool bEnable)
{
    for (CMyIpAddrEdit* e : {ui->lineEditIPAddress, ui->lineEditNetMask, ui->lineEditDefaultGateWay})
        e->setEnabled(bEnable);
}

// Fills the form in an order that matters, since setting a box can run the slots below, which in
// turn change other boxes. The answer is checked first, so one meant for another type, device or
// channel leaves the form and the pick alone.
void CNetWifiConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const tagTavu_NetWifiConfig& r = *m_pRecord;
    qCDebug(lcConfig) << "updateWIFIConfig";
    onEnableAllControl(nResult != 0);
    // The form now shows the record: an earlier pick no longer applies.
    clearPick();

    // DHCP starts unchecked so that onstateChangedWifi() judges the address boxes by the Wi-Fi
    // state alone. Checking it at the end is then a real change, and its signal disables the
    // boxes; if the record has DHCP off, no signal is needed.
    ui->checkBoxEnableNetDHCP->setChecked(false);
    ui->lineEditSSID->setEnabled(false);
    const bool on = CRecordFields::flag(r.bEnable);
    ui->checkBoxEnableWifi->setChecked(on);
    // Called directly because setChecked() emits nothing when the state stays the same, while the
    // enabled states were just changed by onEnableAllControl().
    onstateChangedWifi(on ? 1 : 0);
    ui->lineEditSSID->setText(CRecordFields::text(r.szSSID));
    ui->lineEditIPAddress->setText(CNetAddressRules::fieldText(r.dwIP));
    ui->lineEditNetMask->setText(CNetAddressRules::fieldText(r.dwSubmask));
    ui->lineEditDefaultGateWay->setText(CNetAddressRules::fieldText(r.dwGateway));
    ui->lineEditPPPoEPassWord->setText(CRecordFields::text(r.szPassword));
    m_wifiModel->removeRows(0, m_wifiModel->rowCount());

    ui->comboBoxEncrypType->clear();
    const QString encryption = CRecordFields::text(r.szEncrypType);
    if (!encryption.isEmpty())
        ui->comboBoxEncrypType->addItem(encryption);
    // For anything but WEP the key type is fixed at ASCII and hidden. If hex was shown before,
    // moving the index from 0 to 1 while m_nKeyType is still 0 makes onIndexChangedKeyType() empty
    // the key, hence the second setText() further down.
    if (!CNetWifiRules::isWep(r.szEncrypType)) {
        ui->comboBoxKeyType->setCurrentIndex(1);
        m_nKeyType = 1;
        ui->comboBoxKeyType->hide();
        ui->labelKeyType->hide();
    } else {
        // A stored key type the box does not hold shows no selection.
        const int keyType = r.nKeyType == 0 || r.nKeyType == 1 ? r.nKeyType : -1;
        // A stored value of 5 becomes -1, which the slot ignores. Saving in that state stores
        // ASCII, since savedKeyType() returns 0 only for a shown index of 0.
        ui->comboBoxKeyType->setCurrentIndex(keyType);
        m_nKeyType = keyType;
        ui->comboBoxKeyType->show();
        ui->labelKeyType->show();
    }
    ui->comboBoxEncrypType->setCurrentIndex(0);
    // The key type change above may have emptied the key.
    ui->lineEditPPPoEPassWord->setText(CRecordFields::text(r.szPassword));

    // A device without DHCP support hides the box, and onSaveConfig() then leaves bDHCPEnable
    // alone.
    ui->checkBoxEnableNetDHCP->setVisible(CRecordFields::flag(r.bSupportDHCP));
    ui->checkBoxEnableNetDHCP->setChecked(CRecordFields::flag(r.bDHCPEnable));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Receives 0 or 2 from the check box signal and 0 or 1 from onUpdateConfig(), so every positive
// value means on. Negative values are ignored.
void CNetWifiConfig::onstateChangedWifi(int nState)
{
    if (nState < 0)
        return;
    const bool on = nState > 0;
    ui->lineEditPPPoEPassWord->setEnabled(on);
    ui->comboBoxEncrypType->setEnabled(on);
    ui->comboBoxKeyType->setEnabled(on);
    setAddressEditorsEnabled(on && !ui->checkBoxEnableNetDHCP->isChecked());
}

// The counterpart of onstateChangedWifi(): both apply the same rule, each reading the other box
// from the form.
void CNetWifiConfig::onstateChangedDHCP(int nState)
{
    setAddressEditorsEnabled(ui->checkBoxEnableWifi->isChecked() && nState <= 0);
}

// Empties the key when the type really changes. Comparing with m_nKeyType lets a programmatic
// change back to the type already applied pass without losing the key, and -1 means that the box
// has no selection.
void CNetWifiConfig::onIndexChangedKeyType(int nIndex)
{
    if (nIndex == -1 || ui->comboBoxKeyType->currentIndex() == m_nKeyType)
        return;
    // A key of one type means nothing as the other.
    ui->lineEditPPPoEPassWord->clear();
    m_nKeyType = ui->comboBoxKeyType->currentIndex();
}

// Empties the list before asking, so no row can be clicked while the buffer is being rewritten.
// The list stays disabled until ongetSeviceWifiDevices() runs. The receiver gets a raw pointer, so
// the buffer remains owned by the page and has to outlive the request.
void CNetWifiConfig::onbtnSearch()
{
    m_wifiModel->removeRows(0, m_wifiModel->rowCount());
    clearPick();
    ui->tableViewAPList->setEnabled(false);
    emit emitSearchWifiDevices(reinterpret_cast<char*>(m_pWifiDevices.get()));
}

// Clears rows and pick again, because an answer replaces whatever the list held, even if no search
// from this page came just before it.
void CNetWifiConfig::ongetSeviceWifiDevices(char* pData)
{
    Q_UNUSED(pData) // the answer was written into m_pWifiDevices
    ui->tableViewAPList->setEnabled(true);
    m_wifiModel->removeRows(0, m_wifiModel->rowCount());
    clearPick();
    // The number of rows is limited by networkCount(): an answer that claims 40 networks gives 32
    // rows, and a negative count gives none.
    const QVector<CNetWifiRules::Row> rows = CNetWifiRules::rows(*m_pWifiDevices);
    for (int i = 0; i < rows.size(); ++i) {
        QList<QStandardItem*> items;
        for (const QString& text : {rows[i].strSSID, rows[i].strAuthMode, rows[i].strSignal}) {
            auto* item = new QStandardItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            items << item;
        }
        // The model takes ownership of the items, so they are not deleted here.
        m_wifiModel->insertRow(i, items);
        ui->tableViewAPList->setRowHeight(i, 20);
    }
}

void CNetWifiConfig::onClickedRow(const QModelIndex& index)
{
    // The row is checked against both the buffer's count and the model, as the buffer can be
    // refilled by the library while the model still reflects an earlier answer.
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= CNetWifiRules::networkCount(*m_pWifiDevices)
        || row >= m_wifiModel->rowCount())
        return;
    m_picked = m_pWifiDevices->stDevice[row];
    m_bPicked = true;
    ui->comboBoxEncrypType->clear();
    ui->comboBoxEncrypType->addItem(CRecordFields::text(m_picked.szEncrypType));
    ui->comboBoxEncrypType->setCurrentIndex(0);
    // For a WEP network the type goes to hex. If ASCII was applied before, that change empties the
    // key through the slot; if hex was already shown, the key stays. For other encryptions the
    // hidden index is left as it is, because applyNetwork() stores ASCII regardless of it.
    if (!CNetWifiRules::isWep(m_picked.szEncrypType)) {
        ui->comboBoxKeyType->hide();
        ui->labelKeyType->hide();
    } else {
        ui->comboBoxKeyType->show();
        ui->labelKeyType->show();
        ui->comboBoxKeyType->setCurrentIndex(0);
    }
    ui->lineEditSSID->setText(CRecordFields::text(m_picked.szSSID));
}

// Works in two stages: parse and check all three addresses, then write the record and send it. The
// checks run even with Wi-Fi off or DHCP on, so the disabled address boxes must hold acceptable
// values too.
void CNetWifiConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // Every address is checked before anything is written: the record keeps what the device sent
    // until a save goes out.
    quint32 ip = 0;
    quint32 mask = 0;
    quint32 gateway = 0;
    if (!CNetAddressRules::parse(ui->lineEditIPAddress->text(), &ip)) {
        FancyMessageBox::showMessage(tr("IP address error"));
        return;
    }
    if (!CNetAddressRules::parse(ui->lineEditNetMask->text(), &mask)) {
        FancyMessageBox::showMessage(tr("Submask address error"));
        return;
    }
    if (!CNetAddressRules::parse(ui->lineEditDefaultGateWay->text(), &gateway)) {
        FancyMessageBox::showMessage(tr("Gateway address error"));
        return;
    }
    qCDebug(lcConfig) << "Wifi IP:" << CNetAddressRules::format(ip) << "Wifi Submask:" << CNetAddressRules::format(mask)
             << "Wifi Gateway:" << CNetAddressRules::format(gateway);
    // This check needs all three parsed values and so comes after the single ones. A refusal
    // returns with the record unchanged.
    if (!CNetAddressRules::sameSubnet(ip, mask, gateway)) {
        FancyMessageBox::showMessage(tr("SetGatewayFailed!"));
        return;
    }

    tagTavu_NetWifiConfig& r = *m_pRecord;
    const bool on = ui->checkBoxEnableWifi->isChecked();
    r.bEnable = CRecordFields::flagByte(on);
    // Judged by the encryption still in the record, before a pick replaces it. A WEP record with
    // hex shown stores 0 with Wi-Fi on and 1 with Wi-Fi off.
    r.nKeyType = CNetWifiRules::savedKeyType(CNetWifiRules::isWep(r.szEncrypType),
                                             ui->comboBoxKeyType->currentIndex(), on);
    CRecordFields::setText(r.szPassword, ui->lineEditPPPoEPassWord->text());
    r.dwIP = CNetAddressRules::toField(ip);
    r.dwSubmask = CNetAddressRules::toField(mask);
    r.dwGateway = CNetAddressRules::toField(gateway);
    // Has to follow the key type line above, because applyNetwork() overwrites nKeyType according
    // to the picked network's encryption. The pick survives the save and is applied again by the
    // next one unless an update or search clears it.
    if (m_bPicked)
        CNetWifiRules::applyNetwork(&r, m_picked, ui->comboBoxKeyType->currentIndex());
    if (CRecordFields::flag(r.bSupportDHCP))
        r.bDHCPEnable = CRecordFields::flagByte(ui->checkBoxEnableNetDHCP->isChecked());
    trySaveConfig();
}
