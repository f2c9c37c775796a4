#pragma once

#include "deviceconfig/intelligent/cintelligentalarmpage.h"

class CFaceDetectSelectAreaConfig;

namespace Ui {
class CFaceDetectConfig;
}

// The face detection alarm of a camera channel (configuration type 74): switch, the rectangle in
// which faces are looked for (drawn over a snapshot in the face-area dialog), the alarm interval
// and the linkage. A tab of the intelligent alarms, saved through their Apply and OK.
class CFaceDetectConfig : public CIntelligentAlarmPage
{
    Q_OBJECT

public:
    explicit CFaceDetectConfig(QWidget* parent = nullptr);
    ~CFaceDetectConfig() override;

    Ui::CFaceDetectConfig* form() const { return ui; }
    CFaceDetectSelectAreaConfig* areaDialog() const { return m_pArea; }

signals:
    // Asks the frame for a snapshot of the channel; it comes back through onUpdateCapturePic.
    void catchPicture();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onBtnLprInfoSetting();
    // Opens the face-area dialog over the snapshot; ignored while the page is hidden (another tab
    // is current) or the dialog is open.
    void onUpdateCapturePic(const QString& strPath);

private:
    Ui::CFaceDetectConfig* ui;
    tagTavu_FaceDetectAlarmCfg* m_pRecord = nullptr;
    CFaceDetectSelectAreaConfig* m_pArea = nullptr;
};
