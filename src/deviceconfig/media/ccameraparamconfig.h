#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QStringList>

namespace Ui {
class CCameraParamConfig;
}

// The camera image parameters page (configuration type 45): exposure, day/night, scene, gain, wide
// dynamic range, noise, lens correction, defog, fisheye and the on/off image switches of one
// channel. IP cameras also take free-text debug commands.
class CCameraParamConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { ExposureMin = 100, ExposureMax = 80000 }; // microseconds

    explicit CCameraParamConfig(QWidget* parent = nullptr);
    ~CCameraParamConfig() override;

    Ui::CCameraParamConfig* form() const { return ui; }
    tagTavu_CameraParamAll* record() const { return m_pRecord; }

    // The shutter list sorted in place, longest first, and the exposure item text of a shutter
    // time ("1/25" for 40000 microseconds).
    static void sortShutters(unsigned int* pTimes, int nCount);
    static QString shutterText(unsigned int nMicroseconds);
    // A time edit's text in milliseconds as microseconds, as the device takes it.
    static int exposureMicroseconds(const QString& strMilliseconds);

    bool onSaveCameraConfig();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onSliderValueChangedDNCT(int nValue);
    void onSliderValueChangedAE(int nValue);
    void onSliderValueChangedSP(int nValue);
    void onSliderValueChangedLDC(int nValue);
    void onCurrentIndexChangedScene(int nIndex);
    void onCurrentIndexAGC(int nIndex);
    void onCurrentIndexWideDynamic(int nIndex);
    void onCurrentIndexClearFogChanged(int nIndex);
    void onCurrentIndexDayNightModeChanged(int nIndex);
    void onLeExposureModeTimeChanged();
    void on_btnSend_clicked();
    void on_btnSave_clicked();

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);
    // The channel's blocks; the device entry (-1) edits channel 0.
    int blockIndex() const;
    void showDayNightRows(int nMode);
    void showTimeWindow(bool bShow);
    bool debugAllowed() const;
    bool confirmDebug(const QString& strCommand);

    Ui::CCameraParamConfig* ui;
    tagTavu_CameraParamAll* m_pRecord = nullptr;
    QStringList m_dayNightNames;
};
