#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"

// The device tools as tabs: restoring defaults and, once the accounts page registers its tab, the
// device accounts, under one row of "Apply", "OK" and "Cancel" that act on the current tab. Every
// show brings the first tab to the front. The frame offers the two pages by their own buttons, so
// no panel button opens this container.
class CToolManagerConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CToolManagerConfig(QWidget* parent = nullptr);

signals:
    // Relays from the frame to the accounts page.
    void updateUserManagerResult(long lDeviceID, int nChannel, int nCommand, int nResult);
    void updateUserManagerInfo(long lDeviceID, int nChannel, int nType, char* pRecord, int nLength);
};
