#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

class CMultiChannelConfig;
class QComboBox;

namespace Ui {
class CEncodeMediaConfig;
}

// The stream encoding page (configuration type 41): codec, resolution, quality, frame rate, bit-rate
// control, bit rate, I-frame interval, video/audio switches, smart encoding and profile of the main
// and extra stream of one channel, and the audio codec. Edits go into the channel's entry of the
// record at once; the device library is asked which bit rates fit each edit, and a resolution
// change keeps both streams within the device's encoding power.
class CEncodeMediaConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { RequestInts = 32, BitRateChoices = 6, MaxFrameRateList = 120, ExtraChoosable = 19 };

    explicit CEncodeMediaConfig(QWidget* parent = nullptr);
    ~CEncodeMediaConfig() override;

    Ui::CEncodeMediaConfig* form() const { return ui; }
    tagTavu_EncodeConfigAll* record() const { return m_pRecord; }
    // The channel's entry the page edits; null before a load or for a channel outside the record.
    tagTavu_CHANNEL_ENCODE* workingEntry() const;
    int currentChannel() const { return m_nChannel; }
    bool isFormLoaded() const { return m_bLoaded; }

    // Fills the resolution, codec and audio names for a video standard (0: 25 frames).
    void InitResolutoinData(int nStandard);

    // Budget step for one stream: with power (pixels x fps) above 0, the frame rate the given
    // resolution can have (capped by the record's video standard: 25 or 30) and the largest
    // resolution the power allows; -1 for both when the resolution alone exceeds the power.
    void GetMaxResolAndRate(int& nResolution, int& nFrameRate, long lPower) const;
    // Keeps the current channel's streams within the encoding power (after a resolution change).
    void GetSelectResolutionInfo();

    // Fills a bit-rate list from up to six rates (ending at the first one below 1) and selects the
    // first not below nCurrent, else the last.
    static void addBitRateComb(QComboBox* list, int* values, int nCurrent);
    static void setCurrentFPSIndex(QComboBox* list, int nPosition);
    // Smart encoding value of the lists <-> (smart byte, mode) of the record.
    static int smartValue(bool bSmart, int nMode);
    static void smartFields(int nValue, unsigned char* pSmart, int* pMode);
    // Profile names offered for a profile mask of a recorder (bit 0 baseline, 1 main, 2 high).
    static QStringList profileNames(unsigned int dwMask);

signals:
    void getCodeStearmValue(char* pRecord, int nChannel, int nStream, int* pBuffer);
    void getCodeStreamValueByFrameChanged(char* pRecord, int nChannel, char* pPrevious, int nStream, int* pBuffer);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onUpdateEncodeBitRateValue(int nStream, char* pValues, int nCurrent);
    void onUpdateQualifiedRate(int nStream, char* pValues);
    void onChannelNoChanged(int nIndex);
    // The "Set" button of the remote preview row (connected by name): edits the preview stream in
    // its dialog.
    void on_btnSet_clicked();

    void onExtraVideoCheckStateChanged(int nState);
    void onChangeCurrentIndexSmartH264Main(int nIndex);
    void onChangeCurrentIndexSmartH264Extra(int nIndex);
    void onChangedSmartH264Enable(int nState);
    void onChangeCurrentIndexCompressionMain(int nIndex);
    void onChangeCurrentIndexCompressionExtra(int nIndex);
    void onChangeCurrentIndexResolutionMain(int nIndex);
    void onChangeCurrentIndexQualityMain(int nIndex);
    void onChangeCurrentIndexFPSMain(int nIndex);
    void onChangeCurrentIndexStreamCtrlMain(int nIndex);
    void onChangeCurrentIndexResolutionExtra(int nIndex);
    void onChangeCurrentIndexQualityExtra(int nIndex);
    void onChangeCurrentIndexFPSExtra(int nIndex);
    void onChangeCurrentIndexStreamCtrlExtra(int nIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void limitUi();
    void onEnableAllControl(bool bEnable);
    void EnableExpandVideo(bool bOn);
    // Fills the channel list for a new device or for the device's changed channels; false when the
    // shown channel is not listed and another one was asked for.
    bool updateChannelList(long lDeviceID);
    bool isDigital() const;
    void fillSmartList(QComboBox* box, int nCodec) const;
    void fillSingleSmartList(int nCodec);
    void mirror(bool bExtra);
    void request(int nStream, int* pBuffer = nullptr);
    void frameChangeRequest(int nStream);
    // The bit-rate list of a stream (0 main, any other the extra one) and a copy of the working
    // entry's video format of that stream.
    void getBitRateControl(QComboBox** list, tagTavu_VIDEO_FORMAT& format, int nStream) const;
    void rebuildFrameRates(QComboBox* list, int nCount);
    unsigned int pixels(int nResolution) const;

    Ui::CEncodeMediaConfig* ui;
    CMultiChannelConfig* m_pMultiChannel = nullptr; // created on first use, child of the page
    tagTavu_EncodeConfigAll* m_pRecord = nullptr;
    tagTavu_CHANNEL_ENCODE m_reference; // the working entry at load and after every save
    long m_lDeviceID = -1;
    // The analog and digital channels the channel list was built for.
    int m_nListedAnalog = -1;
    int m_nListedDigital = -1;
    int m_nChannel = -1;
    int m_nDigital = -1;
    int m_nSub = 0;
    int m_nStandard = -1;
    bool m_bLoaded = false;
    bool m_bRatePending = false;
    bool m_bProgrammatic = false;
    bool m_bH265X = false;
    bool m_bProfileShown = false;
    // Buffers handed to the device library with the bit-rate requests; they live as long as the
    // page because the library may write them after the call returned.
    int m_nBuffer[RequestInts];
    int m_nRequest[2][RequestInts];
};
