#pragma once

#include "core/mythread.h"
#include "widgets/cdropwidget.h"

#include <QString>

#include <atomic>

class CRecordPlanDeviceSetWidget;
class CRecordPlanDiskSetWidget;
class CRecordPlanTimeSetWidget;
class CRecordPlanVersionWidget;
class QLabel;
class QTabWidget;
class QToolButton;

// The record-plan function page: the channels, disks and weekly schedules the outside recorder works
// from, its version, and a status strip whose run button starts the recorder or asks it to stop. The
// recorder reports its run status under RecordPlan/RunStatus in the runtime folder's config.ini; a
// poll thread reads it 20 times a second for as long as the page lives.
class CRecordPlanWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CRecordPlanWidget(QWidget* parent = nullptr);
    ~CRecordPlanWidget() override;

    static unsigned long checkRunStatus(void* pPage);
    void runStatus();

    // The file that carries the run status both ways: the recorder writes it, the poll reads it and
    // the stop request (7) goes into it.
    static QString statusFilePath();
    // The recorder program in the runtime folder.
    static QString recorderPath();

    // The texts of the status strip for a record state and a run status.
    static QString recordText(int nRecord);
    static QString runText(int nRun, int nRecord);
    // Whether a run status counts as a running recorder.
    static bool isRunning(int nRun) { return nRun != 0 && nRun != 7; }

    bool shownRunning() const { return m_bRunning; }
    QTabWidget* tabWidget() const { return m_pTabWidget; }
    QToolButton* runButton() const { return m_pRunButton; }
    QLabel* runLabel() const { return m_pRunLabel; }
    QLabel* recordLabel() const { return m_pRecordLabel; }

    static void registerFunctionPage();

signals:
    void setRecordText(const QString& text);
    void setRunText(const QString& text);
    void setRunStatusStyle(bool bRunning);
    void setRecordStatus(int nRecord, int nRun);

public slots:
    void onSetRunStatus();
    void onSetRunStatusStyle(bool bRunning);
    void onSetWidgetEnableAndVisible(bool bRunning);
    void onSetRecordStatus(int nRecord, int nRun);

private:
    bool startRecorder();
    void requestStop();
    QString runButtonStyle(int nKind) const;

    CKestoThread m_pollThread;
    std::atomic<bool> m_bStopThread{false};
    QTabWidget* m_pTabWidget = nullptr;
    CRecordPlanDeviceSetWidget* m_pDeviceSet = nullptr;
    CRecordPlanDiskSetWidget* m_pDiskSet = nullptr;
    CRecordPlanTimeSetWidget* m_pTimeSet = nullptr;
    CRecordPlanVersionWidget* m_pVersion = nullptr;
    QToolButton* m_pRunButton = nullptr;
    QLabel* m_pRecordLabel = nullptr;
    QLabel* m_pRunLabel = nullptr;
    bool m_bRunning = false;
};
