/*
 * Shows and edits a device's general settings: clock, formats, language, video standard and
 * daylight saving time. onUpdateConfig moves the record into the widgets and onSaveConfig moves
 * them back, with a one-second timer advancing the shown clock in between. Lists without a
 * selection are skipped on save, so a value the page cannot show goes back unchanged. The daylight
 * saving dialog works on the record directly, and its result is sent with the page's next save.
 */
#include "deviceconfig/system/csystemconfig.h"
#include "core/cseams.h"
#include "ui_csystemconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/frame/ctimezones.h"
#include "deviceconfig/system/cdstsettingdlg.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>
#include <QTimer>

#include <iterator>

namespace {

// Registers the page factory during static initialization; the constant itself only gives the call
// a place to run.
const bool cSystemConfigRegistered = CConfigPageRegistry::add({ConfigFunction_SystemConfig},
                                                 [](QWidget* parent) { return new CSystemConfig(parent); });

// The position of a name is the language id kept in nLanguage, from 0 for English to 31 for Dutch,
// so entries must not be reordered or removed. The spelling matters too: fillLanguages compares
// these strings byte for byte with the names in the record, and tr uses them as translation keys.
const char* const kLanguages[] = {
    QT_TRANSLATE_NOOP("CSystemConfig", "English"),    QT_TRANSLATE_NOOP("CSystemConfig", "SimpChinese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "TradChinese"), QT_TRANSLATE_NOOP("CSystemConfig", "Italian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Spanish"),    QT_TRANSLATE_NOOP("CSystemConfig", "Japanese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Russian"),    QT_TRANSLATE_NOOP("CSystemConfig", "French"),
    QT_TRANSLATE_NOOP("CSystemConfig", "German"),     QT_TRANSLATE_NOOP("CSystemConfig", "Portugal"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Turkey"),     QT_TRANSLATE_NOOP("CSystemConfig", "Poland"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Romanian"),   QT_TRANSLATE_NOOP("CSystemConfig", "Hungarian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Finnish"),    QT_TRANSLATE_NOOP("CSystemConfig", "Estonian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Korean"),     QT_TRANSLATE_NOOP("CSystemConfig", "Farsi"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Dansk"),      QT_TRANSLATE_NOOP("CSystemConfig", "Thai"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Greek"),      QT_TRANSLATE_NOOP("CSystemConfig", "Vietnamese"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Ukrainian"),  QT_TRANSLATE_NOOP("CSystemConfig", "Brazilian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Hebrew"),     QT_TRANSLATE_NOOP("CSystemConfig", "Indonesian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Arabic"),     QT_TRANSLATE_NOOP("CSystemConfig", "Swedish"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Czech"),      QT_TRANSLATE_NOOP("CSystemConfig", "Bulgarian"),
    QT_TRANSLATE_NOOP("CSystemConfig", "Slovakia"),   QT_TRANSLATE_NOOP("CSystemConfig", "Dutch")};

// Selects a position when the list has it; otherwise the list shows no selection, so that a save
// keeps the device's value.
void selectPosition(QComboBox* box, int nPosition)
{
    box->setCurrentIndex(nPosition >= 0 && nPosition < box->count() ? nPosition : -1);
}

// Counterpart of selectPosition: index -1 leaves the field as the device sent it.
void writePosition(const QComboBox* box, int* field)
{
    if (box->currentIndex() >= 0)
        *field = box->currentIndex();
}

} // namespace


int CSystemConfig::languageCount()
{
    // Taken from the array, so a language added to the table is counted without another change.
    return int(std::size(kLanguages));
}

const char* CSystemConfig::languageName(int nId)
{
    // An id outside the table gives a null pointer, which callers have to check for.
    return nId >= 0 && nId < languageCount() ? kLanguages[nId] : nullptr;
}

CSystemConfig::CSystemConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CSystemConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSystemConfig"));
    m_pRecord = initRecord<tagTavu_SystemConfig>(Tavu_Cfg_SystemGeneral);
    ui->setupUi(this);
    CTimeZones::fill(ui->comboBoxTimeZone);
    // The position is what nDateSeparator holds, so the order is fixed: 0 is the dot, 1 the hyphen
    // and 2 the slash.
    for (const char* separator : {".", "-", "/"})
        ui->comboBoxDateSeparator->addItem(QString::fromLatin1(separator));
    // The validator limits what is typed, but not what setText puts into the edit.
    ui->lineEditStandbyTime->setValidator(new QIntValidator(0, StandbyMax, ui->lineEditStandbyTime));
    ui->toolButtonDSTSetting->setObjectName(QStringLiteral("CommonToolButton"));
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->toolButtonDSTSetting, &QToolButton::clicked, this, &CSystemConfig::onBtnDstSetting);
    // Connected before the first load, so a setChecked that changes the box also runs onEnableDst.
    connect(ui->checkBoxDST, &QCheckBox::stateChanged, this, &CSystemConfig::onEnableDst);
    limitUi();

    // The page is the timer's parent and deletes it. The clock runs from construction on, even
    // before the first answer has set a time.
    m_pClock = new QTimer(this);
    m_pClock->setInterval(1000);
    connect(m_pClock, &QTimer::timeout, this, &CSystemConfig::onUpdateDateTime);
    m_pClock->start();
}

CSystemConfig::~CSystemConfig()
{
    delete ui;
}

void CSystemConfig::limitUi()
{
    CFixedSize::spacing(ui->gridLayout, 10, 15);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::size({ui->comboBoxTimeZone}, 300, 25);
    CFixedSize::size({ui->comboBoxDateFormat, ui->comboBoxDateSeparator, ui->comboBoxTimeFormat, ui->comboBoxLanguage,
                      ui->comboBoxOprWhenDiskFull, ui->comboBoxVideoStandard, ui->dateEditDate, ui->timeEditTime,
                      ui->lineEditStandbyTime},
                     150, 25);
    CFixedSize::height({ui->checkBoxDST}, 25);
    CFixedSize::size({ui->toolButtonDSTSetting}, 70, 25);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

void CSystemConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

void CSystemConfig::fillLanguages()
{
    ui->comboBoxLanguage->clear();
    // The count comes from the record, so it is limited before it is used to index the name table.
    const int n = CRecordFields::clampCount(m_pRecord->nLanguageNum, 128);
    for (int i = 0; i < n; ++i) {
        // Reads at most 64 bytes, so a name that fills its field without a terminator does not run
        // into the next one.
        const QByteArray name(m_pRecord->szLanguage[i], int(qstrnlen(m_pRecord->szLanguage[i], 64)));
        for (int id = 0; id < languageCount(); ++id) {
            // A name that is not in kLanguages is left out, so list positions and ids can differ
            // and each item carries its id. A device that offers English and German gives
            // positions 0 and 1 but ids 0 and 8.
            if (name == kLanguages[id]) {
                ui->comboBoxLanguage->addItem(tr(kLanguages[id]), id);
                break;
            }
        }
    }
}

void CSystemConfig::fillVideoStandards()
{
    ui->comboBoxVideoStandard->clear();
    const int n = CRecordFields::clampCount(m_pRecord->nVideoStandardNum, 3);
    for (int i = 0; i < n; ++i) {
        // No name is skipped here, not even an empty one, because the position in this list is the
        // value of nVideoStandard, and dropping an item would shift those after it.
        const QString name = CRecordFields::text(m_pRecord->szVideoStandard[i]);
        // Looks up the device's own text as a translation key; tr returns the text itself when
        // there is no translation.
        ui->comboBoxVideoStandard->addItem(tr(name.toUtf8().constData()));
    }
}

void CSystemConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // An answer meant for another type, device or channel leaves the page as it is.
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "updateSystemConfig";
    onEnableAllControl(nResult != 0);
    const bool zone = CRecordFields::flag(m_pRecord->bTimeZoneEnable);
    ui->labelTimeZone->setVisible(zone);
    ui->comboBoxTimeZone->setVisible(zone);
    // A zone that is in no entry leaves the list without a selection: a save keeps the device's value.
    ui->comboBoxTimeZone->setCurrentIndex(CTimeZones::indexOfRecord(m_pRecord->nTimeZone));

    ui->checkBoxDST->setChecked(m_pRecord->bDST != 0);
    // setChecked emits nothing when the box already has this state, and onEnableDst would then not
    // run, so the button is set here as well.
    ui->toolButtonDSTSetting->setEnabled(m_pRecord->bDST != 0);

    const QDate date(m_pRecord->nYear, m_pRecord->nMonth, m_pRecord->nDay);
    // A date that does not exist, such as one with month 0, leaves the edit at its previous value.
    // The time below is treated the same way: hour 24 is not valid.
    if (date.isValid())
        ui->dateEditDate->setDate(date);
    const QTime time(m_pRecord->nHour, m_pRecord->nMinute, m_pRecord->nSecond);
    if (time.isValid())
        ui->timeEditTime->setTime(time);

    selectPosition(ui->comboBoxDateFormat, m_pRecord->nDateFormat);
    selectPosition(ui->comboBoxDateSeparator, m_pRecord->nDateSeparator);
    selectPosition(ui->comboBoxTimeFormat, m_pRecord->nTimeFormat);
    // The languages must be filled before the selection, because findData searches the items just
    // added. A stored id that is not offered gives -1, and a save then keeps it.
    fillLanguages();
    ui->comboBoxLanguage->setCurrentIndex(ui->comboBoxLanguage->findData(m_pRecord->nLanguage));
    selectPosition(ui->comboBoxOprWhenDiskFull, m_pRecord->nOverWrite);
    fillVideoStandards();
    selectPosition(ui->comboBoxVideoStandard, m_pRecord->nVideoStandard);
    ui->lineEditStandbyTime->setText(QString::number(m_pRecord->nStandbyTime));
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CSystemConfig::onSaveConfig()
{
    // Nothing is written to the record unless the save may begin.
    if (!beginSave())
        return;
    int zone = 0;
    // The record's zone is replaced only when the list has a selection; toRecord converts the
    // list's value into the form the record uses.
    if (CRecordFields::comboValue(ui->comboBoxTimeZone, &zone))
        m_pRecord->nTimeZone = CTimeZones::toRecord(zone);
    m_pRecord->bDST = ui->checkBoxDST->isChecked() ? 1 : 0;
    // Date and time are taken from the edits, which the timer has moved on since the last answer,
    // so the device receives the running time and not the one it sent.
    const QDate date = ui->dateEditDate->date();
    m_pRecord->nYear = date.year();
    m_pRecord->nMonth = date.month();
    m_pRecord->nDay = date.day();
    const QTime time = ui->timeEditTime->time();
    m_pRecord->nHour = time.hour();
    m_pRecord->nMinute = time.minute();
    m_pRecord->nSecond = time.second();
    writePosition(ui->comboBoxDateFormat, &m_pRecord->nDateFormat);
    writePosition(ui->comboBoxDateSeparator, &m_pRecord->nDateSeparator);
    writePosition(ui->comboBoxTimeFormat, &m_pRecord->nTimeFormat);
    int language = 0;
    // The item's data is stored and not its position, because the list holds only the languages
    // this device offers.
    if (CRecordFields::comboValue(ui->comboBoxLanguage, &language))
        m_pRecord->nLanguage = language;
    writePosition(ui->comboBoxOprWhenDiskFull, &m_pRecord->nOverWrite);
    writePosition(ui->comboBoxVideoStandard, &m_pRecord->nVideoStandard);
    // The edit takes 0 to 60 only, but a larger value from the device is shown and goes back as it
    // came; an empty edit means 0.
    bool number = false;
    const int standby = ui->lineEditStandbyTime->text().toInt(&number);
    // toInt reports failure for an empty edit, and that case is stored as 0.
    m_pRecord->nStandbyTime = number ? standby : 0;
    trySaveConfig();
}

void CSystemConfig::onBtnDstSetting()
{
    CDSTSettingDlg dialog;
    // Both ends of the period take the year of the record's date, and this has to happen before
    // the dialog receives them.
    m_pRecord->stDstStart.nYear = m_pRecord->nYear;
    m_pRecord->stDstEnd.nYear = m_pRecord->nYear;
    dialog.initWithDst(&m_pRecord->stDstStart, &m_pRecord->stDstEnd);
    const int result = CSeams::get().runDialog(&dialog);
    // Only an accepted dialog has its start and end read back into the record. This method sends
    // nothing itself; that is left to onSaveConfig.
    if (result == QDialog::Accepted) {
        dialog.onSaveConfig();
        dialog.getDst(&m_pRecord->stDstStart, &m_pRecord->stDstEnd);
    }
}

void CSystemConfig::onEnableDst(int nState)
{
    // The daylight saving period can be edited only while the box is ticked.
    ui->toolButtonDSTSetting->setEnabled(nState == Qt::Checked);
}

void CSystemConfig::onUpdateDateTime()
{
    // A running update would overwrite the digits being entered, so the clock stands still for as
    // long as the edit has the focus.
    if (ui->timeEditTime->hasFocus())
        return; // the operator is typing a time
    const QTime before = ui->timeEditTime->time();
    // addSecs wraps within the day: 23:59:59 becomes 00:00:00. The new time is then smaller than
    // the old one, which is how the midnight test below recognizes the change of day; 31 December
    // moves on to 1 January.
    const QTime after = before.addSecs(1);
    ui->timeEditTime->setTime(after);
    // Past midnight the date moves on too, so that a save just after midnight does not set the
    // device a day back.
    if (after < before)
        ui->dateEditDate->setDate(ui->dateEditDate->date().addDays(1));
}
