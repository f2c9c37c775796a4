#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetFarsightConfig;
}

// The device's registration with its platform (the "Farsight" tab): on or off, and a main and an
// extra server, each by address and port.
class CNetFarsightConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetFarsightConfig(QWidget* parent = nullptr);
    ~CNetFarsightConfig() override;

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetFarsightConfig* ui;
    tagTavu_NetFarsightConfig* m_pRecord = nullptr;
};
