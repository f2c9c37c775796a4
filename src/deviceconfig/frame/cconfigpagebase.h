#pragma once

#include "core/cconfigreads.h"
#include "deviceconfig/frame/cconfigtypes.h"
#include "deviceconfig/frame/cloadingwidget.h"

#include <QString>

#include <initializer_list>

class QAbstractButton;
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
//   the device and channel bound now. A save the bridge refuses for a missing right gets no result:
//   the frame says so at once (saveRefused) and the page is enabled again.
//
// An overriding onUpdateConfig accepts an answer only when acceptsAnswer() says so (its type, the
// bound device and channel), decodes its own buffer when nResult is 1 (and keeps its controls as
// they were, or disables its inputs, when it is 0), and calls the base onUpdateConfig, which
// enables the page and notes the successful read.
//
// What every page shares lives here: typed record allocation checked against the type table
// (initRecord), the answer filter, enabling the inputs but a few, the Apply/OK/Cancel wiring with
// the rule that OK leaves only when the save was sent, and the signals back to the frame.
class CConfigPageBase : public CLoadingWidget
{
    Q_OBJECT

public:
    explicit CConfigPageBase(QWidget* parent = nullptr);
    ~CConfigPageBase() override;

    // Fixes the page's configuration type and record buffer for good: allocates nLen zero bytes and
    // writes their address to *out. Nothing happens when out is null.
    void init(int nType, void** out, int nLen);

    // Allocates the page's record of a configuration type as init does, after checking that the
    // record type has the size the type table gives for nType. A record of another size is refused,
    // never an abort: the mismatch goes to the log, the page still gets a buffer of its record's
    // size but never asks for the record nor sends it, and it tells the operator when shown.
    // Returns the record.
    template <typename Record>
    Record* initRecord(int nType)
    {
        checkRecordSize(nType, int(sizeof(Record)));
        void* p = nullptr;
        init(nType, &p, int(sizeof(Record)));
        return static_cast<Record*>(p);
    }

    // Whether an answer (update or save result) concerns this page: its type and the device and
    // channel bound now.
    bool acceptsAnswer(int nType, long lDeviceID, int nChannel) const;

    // Enables or disables every input of the page (its child widgets but the loading overlay),
    // leaving the given ones as they are: Cancel and the channel selector stay usable on a page
    // whose read failed.
    void enableInputs(bool bEnable, std::initializer_list<QWidget*> keep = {});

    // Wires the page's Apply, OK and Cancel buttons (any may be null): object name
    // "CommonToolButton" for the style sheet, Apply to onApply, OK to onOK, Cancel to
    // returnToMainPanel.
    void wireButtons(QAbstractButton* apply, QAbstractButton* ok, QAbstractButton* cancel);
    QAbstractButton* applyButton() const { return m_pApply; }
    QAbstractButton* okButton() const { return m_pOk; }
    QAbstractButton* cancelButton() const { return m_pCancel; }

    // Runs the page's own save (the virtual onSaveConfig: validation, form to record, send) and
    // tells whether the record was sent. Containers' Apply and OK use it.
    bool applyConfig();
    // OK: applyConfig, and back to the function panel only when the save was sent; a refused
    // validation keeps the operator's edits on screen.
    bool okConfig();

    // A page's onSaveConfig ends in this: it sends the save when the page is enabled and its record
    // was read for the bound device and channel, and tells the operator otherwise. Returns whether
    // the save was sent (applyConfig reports the same).
    bool trySaveConfig();
    // A page's save (onSaveConfig and the like) begins with this: whether it may go on (the page
    // is enabled and holds a record read for the device and channel bound now). When it may not,
    // trySaveConfig tells the operator why nothing is sent.
    bool beginSave();
    // Whether the page holds a record successfully read for the device and channel bound now.
    bool isConfigLoaded() const;

    int configType() const { return m_nConfigType; }
    char* configBuffer() const { return m_pConfigBuf; }
    int configLength() const { return m_nConfigLen; }

    // The kind text that begins the page's read-failure and save-result toasts.
    static QString readKindText(int nType, int nChannel);
    static QString saveKindText(int nType);
    // The toast of a failed read of a type for the bound channel: its kind text, "Get Config" and
    // the result's text.
    static QString readFailedText(int nType, int nResult);

    // Combo boxes whose items hold integer values as user data.
    // Clears the 128 bytes at out, then ORs item i's value (cut to a byte) into byte i for the first
    // 128 items; true when one byte written that way is above 0 as a signed byte.
    static bool getPower(char* out, QComboBox* box);
    // Selects the first item whose value is value and returns its index; otherwise item 0 and -1.
    static int setComboBoxIndex(int value, QComboBox* box);
    static int setComboBoxIndex(const QString& value, QComboBox* box);
    // The current item's value.
    static int getComboBoxValue(QComboBox* box);

    static sCommonInfo _commonInfo;

signals:
    void getConfig(int nType, char* pConfig, int nLen);
    void saveConfig(int nType, char* pConfig, int nLen);
    // Back to the frame's function panel.
    void returnToMainPanel();
    // The operator picked another channel (-1: "ALL") on the page; the frame rebinds and reloads.
    void updateConfigByChannelChanged(long lDeviceID, int nChannel);

public slots:
    virtual void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult);
    virtual void onSaveConfig();
    virtual void onNotifyUpdateResult(int nType, int nResult);
    virtual void onNotifySavedResult(int nType, int nResult);
    // The frame did not send the save of this buffer (the client user lacks the right; the operator
    // has been told): the page is given back as it was before the save, without a result to wait for.
    void onSaveRefused(const char* pConfig);
    // The page's Apply and OK buttons: applyConfig and okConfig. A page with checks of its own
    // before the save overrides them and ends in the base's.
    virtual void onApply();
    virtual void onOK();

protected:
    void showEvent(QShowEvent* event) override;

    int m_nConfigType = 0;
    char* m_pConfigBuf = nullptr;
    int m_nConfigLen = 0;

private:
    static void checkRecordSize(int nType, int nSize);

    // What the bridge remembers of the record's reads and saves goes with the record.
    CConfigReads m_reads;
    QAbstractButton* m_pApply = nullptr;
    QAbstractButton* m_pOk = nullptr;
    QAbstractButton* m_pCancel = nullptr;
    bool m_bSaveSent = false; // set by trySaveConfig when it sent saveConfig, cleared by a refusal
    // The device and channel of the last successful read; m_bLoaded false until one arrived.
    bool m_bLoaded = false;
    long m_lLoadedDevice = 0;
    int m_nLoadedChannel = 0;
};
