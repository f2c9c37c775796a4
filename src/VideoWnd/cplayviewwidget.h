#pragma once

#include "VideoWnd/cvideowidget.h"

class QLabel;
class QSlider;
class QToolButton;

// The video window of the decoder output box and of the e-map preview: as the window manager makes
// it, a bare window whose title bar has no height, so only the picture shows. It can also carry a set
// of play controls (open, save, snapshot, configuration, play, stop, fast, slow, a progress slider and
// a speed label), built by CreateButton, setupTopToolBar and setupPlayToolBar; with them it reports
// the presses and the progress position and shows the progress and speed it is told.
class CPlayViewWidget : public CVideoWidget
{
    Q_OBJECT
public:
    CPlayViewWidget(QWidget* parent, int index, int param, _WND_TYPE kind);

    virtual void OnActive(bool bActive);
    using CVideoWidget::OnActive;

    void CreateButton();
    void setupTopToolBar();
    void setupPlayToolBar();
    void resetBtnStatus();
    void SetSpeed(int nSpeed);

    QSlider* progressSlider() const { return m_pSlider; }
    QLabel* speedLabel() const { return m_pSpeedLabel; }
    bool isSliderHeld() const { return m_bSliderHeld; }
    QToolButton* playButton() const { return m_pPlayBtn; }
    QToolButton* saveButton() const { return m_pSaveBtn; }

signals:
    void sig_sliderMoved(int nPosition);

public slots:
    void slot_sliderReleased();
    void slot_sliderPresed();
    void slot_playClicked();
    void slot_stopClicked();
    void slot_quickClicked();
    void slot_slowClicked();
    void slot_saveClicked();
    void slot_captureClicked();
    void slot_openClicked();
    void slot_configClicked();
    void slot_setBtnCheck(Btn_Type_EX type, bool bCheck) override;
    void slot_resetWnd() override;
    void slot_wndMesInfo(WndMessage_type type, int nValue, QString strText) override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_pConfigBtn = nullptr;
    QWidget* m_pTopToolBar = nullptr;
    QToolButton* m_pOpenBtn = nullptr;
    QToolButton* m_pSaveBtn = nullptr;
    QToolButton* m_pSnapshotBtn = nullptr;
    QWidget* m_pPlayToolBar = nullptr;
    QToolButton* m_pPlayBtn = nullptr;
    QToolButton* m_pStopBtn = nullptr;
    QLabel* m_pPlainLabel = nullptr;
    QToolButton* m_pFastBtn = nullptr;
    QToolButton* m_pSlowBtn = nullptr;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    bool m_bSliderHeld = false;
};
