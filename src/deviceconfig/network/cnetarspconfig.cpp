/*
 * Edits a device's table of server entries through a single set of fields. An accepted read
 * refills the type list with the entries in use, and the list's helper shows one of them. When
 * another type is chosen, the helper calls back to write the fields into the entry being left and
 * to show the new one. Edits to several entries therefore collect in the one record behind
 * m_pRecord until a save adds the shown entry and sends the whole record.
 */
#include "deviceconfig/network/cnetarspconfig.h"
#include "ui_cnetarspconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetentrylist.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

namespace {

const bool cNetARSPConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 14, QT_TRANSLATE_NOOP("CNetworkConfig", "ARSP"),
                                                  Tavu_Ability_NetARSP,
                                                  [](QWidget* parent) { return new CNetARSPConfig(parent); });

const int kArspEntries = int(sizeof(tagTavu_NetARSPConfig::stEntry) / sizeof(tagTavu_NetARSPEntry));

// The list text of a server type: "NanRui" is offered as "IPServer".
QString typeText(const QString& name)
{
    // Only the label changes: storeEntry leaves szServerType alone, so the device's own name stays
    // in the record that is sent back.
    return name == QLatin1String("NanRui") ? QStringLiteral("IPServer") : name;
}

} // namespace

CNetARSPConfig::CNetARSPConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNetARSPConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetARSPConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetARSPConfig>(Tavu_Cfg_NetARSP);
    ui->lineEditHostPort->setValidator(new QIntValidator(1, 65535, ui->lineEditHostPort));
    for (QWidget* w : {static_cast<QWidget*>(ui->labelDomainName), static_cast<QWidget*>(ui->lineEditDomainName),
                       static_cast<QWidget*>(ui->labelArspTip)})
        w->hide();
    connect(ui->checkBoxEnableDDNS, &QCheckBox::stateChanged, this, &CNetARSPConfig::onstateChanged);
    m_pEntries = new CNetEntryList(
        ui->comboBoxDDNSType, [this](int nEntry) { storeEntry(nEntry); }, [this](int nEntry) { showEntry(nEntry); },
        this, false);
    // The list is connected to onchangedDDNSType by the first read.
}

CNetARSPConfig::~CNetARSPConfig()
{
    delete ui;
}

void CNetARSPConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->labelDDNSType}, 120, 22);
    CFixedSize::size({ui->comboBoxDDNSType, ui->lineEditHostIP, ui->lineEditHostPort, ui->lineEditUpdateInterval,
                      ui->lineEditFtpUser, ui->lineEditPassWord},
                     150, 22);
}

void CNetARSPConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetARSPConfig::onstateChanged(int state)
{
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    const bool on = state == Qt::Checked;
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEditHostIP), static_cast<QWidget*>(ui->lineEditHostPort),
                       static_cast<QWidget*>(ui->lineEditUpdateInterval), static_cast<QWidget*>(ui->lineEditFtpUser),
                       static_cast<QWidget*>(ui->lineEditPassWord)})
        w->setEnabled(on);
}

void CNetARSPConfig::storeEntry(int nEntry)
{
    // Without a chosen entry the number may lie outside the array; the form is then left unstored.
    if (nEntry < 0 || nEntry >= kArspEntries)
        return;
    tagTavu_NetARSPEntry& e = m_pRecord->stEntry[nEntry];
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnableDDNS->isChecked());
    if (ui->lineEditHostIP->text() != m_strShownServer)
        CRecordFields::setText(e.szServer, ui->lineEditHostIP->text());
    // The validator limits typing but still lets the field be empty. Text that is no number is
    // stored as 0, so a cleared port or interval becomes 0 and does not keep its earlier value.
    bool ok = false;
    const int port = ui->lineEditHostPort->text().toInt(&ok);
    e.nPort = ok ? port : 0;
    const int interval = ui->lineEditUpdateInterval->text().toInt(&ok);
    e.nInterval = ok ? interval : 0;
    CRecordFields::setText(e.szUserName, ui->lineEditFtpUser->text());
    CRecordFields::setText(e.szPassword, ui->lineEditPassWord->text());
}

void CNetARSPConfig::showEntry(int nEntry)
{
    if (nEntry < 0 || nEntry >= kArspEntries)
        return;
    const tagTavu_NetARSPEntry& e = m_pRecord->stEntry[nEntry];
    const bool on = CRecordFields::flag(e.bEnable);
    ui->checkBoxEnableDDNS->setChecked(on);
    // Called directly because setChecked signals only a change. If the box already had this state,
    // the fields would otherwise keep whatever onEnableAllControl gave them.
    onstateChanged(on ? Qt::Checked : Qt::Unchecked);
    ui->lineEditHostIP->setText(CRecordFields::text(e.szServer));
    // Read back from the editor, not from the record: if the editor altered the text while taking
    // it, storeEntry still sees an untouched address as equal.
    m_strShownServer = ui->lineEditHostIP->text();
    ui->lineEditHostPort->setText(QString::number(e.nPort));
    ui->lineEditUpdateInterval->setText(QString::number(e.nInterval));
    ui->lineEditFtpUser->setText(CRecordFields::text(e.szUserName));
    ui->lineEditPassWord->setText(CRecordFields::text(e.szPassword));
}

void CNetARSPConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "updateARSPConfig";
    // Runs before the rebuild, since showing an entry then applies that entry's own enable rule to
    // the fields; the other order would undo it.
    onEnableAllControl(nResult != 0);
    QVector<QPair<int, QString>> items;
    for (int i = 0; i < kArspEntries; ++i) {
        const QString name = CRecordFields::text(m_pRecord->stEntry[i].szServerType);
        // The pair carries the record index, not the list position. With entry 0 set to "None" and
        // entry 1 in use, the first list item stands for entry 1.
        if (name != QLatin1String("None"))
            items.append(qMakePair(i, typeText(name)));
    }
    // Refilling the list moves its selection. Were the slot still attached, those moves would
    // reach select and could store the old form over the record just read. On the first read there
    // is nothing to detach; later, the pair of calls keeps a single connection.
    disconnect(ui->comboBoxDDNSType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CNetARSPConfig::onchangedDDNSType);
    m_pEntries->rebuild(items);
    connect(ui->comboBoxDDNSType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetARSPConfig::onchangedDDNSType);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetARSPConfig::onchangedDDNSType(int index)
{
    m_pEntries->select(index);
}

void CNetARSPConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The shown entry has not been left yet, so its edits are still only in the form.
    storeEntry(m_pEntries->currentEntry());
    trySaveConfig();
}
