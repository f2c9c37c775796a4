#pragma once

#include "playback/cplaybackrecordbase.h"
#include "core/tavumetatypes.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>

#include <functional>

class CPlaybcakRecordFaceBtn;
class QHBoxLayout;
class QToolButton;

// The picture tile result panel: the pictures of a one-channel picture search (record type 16) as
// tiles, six to a page. Each completed batch of the device's answer becomes a page; the panel
// keeps the pages, pages through them and asks the device for the next batch one second after the
// last picture of the newest page. A double-click on a tile plays the channel from its time.
//
// Picture files: the panel deletes a picture file only when it came from a record of its own
// query (device and channel of the stored query) and lies in the library's picture cache folder,
// and only once the pages that show it are dropped (a new query, or the panel's end).
class CPlaybackRecordFace : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    static const int kPageSize = 6;


    CPlaybackRecordFace(int baseIndex, QWidget* parent);
    ~CPlaybackRecordFace() override;

    QList<CPlaybcakRecordFaceBtn*> tiles() const;
    int currentPageIndex() const { return m_nCurrentPage; }
    int pagesReceived() const { return m_nPagesReceived; }
    bool atFirstPage() const { return m_bFirstPage; }
    bool atLastPage() const { return m_bLastPage; }
    QToolButton* upButton() const { return m_pUpButton; }
    QToolButton* downButton() const { return m_pDownButton; }

public slots:
    void onClearRecordList();
    void onRecordSearched(long lDevID, long lChannel, Tavu_RecordInfo record, int nRes);
    void onQueryDeviceRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end, int nType,
                             int nCounter, int nStream);
    void onFaceBtnDBClick(QDateTime time);
    void onUpPageBtnClick();
    void onDownPageBtnClick();
    void onRecordTypeSearch(int nType);

    void onPlayOrPause(int nIndex) override;
    void StopPlayback(int nWndNo) override;
    void onPreFrame(int nWndNo) override;
    void onNextFrame(int nWndNo) override;
    void onPlayRecord(int nIndex) override;
    void onPlaybackFasted(int nIndex) override;
    void onPlaybackSlowed(int nIndex) override;

signals:
    void playRecords(QList<Tavu_TimeRecordInfo> spans);
    void searchNextPageRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end, int nType,
                              int nCounter, int nStream);

private:
    void showCachedPage(int nPage);
    void notePicture(const QString& path);
    void removePictures();

    QHBoxLayout* m_pTileLayout = nullptr;
    QToolButton* m_pUpButton = nullptr;
    QToolButton* m_pDownButton = nullptr;
    int m_nTileWidth = 120;
    int m_nTileHeight = 80;
    int m_nCurrentPage = -1;
    int m_nPagesReceived = 0;
    bool m_bFirstPage = true;
    bool m_bLastPage = true;
    QList<tagTavu_RecordInfo> m_currentRecords;
    QMap<int, QList<tagTavu_RecordInfo>> m_pageCache;
    int m_nDeviceID = -1;
    int m_nChannel = -1;
    int m_nRecordType = -1;
    int m_nCounter = -1;
    QDateTime m_end;
    int m_nStream = 0;
    QSet<QString> m_ownPictures; // picture files of the own query in the cache folder
};
