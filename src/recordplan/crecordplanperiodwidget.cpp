/*
 * Edits the six sections of one weekday in stPlanTime, a private copy of the week. The constructor
 * gathers the form's widgets into lists indexed by section or by weekday, and a show event fills
 * them from the chosen day through iniDlg(). OK runs onSaveInfo(), which writes the widgets back,
 * counts the sections in use and copies the day to the other ticked weekdays; if it fails, the
 * dialog stays open. The caller's week stays as it was until getInfo() is called.
 */
#include "recordplan/crecordplanperiodwidget.h"

#include "widgets/cboxdialoglook.h"
#include "widgets/cfixedsize.h"
#include "widgets/fancymessagebox.h"

#include <QBitmap>
#include <QResizeEvent>
#include <QShowEvent>

#include <cstring>

namespace {

// 23:59:59 in seconds, the last second a QTime can hold; 86400 would give hour 24, an invalid
// time.
const int kDayEnd = 86399;

// Clamps before splitting, so the result is a valid time for any input: 45296 gives 12:34:56, and
// a negative number gives midnight.
QTime timeOfDay(int nSeconds)
{
    nSeconds = qBound(0, nSeconds, kDayEnd);
    return QTime(nSeconds / 3600, (nSeconds / 60) % 60, nSeconds % 60);
}

int secondsOf(const QTime& time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

} // namespace

CRecordPlanPeriodWidget::CRecordPlanPeriodWidget(tagTavu_RecordPlanTime* pPlanTime, int nWeekDay_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), nWeekDay(nWeekDay_)
{
    if (pPlanTime)
        stPlanTime = *pPlanTime;
    else
        memset(&stPlanTime, 0, sizeof(stPlanTime));
    ui.setupUi(this);
    setWindowTitle(tr("Record Plan Time"));

    listStartTime = {ui.timeEditStartTime_1, ui.timeEditStartTime_2, ui.timeEditStartTime_3,
                     ui.timeEditStartTime_4, ui.timeEditStartTime_5, ui.timeEditStartTime_6};
    listEndTime = {ui.timeEditEndTime_1, ui.timeEditEndTime_2, ui.timeEditEndTime_3,
                   ui.timeEditEndTime_4, ui.timeEditEndTime_5, ui.timeEditEndTime_6};
    listNormal = {ui.checkBoxNormal_1, ui.checkBoxNormal_2, ui.checkBoxNormal_3,
                  ui.checkBoxNormal_4, ui.checkBoxNormal_5, ui.checkBoxNormal_6};
    listMotion = {ui.checkBoxMontion_1, ui.checkBoxMontion_2, ui.checkBoxMontion_3,
                  ui.checkBoxMontion_4, ui.checkBoxMontion_5, ui.checkBoxMontion_6};
    listAlarm = {ui.checkBoxAlarm_1, ui.checkBoxAlarm_2, ui.checkBoxAlarm_3,
                 ui.checkBoxAlarm_4, ui.checkBoxAlarm_5, ui.checkBoxAlarm_6};
    // The order is the index used in stDayInfo, with Sunday as 0; changing it would copy the day
    // to the wrong weekdays.
    listWeekDay = {ui.checkBoxSunday, ui.checkBoxMonday, ui.checkBoxTuesday, ui.checkBoxWednesday,
                   ui.checkBoxThursday, ui.checkBoxFriday, ui.checkBoxSaturday};

    // The edited day is ticked and locked, since it is saved in any case; onSaveInfo() and
    // onSelectAllWeek() both step over it.
    if (nWeekDay >= 0 && nWeekDay < 7) {
        listWeekDay[nWeekDay]->setChecked(true);
        listWeekDay[nWeekDay]->setEnabled(false);
    }
    ui.toolButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui.toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    limitUi();

    connect(ui.toolButtonOK, &QToolButton::clicked, this, &CRecordPlanPeriodWidget::onBtnOK);
    connect(ui.toolButtonCancel, &QToolButton::clicked, this, &CRecordPlanPeriodWidget::onBtnCancel);
    connect(ui.checkBoxAllWeek, &QCheckBox::stateChanged, this, &CRecordPlanPeriodWidget::onSelectAllWeek);
}

void CRecordPlanPeriodWidget::limitUi()
{
    CFixedSize::margins(ui.gridLayout_5, 40, 40, 40, 20);
    CFixedSize::size({ui.labelPeriod_1, ui.labelPeriod_2, ui.labelPeriod_3, ui.labelPeriod_4, ui.labelPeriod_5,
                      ui.labelPeriod_6},
                     60, 22);
    for (int i = 0; i < 6; ++i) {
        CFixedSize::size({listStartTime[i], listEndTime[i]}, 100, 22);
        CFixedSize::height({listNormal[i], listMotion[i], listAlarm[i]}, 22);
    }
    for (QCheckBox* box : listWeekDay)
        CFixedSize::height({box}, 22);
    CFixedSize::height({ui.checkBoxAllWeek}, 22);
    CFixedSize::size({ui.toolButtonOK, ui.toolButtonCancel}, 75, 25);
    adjustSize();
}

void CRecordPlanPeriodWidget::iniDlg()
{
    if (nWeekDay < 0 || nWeekDay >= 7)
        return;
    const tagTavu_RecordPlanTimeInfo& day = stPlanTime.stDayInfo[nWeekDay];
    for (int k = 0; k < 6; ++k) {
        const int nMask = day.stSection[k].nTypeMask;
        const int nBegin = day.stSection[k].nBeginTime;
        int nEnd = day.stSection[k].nEndTime;
        // A section from 0 to 0 is offered as the whole day, so that ticking a type is enough to
        // use it. Saving then stores 86399 as its end, ticked or not.
        if (nBegin == 0 && nEnd == 0)
            nEnd = kDayEnd;
        listStartTime[k]->setTime(timeOfDay(nBegin));
        listEndTime[k]->setTime(timeOfDay(nEnd));
        // The mask has one bit per type: 4 normal, 2 motion, 1 alarm. A mask of 6 ticks normal and
        // motion. onSaveInfo() builds the same values.
        listNormal[k]->setChecked(nMask & 4);
        listMotion[k]->setChecked(nMask & 2);
        listAlarm[k]->setChecked(nMask & 1);
    }
}

// Writes section by section, so a failure at the third leaves the first two already changed in the
// private copy. The widgets keep what was typed, and a later OK writes all six again.
bool CRecordPlanPeriodWidget::onSaveInfo()
{
    if (nWeekDay < 0 || nWeekDay >= 7)
        return false;
    tagTavu_RecordPlanTimeInfo& day = stPlanTime.stDayInfo[nWeekDay];
    for (int k = 0; k < 6; ++k) {
        const int nBegin = secondsOf(listStartTime[k]->time());
        const int nEnd = secondsOf(listEndTime[k]->time());
        day.stSection[k].nBeginTime = nBegin;
        day.stSection[k].nEndTime = nEnd;
        // Equal times pass; only an end before its begin is refused.
        if (nEnd < nBegin) {
            FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
            return false;
        }
        day.stSection[k].nTypeMask = (listNormal[k]->isChecked() ? 4 : 0) + (listMotion[k]->isChecked() ? 2 : 0)
            + (listAlarm[k]->isChecked() ? 1 : 0);
    }
    // The recorder reads only the first nCount sections: count up to the last one that records.
    day.nCount = 0;
    // Gaps are kept: masks 4, 0, 1, 0, 0, 0 give a count of 3, and the empty second section stays
    // in place. With no type ticked the count is 0.
    for (int k = 0; k < 6; ++k) {
        if (day.stSection[k].nTypeMask != 0)
            day.nCount = k + 1;
    }
    // Copying comes last, so the other days get checked sections and the final count.
    for (int j = 0; j < 7; ++j) {
        if (j != nWeekDay && listWeekDay[j]->isChecked())
            stPlanTime.stDayInfo[j] = day;
    }
    return true;
}

int CRecordPlanPeriodWidget::getInfo(tagTavu_RecordPlanTime* pPlanTime)
{
    if (pPlanTime)
        *pPlanTime = stPlanTime;
    return 1;
}

// Unticking clears the other weekdays just as ticking sets them; the edited day keeps its tick.
void CRecordPlanPeriodWidget::onSelectAllWeek(int nState)
{
    for (int j = 0; j < listWeekDay.size(); ++j) {
        if (j != nWeekDay)
            listWeekDay[j]->setChecked(nState >= 1);
    }
}

void CRecordPlanPeriodWidget::onBtnOK()
{
    if (onSaveInfo())
        accept();
}

void CRecordPlanPeriodWidget::onBtnCancel()
{
    // Closing a visible QDialog ends in reject(), so the caller does not see Accepted and leaves
    // its own week alone.
    close();
}

void CRecordPlanPeriodWidget::showEvent(QShowEvent* event)
{
    // Filling on show rather than in the constructor means that a dialog shown again starts from
    // stPlanTime, not from times typed before.
    if (event->type() == QEvent::Show)
        iniDlg();
}

void CRecordPlanPeriodWidget::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CRecordPlanPeriodWidget::resizeEvent(QResizeEvent* event)
{
    // A mask keeps the size it was made for and would cut off a dialog that has grown, so each
    // resize makes a new one.
    setMask(CBoxDialogLook::roundedMask(event->size(), 15));
    QDialog::resizeEvent(event);
}
