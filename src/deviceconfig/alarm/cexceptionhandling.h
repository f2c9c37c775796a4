#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

namespace Ui {
class CExceptionHandling;
}

// The device's storage and network exceptions (configuration type 46), one event at a time: its
// switch, its reactions and, for some events, one setting of its own (lower limit of free space,
// automatic reboot, recorded channels). Which events are listed and which reactions are offered
// follows the feature bytes at the head of the record.
class CExceptionHandling : public CConfigPageBase
{
    Q_OBJECT

public:
    enum Event { NoStorage = 0, StorageLowSpace = 1, StorageFailure = 2, IPConflict = 3, NetAbort = 4 };

    explicit CExceptionHandling(QWidget* parent = nullptr);
    ~CExceptionHandling() override;

    Ui::CExceptionHandling* form() const { return ui; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onEventSelected(int nIndex);
    void onSelectRecordChannel(int nIndex);
    void onEnableChannelRecord(int nState);
    void onEnableFunction(int nState);

private:
    // The enable byte and linkage block of an event.
    unsigned char* enableOf(int nEvent) const;
    tagTavu_AlarmLinkage* linkageOf(int nEvent) const;
    int shownEvent() const;
    QString channelText(int nChannel, bool bOn) const;
    void onEnableAllControl(bool bEnable);

    Ui::CExceptionHandling* ui;
    tagTavu_ExceptionConfig* m_pRecord = nullptr;
    bool m_bChannelsFilled = false; // the record channel list holds this record's channels
};
