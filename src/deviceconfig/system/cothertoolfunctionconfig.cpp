/*
 * Fills the maintenance page from the device record, stores the operator's edits back into it, and
 * runs the transfers that the page's buttons start. A record answer goes through onUpdateConfig
 * into the widgets, and onSaveConfig takes the way back before trySaveConfig. A transfer begins
 * with startTransfer, gets its block from newTransfer, and is sent through CGlobalLogic with that
 * block as its buffer. The answering slot finds it again in m_pending, takes it out with
 * takeTransfer and hands the block to release. Transfers given up move to m_abandoned instead, so
 * their memory stays allocated for an answer that may still arrive.
 */
#include "deviceconfig/system/cothertoolfunctionconfig.h"
#include "core/cseams.h"
#include "ui_cothertoolfunctionconfig.h"

#include "core/cgloballogic.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/system/cdevicefilenames.h"
#include "models/cmodelmanager.h"
#include "widgets/cfixedsize.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QSaveFile>
#include <QTimer>

#include <cstring>

namespace {

// The constant exists for its initialiser, which runs at program start and enters a factory for
// this page under ConfigFunction_More. No page is built here; that happens when the stored lambda
// is called with a parent.
const bool cOtherToolFunctionConfigRegistered = CConfigPageRegistry::add(
    {ConfigFunction_More}, [](QWidget* parent) { return new COtherToolFunctionConfig(parent); });

// Compared with nLoginType in onUpdateConfig; a device logged in this way is offered neither the
// local nor the online upgrade.
const int kLoginByCloud = 2;

// One board's firmware, built on 2014-09-26, that cannot take a firmware file from the client: the
// page offers it no local upgrade (the online one stays).
const char kNoLocalUpgradeBuild[] = "KST_R1_BOARD";

// The name is matched as a case-sensitive substring, so a longer build name that contains it
// counts too. All three date parts must fit as well: the same board built on 2014-09-27 keeps its
// local upgrade.
bool noLocalUpgradeFirmware(const tagTavu_AutoMaintainConfig& r)
{
    return CRecordFields::text(r.szBuildName).contains(QLatin1String(kNoLocalUpgradeBuild), Qt::CaseSensitive)
           && r.nBuildYear == 2014 && r.nBuildMonth == 9 && r.nBuildDay == 26;
}

} // namespace


COtherToolFunctionConfig::COtherToolFunctionConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::COtherToolFunctionConfig)
{
    // Set before setupUi, which gives the page the form's own name only when it has none yet.
    setObjectName(QStringLiteral("DeviceConfigWidget_COtherToolFunctionConfig"));
    ui->setupUi(this);
    limitUi();
    // The groups and buttons can be renamed only after setupUi, which creates them and assigns
    // their form names. Several widgets share one name on purpose here, so looking up a child by
    // object name would not single one out; use the ui pointers.
    for (QWidget* group : {ui->groupBoxAutoMaintain, ui->groupBoxImportExport, ui->groupBoxUpgrade})
        group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{ui->toolButtonBrowse, ui->toolButtonLocalUpgrade,
                                                 ui->toolButtonOnlineUpgrade, ui->toolButtonImportConfig,
                                                 ui->toolButtonExportConfig, ui->toolButtonImportLog,
                                                 ui->toolButtonExportLog, ui->pushButtonExportIpcLog})
        button->setObjectName(QStringLiteral("CommonToolButton"));
    // The record is the page's working copy: onUpdateConfig reads it, onSaveConfig writes it and
    // the online upgrade copies its stOnline part.
    m_pRecord = initRecord<tagTavu_AutoMaintainConfig>(Tavu_Cfg_AutoMaintain);
    ui->lineEditLogFileName->setText(
        QStringLiteral("Log_IPC_%1.zip").arg(QDateTime::currentDateTime().toString("yyyyMMddhhmmss")));

    // The order is part of the stored format, since the list index is saved as nRebootDay
    // unchanged: 0 is Never, 1 Everyday, 2 Sunday and so on, which makes Wednesday 5. An entry
    // inserted in the middle would shift the meaning of the values after it, and the bound of 9 in
    // onUpdateConfig has to match the list's length.
    const char* const days[] = {QT_TR_NOOP("Never"),   QT_TR_NOOP("Everyday"),  QT_TR_NOOP("Sunday"),
                                QT_TR_NOOP("Monday"),  QT_TR_NOOP("Tuesday"),   QT_TR_NOOP("Wednesday"),
                                QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),   QT_TR_NOOP("Saturday")};
    for (const char* day : days)
        ui->comboBoxRebootDay->addItem(tr(day));
    // Here too the index is the stored value: entry 7 reads "07:00" and is saved as hour 7.
    for (int hour = 0; hour < 24; ++hour)
        ui->comboBoxRebootHour->addItem(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    ui->comboBoxAutoDelete->addItem(tr("DeleteNever"));
    ui->comboBoxAutoDelete->addItem(tr("DeleteCustom"));
    // The validator limits typing only; text set by code passes it by, and onDaysAgoChanged
    // handles the limits for both.
    ui->lineEditDaysAgo->setValidator(new QIntValidator(0, 255, ui->lineEditDaysAgo));
    ui->toolButtonExportLog->hide();
    ui->toolButtonImportLog->hide();

    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    ui->toolButtonApply->hide();
    connect(ui->toolButtonBrowse, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnLocalUpgradeBrowse);
    connect(ui->toolButtonLocalUpgrade, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade);
    connect(ui->toolButtonOnlineUpgrade, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade);
    connect(ui->toolButtonImportConfig, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnImportConfig);
    connect(ui->toolButtonExportConfig, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnExportConfig);
    connect(ui->pushButtonExportIpcLog, &QPushButton::clicked, this, &COtherToolFunctionConfig::onBtnExportIpcLog);
    // Connected after the lists are filled, because adding the first item to an empty combo box
    // already changes its index to 0 and would call the slot.
    connect(ui->comboBoxRebootDay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &COtherToolFunctionConfig::onAutoRebootDayChanged);
    connect(ui->comboBoxAutoDelete, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &COtherToolFunctionConfig::onAutoDeleteChanged);
    connect(ui->lineEditDaysAgo, &QLineEdit::textChanged, this, &COtherToolFunctionConfig::onDaysAgoChanged);

    // One timer serves every pending transfer. newTransfer restarts it and answers do not, so the
    // 60 seconds count from the latest request, even when a camera log export waits for several
    // channels.
    m_pTimeout = new QTimer(this);
    m_pTimeout->setSingleShot(true);
    m_pTimeout->setInterval(TransferTimeoutMs);
    connect(m_pTimeout, &QTimer::timeout, this,
            [this] { abandonTransfers(tr("The device did not answer in time")); });
}

COtherToolFunctionConfig::~COtherToolFunctionConfig()
{
    // Frees only the structure of widget pointers; the widgets themselves belong to the page
    // through Qt's parent chain. Blocks still pending, abandoned or released go with the
    // containers that own them.
    delete ui;
}

void COtherToolFunctionConfig::limitUi()
{
    CFixedSize::margins(ui->verticalLayout, 40, 60, 40, 40);
    ui->verticalLayout->setSpacing(scaled(20));
    CFixedSize::size({ui->lineEditUpgradeFile}, 250, 22);
    CFixedSize::size({ui->toolButtonBrowse, ui->toolButtonLocalUpgrade, ui->toolButtonOnlineUpgrade,
                      ui->pushButtonExportIpcLog, ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel},
                     75, 25);
    CFixedSize::size({ui->comboBoxRebootDay, ui->comboBoxAutoDelete, ui->checkBoxAutoUpgrade}, 200, 22);
    CFixedSize::size({ui->comboBoxRebootHour}, 100, 22);
    CFixedSize::size({ui->lineEditDaysAgo}, 50, 22);
    CFixedSize::size({ui->labelAutoReboot}, 120, 22);
    CFixedSize::size({ui->toolButtonImportConfig, ui->toolButtonExportConfig, ui->toolButtonImportLog,
                      ui->toolButtonExportLog},
                     100, 25);
    CFixedSize::height({ui->labelAt, ui->checkGroupChannels, ui->lineEditLogFileName}, 22);
}

void COtherToolFunctionConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

QAbstractButton* COtherToolFunctionConfig::onlineUpgradeButton() const
{
    return ui->toolButtonOnlineUpgrade;
}

// With "BOARD_V2.1" the "_V" is found at 5, and the text from 6 on gives "V2.1". A name without
// "_V" is shown unchanged.
QString COtherToolFunctionConfig::onlineVersionText(const tagTavu_OnlineUpgradeInfo& info)
{
    const QString name = CRecordFields::text(info.szVersion);
    const int at = name.indexOf(QLatin1String("_V"));
    return at < 0 ? name : name.mid(at + 1);
}

// Chooses among three texts: the online query failed, nothing newer exists, or the newer version's
// name. The upgrade button appears in the last case only, so a version equal to or older than the
// installed build cannot be started from it.
void COtherToolFunctionConfig::showOnlineState()
{
    // Padding with zeros lets a plain text comparison order the dates: "2014-09-26" sorts before
    // "2014-10-01", while "2014-9-26" would sort after it. The online date has to use the same
    // form for this to hold.
    const QString built = QString::asprintf("%04d-%02d-%02d", m_pRecord->nBuildYear, m_pRecord->nBuildMonth,
                                            m_pRecord->nBuildDay);
    bool newer = false;
    if (m_pRecord->nOnlineState < 1) {
        ui->labelOnlineVersion->setText(tr("Online Failed"));
    } else if (m_pRecord->nOnlineNewer < 1
               || QString::compare(CRecordFields::text(m_pRecord->stOnline.szDate), built) <= 0) {
        ui->labelOnlineVersion->setText(tr("Online Version New"));
    } else {
        ui->labelOnlineVersion->setText(onlineVersionText(m_pRecord->stOnline));
        newer = true;
    }
    ui->toolButtonOnlineUpgrade->setVisible(newer);
}

// Shows a fresh record and adapts the page to the device. Looking at the first pending transfer is
// enough to learn the device of them all, since one click starts transfers for one device and
// startTransfer refuses another click meanwhile. The empty reason makes abandonTransfers give them
// up without a message.
void COtherToolFunctionConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    onEnableAllControl(nResult != 0);
    ui->lineEditUpgradeFile->clear();
    // Transfers of a device no longer bound get no answer through the frame.
    if (!m_pending.empty() && m_pending.begin()->second.lDeviceID != lDeviceID)
        abandonTransfers(QString());

    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    // A cloud login hides the whole upgrade group, so the local widgets inside it need to follow
    // only the firmware exception. With that firmware and online upgrade available, the group
    // stays and shows just the online part.
    const bool cloud = info.nLoginType == kLoginByCloud;
    const bool special = noLocalUpgradeFirmware(*m_pRecord);
    const bool local = !cloud && !special;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelLocalUpgrade, ui->labelFileName,
                                                      ui->lineEditUpgradeFile, ui->toolButtonBrowse,
                                                      ui->toolButtonLocalUpgrade})
        w->setVisible(!special);
    const bool online = !cloud && CRecordFields::flag(m_pRecord->bOnlineUpgrade);
    ui->labelOnlineUpgrade->setVisible(online);
    ui->labelOnlineVersion->setVisible(online);
    if (online)
        showOnlineState();
    else
        ui->toolButtonOnlineUpgrade->setVisible(false);
    ui->groupBoxUpgrade->setVisible(local || online);

    // Through "no selection" first, so that the dependent widgets always follow the record.
    ui->comboBoxRebootDay->setCurrentIndex(-1);
    // A stored day outside 0 to 8 leaves the list without a selection rather than showing a wrong
    // day.
    ui->comboBoxRebootDay->setCurrentIndex(m_pRecord->nRebootDay >= 0 && m_pRecord->nRebootDay < 9
                                               ? m_pRecord->nRebootDay
                                               : -1);
    ui->comboBoxRebootHour->setCurrentIndex(-1);
    ui->comboBoxRebootHour->setCurrentIndex(m_pRecord->nRebootHour >= 0 && m_pRecord->nRebootHour < 24
                                                ? m_pRecord->nRebootHour
                                                : -1);
    ui->comboBoxAutoDelete->setCurrentIndex(-1);
    // Zero days stands for never deleting, so the choice is derived from the number: 0 selects the
    // first entry, 30 selects the custom one and shows "30". Without a number the field gets "1",
    // the smallest value it accepts.
    ui->comboBoxAutoDelete->setCurrentIndex(m_pRecord->nDeleteDays > 0 ? 1 : 0);
    ui->lineEditDaysAgo->setText(m_pRecord->nDeleteDays > 0 ? QString::number(m_pRecord->nDeleteDays)
                                                             : QStringLiteral("1"));

    // Both the ability and the support value must be set. Otherwise the box is hidden, and
    // onSaveConfig then leaves bAutoUpgrade as the device sent it.
    const bool autoUpgrade =
        CRecordFields::flag(m_pRecord->bAutoUpgradeAbility) && m_pRecord->bAutoUpgradeSupport != 0;
    ui->labelOnLineUpgrade->setVisible(autoUpgrade);
    ui->checkBoxAutoUpgrade->setVisible(autoUpgrade);
    if (autoUpgrade)
        ui->checkBoxAutoUpgrade->setChecked(m_pRecord->bAutoUpgrade != 0);

    // The ability table may be absent; the page then offers no camera logs.
    const unsigned char* ability = _commonInfo.pAbility;
    const bool cameraLogs = ability && CRecordFields::flag(ability[Tavu_Ability_CameraLog]);
    ui->groupBoxIpcLog->setVisible(cameraLogs);
    if (cameraLogs) {
        // The sum of both channel counts is limited to the size of the mask, which the loop below
        // fills by index.
        const int n = CRecordFields::clampCount(_commonInfo.nChannelNum + _commonInfo.nExtChannelNum,
                                                CCheckGroupWidget::MaxChannel);
        char mask[CCheckGroupWidget::MaxChannel] = {};
        // Channels with a decoder status other than 0 are marked 1 in the mask that
        // initDataEnabled receives.
        for (int i = 0; i < n; ++i)
            mask[i] = CModelManager::Instance()->getDecoderStatusByIDAndChannelNo(lDeviceID, i) != 0 ? 1 : 0;
        ui->checkGroupChannels->initDataEnabled(n, mask);
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Copies the widgets into the record only when the page is enabled and a record was loaded;
// otherwise the widgets hold nothing worth storing. trySaveConfig is called in either case.
void COtherToolFunctionConfig::onSaveConfig()
{
    if (isEnabled() && isConfigLoaded()) {
        // A list without a selection (a stored value outside it) stores -1.
        m_pRecord->nRebootDay = ui->comboBoxRebootDay->currentIndex();
        m_pRecord->nRebootHour = ui->comboBoxRebootHour->currentIndex();
        // Choosing never stores 0 whatever the hidden days field still contains.
        m_pRecord->nDeleteDays =
            ui->comboBoxAutoDelete->currentIndex() != 0 ? ui->lineEditDaysAgo->text().toInt() : 0;
        // isHidden tells whether the box itself was hidden by onUpdateConfig. isVisible would also
        // be false while the page around it is not on screen, and the operator's choice would be
        // dropped.
        if (!ui->checkBoxAutoUpgrade->isHidden())
            m_pRecord->bAutoUpgrade = ui->checkBoxAutoUpgrade->isChecked() ? 1 : 0;
    }
    trySaveConfig();
}

// The hour has a meaning only when a reboot day is chosen, so Never (0) hides it. The -1 that
// onUpdateConfig passes through is ignored.
void COtherToolFunctionConfig::onAutoRebootDayChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    ui->labelAt->setVisible(nIndex != 0);
    ui->comboBoxRebootHour->setVisible(nIndex != 0);
}

void COtherToolFunctionConfig::onAutoDeleteChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    ui->lineEditDaysAgo->setVisible(nIndex != 0);
    ui->labelDaysAgo->setVisible(nIndex != 0);
}

// Keeps the number within 1 to 255: "300" becomes "255", while "0" and an emptied field, which
// converts to 0, become "1". setText calls this slot again, but the new text is within the range
// and ends the recursion.
void COtherToolFunctionConfig::onDaysAgoChanged(const QString& strText)
{
    const int days = strText.toInt();
    if (days > 255)
        ui->lineEditDaysAgo->setText(QStringLiteral("255"));
    else if (days <= 0)
        ui->lineEditDaysAgo->setText(QStringLiteral("1"));
}

// ---- firmware upgrade ------------------------------------------------------------------------

void COtherToolFunctionConfig::onBtnLocalUpgradeBrowse()
{
    const QString caption = tr("Upgrade File");
    const QString filter = QStringLiteral("*zip *.bin");
    const QString path = CSeams::get().chooseFile(this, caption, QStringLiteral("/"), filter, false);
    if (path.isEmpty())
        return;
    // The length is counted in characters; a path of exactly 256 is accepted and one of 257 is
    // not.
    if (path.size() > MaxFirmwarePath) {
        FancyMessageBox::showMessage(tr("The upgrade filepath is too long!"));
        return;
    }
    ui->lineEditUpgradeFile->setText(path);
}

void COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade()
{
    // The frame starts the upgrade and the page goes back to the panel without waiting for it: a user
    // who may not upgrade is told here, and the page stays as it is.
    if (!CRightCheck::allows(CRightsTable::DeviceUpgrade))
        return;
    // The field is checked anew because onUpdateConfig clears it whenever a record arrives, and
    // text in it need not have come through the browse button.
    const QString path = ui->lineEditUpgradeFile->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a upgrade file!"));
        return;
    }
    if (path.size() > MaxFirmwarePath) {
        FancyMessageBox::showMessage(tr("The upgrade filepath is too long!"));
        return;
    }
    // The bytes live only until this function returns, so a receiver of startUpgrade that needs
    // the path later must copy it. The length leaves out the terminating zero, and the last
    // argument, 0, marks a local file where the online upgrade passes 1.
    QByteArray bytes = path.toLocal8Bit();
    emit startUpgrade(bytes.data(), bytes.size(), 0);
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade()
{
    if (!CRightCheck::allows(CRightsTable::DeviceUpgrade))
        return;
    // The description is copied into a member, so the pointer given to startUpgrade stays valid
    // after this slot returns and a later record answer does not change the data behind it. The
    // next online upgrade overwrites it.
    m_online.fill(0);
    std::memcpy(m_online.data(), &m_pRecord->stOnline, m_online.size());
    emit startUpgrade(m_online.data(), int(m_online.size()), 1);
    emit returnToMainPanel();
}

// ---- files -----------------------------------------------------------------------------------

bool COtherToolFunctionConfig::FileRead(const QString& strPath, char* pBuffer, int& nLength)
{
    // The buffer must have room for MaxFileData bytes. A longer file is cut at that length and
    // still reports true; when opening fails nLength keeps its old value, and after a read error
    // it is 0.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 n = file.read(pBuffer, MaxFileData);
    nLength = n < 0 ? 0 : int(n);
    return n >= 0;
}

bool COtherToolFunctionConfig::FileWrite(const QString& strPath, const char* pData, int nLength)
{
    // QSaveFile writes to a temporary file and puts it in place at commit, so after a failure an
    // existing file of that name is still whole. A length of 0 produces an empty file.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (nLength > 0 && file.write(pData, nLength) != nLength) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Decides between the two ways a configuration file travels: by path the block carries only the
// file's name, otherwise it carries the content. Import and export both branch on it, with
// different configuration types.
bool COtherToolFunctionConfig::byPath() const
{
    const unsigned char* ability = _commonInfo.pAbility;
    return ability && CRecordFields::flag(ability[Tavu_Ability_ConfigByPath]);
}

// A path that does not exist yet needs no question. Otherwise only the answer 0, the first button,
// lets the caller go on.
bool COtherToolFunctionConfig::askOverwrite(const QString& strPath)
{
    if (!QFileInfo::exists(strPath))
        return true;
    return CMessageBox::question(window(), tr("Prompt"),
                                 tr("%1 already exists. Replace it?").arg(QFileInfo(strPath).fileName()), tr("Yes"),
                                 tr("No"))
           == 0;
}

// The block's address is the key under which its answer is recognised. It is read before p is
// moved into the map, and moving the unique_ptr does not change it. The caller gets a borrowed
// pointer that is valid until the transfer is taken out.
tagTavu_ConfigFileBlock* COtherToolFunctionConfig::newTransfer(int nType, long lDeviceID, int nChannel)
{
    Pending p;
    p.nType = nType;
    p.lDeviceID = lDeviceID;
    p.nChannel = nChannel;
    p.block = std::make_unique<tagTavu_ConfigFileBlock>();
    std::memset(p.block.get(), 0, sizeof(tagTavu_ConfigFileBlock));
    tagTavu_ConfigFileBlock* block = p.block.get();
    m_pending.emplace(reinterpret_cast<const char*>(block), std::move(p));
    m_pTimeout->start();
    return block;
}

// Compares addresses only and never reads through pBlock, so an unknown pointer does no harm. The
// caller becomes the owner of the returned block; a null block in the result means that nothing
// was pending under that address.
COtherToolFunctionConfig::Pending COtherToolFunctionConfig::takeTransfer(const char* pBlock)
{
    Pending taken;
    const auto it = m_pending.find(pBlock);
    if (it != m_pending.end()) {
        taken = std::move(it->second);
        m_pending.erase(it);
        // The time-out runs only while something is awaited, so it must not fire once the last
        // transfer is taken.
        if (m_pending.empty())
            m_pTimeout->stop();
        return taken;
    }
    // A late answer into a block given up before: now it can go.
    for (auto a = m_abandoned.begin(); a != m_abandoned.end(); ++a) {
        if (reinterpret_cast<const char*>(a->get()) == pBlock) {
            // Moved out before the erase, which would otherwise destroy the block at once while
            // the answer is still being handled. The loop then has to stop, as the erase
            // invalidates its iterator.
            release(std::move(*a));
            m_abandoned.erase(a);
            break;
        }
    }
    return taken;
}

// Only the first block of a round schedules the clearing, which then frees whatever has gathered
// by the time control is back in the event loop. The timer is bound to the page, so it does not
// fire after the page is gone.
void COtherToolFunctionConfig::release(std::unique_ptr<tagTavu_ConfigFileBlock> block)
{
    if (!block)
        return;
    if (m_released.empty())
        QTimer::singleShot(0, this, [this] { m_released.clear(); });
    m_released.push_back(std::move(block));
}

void COtherToolFunctionConfig::abandonTransfers(const QString& strWhy)
{
    if (m_pending.empty())
        return;
    // The blocks are kept, not freed, because the request still holds their addresses. Staying
    // allocated also keeps a new transfer from getting the same address and being mistaken for the
    // old one.
    for (auto& entry : m_pending)
        m_abandoned.push_back(std::move(entry.second.block));
    m_pending.clear();
    m_pTimeout->stop();
    // Late camera answers no longer appear in m_pending and so never reach the counters; they can
    // start again from zero.
    m_nCameraLogPending = 0;
    m_nCameraLogFailed = 0;
    if (!strWhy.isEmpty())
        FancyMessageBox::showMessage(strWhy);
}

// Only tests and tells the operator; the transfer counts as running from newTransfer on. The
// button slots call it before opening a file or folder dialog.
bool COtherToolFunctionConfig::startTransfer()
{
    if (m_pending.empty())
        return true;
    FancyMessageBox::showMessage(tr("An import or export is still running"));
    return false;
}

// Sends a configuration file in one of two forms. By path, szData holds the path and nLength the
// size of the file; by data, szData holds the content and nLength the bytes read. The result
// arrives later in onUpdateDeviceImportConfigResult.
void COtherToolFunctionConfig::onBtnImportConfig()
{
    if (!startTransfer())
        return;
    const QString caption = tr("Import Config File");
    const QString filter = tr("Cfg (*.cfg)");
    const QString path = CSeams::get().chooseFile(this, caption, QStringLiteral("/"), filter, false);
    if (path.isEmpty())
        return;
    QFile file(path);
    // A device that reads the file by its path is handed only a file the operator may also write.
    const QIODevice::OpenMode mode =
        byPath() ? QIODevice::ReadWrite | QIODevice::ExistingOnly : QIODevice::OpenMode(QIODevice::ReadOnly);
    if (!file.open(mode)) {
        FancyMessageBox::showMessage(tr("Open File Failed"));
        return;
    }
    const long device = _commonInfo.lDeviceID;
    const int channel = _commonInfo.nChannel;
    if (byPath()) {
        const QByteArray local = path.toLocal8Bit();
        // At least one byte must remain for the terminating zero, which the zeroed block supplies:
        // 65535 bytes of path fit, 65536 do not.
        if (local.size() >= MaxFileData) {
            FancyMessageBox::showMessage(tr("The file path is too long"));
            return;
        }
        tagTavu_ConfigFileBlock* block = newTransfer(Tavu_Cfg_ImportConfig, device, channel);
        block->nLength = file.size();
        std::memcpy(block->szData, local.constData(), size_t(local.size()));
        endIfRefused(block, CGlobalLogic::Instance()->saveDeviceConfig(device, channel, Tavu_Cfg_ImportConfig,
                                                                       reinterpret_cast<char*>(block),
                                                                       int(sizeof *block)));
        return;
    }
    // The device takes at most one block of data: a longer file is refused, not sent cut.
    if (file.size() > MaxFileData) {
        FancyMessageBox::showMessage(tr("The configuration file is larger than %1 bytes").arg(MaxFileData));
        return;
    }
    tagTavu_ConfigFileBlock* block = newTransfer(Tavu_Cfg_ExportImportConfig, device, channel);
    const qint64 n = file.read(block->szData, MaxFileData);
    if (n < 0) {
        // The block was never sent, so it can be freed at once. Left pending, it would hold up
        // further transfers until the time-out.
        takeTransfer(reinterpret_cast<const char*>(block));
        FancyMessageBox::showMessage(tr("Open File Failed"));
        return;
    }
    block->nLength = n;
    endIfRefused(block, CGlobalLogic::Instance()->saveDeviceConfig(device, channel, Tavu_Cfg_ExportImportConfig,
                                                                   reinterpret_cast<char*>(block), int(sizeof *block)));
}

// Taking the transfer without keeping the result frees the block here and stops the timer.
// Otherwise the operator could start nothing else for up to 60 seconds and would then read a
// message about a missing answer.
void COtherToolFunctionConfig::endIfRefused(tagTavu_ConfigFileBlock* pBlock, int nResult)
{
    // Refused before the library took the block: no answer will come, and the block is free.
    if (CRightCheck::refused(nResult))
        takeTransfer(reinterpret_cast<const char*>(pBlock));
}

void COtherToolFunctionConfig::onUpdateDeviceImportConfigResult(long lDeviceID, int nChannel, int nType, int nResult)
{
    if (nType != Tavu_Cfg_ExportImportConfig && nType != Tavu_Cfg_ImportConfig)
        return;
    // The save result names no buffer: it belongs to the import awaited for that device and type.
    const char* block = nullptr;
    for (const auto& entry : m_pending) {
        if (entry.second.nType == nType && entry.second.lDeviceID == lDeviceID)
            block = entry.first;
    }
    if (!block)
        return;
    // The transfer is ended before any message is shown, so the next one is no longer refused.
    release(takeTransfer(block).block);
    // Tavu_Result_NeedReboot is tested by itself because it counts as a success whatever its sign:
    // the file was taken, and a restart is still due.
    if (nResult > 0 || nResult == Tavu_Result_NeedReboot) {
        FancyMessageBox::showMessage(tr("Import Config Success!"));
    } else {
        FancyMessageBox::showMessage(tr("Import Config Failed!"));
        return;
    }
    if (nResult == Tavu_Result_NeedReboot) {
        const QString text = tr("Save Config") + CGlobalLogic::parseError(Tavu_Result_NeedReboot) + QLatin1Char(',')
                             + tr("Whether to restart immediately?");
        // The reboot is requested only after a Yes, and the page is left only when that request
        // was not refused.
        if (CMessageBox::question(window(), tr("Prompt"), text, tr("Yes"), tr("No")) == 0
            && !CRightCheck::refused(CGlobalLogic::Instance()->rebootDevice(lDeviceID)))
            emit returnToMainPanel();
    }
}

void COtherToolFunctionConfig::onBtnExportConfig()
{
    if (!startTransfer())
        return;
    const QString caption = tr("Export Config File");
    const QString folder = CSeams::get().chooseFolder(this, caption, QStringLiteral("/"));
    if (folder.isEmpty())
        return;
    // Kept for the answer: an export by data learns the file's name only then, in writeExport.
    m_strExportFolder = folder;
    const long device = _commonInfo.lDeviceID;
    const int channel = _commonInfo.nChannel;
    if (byPath()) {
        Tavu_DeviceInfo info;
        QString version;
        // The version part (with its "_") only for a device whose record and status were read.
        const bool found = CGlobalLogic::Instance()->getDeviceInfo(device, &info) > 0 && info.pOemStatus;
        if (found) {
            // Reads at most 64 bytes, so a version text without a terminating zero still ends
            // there.
            const char* text = static_cast<const char*>(info.pOemStatus) + 168;
            version = QString::fromLocal8Bit(text, int(qstrnlen(text, 64)));
        }
        const QString path = CDeviceFileNames::inFolder(
            folder, CDeviceFileNames::configFile(version, found, QDateTime::currentDateTime()));
        // By path the question must come before the request, since the file is written without
        // passing through writeExport's own check.
        if (path.isEmpty() || !askOverwrite(path))
            return;
        const QByteArray local = path.toLocal8Bit();
        if (local.size() >= MaxFileData) {
            FancyMessageBox::showMessage(tr("The file path is too long"));
            return;
        }
        tagTavu_ConfigFileBlock* block = newTransfer(Tavu_Cfg_ExportConfig, device, channel);
        std::memcpy(block->szData, local.constData(), size_t(local.size()));
        endIfRefused(block, CGlobalLogic::Instance()->getDeviceConfig(device, channel, Tavu_Cfg_ExportConfig,
                                                                      reinterpret_cast<char*>(block),
                                                                      int(sizeof *block), -1));
        return;
    }
    tagTavu_ConfigFileBlock* block = newTransfer(Tavu_Cfg_ExportImportConfig, device, channel);
    endIfRefused(block, CGlobalLogic::Instance()->getDeviceConfig(device, channel, Tavu_Cfg_ExportImportConfig,
                                                                  reinterpret_cast<char*>(block), int(sizeof *block),
                                                                  -1));
}

void COtherToolFunctionConfig::onUpdateExportDeviceConfig(long lDeviceID, int nChannel, int nType, char* pConfig,
                                                          int nResult)
{
    if (nType != Tavu_Cfg_ExportImportConfig && nType != Tavu_Cfg_ExportConfig)
        return;
    const auto it = m_pending.find(pConfig);
    if (it == m_pending.end()) {
        takeTransfer(pConfig); // a late answer into a block given up before
        return;
    }
    // An answer that does not fit its block's request is ignored, and the transfer goes on waiting
    // for the right one or the time-out.
    if (it->second.nType != nType || it->second.lDeviceID != lDeviceID || it->second.nChannel != nChannel)
        return;
    // Taken out before writeExport, which may wait for the operator's answer; the timer has
    // stopped by then and cannot give up a transfer that was already answered.
    Pending done = takeTransfer(pConfig);
    writeExport(done, nResult);
    release(std::move(done.block));
}

void COtherToolFunctionConfig::writeExport(const Pending& done, int nResult)
{
    if (nResult < 1) {
        // The device answered at once that it gives no file (one larger than a block, say): the
        // operator hears why, as for any read that failed.
        FancyMessageBox::showMessage(readFailedText(done.nType, nResult));
        return;
    }
    // An export by path brings no content in the block, so there is only the success to report.
    if (done.nType == Tavu_Cfg_ExportConfig) {
        FancyMessageBox::showMessage(tr("Export Config Success!"));
        return;
    }
    const tagTavu_ConfigFileBlock* block = done.block.get();
    // The length comes with the answer and is forced into the block's range before it is used: -5
    // becomes 0, and 70000 becomes 65536.
    const int length = int(qBound<long long>(0, block->nLength, MaxFileData));
    const QString name =
        CDeviceFileNames::configFile(CRecordFields::text(block->szName), true, QDateTime::currentDateTime());
    const QString path = CDeviceFileNames::inFolder(m_strExportFolder, name);
    if (path.isEmpty() || !askOverwrite(path))
        return;
    if (FileWrite(path, block->szData, length))
        FancyMessageBox::showMessage(tr("Export Config Success!"));
}

// ---- camera logs -----------------------------------------------------------------------------

void COtherToolFunctionConfig::onBtnExportIpcLog()
{
    if (!startTransfer())
        return;
    const QString caption = tr("Export Config File");
    const QString folder = CSeams::get().chooseFolder(this, caption, QStringLiteral("/"));
    if (folder.isEmpty())
        return;
    // The counters describe one run and start from zero; onUpdateExportIpcLog counts them until
    // finishCameraLog reports.
    m_nCameraLogPending = 0;
    m_nCameraLogFailed = 0;
    m_strExportFolder = folder;
    char mask[CCheckGroupWidget::MaxChannel] = {};
    ui->checkGroupChannels->getPower(mask);
    const long device = _commonInfo.lDeviceID;
    const int n = CRecordFields::clampCount(_commonInfo.nChannelNum + _commonInfo.nExtChannelNum,
                                            CCheckGroupWidget::MaxChannel);
    // Each ticked channel gets a request and a block of its own, so answers may arrive in any
    // order. With no channel ticked nothing is sent and no message follows.
    for (int i = 0; i < n; ++i) {
        if (!mask[i])
            continue;
        ++m_nCameraLogPending;
        tagTavu_ConfigFileBlock* block = newTransfer(Tavu_Cfg_ExportIpcLog, device, i);
        CGlobalLogic::Instance()->getDeviceConfig(device, i, Tavu_Cfg_ExportIpcLog, reinterpret_cast<char*>(block),
                                                  int(sizeof *block), -1);
    }
}

void COtherToolFunctionConfig::onUpdateExportIpcLog(long lDeviceID, int nChannel, int nType, char* pConfig,
                                                    int nResult)
{
    if (nType != Tavu_Cfg_ExportIpcLog)
        return;
    const auto it = m_pending.find(pConfig);
    if (it == m_pending.end()) {
        takeTransfer(pConfig); // a late answer into a block given up before
        return;
    }
    if (it->second.nType != Tavu_Cfg_ExportIpcLog || it->second.lDeviceID != lDeviceID)
        return;
    Pending done = takeTransfer(pConfig);
    // Each answer lowers the count once, whether it succeeded or not. With three channels and one
    // bad answer, pending goes from 3 to 0 and failed ends at 1, so the run is reported as failed
    // although two files were written.
    --m_nCameraLogPending;
    if (nResult < 1) {
        ++m_nCameraLogFailed;
    } else {
        const tagTavu_ConfigFileBlock* block = done.block.get();
        const int length = int(qBound<long long>(0, block->nLength, MaxFileData));
        // The name uses the channel remembered with the request, not the one in the answer.
        const QString path = CDeviceFileNames::inFolder(
            m_strExportFolder, CDeviceFileNames::cameraLogFile(done.nChannel, QDateTime::currentDateTime()));
        // An unusable path, a declined overwrite and a failed write count alike as a failure of
        // this channel; the other channels go on.
        if (path.isEmpty() || !askOverwrite(path) || !FileWrite(path, block->szData, length))
            ++m_nCameraLogFailed;
    }
    release(std::move(done.block));
    if (m_nCameraLogPending <= 0)
        finishCameraLog();
}

// Gives one message for the whole run instead of one per channel, then clears the counters for the
// next.
void COtherToolFunctionConfig::finishCameraLog()
{
    FancyMessageBox::showMessage(m_nCameraLogFailed > 0 ? tr("Export IPC Log Failed!")
                                                        : tr("Export IPC Log Success!"));
    m_nCameraLogPending = 0;
    m_nCameraLogFailed = 0;
}
