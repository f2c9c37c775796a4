#pragma once

#include "deviceconfig/intelligent/cintelligentalarmpage.h"

class CLPRConfig;

namespace Ui {
class CLPRDetectConfig;
}

// The plate detection alarm of a camera channel (configuration type 72): switch, the channel's
// plate detection settings (156 bytes, edited in the plate settings dialog over a snapshot) and
// the alarm linkage. A tab of the intelligent alarms, saved through their Apply and OK.
class CLPRDetectConfig : public CIntelligentAlarmPage
{
    Q_OBJECT

public:
    explicit CLPRDetectConfig(QWidget* parent = nullptr);
    ~CLPRDetectConfig() override;

    Ui::CLPRDetectConfig* form() const { return ui; }
    CLPRConfig* plateDialog() const { return m_pPlateDialog; }

signals:
    // Asks the frame for a snapshot of the channel; it comes back through onUpdateCapturePic.
    void catchPicture();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onBtnLprInfoSetting();
    // A snapshot for the plate settings; ignored while the page is hidden (another tab is current).
    void onUpdateCapturePic(const QString& strPath);

protected:
    // Opens the plate settings dialog over the snapshot with the record's plate settings (the
    // block at byte 24); what its OK stored is written back into the record.
    virtual void openPlateSettings(const QString& strPath);

private:
    void limitLinkage();

    Ui::CLPRDetectConfig* ui;
    tagTavu_PlateDetectAlarmCfg* m_pRecord = nullptr;
    CLPRConfig* m_pPlateDialog = nullptr;
};
