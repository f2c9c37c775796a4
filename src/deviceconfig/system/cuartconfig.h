#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <memory>

class CSerialLineBoxes;

namespace Ui {
class cuartconfig;
}

// The device's serial port (configuration type 67): the function it serves, from the names the
// device offers, and its line settings.
class cuartconfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit cuartconfig(QWidget* parent = nullptr);
    ~cuartconfig() override;

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);

    Ui::cuartconfig* ui;
    tagTavu_UartConfig* m_pRecord = nullptr;
    std::unique_ptr<CSerialLineBoxes> m_pLine;
};
