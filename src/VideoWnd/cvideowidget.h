#pragma once

#include "VideoWnd/videowndtypes.h"

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

class QSubWidget;
class QVBoxLayout;
class QHBoxLayout;
class QLabel;
class QImage;
class CVideoFrame;

// The frame around one video window; every window kind a window manager creates derives from it.
// It owns the window's render area (which owns the OpenGL video frame), a title bar with a title label
// that the kinds fill with their buttons, and the one-pixel border that marks the active window.
// Everything the render area reports is passed on as a signal carrying the window's frame handle (the
// address of its video frame), so that the manager can tell the windows apart.
class CVideoWidget : public QFrame
{
    Q_OBJECT
public:
    // parent: the window manager (or null); index: the manager's creation count; param: the
    // manager's style value (above 5 makes the title bar translucent); kind: the render area's kind.
    CVideoWidget(QWidget* parent, int index, int param, _WND_TYPE kind);
    ~CVideoWidget() override;

    virtual void OnActive(bool bActive, bool bRaise);
    // Drop acceptance and event filters apply to the video frame and the render area around it (which
    // takes what is dropped while a text hides the frame), not to this widget.
    virtual void setAcceptDrops(bool bAccept);
    virtual void installEventFilter(QObject* pFilter);
    virtual void SetFishEyeEnable(bool bEnable, int nMode);
    virtual void OnChangeProportion(int nIndex);
    virtual void SetWndTitle(const QString& strTitle);

    void ResetWindow();
    void RefreshWnd();
    void SetBtnCheck(Btn_Type_EX type, bool bCheck);
    void SetWndMessage(WndMessage_type type, int nValue, QString strText);
    void StatPicture(QString strPath);
    void StopPicture();
    bool ShowPlaybackPictrue(QString strPath);
    void SetFunctionParam(int nParam);
    void SetWndStatus(int nStatus);
    void updateWnd();
    void SetSoundState(bool bOn);
    bool SoundState() const;
    void setWndProportionEnable(bool bEnable);
    void setWndProportion(double dRatio);
    void setWndRealProportion(double dRatio);
    void setWndRealProportionEnable(bool bEnable);
    void ShowTitleWidget(bool bShow);
    bool isFloating() const;
    QRect GetFrameRect(QPoint* pTopLeft);
    bool IsPlaying() const;
    bool IsLocalRange() const;
    int GetWinIndex() const;
    long GetWndParam() const;
    void SetWndParam(long lParam);
    void* GetFrameHWND() const;
    CVideoFrame* GetWndFrame() const;
    _WND_TYPE getWndType() const;
    bool isActive() const { return m_bActive; }

    // The render area and its idle background picture (shared by the manager, not owned).
    QSubWidget* subWidget() const { return m_pSubWidget; }
    void SetBackgroundImage(QImage* pImage);
    QWidget* titleWidget() const { return m_pTitleWidget; }
    QLabel* titleLabel() const { return m_pTitleLabel; }

signals:
    void hideFunction(bool bHide);
    void sig_colorBtnClicked();
    void sig_ptzBtnClicked();
    void sig_activWnd(void* hWnd);
    void sig_OnMouseRightBtnClick(void* hWnd);
    void sig_OnBtnClick(void* hWnd, Btn_Type_EX type);
    void sig_dbWndclick(void* hWnd);
    void sig_setBtnCheck(Btn_Type_EX type, bool bCheck);
    void sig_resetWnd();
    void sig_wndMesInfo(WndMessage_type type, int nValue, QString strText);
    void sig_sendPtzCommand(void* hWnd, int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_ChangeProtortion(void* hWnd, int nIndex);
    void floatingChanged(void* hWnd, bool bFloating);
    void sig_ChangeFishMode(void* hWnd, int nMode);
    void sig_openVideoByDrag(void* hWnd, long lDeviceID, int nChannel);
    void sig_changeWndByDrag(void* hWnd, int nWndNo);
    void sig_startDragFrame(void* hWnd);

public slots:
    virtual void slot_setBtnCheck(Btn_Type_EX type, bool bCheck);
    virtual void slot_resetWnd();
    virtual void slot_wndMesInfo(WndMessage_type type, int nValue, QString strText);

    void setSubFloating(bool bFloating);
    void slot_onMousePress(QSubWidget* pSub);
    void slot_OnMouseRightClick();
    void slot_dbVideoWidget();
    void slot_sendPtzCommand(int nCommand, int nType);
    void slot_RectanglePoint(QPoint start, QPoint cur);
    void slot_OnFloatingChanged(bool bFloating);
    void slot_OnChangeProtortion(int nIndex);
    void slot_OnChangeFishMode(int nMode);
    void slot_OnOpenVideoByDrag(long lDeviceID, int nChannel);
    void slot_OnChangeWndByDrag(int nWndNo);
    void slot_OnStartDrag();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

    QSubWidget* m_pSubWidget = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pTitleLayout = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
    QWidget* m_pTitleWidget = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    int m_nWndIndex = 0;
    bool m_bActive = false;
    bool m_bSoundState = false;
    void* m_hFrame = nullptr;
    // Set by a kind just before it changes its own proportion selector, so that the change it makes
    // does not activate the window.
    bool m_bProportionSetByProgram = false;
    long m_lWndParam = 0;
};
