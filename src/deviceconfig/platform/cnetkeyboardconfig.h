#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetKeyBoardConfig;
}

class QComboBox;

// The device's network keyboard (the "Key Board" tab): on or off, the transfer and keyboard
// protocols chosen from the lists the device sends in the same record, a port and an address.
class CNetKeyBoardConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    explicit CNetKeyBoardConfig(QWidget* parent = nullptr);
    ~CNetKeyBoardConfig() override;

    // Fills a combo with the first nCount names of a list of 32 slots (a count outside 0 to 32 is
    // brought into it) and selects the item whose text is strCurrent, letter case included; no
    // current item when none matches.
    static void fillList(QComboBox* box, int nCount, const char (&names)[32][32], const QString& strCurrent);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onStateChanged(int nState);

private:
    void limitUi();

    Ui::CNetKeyBoardConfig* ui;
    tagTavu_NetKeyBoardConfig* m_pRecord = nullptr;
};
