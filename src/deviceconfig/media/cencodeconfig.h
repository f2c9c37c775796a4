#pragma once

#include "deviceconfig/frame/cconfigtabcontainer.h"

// The "Encode" function: a tab container whose "Media" tab is the stream encoding page. Besides the
// common page protocol it carries the bit-rate requests and answers between the page and the frame.
// It also holds the snapshot encoding page, hidden and never a tab, whose record signals it relays:
// the page's save reaches the frame as this container's saveConfig.
class CEncodeConfig : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit CEncodeConfig(QWidget* parent = nullptr);

public slots:
    // Cancel: back to the function panel, nothing saved.
    void onConcel();
    void tabCurrentChanged(int nIndex);

signals:
    // Page to frame: the operator picked another channel on a page.
    void updateConfigByChannelChanged(long lDeviceID, int nChannel);
    void getCodeStearmValue(char* pRecord, int nChannel, int nStream, int* pBuffer);
    void getCodeStreamValueByFrameChanged(char* pRecord, int nChannel, char* pPrevious, int nStream, int* pBuffer);
    void updateEncodeBitRateValue(int nStream, char* pValues, int nCurrent);
    void updateQualifiedRate(int nStream, char* pValues);
    // The snapshot page's record requests and the save results handed back to it. The stream page
    // sends and gets its record through the common page protocol, never through these.
    void getConfig(int nType, char* pConfig, int nLen);
    void saveConfig(int nType, char* pConfig, int nLen);
    void notifySaveConfigResult(int nType, int nResult);
};
