/*
 * Shows the pictures of one search as tiles, keeps every finished batch as a page and plays from a
 * double-clicked picture's time. onQueryDeviceRecord must run before the results arrive, because
 * onRecordSearched compares each record with the stored device, channel and end. Records collect
 * in m_currentRecords until a result of -1 files them in m_pageCache; the page buttons then replay
 * a cached page through the same slot or emit searchNextPageRecord. Picture paths gather in
 * m_ownPictures, and removePictures deletes those files at the next query or in the destructor if
 * they still lie in the cache folder.
 */
#include "playback/cplaybackrecordface.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "playback/cplaybcakrecordfacebtn.h"
#include "playback/crecordtimes.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolButton>

#include <cstring>

namespace {

// The library's picture cache folder.
QString pictureCacheFolder()
{
    // A seam function that is set takes precedence over the library bridge, so the folder can be
    // supplied without one.
    const auto& folder = CSeams::get().pictureCacheFolder;
    return folder ? folder() : CGlobalLogic::Instance()->getCapturePath();
}

// The path of a picture inside the cache folder, cleaned; empty when it lies elsewhere.
QString pathInFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return QString();
    // cleanPath resolves .. and doubled slashes before the comparison, so /cache/../a.jpg becomes
    // /a.jpg and is refused. The added slash keeps /cache2/a.jpg from counting as inside /cache.
    const QString dir = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (dir.isEmpty() || !file.startsWith(dir + QLatin1Char('/')))
        return QString();
    return file;
}

} // namespace

CPlaybackRecordFace::CPlaybackRecordFace(int baseIndex, QWidget* parent)
    : CPlaybackRecordBase(baseIndex, parent)
{
    // Queued connections look an argument type up by name, and the signal is declared with the
    // Tavu_TimeRecordInfo spelling, so the list is registered under that name.
    qRegisterMetaType<QList<tagTavu_TimeRecordInfo>>("QList<Tavu_TimeRecordInfo>");
    const double s = CMainIni::GetGuiScale();
    m_nTileWidth = int(120 * s);
    m_nTileHeight = int(80 * s);

    auto makeButton = [&](const QString& tip, const QString& icon) {
        auto* button = new QToolButton(this);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(int(9 * s));
        button->setObjectName(QStringLiteral("ToggleButton"));
        button->setIconSize(QSize(int(9 * s), int(192 * s)));
        button->setToolTip(tip);
        button->setIcon(QIcon(CStyleManager::styleDir() + icon));
        return button;
    };
    m_pUpButton = makeButton(tr("Up Page"), QStringLiteral("/icons/PanelLeftArrow.png"));
    m_pDownButton = makeButton(tr("Down Page"), QStringLiteral("/icons/PanelRightArrow.png"));

    m_pTileLayout = new QHBoxLayout();
    m_pTileLayout->setSpacing(5);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUpButton);
    layout->addStretch(1);
    layout->addLayout(m_pTileLayout);
    layout->addStretch(1);
    layout->addWidget(m_pDownButton);

    connect(m_pUpButton, &QToolButton::clicked, this, &CPlaybackRecordFace::onUpPageBtnClick);
    connect(m_pDownButton, &QToolButton::clicked, this, &CPlaybackRecordFace::onDownPageBtnClick);
}

CPlaybackRecordFace::~CPlaybackRecordFace()
{
    removePictures();
}

QList<CPlaybcakRecordFaceBtn*> CPlaybackRecordFace::tiles() const
{
    QList<CPlaybcakRecordFaceBtn*> out;
    for (int i = 0; i < m_pTileLayout->count(); ++i)
        if (auto* tile = qobject_cast<CPlaybcakRecordFaceBtn*>(m_pTileLayout->itemAt(i)->widget()))
            out.append(tile);
    return out;
}

void CPlaybackRecordFace::notePicture(const QString& path)
{
    const QString folder = pictureCacheFolder();
    const QString file = pathInFolder(path, folder);
    // A set keeps one entry for a picture however often its page is shown again.
    if (!file.isEmpty())
        m_ownPictures.insert(file);
}

void CPlaybackRecordFace::removePictures()
{
    // Checked again at deletion: the folder setting may have moved since the picture arrived. Once
    // the bridge is gone (shutdown) the folder cannot be asked for, and the pictures stay.
    const auto& seam = CSeams::get().pictureCacheFolder;
    CGlobalLogic* logic = CGlobalLogic::existing();
    if (!seam && !logic)
        return;
    const QString folder = seam ? seam() : logic->getCapturePath();
    for (const QString& file : qAsConst(m_ownPictures)) {
        if (!pathInFolder(file, folder).isEmpty() && QFileInfo(file).isFile())
            QFile::remove(file);
    }
    m_ownPictures.clear();
}

void CPlaybackRecordFace::onQueryDeviceRecord(long lDeviceID, int nChannel, const QDateTime&, const QDateTime& end,
                                              int nType, int nCounter, int nStream)
{
    // The pages of the previous query go, and with them the pictures that only they showed.
    removePictures();
    m_nDeviceID = int(lDeviceID);
    m_nChannel = nChannel;
    m_end = end;
    m_nRecordType = nType;
    m_nCounter = nCounter;
    m_nStream = nStream;
    m_pageCache.clear();
    m_nPagesReceived = 0;
    // No page exists until the first batch ends: -1 becomes 0 there, and both page buttons are
    // refused until then.
    m_nCurrentPage = -1;
    m_bFirstPage = true;
    m_bLastPage = true;
}

void CPlaybackRecordFace::onRecordSearched(long, long, Tavu_RecordInfo record, int nRes)
{
    // A result of -1 closes the batch. Six records in the first batch give page 0, one page
    // received and m_bLastPage false, as a full page may have a successor; a batch of four sets
    // m_bLastPage.
    if (nRes == -1) {
        m_pageCache.insert(m_nPagesReceived, m_currentRecords);
        ++m_nCurrentPage;
        ++m_nPagesReceived;
        m_bLastPage = m_currentRecords.size() < kPageSize;
        m_currentRecords.clear();
        return;
    }
    CRecordTimes::clamp(&record);
    const QString path = CRecordText::read(record.szFileName);
    // An invalid m_end switches the upper time limit off.
    if (path.isEmpty() || (m_end.isValid() && qint64(record.nBeginTime) > m_end.toSecsSinceEpoch()))
        return;
    // Only pictures of the panel's own query become tiles: other searches name record files.
    if (record.lDeviceID != m_nDeviceID || record.nChannel != m_nChannel)
        return;

    auto* tile = new CPlaybcakRecordFaceBtn(this, path);
    tile->setFixedSize(m_nTileWidth, m_nTileHeight);
    tile->setDate(QDateTime::fromSecsSinceEpoch(qint64(record.nBeginTime)));
    tile->setToolTip(tr("DBClick To Play"));
    m_pTileLayout->addWidget(tile);
    connect(tile, &CPlaybcakRecordFaceBtn::btnDBClickSignal, this, &CPlaybackRecordFace::onFaceBtnDBClick);
    m_currentRecords.append(record);
    if (m_nRecordType == 16)
        notePicture(tile->path());
}

void CPlaybackRecordFace::onClearRecordList()
{
    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    while (QLayoutItem* item = m_pTileLayout->takeAt(0)) {
        // The tile goes; its picture file stays for as long as a cached page can show it again.
        delete item->widget();
        delete item;
    }
    m_currentRecords.clear();
}

// Feeds the cached records back through onRecordSearched with result 0, which builds the tiles and
// fills m_currentRecords again. The caller clears the old tiles first, and the page cache is left
// unchanged.
void CPlaybackRecordFace::showCachedPage(int nPage)
{
    const QList<tagTavu_RecordInfo> records = m_pageCache.value(nPage);
    for (int i = 0; i < records.size() && i < kPageSize; ++i)
        onRecordSearched(0, 0, records.at(i), 0);
}

void CPlaybackRecordFace::onUpPageBtnClick()
{
    if (m_bFirstPage) {
        FancyMessageBox::showMessage(tr("First Page"));
        return;
    }
    --m_nCurrentPage;
    onClearRecordList();
    showCachedPage(m_nCurrentPage);
    m_bFirstPage = m_nCurrentPage == 0;
    m_bLastPage = false;
}

void CPlaybackRecordFace::onDownPageBtnClick()
{
    if (m_bLastPage) {
        FancyMessageBox::showMessage(tr("Last Page"));
        return;
    }
    onClearRecordList();
    // The newest page is on show, so the next one has to come from the device. The search starts a
    // second after the last picture, for example at 1001 after one at 1000, so that picture is not
    // found again. m_nCurrentPage is left alone, because onRecordSearched advances it when the
    // batch ends.
    if (m_nPagesReceived == m_nCurrentPage + 1) {
        const QList<tagTavu_RecordInfo> records = m_pageCache.value(m_nCurrentPage);
        if (!records.isEmpty() && m_nDeviceID != -1) {
            const QDateTime begin = QDateTime::fromSecsSinceEpoch(qint64(records.last().nBeginTime) + 1);
            emit searchNextPageRecord(m_nDeviceID, m_nChannel, begin, m_end, m_nRecordType, m_nCounter, m_nStream);
        }
        m_bFirstPage = false;
        return;
    }
    // The next page is already cached: with three pages received and page 0 on show, 3 differs
    // from 1 and page 1 is shown without a search.
    ++m_nCurrentPage;
    showCachedPage(m_nCurrentPage);
    if (m_nCurrentPage > 0)
        m_bFirstPage = false;
    if (m_nCurrentPage + 1 == m_nPagesReceived)
        m_bLastPage = true;
}

// The span runs from the tile's time to the end of the stored query, not to the next picture, and
// fields not set below go out as zero.
void CPlaybackRecordFace::onFaceBtnDBClick(QDateTime time)
{
    tagTavu_TimeRecordInfo span;
    std::memset(&span, 0, sizeof span);
    span.lDeviceID = m_nDeviceID;
    span.nChannel = m_nChannel;
    span.nRecordType = m_nRecordType;
    span.nBeginTime = time_t(time.toSecsSinceEpoch());
    span.nEndTime = time_t(m_end.toSecsSinceEpoch());
    qCDebug(lcPlayback) << "begin:" << qint64(span.nBeginTime) << "end:" << qint64(span.nEndTime);
    emit playRecords(QList<Tavu_TimeRecordInfo>() << span);
}

void CPlaybackRecordFace::onRecordTypeSearch(int) {}

void CPlaybackRecordFace::onPlayOrPause(int nIndex)
{
    CGlobalLogic::Instance()->pausePlaybackByWnd(GetWindowBaseIndex() + nIndex);
}

void CPlaybackRecordFace::StopPlayback(int nWndNo)
{
    CGlobalLogic::Instance()->stopPlaybackByWnd(nWndNo);
}

void CPlaybackRecordFace::onPreFrame(int nWndNo)
{
    CGlobalLogic::Instance()->playbackPreFrame(nWndNo);
}

void CPlaybackRecordFace::onNextFrame(int nWndNo)
{
    CGlobalLogic::Instance()->playbackNextFrame(nWndNo);
}

// Tiles have no selection to start, so playing begins with a double-click.
void CPlaybackRecordFace::onPlayRecord(int) {}

void CPlaybackRecordFace::onPlaybackFasted(int nIndex)
{
    CGlobalLogic::Instance()->fastPlaybackByWnd(GetWindowBaseIndex() + nIndex);
}

void CPlaybackRecordFace::onPlaybackSlowed(int nIndex)
{
    CGlobalLogic::Instance()->slowPlaybackByWnd(GetWindowBaseIndex() + nIndex);
}
