#pragma once

#include <QString>

#include <functional>

class QWidget;

// The id of a function page.
enum FunctionWidget {
    FunctionWidget_Home = 0,
    FunctionWidget_MonitorButton = 1, // the home page's "Monitor" button, opened as 2
    FunctionWidget_RealPlay1 = 2,
    FunctionWidget_RealPlay2 = 3,
    FunctionWidget_RealPlay3 = 4,
    FunctionWidget_RealPlay4 = 5,
    FunctionWidget_DeviceManager = 6,
    FunctionWidget_Playback = 7,
    FunctionWidget_RecordSettings = 8,
    FunctionWidget_Log = 9,
    FunctionWidget_TourConfig = 10,
    FunctionWidget_SystemConfig = 11,
    FunctionWidget_AlarmInfo = 12,
    FunctionWidget_DeviceConfig = 13,
    FunctionWidget_AlarmConfig = 14,
    FunctionWidget_UserManager = 15,
    FunctionWidget_CloudAccount = 16,
    FunctionWidget_AlarmTip = 45,
    FunctionWidget_Backup = 46,
    FunctionWidget_Decoder = 47,
    FunctionWidget_BatchUpgrade = 48,
    FunctionWidget_RecordPlan = 49,
    FunctionWidget_EMap = 50,
};

// What the pages hand the function-page registry: the maker of each page by function id, and the
// snapshot review. It lies below every page so that a page in a lower layer (the live view) offers
// itself without knowing the shell; the registry (CFuncWidgetManager) makes its pages from these
// makers and runs the review when a snapshot arrives.
class CFunctionPages
{
public:
    // Makes the page of a function (made with no parent).
    using PageFactory = std::function<QWidget*(int functionId)>;
    // Shows a snapshot for review: -1 when the picture cannot be loaded (*pRefusal then gets the
    // reason the picture was refused, or stays empty when the file is simply not a readable
    // picture), 1 when the operator kept it, 0 when they cancelled.
    using CaptureReviewer = std::function<int(long lDeviceID, int nChannel, int nResult, const QString& strPath,
                                              QString* pRefusal)>;

    // Replaces (or, with an empty factory, removes) the maker of a page.
    static void setPageFactory(int functionId, PageFactory factory);
    static bool hasPageFactory(int functionId);
    static PageFactory pageFactory(int functionId);

    // The snapshot review; without one a snapshot is kept as the library wrote it.
    static CaptureReviewer s_fnReviewCapture;
};
