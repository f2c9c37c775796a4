/*
 * Shows the device's push service settings but lets the operator change only the switch. The
 * remaining controls are still filled from m_pRecord although the constructor hides them, and a
 * save writes nothing but the switch into the record before trySaveConfig. Apart from that path,
 * onbtnClear emits a request to reset the phone-information count, and
 * onUpdateNetPMSClearPhoneInfoNum takes the result into the record.
 */
#include "deviceconfig/platform/cnetpmsconfig.h"
#include "ui_cnetpmsconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/cfieldwriter.h"
#include "widgets/cfixedsize.h"

#include <QIntValidator>

namespace {

const bool cNetPMSConfigTab = CConfigTabContainer::registerTab("CNetworkConfig", 27, QT_TRANSLATE_NOOP("CNetworkConfig", "PMS"),
                                                  Tavu_Ability_NetPMS,
                                                  [](QWidget* parent) { return new CNetPMSConfig(parent); });

// The push service's texts are Latin-1, read up to their first zero byte or the field's end.
template <int N>
QString latin1(const char (&field)[N])
{
    // The length is capped at N because a full field has no zero byte: four bytes holding a, b, 0,
    // x give "ab", and four letters give all four. N comes from the array type, so a plain pointer
    // does not compile.
    return QString::fromLatin1(field, int(qstrnlen(field, N)));
}

} // namespace

CNetPMSConfig::CNetPMSConfig(QWidget* parent) : CPlatformPageBase(parent), ui(new Ui::CNetPMSConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPMSConfig"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_NetPMSConfig>(Tavu_Cfg_NetPMS);
    // The page is the validator's parent and frees it; the edit does not take ownership.
    ui->lineEditHostPort->setValidator(new QIntValidator(1, 65535, this));
    // Only the switch is the operator's; the rest is shown by no control and goes back as it came.
    for (QWidget* w : {static_cast<QWidget*>(ui->labelServerName), static_cast<QWidget*>(ui->lineEditServerName),
                       static_cast<QWidget*>(ui->labelHostPort), static_cast<QWidget*>(ui->lineEditHostPort),
                       static_cast<QWidget*>(ui->labelBoxID), static_cast<QWidget*>(ui->labelMaxSub),
                       static_cast<QWidget*>(ui->toolButtonClear)})
        w->hide();
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPMSConfig::onstateChanged);
}

CNetPMSConfig::~CNetPMSConfig()
{
    delete ui;
}

void CNetPMSConfig::limitUi()
{
    limitGrid(ui->gridLayout);
    CFixedSize::size({ui->checkBoxEnable}, 110, 22);
    CFixedSize::size({ui->lineEditServerName, ui->lineEditHostPort}, 150, 22);
    CFixedSize::size({ui->toolButtonClear}, 75, 25);
}

void CNetPMSConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!beginFill(nType, lDeviceID, nChannel, nResult, "update NetPMSConfig"))
        return;
    ui->checkBoxEnable->setChecked(CRecordFields::flag(m_pRecord->bEnable));
    ui->lineEditServerName->setText(latin1(m_pRecord->szServerName));
    ui->lineEditHostPort->setText(numberText(m_pRecord->nPort));
    ui->labelBoxID->setText(latin1(m_pRecord->szBoxID));
    endFill(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CNetPMSConfig::onstateChanged(int nState)
{
    // The slot can stay empty, and so the fill has no need to call it after setting the box.
    Q_UNUSED(nState) // the switch governs no other control
}

void CNetPMSConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    CFieldWriter w(this);
    w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
    if (!w.commit())
        return;
    trySaveConfig();
}

// No control sends the clear request: the "Clear" button is hidden and left unconnected.
void CNetPMSConfig::onbtnClear()
{
    tagTavu_NetPMSClearPhone request;
    request.nValue = 0;
    // The request lives on the stack, so a receiver needs a direct connection; a queued slot would
    // run after the memory is gone.
    emit emitclearPhoneInfoNum(Tavu_Cfg_NetPMSClearPhone, reinterpret_cast<char*>(&request), int(sizeof request));
}

void CNetPMSConfig::onUpdateNetPMSClearPhoneInfoNum(int nResult)
{
    // Zero or a negative result leaves both the count and its label as they were.
    if (nResult <= 0)
        return;
    // The record is changed along with the label, since the next save would otherwise carry the
    // old count.
    m_pRecord->nPhoneInfoNum = 0;
    ui->labelMaxSub->setText(QStringLiteral("%1 %2").arg(tr("MaxSub")).arg(m_pRecord->nPhoneInfoNum));
}
