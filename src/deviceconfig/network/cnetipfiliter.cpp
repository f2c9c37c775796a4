/*
 * Edits two address lists held in one device record, showing one of them at a time in a table. The
 * record is the master copy: showList builds the rows from the list picked in the combo box, and
 * an add or a delete changes the rows and then immediately packs them back through storeShownList.
 * Switching lists therefore needs no store of its own, and saving only has to add the enable flag.
 * Addresses are in host order in the table and in the record's field form in the slots, with
 * CNetAddressRules converting between them; a zero slot means empty.
 */
#include "deviceconfig/network/cnetipfiliter.h"
#include "ui_cnetipfiliter.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QHeaderView>
#include <QNetworkInterface>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {

const bool cNetIPFiliterTab = CConfigTabContainer::registerTab("CNetworkConfig", 10, QT_TRANSLATE_NOOP("CNetworkConfig", "IPFiliter"),
                                                  Tavu_Ability_NetIPFilter,
                                                  [](QWidget* parent) { return new CNetIPFiliter(parent); });

// Derived from dwBannedIP but also used as the bound for dwTrustIP, so the two arrays must keep
// the same length.
const int kSlots = int(sizeof(tagTavu_NetIPFiliterConfig::dwBannedIP) / sizeof(unsigned int));

// Addresses without an IPv4 form, such as fe80::1, fail the conversion and are left out, because
// the lists hold 32-bit addresses.
QList<quint32> interfaceAddresses()
{
    QList<quint32> out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        bool ok = false;
        const quint32 v = a.toIPv4Address(&ok);
        if (ok)
            out << v;
    }
    return out;
}

// Returns a reference to a function-local static, so the provider exists from its first use and
// setLocalAddressProvider can assign through the result.
CNetIPFiliter::LocalAddresses& localAddresses()
{
    static CNetIPFiliter::LocalAddresses provider = interfaceAddresses;
    return provider;
}

} // namespace

void CNetIPFiliter::setLocalAddressProvider(LocalAddresses provider)
{
    // An empty function restores the default lookup; storing it as it is would make the call in
    // onAddIPAddress throw.
    localAddresses() = provider ? std::move(provider) : LocalAddresses(interfaceAddresses);
}

CNetIPFiliter::CNetIPFiliter(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetIPFiliter)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetIPFiliter"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetIPFiliterConfig>(Tavu_Cfg_NetIPFilter);
    // Adding the items selects the first one. The combo's signal is connected only at the end, so
    // the slot does not run here, before the model exists; showList is called explicitly once the
    // model and table are ready.
    ui->comboBoxRestrictType->addItems({tr("Black list"), tr("White list")});
    m_pModel = new QStandardItemModel(0, 2, this);
    ui->tableViewIPAddressList->setModel(m_pModel);
    ui->tableViewIPAddressList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableViewIPAddressList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableViewIPAddressList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableViewIPAddressList->verticalHeader()->hide();
    ui->tableViewIPAddressList->verticalHeader()->setDefaultSectionSize(20);
    ui->tableViewIPAddressList->horizontalHeader()->setStretchLastSection(true);
    ui->tableViewIPAddressList->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableViewIPAddressList->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    showList();
    for (QToolButton* b : {ui->toolButtonAddIPAddress, ui->toolButtonDeleteIPaddress})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    connect(ui->toolButtonAddIPAddress, &QToolButton::clicked, this, &CNetIPFiliter::onAddIPAddress);
    connect(ui->toolButtonDeleteIPaddress, &QToolButton::clicked, this, &CNetIPFiliter::onDeleteIPAddress);
    connect(ui->checkBoxEnableIPFiliter, &QCheckBox::stateChanged, this, &CNetIPFiliter::onstateChanged);
    connect(ui->comboBoxRestrictType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetIPFiliter::onCurrentChangedIndexRestrictType);
}

CNetIPFiliter::~CNetIPFiliter()
{
    delete ui;
}

void CNetIPFiliter::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::height({ui->checkBoxEnableIPFiliter}, 22);
    CFixedSize::size({ui->labelRestrictType}, 120, 22);
    CFixedSize::size({ui->comboBoxRestrictType, ui->lineEditIPAddress}, 150, 22);
    CFixedSize::width({ui->tableViewIPAddressList}, 300);
    CFixedSize::size({ui->toolButtonAddIPAddress, ui->toolButtonDeleteIPaddress}, 70, 22);
}

void CNetIPFiliter::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetIPFiliter::onstateChanged(int nState)
{
    // The enabled state is left alone for a partial tick; only a full tick or none changes it.
    if (nState == Qt::PartiallyChecked)
        return;
    const bool on = nState == Qt::Checked;
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBoxRestrictType), static_cast<QWidget*>(ui->lineEditIPAddress),
                       static_cast<QWidget*>(ui->toolButtonAddIPAddress),
                       static_cast<QWidget*>(ui->toolButtonDeleteIPaddress),
                       static_cast<QWidget*>(ui->tableViewIPAddressList)})
        w->setEnabled(on);
}

// Returns a pointer into the record, not a copy, so writing through it changes what will be saved.
// It is null when no list is selected, and callers have to check for that.
unsigned int* CNetIPFiliter::shownList() const
{
    switch (ui->comboBoxRestrictType->currentIndex()) {
    case 0:
        return m_pRecord->dwBannedIP;
    case 1:
        return m_pRecord->dwTrustIP;
    default:
        return nullptr;
    }
}

// Rebuilds all rows from the record, which drops the ticks and anything in the table not yet
// stored. Headers are set even when no list is selected.
void CNetIPFiliter::showList()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    const bool white = ui->comboBoxRestrictType->currentIndex() == 1;
    m_pModel->setHorizontalHeaderLabels({tr("No."), white ? tr("Licensed IP") : tr("Disable IP")});
    ui->tableViewIPAddressList->setColumnWidth(0, scaled(60));
    ui->tableViewIPAddressList->setColumnWidth(1, scaled(180));
    const unsigned int* list = shownList();
    if (!list)
        return;
    for (int i = 0; i < kSlots; ++i) {
        // Empty slots are skipped and not shown as gaps: slots holding A, 0, B give rows 1 and 2,
        // and the next store packs them into slots 0 and 1.
        if (list[i] != 0)
            appendRow(CNetAddressRules::fromField(list[i]));
    }
}

void CNetIPFiliter::appendRow(quint32 address)
{
    // The number continues from the current row count, so it is right only when appending at the
    // end. The first column also carries the tick that marks a row for deletion.
    auto* number = new QStandardItem(QString::number(m_pModel->rowCount() + 1));
    number->setCheckable(true);
    number->setTextAlignment(Qt::AlignCenter);
    auto* text = new QStandardItem(CNetAddressRules::format(address));
    text->setTextAlignment(Qt::AlignCenter);
    // The numeric address travels with the cell, so shownAddresses reads it back without parsing
    // the displayed text.
    text->setData(address, Qt::UserRole);
    m_pModel->appendRow({number, text});
}

QList<quint32> CNetIPFiliter::shownAddresses() const
{
    QList<quint32> out;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        out << m_pModel->item(row, 1)->data(Qt::UserRole).toUInt();
    return out;
}

void CNetIPFiliter::storeShownList()
{
    unsigned int* list = shownList();
    if (!list)
        return;
    const QList<quint32> addresses = shownAddresses();
    // Slots beyond the last row are zeroed, otherwise a deleted address would survive in the
    // record. Two rows fill slots 0 and 1 and clear the rest.
    for (int i = 0; i < kSlots; ++i)
        list[i] = i < addresses.size() ? CNetAddressRules::toField(addresses[i]) : 0;
}

void CNetIPFiliter::onCurrentChangedIndexRestrictType(int)
{
    showList();
}

void CNetIPFiliter::onAddIPAddress()
{
    quint32 address = 0;
    if (!CNetAddressRules::parse(ui->lineEditIPAddress->text(), &address)) {
        FancyMessageBox::showMessage(tr("Please input IpAdress"));
        return;
    }
    // The first call fetches the provider and the second runs it, so the computer's addresses are
    // looked up afresh for each attempt. The white list accepts them.
    if (ui->comboBoxRestrictType->currentIndex() == 0 && localAddresses()().contains(address)) {
        FancyMessageBox::showMessage(tr("IP is HostIP!"));
        return;
    }
    // The slots hold the field form, so the typed address is converted once before comparing. Both
    // lists are searched whichever one is shown, which stops an address from being added to both
    // or twice to one.
    const unsigned int field = CNetAddressRules::toField(address);
    for (int i = 0; i < kSlots; ++i) {
        if (m_pRecord->dwBannedIP[i] == field) {
            FancyMessageBox::showMessage(tr("IP is existed in BannedList !"));
            return;
        }
        if (m_pRecord->dwTrustIP[i] == field) {
            FancyMessageBox::showMessage(tr("IP is existed in TrustList !"));
            return;
        }
    }
    if (!shownList() || m_pModel->rowCount() >= kSlots) {
        FancyMessageBox::showMessage(tr("list full"));
        return;
    }
    // The new address is appended: the rows above keep their ticks.
    appendRow(address);
    storeShownList();
}

void CNetIPFiliter::onDeleteIPAddress()
{
    bool ticked = false;
    // Runs from the last row up, because removing a row shifts those below it: going down, with
    // rows 0 and 1 ticked, removing row 0 would move the other into its place and skip it.
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        if (m_pModel->item(row, 0)->checkState() == Qt::Checked) {
            m_pModel->removeRow(row);
            ticked = true;
        }
    }
    if (!ticked) {
        FancyMessageBox::showMessage(tr("Please select one item!"));
        return;
    }
    // The numbers are plain text, so the remaining rows are renumbered to close the gaps: 1, 3, 4
    // becomes 1, 2, 3.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        m_pModel->item(row, 0)->setText(QString::number(row + 1));
    storeShownList();
}

void CNetIPFiliter::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update IPFiliterConfig";
    onEnableAllControl(nResult != 0);
    ui->lineEditIPAddress->setText(QString());
    const bool on = CRecordFields::flag(m_pRecord->bEnable);
    ui->checkBoxEnableIPFiliter->setChecked(on);
    // Applied by hand, since an unchanged tick emits no signal and the fields would keep the state
    // enableInputs gave them.
    onstateChanged(on ? Qt::Checked : Qt::Unchecked);
    // Blocks the combo until the function returns, so that moving to the first list does not fill
    // the table a second time. The explicit showList is needed in either case: the index may
    // already be 0 while the record's contents are new.
    const QSignalBlocker blocker(ui->comboBoxRestrictType);
    ui->comboBoxRestrictType->setCurrentIndex(0);
    showList();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetIPFiliter::onSaveConfig()
{
    if (!beginSave())
        return;
    // Both lists are already current in the record, so only the flag is taken from the form. An
    // address typed but not added is not saved.
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnableIPFiliter->isChecked());
    trySaveConfig();
}
