/*
 * Runs two flows over one record. For a device that names services, a read fills the type list, a
 * choice shows that type's entry, and a save writes the shown entry and sends the record. For a
 * device that names none, onBtnApply sends the record as a registration; its answer comes back
 * through onUpdateConfigByType, is told to the operator and starts a status read, whose own answer
 * updates the status label. Both flows need an accepted read first, because it sets the device and
 * channel that registrations go to and that answers are checked against.
 */
#include "deviceconfig/network/cnetddnsconfig.h"
#include "ui_cnetddnsconfig.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetentrylist.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDebug>

#include <algorithm>

namespace {

const bool cNetDDNSConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 7, QT_TRANSLATE_NOOP("CNetworkConfig", "DDNS"),
                                                  Tavu_Ability_NetDDNS,
                                                  [](QWidget* parent) { return new CNetDDNSConfig(parent); });

const int kDdnsEntries = int(sizeof(tagTavu_NetDDNSConfig::stEntry) / sizeof(tagTavu_NetDDNSEntry));

} // namespace

CNetDDNSConfig::CNetDDNSConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CNETDDNSConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDDNSConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetDDNSConfig>(Tavu_Cfg_NetDDNS);
    ui->toolButtonApply->setObjectName(QStringLiteral("CommonToolButton"));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDDNSConfig::onCheckEnabledChanged);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CNetDDNSConfig::onBtnApply);
    // Choosing another type shows its stored entry: edits of the type shown before are dropped.
    m_pEntries = new CNetEntryList(
        ui->comboBoxDDNSType, [](int) {}, [this](int nEntry) { showEntry(nEntry); }, this, false);
    connect(ui->comboBoxDDNSType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetDDNSConfig::onSelectDDNS);
}

CNetDDNSConfig::~CNetDDNSConfig()
{
    delete ui;
}

void CNetDDNSConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->labelDDNSType}, 100, 22);
    CFixedSize::size({ui->comboBoxDDNSType, ui->lineEditDomain, ui->lineEditUserName, ui->lineEditPassword,
                      ui->labelMacText},
                     200, 22);
    // The status names the whole registered host: it may run past the fields' column.
    CFixedSize::height({ui->labelDDNSStatusText}, 22);
    CFixedSize::size({ui->checkBoxEnable}, 150, 22);
    CFixedSize::size({ui->toolButtonApply}, 90, 22);
}

void CNetDDNSConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetDDNSConfig::onSelectDDNS(int nIndex)
{
    m_pEntries->select(nIndex);
}

void CNetDDNSConfig::onCheckEnabledChanged(int nState)
{
    // The Apply button follows the box as well, so a registration can be started only while the
    // service is ticked.
    const bool on = nState != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(ui->lineEditDomain), static_cast<QWidget*>(ui->lineEditUserName),
                       static_cast<QWidget*>(ui->lineEditPassword), static_cast<QWidget*>(ui->toolButtonApply)})
        w->setEnabled(on);
}

void CNetDDNSConfig::storeEntry(int nEntry)
{
    // Keeps a missing choice, or a number past the record's array, from reaching memory outside
    // it.
    if (nEntry < 0 || nEntry >= kDdnsEntries)
        return;
    tagTavu_NetDDNSEntry& e = m_pRecord->stEntry[nEntry];
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    CRecordFields::setFullText(e.szDomain, ui->lineEditDomain->text());
    CRecordFields::setFullText(e.szUserName, ui->lineEditUserName->text());
    CRecordFields::setFullText(e.szPassword, ui->lineEditPassword->text());
}

void CNetDDNSConfig::showEntry(int nEntry)
{
    if (nEntry < 0 || nEntry >= kDdnsEntries)
        return;
    const tagTavu_NetDDNSEntry& e = m_pRecord->stEntry[nEntry];
    const bool on = CRecordFields::flag(e.bEnable);
    ui->checkBoxEnable->setChecked(on);
    // Applied directly because setChecked gives no signal when the box already has this state, for
    // instance when two types in a row are both disabled.
    onCheckEnabledChanged(on ? Qt::Checked : Qt::Unchecked);
    ui->lineEditDomain->setText(CRecordFields::text(e.szDomain));
    ui->lineEditUserName->setText(CRecordFields::text(e.szUserName));
    ui->lineEditPassword->setText(CRecordFields::text(e.szPassword));
}

// The free service's controls belong to a device that names no service of its own.
void CNetDDNSConfig::showRegistration(bool bShow)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->labelDomainText), static_cast<QWidget*>(ui->toolButtonApply),
                       static_cast<QWidget*>(ui->labelMac), static_cast<QWidget*>(ui->labelMacText),
                       static_cast<QWidget*>(ui->labelDDNSStatus), static_cast<QWidget*>(ui->labelDDNSStatusText),
                       static_cast<QWidget*>(ui->labelDDNSNotes)})
        w->setVisible(bShow);
}

void CNetDDNSConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update DDNS Config";
    // A domain remembered for another device must not be put back into this one's field.
    if (lDeviceID != m_lDeviceID || nChannel != m_nChannel)
        m_strRegisteredDomain.clear();
    // Set only after the comparison above, which needs the previous pair. From here on,
    // registrations go to this device and channel, and answers from others are dropped.
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
    // Everything follows the read's outcome first; the first listed type then applies its enable
    // rule, after a failed read too.
    onEnableAllControl(nResult != 0);
    QVector<QPair<int, QString>> items;
    // The count comes from the device, so it is limited to the entries the record has before it
    // bounds the loop.
    const int nCount = CRecordFields::clampCount(m_pRecord->nTypeCount, kDdnsEntries);
    for (int i = 0; i < nCount; ++i) {
        const QString name = CRecordFields::text(m_pRecord->szTypeName[i]);
        // The record index goes with the name because unnamed types are skipped: with names "" and
        // "A", the only list item stands for entry 1. The device's name serves as the translation
        // key, and a name without a translation is shown as it is.
        if (!name.isEmpty())
            items.append(qMakePair(i, QCoreApplication::translate("CNetDDNSConfig", name.toUtf8().constData())));
    }
    m_pEntries->rebuild(items);
    // Decided anew by each accepted read, so the controls also change when the page moves to a
    // device of the other kind.
    showRegistration(items.isEmpty());
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetDDNSConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // Without a listed service no entry is chosen: the record goes back as it stands (a free
    // registration is written by its own Apply).
    if (ui->comboBoxDDNSType->count() > 0)
        storeEntry(m_pEntries->currentEntry());
    trySaveConfig();
}

int CNetDDNSConfig::registrationEntry() const
{
    // The free service's entry is the one whose domain holds the listed type's text (the empty
    // text while no type is listed); the first entry when none does.
    const QString shown = ui->comboBoxDDNSType->currentText();
    // With no type listed, the text sought is empty, so the first entry without a domain is taken:
    // domains "abc" and "" give entry 1. If the search finds nothing, the result is 0, so the
    // caller always gets a valid index.
    for (int i = 0; i < kDdnsEntries; ++i) {
        if (CRecordFields::text(m_pRecord->stEntry[i].szDomain) == shown)
            return i;
    }
    return 0;
}

bool CNetDDNSConfig::isValidFreeDomain(const QByteArray& domain)
{
    // The length counts bytes, not characters. "cam01" passes; "ab" is too short, and "My-Cam"
    // fails on its capitals and its hyphen. Bytes above 127 lie outside both ranges, so accented
    // letters fail too.
    if (domain.size() < 3 || domain.size() > 16)
        return false;
    return std::all_of(domain.begin(), domain.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

void CNetDDNSConfig::onBtnApply()
{
    if (!isConfigLoaded() || m_lDeviceID <= 0)
        return; // nothing read from this device: there is nothing to register with
    // The limit is far above the 16 bytes allowed, so that a name that is too long still looks too
    // long. A 20-letter name stays 20 bytes and is refused; cut to 16, it would pass as a
    // different name.
    const QByteArray domain = CRecordText::cut(ui->lineEditDomain->text(), 1024);
    if (!isValidFreeDomain(domain)) {
        FancyMessageBox::showMessage(QStringLiteral("Domain Name is Invalid (Domain Name should be between 3 to 16 "
                                                    "characters. No special characters are allowed)"));
        return;
    }
    // A reference into the record that is sent, while the line below takes a copy of the entry to
    // restore it from. Only the enable flag and the domain are changed; the account fields keep
    // what was read.
    tagTavu_NetDDNSEntry& e = m_pRecord->stEntry[registrationEntry()];
    const tagTavu_NetDDNSEntry before = e;
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    CRecordFields::setFullText(e.szDomain, ui->lineEditDomain->text());
    // The whole record goes out, but under the registration's own type. That type is what leads
    // the answer to registrationAnswered and not to the handling of an ordinary save.
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lDeviceID, m_nChannel, Tavu_Cfg_NetDDNSRegister,
                                                                  reinterpret_cast<char*>(m_pRecord),
                                                                  int(sizeof *m_pRecord));
    // Refused for a missing right: no answer will come, and the record stays as it was read.
    if (CRightCheck::refused(result)) {
        e = before;
        return;
    }
    // Reached only when an answer is expected: registrationAnswered is what emits hideLoading, so
    // a refused request must return before the loading display starts.
    FancyMessageBox::showMessage(tr("Connecting..."));
    emit showLoading();
}

QString CNetDDNSConfig::registrationText(int nResult)
{
    // A negative code does not mean failure: -910, -909, -908 and -601 report success. A value
    // without a case, 0 and 1 included, gives "Failed!".
    switch (nResult) {
    case -912: return tr("Server is temporarily down, please try again later or contact support (912)");
    case -911: return tr("Domain name creation failed, please try again later or contact support (911)");
    case -910: return tr("Domain name successfully created (910)");
    case -909: return tr("Domain name replaced successfully (909)");
    case -908: return tr("Domain name successfully updated (908)");
    case -907: return tr("The Domain name is already in use, please choose a different Domain name (907)");
    case -906: return tr("Domain name creation failed, please try again later or contact support (906)");
    case -905: return tr("Domain name creation failed, please try again later or contact support (905)");
    case -904: return tr("Domain name creation failed, please try again later or contact support (904)");
    case -903: return tr("This device is not allowed to work with Ravel DDNS \u2013 Free (903)");
    case -902: return tr("Domain name creation failed, please try again later or contact support (902)");
    case -901: return tr("Please enter a valid domain name (901)");
    case -803: return tr("Flood Detected 30 second block(803)");
    case -701: return tr("No record found(701)");
    case -601: return tr("Domain name successfully removed(601)");
    case -3: return tr("Connecting...");
    default: return tr("Failed!");
    }
}

void CNetDDNSConfig::registrationAnswered(int nResult)
{
    emit hideLoading();
    // A taken name must be put back before the field is remembered below. If "cam01" was
    // remembered and "cam02" is taken, the field returns to "cam01" and that stays the remembered
    // name. Before the first answer, or after a change of device, nothing is remembered and the
    // field becomes empty.
    if (nResult == -907)
        ui->lineEditDomain->setText(m_strRegisteredDomain);
    // Uses the code only for its text; the status read below follows whatever the answer was.
    FancyMessageBox::showMessage(registrationText(nResult));
    m_strRegisteredDomain = ui->lineEditDomain->text();
    // The device reads its registration status into the end of the record.
    emit getConfig(Tavu_Cfg_NetDDNSStatus, reinterpret_cast<char*>(&m_pRecord->stStatus),
                   int(sizeof m_pRecord->stStatus));
}

void CNetDDNSConfig::showStatus()
{
    const tagTavu_NetDDNSStatus& status = m_pRecord->stStatus;
    // The status text is shown only while connected: "online" gives "Connected(online)". Both
    // values go into one arg call, so a "%1" inside the device's text is not replaced in turn.
    if (status.bConnected == 0)
        ui->labelDDNSStatusText->setText(QStringLiteral("DisConnected"));
    else
        ui->labelDDNSStatusText->setText(
            QStringLiteral("%1(%2)").arg(tr("Connected"), CRecordFields::text(status.szStatusInfo)));
}

void CNetDDNSConfig::onUpdateConfigByType(long lDeviceID, int nChannel, int nType, char* pData, int nResult)
{
    // The status read was given stStatus as its buffer, so showStatus takes the result from the
    // record and the pointer is not needed.
    Q_UNUSED(pData)
    // Answers count only for the device and channel the registration went to.
    if (m_lDeviceID <= 0 || lDeviceID != m_lDeviceID || nChannel != m_nChannel)
        return;
    if (nType == Tavu_Cfg_NetDDNSRegister)
        registrationAnswered(nResult);
    else if (nType == Tavu_Cfg_NetDDNSStatus)
        showStatus();
}
