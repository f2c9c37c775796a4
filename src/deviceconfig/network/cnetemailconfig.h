#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <memory>

namespace Ui {
class CNetEmailConfig;
}
class CNetDeviceTest;

// The mail account a device sends its mails through (the "Email" tab), with a test that has the
// device send a mail with the form's values.
class CNetEmailConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetEmailConfig(QWidget* parent = nullptr);
    ~CNetEmailConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);
    void onbtnTest();
    void onSSLCurrentChanged(int index);
    void onUpdateNetEmailTestResult(long lDeviceID, int nChannel, int nResult);
    void onCheckSafeConnectionEnabledChanged(int state);

private:
    void limitUi();
    void writeForm();

    Ui::CNetEmailConfig* ui;
    tagTavu_NetEmailConfig* m_pRecord = nullptr;
    std::unique_ptr<CNetDeviceTest> m_pTest;
    bool m_bRecipientNone = false; // the device stored "none", shown as no recipient
};
