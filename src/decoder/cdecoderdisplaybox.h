#pragma once

#include "TavuClient.h"

#include <QFrame>
#include <QString>

#include <functional>

class CDialogTitle;
class CMonitorToolBar;
class CVideoWnd;
class CVToolBtnPanel;
class QAction;
class QCheckBox;
class QDropEvent;
class QMenu;

// The floating box that shows the outputs of one decoder as a grid of video windows (its analog
// channels first, then its digital ones) in the play windows 320 to 383. For each digital channel
// it tells from the decoder's digital channel configuration (63) whether the channel is switched
// off, fed from several sources, not configured, or which address and channel feeds it. A camera
// channel dropped on a digital channel's window binds that source to it; the split buttons split the
// box and, with "SyncWndMode" ticked, the decoder's own screen; a context menu previews or closes
// the live video of a window.
class CDecoderDisplayBox : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kFirstPlayWindow = 320;
    static constexpr int kWindows = 64;
    static constexpr int kConfigSize = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
    static constexpr int kEntries = 32;

    explicit CDecoderDisplayBox(QWidget* parent = nullptr);
    ~CDecoderDisplayBox() override;

    // Shows the decoder; false (after telling the operator why) when its record or its digital
    // channel configuration cannot be had.
    bool setDecoder(long& lDeviceID);
    // The split that shows c channels.
    static int splitFor(int nChannels);
    // Whether a split of n windows may be chosen for a decoder of c channels.
    static bool splitAllowed(int nSplit, int nChannels);
    // What a digital channel's window says about the channel's sources.
    static QString channelText(const tagTavu_DigitalChannelBlock& block);
    // The text of a binding: address and channel from 1.
    static QString bindingText(const QString& strAddress, int nChannel);

    // Binds the last record of a drop that can be bound, as binding every record in turn would.
    void onDropEvent(void* hWnd, QDropEvent* event);
    void onSetDigiChlCfg(void* hWnd, long lDeviceID, int nChannel);

    long decoder() const { return m_lDeviceID; }
    int split() const { return m_nSplit; }
    CVideoWnd* videoView() const { return m_pVideo; }
    CVToolBtnPanel* splitPanel() const { return m_pSplitPanel; }
    QCheckBox* syncCheckBox() const { return m_pSync; }
    CDialogTitle* title() const { return m_pTitle; }
    QMenu* menu() const { return m_pMenu; }
    const tagTavu_SplitControl& splitRecord() const { return m_split; }
    // The configuration buffer, empty between uses.
    const char* configBuffer() const { return m_pConfig; }
    // The text the window of an index shows.
    QString windowText(int nIndex) const;

public slots:
    void changePageNo(int nSplit);
    void onClosed();
    void onRightMenu(void* hWnd);
    void onRightAction(QAction* action);
    void onVideoClosed(int nWndNo);
    void onSyncWndMode(bool bChecked);
    void onShowModeChanged(void* hWnd, int nMode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum MenuCode { Menu_Preview = 2, Menu_Close = 3, Menu_CloseAll = 4 };

    // Binds the window to the first source that can be bound of those `previous` gives (a device id
    // and a channel each, false when there are no more), the last record of a drop first.
    void bindLastUsable(void* hWnd, const std::function<bool(long&, int&)>& previous);
    void setWindowText(int nIndex, const QString& strText);
    void stopAll();
    // The configuration buffer holds device passwords: it is cleared once it has been used.
    void wipeConfig();

    CDialogTitle* m_pTitle = nullptr;
    CVideoWnd* m_pVideo = nullptr;
    CMonitorToolBar* m_pToolBar = nullptr;
    CVToolBtnPanel* m_pSplitPanel = nullptr;
    QCheckBox* m_pSync = nullptr;
    int m_nSplit = 1;
    QMenu* m_pMenu = nullptr;
    long m_lDeviceID = 0;
    char* m_pConfig = nullptr;
    tagTavu_SplitControl m_split;
    QString m_texts[kWindows];
};
