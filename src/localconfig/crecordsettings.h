#pragma once

#include "TavuClient.h"
#include "localconfig/crecordplanrun.h"
#include "widgets/cdropwidget.h"

#include "ui_crecordsettings.h"

#include <QMap>

#include <map>

class CKestoThread;
class QCheckBox;
class QShowEvent;

// The local recording settings: the volumes record files go to, the space kept free on them, the
// minutes per record file and what happens when storage is full, and the daily record plan of each
// play window ("All" sets windows 1 to 25 at once). "Apply" and "Restore Default" hand their work
// to a worker thread with a snapshot of the form; the page stays disabled until the run ends.
class CRecordSettings : public CDropWidget
{
    Q_OBJECT

public:
    explicit CRecordSettings(QWidget* parent = nullptr);
    ~CRecordSettings() override;

    Ui_CRecordSettings& form() { return ui; }
    // The volume check boxes by key (the record folder + "/").
    const QMap<QString, QCheckBox*>& diskCheckBoxes() const { return m_mapDiskCheckBox; }
    // The plans the page holds, by window (-1 for "All").
    const std::map<int, RecordPlanUnit>& heldPlans() const { return m_mapRecordPlan; }
    int currentWindow() const { return m_nCurrent; }
    bool isRunning() const { return m_bRunning; }

    // Free space of the file system of a path in gibibytes, or -1.
    static int GetDiskFreeSpace(const char* szPath);
    static int GetMacDisplayFreeSpace(const char* szPath);
    static unsigned long ApplyThread(void* pUser);

signals:
    void SaveSucess();
    void SaveError(QString strMessage);
    void enableAllWindows(bool bEnable);

public slots:
    void onUpdateDevices();
    void onCurrentWindow(int nIndex);
    void onApply();
    void onCopy();
    void onPaste();
    void onCopyAll();
    void onDefault();
    void onAddWeek();
    void onCheckEveryDay(int nState);
    void onSaveSucess();
    void onSaveError(QString strMessage);
    void onEnableAllWindow(bool bEnable);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onRunFinished();

private:
    void updateDiskInfo();
    void removeDiskCheckBox();
    void updateSettings();
    // Says when no volume can be recorded on, and names the folder recordings go to while no disk is
    // ticked.
    void updateDiskNote();
    bool anyDiskTicked() const;
    void updateWindows();
    void showPlan(const RecordPlanUnit& plan, int nIndex);
    void StartApplyThread();
    void StopApplyThread();
    CRecordPlanRun::Snapshot takeSnapshot(int nMode) const;
    QList<QCheckBox*> dayBoxes() const;

    CKestoThread* m_applyThread = nullptr;
    int m_nApplyMode = 0;
    Ui_CRecordSettings ui;
    QMap<QString, QCheckBox*> m_mapDiskCheckBox;
    RecordPlanUnit m_copyPlan;
    bool m_bCopied = false;
    std::map<int, RecordPlanUnit> m_mapRecordPlan;
    int m_nCurrent = 0;
    bool m_bNoVolume = false;

    // The run in progress: its snapshot, taken on the GUI thread before the start, and its result,
    // read on the GUI thread after the worker ended.
    bool m_bRunning = false;
    CRecordPlanRun::Snapshot m_snapshot;
    CRecordPlanRun::Result m_result;
};
