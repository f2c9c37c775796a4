#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"

// The alarm input and output pages as the two tabs "Alarm Input" and "Alarm Output" of one
// container. The frame opens those pages on their own buttons; this container is for a layout that
// shows both together. Its tabs are rebuilt, the first current, on every show.
class CAlarmIOConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CAlarmIOConfig(QWidget* parent = nullptr);

    // Enables or disables every child widget of the container (nothing in the client calls it).
    void onEnableAllControl(bool bEnable);
};
