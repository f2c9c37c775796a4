#pragma once

#include "TavuClient.h"

#include <QThread>

#include <atomic>

class CGlobalLogic;

// Runs one LAN device search of the library on a worker thread, so that the GUI stays responsive
// while the library's blocking search call waits for answers. The search's results reach the
// searched-devices model through the bridge's signals. A start while a search runs does nothing.
// The thread looks up nothing itself: its starter hands it the bridge (prepareSearch). A cancelled
// search ends within a fraction of a second and announces nothing.
class CSearchDeviceThread : public QThread
{
    Q_OBJECT

public:
    explicit CSearchDeviceThread(QObject* parent = nullptr);
    // Cancels a running search and waits for it (its time-out and a short grace at most) before the
    // object goes.
    ~CSearchDeviceThread() override;

    // Takes the bridge the next search runs through and clears an earlier cancel: on the GUI thread,
    // before start(). Does nothing while a search runs.
    void prepareSearch(CGlobalLogic* pLogic);
    // Asks a running search to end. Any thread.
    void cancel();

    // The values are taken when a search starts; a change reaches the next search.
    void setTimeOut(int nMilliseconds);
    void setSearchType(tagTavu_SearchDeviceType nType);
    void enableSearchAddedDevice(bool bOn);

    int timeOut() const { return m_nTimeout; }
    tagTavu_SearchDeviceType searchType() const { return m_nSearchType; }
    bool searchAddedDevice() const { return m_bSearchAddedDevice; }

    // Extra time the destructor grants a search beyond its time-out before it ends the thread.
    static const int s_nGraceMs = 2000;

signals:
    void searchStateChanged(bool bSearching);
    void searchStarted();
    void searchEnded();

protected:
    void run() override;

private:
    tagTavu_SearchDeviceType m_nSearchType = Tavu_Search_Lan;
    int m_nTimeout = 5000;
    bool m_bSearchAddedDevice = false;
    CGlobalLogic* m_pLogic = nullptr;
    std::atomic<bool> m_bCancel{false};
};
