#pragma once

#include "deviceconfig/frame/cloadingwidget.h"

#include <QString>

class QComboBox;

// The device and channel the configuration frame is bound to, with the facts about the device that
// many pages need. One instance exists: CConfigPageBase::_commonInfo. The function panel is its only
// writer; every page reads it.
struct sCommonInfo {
    long lDeviceID;       // bound device, above 0 once bound
    char szSerialNo[64];  // serial number or cloud ID, local 8-bit text, not always terminated
    int nDevType;         // 2: IP camera; any other value: a recorder
    int nChannel;         // bound channel counted from 0; -1: the device itself
    int nChannelNum;      // own video channels 0 .. nChannelNum - 1
    int nExtChannelNum;   // further (digital) channels, numbered from nChannelNum on
    int nAlarmInNum;
    int nAlarmOutNum;
    unsigned char* pAbility; // the bound device's 229-byte ability record, owned by the function panel
};

// Base of every page that edits one device configuration record. A page names its configuration
// type and owns one record buffer of that type's fixed size (init); the base turns the pair into
// the protocol all pages share:
// - on every show the page is disabled (the loading overlay shows), ties itself once to the
//   configuration frame and asks it for its record of the bound device and channel (getConfig);
// - the frame answers through onUpdateConfig (a copy of the record, or validity 0 when the read
//   failed) after it has copied a valid record into the page's own buffer, and through
//   onNotifyUpdateResult (read failure) and onNotifySavedResult (save result);
// - a save hands the whole buffer to the frame (onSaveConfig), so bytes the page does not edit go
//   back as the device sent them. A save is sent only after a successful read of the record for
//   the device and channel bound now.
//
// An overriding onUpdateConfig accepts an answer only when its type is the page's own and its
// device and channel are those of _commonInfo, decodes its own buffer when nResult is 1 (and keeps
// its controls as they were, or disables its inputs, when it is 0), and calls the base
// onUpdateConfig, which enables the page and notes the successful read.
class CConfigPageBase : public CLoadingWidget
{
    Q_OBJECT

public:
    explicit CConfigPageBase(QWidget* parent = nullptr);
    ~CConfigPageBase() override;

    // Fixes the page's configuration type and record buffer for good: allocates nLen zero bytes and
    // writes their address to *out. Nothing happens when out is null.
    void init(int nType, void** out, int nLen);

    // Containers' Apply and OK call this: it sends the save when the page is enabled and its record
    // was read for the bound device and channel, and tells the operator otherwise. Returns whether
    // the save was sent, so that OK leaves the page only then.
    bool trySaveConfig();
    // Whether the page holds a record successfully read for the device and channel bound now.
    bool isConfigLoaded() const;

    int configType() const { return m_nConfigType; }
    char* configBuffer() const { return m_pConfigBuf; }
    int configLength() const { return m_nConfigLen; }

    // The kind text that begins the page's read-failure and save-result toasts.
    static QString readKindText(int nType, int nChannel);
    static QString saveKindText(int nType);

    // Combo boxes whose items hold integer values as user data.
    // Clears nSize bytes at out, then ORs item i's value (cut to a byte) into byte i for the first
    // nSize items; true when one byte written that way is above 0 as a signed byte.
    static bool getPower(char* out, int nSize, QComboBox* box);
    // Selects the first item whose value is value and returns its index; otherwise item 0 and -1.
    static int setComboBoxIndex(int value, QComboBox* box);
    static int setComboBoxIndex(const QString& value, QComboBox* box);
    // The current item's value.
    static int getComboBoxValue(QComboBox* box);

    static sCommonInfo _commonInfo;

signals:
    void getConfig(int nType, char* pConfig, int nLen);
    void saveConfig(int nType, char* pConfig, int nLen);

public slots:
    virtual void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult);
    virtual void onSaveConfig();
    virtual void onNotifyUpdateResult(int nType, int nResult);
    virtual void onNotifySavedResult(int nType, int nResult);

protected:
    void showEvent(QShowEvent* event) override;

    int m_nConfigType = 0;
    char* m_pConfigBuf = nullptr;
    int m_nConfigLen = 0;

private:
    // The device and channel of the last successful read; m_bLoaded false until one arrived.
    bool m_bLoaded = false;
    long m_lLoadedDevice = 0;
    int m_nLoadedChannel = 0;
};
