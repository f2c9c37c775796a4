#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <functional>

class CDSTSettingDlg;
class QTimer;

namespace Ui {
class CSystemConfig;
}

// The device's general system settings (configuration type 39): time zone, clock, daylight saving,
// date and time formats, language, the action when the disk is full, video standard and standby.
class CSystemConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { StandbyMax = 60 };

    explicit CSystemConfig(QWidget* parent = nullptr);
    ~CSystemConfig() override;

    Ui::CSystemConfig* form() const { return ui; }
    const tagTavu_SystemConfig* record() const { return m_pRecord; }

    // The 32 languages a device may name: the id is the position.
    static int languageCount();
    static const char* languageName(int nId);

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onBtnDstSetting();
    void onEnableDst(int nState);
    void onUpdateDateTime();

private:
    void onEnableAllControl(bool bEnable);
    void limitUi();
    void fillLanguages();
    void fillVideoStandards();

    Ui::CSystemConfig* ui;
    tagTavu_SystemConfig* m_pRecord = nullptr;
    QTimer* m_pClock = nullptr;
};
