#pragma once

#include <QDialog>

class CCommandButton;
class CDialogTitle;
class CPTZButtons;
class CPointTourDialog;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;
class QVBoxLayout;

// The floating PTZ window of a video window manager: direction pad, zoom, iris and focus, speed,
// presets and cruises. It knows nothing of windows or devices: every control reports a PTZ command
// code through ptzContral or cruiseControl, which the manager passes on to its page.
class CPtzCtrlPanel : public QDialog
{
    Q_OBJECT

public:
    explicit CPtzCtrlPanel(QWidget* parent = nullptr);
    ~CPtzCtrlPanel() override;

    // A widget shown below the panel and moved with it; null only forgets the one set before.
    void setExtendWidget(QWidget* pWidget);
    QWidget* extendWidget() const { return m_pExtendWidget; }
    // Enables or disables the direction pad, the lens buttons and the speed slider; the preset and
    // cruise rows keep their state.
    void setEnabled(bool bEnable);

    // The parts, for the owner's look and for tests.
    CPTZButtons* directionPad() const { return m_pPtzButtons; }
    QList<CCommandButton*> lensButtons() const;
    QSlider* speedSlider() const { return m_pSpeedSlider; }
    QLabel* speedValueLabel() const { return m_pSpeedValue; }
    QComboBox* presetBox() const { return m_pPresetBox; }
    QComboBox* tourBox() const { return m_pTourBox; }
    QToolButton* extendButton() const { return m_pExtendButton; }
    CPointTourDialog* tourDialog() const { return m_pTourDialog; }
    CDialogTitle* titleBar() const { return m_pTitle; }

signals:
    void ptzContral(int nCommand, int nValue);
    void cruiseControl(int nCommand, int nTour, int nPreset, int nStay);

public slots:
    void onSpeedValueChange(int nValue);
    void onShowExtend(bool bShow);
    void onGotoBtnClicked();
    void onAddBtnClicked();
    void onDelBtnClicked();
    void onStartBtnClicked();
    void onStopBtnClicked();
    void onEditBtnClicked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void setupSignals();
    CCommandButton* createLensButton(int nCommand, const QString& strTip, const QString& strPicture, bool bLeft);
    QToolButton* createRowButton(const QString& strTip, const QString& strPicture);
    void moveExtendWidget();
    int presetNumber() const;
    int tourNumber() const;

    CDialogTitle* m_pTitle = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pPadLayout = nullptr;
    CPTZButtons* m_pPtzButtons = nullptr;
    QGridLayout* m_pLensLayout = nullptr;
    QLabel* m_pZoomLabel = nullptr;
    QLabel* m_pIrisLabel = nullptr;
    QLabel* m_pFocusLabel = nullptr;
    CCommandButton* m_pZoomAdd = nullptr;
    CCommandButton* m_pZoomReduce = nullptr;
    CCommandButton* m_pIrisReduce = nullptr;
    CCommandButton* m_pIrisAdd = nullptr;
    CCommandButton* m_pFocusReduce = nullptr;
    CCommandButton* m_pFocusAdd = nullptr;
    QToolButton* m_pExtendButton = nullptr;
    QComboBox* m_pTourBox = nullptr;
    QComboBox* m_pPresetBox = nullptr;
    QHBoxLayout* m_pSpeedLayout = nullptr;
    QLabel* m_pStepLabel = nullptr;
    QLabel* m_pSpeedValue = nullptr;
    QSlider* m_pSpeedSlider = nullptr;
    QWidget* m_pExtendWidget = nullptr;
    CPointTourDialog* m_pTourDialog = nullptr;
};
