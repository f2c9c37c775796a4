#pragma once

#include "VideoWnd/videowndtypes.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>

class CVideoWidget;
class CVideoWindow;
class CColorControlWidget;
class CPtzCtrlPanel;
class QImage;
class QStackedWidget;
class QVBoxLayout;

class CVideoWnd;

// The state of a window manager.
struct CVideoWndPrivate {
    int nCreated = 0;                       // windows created so far
    void* hActive = nullptr;                // frame handle of the active window
    int nSplit = 0;                         // the split last accepted by SetShowWndNum
    _WND_TYPE kind = WND_TYPE_MONITOR;      // the kind given to Init
    bool bKindValid = false;                // Init was given a kind it can create
    int nPagesMade = 0;                     // page objects created
    int nPageCount = 0;                     // pages in the stacked widget
    int nCurrentPage = 0;                   // the page shown
    int nInUse = 0;                         // windows placed on a page
    int nLimit = 0;                         // the most windows this manager will use
    int nStyle = 0;                         // param handed to every window's constructor
    bool bProportionEnabled = false;        // proportion switch applied to every window
    QList<CVideoWindow*> pages;             // the page objects
    QMap<void*, CVideoWidget*> handleMap;   // every created window by its frame handle
    QList<CVideoWidget*> widgets;           // the windows in use; a window's index is its position
    QList<CVideoWidget*> spares;            // created windows not in use
    CVideoWnd* q = nullptr;                 // back pointer
    QObject* pEventFilter = nullptr;        // installed on the video frame of every new window
    QImage* pBackground = nullptr;          // idle background shared by all render areas
    QVBoxLayout* pLayout = nullptr;
    QStackedWidget* pStack = nullptr;
};

// Manages the video windows of one view: creates windows of one kind on demand up to a limit, places
// them on a page in the split the owner asks for, knows every window by its frame handle (the address
// of its video frame) and by its index (its position among the windows in use), keeps one window
// active, passes the owner's per-window requests to the right window and every window's events up as
// signals carrying the window's frame handle. Windows are created lazily and never destroyed before
// the manager: shrinking the split only hides them.
class CVideoWnd : public QFrame
{
    Q_OBJECT
public:
    explicit CVideoWnd(QWidget* parent = nullptr);
    ~CVideoWnd() override;

    // The filter is installed on the video frame of every window created afterwards.
    void setEventFilter(QObject* pFilter);
    // Kinds 0 and 2 to 6; limit: most windows ever used; style: param of every window (owners pass 6).
    void Init(_WND_TYPE kind, int nLimit, int nStyle);

    // Lookups; indexes count the windows in use from 0.
    void* GetHWND(int index) const;
    void* HandleFromeIndex(int index) const;
    int IndexFromHandle(void* hWnd) const;
    CVideoWidget* GetVideoWidget(void* hWnd) const;
    CVideoWindow* GetVideoWindow(int nPage) const;
    QMap<void*, CVideoWidget*> GetAllWnd() const;
    void* GetCurrentWnd() const;
    int currentIndex() const;
    bool IsCurrentWndPlaying() const;
    int GetWndCount() const;
    int GetWndCount(int nPage) const;
    int GetPageCount() const;
    int GetShowWndNum() const;
    int GetCreatedCount() const;
    int GetLimit() const;
    _WND_TYPE GetWndType() const;
    bool IsChannelPlaying(long lDeviceID, int nChannel) const;
    long GetWndParam(void* hWnd) const;
    bool SoundState(void* hWnd) const;
    bool isWndFloating(void* hWnd) const;
    QRect GetFrameRect(void* hWnd, QPoint* pTopLeft) const;
    QRect GetFrameRect(int index, QPoint* pTopLeft) const;
    QImage* backgroundImage() const;
    CPtzCtrlPanel* ptzPanel() const { return m_pPtzPanel; }
    CColorControlWidget* colorPanel() const { return m_pColorWidget; }

    // Per-window requests; each does nothing for a handle that names no window.
    void SetWndTitle(void* hWnd, const QString& strTitle);
    void SetMessage(void* hWnd, QString strText);
    void SetSpeedInfo(void* hWnd, int nSpeed);
    void SetProgressValue(void* hWnd, int nValue);
    void SetWndStatus(void* hWnd, int nStatus);
    void SetWndParam(void* hWnd, long lParam);
    void SetWndAudio(void* hWnd, bool bOn);
    void SetWndRecord(void* hWnd, bool bOn);
    void SetWndPlay(void* hWnd, bool bOn);
    void SetWndBtnState(void* hWnd, Btn_Type_EX type, int nState);
    void SetSoundState(void* hWnd, bool bOn);
    void StartPicture(void* hWnd, QString strPath);
    void StopPicture(void* hWnd);
    bool ShowPlaybackPicture(void* hWnd, QString strPath);
    void SetFishEyeEnable(void* hWnd, bool bEnable, int nMode);
    void SetFunctionParam(void* hWnd, int nParam);
    void resetWnd(void* hWnd);
    void updateWnd(void* hWnd);
    void updateWndIndex(int index);
    void setWndProportion(void* hWnd, double dRatio);
    void setWndProportion(int index, double dRatio);
    void setWndRealProportion(int index, double dRatio);
    void setWndRealProportionEnable(void* hWnd, bool bEnable);
    void setWndProportionEnable(bool bEnable);
    void setCurrentColor(int nBrightness, int nContrast, int nSaturation, int nHue);
    void SetPTZExtendWidget(QWidget* pWidget);
    void UnsetPTZExtendWidget();
    void setWndType(bool bHide);
    void SetToolBtnEnable(bool bEnable);

signals:
    void sig_activeWnd(void* hWnd);
    void activeWnd(int index);
    void soundWndChanged(void* hOld, void* hNew);
    void sig_OnRightMouseClick(void* hWnd);
    void wndBtnClicked(void* hWnd, Btn_Type_EX type);
    void sig_SliderMoved(void* hWnd, int nValue);
    void sig_SendPtzCommand(void* hWnd, int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_SelectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void colorChanged(int nBrightness, int nContrast, int nSaturation, int nHue);
    void colorDefault(int nBrightness, int nContrast, int nSaturation, int nHue);
    void defaultColor();
    void ptzContral(int nCommand, int nValue);
    void cruiseControl(int nCommand, int nTour, int nPreset, int nStay);
    void wndClosed(void* hWnd);
    void sig_onPtzClicked();
    void sig_onSetRender(int nIndex, bool bRender);
    void showPtzWidget(bool bShow);
    void sig_ChangeFishMode(void* hWnd, int nMode);
    void sig_DoubleClickChangedStreamType(void* hWnd, int nShowMode);
    void sig_DoubleClickChangedWndType(void* hWnd, int nShowMode);
    void sig_onOpenVideoByDrag(void* hWnd, long lDeviceID, int nChannel);
    void sig_on_ChangeWndByDrag(void* hWnd, int nWndNo);
    void sig_onDragFrameStart(void* hWnd);
    void hideFunction(bool bHide);

public slots:
    void SetShowWndNum(int n);
    void SetActiveWnd(void* hWnd, bool bNotify = false);
    void SetActiveWnd(int index);
    void ActiveNext(bool bNext = true);
    void setWndFloating(void* hWnd, bool bFloating);

    void slot_setActiveWnd(void* hWnd);
    void slot_OnRightMouseClick(void* hWnd);
    void slot_OnWndBtnClicked(void* hWnd, Btn_Type_EX type);
    void slot_OnWndBtnClicked(Btn_Type_EX type);
    void slot_dbWndClick(void* hWnd);
    void slot_SliderMoved(int nValue);
    void slot_OnChangeProtortion(void* hWnd, int nIndex);
    void slot_ColorBtnClicked();
    void slot_PtzBtnClicked();
    void slot_OnChangeFishMode(void* hWnd, int nMode);
    void slot_OnOpenVideoByDrag(void* hWnd, long lDeviceID, int nChannel);
    void slot_OnChangeVideoByDrag(void* hWnd, int nWndNo);
    void slot_OnStartDragFrame(void* hWnd);

    void onRealResolutionChanged(int index, int nWidth, int nHeight);
    void onChangeVideoProportion(int index, bool bOn);

    // Pages beyond page 0: add one, close the current one (page 0 is never closed).
    void onAddTab(int index);
    void onCloseTab();
    void onRClickedTab(int index);

protected:
    // The PTZ and colour panels are windows of their own: they leave with the page.
    void hideEvent(QHideEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;

private:
    CVideoWidget* createWidget();

    QImage* m_pBackImage = nullptr;
    CVideoWndPrivate* d = nullptr;
    CColorControlWidget* m_pColorWidget = nullptr;
    CPtzCtrlPanel* m_pPtzPanel = nullptr;
};
