/*
 * Edits the video links of one arming record, one alarm type at a time. setChannel() binds the
 * panel to a record owned by the caller, updateLinkinfo() loads the links of the chosen type into
 * the table, and double clicks in the device tree or the delete buttons change the table alone.
 * The edits return to the record only in saveData(), which runs when the alarm type changes or
 * when the owner calls it. m_nAlarmType names the block the table was loaded from, and m_bFilling
 * mutes the type combo while it is being set up.
 */
#include "alarm/calarmlinkpanel.h"

#include "ui_calarmlinkpanel.h"

#include "alarm/calarmlinkdelegate.h"
#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/kestologging.h"
#include "models/cmodelmanager.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>
#include <QToolButton>

#include <cstring>

namespace {

// The window, preset and stay time positions must agree with CAlarmLinkDelegate::Column, by which
// the delegate picks its editors.
enum Column { ColumnDevice = 0, ColumnChannel, ColumnWindow, ColumnPreset, ColumnStayTime, ColumnDelete };

// Identifies a link by its target, with the channel counted from 0: device 5, channel 2 gives
// "5-2".
QString linkKey(qlonglong lDeviceID, int nChannel)
{
    return QString("%1-%2").arg(lDeviceID).arg(nChannel);
}

QTableWidgetItem* centred(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CAlarmLinkPanel::CAlarmLinkPanel(QWidget* parent)
    : QFrame(parent), m_ui(new Ui::CAlarmLinkPanel)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("CAlarmLinkPanel"));
    // The empty panel of the form shares the table's cell and would cover part of it; the table
    // takes the width the device tree and the alarm type leave.
    m_ui->m_recordConfPanel_2->hide();
    m_ui->gridLayout->setColumnStretch(2, 1);

    QTableWidget* table = m_ui->m_linkList;
    table->setItemDelegate(new CAlarmLinkDelegate(table));
    m_ui->m_deviceTree->setModel(CModelManager::Instance()->getModel(ModelType_DeviceTree));

    table->setColumnCount(6);
    table->setHorizontalHeaderLabels({tr("Device"), tr("Channel"), tr("Window"), tr("Preset Point"),
                                      tr("Stay Time"), QString()});
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(ColumnDevice, 140);
    table->setColumnWidth(ColumnChannel, 180);

    connect(m_ui->m_cmbAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmLinkPanel::onPolicyAlarmType);
    connect(m_ui->m_deviceTree, &QTreeView::doubleClicked, this, &CAlarmLinkPanel::onTreeDoubleClicked);
}

CAlarmLinkPanel::~CAlarmLinkPanel() = default;

QTableWidget* CAlarmLinkPanel::linkList() const
{
    return m_ui->m_linkList;
}

// Keeps the pointer, not a copy, so the record must outlive the binding; a null record detaches
// the panel and empties the table. Table edits for the former record are not saved here, so a
// caller that wants them calls saveData() first.
void CAlarmLinkPanel::setChannel(long lDeviceID, int nKind, int nChannel, Tavu_AlarmArmConfig* pConfig)
{
    m_pConfig = pConfig;
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
    if (!pConfig)
        m_nAlarmType = -1;
    // Refilling the combo fires its change signal. Without the flag, onPolicyAlarmType() would
    // save the rows still in the table, which belong to the former record, into the new one.
    m_bFilling = true;
    changeAlarmTypeCmb(nKind);
    m_bFilling = false;
    updateLinkinfo();
}

void CAlarmLinkPanel::changeAlarmTypeCmb(int nKind)
{
    QComboBox* combo = m_ui->m_cmbAlarmType;
    // The count alone tells which list the combo holds, one entry for kind 1 and three otherwise,
    // so it is refilled only when the kind of row changes. The data of each entry is its index in
    // stArmConfig, and the input's single alarm uses index 0 as well.
    const int wanted = nKind == 1 ? 1 : 3;
    if (combo->count() != wanted) {
        combo->clear();
        if (nKind == 1) {
            combo->addItem(tr("IO Alarm"), 0u);
        } else {
            combo->addItem(tr("Motion Detect"), 0u);
            combo->addItem(tr("Camera Masking"), 1u);
            combo->addItem(tr("Video Loss"), 2u);
        }
    }
    combo->setCurrentIndex(0);
}

void CAlarmLinkPanel::updateLinkinfo()
{
    QTableWidget* table = m_ui->m_linkList;
    table->setRowCount(0);
    if (!m_pConfig)
        return;
    const QComboBox* combo = m_ui->m_cmbAlarmType;
    const int type = combo->currentIndex() >= 0 ? int(combo->currentData(Qt::UserRole).toUInt()) : 0;
    // From here on saveData() writes to this block, so the index is moved only together with the
    // rows loaded below.
    m_nAlarmType = qBound(0, type, 4);
    const Tavu_ArmConfig& block = m_pConfig->stArmConfig[m_nAlarmType];
    // A device may report more links than the block holds.
    const int count = qBound(0, block.nLinkNum, kMaxLinks);
    for (int i = 0; i < count; ++i)
        appandLinkChannel(block.stLinkVideo[i]);
}

void CAlarmLinkPanel::appandLinkChannel(Tavu_LinkVideoPolicy policy)
{
    // A link to a device this client does not know is kept and shown as unknown, so that a save
    // does not drop it.
    Tavu_DeviceInfo info;
    QString name;
    if (CGlobalLogic::Instance()->getDeviceInfo(policy.lDeviceID, &info) >= 1)
        name = CRecordText::read(info.szDevName);
    else
        name = tr("Unknown Device");

    QTableWidget* table = m_ui->m_linkList;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* device = centred(name);
    table->setItem(row, ColumnDevice, device);
    // Channels and windows count from 0 in the record and from 1 on screen: channel 0 reads "1".
    table->setItem(row, ColumnChannel, centred(QString::number(policy.nChannel + 1)));
    table->setItem(row, ColumnWindow, centred(QString::number(policy.nWindow + 1)));
    table->setItem(row, ColumnPreset,
                   centred(policy.nPreset > 0 ? QString::number(policy.nPreset) : tr("None")));
    table->setItem(row, ColumnStayTime, centred(QString::number(policy.nStayTime)));

    auto* remove = new QToolButton(table);
    remove->setStyleSheet("QToolButton{border:0px solid white;color:#666666;background:rgba(0,0,0,0);}"
                          "QToolButton:hover{color:blue;}");
    remove->setIcon(QIcon(CStyleManager::styleDir() + "/buttons/tab_close.png"));
    // The button carries no row number, as rows shift when others are deleted; the slot works out
    // the row from the button's position.
    connect(remove, &QToolButton::clicked, this, &CAlarmLinkPanel::onDeletePolicy);
    table->setCellWidget(row, ColumnDelete, remove);

    // The device cell carries the link's real target, because the name shown can't be turned back
    // into an id, least of all for an unknown device.
    device->setData(Role_Key, linkKey(policy.lDeviceID, policy.nChannel));
    device->setData(Role_DeviceID, qlonglong(policy.lDeviceID));
    device->setData(Role_Channel, policy.nChannel);
}

void CAlarmLinkPanel::onTreeDoubleClicked(const QModelIndex& index)
{
    const int kind = index.data(CModelManager::Role_Kind).toInt();
    const int camera = index.data(CModelManager::Role_IsIPC).toInt();
    qlonglong lDeviceID = 0;
    int nChannel = 0;
    // An item of kind 2 gives the device id in Role_Online and its channel in Role_ID. An item of
    // kind 1 with Role_IsIPC set to 1 has its own id in Role_ID and stands for channel 0. Other
    // items can't be linked.
    if (kind == 2) {
        lDeviceID = index.data(CModelManager::Role_Online).toLongLong();
        nChannel = index.data(CModelManager::Role_ID).toInt();
    } else if (kind == 1 && camera == 1) {
        lDeviceID = index.data(CModelManager::Role_ID).toLongLong();
        nChannel = 0;
    } else {
        return;
    }
    const QString key = linkKey(lDeviceID, nChannel);
    QTableWidget* table = m_ui->m_linkList;
    if (table->rowCount() >= kMaxLinks)
        return;
    // One pass both rejects a target already linked and finds the highest window shown. That
    // number counts from 1, so it equals the next window counted from 0: windows 1 and 3 give 3,
    // which is shown as 4. With window 9 in use the new link gets 8, shown as 9 again.
    int highest = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* device = table->item(row, ColumnDevice);
        if (device && device->data(Role_Key).toString() == key) {
            qCDebug(lcConfig) << "Channel Has Linked!";
            return;
        }
        if (QTableWidgetItem* window = table->item(row, ColumnWindow))
            highest = qMax(highest, window->text().toInt());
    }
    Tavu_LinkVideoPolicy policy;
    std::memset(&policy, 0, sizeof policy);
    policy.lDeviceID = long(lDeviceID);
    policy.nChannel = nChannel;
    policy.nReserved12 = 0;
    // The window after the highest one in use, the last window once that is taken.
    policy.nWindow = qMin(highest, 8);
    // Only presets above 0 are shown as numbers, so this one appears as "None".
    policy.nPreset = -1;
    policy.nStayTime = 20;
    appandLinkChannel(policy);
}

void CAlarmLinkPanel::onDeletePolicy()
{
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        return;
    QTableWidget* table = m_ui->m_linkList;
    // The table places cell widgets in its viewport, so the button's geometry is already in the
    // coordinates indexAt() takes.
    const int row = table->indexAt(button->frameGeometry().topLeft()).row();
    if (row < 0)
        return;
    table->removeRow(row);
    // Leaves no cell current after the removal.
    table->setCurrentCell(-1, -1);
}

// Copies the table into the block it was loaded from; it does nothing while no record is bound.
// Only memory changes here, and sending the record to the device is left to the owner.
void CAlarmLinkPanel::saveData()
{
    if (!m_pConfig || m_nAlarmType < 0)
        return;
    Tavu_ArmConfig& block = m_pConfig->stArmConfig[m_nAlarmType];
    QTableWidget* table = m_ui->m_linkList;
    const int rows = qMin(table->rowCount(), kMaxLinks);
    // The count marks how many entries are valid; entries beyond it keep their old contents.
    block.nLinkNum = rows;
    for (int r = 0; r < rows; ++r) {
        Tavu_LinkVideoPolicy& policy = block.stLinkVideo[r];
        if (QTableWidgetItem* device = table->item(r, ColumnDevice)) {
            policy.lDeviceID = long(device->data(Role_DeviceID).toLongLong());
            policy.nChannel = device->data(Role_Channel).toInt();
            policy.nReserved12 = 0;
        }
        // Back to counting from 0: window 4 on screen is stored as 3.
        if (QTableWidgetItem* window = table->item(r, ColumnWindow))
            policy.nWindow = window->text().toInt() - 1;
        // "None" is not a number and converts to 0, which is shown as "None" again on the next
        // load.
        if (QTableWidgetItem* preset = table->item(r, ColumnPreset))
            policy.nPreset = preset->text().toInt();
        if (QTableWidgetItem* stay = table->item(r, ColumnStayTime))
            policy.nStayTime = stay->text().toInt();
    }
}

void CAlarmLinkPanel::onPolicyAlarmType(int)
{
    if (m_bFilling)
        return;
    // Must come before the reload: m_nAlarmType still names the type left behind. On a change from
    // type 0 to type 2 the rows go to block 0, and only then does updateLinkinfo() move on to
    // block 2.
    saveData();
    updateLinkinfo();
}
