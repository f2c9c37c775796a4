#pragma once

#include "playback/cplaybackrecordbase.h"
#include "core/tavumetatypes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>

class CTimePanel;

// The time-line result panel of the playback page: one row per device channel (up to nine), each
// standing for the playback window at the same position. It draws the records of a search on the
// time line, turns a click into the record files to play from the clicked time, and carries out
// the playback operations for one window or, with sync play, for every row's window.
class CPlaybackRecordTime : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    static const int kMaxRows = 9;

    CPlaybackRecordTime(int baseIndex, QWidget* parent);

    CTimePanel* timePanel() const { return m_pTimePanel; }
    int lastRowInUse() const { return s_nLastRow; }
    QList<tagTavu_RecordInfo> rowRecords(int nRow) const;
    QDate day() const { return m_day; }
    int synPlay() const { return m_nSynPlay; }

public slots:
    void onClearRecordList();
    void onRecordSearched(long lDevID, long lChannel, Tavu_RecordInfo record, int nRes);
    void onSeekTime(int nRow, QDateTime time);
    void onChangeCurrentItem(int nRow);
    void setItemCurrentTime(int nRow, QDateTime time);
    void onPlayRecordsDirect(int nRow, QList<Tavu_RecordInfo> records);
    void onSynPlayStateChanged(int nState);
    void onRecordTypeSearch(int nType);

    void onPlayOrPause(int nIndex) override;
    void StopPlayback(int nWndNo) override;
    void onPreFrame(int nWndNo) override;
    void onNextFrame(int nWndNo) override;
    void onPlayRecord(int nIndex) override;
    void onPlaybackFasted(int nIndex) override;
    void onPlaybackSlowed(int nIndex) override;

signals:
    void playRecords(int nRow, QList<Tavu_RecordInfo> records, QDateTime start);
    void currentItemChanged(int nRow);

private:
    static QString beginKey(const tagTavu_RecordInfo& record);
    static QColor sectionColor(int nRecordType);
    void setRowText(int nRow, const tagTavu_RecordInfo& record);
    bool rowInUse(int nRow) const { return nRow >= 0 && nRow <= qMin(s_nLastRow, kMaxRows - 1); }
    template <typename Fn> void forRows(int nRow, bool bCheckRow, Fn fn);

    CTimePanel* m_pTimePanel = nullptr;
    QMap<QString, tagTavu_RecordInfo> m_records[kMaxRows];
    QStringList m_rowKeys;
    QDate m_day;
    int m_nSynPlay = 0;
    // Kept once for the whole client, which has one time line: the last row in use and the
    // earliest begin placed since the last clear.
    static int s_nLastRow;
    static QDateTime s_earliestBegin;
};
