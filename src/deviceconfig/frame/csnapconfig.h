#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

class CChannelSelector;

namespace Ui {
class CSnapConfig;
}

// The snapshot settings page (configuration type 38): the pre-snap picture count, the snapshot
// mode and the weekly snapshot plan of one channel.
class CSnapConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { PreSnapMin = 1, PreSnapMax = 3 };

    explicit CSnapConfig(QWidget* parent = nullptr);
    ~CSnapConfig() override;

    Ui::CSnapConfig* form() const { return ui; }
    const tagTavu_SnapConfig* record() const { return m_pRecord; }

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onModeChanged();
    void onPrePictureChanged(const QString& strText);
    void onChannelNoChanged(int nIndex);

private:
    void onEnableAllControl(bool bEnable);
    // Checks the edits, writes them into the record and sends it; false when nothing was sent.
    bool saveRecord();

    Ui::CSnapConfig* ui;
    tagTavu_SnapConfig* m_pRecord = nullptr;
    CChannelSelector* m_pChannels = nullptr;
};
