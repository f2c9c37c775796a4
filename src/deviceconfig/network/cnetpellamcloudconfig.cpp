/*
 * Shows and edits a device's cloud record, an enable flag and an MTU, and registers the page as a
 * network tab. Accepted answers go from m_pRecord into the form, and a save takes the same way
 * back before trySaveConfig. The MTU editor follows the enable box, both on a fill and when the
 * operator toggles it.
 */
#include "deviceconfig/network/cnetpellamcloudconfig.h"
#include "ui_cnetpellamcloudconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

namespace {

const bool cNetPellamCloudConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 4, QT_TRANSLATE_NOOP("CNetworkConfig", "Cloud"),
                                                  Tavu_Ability_NetCloud,
                                                  [](QWidget* parent) { return new CNetPellamCloudConfig(parent); });

} // namespace

CNetPellamCloudConfig::CNetPellamCloudConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CNetPellamCloudConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPellamCloudConfig"));
    ui->setupUi(this);
    limitUi();
    // An empty editor or a number such as 70000 counts as unfinished input, not as invalid, so the
    // validator alone does not keep it out of a save.
    ui->lineEditMTU->setValidator(new QIntValidator(0, 65535, ui->lineEditMTU));
    m_pRecord = initRecord<tagTavu_NetCloudConfig>(Tavu_Cfg_NetCloud);
    connect(ui->checkBoxEnabe, &QCheckBox::stateChanged, this, &CNetPellamCloudConfig::onCheckEnabledChanged);
    // Connection status and the app codes are not part of this page.
    for (QWidget* w : {static_cast<QWidget*>(ui->labelStatusCaption), static_cast<QWidget*>(ui->labelStatus),
                       static_cast<QWidget*>(ui->labelIPhoneApp), static_cast<QWidget*>(ui->labelAndroidApp),
                       static_cast<QWidget*>(ui->labelCloudID), static_cast<QWidget*>(ui->labelIPhonePicture),
                       static_cast<QWidget*>(ui->labelAndroidPicture), static_cast<QWidget*>(ui->labelCloudIDPicture),
                       static_cast<QWidget*>(ui->checkBoxSNMP), static_cast<QWidget*>(ui->checkBoxIGMP)})
        w->hide();
}

CNetPellamCloudConfig::~CNetPellamCloudConfig()
{
    delete ui;
}

void CNetPellamCloudConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::margins(ui->gridLayoutQR, 0, 50, 0, 0);
    CFixedSize::spacing(ui->gridLayoutQR, 30, 30);
    CFixedSize::size({ui->labelMTU}, 60, 22);
    CFixedSize::size({ui->lineEditMTU}, 150, 22);
    CFixedSize::size({ui->labelIPhonePicture, ui->labelAndroidPicture, ui->labelCloudIDPicture}, 145, 145);
}

void CNetPellamCloudConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

void CNetPellamCloudConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update Pellam Cloud Config";
    onEnableAllControl(nResult != 0);
    const bool on = CRecordFields::flag(m_pRecord->bEnable);
    // setChecked emits stateChanged only on a real change. If the box is already checked and
    // bEnable is still 1, onCheckEnabledChanged does not run, so the MTU editor is set directly as
    // well. Both steps have to follow onEnableAllControl, which sets the inputs as a group.
    ui->checkBoxEnabe->setChecked(on);
    ui->lineEditMTU->setEnabled(on); // after a failed read too
    ui->lineEditMTU->setText(QString::number(m_pRecord->nMTU));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

// Qt::Unchecked is 0, so every other state enables the editor.
void CNetPellamCloudConfig::onCheckEnabledChanged(int nState)
{
    ui->lineEditMTU->setEnabled(nState != 0);
}

void CNetPellamCloudConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The validator lets a five-digit number above 65535 stand; it is refused here. An emptied
    // field stores 0.
    int mtu = 0;
    // Checked before the record is touched, so a refusal changes neither field. The editor is read
    // even while disabled: switching the service off still stores the MTU it shows.
    if (!CRecordFields::rangedValue(ui->lineEditMTU, 0, 65535, tr("MTU out of range"), &mtu, 0))
        return;
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnabe->isChecked());
    m_pRecord->nMTU = mtu;
    trySaveConfig();
}
