#pragma once

#include "VideoWnd/cvideowidget.h"

class QLabel;
class QToolButton;

// The video window of playback: a window whose title bar holds a text label, a snapshot button and an
// audio button. It plays nothing itself; its buttons report through the window base's signals and
// the window manager and display grid carry them out.
class CPlayBackViewWidget : public CVideoWidget
{
    Q_OBJECT
public:
    CPlayBackViewWidget(QWidget* parent, int index, int param, _WND_TYPE type);
    ~CPlayBackViewWidget() override;

    void OnActive(bool bActive, bool bRaise) override;

    QLabel* textLabel() const { return m_pTextLabel; }
    QToolButton* snapshotButton() const { return m_pSnapshotBtn; }
    QToolButton* audioButton() const { return m_pAudioBtn; }
    QToolButton* closeButton() const { return m_pCloseBtn; }

public slots:
    void slot_onStopClick();
    void slot_onCaptureClick();
    void slot_onAudioClick();
    void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck) override;
    void slot_resetWnd() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_pTextLabel = nullptr;
    QToolButton* m_pSnapshotBtn = nullptr;
    QToolButton* m_pAudioBtn = nullptr;
    QToolButton* m_pCloseBtn = nullptr;
};
