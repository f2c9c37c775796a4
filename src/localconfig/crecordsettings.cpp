/*
 * Builds the local recording page, fills it from the library and passes the operator's edits to a
 * worker thread. Each show reads the settings and refills the window list, and the selection this
 * makes loads one plan through onCurrentWindow into m_mapRecordPlan. Apply and Restore Default
 * copy the form into m_snapshot, start ApplyThread and disable the page. When the thread ends,
 * onRunFinished takes the plans out of m_result, reports the outcome and enables the page again.
 * m_bRunning is set for that whole time and keeps a second run from starting on the same snapshot
 * and result.
 */
#include "localconfig/crecordsettings.h"
#include "core/cpagethreads.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/mythread.h"
#include "localconfig/clocaluser.h"
#include "localconfig/clocalvolumes.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QTime>

#include <algorithm>

namespace {

// The registry makes this page for function 8.
const bool cRecordSettingsRegistered = [] {
    // This runs during static initialisation, so only a factory is handed over: a QWidget cannot
    // be built before the QApplication exists.
    CFuncWidgetManager::setPageFactory(FunctionWidget_RecordSettings,
                                       [](int) -> QWidget* { return new CRecordSettings(nullptr); });
    return true;
}();

// Boxes fill columns 0 to 8, which leaves column 9 free to act as the stretch in updateDiskInfo. A
// tenth volume starts the second row.
const int kVolumesPerRow = 9;

// Counts from midnight: 08:30:15 gives 28800 + 1800 + 15 = 30615. timeOf is the way back.
long settingsSecondsOf(const QTime& time)
{
    return long(time.hour()) * 3600 + time.minute() * 60 + time.second();
}

// 30615 gives 8 hours, then 1815 / 60 = 30 minutes and 15 seconds. Values outside one day, such as
// 86400, become midnight, since QTime would be invalid with an hour of 24.
QTime timeOf(long lSeconds)
{
    if (lSeconds < 0 || lSeconds > 86399)
        lSeconds = 0;
    return QTime(int(lSeconds / 3600), int(lSeconds % 3600 / 60), int(lSeconds % 60));
}

} // namespace

CRecordSettings::CRecordSettings(QWidget* parent)
    : CDropWidget(parent)
{
    Q_UNUSED(cRecordSettingsRegistered);
    // The thread has no parent, so the destructor must delete it, and only after it has ended.
    m_applyThread = new CKestoThread(nullptr);
    setObjectName("MainWidget_CRecordSettingsWidget");
    ui.setupUi(this);

    // Several widgets share one object name from here on, in place of the names setupUi gave them,
    // so a lookup by the form's own name no longer finds them.
    for (QWidget* box : {ui.groupBoxStorage, ui.groupBoxPlan, ui.groupBoxRecord})
        box->setObjectName("ButtonPanelGroup");
    for (QWidget* button : {ui.m_btnApply, ui.m_btnDefault, ui.m_btnCopy, ui.m_btnCopyALL, ui.m_btnPaste})
        button->setObjectName("CommonToolButton");

    // The bounds of the two spin boxes come from the user's settings.
    unsigned nMinSpace = 5000, nMaxSpace = 5000000, nMinPacket = 5, nMaxPacket = 120;
    // Without a settings file the four defaults above stand. The default in value() covers a
    // missing key only; a text that is no number reads as 0.
    const QString file = CLocalUser::settingsFile();
    if (!file.isEmpty()) {
        QSettings settings(file, QSettings::IniFormat);
        nMinSpace = settings.value("Record/MinLeaveSpace", 5000).toUInt();
        nMaxSpace = settings.value("Record/MaxLeaveSpace", 5000000).toUInt();
        nMinPacket = settings.value("Record/MinPackageTime", 5).toUInt();
        nMaxPacket = settings.value("Record/MaxPackageTime", 120).toUInt();
    }
    // An unsigned setting can exceed what a spin box holds: 3000000000 is cut to 2147483647, where
    // a plain cast to int would turn negative.
    auto bounded = [](unsigned n) { return int(qMin<unsigned>(n, unsigned(INT_MAX))); };
    ui.m_sbLeaveSpace->setRange(bounded(nMinSpace), bounded(nMaxSpace));
    ui.m_sbPackageTime->setRange(bounded(nMinPacket), bounded(nMaxPacket));

    ui.m_teStart->setDisplayFormat("hh:mm:ss");
    ui.m_teEnd->setDisplayFormat("hh:mm:ss");
    ui.labelLeaveSpaceRange->setText(tr("%1-%2(MB)").arg(nMinSpace).arg(nMaxSpace));
    ui.labelPackageTimeRange->setText(tr("%1-%2(%3)").arg(nMinPacket).arg(nMaxPacket).arg(tr("minute")));

    ui.comboBoxWindow->view()->horizontalScrollBar()->setObjectName("HorizontalScrollBar");
    ui.comboBoxWindow->view()->verticalScrollBar()->setObjectName("VerticalScrollBar");

    // The group is exclusive, so ticking one button unticks the other. updateSettings therefore
    // ticks just one, and takeSnapshot reads just m_rbRecover.
    auto* group = new QButtonGroup(this);
    group->addButton(ui.m_rbStopRec);
    group->addButton(ui.m_rbRecover);

    // The volume boxes are built only here. Showing the page again ticks them anew but does not
    // look for volumes mounted since.
    updateDiskInfo();

    // This connection is what loads plans: updateWindows never calls onCurrentWindow itself but
    // relies on the index change that filling the list causes.
    connect(ui.comboBoxWindow, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordSettings::onCurrentWindow);
    connect(ui.m_btnApply, &QToolButton::clicked, this, &CRecordSettings::onApply);
    connect(ui.m_btnCopy, &QToolButton::clicked, this, &CRecordSettings::onCopy);
    connect(ui.m_btnPaste, &QToolButton::clicked, this, &CRecordSettings::onPaste);
    connect(ui.m_btnCopyALL, &QToolButton::clicked, this, &CRecordSettings::onCopyAll);
    connect(ui.m_btnDefault, &QToolButton::clicked, this, &CRecordSettings::onDefault);
    connect(ui.m_ckbEveryDay, &QCheckBox::stateChanged, this, &CRecordSettings::onCheckEveryDay);

    // Hidden boxes still carry data: showPlan sets them from the plan and takeSnapshot reads them,
    // so the days of a plan pass through the page unseen.
    ui.groupBoxPlan->hide();
    ui.m_ckbEveryDay->hide();
    for (QCheckBox* box : dayBoxes())
        box->hide();

    // The page itself is the user pointer that ApplyThread casts back, so it has to outlive the
    // run; the wait in the destructor sees to that.
    m_applyThread->SetThreadProcess(&CRecordSettings::ApplyThread, this);
    // The worker's end is taken on the GUI thread, which reads its result there.
    connect(m_applyThread, &QThread::finished, this, &CRecordSettings::onRunFinished, Qt::QueuedConnection);

    // The casts give the list one element type; a braced list of different widget classes would
    // not compile in a range-based for.
    for (QWidget* w : {static_cast<QWidget*>(ui.labelRecordPath), static_cast<QWidget*>(ui.lineEditRecordPath),
                       static_cast<QWidget*>(ui.pushButtonBrowse), static_cast<QWidget*>(ui.pushButtonGoto),
                       static_cast<QWidget*>(ui.m_btnCopy), static_cast<QWidget*>(ui.m_btnCopyALL),
                       static_cast<QWidget*>(ui.m_btnPaste)})
        w->hide();

    // The note keeps its room while it is hidden: ticking a disk must not move the controls below
    // it under the operator's pointer.
    QSizePolicy notePolicy = ui.labelDiskNote->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    ui.labelDiskNote->setSizePolicy(notePolicy);

    ui.comboBoxWindow->setFixedSize(scaled(80, 25));
    ui.m_ckbEnable->setFixedHeight(scaled(25));
    ui.m_btnApply->setFixedSize(scaled(80, 30));
    ui.m_btnDefault->setFixedSize(scaled(120, 30));

    // Sender and receiver are the same object on the GUI thread, so these slots run inside the
    // emit. onRunFinished depends on that for the order of message and enabling.
    connect(this, &CRecordSettings::SaveSucess, this, &CRecordSettings::onSaveSucess);
    connect(this, &CRecordSettings::SaveError, this, &CRecordSettings::onSaveError);
    connect(this, &CRecordSettings::enableAllWindows, this, &CRecordSettings::onEnableAllWindow);
}

CRecordSettings::~CRecordSettings()
{
    removeDiskCheckBox();
    // A run still going works on the page's snapshot: let it end before the page goes.
    m_applyThread->wait();
    // Destroying a QThread that still runs aborts the program, hence the wait first. A finished
    // signal still queued for the page is dropped along with it.
    delete m_applyThread;
}

// The order is a contract: index 0 is Monday and 6 is Sunday. Wednesday, index 2, matches bDays[2]
// of the snapshot but bDays[3] of a plan, where slot 0 means every day.
QList<QCheckBox*> CRecordSettings::dayBoxes() const
{
    return {ui.m_ckbMonday, ui.m_ckbTuesday, ui.m_ckbWednesday, ui.m_ckbThursday,
            ui.m_ckbFriday, ui.m_ckbSaturday, ui.m_ckbSunday};
}

// Both calls overwrite the form with what the library holds, so edits that were not applied are
// lost on each show. A run in progress is not disturbed, because it works on its own copy.
void CRecordSettings::showEvent(QShowEvent* event)
{
    CDropWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    updateSettings();
    updateWindows();
}

int CRecordSettings::GetDiskFreeSpace(const char* szPath)
{
    return CLocalVolumes::freeSpaceGiB(QString::fromLocal8Bit(szPath));
}

// Differs from GetDiskFreeSpace only in the CLocalVolumes call behind it, so the two figures
// should not be mixed in one calculation.
int CRecordSettings::GetMacDisplayFreeSpace(const char* szPath)
{
    return CLocalVolumes::freeSpaceGB(QString::fromLocal8Bit(szPath));
}

// Deleting a box also takes it out of its parent and the layout, so nothing deletes it twice. The
// map must be cleared straight after, as it would otherwise hold dangling pointers.
void CRecordSettings::removeDiskCheckBox()
{
    for (QCheckBox* box : m_mapDiskCheckBox)
        delete box;
    m_mapDiskCheckBox.clear();
}

// Lays the offered volumes out row by row: with 11 of them, nine go to row 0 and the last two to
// row 1, columns 0 and 1. m_bNoVolume is kept for updateDiskNote.
void CRecordSettings::updateDiskInfo()
{
    removeDiskCheckBox();
    // The boxes keep to the left; the column after the last takes the spare width.
    ui.gridLayoutDisks->setColumnStretch(kVolumesPerRow, 1);
    int row = 0;
    int column = 0;
    const QList<QPair<QString, QString>> volumes = CLocalVolumes::offeredVolumes();
    m_bNoVolume = volumes.isEmpty();
    for (const auto& volume : volumes) {
        auto* box = new QCheckBox(volume.first, ui.groupBoxDisks);
        box->setToolTip(QDir::toNativeSeparators(volume.second));
        ui.gridLayoutDisks->addWidget(box, row, column);
        // The key is the path, not the label, and it is what takeSnapshot passes on. Paths have to
        // be distinct, or the earlier box would stay on the form without being in the map.
        m_mapDiskCheckBox.insert(volume.second, box);
        // The note says at once where recordings would go with the disks as they are ticked.
        connect(box, &QCheckBox::toggled, this, &CRecordSettings::updateDiskNote);
        if (++column == kVolumesPerRow) {
            column = 0;
            ++row;
        }
    }
}

void CRecordSettings::updateSettings()
{
    RecordSettings settings;
    CGlobalLogic::Instance()->getRecordSetting(&settings);
    // A spin box clamps to its range: a stored packet time of 2 with a range of 5 to 120 shows as
    // 5, and the next Apply takes 5 into the snapshot.
    ui.m_sbLeaveSpace->setValue(settings.nReserveSpace);
    ui.m_sbPackageTime->setValue(settings.nPacketTime);
    if (settings.bOverwrite)
        ui.m_rbRecover->setChecked(true);
    else
        ui.m_rbStopRec->setChecked(true);
    // A box is ticked only when a stored path equals its key exactly, trailing slash included. A
    // stored path without a box is not shown, and the next snapshot does not contain it.
    for (auto it = m_mapDiskCheckBox.begin(); it != m_mapDiskCheckBox.end(); ++it) {
        bool bChosen = false;
        for (const std::string& path : settings.lstRecordPath)
            if (QString::fromLocal8Bit(path.data(), int(path.size())) == it.key())
                bChosen = true;
        it.value()->setChecked(bChosen);
    }
    // Called directly because setChecked emits toggled only on a change; with no boxes, or none
    // that changed, the note would otherwise keep its old state.
    updateDiskNote();
}

// An empty map gives false, so with no volume the note shows and onApply refuses to switch
// recording on.
bool CRecordSettings::anyDiskTicked() const
{
    return std::any_of(m_mapDiskCheckBox.cbegin(), m_mapDiskCheckBox.cend(),
                       [](const QCheckBox* box) { return box->isChecked(); });
}

void CRecordSettings::updateDiskNote()
{
    QStringList lines;
    if (m_bNoVolume)
        lines << tr("No disk can be recorded on: no mounted volume can be written.");
    // Recordings go to the ticked disks; without one they go to the download folder, which is named
    // so that they can be found. The note keeps its text while a disk is ticked and only hides, so
    // that the room it keeps is the room it takes when it shows.
    lines << tr("No disk chosen: recordings go to the download folder %1")
                 .arg(QDir::toNativeSeparators(CGlobalLogic::Instance()->getDownloadPath()));
    ui.labelDiskNote->setText(lines.join(QLatin1Char('\n')));
    ui.labelDiskNote->setVisible(!anyDiskTicked());
}

// Each entry carries its window number as data: the entry "5" has index 5 and data 4. Clearing a
// filled list emits index -1, which onCurrentWindow ignores; the change to index 0 then loads
// "All".
void CRecordSettings::updateWindows()
{
    ui.comboBoxWindow->clear();
    ui.comboBoxWindow->addItem(tr("All"), CRecordPlanRun::AllWindows);
    for (int i = 0; i < CRecordPlanRun::ListedWindows; ++i)
        ui.comboBoxWindow->addItem(QStringLiteral("%1").arg(i + 1), i);
    ui.comboBoxWindow->setCurrentIndex(0);
}

// A hidden page needs no refill here, since showEvent does it before the operator sees the list.
void CRecordSettings::onUpdateDevices()
{
    if (isVisible())
        updateWindows();
}

// m_nCurrent holds the window number from the item data, not the list index. The map gains an
// entry for each window the first time it is selected, which showPlan counts on for "All".
void CRecordSettings::onCurrentWindow(int nIndex)
{
    if (nIndex < 0)
        return;
    const int nWindow = ui.comboBoxWindow->itemData(nIndex).toInt();
    m_nCurrent = nWindow;
    // Every show reads the library's plan again, so edits that were not applied are dropped.
    RecordPlanUnit& plan = m_mapRecordPlan[nWindow];
    plan = CRecordPlanRun::libraryPlan(nWindow);
    showPlan(plan, nIndex);
}

// Shows a plan without reading the library, so that onPaste can use it for a changed plan. nIndex
// is the position in the list, where 0 is "All", and not the window number.
void CRecordSettings::showPlan(const RecordPlanUnit& plan, int nIndex)
{
    bool bEnable = plan.bRecord != 0;
    // The map must hold an entry for every plan window plus "All" itself. On a new page only "All"
    // has been read, so the box stays unticked until the other plans are held too.
    if (nIndex == 0) {
        // "All" reads as recording only when every window and "All" itself record.
        bEnable = m_mapRecordPlan.size() == size_t(CRecordPlanRun::PlanWindows + 1);
        for (const auto& entry : m_mapRecordPlan)
            bEnable = bEnable && entry.second.bRecord != 0;
    }
    ui.m_ckbEnable->setChecked(bEnable);
    ui.m_teStart->setTime(timeOf(plan.lBeginTime));
    ui.m_teEnd->setTime(timeOf(plan.lEndTime));
    ui.m_ckbEveryDay->setChecked(plan.bDays[0] != 0);
    // With the every-day mark set the seven boxes are not touched here: ticking m_ckbEveryDay runs
    // onCheckEveryDay, which ticks them.
    if (plan.bDays[0] == 0) {
        const QList<QCheckBox*> days = dayBoxes();
        for (int d = 0; d < 7; ++d)
            days[d]->setChecked(plan.bDays[d + 1] != 0);
        if (ui.m_weekFrame->isHidden())
            ui.m_weekFrame->show();
    }
}

// Ticking sets all seven days and locks them. Unticking only unlocks them, so the days stay ticked
// until they are changed one by one.
void CRecordSettings::onCheckEveryDay(int nState)
{
    if (nState != Qt::Unchecked) {
        ui.m_weekFrame->setEnabled(false);
        for (QCheckBox* box : dayBoxes())
            box->setChecked(true);
    } else {
        ui.m_weekFrame->setEnabled(true);
    }
}

void CRecordSettings::onAddWeek()
{
    if (ui.m_weekFrame->isHidden())
        ui.m_weekFrame->show();
}

// Takes the recording mark, flag and times but not the days. find() is used because operator[]
// would add an empty entry, which would upset the count in showPlan.
void CRecordSettings::onCopy()
{
    auto it = m_mapRecordPlan.find(m_nCurrent);
    if (it == m_mapRecordPlan.end())
        return;
    m_copyPlan.nWndNo = it->second.nWndNo;
    m_copyPlan.bRecord = it->second.bRecord;
    m_copyPlan.nFlag = it->second.nFlag;
    m_copyPlan.lBeginTime = it->second.lBeginTime;
    m_copyPlan.lEndTime = it->second.lEndTime;
    m_bCopied = true;
}

// The target keeps its own window number and days. The change lives only in the held map: the next
// snapshot includes it, while selecting a window again reads the library's plan over it.
void CRecordSettings::onPaste()
{
    if (!m_bCopied) {
        FancyMessageBox::showMessage(tr("Please select a plan to copy first!"));
        return;
    }
    auto it = m_mapRecordPlan.find(m_nCurrent);
    if (it == m_mapRecordPlan.end())
        return;
    it->second.bRecord = m_copyPlan.bRecord;
    it->second.nFlag = m_copyPlan.nFlag;
    it->second.lBeginTime = m_copyPlan.lBeginTime;
    it->second.lEndTime = m_copyPlan.lEndTime;
    // The pasted plan is shown as held, without reading the library's plan over it.
    showPlan(it->second, ui.comboBoxWindow->currentIndex());
}

void CRecordSettings::onCopyAll() {}

// Runs on the GUI thread and copies by value, since a worker must not touch widgets.
CRecordPlanRun::Snapshot CRecordSettings::takeSnapshot(int nMode) const
{
    CRecordPlanRun::Snapshot s;
    s.nMode = nMode;
    s.nCurrent = m_nCurrent;
    s.lBegin = settingsSecondsOf(ui.m_teStart->time());
    s.lEnd = settingsSecondsOf(ui.m_teEnd->time());
    s.bEnable = ui.m_ckbEnable->isChecked();
    s.bEveryDay = ui.m_ckbEveryDay->isChecked();
    const QList<QCheckBox*> days = dayBoxes();
    for (int d = 0; d < 7; ++d)
        s.bDays[d] = days[d]->isChecked();
    s.nReserveMB = ui.m_sbLeaveSpace->value();
    s.nPacketMinutes = ui.m_sbPackageTime->value();
    s.bOverwrite = ui.m_rbRecover->isChecked();
    // The map is sorted by key, so the volumes are listed in path order whatever order they were
    // ticked in.
    for (auto it = m_mapDiskCheckBox.cbegin(); it != m_mapDiskCheckBox.cend(); ++it)
        if (it.value()->isChecked())
            s.volumes << it.key();
    s.plans = m_mapRecordPlan;
    return s;
}

void CRecordSettings::onApply()
{
    if (m_bRunning)
        return;
    if (!CRightCheck::allows(CRightsTable::LocalRecord))
        return;
    // Equal times are refused too, and a plan cannot cross midnight: 22:00 to 06:00 compares 79200
    // with 21600 and stops here.
    if (settingsSecondsOf(ui.m_teStart->time()) >= settingsSecondsOf(ui.m_teEnd->time())) {
        CMessageBox::information(QApplication::activeWindow(), tr("Prompt"),
                                 tr("the start time is larger than or equal to the end time,please select the "
                                    "right time!"),
                                 tr(""), QString(), QString(), 0, -1);
        return;
    }
    // Recording is switched on only with a disk to record on: without one the recordings would go
    // to a folder the operator never chose.
    if (ui.m_ckbEnable->isChecked() && !anyDiskTicked()) {
        FancyMessageBox::showMessage(tr("Please select a disk to record on first!"));
        return;
    }
    m_nApplyMode = CRecordPlanRun::Apply;
    m_snapshot = takeSnapshot(m_nApplyMode);
    // However fast the worker ends, its finished signal is queued, so the page is disabled below
    // before onRunFinished can enable it.
    StartApplyThread();
    emit enableAllWindows(false);
    FancyMessageBox::showMessage(tr("Please Wait"));
}

void CRecordSettings::onDefault()
{
    if (m_bRunning)
        return;
    if (!CRightCheck::allows(CRightsTable::LocalRecord))
        return;
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to delete the record plan?"), tr("Yes"), tr("No"),
                                             QString(), 0, -1);
    // Only answer 0, the first button, goes on. Times and disks are not checked on this path,
    // unlike in onApply.
    if (answer != 0)
        return;
    m_nApplyMode = CRecordPlanRun::RestoreDefault;
    m_snapshot = takeSnapshot(m_nApplyMode);
    StartApplyThread();
    emit enableAllWindows(false);
    FancyMessageBox::showMessage(tr("Please Wait"));
}

unsigned long CRecordSettings::ApplyThread(void* pUser)
{
    auto* page = static_cast<CRecordSettings*>(pUser);
    if (!page)
        return 0;
    // The worker reads only the snapshot and writes only the result; the GUI thread touches
    // neither until the thread has finished.
    page->m_result = CRecordPlanRun::run(page->m_snapshot);
    return 0;
}

// The caller must have filled m_snapshot already. The flag and the empty result are set before
// start(), because from then on m_result belongs to the worker.
void CRecordSettings::StartApplyThread()
{
    m_bRunning = true;
    m_result = CRecordPlanRun::Result();
    m_applyThread->start(QThread::InheritPriority);
    CPageThreads::add(m_applyThread, {});
}

void CRecordSettings::StopApplyThread()
{
    // Called on the GUI thread once the worker has finished, so the wait returns at once.
    m_applyThread->wait();
    m_bRunning = false;
}

void CRecordSettings::onRunFinished()
{
    if (!m_bRunning)
        return;
    StopApplyThread();
    // The plans are taken over after a failed run as well. A moved-from map has no defined
    // content, so it is cleared explicitly.
    m_mapRecordPlan = std::move(m_result.plans);
    m_result.plans.clear();
    if (m_nApplyMode == CRecordPlanRun::RestoreDefault && m_result.bOk) {
        // The reads come first, since both write to the form; the fixed values below then replace
        // what was read for the box and the times. They change only the form, not the held plan.
        onCurrentWindow(ui.comboBoxWindow->currentIndex());
        updateSettings();
        ui.m_ckbEnable->setChecked(false);
        ui.m_teStart->setTime(QTime(0, 0, 0));
        ui.m_teEnd->setTime(QTime(23, 59, 59));
    }
    // A stopped run tells why before the page is enabled again; a finished one after.
    if (m_result.bOk) {
        emit enableAllWindows(true);
        emit SaveSucess();
    } else {
        emit SaveError(m_result.strError);
        emit enableAllWindows(true);
    }
}

void CRecordSettings::onSaveSucess()
{
    FancyMessageBox::showMessage(tr("Success!"));
}

void CRecordSettings::onSaveError(QString strMessage)
{
    FancyMessageBox::showMessage(strMessage);
}

void CRecordSettings::onEnableAllWindow(bool bEnable)
{
    setEnabled(bEnable);
}
