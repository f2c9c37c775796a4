#pragma once

#include "deviceconfig/platform/cplatformpagebase.h"

namespace Ui {
class CNetSPVMNConfig;
}

class CFieldWriter;
class QComboBox;
class QLineEdit;

// The device's registration with a SIP video platform (the "SPVMN" tab): the platform server and
// the device's own registration, and an identifier and alarm level for every channel and every
// alarm input. One pair of boxes serves all channels and another all alarm inputs: a combo chooses
// the entry the pair shows, and its last item "All" makes the save copy the pair into every entry.
// Moving the selection away from an entry stores the pair into it first.
class CNetSPVMNConfig : public CPlatformPageBase
{
    Q_OBJECT

public:
    static constexpr int kEntries = 64; // channel and alarm entries of the record

    explicit CNetSPVMNConfig(QWidget* parent = nullptr);
    ~CNetSPVMNConfig() override;

    // The entries in use for the bound device, brought into the record's 64.
    static int channelCount();
    static int alarmCount();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onCheckEnabledChanged(int nState);
    void onChangeCurrentIndexChannel(int nIndex);
    void onChangeCurrentIndexAlarm(int nIndex);

private:
    // One of the two entry editors: its combo, its pair of boxes and the record's arrays.
    struct EntryBlock {
        QComboBox* combo;
        QLineEdit* serial;
        QLineEdit* level;
        QWidget* serialLabel;
        QWidget* levelLabel;
        char (*serials)[64];
        int* levels;
        int nCount = 0;      // entries in use
        int nRemembered = -1; // the entry the boxes hold
    };

    void limitUi();
    void fillBlock(EntryBlock& block, int nCount);
    void showEntry(EntryBlock& block, int nEntry);
    // Checks the boxes into the writer for the entries they go to (one, or all for "All").
    void storeInto(CFieldWriter& w, const EntryBlock& block, int nFirst, int nLast);
    void changeEntry(EntryBlock& block, int nIndex);

    Ui::CNetSPVMNConfig* ui;
    tagTavu_NetSPVMNConfig* m_pRecord = nullptr;
    EntryBlock m_channels;
    EntryBlock m_alarms;
};
