/*
 * Shows the record week of one channel as seven bars and stores it on a worker thread, for that
 * channel and the ticked copy channels. stSavedPlanTime is the week as read or stored, stPlanTime
 * the week as edited; a difference makes a channel change ask about saving. A run goes from
 * mayStartRun() and startRun() to ApplyThread(), then through the queued runFinished to
 * onRunFinished(), which joins the worker. The worker's data is m_job, filled before the start and
 * read after the join. A channel chosen meanwhile waits in m_nPendingIndex.
 */
#include "recordplan/crecordplantimesetwidget.h"
#include "core/cpagethreads.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "recordplan/crecordplanperiodtextwidget.h"
#include "recordplan/crecordplanperiodwidget.h"
#include "widgets/ccheckcombox.h"
#include "widgets/cfixedsize.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/ctimeperiodweekdaywidget.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalMapper>
#include <QToolButton>

#include <cstring>

namespace {

// Marks the "All" entry of the copy list, as both id and channel, so that startRun() can tell it
// from a real channel.
const long kPlanAllId = -100;

// Text for display only: two channels can share it, so lookups go by device id and channel number.
QString channelText(const tagTavu_RecordPlanDevice& device)
{
    return QStringLiteral("%1:%2").arg(CRecordText::read(device.szDevName), CRecordText::read(device.szChannelName));
}

} // namespace

CRecordPlanTimeSetWidget::CRecordPlanTimeSetWidget(QWidget* parent)
    : QWidget(parent), pRecordPlanDevices(kMaxChannels)
{
    // Zeroed before buildWeekGrid(), which loads the bars from stSavedPlanTime.
    memset(&stSavedPlanTime, 0, sizeof(stSavedPlanTime));
    memset(&stPlanTime, 0, sizeof(stPlanTime));
    memset(pRecordPlanDevices.data(), 0, pRecordPlanDevices.size() * sizeof(tagTavu_RecordPlanDevice));
    memset(&m_job.plan, 0, sizeof(m_job.plan));

    ui.setupUi(this);
    limitUi();
    buildWeekGrid();

    pCopyChannelCombox = new CCheckCombox(this);
    applyThread.SetThreadProcess(&CRecordPlanTimeSetWidget::ApplyThread, this);
    bStopThread = false;

    connect(this, &CRecordPlanTimeSetWidget::SaveSucess, this, &CRecordPlanTimeSetWidget::onSaveSucess);
    connect(this, &CRecordPlanTimeSetWidget::enableAllWindows, this, &CRecordPlanTimeSetWidget::onEnableAllWindow);
    // The worker emits this signal, but the slot joins the worker and touches widgets, so it has
    // to run on the GUI thread.
    connect(this, &CRecordPlanTimeSetWidget::runFinished, this, &CRecordPlanTimeSetWidget::onRunFinished,
            Qt::QueuedConnection);

    // The three check boxes serve as the legend: the sheet replaces their indicators with the
    // icons of the record types.
    const QString strLegend = QStringLiteral("QCheckBox::indicator{image:url(%1/icons/%2);}");
    ui.checkBoxNormal->setStyleSheet(strLegend.arg(CStyleManager::styleDir(), QStringLiteral("normal.png")));
    ui.checkBoxMotion->setStyleSheet(strLegend.arg(CStyleManager::styleDir(), QStringLiteral("motion.png")));
    ui.checkBoxAlarm->setStyleSheet(strLegend.arg(CStyleManager::styleDir(), QStringLiteral("alarm.png")));
    ui.checkBoxMotionAlarm->hide();
    // The form's own combo box makes way for the one with ticks, which is put into the grid below.
    ui.comboBoxCopyChannel->hide();
    pCopyChannelCombox->setFixedSize(scaled(200, 30));
    pCopyChannelCombox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui.gridLayout_2->addWidget(pCopyChannelCombox, 0, 1);
    ui.toolButtonDefault->setObjectName(QStringLiteral("CommonToolButton"));
    ui.toolButtonSave->setObjectName(QStringLiteral("CommonToolButton"));

    connect(ui.comboBoxRecordChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordPlanTimeSetWidget::onRecordChannelChanged);
    connect(ui.toolButtonDefault, &QToolButton::clicked, this, &CRecordPlanTimeSetWidget::onBtnDefault);
    connect(ui.toolButtonSave, &QToolButton::clicked, this, &CRecordPlanTimeSetWidget::onBtnSave);
    updateButtons();
}

CRecordPlanTimeSetWidget::~CRecordPlanTimeSetWidget()
{
    // The worker uses m_job and emits through this object, so it has to end before any member is
    // destroyed.
    StopApplyThread();
    for (tagTavu_RecordPlanDevice& device : pRecordPlanDevices)
        memset(device.szPassword, 0, sizeof(device.szPassword));
}

void CRecordPlanTimeSetWidget::limitUi()
{
    CFixedSize::size({ui.comboBoxRecordChannel}, 200, 25);
    CFixedSize::height({ui.checkBoxNormal, ui.checkBoxMotion, ui.checkBoxAlarm}, 25);
    CFixedSize::size({ui.toolButtonDefault, ui.toolButtonSave}, 80, 25);
}

void CRecordPlanTimeSetWidget::buildWeekGrid()
{
    // The names are only marked for translation here and translated by tr() when the labels are
    // made. The index, with Sunday as 0, is also the day number of bars, buttons and stDayInfo.
    static const char* const kDays[7] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),
                                         QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                                         QT_TR_NOOP("Saturday")};
    auto* grid = new QGridLayout(ui.widgetPeriod);
    grid->setContentsMargins(0, 0, 0, 0);
    // Title, axis and Sunday share an inner grid without vertical spacing, which keeps the axis
    // directly on top of the first bar.
    auto* head = new QGridLayout;
    head->setVerticalSpacing(0);
    grid->addLayout(head, 0, 0, 1, 3);

    auto* weekPlan = new QLabel(tr("Week Plan"), ui.widgetPeriod);
    weekPlan->setFixedSize(scaled(80, 20));
    auto* axis = new CRecordPlanPeriodTextWidget(ui.widgetPeriod);
    axis->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    axis->setFixedHeight(scaled(20));
    head->addWidget(weekPlan, 0, 0);
    head->addWidget(axis, 0, 1);

    m_pMapper = new QSignalMapper(this);
    // Read as bit numbers, 2, 1 and 0 are the mask values 4, 2 and 1 that the period dialog uses
    // for normal, motion and alarm.
    int bits[3] = {2, 1, 0};
    const QString strButton = QStringLiteral(
        "QToolButton{border:0px;border-image:url(%1/icons/periodset_normal.png)}QToolButton:hover{border:0px;"
        "border-image:url(%1/icons/periodset_over.png)}QToolButton:checked{border:0px;border-image:url(%1/icons/"
        "periodset_over.png);color:rgb(250,250,250)}")
                                  .arg(CStyleManager::styleDir());
    for (int day = 0; day < 7; ++day) {
        auto* label = new QLabel(tr(kDays[day]), ui.widgetPeriod);
        label->setFixedSize(scaled(80, 25));
        auto* bar = new CTimePeriodWeekDayWidget(day, this);
        bar->SetTimeConfig(3, 6, bits);
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar->setFixedHeight(scaled(42));
        auto* button = new QToolButton(ui.widgetPeriod);
        button->setFixedSize(scaled(20, 20));
        button->setStyleSheet(strButton);
        // Sunday goes to row 1 of the inner grid, under the axis. Monday to Saturday take rows 1
        // to 6 of the outer grid, whose row 0 holds the inner one.
        QGridLayout* target = day == 0 ? head : grid;
        const int row = day == 0 ? 1 : day;
        target->addWidget(label, row, 0);
        target->addWidget(bar, row, 1);
        target->addWidget(button, row, 2);
        listWeekDayWidget.append(bar);
        m_periodButtons.append(button);
        connect(bar, &CTimePeriodWeekDayWidget::mouseReleaseWeekDayWidget, this,
                &CRecordPlanTimeSetWidget::onMouseReleaseWeekDayWidget);
        // clicked carries no day, so the mapper adds it and one slot serves all seven buttons.
        connect(button, &QToolButton::clicked, m_pMapper, QOverload<>::of(&QSignalMapper::map));
        m_pMapper->setMapping(button, day);
        bar->SetPlanTime(&stSavedPlanTime.stDayInfo[day]);
    }
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRecordPlanTimeSetWidget::onPeriodSetSignalMapper);
}

// Has to follow each change of stPlanTime made outside the bars: startSave() reads the bars back
// into the week and would otherwise overwrite the change with the old times.
void CRecordPlanTimeSetWidget::loadBars()
{
    for (int day = 0; day < listWeekDayWidget.size(); ++day)
        listWeekDayWidget[day]->SetPlanTime(&stPlanTime.stDayInfo[day]);
}

void CRecordPlanTimeSetWidget::updateButtons()
{
    // Without a channel there is no week to store.
    const bool bHasChannel = nCurIndex >= 0;
    ui.toolButtonSave->setEnabled(bHasChannel);
    ui.toolButtonDefault->setEnabled(bHasChannel);
}

void CRecordPlanTimeSetWidget::showEvent(QShowEvent*)
{
    // A run in progress finishes on the channel it started with; the lists are read again next time.
    if (applyThread.isRunning())
        return;
    for (tagTavu_RecordPlanDevice& device : pRecordPlanDevices)
        memset(&device, 0, sizeof(device));
    // A negative result counts as no channels, and a count above the array's size is cut to it, so
    // later loops stay inside pRecordPlanDevices.
    nDeviceNum = qBound(0, CGlobalLogic::Instance()->getAllRecordPlanDevices(pRecordPlanDevices.data(), 0),
                        kMaxChannels);
    // The page needs only ids and names, so the passwords are wiped as soon as the list has been
    // read.
    for (tagTavu_RecordPlanDevice& device : pRecordPlanDevices)
        memset(device.szPassword, 0, sizeof(device.szPassword));
    showDevicesList(pRecordPlanDevices.data(), nDeviceNum);
}

int CRecordPlanTimeSetWidget::showDevicesList(tagTavu_RecordPlanDevice* pDevices, int nCount)
{
    nCount = qBound(0, nCount, kMaxChannels);
    // An empty combo box selects its first item by itself. While this flag is false such a change
    // ends in showNoChannel() instead of loading a week from a half-filled list.
    bDeviceListReady = false;
    ui.comboBoxRecordChannel->clear();
    ui.comboBoxRecordChannel->setCurrentIndex(-1);
    for (int i = 0; i < nCount; ++i) {
        ui.comboBoxRecordChannel->addItem(channelText(pDevices[i]));
        // The identity behind the text, as id:channel: "12:3" is channel 3 of device 12.
        // onRecordChannelChanged() splits it again.
        ui.comboBoxRecordChannel->setItemData(
            i, QStringLiteral("%1:%2").arg(pDevices[i].lDeviceID).arg(pDevices[i].nChannel), Qt::UserRole);
    }
    bDeviceListReady = true;
    // The first item is already current after filling, and setting 0 again would send no signal.
    // Going through -1 forces the change that loads its week; an empty list stays at -1.
    nCurIndex = -1;
    ui.comboBoxRecordChannel->setCurrentIndex(-1);
    ui.comboBoxRecordChannel->setCurrentIndex(0);
    return 1;
}

// With nCurIndex at -1 the buttons are disabled, no run can start, and the next channel is loaded
// without a question about unsaved changes.
void CRecordPlanTimeSetWidget::showNoChannel()
{
    nCurIndex = -1;
    pCopyChannelCombox->clear();
    memset(&stPlanTime, 0, sizeof(stPlanTime));
    loadBars();
    updateButtons();
}

// Compares the channel and, for all 42 sections, type mask, begin and end. nCount is not compared,
// so a week that differs only there counts as unchanged.
bool CRecordPlanTimeSetWidget::isHasChanged() const
{
    if (stPlanTime.lDeviceID != stSavedPlanTime.lDeviceID || stPlanTime.nChannel != stSavedPlanTime.nChannel)
        return true;
    for (int day = 0; day < 7; ++day) {
        for (int k = 0; k < 6; ++k) {
            const auto& a = stPlanTime.stDayInfo[day].stSection[k];
            const auto& b = stSavedPlanTime.stDayInfo[day].stSection[k];
            if (a.nTypeMask != b.nTypeMask || a.nBeginTime != b.nBeginTime || a.nEndTime != b.nEndTime)
                return true;
        }
    }
    return false;
}

void CRecordPlanTimeSetWidget::onRecordChannelChanged(int nIndex)
{
    if (nIndex < 0 || !bDeviceListReady) {
        showNoChannel();
        return;
    }
    // Choosing the shown channel again must not read its week anew, which would discard the edits.
    if (nIndex == nCurIndex)
        return;
    if (applyThread.isRunning()) {
        // The week being stored stays on the bars; the chosen channel follows when the run ends.
        m_nPendingIndex = nIndex;
        return;
    }
    // Drags on the bars reach stPlanTime when the mouse is released, so comparing the two weeks is
    // enough here.
    if (nCurIndex != -1 && isHasChanged()) {
        const int nAnswer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                  tr("Time config has changed!") + tr("Whether to save?"), tr("Yes"),
                                                  tr("No"), QString(), 0, -1);
        // 0 is the first button, Yes. Any other answer falls through, and the week loaded below
        // replaces the edits.
        if (nAnswer == 0) {
            // The chosen channel follows once the edited week is stored. A save that does not
            // start (refused for a missing right) leaves the edited channel selected.
            if (startSave()) {
                m_nPendingIndex = nIndex; // the run's end is queued: it comes after this
            } else {
                // Puts the old channel back without entering this slot a second time.
                QSignalBlocker block(ui.comboBoxRecordChannel);
                ui.comboBoxRecordChannel->setCurrentIndex(nCurIndex);
            }
            return;
        }
    }
    // Splits the item data of showDevicesList(); a part that is absent reads as 0.
    const QStringList parts = ui.comboBoxRecordChannel->itemData(nIndex, Qt::UserRole).toString().split(QLatin1Char(':'));
    const long lDeviceID = parts.value(0).toLong();
    const int nChannel = parts.value(1).toInt();
    if (CGlobalLogic::Instance()->getRecordPlanTimeByIDandChannel(&stSavedPlanTime, lDeviceID, nChannel) <= 0) {
        // No week stored yet for this channel: it starts empty.
        memset(&stSavedPlanTime, 0, sizeof(stSavedPlanTime));
        // The empty week still needs its channel, since a save stores it under these two values.
        stSavedPlanTime.lDeviceID = lDeviceID;
        stSavedPlanTime.nChannel = nChannel;
    }
    // Both weeks start equal, so isHasChanged() reports nothing until the user edits.
    stPlanTime = stSavedPlanTime;
    nCurIndex = nIndex;
    loadBars();
    refillCopyTargets();
    updateButtons();
}

// Call it only after stPlanTime holds the new channel, because the entry to leave out is found
// through it.
void CRecordPlanTimeSetWidget::refillCopyTargets()
{
    pCopyChannelCombox->clear();
    if (nDeviceNum > 0)
        pCopyChannelCombox->appendItem(tr("All"), false, kPlanAllId, int(kPlanAllId));
    // Position in the combo box, not in the device array: "All" comes first, so the device at i =
    // 2 is entry 3.
    int nShown = -1;
    for (int i = 0; i < nDeviceNum; ++i) {
        const tagTavu_RecordPlanDevice& device = pRecordPlanDevices[size_t(i)];
        pCopyChannelCombox->appendItem(channelText(device), false, device.lDeviceID, device.nChannel);
        // The shown channel is no copy target; found by its id and channel, since two channels can
        // carry the same names.
        if (nShown < 0 && device.lDeviceID == stPlanTime.lDeviceID && device.nChannel == stPlanTime.nChannel)
            nShown = pCopyChannelCombox->count() - 1;
    }
    if (nShown >= 0)
        pCopyChannelCombox->removeItem(nShown);
}

// Takes over only the day whose bar was released; the other days of the edited week stay as they
// are.
void CRecordPlanTimeSetWidget::onMouseReleaseWeekDayWidget(int nWeekDay)
{
    if (nWeekDay >= 0 && nWeekDay < listWeekDayWidget.size())
        listWeekDayWidget[nWeekDay]->GetPlanTime(&stPlanTime.stDayInfo[nWeekDay]);
}

void CRecordPlanTimeSetWidget::onPeriodSetSignalMapper(int nWeekDay)
{
    if (nWeekDay < 0 || nWeekDay >= 7)
        return;
    // The dialog works on its own copy, so cancelling it leaves stPlanTime and the bars unchanged.
    CRecordPlanPeriodWidget dialog(&stPlanTime, nWeekDay, nullptr);
    if (CSeams::get().runDialog(&dialog) == QDialog::Accepted) {
        dialog.getInfo(&stPlanTime);
        loadBars();
    }
}

void CRecordPlanTimeSetWidget::onBtnSave()
{
    startSave();
}

// Returns whether a run has started. onRecordChannelChanged() relies on this to choose between
// waiting for the run's end and going back to the old channel.
bool CRecordPlanTimeSetWidget::startSave()
{
    // Asked before the bars are read into the edited week: a refused save leaves the page's week,
    // times typed in the period dialog included, exactly as it was.
    if (!mayStartRun())
        return false;
    for (int day = 0; day < listWeekDayWidget.size(); ++day)
        listWeekDayWidget[day]->GetPlanTime(&stPlanTime.stDayInfo[day]);
    startRun(0);
    return true;
}

// The bars are not read first, because the default week replaces every section; stPlanTime
// supplies just the channel.
void CRecordPlanTimeSetWidget::onBtnDefault()
{
    if (mayStartRun())
        startRun(1);
}

// The right is asked last, so it does not come up when a run is going on or no channel is shown.
bool CRecordPlanTimeSetWidget::mayStartRun()
{
    if (applyThread.isRunning() || nCurIndex < 0)
        return false;
    // Every week the run would store is refused for a user who may not change the plan: said once
    // here, and the page is neither locked nor told to wait.
    return CRightCheck::allows(CRightsTable::RecordPlan);
}

void CRecordPlanTimeSetWidget::startRun(int nType)
{
    nApplyType = nType;
    // A fresh job drops the targets and results of the run before. It may be replaced only while
    // no worker runs, which mayStartRun() has checked.
    m_job = Job();
    m_job.nApplyType = nType;
    m_job.pBridge = CGlobalLogic::Instance();
    // Copied by value, so changes to the page's week cannot reach the worker during the run.
    m_job.plan = stPlanTime;
    for (int i = 0; i < pCopyChannelCombox->count(); ++i) {
        // The data is read as id:channel:tick. "12:3:1" becomes a target and "12:3:0" does not;
        // the "All" entry is passed over because it names no channel.
        const QStringList parts = pCopyChannelCombox->itemData(i, Qt::UserRole).toString().split(QLatin1Char(':'));
        if (parts.size() < 3 || (parts[0].toLong() == kPlanAllId && parts[1].toLong() == kPlanAllId))
            continue;
        if (parts[2].toInt() != 0)
            m_job.targets.append({parts[0].toLong(), parts[1].toInt()});
    }
    // The job has to be complete here, as the worker may read it at once.
    StartApplyThread();
    emit enableAllWindows(false);
    FancyMessageBox::showMessage(tr("Please Wait"));
}

void CRecordPlanTimeSetWidget::StartApplyThread()
{
    bStopThread = false;
    applyThread.start(QThread::InheritPriority);
    // Not cancelled: the weeks it stores are finished and then joined.
    CPageThreads::add(&applyThread, {});
}

// The wait lasts until the weeks still to be stored are done: applySet() and defaultSet() do not
// look at bStopThread.
void CRecordPlanTimeSetWidget::StopApplyThread()
{
    bStopThread = true;
    applyThread.wait();
}

unsigned long CRecordPlanTimeSetWidget::ApplyThread(void* pPage)
{
    auto* page = static_cast<CRecordPlanTimeSetWidget*>(pPage);
    if (!page)
        return 0;
    if (page->m_job.nApplyType != 0)
        page->defaultSet();
    else
        page->applySet();
    // Sent last, when the results in m_job are final.
    emit page->runFinished();
    return 0;
}

// Gives each day one normal section from 0 to 86399, the whole day, and five sections without a
// type. Device id and channel stay, so the week still belongs to its channel.
void CRecordPlanTimeSetWidget::setDefaultWeek(tagTavu_RecordPlanTime* pPlan)
{
    for (tagTavu_RecordPlanTimeInfo& day : pPlan->stDayInfo) {
        for (int k = 0; k < 6; ++k) {
            day.stSection[k].nTypeMask = k == 0 ? 4 : 0;
            day.stSection[k].nBeginTime = 0;
            day.stSection[k].nEndTime = 86399;
        }
        // One section is in use: the library and the recorder read only the first nCount.
        day.nCount = 1;
    }
}

// Stores the shown channel first and then goes through all targets, even if an earlier call
// failed. Every result is noted in calls.
void CRecordPlanTimeSetWidget::applySet()
{
    Job& job = m_job;
    const int nFirst = job.pBridge->addRecordPlanTime(&job.plan);
    job.calls.append({job.plan.lDeviceID, job.plan.nChannel, nFirst});
    job.bShownSaved = nFirst > 0;
    job.bAllSaved = job.bShownSaved;
    for (const Job::Target& target : job.targets) {
        tagTavu_RecordPlanTime copy = job.plan;
        copy.lDeviceID = target.lDeviceID;
        copy.nChannel = target.nChannel;
        // The call stands apart from the && below, which would skip it once bAllSaved is false.
        const int nResult = job.pBridge->addRecordPlanTime(&copy);
        job.calls.append({target.lDeviceID, target.nChannel, nResult});
        job.bAllSaved = job.bAllSaved && nResult > 0;
    }
}

// Differs from applySet() in two ways: the job's week becomes the default week first, and the
// copies depend on the shown channel's success.
void CRecordPlanTimeSetWidget::defaultSet()
{
    Job& job = m_job;
    setDefaultWeek(&job.plan);
    const int nFirst = job.pBridge->addRecordPlanTime(&job.plan);
    job.calls.append({job.plan.lDeviceID, job.plan.nChannel, nFirst});
    job.bShownSaved = nFirst > 0;
    job.bAllSaved = job.bShownSaved;
    // If the shown channel refuses the default week, no other channel gets it; bAllSaved is
    // already false.
    if (!job.bShownSaved)
        return;
    for (const Job::Target& target : job.targets) {
        tagTavu_RecordPlanTime copy = job.plan;
        copy.lDeviceID = target.lDeviceID;
        copy.nChannel = target.nChannel;
        const int nResult = job.pBridge->addRecordPlanTime(&copy);
        job.calls.append({target.lDeviceID, target.nChannel, nResult});
        job.bAllSaved = job.bAllSaved && nResult > 0;
    }
}

void CRecordPlanTimeSetWidget::onRunFinished()
{
    // The signal is sent from inside the worker, which may still be ending. Without this join
    // isRunning() could still be true below, and the pending channel would be put off again.
    applyThread.wait();
    m_lastCalls = m_job.calls;
    // The results go into the page's weeks only if it still shows the channel the run was started
    // for.
    const bool bSameChannel =
        m_job.plan.lDeviceID == stPlanTime.lDeviceID && m_job.plan.nChannel == stPlanTime.nChannel;
    if (m_job.bShownSaved && bSameChannel) {
        // Taken from the job, which holds exactly what was stored. If storing failed, the saved
        // week stays old and the edits still count as unsaved.
        stSavedPlanTime = m_job.plan;
        if (m_job.nApplyType != 0) {
            stPlanTime = m_job.plan;
            // The bars show the default week stored also when a copy failed (a success loads them
            // in onSaveSucess): a later save reads them.
            if (!m_job.bAllSaved)
                loadBars();
        }
    }
    if (m_job.bAllSaved)
        emit SaveSucess();
    else
        FancyMessageBox::showMessage(tr("Save Failed"));
    emit enableAllWindows(true);

    if (m_nPendingIndex >= 0) {
        const int nIndex = m_nPendingIndex;
        // Cleared before the call, since the call can start another save and set it again.
        m_nPendingIndex = -1;
        // Followed only if the combo box still shows that channel. If the edited week was not
        // stored, the slot asks about saving once more.
        if (nIndex == ui.comboBoxRecordChannel->currentIndex())
            onRecordChannelChanged(nIndex);
    }
}

// nApplyType still tells which run has ended, as startRun() alone sets it here. After a default
// run the bars have to be loaded from the new week; after a save they already show it.
void CRecordPlanTimeSetWidget::onSaveSucess()
{
    if (nApplyType != 0) {
        FancyMessageBox::showMessage(tr("Default Success"));
        loadBars();
    } else {
        FancyMessageBox::showMessage(tr("Save Success"));
    }
}

void CRecordPlanTimeSetWidget::onEnableAllWindow(bool bEnable)
{
    // Locks or frees the whole page, so neither bars nor buttons take input from the start of a
    // run until onRunFinished().
    setEnabled(bEnable);
}
