#pragma once

#include "TavuClient.h"

#include <QString>
#include <QStringList>

#include <map>

// One run of the local recording page's worker: "Apply" sends the storage settings and then the
// window record plans, "Restore Default" clears every window's plan and puts the storage settings
// back. The run works on a snapshot of the form taken on the GUI thread and on a copy of the plans
// the page holds, and hands the plans back when it ends; it never touches a widget.
class CRecordPlanRun
{
public:
    enum Mode { Apply = 0, RestoreDefault = 1 };
    // The window number the page uses for "All".
    static constexpr int AllWindows = -1;
    // The windows "All" sets the span and days of, and the windows a plan can be kept for.
    static constexpr int ListedWindows = 25;
    static constexpr int PlanWindows = 256;

    struct Snapshot {
        int nMode = Apply;
        int nCurrent = 0;    // the chosen window, AllWindows for "All"
        long lBegin = 0;     // seconds after midnight
        long lEnd = 86399;
        bool bEnable = false;
        bool bEveryDay = true;
        bool bDays[7] = {true, true, true, true, true, true, true}; // Monday first
        int nReserveMB = 5000;
        int nPacketMinutes = 60;
        bool bOverwrite = true;
        QStringList volumes; // keys of the checked volumes, in key order
        std::map<int, RecordPlanUnit> plans; // the plans the page holds, by window
    };

    struct Result {
        bool bOk = false;
        QString strError; // why the run stopped
        std::map<int, RecordPlanUnit> plans;
    };

    static Result run(const Snapshot& snapshot);

    // The plan of a window as the library has it, the window field set to the window.
    static RecordPlanUnit libraryPlan(int nWndNo);

private:
    static bool allowed();
    static Result apply(const Snapshot& snapshot);
    static Result restoreDefault(const Snapshot& snapshot);
    // The plan of a window from the map, a new plan (constructor values) when the map has none.
    static RecordPlanUnit& planOf(std::map<int, RecordPlanUnit>& plans, int nWndNo);
    static QString sendPlans(std::map<int, RecordPlanUnit>& plans);
    static QString sendSettings(RecordSettings& settings);
};
