/*
 * Edits the alarm center entries of one record through a single set of widgets. The protocol list
 * picks the entry: showEntry copies it from the record to the form, and storeEntry copies the form
 * back. A read rebuilds the list while its signal is disconnected, and a save stores the entry on
 * show before sending. m_strShownServer links the two copies, since it tells whether the operator
 * changed the server text.
 */
#include "deviceconfig/network/cnetalarmcenterconfig.h"
#include "ui_cnetalarmcenterconfig.h"

#include "core/crecordtext.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetentrylist.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

#include <cstring>
#include <QIntValidator>

namespace {

const bool cNetAlarmCenterConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 13,
                                                  QT_TRANSLATE_NOOP("CNetworkConfig", "Alarm Center"),
                                                  Tavu_Ability_NetAlarmCenter,
                                                  [](QWidget* parent) { return new CNetAlarmCenterConfig(parent); });

// Taken from the record's own array, so the index checks follow its size.
const int kCenterEntries = int(sizeof(tagTavu_NetAlarmCenterConfig::stEntry) / sizeof(tagTavu_NetAlarmCenterEntry));

} // namespace

CNetAlarmCenterConfig::CNetAlarmCenterConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CNetAlarmCenterConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetAlarmCenterConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetAlarmCenterConfig>(Tavu_Cfg_NetAlarmCenter);
    ui->lineEditServerName->setInputMask(QStringLiteral("000.000.000.000"));
    // The validator limits typing; text set by the program is not checked, so a stored port of 0
    // still shows as "0".
    ui->lineEditFtpHostPort->setValidator(new QIntValidator(1, 65535, ui->lineEditFtpHostPort));
    connect(ui->checkBoxEnableAlarmCenter, &QCheckBox::stateChanged, this, &CNetAlarmCenterConfig::onstateChanged);
    // The list gets two callbacks for its work on the form: the first saves the widgets into an
    // entry of the record, the second loads an entry into them.
    m_pEntries = new CNetEntryList(
        ui->comboBoxProtoType, [this](int nEntry) { storeEntry(nEntry); }, [this](int nEntry) { showEntry(nEntry); },
        this, false);
    // The list is connected to updateChangedType by the first read.
}

CNetAlarmCenterConfig::~CNetAlarmCenterConfig()
{
    delete ui;
}

void CNetAlarmCenterConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnableAlarmCenter}, 80, 22);
    CFixedSize::size({ui->comboBoxProtoType, ui->lineEditServerName, ui->lineEditFtpHostPort}, 170, 22);
    CFixedSize::size({ui->checkBoxEnableAlarmReport, ui->checkBoxEnableLogReport}, 120, 22);
}

void CNetAlarmCenterConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetAlarmCenterConfig::onstateChanged(int state)
{
    // The enable box and the protocol list are not among the switched widgets, so an entry that is
    // off can still be turned on or left for another.
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEditServerName), static_cast<QWidget*>(ui->lineEditFtpHostPort),
                       static_cast<QWidget*>(ui->checkBoxEnableAlarmReport),
                       static_cast<QWidget*>(ui->checkBoxEnableLogReport)})
        w->setEnabled(on);
}

void CNetAlarmCenterConfig::storeEntry(int nEntry)
{
    // Turns away -1 and other numbers outside the record's array before they are used as an index.
    if (nEntry < 0 || nEntry >= kCenterEntries)
        return;
    tagTavu_NetAlarmCenterEntry& e = m_pRecord->stEntry[nEntry];
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnableAlarmCenter->isChecked());
    // Unless the text was edited, the stored bytes are not touched. This keeps a server text that
    // the input mask cannot show, such as a host name.
    if (ui->lineEditServerName->text() != m_strShownServer) {
        // The typed digits and dots, then a terminating zero; the bytes behind it stay as they came.
        const QByteArray typed = CRecordText::cut(ui->lineEditServerName->text(), int(sizeof e.szServer) - 1);
        std::memcpy(e.szServer, typed.constData(), size_t(typed.size()));
        e.szServer[typed.size()] = '\0';
    }
    bool ok = false;
    const int port = ui->lineEditFtpHostPort->text().toInt(&ok);
    // An empty edit does not convert and is stored as port 0.
    e.nPort = ok ? port : 0;
    e.bAlarmReport = CRecordFields::flagByte(ui->checkBoxEnableAlarmReport->isChecked());
    e.bLogReport = CRecordFields::flagByte(ui->checkBoxEnableLogReport->isChecked());
}

void CNetAlarmCenterConfig::showEntry(int nEntry)
{
    if (nEntry < 0 || nEntry >= kCenterEntries)
        return;
    const tagTavu_NetAlarmCenterEntry& e = m_pRecord->stEntry[nEntry];
    const bool on = CRecordFields::flag(e.bEnable);
    ui->checkBoxEnableAlarmCenter->setChecked(on);
    // Called directly because setChecked sends no signal when the box already has that state, for
    // instance between two entries that are both off.
    onstateChanged(on ? Qt::Checked : Qt::Unchecked);
    ui->lineEditServerName->setText(CRecordFields::text(e.szServer));
    // Read back from the edit, not from the record, because the input mask may have altered the
    // text. Comparing with the record's text would take that alteration for an edit by the
    // operator.
    m_strShownServer = ui->lineEditServerName->text();
    ui->lineEditFtpHostPort->setText(QString::number(e.nPort));
    ui->checkBoxEnableAlarmReport->setChecked(CRecordFields::flag(e.bAlarmReport));
    ui->checkBoxEnableLogReport->setChecked(CRecordFields::flag(e.bLogReport));
}

void CNetAlarmCenterConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "updateAlarmCenterConfig";
    onEnableAllControl(nResult != 0);
    QVector<QPair<int, QString>> items;
    // Each name is paired with its index in the record, because rows and entries drift apart once
    // "NONE" is skipped: if entry 1 of three is "NONE", rows 0 and 1 stand for entries 0 and 2.
    for (int i = 0; i < kCenterEntries; ++i) {
        const QString name = CRecordFields::text(m_pRecord->stEntry[i].szProtocol);
        if (name != QLatin1String("NONE"))
            items.append(qMakePair(i, name));
    }
    // Disconnecting first keeps the changes of index during the rebuild from reaching
    // updateChangedType, and it also prevents a second connection when another answer arrives. On
    // the first read there is nothing to disconnect, which does no harm.
    disConnectCombo();
    m_pEntries->rebuild(items);
    connect(ui->comboBoxProtoType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetAlarmCenterConfig::updateChangedType);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetAlarmCenterConfig::updateChangedType(int index)
{
    m_pEntries->select(index);
}

void CNetAlarmCenterConfig::disConnectCombo()
{
    // Removes this one connection; other receivers of the list's signal stay connected.
    disconnect(ui->comboBoxProtoType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CNetAlarmCenterConfig::updateChangedType);
}

void CNetAlarmCenterConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // Edits to the entry on show exist only in the widgets until this call, so it has to come
    // before trySaveConfig.
    storeEntry(m_pEntries->currentEntry());
    trySaveConfig();
}
