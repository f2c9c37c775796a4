#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include "TavuClient.h"

class CDistrictSetDisplay;

namespace Ui {
class CCarParkingConfig;
}

// Parking-space detection of a channel (configuration type 345, the frame's "License Plate
// Detect"): switch, event log, the province and city of the plates, the largest and smallest plate
// and the parking spaces, drawn over a snapshot in the parking-space editor. The record holds all
// 64 channels; the page edits the entry of the bound channel and sends the whole record back.
class CCarParkingConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { Channels = 64 };

    explicit CCarParkingConfig(QWidget* parent = nullptr);
    ~CCarParkingConfig() override;

    Ui::CCarParkingConfig* form() const { return ui; }
    CDistrictSetDisplay* editor() const { return m_pEditor; }
    // The entry the page edits: the bound channel, within the record's 64.
    int entry() const;

signals:
    // Asks the frame for a snapshot of the channel; it comes back through onUpdateCapturePic.
    void catchPicture();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onAreaSet();
    // Opens the editor over the snapshot; ignored while the page is hidden or the editor is open.
    void onUpdateCapturePic(const QString& strPath);
    void onCheckEnabledChanged(int nState);

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);

    Ui::CCarParkingConfig* ui;
    tagTavu_ParkingLotDetectCfg* m_pRecord = nullptr;
    CDistrictSetDisplay* m_pEditor = nullptr;
};
