#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"

// The intelligent alarms of a channel: the blur, plate and face detection pages as tabs, each
// offered when the bound device's ability record has it; the tabs are rebuilt, and the first one
// selected, on every show. It relays the pages' snapshot requests to the frame and the pictures
// back to them.
class CIntelligentAlarmConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CIntelligentAlarmConfig(QWidget* parent = nullptr);

signals:
    void catchPicture();
    void updateCapturePic(QString strPath);
};
