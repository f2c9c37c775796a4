#pragma once

#include "TavuClient.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class CLprLedScreenLabel;
class CPlateFunctionClient;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The preview operations of the LED screen texts panel.
enum tagTavu_LEDScreenLabelType {
    LEDScreenLabel_ClearTexts = 0, // the four sample texts are emptied
    LEDScreenLabel_Load = 1,       // the previews take the samples and scroll again
    LEDScreenLabel_Restart = 2,    // the previews scroll from the start
    LEDScreenLabel_Stop = 3,       // the previews stop
};

// The "Led Config" tab of the plate configuration dialog: what the LED screen at the gate shows
// while idle and while busy, on the In and the Out side, with an audio switch. Each screen holds
// up to 8 items of eight kinds on two lines; two previews show sample texts of the side's screens.
class CLPRLedShowConfigWidget : public QWidget
{
    Q_OBJECT

public:
    enum { Rows = 4, Kinds = 8 };

    explicit CLPRLedShowConfigWidget(QWidget* parent = nullptr);
    ~CLPRLedShowConfigWidget() override;

    void initData(long lDeviceID, int nChannel);

    void setCheckShow(int nSide);
    void setCheckConfigInfo();
    void ledScreenOpertion(tagTavu_LEDScreenLabelType nOperation);
    void addLedText(int nKind, int nLine, int nScreen, QString strText);
    void saveChekcConfigInfo();
    // Whether a kind is offered on a screen (0 idle, 1 busy) of a side (0 In, 1 Out).
    static bool offered(int nScreen, int nSide, int nKind);

    QCheckBox* box(int nRow, int nKind) const { return m_rows[nRow].box[nKind]; }
    QLineEdit* customEdit(int nRow) const { return m_rows[nRow].edit; }
    QCheckBox* audioBox() const { return m_pAudio; }
    QRadioButton* inButton() const { return m_pIn; }
    QRadioButton* outButton() const { return m_pOut; }
    QToolButton* applyButton() const { return m_pApply; }
    CLprLedScreenLabel* idleLabel() const { return m_pIdleLabel; }
    CLprLedScreenLabel* busyLabel() const { return m_pBusyLabel; }
    QString sample(int nIndex) const { return m_samples[nIndex]; }
    int side() const { return m_nSide; }

public slots:
    void onBtnApply();
    void onBtnCancel();
    void onBtnRadioIn();
    void onBtnRadioOut();
    void onCheckClicked(int nId);
    void onUpdateGetLedSetConfig(long lDeviceID, int nChannel, int nFunction, int nResult);
    void onUpdateSetLedSetConfig(long lDeviceID, int nChannel, int nFunction, int nResult);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Row {
        QCheckBox* box[Kinds] = {};
        QLineEdit* edit = nullptr;
        QByteArray loadedText; // the custom text field as it came, for an edit left alone
    };

    tagTavu_LPRLedSetConfig* record();
    int saveOneCheckConfig(QCheckBox* pBox, tagTavu_LprLedShowSet* pItem, int nKind, int nCount, int nScreen,
                           int nLine);
    void switchSide(int nSide);

    Row m_rows[Rows];
    QCheckBox* m_pAudio = nullptr;
    QRadioButton* m_pIn = nullptr;
    QRadioButton* m_pOut = nullptr;
    QToolButton* m_pApply = nullptr;
    QToolButton* m_pCancel = nullptr;
    CLprLedScreenLabel* m_pIdleLabel = nullptr;
    CLprLedScreenLabel* m_pBusyLabel = nullptr;
    CPlateFunctionClient* m_pExchange = nullptr;
    int m_nSide = 0;
    QString m_samples[4]; // idle first and second line, busy first and second line
};
