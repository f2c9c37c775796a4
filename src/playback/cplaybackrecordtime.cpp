/*
 * Collects search results into rows of one time panel and turns seeks and transport calls into
 * play signals or calls to the library bridge. Records arrive one at a time: a device channel gets
 * its row on first appearance, and the record is then stored in that row's map by begin time and
 * drawn. Row n stands for window base + n, where the base comes from GetWindowBaseIndex. The last
 * row in use and the earliest begin are static and so shared by all instances. onClearRecordList
 * must run before a new search, or its records join the old rows and the old day.
 */
#include "playback/cplaybackrecordtime.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "playback/crecordtimes.h"
#include "playback/ctimepanel.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>


namespace {

// Qt gives the result in local time by default, so the map keys, the day of the panel and the cut
// at midnight all follow the client's time zone.
QDateTime localTime(time_t t)
{
    return QDateTime::fromSecsSinceEpoch(qint64(t));
}

QString deviceName(long lDeviceID, int* pVendor = nullptr)
{
    Tavu_DeviceInfo info; // the default record: an unknown device reads with an empty name
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    if (pVendor)
        *pVendor = info.nVendor;
    return CRecordText::read(info.szDevName);
}

} // namespace

// -1 means that no row is in use, so the first new channel raises it to row 0. It also counts
// channels beyond the ninth, so readers cap it at kMaxRows - 1.
int CPlaybackRecordTime::s_nLastRow = -1;
QDateTime CPlaybackRecordTime::s_earliestBegin;

CPlaybackRecordTime::CPlaybackRecordTime(int baseIndex, QWidget* parent)
    : CPlaybackRecordBase(baseIndex, parent)
{
    // Qt finds queued signal arguments by the type name as written, and playRecords writes the
    // list with Tavu_RecordInfo. Registering that spelling lets the signal cross a queued
    // connection.
    qRegisterMetaType<QList<tagTavu_RecordInfo>>("QList<Tavu_RecordInfo>");
    // Created without a parent; adding it to this widget's layout makes this widget its parent,
    // which then deletes it.
    m_pTimePanel = new CTimePanel();
    m_pTimePanel->setObjectName(QStringLiteral("TimePanel"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTimePanel, 0, 0);
    connect(m_pTimePanel, &CTimePanel::currentTimeChanged, this, &CPlaybackRecordTime::onSeekTime);
    connect(m_pTimePanel, &CTimePanel::currentRowChanged, this, &CPlaybackRecordTime::currentItemChanged);
}

// A valid row that holds nothing gives an empty list as well. The map is sorted by key, so the
// records come out in order of begin time.
QList<tagTavu_RecordInfo> CPlaybackRecordTime::rowRecords(int nRow) const
{
    if (nRow < 0 || nRow >= kMaxRows)
        return {};
    return m_records[nRow].values();
}

// The fields run from year to second at fixed width, so text order is time order: 5 March 2024,
// 14:07:09 becomes 20240305140709. Records of one row that begin in the same second share a key,
// and the later insert replaces the earlier.
QString CPlaybackRecordTime::beginKey(const tagTavu_RecordInfo& record)
{
    return localTime(record.nBeginTime).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// A type without a case of its own, 4 among them, takes the default colour.
QColor CPlaybackRecordTime::sectionColor(int nRecordType)
{
    switch (nRecordType) {
    case 1: return CStyleManager::color(RecordIOAlarm);
    case 2: return CStyleManager::color(RecordMotion);
    case 3: return CStyleManager::color(RecordRegular);
    case 5: return CStyleManager::color(RecordKey);
    default: return CStyleManager::color(RecordMannal);
    }
}

// Channels count from 0 inside and from 1 on screen: channel 0 of a device named Gate reads
// "Gate-1".
void CPlaybackRecordTime::setRowText(int nRow, const tagTavu_RecordInfo& record)
{
    m_pTimePanel->setItemExtentText(
        nRow, QStringLiteral("%1-%2").arg(deviceName(record.lDeviceID)).arg(record.nChannel + 1));
}

// The keys and the row counter must be reset together. Keys left behind while s_nLastRow returns
// to -1 would send records to rows that rowInUse refuses. The sync play state is kept.
void CPlaybackRecordTime::onClearRecordList()
{
    for (auto& map : m_records)
        map.clear();
    m_pTimePanel->clear(-1);
    m_rowKeys.clear();
    s_earliestBegin = QDateTime();
    m_day = QDate();
    s_nLastRow = -1;
}

void CPlaybackRecordTime::onRecordSearched(long lDevID, long lChannel, Tavu_RecordInfo record, int nRes)
{
    if (nRes == -2)
        return;
    // A negative result carries no record to draw, only a message. The vendor test comes first, so
    // a device of vendor 2 gets the "not support" text even for -1.
    if (nRes < 0) {
        int vendor = 0;
        const QString name = deviceName(lDevID, &vendor);
        QString text;
        if (vendor == 2 || nRes == -25)
            text = tr("Function does not support");
        else if (nRes == -3)
            text = tr("Hard disk sleep and wake up, please try again later");
        else if (nRes == -1)
            text = name + tr("channel:") + QString::number(lChannel + 1) + tr("no record file");
        FancyMessageBox::showMessage(text);
        return;
    }

    // Must come before the times are used, so that the map key and the drawn section rest on the
    // same clamped values.
    CRecordTimes::clamp(&record);
    // Rows follow first appearance. Records of 5-0, 5-2 and again 5-0 use rows 0, 1 and 0, and
    // leave s_nLastRow at 1.
    const QString key = QStringLiteral("%1-%2").arg(record.lDeviceID).arg(record.nChannel);
    if (!m_rowKeys.contains(key)) {
        ++s_nLastRow;
        m_rowKeys.append(key);
    }
    // Only nine rows: a further device channel is dropped, the rows already in use keep theirs.
    const int row = m_rowKeys.indexOf(key);
    if (row >= kMaxRows)
        return;
    m_records[row].insert(beginKey(record), record);

    const QDateTime begin = localTime(record.nBeginTime);
    QDateTime end = localTime(record.nEndTime);
    // The panel shows one day, so only the drawn end is cut. A record from 23:50 to 00:10 is drawn
    // up to 23:59:59, while the stored one keeps 00:10 for onSeekTime.
    if (end.date() != begin.date())
        end = QDateTime(begin.date(), QTime(23, 59, 59));
    if (!m_day.isValid()) {
        m_day = begin.date();
        m_pTimePanel->setDate(m_day);
    }
    // A row is added for the last row in use, never past the ninth (later records of the first
    // nine channels still arrive after a tenth was dropped).
    if (qMin(s_nLastRow, kMaxRows - 1) >= m_pTimePanel->itemCount())
        m_pTimePanel->addItem(QString());
    setRowText(row, record);
    m_pTimePanel->addTime(row, begin, end, sectionColor(record.nRecordType));
    // Shared by all rows: a begin of 08:00 in row 0 followed by 06:30 in row 1 moves it to 06:30,
    // and the row just filled gets its cursor there.
    if (!s_earliestBegin.isValid() || s_earliestBegin > begin)
        s_earliestBegin = begin;
    m_pTimePanel->setCurrentTime(row, s_earliestBegin);
}

// With sync play on, nRow is ignored and each row in use is visited. Otherwise fn gets nRow alone,
// unchecked when bCheckRow is false, so an fn that indexes m_records must ask for the check.
template <typename Fn> void CPlaybackRecordTime::forRows(int nRow, bool bCheckRow, Fn fn)
{
    if (m_nSynPlay) {
        for (int i = 0; rowInUse(i); ++i)
            fn(i);
    } else if (!bCheckRow || rowInUse(nRow)) {
        fn(nRow);
    }
}

// Sends the records that end after the clicked time, later ones included, so playback can run on.
// With records 08:00-09:00 and 10:00-11:00, a click at 09:30 sends the second, one at 08:30 sends
// both, and one at 07:59 sends nothing.
void CPlaybackRecordTime::onSeekTime(int nRow, QDateTime time)
{
    if (!time.isValid())
        return;
    const qint64 t = time.toSecsSinceEpoch();
    forRows(nRow, true, [&](int row) {
        const QMap<QString, tagTavu_RecordInfo>& map = m_records[row];
        if (map.isEmpty() || t < qint64(map.first().nBeginTime))
            return;
        QList<tagTavu_RecordInfo> list;
        for (const tagTavu_RecordInfo& record : map)
            if (qint64(record.nEndTime) > t)
                list.append(record);
        if (!list.isEmpty())
            emit playRecords(row, list, time);
    });
}

void CPlaybackRecordTime::onChangeCurrentItem(int nRow)
{
    m_pTimePanel->setCurrentRow(nRow);
}

void CPlaybackRecordTime::setItemCurrentTime(int nRow, QDateTime time)
{
    m_pTimePanel->setCurrentTime(nRow, time);
}

// Shows only the first record of the list. The row's former records go first, and the day and the
// earliest begin start again from this record.
void CPlaybackRecordTime::onPlayRecordsDirect(int nRow, QList<Tavu_RecordInfo> records)
{
    if (records.isEmpty() || nRow < 0 || nRow >= kMaxRows)
        return;
    m_records[nRow].clear();
    m_pTimePanel->clear(nRow);
    s_earliestBegin = QDateTime();
    m_day = QDate();

    tagTavu_RecordInfo record = records.first();
    CRecordTimes::clamp(&record);
    const QString key = QStringLiteral("%1-%2").arg(record.lDeviceID).arg(record.nChannel);
    m_rowKeys.removeAll(key);
    m_rowKeys.append(key);
    m_records[nRow].insert(beginKey(record), record);

    const QDateTime begin = localTime(record.nBeginTime);
    const QDateTime end = localTime(record.nEndTime);
    m_day = begin.date();
    m_pTimePanel->setDate(m_day);
    if (nRow >= m_pTimePanel->itemCount())
        m_pTimePanel->addItem(QString());
    setRowText(nRow, record);
    m_pTimePanel->addTime(nRow, begin, end, sectionColor(record.nRecordType));
    s_earliestBegin = begin;
    m_pTimePanel->setCurrentTime(nRow, begin);
}

// Any non-zero state counts as on.
void CPlaybackRecordTime::onSynPlayStateChanged(int nState)
{
    m_nSynPlay = nState;
}

// The searched type is not needed here, since sections are coloured by each record's own type.
void CPlaybackRecordTime::onRecordTypeSearch(int) {}

// nIndex is a row, to which the window base is added: base 4 and row 2 give window 6. The row is
// not checked against the rows in use.
void CPlaybackRecordTime::onPlayOrPause(int nIndex)
{
    const int base = GetWindowBaseIndex();
    forRows(nIndex, false, [&](int row) { CGlobalLogic::Instance()->pausePlaybackByWnd(base + row); });
}

// Unlike onPlayOrPause, this takes a finished window number, so the single case passes it on
// without adding the base. The 0 given to forRows is ignored, because sync play is on in that
// branch.
void CPlaybackRecordTime::StopPlayback(int nWndNo)
{
    const int base = GetWindowBaseIndex();
    if (m_nSynPlay)
        forRows(0, false, [&](int row) { CGlobalLogic::Instance()->stopPlaybackByWnd(base + row); });
    else
        CGlobalLogic::Instance()->stopPlaybackByWnd(nWndNo);
}

void CPlaybackRecordTime::onPreFrame(int nWndNo)
{
    const int base = GetWindowBaseIndex();
    if (m_nSynPlay)
        forRows(0, false, [&](int row) { CGlobalLogic::Instance()->playbackPreFrame(base + row); });
    else
        CGlobalLogic::Instance()->playbackPreFrame(nWndNo);
}

void CPlaybackRecordTime::onNextFrame(int nWndNo)
{
    const int base = GetWindowBaseIndex();
    if (m_nSynPlay)
        forRows(0, false, [&](int row) { CGlobalLogic::Instance()->playbackNextFrame(base + row); });
    else
        CGlobalLogic::Instance()->playbackNextFrame(nWndNo);
}

// The invalid QDateTime means that no start time is asked for. Sync play skips empty rows
// silently; a single empty row gets a message, and a row not in use gets nothing.
void CPlaybackRecordTime::onPlayRecord(int nIndex)
{
    if (m_nSynPlay) {
        for (int row = 0; rowInUse(row); ++row)
            if (!m_records[row].isEmpty())
                emit playRecords(row, m_records[row].values(), QDateTime());
        return;
    }
    if (!rowInUse(nIndex))
        return;
    if (m_records[nIndex].isEmpty())
        FancyMessageBox::showMessage(tr("This channel has not record!"));
    else
        emit playRecords(nIndex, m_records[nIndex].values(), QDateTime());
}

// The row is checked here, so a call for a row not in use does nothing.
void CPlaybackRecordTime::onPlaybackFasted(int nIndex)
{
    const int base = GetWindowBaseIndex();
    forRows(nIndex, true, [&](int row) { CGlobalLogic::Instance()->fastPlaybackByWnd(base + row); });
}

void CPlaybackRecordTime::onPlaybackSlowed(int nIndex)
{
    const int base = GetWindowBaseIndex();
    forRows(nIndex, true, [&](int row) { CGlobalLogic::Instance()->slowPlaybackByWnd(base + row); });
}
