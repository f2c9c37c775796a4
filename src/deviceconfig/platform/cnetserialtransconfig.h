#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetSerialTransConfig;
}

// Transparent transmission of a serial port over the network (the "TransFunction" tab): on or
// off, the serial interface, the transport, and the server at the other end.
class CNetSerialTransConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetSerialTransConfig(QWidget* parent = nullptr);
    ~CNetSerialTransConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int nState);

private:
    void limitUi();

    Ui::CNetSerialTransConfig* ui;
    tagTavu_NetSerialTransConfig* m_pRecord = nullptr;
};
