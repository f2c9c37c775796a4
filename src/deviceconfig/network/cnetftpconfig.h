#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <memory>

namespace Ui {
class CNetFTPConfig;
}
class CNetDeviceTest;

// The FTP server a device uploads files to (the "FTP" tab), with a connection test that sends the
// form's values to the device and shows its answer.
class CNetFTPConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CNetFTPConfig(QWidget* parent = nullptr);
    ~CNetFTPConfig() override;

    void onEnableAllControl(bool bEnable);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int state);
    void onServerPortChanged(int, int);
    void oncheckBoxAnonymousChanged(int state);
    void on_btnTest_clicked();
    void onUpdateNetFtpTestResult(long lDeviceID, int nChannel, int nResult);

private:
    void limitUi();
    void writeForm();

    Ui::CNetFTPConfig* ui;
    tagTavu_NetFTPConfig* m_pRecord = nullptr;
    std::unique_ptr<CNetDeviceTest> m_pTest;
};
