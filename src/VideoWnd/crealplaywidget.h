#pragma once

#include "widgets/cdropwidget.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class CDeviceTreeWidget;
class CNetDetectDialog;
class CStreamStatistics;
class CDisplayWidget;
class CSystemState;
class CVToolBtnPanel;
class CVideoColorDlg;
class QDialog;
class QDrag;
class QHideEvent;
class QShowEvent;
class QToolButton;

// The "Monitor" function page: a grid of live video windows with the tool panel and the status strip
// under it and the live-view device tree beside it. Four of them exist at most, one per live-view
// function id; page n owns the library window numbers from its base (n x 64) to base + 63.
//
// The page does no device work itself: it decides which window a channel opens in and with which
// stream, refuses while a tour runs or memory runs short, and hands every operation to the bridge.
// The bridge's answers (video shown or closed, resolution, proportion) go straight to the grid.
// GUI thread only.
class CRealPlayWidget : public CDropWidget
{
    Q_OBJECT

public:
    // The split values the page offers, in the order of its split buttons.
    static const int s_splitTable[7];
    // Above this resident size in MB single channels are refused.
    static constexpr unsigned long MemoryLimitMb = 900;


    CRealPlayWidget(QWidget* parent, int base);
    ~CRealPlayWidget() override;

    int GetBaseWndID() const { return m_nBaseWnd; }
    int GetActiveWndNo() const { return m_nActiveWndNo; }
    void SetActiveWndNo(int n);
    Q_INVOKABLE int GetRealPreviewWndCount();
    int GetPtzSpeed() const { return m_nPtzSpeed; }
    void SetPtzSpeed(int nSpeed) { m_nPtzSpeed = nSpeed; }

    // The stream a channel opens with: the given one when the operator chose it (source 1) or when
    // the per-user automatic stream choice is off; otherwise the split decides.
    int GetStreamType(int nStream, int nSource);

    CDisplayWidget* displayWidget() const { return m_pDisplayWidget; }
    CVToolBtnPanel* toolPanel() const { return m_pToolPanel; }
    CDeviceTreeWidget* deviceTree() const { return m_pDeviceTree; }

public slots:
    void SetRealPreviewWndCount(int n);
    int getPlayWndNo();
    void closeAllVideo(int base);
    void onToggleDeviceTree();

    // Opening, moving and closing video
    void onRealPlay(long lDeviceID, int nChannel, int stream, int nSource);
    void onPlayDevice(long lDeviceID, int stream, int nType = 0);
    void onAutoRealPlayByGroup(long lGroupID, int stream);
    void onAutoRealPlayDevice(long lDevID);
    void onOpenVideoByDrag(long lDeviceID, int nChannel, int nWndNo);
    void onChangeWindow(int nSrcWndNo, int nDstWndNo);
    void onDragStart(long lDeviceID, int nChannel, int nTreeType);
    void onFrameDragStart(int nWndNo);
    void onStopRealPlay(long lDeviceID, int nChannel);
    void onStopDevice(long lDeviceID);
    void onStopVideo(int nWndNo);
    void onActiveWnd(int index);
    void onSelectChannel(long lDeviceID, int nChannel);
    void onUpdateRecordStatus(long lDeviceID, int nChannel, int nWndNo, bool bRecording);

    // Tool panel functions, saved views, tours, PTZ and device commands
    void onTriggerFunction(int id);
    void onViewSaved(QString name);
    void onPlayView(int viewId);
    void onPTZControl(int command, int value);
    void onCruiseControl(int command, int tour, int preset, int stay);
    void onChangeFishMode(int nWndNo, int mode);
    void onDealWithMenuFromWnd(int nType, long lDeviceID, int nChannel, int nCommand);
    void onRebootDevice(long lDeviceID);
    void onResetConfig(long lDeviceID);
    void onSynDeviceTime(long lDeviceID);
    void onSyncDeviceTimeByGroup(long lGroupID);
    void onDevAlarmOut(long lDeviceID, int nChannel);
    void onTalk(long lDeviceID, int nChannel);
    void onRemoveGroup(long lGroupID);
    void onLoginDevice(long lDeviceID);
    void onLogoutDevice(long lDeviceID);
    void onNetDetect(long lDeviceID);
    void onStreamStatistics(long lDeviceID);
    // The answer to a login asked from the tree's menu: a refusal is told with its reason.
    void onMenuLoginStatus(long lDeviceID, int nStatus);

signals:
    void emitChangeWindowMode(int n);
    void emitMaximizeWindow(bool bMax);
    void emitUpdateTourStatus(bool bTouring);
    void emitSelectDeviceChannel(long lDeviceID, int nChannel);
    void emitGotoFunctionWidget(int nFunction);
    void emitUpdateTourTaskList();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool refuseWhileTouring();
    bool refuseForMemory();
    int currentSplit();
    void startDrag(const char* szFormat, const QByteArray& payload, const QString& strIcon, int nIconSize);
    int execDialog(QDialog* pDialog);
    bool askAboutDevice(long lDeviceID, const QString& strQuestion);
    void toggleTour();

    int m_nActiveWndNo = 0;
    int m_nBaseWnd = 0;
    int m_nPtzSpeed = 5;
    std::unique_ptr<char[]> m_pResetConfig; // the 14-byte restore-defaults record, made on first use
    CSystemState* m_pSystemState = nullptr;
    CDeviceTreeWidget* m_pDeviceTree = nullptr;
    CDisplayWidget* m_pDisplayWidget = nullptr;
    CVToolBtnPanel* m_pToolPanel = nullptr;
    QToolButton* m_pToggleButton = nullptr;
    CVideoColorDlg* m_pColorDlg = nullptr;           // child of the page, made on first use
    CNetDetectDialog* m_pNetDetectDlg = nullptr;     // child of the page, made on first use
    CStreamStatistics* m_pStreamStatistics = nullptr; // without parent, made on first use, ends with the page
    QSet<long> m_menuLogins;                         // devices whose login the operator asked for
};
