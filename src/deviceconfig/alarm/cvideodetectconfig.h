#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"

// "Video Detect" and "Smart alert": the motion detection, camera masking and video loss pages as
// tabs, each offered when the device's ability record has it. Tabs are rebuilt only for another
// device. It relays the motion page's snapshot request to the frame and the picture back.
class CVideoDetectConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CVideoDetectConfig(QWidget* parent = nullptr);

signals:
    // Page to frame: the operator picked another channel on a page.
    void updateConfigByChannelChanged(long lDeviceID, int nChannel);
    void catchPicture();
    void updateCapturePic(QString strPath);
};
