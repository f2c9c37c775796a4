/*
 * Shows one device's version record and lays the page out by how the device was added. An accepted
 * answer starts in onUpdateConfig, which looks up the device's login type, lets setAllControl
 * choose the rows, and then fills them through fillUuidDevice or fillOtherDevice, with fillNat
 * common to both. The values come from m_pRecord, the record set up in the constructor, while
 * pConfig is only handed on to the base class. For a UUID device the serial number also passes
 * through GetSn, whose picture is scaled into the QR label.
 */
#include "deviceconfig/system/csystemversion.h"
#include "ui_csystemversion.h"

#include "core/cgloballogic.h"
#include "core/cstylemanager.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "devicemanager/ccqr_encode.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"
#include "core/crecordtext.h"

#include <QDateTime>
#include <QDebug>
#include <QPixmap>

namespace {

// The initialiser does the work: it registers the page's factory during static initialisation. The
// flag's value is not read here.
const bool cSystemVersionRegistered = CConfigPageRegistry::add({ConfigFunction_VersionInfo},
                                                 [](QWidget* parent) { return new CSystemVersion(parent); });

// Serves both as the login type in the device information and as the kind that setAllControl
// takes, so the two must keep the same number.
const int kLoginByUuid = 4;

} // namespace

// setupUi must run before any line that touches a widget, because it creates them.
CSystemVersion::CSystemVersion(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CSystemVersion)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSystemVersion"));
    m_pRecord = initRecord<Tavu_SystemInfo>(Tavu_Cfg_SystemInfo);
    ui->setupUi(this);
    // The page has nothing to send, so there is no apply or save button to wire. OK is passed in
    // the third position, where the serial port page passes its Cancel button.
    wireButtons(nullptr, nullptr, ui->toolButtonOK);
    ui->toolButtonUpdate->setFixedSize(25, 25);
    ui->toolButtonUpdate->setIcon(QIcon(CStyleManager::styleDir() + "/buttons/update.png"));
    ui->toolButtonUpdate->setIconSize(QSize(25, 25));
    ui->toolButtonUpdate->setObjectName(QStringLiteral("BtnUpdate"));
    // These widgets start hidden, and setAllControl lists none of them, so a device answer does
    // not bring them back.
    ui->labelExpansionChannels->hide();
    ui->labelExpansionChannelsValue->hide();
    ui->toolButtonUpdate->hide();
    ui->labelProgress->hide();
    ui->frameAppCode->hide();
    // Version and cloud ID can be marked with the mouse, so that they can be copied out of a
    // read-only page.
    ui->labelVersionValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui->labelCloudIDValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CFixedSize::spacing(ui->gridLayoutInfo, 20, 20);
    CFixedSize::size({ui->toolButtonOK}, 75, 25);
}

// Defined here, where CCQR_Encode is a complete type, because the header only declares it and the
// unique_ptr member needs the full type to delete it. The form object is not a QObject, so no
// parent frees it.
CSystemVersion::~CSystemVersion()
{
    delete ui;
}

void CSystemVersion::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonOK});
}

// The two row lists are exact opposites: one is shown when the other is hidden. A row in neither
// list, such as the extra channels, keeps its visibility for both kinds. A new row that depends on
// the kind must be added to one list with both its caption and its value label.
int CSystemVersion::setAllControl(int nKind)
{
    const bool uuid = nKind == kLoginByUuid;
    const QVector<QPair<QLabel*, QLabel*>> uuidRows = {{ui->labelFirmwareVersion, ui->labelFirmwareVersionValue},
                                                       {ui->labelDeviceName, ui->labelDeviceNameValue},
                                                       {ui->labelModel, ui->labelModelValue},
                                                       {ui->labelUUID, ui->labelUUIDValue},
                                                       {ui->labelVersion2, ui->labelVersion2Value}};
    const QVector<QPair<QLabel*, QLabel*>> otherRows = {{ui->labelCloudID, ui->labelCloudIDValue},
                                                        {ui->labelBuildTime, ui->labelBuildTimeValue},
                                                        {ui->labelRunStatus, ui->labelRunStatusValue},
                                                        {ui->labelRecordChannels, ui->labelRecordChannelsValue},
                                                        {ui->labelAlarmInChannels, ui->labelAlarmInChannelsValue},
                                                        {ui->labelAlarmOutChannels, ui->labelAlarmOutChannelsValue}};
    for (const auto& r : uuidRows) {
        r.first->setVisible(uuid);
        r.second->setVisible(uuid);
    }
    for (const auto& r : otherRows) {
        r.first->setVisible(!uuid);
        r.second->setVisible(!uuid);
    }
    // Only a first setting: fillUuidDevice hides the picture again when there is no serial number
    // to draw, so it has to run after this method.
    ui->labelSerialQR->setVisible(uuid);
    ui->labelVersion->setText(uuid ? tr("Hardware Version") : tr("Version"));
    return 1;
}

QString CSystemVersion::packedVersionText(unsigned int nPacked)
{
    const QString hex = QString::number(nPacked, 16).rightJustified(8, QLatin1Char('0'));
    QStringList parts;
    for (int i = 0; i < 8; i += 2) {
        bool ok = false;
        const int value = hex.mid(i, 2).toInt(&ok, 10);
        parts << QString::number(ok ? value : 0);
    }
    return QStringLiteral("V%1.%2.%3.%4").arg(parts[0], parts[1], parts[2], parts[3]);
}

// The encoder is created on first use and kept for later calls. A null or unencodable text returns
// before m_serialImage is touched, so the previous picture stays in place.
bool CSystemVersion::GetSn(const char* szText)
{
    if (!m_pEncoder)
        m_pEncoder = std::make_unique<CCQR_Encode>();
    if (!szText || !m_pEncoder->EncodeData(1, 0, true, -1, szText, 0))
        return false;
    const int n = m_pEncoder->m_nSymbleSize;
    // Five pixels a module plus margins of 5 and 6: a symbol of 21 modules gives a side of 116,
    // with modules painted from pixel 5 to 109.
    const int side = 5 * n + 11;
    // The picture is sized for the symbol at hand, whatever its version.
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int r = 5; r < 5 * n + 5; ++r) {
        uchar* line = image.scanLine(r);
        for (int c = 5; c < 5 * n + 5; ++c) {
            // Pixels 5 to 9 map to module 0, since 5 / 5 - 1 = 0, and the last painted pixel, 5n +
            // 4, maps to n - 1. The loops must start at 5, or the index would be negative. The
            // column is the first index, the row the second.
            if (m_pEncoder->m_byModuleData[c / 5 - 1][r / 5 - 1]) {
                // RGB888 takes three bytes a pixel, hence the factor of 3. Light modules need no
                // write because the image was filled white.
                line[c * 3] = 0;
                line[c * 3 + 1] = 0;
                line[c * 3 + 2] = 0;
            }
        }
    }
    m_serialImage = image;
    return true;
}

void CSystemVersion::fillUuidDevice(qlonglong nChannels)
{
    ui->labelVersionValue->setText(CRecordText::readUtf8(m_pRecord->szVersion));
    // Without a valid model the four labels are cleared, so that values from an earlier answer do
    // not remain on the page.
    if (m_pRecord->nModelValid > 0) {
        const QDate build(m_pRecord->nBuildYear, m_pRecord->nBuildMonth, m_pRecord->nBuildDay);
        const QString model = CRecordText::readUtf8(m_pRecord->szModel);
        ui->labelFirmwareVersionValue->setText(QStringLiteral("%1_%2").arg(model, build.toString("yyyyMMdd")));
        // The device name and the model share this text: model "X" with 8 channels reads "XB-8".
        const QString name = QStringLiteral("%1B-%2").arg(model).arg(nChannels);
        ui->labelDeviceNameValue->setText(name);
        ui->labelModelValue->setText(name);
        ui->labelVersion2Value->setText(packedVersionText(m_pRecord->nPackedVersion));
    } else {
        ui->labelFirmwareVersionValue->clear();
        ui->labelDeviceNameValue->clear();
        ui->labelModelValue->clear();
        ui->labelVersion2Value->clear();
    }
    const QString serial = m_pRecord->nSerialValid > 0 ? CRecordText::readUtf8(m_pRecord->szSerialNo) : QString();
    ui->labelUUIDValue->setText(serial);
    // The length is bounded by the field, which may lack a terminator. The QByteArray copy adds
    // one, so GetSn receives a proper C string of the device's own bytes.
    const QByteArray bytes(m_pRecord->szSerialNo, int(qstrnlen(m_pRecord->szSerialNo, sizeof m_pRecord->szSerialNo)));
    // The order matters: an empty serial, which also stands for one not marked valid, skips the
    // encoding altogether.
    if (serial.isEmpty() || !GetSn(bytes.constData())) {
        ui->labelSerialQR->hide();
        return;
    }
    ui->labelSerialQR->setFixedSize(115, 115);
    // The fast transformation picks existing pixels instead of blending them, so the modules stay
    // purely black and white.
    ui->labelSerialQR->setPixmap(QPixmap::fromImage(
        m_serialImage.scaled(115, 115, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    ui->labelSerialQR->show();
}

void CSystemVersion::fillOtherDevice()
{
    ui->labelVersionValue->setText(CRecordText::readUtf8(m_pRecord->szVersion));
    const QDateTime build(QDate(m_pRecord->nBuildYear, m_pRecord->nBuildMonth, m_pRecord->nBuildDay),
                          QTime(m_pRecord->nBuildHour, m_pRecord->nBuildMinute, m_pRecord->nBuildSecond));
    // An impossible date, such as month 0, leaves the label empty.
    ui->labelBuildTimeValue->setText(build.isValid() ? build.toString("yyyy-MM-dd hh:mm:ss") : QString());
    // Integer division drops the remainder: a counter of 125 shows 2.
    ui->labelRunStatusValue->setText(QStringLiteral("%1").arg(m_pRecord->nRunCounter / 60));
    // In wide arithmetic: two counts from a device must not overflow when added.
    ui->labelRecordChannelsValue->setText(
        QStringLiteral("%1").arg(qlonglong(m_pRecord->nRecordChannels) + m_pRecord->nRecordChannels2));
    ui->labelAlarmInChannelsValue->setText(QStringLiteral("%1").arg(m_pRecord->nAlarmInNum));
    ui->labelAlarmOutChannelsValue->setText(QStringLiteral("%1").arg(m_pRecord->nAlarmOutNum));
    ui->labelExtraChannelsValue->setText(QStringLiteral("%1").arg(m_pRecord->nExtraChannels));
    // The cloud ID is shown only when the status text is not empty and the ID is flagged valid.
    // Otherwise the label falls back to the serial number in the page's common information.
    if (qstrnlen(m_pRecord->szCloudStatus, sizeof m_pRecord->szCloudStatus) > 0
        && CRecordFields::flag(m_pRecord->bCloudIDValid))
        ui->labelCloudIDValue->setText(CRecordFields::text(m_pRecord->szCloudID));
    else
        ui->labelCloudIDValue->setText(CRecordFields::text(_commonInfo.szSerialNo));
}

void CSystemVersion::fillNat()
{
    // QT_TR_NOOP only marks the texts for translation; tr() below looks them up when they are
    // shown. The position is the state number, so the order must not change.
    const char* const states[] = {QT_TR_NOOP("Disabled"), QT_TR_NOOP("Detecting DNS"), QT_TR_NOOP("Connecting"),
                                  QT_TR_NOOP("Connected")};
    const int state = m_pRecord->nNatState;
    // The range is checked before indexing, because the number comes from the device. State 2
    // shows "Connecting"; -1 or 4 shows nothing.
    ui->labelNatStatusValue->setText(state >= 0 && state < 4 ? tr(states[state]) : QString());
    ui->labelNatStatusCodeValue->setText(CRecordText::readUtf8(m_pRecord->szNatStatusCode));
}

void CSystemVersion::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // An answer this page does not accept leaves it entirely unchanged.
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    onEnableAllControl(nResult != 0);
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    // Login types other than UUID collapse into -1, which setAllControl treats as another device.
    const int kind = info.nLoginType == kLoginByUuid ? kLoginByUuid : -1;
    setAllControl(kind);
    qCDebug(lcConfig) << "Update System Version";
    if (kind == kLoginByUuid)
        fillUuidDevice(qlonglong(info.nChannelNum) + info.nExtChannelNum); // wide: the sum must not overflow
    else
        fillOtherDevice();
    fillNat();
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}
