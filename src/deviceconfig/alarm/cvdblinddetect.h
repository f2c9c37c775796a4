#pragma once

#include "deviceconfig/alarm/calarmpagebase.h"

namespace Ui {
class CVDBlindDetect;
}

// The camera masking alarm of a channel (configuration type 48): its switch, its sensitivity and
// its linkage.
class CVDBlindDetect : public CAlarmPageBase
{
    Q_OBJECT

public:
    explicit CVDBlindDetect(QWidget* parent = nullptr);
    ~CVDBlindDetect() override;

    Ui::CVDBlindDetect* form() const { return ui; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    Ui::CVDBlindDetect* ui;
    tagTavu_BlindDetectConfig* m_pRecord = nullptr;
};
