#pragma once

#include "VideoWnd/cvideowidget.h"

class QComboBox;
class QToolButton;

// The live video window: one cell of a live-view grid. Its title bar offers the video proportion
// and fisheye mode choices and the record, snapshot, audio, PTZ, colour and close buttons. The window
// does no device work: every press makes it the active window and is reported with its frame handle;
// the window manager passes the report to the display grid, which acts (and checks the user's rights).
class CMonitorWidget : public CVideoWidget
{
    Q_OBJECT
public:
    CMonitorWidget(QWidget* parent, int index, int param);

    void OnActive(bool bActive, bool bRaise) override;
    // Shows the fisheye mode choice: modes 0 to 3 are the ceiling modes, 4 the wall mode, -1 hides it.
    void SetFishEyeEnable(bool bEnable, int nMode) override;
    // Selects a proportion without making the window active (0 Auto, 1 Original, 2 4:3, 3 16:9).
    void OnChangeProportion(int nIndex) override;

    bool isTitleHidden() const { return m_bTitleHidden; }
    QToolButton* audioButton() const { return m_pAudioBtn; }
    QToolButton* closeButton() const { return m_pCloseBtn; }
    QToolButton* recordButton() const { return m_pRecordBtn; }
    QToolButton* snapshotButton() const { return m_pSnapshotBtn; }
    QToolButton* ptzButton() const { return m_pPtzBtn; }
    QToolButton* colorButton() const { return m_pColorBtn; }
    QComboBox* proportionCombo() const { return m_pProportionCombo; }
    QComboBox* fishEyeCombo() const { return m_pFishEyeCombo; }

signals:
    void sig_onPtzClicked();
    void sig_onSetRender(int nIndex, bool bRender);

public slots:
    void hideWndTitle(bool bHide);
    void slot_onAudioClick();
    void slot_onRecordClick();
    void slot_onStopClick();
    void slot_onCaptureClick();
    void onPtzClick();
    void onColorClick();
    void onShowPtzWidget(bool bShow);
    void slot_setBtnCheck(Btn_Type_EX type, bool bCheck) override;
    void slot_resetWnd() override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QToolButton* makeButton(const char* objectName, const QString& strToolTip, const char* sheetTemplate,
                            bool bPainter);

    bool m_bTitleHidden = false;
    QToolButton* m_pAudioBtn = nullptr;
    QToolButton* m_pCloseBtn = nullptr;
    QToolButton* m_pRecordBtn = nullptr;
    bool m_bRecording = false; // the record state last reported for the window
    QToolButton* m_pSnapshotBtn = nullptr;
    QToolButton* m_pPtzBtn = nullptr;
    QToolButton* m_pColorBtn = nullptr;
    QComboBox* m_pProportionCombo = nullptr;
    QComboBox* m_pFishEyeCombo = nullptr;
};
