/*
 * Edits one alarm entry in two stages, a private copy (m_item) and the form's controls. setData()
 * copies the entry for m_nType out of the record and showDataToWidget() spreads it over the
 * controls. The way back starts with onBtnApply(), which reads the controls into m_item and emits
 * saveAlarmUnit(); the receiver then fetches the entry through getData(). The type has to be set
 * before setData() and before the first show, since it selects both the array entry and the rows
 * that are hidden.
 */
#include "alarm/calarmlinkwidget.h"

#include "ui_calarmlinkwidget.h"

#include "core/crecordtext.h"
#include "core/cseams.h"
#include "widgets/fancymessagebox.h"

#include <QIntValidator>
#include <QTime>

#include <cstring>

namespace {

// The loop in hideUnusedRows() runs from the first value to the last, so the values must stay
// contiguous with RowIgnoredTime at the end. A new row also needs its widgets in rowWidgets() and
// a decision in usesRow().
enum Row {
    RowEnable = 0,
    RowSound,
    RowSoundPath,
    RowMaxWindow,
    RowAlarmTip,
    RowShowVideo,
    RowCatchPic,
    RowRecord,
    RowPtz,
    RowAlarmTime,
    RowIgnoredTime,
};

// Takes seconds since midnight in the range 0 to 86399: 3661 gives 1 h, 61 % 60 = 1 min and 1 s.
// At 86400 the hour would be 24, which QTime treats as invalid.
QTime linkTimeOfDay(int nSeconds)
{
    return QTime(nSeconds / 3600, (nSeconds / 60) % 60, nSeconds % 60);
}

// Inverse of linkTimeOfDay(); 23:59:59 becomes 82800 + 3540 + 59 = 86399.
int linkSecondsOf(const QTime& time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

} // namespace

CAlarmLinkWidget::CAlarmLinkWidget(QWidget* parent)
    : QWidget(parent), m_ui(new Ui::CAlarmLinkWidget)
{
    // Until setData() runs, the entry reads as zeros instead of indeterminate values; clearing by
    // bytes requires the struct to stay plain data.
    std::memset(static_cast<void*>(&m_item), 0, sizeof m_item);
    m_nType = 1;
    m_ui->setupUi(this);

    m_ui->toolButtonBrowse->setObjectName("CommonToolButton");
    m_ui->toolButtonApply->setObjectName("CommonToolButton");
    m_ui->toolButtonDefault->setObjectName("CommonToolButton");
    connect(m_ui->toolButtonBrowse, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnBrowse);
    connect(m_ui->toolButtonApply, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnApply);
    connect(m_ui->toolButtonDefault, &QToolButton::clicked, this, &CAlarmLinkWidget::onDefault);
    connect(m_ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CAlarmLinkWidget::onAlarmEnableChanged);

    // The item order is the stored nPTZType: 0 none, 1 preset, 2 cruise. Filling comes before the
    // connect, so the index moving from -1 to 0 does not call onPTZTypeChanged().
    m_ui->comboBoxPTZ->clear();
    m_ui->comboBoxPTZ->addItems({tr("None"), tr("Preset"), tr("Cruise")});
    connect(m_ui->comboBoxPTZ, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmLinkWidget::onPTZTypeChanged);
    // The validator limits typing only; setText() bypasses it, so the 0 that onDefault() writes is
    // accepted.
    m_ui->lineEditPTZ->setValidator(new QIntValidator(1, 255, m_ui->lineEditPTZ));
}

CAlarmLinkWidget::~CAlarmLinkWidget() = default;

// A type not named in the switch uses every row. Of the types named, none uses the maximum-window
// row.
bool CAlarmLinkWidget::usesRow(int nRow) const
{
    switch (m_nType) {
    case Tavu_Alarm_VideoLoss:
        return nRow == RowEnable || nRow == RowSound || nRow == RowSoundPath || nRow == RowAlarmTime;
    case Tavu_Alarm_Blind:
    case Tavu_Alarm_DiskFull:
    case Tavu_Alarm_DiskError:
        return nRow == RowEnable || nRow == RowSound || nRow == RowSoundPath || nRow == RowCatchPic
            || nRow == RowAlarmTime;
    case Tavu_Alarm_Input:
    case Tavu_Alarm_Motion:
    case Tavu_Alarm_VideoAnalyse:
    case Tavu_Alarm_Human:
    case Tavu_Alarm_Face:
        return nRow != RowMaxWindow;
    default:
        return true;
    }
}

QList<QWidget*> CAlarmLinkWidget::rowWidgets(int nRow) const
{
    const Ui::CAlarmLinkWidget& u = *m_ui;
    switch (nRow) {
    case RowEnable: return {u.labelEnable, u.checkBoxEnable};
    case RowSound: return {u.labelAlamSound, u.checkBoxAlamSound};
    case RowSoundPath: return {u.labelSoundPath, u.lineEditSoundPath, u.toolButtonBrowse};
    case RowMaxWindow: return {u.labelMaxWindow, u.checkBoxMaxWindow};
    case RowAlarmTip: return {u.labelWindowAlarmTip, u.checkBoxWindowAlarmTip};
    case RowShowVideo: return {u.labelShowVideo, u.checkBoxShow, u.lineEditShowTime, u.labelShowTimeUnit};
    case RowCatchPic: return {u.labelCatchPic, u.checkBoxCatchPic, u.lineEditCatchPicNum, u.labelCatchPicUnit};
    case RowRecord: return {u.labelRecord, u.checkBoxRecord, u.lineEditRecordTime, u.labelRecordTimeUnit};
    case RowPtz: return {u.labelPTZ, u.comboBoxPTZ, u.lineEditPTZ};
    case RowAlarmTime:
        return {u.labelAlarmTime, u.timeEditAlarmTimeBegin, u.labelAlarmTimeTo, u.timeEditAlarmTimeEnd};
    case RowIgnoredTime: return {u.labelIgnoredTime, u.lineEditIgnoredSecond, u.labelIgnoredUnit};
    default: return {};
    }
}

// Rows are only hidden here and not shown again, so a later change to a type that uses more rows
// would not bring them back.
void CAlarmLinkWidget::hideUnusedRows()
{
    bool hidAny = false;
    for (int row = RowEnable; row <= RowIgnoredTime; ++row) {
        if (usesRow(row))
            continue;
        hidAny = true;
        for (QWidget* w : rowWidgets(row))
            w->hide();
    }
    if (hidAny)
        m_ui->line->hide();
}

void CAlarmLinkWidget::showEvent(QShowEvent* event)
{
    // Done at show time because the constructor still holds the initial type 1; the owner calls
    // setType() afterwards.
    hideUnusedRows();
    QWidget::showEvent(event);
}

void CAlarmLinkWidget::setData(AlarmSettings* pSettings)
{
    if (!pSettings || m_nType < 0 || m_nType >= 11)
        return;
    m_item = pSettings->stItem[m_nType];
    showDataToWidget();
}

void CAlarmLinkWidget::getData(AlarmSettings* pSettings)
{
    if (!pSettings || m_nType < 0 || m_nType >= 11)
        return;
    pSettings->stItem[m_nType] = m_item;
}

void CAlarmLinkWidget::showDataToWidget()
{
    Ui::CAlarmLinkWidget& u = *m_ui;
    u.checkBoxEnable->setChecked(m_item.bEnable);
    u.checkBoxAlamSound->setChecked(m_item.bSound);
    u.checkBoxMaxWindow->setChecked(m_item.bMaxWindow);
    u.checkBoxWindowAlarmTip->setChecked(m_item.bWindowAlarmTip);
    u.checkBoxShow->setChecked(m_item.bShowVideo);
    u.checkBoxCatchPic->setChecked(m_item.bCatchPic);
    u.checkBoxRecord->setChecked(m_item.bRecord);
    u.lineEditShowTime->setText(QString::number(m_item.nShowVideoTime));
    u.lineEditRecordTime->setText(QString::number(m_item.nRecordTime));
    u.lineEditCatchPicNum->setText(QString::number(m_item.nCatchPicNum));
    u.lineEditIgnoredSecond->setText(QString::number(m_item.nIgnoredTime));
    u.lineEditSoundPath->setText(CRecordText::read(m_item.szSoundPath));
    u.timeEditAlarmTimeBegin->setTime(linkTimeOfDay(m_item.nAlarmTimeBegin));
    u.timeEditAlarmTimeEnd->setTime(linkTimeOfDay(m_item.nAlarmTimeEnd));
    // onPTZTypeChanged() is held back here: visibility and number come from the entry in the lines
    // below, not from the slot's reset to 1.
    const QSignalBlocker block(u.comboBoxPTZ);
    // A type outside the three items selects none.
    u.comboBoxPTZ->setCurrentIndex(m_item.nPTZType);
    u.lineEditPTZ->setVisible(m_item.nPTZType != 0);
    u.lineEditPTZ->setText(QString::number(m_item.nPTZNo));
}

void CAlarmLinkWidget::onBtnApply()
{
    Ui::CAlarmLinkWidget& u = *m_ui;
    // The path must fit its field whole: a cut path would name another file.
    const QString path = u.lineEditSoundPath->text();
    // Checked before any assignment, so a refused path leaves m_item untouched. The count is in
    // local 8-bit bytes, not characters, and the >= keeps one byte free: a field of N bytes takes
    // at most N - 1.
    if (path.toLocal8Bit().size() >= int(sizeof m_item.szSoundPath)) {
        FancyMessageBox::showMessage(tr("The sound file path is too long!"));
        return;
    }
    // Every field is taken, shown or not: text that is no number reads as 0, and the PTZ number is
    // read even while its field is hidden by the "None" choice.
    m_item.bEnable = u.checkBoxEnable->isChecked() ? 1 : 0;
    m_item.bSound = u.checkBoxAlamSound->isChecked() ? 1 : 0;
    m_item.bMaxWindow = u.checkBoxMaxWindow->isChecked() ? 1 : 0;
    m_item.bWindowAlarmTip = u.checkBoxWindowAlarmTip->isChecked() ? 1 : 0;
    m_item.bShowVideo = u.checkBoxShow->isChecked() ? 1 : 0;
    m_item.bCatchPic = u.checkBoxCatchPic->isChecked() ? 1 : 0;
    m_item.bRecord = u.checkBoxRecord->isChecked() ? 1 : 0;
    m_item.nShowVideoTime = u.lineEditShowTime->text().toInt();
    m_item.nRecordTime = u.lineEditRecordTime->text().toInt();
    m_item.nCatchPicNum = u.lineEditCatchPicNum->text().toInt();
    m_item.nIgnoredTime = u.lineEditIgnoredSecond->text().toInt();
    m_item.nPTZNo = u.lineEditPTZ->text().toInt();
    m_item.nPTZType = u.comboBoxPTZ->currentIndex();
    m_item.nAlarmTimeBegin = linkSecondsOf(u.timeEditAlarmTimeBegin->time());
    m_item.nAlarmTimeEnd = linkSecondsOf(u.timeEditAlarmTimeEnd->time());
    CRecordText::write(m_item.szSoundPath, path);
    // Comes last because the receiver may call getData() at once, and that returns m_item as it
    // stands.
    emit saveAlarmUnit(m_nType);
}

void CAlarmLinkWidget::onDefault()
{
    Ui::CAlarmLinkWidget& u = *m_ui;
    u.checkBoxEnable->setChecked(true);
    u.checkBoxAlamSound->setChecked(true);
    u.checkBoxRecord->setChecked(false);
    u.checkBoxShow->setChecked(false);
    u.checkBoxCatchPic->setChecked(false);
    u.checkBoxMaxWindow->setChecked(false);
    u.checkBoxWindowAlarmTip->setChecked(true);
    u.lineEditShowTime->setText("20");
    u.lineEditRecordTime->setText("20");
    u.lineEditCatchPicNum->setText("0");
    u.lineEditIgnoredSecond->setText("0");
    // The sound path has no preset: it goes back to the one in m_item, dropping a path typed or
    // browsed but not applied.
    u.lineEditSoundPath->setText(CRecordText::read(m_item.szSoundPath));
    u.timeEditAlarmTimeBegin->setTime(QTime(0, 0, 0));
    u.timeEditAlarmTimeEnd->setTime(QTime(23, 59, 59));
    const QSignalBlocker block(u.comboBoxPTZ);
    u.comboBoxPTZ->setCurrentIndex(0);
    u.lineEditPTZ->hide();
    u.lineEditPTZ->setText("0");
}

// Only direct children are toggled, since Qt passes the disabled state down to their inner parts.
// The three exceptions stay usable so that a disabled alarm can be switched on again, reset or
// saved.
void CAlarmLinkWidget::onAlarmEnableChanged(int nState)
{
    const bool on = nState > 0;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == m_ui->checkBoxEnable || w == m_ui->toolButtonApply || w == m_ui->toolButtonDefault)
            continue;
        w->setEnabled(on);
    }
}

// The number is reset to 1 before the field is hidden, so after a change to "None" onBtnApply()
// reads 1, and a later switch to preset or cruise starts inside the validator's range. Index -1,
// no selection, changes nothing.
void CAlarmLinkWidget::onPTZTypeChanged(int nIndex)
{
    if (nIndex == 1 || nIndex == 2) {
        m_ui->lineEditPTZ->show();
    } else if (nIndex == 0) {
        m_ui->lineEditPTZ->setText("1");
        m_ui->lineEditPTZ->hide();
    }
}

void CAlarmLinkWidget::onBtnBrowse()
{
    const QString path =
        CSeams::get().chooseFile(this, tr("Select Sound File"), QString(), tr("Sound File") + "(*.MP3)", false);
    if (!path.isEmpty())
        m_ui->lineEditSoundPath->setText(path);
}
