#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"

// The device tools as tabs: restoring defaults and the device accounts, under one row of "Apply",
// "OK" and "Cancel" that act on the current tab. Every show brings the first tab to the front. The
// frame offers the two pages by their own buttons, so no panel button opens this container.
class CToolManagerConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CToolManagerConfig(QWidget* parent = nullptr);

signals:
    // Relays from the frame to the accounts page.
    void updateUserManagerResult(long lDeviceID, int nChannel, int nCommand, int nResult);
    void updateUserManagerInfo(long lDeviceID, int nChannel, int nType, char* pRecord, int nLength);

public slots:
    // Saves the current tab's page and leaves; a restore the page refused to send stays open.
    void onOk();
    void onCancel();
    void onTabChanged(int nIndex);
};
