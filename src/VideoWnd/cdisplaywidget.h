#pragma once

#include "VideoWnd/cvideownd.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class CGlobalLogic;
class QAction;
class QMenu;

// The grid of video windows of one page. It owns a window manager, gives every window a play window
// number of the device library (the grid's base + the window's index) and registers the window's
// frame handle under that number the first time the window is shown, so that the library draws that
// number's video into that window. It turns the library's open and close reports into window states
// and titles, carries out the windows' button presses and context menu, and reports everything else
// the windows ask for as signals carrying library window numbers.
//
// Live-view pages use the type 0 with the bases 0, 64, 128 and 192; playback uses the type 2 with the
// base 256. Each block holds 64 numbers.
class CDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    // Codes carried as the data of the context menu's actions.
    enum MenuCode {
        Menu_CloseVideo = 0,
        Menu_CloseAllVideo = 1,
        Menu_Snapshot = 2,
        Menu_LocalRecord = 3,
        Menu_RegionZoom = 4,
        Menu_Sound = 5,
        Menu_MainStream = 6,
        Menu_ExtraStream = 7,
        Menu_VideoColor = 8,
    };
    static constexpr int WindowsPerGrid = 64;
    static constexpr int RegionScale = 8192;

    CDisplayWidget(QWidget* parent, int type, int base, int count);
    ~CDisplayWidget() override;

    void setRecordStatus(int nIndex, bool bRecording);
    long GetVideoParam(int nIndex);
    void ActiveNext(bool bFlag);
    bool IsCurrentWndPlaying();
    bool IsChannelPlaying(long lDeviceID, int nChannel);
    void ShowFishEyeEnable(int nWndNo, bool bEnable, int nMode);
    void setActionWnd(int nWndNo);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The context menu of the window named by the handle, filled as the right click shows it, with
    // this grid as parent. The caller owns it; onMouseRightClicked runs it at the cursor.
    QMenu* createContextMenu(void* pHandle);

    CVideoWnd* videoWnd() const { return m_videoWindow; }
    int baseWindow() const { return m_nBaseWnd; }
    int windowType() const { return m_nWndType; }
    int registeredCount() const { return m_nRegistered; }
    bool isFullScreen() const { return m_nFullScreen != 0; }
    // The library window number of the window named by the handle, or -1.
    int windowNumber(void* pHandle) const;
    // The index in this grid of a library window number, or -1 for a number of another grid (any
    // int, also one at the edge of the range, as library messages may carry).
    int windowIndex(int nWndNo) const;

public slots:
    void onShowFullScreen(bool bOn);
    void onOpenVideoByDrag(void* pHandle, long lDeviceID, int nChannel);
    void onChangeWndByDrag(void* pHandle, int nDragWndNo);
    void onDragFrameStart(void* pHandle);
    void OnChangeFishMode(void* pHandle, int nIndex);
    void onSetRender(int nWndNo, bool bRender);
    void hideFunctionTool(bool bHide);
    void setWindowMode(int nCount);
    int getWindowMode();
    void onOpenVideo(int nWndNo, long lKey);
    void showPlaybackPicture(int nWndNo, char* szPath);
    void onCloseVideo(int nWndNo);
    void onVideoOpration(void* pHandle, Btn_Type_EX nButton);
    void onColorChanged(int nBrightness, int nContrast, int nSaturation, int nHue);
    void onActiveWnd(int nIndex);
    void onSoundWndChanged(void* pPrevious, void* pCurrent);
    void onMouseRightClicked(void* pHandle);
    void onMenuTriggered(QAction* action);
    void closeAllVideo();
    void slot_RectanglePoint(void* pHandle, QPoint start, QPoint current);
    void slot_SelectRegion(void* pHandle, QPoint p1, QPoint p2, int nFrameWidth, int nFrameHeight);
    void slot_PtzClicked();
    void onDoubleClickChangedStreamType(void* pHandle, int nShowMode);

signals:
    void changeWindowMode(int nCount);
    void maximizeWindow(bool bMax);
    void activeWnd(int nIndex);
    void capture(int nWndNo);
    void startRecord(int nWndNo);
    void stopRecord(int nWndNo);
    void openSound(int nWndNo);
    void closeSound(int nWndNo);
    void stopVideo(int nWndNo);
    void stop();
    void ptzControl(int nCommand, int nValue);
    void cruiseControl(int nCommand, int nTour, int nPreset, int nStay);
    void changeRealResolution(int nWndNo, int nWidth, int nHeight);
    void videoProportionChanged(int nWndNo, bool bFlag);
    void gotoFunctionWidget(int nPage);
    void showPtzWidget(bool bShow);
    void setWndModeNum();
    void changeFishMode(int nWndNo, int nIndex);
    void changeStream(long lDeviceID, int nChannel, int nStream, int nFlag);
    void openVideoByDrag(long lDeviceID, int nChannel, int nWndNo);
    void dragFrameStart(int nWndNo);
    void changeWindow(int nDragWndNo, int nTargetWndNo);
    void fullScreenChanged(bool bOn, int nCount);
    void menuSignal(int nCode, long lDeviceID, int nChannel, int nFlag);

private slots:
    void onRealResolution(int nWndNo, int nWidth, int nHeight);
    void onVideoProportion(int nWndNo, bool bFlag);

private:
    // Registers the window of the number with the library and shows what the library already plays
    // in it.
    void registerWindow(int nWndNo, bool bRestoreRecord);
    void toggleLocalRecord(void* pHandle, int nWndNo, bool bAskForDisk);
    void leaveFullScreen();

    CVideoWnd* m_videoWindow = nullptr;
    int m_nRegistered = 0;
    int m_nBaseWnd = 0;
    int m_nWndType = 0;
    int m_nFullScreen = 0;
    QWidget* m_pParent = nullptr;
    // Numbers registered by this grid; at destruction the library forgets those still ours, so that
    // no picture is delivered to a destroyed frame.
    QList<int> m_registeredNumbers;
    // The bridge the numbers were registered through; once it is gone, so are the registrations.
    QPointer<CGlobalLogic> m_pLogic;
};
