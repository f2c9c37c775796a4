#pragma once

#include "VideoWnd/videowndtypes.h"

#include <QDateTime>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class CVideoFrame;
class CVRToolWidget;
class QImage;
class QToolButton;

// The inner area of a video window. It owns the OpenGL video frame (whose address is the window's
// frame handle), the window's title bar strip along its top edge and the fisheye tools. It keeps the
// window status, places and sizes the frame by that status and the proportion setting, paints what
// shows where no video covers it (idle background, still picture, message text), can float out as a
// top-level window, and turns the mouse into reports: activation, region selection for digital zoom,
// PTZ by mouse direction, fisheye mouse events, the start of a window drag, clicks.
//
// Mouse events over the frame reach this area too: the frame ignores them, so Qt passes them on to
// the parent in its coordinates; while a button is held the frame keeps the mouse.
class QSubWidget : public QFrame
{
    Q_OBJECT
public:
    QSubWidget(QWidget* parent, int index);
    ~QSubWidget() override;

    // Divisor of the PTZ dead zone, and the slopes that split the directions: tan(pi / 8) and
    // tan(3 pi / 8) with pi taken as 3.1415926.
    static const short s_nStepAmount;
    static const double s_Multiple1;
    static const double s_Multiple2;

    // Window kind. Kinds other than live (0), playback (2), decoder (3) and map preview (4) show no
    // frame. The area takes drops wherever the frame is not under the mouse.
    void initWndType(_WND_TYPE type);
    _WND_TYPE wndType() const { return m_wndType; }

    void SetMessage(QString strMessage);
    QString message() const { return m_strMessage; }

    // The playing flag (status other than 0), not the status value.
    bool GetWndStatus() const { return m_bPlaying; }
    bool isPlaying() const { return m_bPlaying; }
    int wndStatus() const { return m_nStatus; }
    bool isFloating() const { return m_bFloating; }
    bool isActive() const { return m_bActive; }
    bool isFullFrame() const { return m_bFullFrame; }

    // Proportions: "Auto" is ratio 0 (fill), "Original" follows the video's own ratio, "4:3" and
    // "16:9" fixed ratios. Applied by changePreportion().
    void setWndProportionEnable(bool bEnable);
    void setWndProportion(double dRatio);
    void setWndRealProportionEnable(bool bOn);
    void setWndRealProportion(double dRatio);
    void changePreportion();
    bool isProportionEnabled() const { return m_bProportionEnable; }
    double displayRatio() const { return m_dDisplayRatio; }
    double realRatio() const { return m_dRealRatio; }
    bool useRealRatio() const { return m_bUseRealRatio; }

    int heightForWidth(int w) const override;

    // The window's digital zoom region in picture units 0 to 8192, kept for the display grid.
    void SetRegionRect(QRect rect) { m_regionRect = rect; }
    QRect GetRegionRect() const { return m_regionRect; }

    // The frame's geometry in this area's coordinates; its top-left corner in screen coordinates
    // goes to *pTopLeft when given.
    QRect GetFrameRect(QPoint* pTopLeft);
    int GetWinIndex() const { return m_nIndex; }
    // The frame's native window id (asking for it makes the frame a native child window).
    WId GetFrameHWND();
    CVideoFrame* GetVideoFrame() const { return m_pVideoFrame; }
    // The frame handle: the address of the frame, by which the manager, the grid and the device
    // library know the window.
    void* frameHandle() const;
    QWidget* titleWidget() const { return m_pTitleWidget; }

    bool ShowPlaybackPicture(QString strPath);
    // Turns region mode and mouse PTZ mode off and repaints.
    void Refresh();

    // Picture mode: the frame is hidden and a still picture takes its place.
    void StatPicture(QString strPath);
    void StopPicture();
    // Shows width x height pixels of tightly packed 24-bit RGB; the data is not copied and must
    // outlive the picture.
    void PaintOpen(unsigned char* pData, int nWidth, int nHeight);
    bool hasStillPicture() const { return m_pStillImage != nullptr; }

    // The idle background shared by all windows of a manager; not owned.
    void setBackgroundImage(QImage* pImage);
    QImage* backgroundImage() const { return m_pBackgroundImage; }

    // Mouse modes: 0 both off, 1 mouse PTZ, any other value region selection.
    void RectangleOrSimulate(int nMode);
    bool isLocalRange() const { return m_bRegionMode; }
    bool GetAVWndSimulateInfo() const { return m_bMousePtzMode; }
    void setAction(bool bAction);

    // Stores the mouse direction and shows its cursor.
    void MouseStyle(int nDirection);
    int mouseDirection() const { return m_nMouseDirection; }
    int lastPtzCommand() const { return m_nLastPtzCommand; }
    // Direction (1 up, 2 down, 3 left, 4 right, 5 up-left, 6 down-left, 7 up-right, 8 down-right)
    // of an offset from the centre, y growing downward.
    int ConfirmDirectOfMouse(long dx, long dy) const;
    // 1 within 22.5 degrees of the horizontal, -1 within 22.5 degrees of the vertical, else 0.
    int Directin(long a, long b) const;
    void startDrag();

    // Fisheye tools.
    void ChangedVRWidgetSize();
    void moveVRWidget(bool bMoveButton, bool bMoveToolBar);
    int fishType() const { return m_nFishType; }
    QToolButton* vrButton() const { return m_pVRButton; }
    CVRToolWidget* vrToolWidget() const { return m_pVRToolWidget; }

signals:
    void action(QSubWidget* pWidget);
    void floatingChanged(bool bFloating);
    void sig_openVideoByDrag(long lDevID, int nChannel);
    void sig_changeWndByDrag(int nDragWndNo);
    void sig_rightBtnClick();
    void DoubleClickVideoWidget(int nIndex);
    void sig_sendPtzCommand(int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_selectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void sig_mouseMovePoint();
    void sig_setText(QString strText);
    void sig_setVRMountAndShapeType(int nMountType, int nShapeType);
    void sig_vrMouseEventType(int nType, int nPointX, int nPointY, int nFlag);
    void sig_startDrag();

public slots:
    void setFloating(bool bFloating);
    void setActive(bool bActive, bool bShow = false);
    void SetWndStatus(int nStatus);
    void onTimeOut();
    void onBtnVRTool(bool bChecked);
    void onSetVRFishType(int nType, int nMount, int nShape);
    void onOpenVideoByDrag(long lDevID, int nChannel);
    void onChangeWndByDrag(int nDragWndNo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A tour window shows no frame and takes a channel dropped on it itself; a window with a frame
    // takes here what its frame takes, dropped beside the frame or while the frame is hidden.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool showsFrame() const;
    // Shows the video frame exactly when it has something to show: in a kind that shows video,
    // unless a still picture stands in for it or the window is idle (no status of playing, no
    // video) with a message, which the frame would cover.
    void updateFrameShown();
    void placeFrame(int x, int y, int w, int h);
    void updateMouseGeometry();
    void stopRegionTimer();
    // Fisheye reports; p is in frame coordinates.
    QPoint toFramePoint(const QPoint& pos) const;
    bool isInsideFrame(const QPoint& p) const;
    void vrPress(const QPoint& pos);
    void vrMove(const QPoint& pos);
    void vrRelease(const QPoint& pos);
    void vrWheel(const QPoint& pos, int nDelta);

    // Window
    int m_nIndex = 0;
    _WND_TYPE m_wndType = WND_TYPE_MONITOR;
    int m_nStatus = WND_STATUS_IDLE;
    bool m_bPlaying = false;
    bool m_bActive = false;
    bool m_bFullFrame = false;
    bool m_bFloating = false;
    QString m_strMessage;
    QImage* m_pStillImage = nullptr;      // owned
    bool m_bPictureShown = false; // the still picture of StatPicture stands in for the frame
    bool m_bFrameVideoOn = false; // the library's video is on in the frame
    QImage* m_pBackgroundImage = nullptr; // not owned
    CVideoFrame* m_pVideoFrame = nullptr;
    QWidget* m_pTitleWidget = nullptr;
    QTimer m_hideTimer;
    QRect m_regionRect;

    // Proportions
    bool m_bProportionEnable = false;
    double m_dDisplayRatio = 0.0;
    double m_dRealRatio = 4.0 / 3.0;
    bool m_bUseRealRatio = false;

    // Mouse work
    bool m_bMousePtzMode = false;
    bool m_bRegionMode = false;
    bool m_bLeftDown = false;
    QPoint m_dragStart;
    QPoint m_regionStart;
    QPoint m_regionEnd;
    int m_nRegionTimer = 0;
    int m_nHalfWidth = 0;
    int m_nHalfHeight = 0;
    int m_nDeadZoneX = 0;
    int m_nDeadZoneY = 0;
    int m_nMouseDirection = 0;
    int m_nLastPtzCommand = 0;

    // Fisheye
    int m_nFishType = 0;
    QToolButton* m_pVRButton = nullptr;
    CVRToolWidget* m_pVRToolWidget = nullptr;
    QPoint m_vrPressPoint;
    QDateTime m_vrPressTime;
};
