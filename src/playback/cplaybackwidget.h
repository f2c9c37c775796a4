#pragma once

#include "widgets/cdropwidget.h"
#include "core/tavumetatypes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>

class CDisplayWidget;
class CPlaybackRecordBase;
class CPlaybackRecordFace;
class CPlaybackRecordList;
class CPlaybackRecordTime;
class CPlaybackSearchDevice;
class CPlaybackSearchLocal;
class CPlaybackToolBtnPanel;
class CTabWidget;
class QSlider;
class QTimer;
class QToolButton;

// Function page 7: record search on the devices or on the local disk and playback in sixteen
// playback windows (library play windows base to base + 15, four shown at first). The page owns the
// display grid, the position slider, the playback toolbar, the two search panels and the three
// result panels, and wires them to each other and to the library bridge. It tracks which record
// queries are still running (so that a new device search waits for them), routes results to the
// current result panel, starts playbacks in the active window, forwards the transport buttons to the
// current panel and keeps the toolbar and the slider in step with the library's reports.
class CPlaybackWidget : public CDropWidget
{
    Q_OBJECT

public:
    // A running device query that reports nothing for this long is given up, so that a query the
    // library never ends does not keep refusing new searches.
    static int s_nQueryTimeoutMs;
    // Windows the page stops before a new search: base to base + 8.
    static constexpr int SearchStopWindows = 9;
    static constexpr int WindowCount = 16;

    CPlaybackWidget(QWidget* parent, int baseIndex);

    int GetBaseWndID() const;
    int GetActiveWndNo() const;
    void SetActiveWndNo(int n);
    void setPlayBtnEnabled(bool bStop, bool bPlay, bool = true, bool = true, bool = true, bool = true);

    // Whether a path fits the file name field of a record (with its terminating zero).
    static bool fitsRecordFileName(const QString& strPath);
    // The key of a device channel query: "device_channel".
    static QString searchingKey(long lDeviceID, int nChannel);

    QStringList searchingKeys() const;
    bool isPictureShown() const { return m_bPictureShown; }
    int searchedRecordType() const { return m_nSearchedRecordType; }

    CDisplayWidget* display() const { return m_pDisplay; }
    QSlider* slider() const { return m_pSlider; }
    CPlaybackToolBtnPanel* toolBar() const { return m_pToolBar; }
    CTabWidget* searchTabs() const { return m_pSearchTab; }
    CPlaybackSearchDevice* deviceSearch() const { return m_pSearchDevice; }
    CPlaybackSearchLocal* localSearch() const { return m_pSearchLocal; }
    CPlaybackRecordList* listPanel() const { return m_pRecordList; }
    CPlaybackRecordTime* timePanel() const { return m_pRecordTime; }
    CPlaybackRecordFace* tilePanel() const { return m_pRecordFace; }
    CPlaybackRecordBase* currentPanel() const { return m_pCurrentPanel; }
    QToolButton* sideToggle() const { return m_pSideToggle; }
    QToolButton* recordToggle() const { return m_pRecordToggle; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void emitChangeWindowMode(int nCount);
    void emitclosePlayWnd(int nWndNo);
    void emitPlayRecord(int nIndex);
    void emitChangeLocalStyle();
    void emitChangeRemoteStyle();
    void emitChangeDevicesTree(int nSource);
    void emitChangedPausedStyleFrame(bool bPlaying);
    void emitChangedPausedStyle(bool bPlaying);
    void emitChangedStopedStyle(bool bEnabled);
    void playbackSlowedSpeed(int nSpeed);
    void playbackFastedSpeed(int nSpeed);
    void setCurModexIndex(int nIndex);
    void preSearchRecord();
    void searchStateChanged(bool bSearching);

public slots:
    void onOpenFile();
    void onPlaybackRecordsByFile(QList<Tavu_RecordInfo> records);
    void onPlaybackAlarmRecord(Tavu_RecordInfo record);
    void onPlaybackRecordsByTime(int nIndex, QList<Tavu_RecordInfo> records, QDateTime start);
    void onPlaybackRecordsByTime(QList<Tavu_TimeRecordInfo> spans);
    void onActiveWnd(int nIndex);
    void onToggleRecordPannel(bool bVisible);
    void onToggleSearchPannelSource(int nTab);
    void onPlayTimeChanged(long nWnd, long nPos, long nTime);
    void onSeek(int nPos);
    void onPlayByTime(const QDateTime& time);
    void onPlayOrPause();
    void onStopBtnClicked();
    void onStopPlayBackVideo(int nWndNo);
    void onStoped(bool bFlag, long lDeviceID, int nChannel, int nWndNo);
    void onNextFrame();
    void onPreFrame();
    void onSlowBtnClicked();
    void onFastBtnClicked();
    void onPlayLocalFile(QString strPath);
    void onToggleRecordPanelType(int nType);
    void onQueryLocalRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end, int nType);
    void onQueryDeviceRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end, int nType,
                             int nCounter, int nStream);
    void onSearchRecord_CloseAllPlayBack();
    void onPlayPicture(char* szPath);
    void onRecordTypeSearch(int nType);
    void onIsSearching(bool& bSearching);
    void onRecordSearched(long lDeviceID, long nChannel, Tavu_RecordInfo record, int nFlag);

private slots:
    void onQueryWatch();

private:
    struct PendingQuery {
        QString key;
        QElapsedTimer quiet; // since the last report of the query
    };

    void wire();
    void addSearchingKey(const QString& key);
    // Removes one query of the key (the newest with bNewest, else the oldest); whether one was there.
    bool removeSearchingKey(const QString& key, bool bNewest);
    void resetSpeedDisplay();
    // The toast for a device channel that already plays in a window.
    void showChannelPlaying(long lDeviceID, int nChannel);

    CTabWidget* m_pSearchTab = nullptr;
    CPlaybackSearchDevice* m_pSearchDevice = nullptr;
    CPlaybackSearchLocal* m_pSearchLocal = nullptr;
    CDisplayWidget* m_pDisplay = nullptr;
    QSlider* m_pSlider = nullptr;
    CPlaybackToolBtnPanel* m_pToolBar = nullptr;
    QToolButton* m_pSideToggle = nullptr;
    QToolButton* m_pRecordToggle = nullptr;
    CPlaybackRecordList* m_pRecordList = nullptr;
    CPlaybackRecordTime* m_pRecordTime = nullptr;
    CPlaybackRecordFace* m_pRecordFace = nullptr;
    CPlaybackRecordBase* m_pCurrentPanel = nullptr;
    QTimer* m_pQueryWatch = nullptr;
    int m_nActiveWndNo = 0;
    int m_nBaseWndNo = 0;
    bool m_bPictureShown = false;
    QList<PendingQuery> m_searchingKeys;
    int m_nSearchedRecordType = 0;
};
