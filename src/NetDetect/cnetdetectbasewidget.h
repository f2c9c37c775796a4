#pragma once

#include "TavuClient.h"
#include "core/kestojson.h"

#include <QMutex>
#include <QWidget>

#include <atomic>

// The base of the pages of the net detect dialog: the device the page works on, a closed flag and a
// lock shared with the library threads that feed some pages, and the three operations through which
// the dialog drives a page.
//
// Pages fed by a device data stream hand the library their own address as the stream's user value.
// The library calls back on a thread of its own and may do so after the page is gone (a stop request
// completes later), so a user value reaches a page only through the registry of live pages: a page
// enters it when built and leaves it first thing in its destructor, which waits for a callback that
// is running into it.
class CNetDetectBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CNetDetectBaseWidget(QWidget* parent = nullptr);
    ~CNetDetectBaseWidget() override;

    // Stores the device and resets the page for it (also for the same device).
    void updateDevID(long lDeviceID);
    long deviceID() const { return m_lDeviceID; }
    bool isClosed() const { return m_bClose.load(); }

    // The page has become the dialog's current page (called before it is shown).
    virtual void onCurrentIndex() = 0;
    // The device has just been set: the page resets itself for it.
    virtual void initData() = 0;
    // The dialog has closed: the page stops any running work and drops its data.
    virtual void clearData() = 0;

    // Hands one piece of a device data stream to the live page whose address is nUser; dropped for a
    // page that is gone or closed.
    static void deliverUpload(long lValue1, long lValue2, char* pData, unsigned long nLength, unsigned long nUser);

protected:
    void closeEvent(QCloseEvent* event) override;

    // Enters the page into the registry of live pages, or takes it out (waiting for a callback that
    // is handing it data). Pages fed by a stream register when built and leave first in their
    // destructor, before their members go.
    void registerLivePage();
    void unregisterLivePage();
    // The record that starts (with the page's callback and address) or stops (without) a data stream.
    void fillUploadRecord(tagTavu_UploadDataRecord* pRecord, const char* szName, fTavuUploadDataCallBack fn) const;
    // The text of one piece up to its first zero byte (never beyond nLength), parsed; false when it
    // cannot be read (CJsonAnswer) or is no JSON object.
    static bool parseUpload(const char* pData, unsigned long nLength, KestoJson::Value* pValue);
    // One piece of the page's data stream, on the library's thread (see deliverUpload).
    virtual void dealWithUploadData(long lValue1, long lValue2, char* pData, unsigned long nLength);
    // A piece that reached the page after it was closed, on the library's thread, before it is dropped.
    virtual void droppedWhileClosed(const char* pData, unsigned long nLength);

    long m_lDeviceID = -1;
    std::atomic<bool> m_bClose{false};
    QMutex m_mutex;
};
