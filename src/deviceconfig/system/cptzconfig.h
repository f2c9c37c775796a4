#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <memory>

class CSerialLineBoxes;

namespace Ui {
class CPTZConfig;
}

// PTZ settings of a channel (configuration type 44): its PTZ and RS485 lines and, on devices that
// have one, the power-on action (restore the power-off state, go to a preset or run a tour).
class CPTZConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum State { PowerOffState = 0, PresetState = 1, TourState = 2 };
    enum { LineCapacity = 64 };

    explicit CPTZConfig(QWidget* parent = nullptr);
    ~CPTZConfig() override;

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onAddressChanged(const QString& strText);
    void onAddress485Changed(const QString& strText);
    void OnCbnSelchangeComboState(int nIndex);
    // Keeps the number selection inside the list; nothing more.
    void OnCbnSelchangeComboStateId(int nIndex);
    void onPowerbootEnabled(int nState);
    // Refills the number list for the chosen state.
    void ChangeStateID();

private:
    void limitUi();
    // The bound channel's entry in the line tables, or -1 when the channel has none.
    static int lineIndex();
    // Selects a state's stored number (from its record field) in the number list.
    void selectStoredNumber(int nState);
    void savePowerOn();

    Ui::CPTZConfig* ui;
    tagTavu_PTZConfigAll* m_pRecord = nullptr;
    std::unique_ptr<CSerialLineBoxes> m_pPtzLine;
    std::unique_ptr<CSerialLineBoxes> m_p485Line;
};
