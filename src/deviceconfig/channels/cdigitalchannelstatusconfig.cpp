/*
 * Shows the connection state of a recorder's digital channels as a table that cannot be written
 * back. The constructor prepares the status record, the model and its four columns; after that the
 * table changes only in onUpdateConfig. Each accepted answer drops the old rows and builds new
 * ones straight from the answer buffer, passing the resolutions and the state through the static
 * text helpers. Those helpers hold no state and can be called without a page.
 */
#include "deviceconfig/channels/cdigitalchannelstatusconfig.h"
#include "ui_cdigitalchannelstatusconfig.h"

#include "core/crecordtext.h"
#include "deviceconfig/channels/cchanneltables.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QStandardItemModel>

namespace {

// Initialising this constant is what registers the page, so it happens during static
// initialisation, before any page exists. The lambda is the factory that builds a page under the
// given parent.
const bool cDigitalChannelStatusConfigRegistered = CConfigPageRegistry::add(
    {ConfigFunction_ChannelStatus}, [](QWidget* parent) { return new CDigitalChannelStatusConfig(parent); });

// The device's state keywords, each shown through the translation files under its own text.
const char* const kStatusKeywords[] = {
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Offline"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ExceedMaxLink"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "None"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConfig"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoLogin"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConnect"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Connected"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "UnKnown"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ForbitLocalIP"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "LoginFailed"),
};

} // namespace

CDigitalChannelStatusConfig::CDigitalChannelStatusConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CDigitalChannelStatusConfig)
{
    // Nothing else reads the constant; this use keeps the compiler from warning about it.
    Q_UNUSED(cDigitalChannelStatusConfigRegistered)
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelStatusConfig"));
    ui->setupUi(this);
    initRecord<tagTavu_NetDecorderChnStatusAll>(Tavu_Cfg_DigitalChannelStatus);
    m_pModel = new QStandardItemModel(this);
    CChannelTables::setup(ui->tableViewDigitalChannelStatus, m_pModel,
                          {tr("Channel"), tr("Max Resolution"), tr("Current Resolution"), tr("Connect Status")},
                          {100, 150, 150, 150});
    ui->tableViewDigitalChannelStatus->horizontalHeader()->setSectionsClickable(false);
    limitUi();
    // A page that only shows: the record is never written back.
    ui->toolButtonApply->hide();
    ui->toolButtonOK->hide();
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
}

CDigitalChannelStatusConfig::~CDigitalChannelStatusConfig()
{
    // Only the form object is deleted by hand. The model has the page as its QObject parent and
    // goes with it.
    delete ui;
}

void CDigitalChannelStatusConfig::limitUi()
{
    CFixedSize::size({ui->tableViewDigitalChannelStatus}, 750, 450);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

// The match is exact and case-sensitive: "Connected" is translated, while a keyword outside the
// table comes back as received, so a new device state still shows up.
QString CDigitalChannelStatusConfig::statusText(const QString& strStatus)
{
    for (const char* keyword : kStatusKeywords) {
        if (strStatus == QLatin1String(keyword))
            return tr(keyword);
    }
    return strStatus;
}

// Compares the whole text, so "0x0" becomes the translated "UnKnown" and "1920x1080" passes
// through unchanged.
QString CDigitalChannelStatusConfig::maxResolutionText(const QString& strResolution)
{
    if (strResolution == QLatin1String("Unknown") || strResolution == QLatin1String("0x0"))
        return tr("UnKnown");
    return strResolution;
}

// Unlike maxResolutionText, this replaces "0x0" inside a longer text and keeps what surrounds it:
// "0x0 (main)" becomes "UnKnown (main)" when the translation equals its source.
QString CDigitalChannelStatusConfig::currentResolutionText(const QString& strResolution)
{
    if (strResolution == QLatin1String("Unknown"))
        return tr("UnKnown");
    QString text = strResolution;
    return text.replace(QLatin1String("0x0"), tr("UnKnown"));
}

void CDigitalChannelStatusConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Must stay ahead of the clearing below, otherwise an answer meant for another page or device
    // would empty this table.
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update DigitalChannelStatusConfig";
    enableInputs(nResult != 0, {ui->toolButtonCancel});
    // Cleared before the result is looked at, so a failed read leaves an empty table instead of
    // the previous states.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // A failed read hands an empty text: only a valid answer holds the record.
    if (nResult != 0 && pConfig) {
        const auto* all = reinterpret_cast<const tagTavu_NetDecorderChnStatusAll*>(pConfig);
        for (const tagTavu_NetDecorderChnStatus& entry : all->stStatus) {
            // The first entry without a name ends the list, and entries behind it are not shown. A
            // full array has no such entry and ends with the loop.
            if (entry.szName[0] == '\0')
                break;
            // The items must keep the order of the headers given in the constructor.
            m_pModel->appendRow({CChannelTables::item(CRecordText::read(entry.szName)),
                                 CChannelTables::item(maxResolutionText(CRecordText::readUtf8(entry.szMaxResolution))),
                                 CChannelTables::item(currentResolutionText(CRecordText::readUtf8(entry.szCurResolution))),
                                 CChannelTables::item(statusText(CRecordText::read(entry.szStatus)))});
        }
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}
