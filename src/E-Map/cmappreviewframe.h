#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class CDialogTitle;
class CVideoWnd;

// A small frameless window, always on top, that shows the live video of one channel of a map under a
// title bar with the device name and channel. The map view keeps up to 16 of them in preview slots;
// a slot's play window of the library is the slot + 393.
class CMapPreviewFrame : public QDialog
{
    Q_OBJECT

public:
    enum { FirstPlayWindow = 393, SlotCount = 16, Width = 320, Height = 210 };

    // Parent, slot, close limit in seconds (for the auto-close timer) and channel key.
    CMapPreviewFrame(QWidget* parent, int nSlot, int nCloseLimit, const QString& strID);
    ~CMapPreviewFrame() override;

    // Places the window at a screen position, titles it and starts the channel's live video
    // (sub stream). The index is not used.
    void gainDeviceInfo(long lDeviceID, QPoint pos, int nIndex, int nChannel);
    // Stops the live video and closes (hides) the window.
    bool closeFrame();
    bool windowStatusDisapley() const { return m_bDisplayed; }
    int getWndID() const { return m_nSlot; }
    QString getStrID() const { return m_strID; }
    int playWindow() const { return m_nSlot + FirstPlayWindow; }
    long deviceID() const { return m_lDeviceID; }
    int channel() const { return m_nChannel; }
    CDialogTitle* titleBar() const { return m_pTitle; }
    CVideoWnd* videoWnd() const { return m_pVideo; }

    // Auto-close: closes the window once the close limit has passed.
    void startRecord();
    int currentTimerTime();

public slots:
    void onClosed();
    void onMaximumed(bool bMaximum);

signals:
    void closePreviewID(int nSlot);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    int m_nSlot = 0;
    int m_nTimerID = -1;
    int m_nCloseLimit = 0;
    int m_nElapsed = 0;
    QString m_strID;
    bool m_bDisplayed = false;
    CDialogTitle* m_pTitle = nullptr;
    CVideoWnd* m_pVideo = nullptr;
};
