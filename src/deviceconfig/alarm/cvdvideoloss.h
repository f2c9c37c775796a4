#pragma once

#include "deviceconfig/alarm/calarmpagebase.h"

namespace Ui {
class CVDVideoLoss;
}

// The video loss alarm of a channel (configuration type 49): its switch and its linkage.
class CVDVideoLoss : public CAlarmPageBase
{
    Q_OBJECT

public:
    explicit CVDVideoLoss(QWidget* parent = nullptr);
    ~CVDVideoLoss() override;

    Ui::CVDVideoLoss* form() const { return ui; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    Ui::CVDVideoLoss* ui;
    tagTavu_VideoLossConfig* m_pRecord = nullptr;
};
