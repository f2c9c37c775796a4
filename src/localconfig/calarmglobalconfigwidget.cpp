/*
 * Edits the alarm prompt settings through a table, m_rows, that ties each alarm kind to its check
 * boxes, path field, buttons and CMainIni getters and setters. The constructor fills the table,
 * and the other methods loop over it or index it by RowIndex. showEvent loads the stored settings
 * into the controls, onApply writes them through the setters, and storedInFile then reads the ini
 * file back to decide which message appears. The play and browse slots only pass a row index to
 * playRow and browseRow, which work on the path field.
 */
#include "localconfig/calarmglobalconfigwidget.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/globaldata.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QIntValidator>
#include <QSettings>
#include <QShowEvent>
#include <QSound>

namespace {

// Row order of the form; the kinds are the library's alarm kinds.
enum RowIndex { RowMD, RowBD, RowVL, RowIO, RowVA, RowHuman, RowFD, RowDF, RowDE };

} // namespace

CAlarmGlobalConfigWidget::CAlarmGlobalConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    // Must come first: the table below copies the control pointers that setupUi creates.
    ui.setupUi(this);
    // The index is the position in RowIndex, while the first member is the alarm kind handed to
    // the player; the two differ, as RowBD is index 1 but kind 4. Each entry must pair the
    // controls with the accessors of the same alarm, since the loops that load and save trust the
    // table alone.
    m_rows[RowMD] = {2, "motion.wav", ui.checkBoxEnableMotionDetect, ui.checkBoxEnableMDSound, ui.lineEditSoundFileMD,
                     ui.toolButtonBrowseMotion, ui.toolButtonPlayMDSound, &CMainIni::isEnableMotionDetect,
                     &CMainIni::EnableMotionDetect, &CMainIni::isEnableSoundMD, &CMainIni::EnableSoundMD};
    m_rows[RowBD] = {4, "cover.wav", ui.checkBoxBlindDetect, ui.checkBoxBDSound, ui.lineEditSoundFileBD,
                     ui.toolButtonBrowseMasking, ui.toolButtonPlayBDSound, &CMainIni::isEnableBlindDetect,
                     &CMainIni::EnableBlindDetect, &CMainIni::isEnableSoundBD, &CMainIni::EnableSoundBD};
    m_rows[RowVL] = {0, "lost.wav", ui.checkBoxEnableVideoLoss, ui.checkBoxEnableVLSound, ui.lineEditSoundFileVL,
                     ui.toolButtonBrowseVideoLoss, ui.toolButtonPlayVLSound, &CMainIni::isEnableVideoLoss,
                     &CMainIni::EnableVideoLoss, &CMainIni::isEnableSoundVL, &CMainIni::EnableSoundVL};
    m_rows[RowIO] = {1, "outAlarm.wav", ui.checkBoxEnableIOAlarm, ui.checkBoxEnableIOASound, ui.lineEditSoundFileIOA,
                     ui.toolButtonBrowseIOAlarm, ui.toolButtonPlayIOASound, &CMainIni::isEnableIOAlarm,
                     &CMainIni::EnableIOAlarm, &CMainIni::isEnableSoundIOAlarm, &CMainIni::EnableSoundIOAlarm};
    m_rows[RowVA] = {3, "analyze.wav", ui.checkBoxEnableVideoAnalyse, ui.checkBoxEnableVASound, ui.lineEditSoundFileVA,
                     ui.toolButtonBrowseVAAlarm, ui.toolButtonPlayVASound, &CMainIni::isEnableVAalarm,
                     &CMainIni::EnableVAalarm, &CMainIni::isEnableSoundVAalarm, &CMainIni::EnableSoundVAalarm};
    m_rows[RowHuman] = {8, "humanDetect.wav", ui.checkBoxEnableHumanDetect, ui.checkBoxEnableHumanDetectSound,
                        ui.lineEditSoundFileHumanDetect, ui.toolButtonBrowseHumanDetect,
                        ui.toolButtonPlayHumanDetectSound, &CMainIni::isEnableHumanDetect,
                        &CMainIni::EnableHumanDetect, &CMainIni::isEnableSoundHumanDetect,
                        &CMainIni::EnableSoundHumanDetect};
    m_rows[RowFD] = {9, "facedetect.wav", ui.checkBoxEnableFaceDetect, ui.checkBoxEnableFDSound, ui.lineEditSoundFileFD,
                     ui.toolButtonBrowseFDAlarm, ui.toolButtonPlayFDSound, &CMainIni::isEnableFDalarm,
                     &CMainIni::EnableFDalarm, &CMainIni::isEnableSoundFD, &CMainIni::EnableSoundFD};
    m_rows[RowDF] = {5, "diskfull.wav", ui.checkBoxEnableDiskFull, ui.checkBoxEnableDFSound, ui.lineEditSoundFileDF,
                     ui.toolButtonBrowseDFAlarm, ui.toolButtonPlayDFSound, &CMainIni::isEnableDFalarm,
                     &CMainIni::EnableDFalarm, &CMainIni::isEnableSoundDF, &CMainIni::EnableSoundDF};
    m_rows[RowDE] = {6, "diskerror.wav", ui.checkBoxEnableDiskError, ui.checkBoxEnableDESound, ui.lineEditSoundFileDE,
                     ui.toolButtonBrowseDEAlarm, ui.toolButtonPlayDESound, &CMainIni::isEnableDEalarm,
                     &CMainIni::EnableDEalarm, &CMainIni::isEnableSoundDE, &CMainIni::EnableSoundDE};
    // Needs the filled table, because it sizes the controls of each row through the stored
    // pointers.
    limitUi();

    ui.toolButtonApply->setObjectName("CommonToolButton");
    // The shared object name lets one style sheet selector match all these buttons. The ui members
    // still reach them, but a lookup by their former names would not.
    for (const Row& r : m_rows) {
        r.play->setObjectName("CommonToolButton");
        r.browse->setObjectName("CommonToolButton");
    }
    // Limits typed input to 0 to 10. The line edit is the validator's parent and frees it.
    ui.lineEditPreRecord->setValidator(new QIntValidator(0, 10, ui.lineEditPreRecord));
    // Stays disabled until onAlarmRecordStateChanged sees the alarm record box checked.
    ui.lineEditPreRecord->setEnabled(false);

    // Hidden controls still take part in loading and saving: showEvent fills them and onApply
    // writes their values back. A stored pre-record time of 5 is thus loaded as "5" and saved as 5
    // again, so removing these controls would also need a change in both methods.
    ui.checkBoxAlarmRecord->hide();
    ui.label->hide();
    ui.lineEditPreRecord->hide();
    ui.label_2->hide();
    for (const Row& r : m_rows)
        r.browse->hide();

    connect(ui.checkBoxAlarmRecord, &QCheckBox::stateChanged, this, &CAlarmGlobalConfigWidget::onAlarmRecordStateChanged);
    connect(ui.toolButtonApply, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onApply);
    connect(ui.toolButtonPlayMDSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundMD);
    connect(ui.toolButtonPlayBDSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundBD);
    connect(ui.toolButtonPlayVLSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundVL);
    connect(ui.toolButtonPlayIOASound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundIOAlarm);
    connect(ui.toolButtonPlayVASound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundVA);
    connect(ui.toolButtonPlayHumanDetectSound, &QToolButton::clicked, this,
            &CAlarmGlobalConfigWidget::onPlaySoundHumanDetect);
    connect(ui.toolButtonPlayFDSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundFD);
    connect(ui.toolButtonPlayDFSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundDF);
    connect(ui.toolButtonPlayDESound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundDE);
    connect(ui.toolButtonBrowseMotion, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundMD);
    connect(ui.toolButtonBrowseMasking, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundBD);
    connect(ui.toolButtonBrowseVideoLoss, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundVL);
    connect(ui.toolButtonBrowseIOAlarm, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundIOAlarm);
    // The video-analysis row has no file of its own to pick: its button plays the row.
    connect(ui.toolButtonBrowseVAAlarm, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundVA);
    connect(ui.toolButtonBrowseHumanDetect, &QToolButton::clicked, this,
            &CAlarmGlobalConfigWidget::onBrowseSoundHumanDetect);
    connect(ui.toolButtonBrowseFDAlarm, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundFD);
    connect(ui.toolButtonBrowseDFAlarm, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundDF);
    connect(ui.toolButtonBrowseDEAlarm, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onBrowseSoundDE);
}

CAlarmGlobalConfigWidget::~CAlarmGlobalConfigWidget() = default;

void CAlarmGlobalConfigWidget::limitUi()
{
    ui.gridLayoutAlarm->setSpacing(scaled(15));
    ui.toolButtonApply->setFixedSize(scaled(80, 30));
    for (const Row& r : m_rows) {
        r.play->setFixedSize(scaled(80, 25));
        r.browse->setFixedSize(scaled(80, 25));
        r.path->setFixedSize(scaled(400, 25));
    }
}

// Reloads everything from the store at each show, so check box changes that were not applied are
// dropped when the page is shown again.
void CAlarmGlobalConfigWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    for (const Row& r : m_rows) {
        r.enable->setChecked(r.isEnabled());
        r.sound->setChecked(r.isSound());
    }
    // When this changes the state of the box, stateChanged fires and onAlarmRecordStateChanged
    // updates the pre-record field along with it.
    ui.checkBoxAlarmRecord->setChecked(CMainIni::isEnableAlarmRecord());
    ui.lineEditPreRecord->setText(QString::number(CMainIni::GetPreRecordTime()));
    ui.LinkFrame->hide();
    ui.lineEditAlarmID->hide();
    ui.lineEditAlarmAddress->hide();
    ui.label_AlarmAdd->hide();
    ui.label_AlarmID->hide();
    // The folder and the file name are joined with nothing in between, so the path is right only
    // if the folder ends with a separator.
    const QString folder = CGlobalData::Instance()->GetSoundPath();
    for (const Row& r : m_rows)
        r.path->setText(folder + QLatin1String(r.soundFile));
}

void CAlarmGlobalConfigWidget::onApply()
{
    // Without the alarm settings right nothing is written, and the edited controls keep their
    // state.
    if (!CRightCheck::allows(CRightsTable::AlarmSettings))
        return;
    // Covers eight of the nine rows; RowVA is written further down. All nine must be written
    // before storedInFile runs, because it compares every row and a skipped one would count as a
    // failed save if its box had been changed.
    for (int i : {RowMD, RowVL, RowBD, RowIO, RowDE, RowDF, RowFD, RowHuman})
        m_rows[i].setEnabled(m_rows[i].enable->isChecked());
    for (int i : {RowMD, RowVL, RowDE, RowDF, RowFD, RowBD, RowIO, RowHuman})
        m_rows[i].setSound(m_rows[i].sound->isChecked());
    // An empty or non-numeric field converts to 0, and that 0 is what gets stored. The number is
    // kept in a variable so that the setter and the later check use the same value.
    const int nPreRecord = ui.lineEditPreRecord->text().toInt();
    CMainIni::EnableAlarmRecord(ui.checkBoxAlarmRecord->isChecked());
    CMainIni::SetPreRecordTime(nPreRecord);
    m_rows[RowVA].setEnabled(m_rows[RowVA].enable->isChecked());
    m_rows[RowVA].setSound(m_rows[RowVA].sound->isChecked());
    // Success is reported only when all 20 values match: an enable and a sound flag for each of
    // nine rows, plus the record flag and the pre-record time.
    if (!storedInFile(nPreRecord)) {
        FancyMessageBox::showMessage(tr("The settings could not be saved!"));
        return;
    }
    FancyMessageBox::showMessage(tr("Success!"));
}

// Compares the file with the current state of the controls, so it is meaningful only right after
// onApply has run the setters. The pre-record time comes in as a number because the raw field text
// may differ from what was stored, for example an empty field against "0".
bool CAlarmGlobalConfigWidget::storedInFile(int nPreRecord) const
{
    // The store writes each value at once without telling whether it reached the file: read the
    // file back and compare.
    QSettings file(CMainIni::iniFile(), QSettings::IniFormat);
    // Catches a file that cannot be accessed or parsed. A file that does not exist reports no
    // error here and fails at the first key instead.
    if (file.status() != QSettings::NoError)
        return false;
    // Both key lists follow the order of RowIndex, since the loop uses one index for them and for
    // m_rows. Index 3 is RowIO, with "IOAlarm" and "SoundIOAlarm". A new or moved row has to
    // change the enum and both lists together.
    static const char* const enableKeys[RowCount] = {"MotionDetect", "BlindDetect", "VideoLoss", "IOAlarm", "VAalarm",
                                                     "HumanDetect", "FaceDetect", "DiskFull", "DiskError"};
    static const char* const soundKeys[RowCount] = {"SoundMD", "SoundBD", "SoundVL", "SoundIOAlarm", "SoundVA",
                                                    "SoundHumanDetect", "SoundFD", "SoundDF", "SoundDE"};
    // The slash makes this the section name: "AlarmGlobal/DiskFull" is the key DiskFull under
    // [AlarmGlobal].
    const QString group = QStringLiteral("AlarmGlobal/");
    // Values in an ini file can come back as strings, so both sides are compared as text: a
    // checked box becomes "true" and matches a stored "true", but not a stored "1". A missing key
    // is invalid and counts as not stored.
    auto holds = [&](const char* key, const QVariant& value) {
        const QVariant stored = file.value(group + QLatin1String(key));
        return stored.isValid() && stored.toString() == value.toString();
    };
    for (int i = 0; i < RowCount; ++i) {
        if (!holds(enableKeys[i], m_rows[i].enable->isChecked()) || !holds(soundKeys[i], m_rows[i].sound->isChecked()))
            return false;
    }
    return holds("AlarmRecord", ui.checkBoxAlarmRecord->isChecked()) && holds("PreRecordTime", nPreRecord);
}

// Plays whatever path the row's field holds at that moment, so a file just picked in browseRow can
// be heard before anything is applied. An empty field plays nothing.
void CAlarmGlobalConfigWidget::playRow(int nIndex)
{
    const Row& r = m_rows[nIndex];
    const QString path = r.path->text();
    if (path.isEmpty())
        return;
    // A player set in CSeams replaces QSound completely and also receives the alarm kind: for
    // RowFD, index 6, it gets kind 9.
    if (const auto& player = CSeams::get().playSound) {
        player(r.nKind, path);
        return;
    }
    // Each press plays the file once to its end, a further press alongside the earlier ones; the
    // player deletes itself when it has finished.
    QSound::play(path);
}

// Puts the picked file into the row's path field only; no setting is written, and the next
// showEvent fills the field from the table again.
void CAlarmGlobalConfigWidget::browseRow(int nIndex)
{
    // The pattern is appended to the translated label, so most rows give a filter such as "Sound
    // File(*.wav)".
    const QString filter = nIndex == RowMD ? QStringLiteral("(*.MP3)") : QStringLiteral("(*.wav)");
    const QString file = CSeams::get().chooseFile(this, tr("Select Sound File"), QString(), tr("Sound File") + filter,
                                                  false);
    // An empty result means that no file was chosen, and the row keeps its path.
    if (!file.isEmpty())
        m_rows[nIndex].path->setText(file);
}

// Each slot binds one button to a fixed row, because clicked carries no row index. The order of
// the slots is free, as they use the enum names rather than positions.
void CAlarmGlobalConfigWidget::onPlaySoundMD() { playRow(RowMD); }
void CAlarmGlobalConfigWidget::onPlaySoundVL() { playRow(RowVL); }
void CAlarmGlobalConfigWidget::onPlaySoundBD() { playRow(RowBD); }
void CAlarmGlobalConfigWidget::onPlaySoundIOAlarm() { playRow(RowIO); }
void CAlarmGlobalConfigWidget::onPlaySoundVA() { playRow(RowVA); }
void CAlarmGlobalConfigWidget::onPlaySoundDE() { playRow(RowDE); }
void CAlarmGlobalConfigWidget::onPlaySoundDF() { playRow(RowDF); }
void CAlarmGlobalConfigWidget::onPlaySoundFD() { playRow(RowFD); }
void CAlarmGlobalConfigWidget::onPlaySoundHumanDetect() { playRow(RowHuman); }
void CAlarmGlobalConfigWidget::onBrowseSoundMD() { browseRow(RowMD); }
void CAlarmGlobalConfigWidget::onBrowseSoundVL() { browseRow(RowVL); }
void CAlarmGlobalConfigWidget::onBrowseSoundBD() { browseRow(RowBD); }
void CAlarmGlobalConfigWidget::onBrowseSoundIOAlarm() { browseRow(RowIO); }
void CAlarmGlobalConfigWidget::onBrowseSoundDF() { browseRow(RowDF); }
void CAlarmGlobalConfigWidget::onBrowseSoundFD() { browseRow(RowFD); }
void CAlarmGlobalConfigWidget::onBrowseSoundDE() { browseRow(RowDE); }
void CAlarmGlobalConfigWidget::onBrowseSoundHumanDetect() { browseRow(RowHuman); }

void CAlarmGlobalConfigWidget::onAlarmRecordStateChanged(int nState)
{
    // Only the fully checked state enables the field; unchecked and partially checked both disable
    // it.
    ui.lineEditPreRecord->setEnabled(nState == Qt::Checked);
}
