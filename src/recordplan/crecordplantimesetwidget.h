#pragma once

#include "TavuClient.h"
#include "core/mythread.h"
#include "ui_crecordplantimesetwidget.h"

#include <QList>
#include <QVector>
#include <QWidget>

#include <vector>

class CCheckCombox;
class CGlobalLogic;
class CTimePeriodWeekDayWidget;
class QSignalMapper;
class QToolButton;

// The record-plan page's "Time Set" tab: the weekly schedule of one record-plan channel as seven
// weekday bars (Sunday first) with three type rows, a period dialog per weekday, "Save" (also to the
// channels ticked under "Copy") and "Default" (all-day normal recording). Saving runs on a worker
// thread that works on a copy of the week and of the copy targets, taken when the run starts; the
// page is disabled until the run has ended.
class CRecordPlanTimeSetWidget : public QWidget
{
    Q_OBJECT

public:
    // One library call of a run, in the order the run made it.
    struct Call {
        long lDeviceID;
        int nChannel;
        int nResult;
    };
    // What a run works on and what it gives back.
    struct Job {
        int nApplyType = 0; // 0 save, 1 default
        CGlobalLogic* pBridge = nullptr; // taken on the GUI thread: the worker never looks it up
        tagTavu_RecordPlanTime plan;
        struct Target {
            long lDeviceID;
            int nChannel;
        };
        QVector<Target> targets; // the ticked copy targets
        QVector<Call> calls;
        bool bShownSaved = false; // the shown channel's week was stored
        bool bAllSaved = false;   // every call of the run succeeded
    };

    explicit CRecordPlanTimeSetWidget(QWidget* parent = nullptr);
    ~CRecordPlanTimeSetWidget() override;

    static constexpr int kMaxChannels = 36;

    int showDevicesList(tagTavu_RecordPlanDevice* pDevices, int nCount);
    bool isHasChanged() const;
    void StartApplyThread();
    void StopApplyThread();
    static unsigned long ApplyThread(void* pPage);
    void applySet();
    void defaultSet();
    void limitUi();

    // The default week: every day all-day normal recording in its first section.
    static void setDefaultWeek(tagTavu_RecordPlanTime* pPlan);

    const tagTavu_RecordPlanTime& planTime() const { return stPlanTime; }
    const tagTavu_RecordPlanTime& savedPlanTime() const { return stSavedPlanTime; }
    int currentIndex() const { return nCurIndex; }
    bool isRunning() const { return applyThread.isRunning(); }
    // The calls of the last run.
    const QVector<Call>& lastRunCalls() const { return m_lastCalls; }
    CCheckCombox* copyChannelCombox() const { return pCopyChannelCombox; }
    CTimePeriodWeekDayWidget* weekDayWidget(int nWeekDay) const { return listWeekDayWidget.value(nWeekDay); }
    QToolButton* periodButton(int nWeekDay) const { return m_periodButtons.value(nWeekDay); }
    Ui_CRecordPlanTimeSetWidget& form() { return ui; }

signals:
    void SaveSucess();
    void enableAllWindows(bool bEnable);
    // A run has ended and its results are in; emitted on the worker thread.
    void runFinished();

public slots:
    void onPeriodSetSignalMapper(int nWeekDay);
    void onRecordChannelChanged(int nIndex);
    void onBtnDefault();
    void onBtnSave();
    void onSaveSucess();
    void onEnableAllWindow(bool bEnable);
    void onMouseReleaseWeekDayWidget(int nWeekDay);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onRunFinished();

private:
    void buildWeekGrid();
    void loadBars();
    void showNoChannel();
    void refillCopyTargets();
    // Reads the bars into the edited week and starts storing it; whether a run started.
    bool startSave();
    // Whether a run may start: none runs, a channel is shown and the user may change the plan (a
    // refusal is told here, once).
    bool mayStartRun();
    // Starts a run of the kind given, which mayStartRun allowed.
    void startRun(int nType);
    void updateButtons();

    bool bStopThread = false;
    CKestoThread applyThread;
    int nApplyType = 0;
    Ui_CRecordPlanTimeSetWidget ui;
    CCheckCombox* pCopyChannelCombox = nullptr;
    QList<CTimePeriodWeekDayWidget*> listWeekDayWidget;
    QList<QToolButton*> m_periodButtons;
    QSignalMapper* m_pMapper = nullptr;
    tagTavu_RecordPlanTime stSavedPlanTime;
    tagTavu_RecordPlanTime stPlanTime;
    std::vector<tagTavu_RecordPlanDevice> pRecordPlanDevices;
    int nDeviceNum = 0;
    int nCurIndex = -1;
    bool bDeviceListReady = false;
    // The run's own copies: the worker reads and writes only this.
    Job m_job;
    QVector<Call> m_lastCalls;
    // A channel chosen while its predecessor's edits were being saved: shown once the run has ended.
    int m_nPendingIndex = -1;
};
