/*
 * Joins the video windows, transport strip, search tabs and three result panels into one page,
 * with CGlobalLogic doing the queries and playback. A search first stops playback and clears the
 * panels, then adds a pending key per query; reports from the library restart or remove that key,
 * and a timer drops keys that stay silent. Results go to the current panel, whose play signals
 * return here to start playback. Window numbers are absolute, counted from m_nBaseWndNo, while
 * several panel calls take an index from 0, so the conversion has to be kept at each call.
 */
#include "playback/cplaybackwidget.h"
#include "core/cseams.h"

#include "models/cdevicetreewidget.h"
#include "VideoWnd/cdisplaywidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "playback/cplaybackrecordface.h"
#include "playback/cplaybackrecordlist.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacksearchlocal.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/crecordtimes.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "widgets/crightcheck.h"
#include "widgets/ctabwidget.h"
#include "widgets/fancymessagebox.h"

#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cstring>

// Milliseconds a pending query may stay without a report before onQueryWatch gives it up. Each
// delivered record restarts the count, so a long search that keeps delivering isn't cut off.
int CPlaybackWidget::s_nQueryTimeoutMs = 60000;

namespace {

// The registry makes the page on first use of function 7, with the first playback window 256.
const bool cPlaybackWidgetRegistered = [] {
    // Runs during static initialisation and stores just the factory; the page itself is not built
    // until the registry calls the lambda.
    CFuncWidgetManager::setPageFactory(FunctionWidget_Playback, [](int functionId) -> QWidget* {
        return new CPlaybackWidget(nullptr, CFuncWidgetManager::firstPlayWindow(functionId));
    });
    return true;
}();

// The On state of an icon belongs to a checked button, so the first argument is the picture shown
// while the toggle is checked.
QIcon toggleIcon(const QString& checkedPicture, const QString& uncheckedPicture)
{
    QIcon icon;
    icon.addFile(CStyleManager::styleDir() + uncheckedPicture, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(CStyleManager::styleDir() + checkedPicture, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

QDateTime recordTime(time_t t)
{
    return QDateTime::fromSecsSinceEpoch(CRecordTimes::clamp(qint64(t)));
}

} // namespace

CPlaybackWidget::CPlaybackWidget(QWidget* parent, int baseIndex) : CDropWidget(parent)
{
    // Refers to the registration flag, which nothing else reads, so that the compiler doesn't warn
    // about an unused variable.
    Q_UNUSED(cPlaybackWidgetRegistered);
    setObjectName(QStringLiteral("MainWidget_CPlaybackWidget"));
    // The absolute number of the page's first window. With base 256 the window at index 3 is
    // number 259.
    m_nBaseWndNo = baseIndex;
    m_nActiveWndNo = baseIndex;
    m_bPictureShown = false;
    m_nSearchedRecordType = 0;
    setAcceptDrops(true);

    QGridLayout* layout = new QGridLayout(this);
    const int margin = scaled(3);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);

    m_pDisplay = new CDisplayWidget(this, 2, baseIndex, WindowCount);
    // Agrees with the toolbar's initial "Split 4", which is selected there without emitting a
    // change.
    m_pDisplay->setWindowMode(4);
    m_pDisplay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pDisplay->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    layout->addWidget(m_pDisplay, 0, 0);

    // Created without a parent; adding it to the layout makes the page its parent and owner. The
    // event filter is what turns a mouse release on it into a seek.
    m_pSlider = new QSlider(nullptr);
    m_pSlider->installEventFilter(this);
    m_pSlider->setOrientation(Qt::Horizontal);
    // The position scale shared by onPlayTimeChanged and onSeek: thousandths of the playback, so
    // 250 is a quarter of the way.
    m_pSlider->setRange(0, 1000);
    m_pSlider->setFixedHeight(scaled(18));
    layout->addWidget(m_pSlider, 1, 0);

    m_pToolBar = new CPlaybackToolBtnPanel(this);
    m_pToolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pToolBar->setFixedHeight(scaled(56));
    layout->addWidget(m_pToolBar, 2, 0);

    m_pSideToggle = new QToolButton(this);
    m_pSideToggle->setObjectName(QStringLiteral("ToggleButton"));
    m_pSideToggle->setToolTip(tr("Toggle"));
    m_pSideToggle->setCheckable(true);
    m_pSideToggle->setFixedWidth(scaled(9));
    m_pSideToggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pSideToggle->setIconSize(QSize(scaled(9), scaled(192)));
    m_pSideToggle->setIcon(toggleIcon(QStringLiteral("/icons/PanelLeftArrow.png"),
                                      QStringLiteral("/icons/PanelRightArrow.png")));
    // Spans seven rows: display, slider, toolbar, record toggle and the three result panels. A
    // further row in column 0 needs this span and that of the search tab raised too.
    layout->addWidget(m_pSideToggle, 0, 1, 7, 1);

    m_pRecordToggle = new QToolButton(this);
    m_pRecordToggle->setObjectName(QStringLiteral("ToggleButton"));
    m_pRecordToggle->setToolTip(tr("Toggle"));
    m_pRecordToggle->setCheckable(true);
    m_pRecordToggle->setFixedHeight(scaled(9));
    m_pRecordToggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRecordToggle->setIconSize(QSize(scaled(192), scaled(9)));
    m_pRecordToggle->setIcon(toggleIcon(QStringLiteral("/icons/PanelDownArrow.png"),
                                        QStringLiteral("/icons/PanelUpArrow.png")));
    layout->addWidget(m_pRecordToggle, 3, 0);

    m_pRecordList = new CPlaybackRecordList(baseIndex, this);
    m_pRecordTime = new CPlaybackRecordTime(baseIndex, this);
    m_pRecordFace = new CPlaybackRecordFace(baseIndex, this);
    // Each panel has its own row, 4 to 6, but hidden widgets take no space, so the visible one
    // sits directly under the toggle. All start hidden because the toggle starts unchecked.
    int row = 4;
    for (CPlaybackRecordBase* panel :
         {static_cast<CPlaybackRecordBase*>(m_pRecordList), static_cast<CPlaybackRecordBase*>(m_pRecordTime),
          static_cast<CPlaybackRecordBase*>(m_pRecordFace)}) {
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        panel->setFixedHeight(scaled(150));
        layout->addWidget(panel, row++, 0);
        panel->hide();
    }
    // Must match the toolbar's first entry, "File". The toolbar announced that entry in its own
    // constructor, before wire() connected this page to it.
    m_pCurrentPanel = m_pRecordList;
    m_pRecordToggle->setChecked(false);

    m_pSearchTab = new CTabWidget(this);
    m_pSearchTab->setObjectName(QStringLiteral("TabSearchRecord"));
    m_pSearchTab->setFixedWidth(scaled(220));
    m_pSearchDevice = new CPlaybackSearchDevice(m_pSearchTab);
    m_pSearchLocal = new CPlaybackSearchLocal(m_pSearchTab);
    m_pSearchTab->addTab(m_pSearchDevice, tr("Device"));
    m_pSearchTab->addTab(m_pSearchLocal, tr("Local"));
    m_pSearchTab->getTabBar()->setUsesScrollButtons(false);
    layout->addWidget(m_pSearchTab, 0, 2, 7, 1);

    m_pQueryWatch = new QTimer(this);
    connect(m_pQueryWatch, &QTimer::timeout, this, &CPlaybackWidget::onQueryWatch);

    // Comes last because it connects objects made throughout the constructor and asks both search
    // tabs for their trees.
    wire();
}

void CPlaybackWidget::wire()
{
    // The connections below use SIGNAL and SLOT strings, which Qt matches at run time: a changed
    // signature still compiles, but the connection fails with just a warning. When a signal or
    // slot is renamed or its parameters change, its strings here must follow.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    QObject* list = m_pRecordList;
    QObject* time = m_pRecordTime;
    QObject* face = m_pRecordFace;
    QObject* bar = m_pToolBar;
    QObject* dev = m_pSearchDevice;
    QObject* loc = m_pSearchLocal;

    connect(m_pSideToggle, SIGNAL(toggled(bool)), m_pSearchTab, SLOT(setHidden(bool)));
    connect(m_pRecordToggle, SIGNAL(toggled(bool)), this, SLOT(onToggleRecordPannel(bool)));
    connect(m_pDisplay, SIGNAL(activeWnd(int)), this, SLOT(onActiveWnd(int)));
    connect(m_pDisplay, SIGNAL(activeWnd(int)), time, SLOT(onChangeCurrentItem(int)));
    connect(m_pDisplay, SIGNAL(stop()), this, SLOT(onStopBtnClicked()));
    // All three panels are cleared, not just the current one, so a later switch of panel type
    // doesn't bring up results of an older search.
    connect(this, SIGNAL(preSearchRecord()), list, SLOT(onClearRecordList()));
    connect(this, SIGNAL(preSearchRecord()), time, SLOT(onClearRecordList()));
    connect(this, SIGNAL(preSearchRecord()), face, SLOT(onClearRecordList()));
    connect(this, SIGNAL(searchStateChanged(bool)), list, SLOT(onSearchStateChanged(bool)));
    // Ticking a channel checks the toggle, which opens the current result panel; clearing the
    // ticks closes it.
    connect(loc, SIGNAL(noticeHasSelectedChannels(bool)), m_pRecordToggle, SLOT(setChecked(bool)));
    connect(loc, SIGNAL(preSearchRecord()), this, SLOT(onSearchRecord_CloseAllPlayBack()));
    connect(dev, SIGNAL(preSearchRecord()), this, SLOT(onSearchRecord_CloseAllPlayBack()));
    // A question asked by signal: the slot writes its answer into the referenced bool. This works
    // because a direct call finishes before the emit returns, so sender and receiver must stay in
    // the same thread.
    connect(dev, SIGNAL(isDownloading(bool&)), list, SLOT(onIsDownloading(bool&)));
    connect(dev, SIGNAL(isSearching(bool&)), this, SLOT(onIsSearching(bool&)));
    connect(dev, SIGNAL(recordTypeSearch(int)), list, SLOT(onRecordTypeSearch(int)));
    connect(dev, SIGNAL(recordTypeSearch(int)), time, SLOT(onRecordTypeSearch(int)));
    connect(dev, SIGNAL(recordTypeSearch(int)), this, SLOT(onRecordTypeSearch(int)));
    connect(dev, SIGNAL(noticeHasSelectedChannels(bool)), m_pRecordToggle, SLOT(setChecked(bool)));
    connect(loc, SIGNAL(queryRecord(long,int,QDateTime,QDateTime,int)), this,
            SLOT(onQueryLocalRecord(long,int,QDateTime,QDateTime,int)));
    connect(dev, SIGNAL(queryRecord(long,int,QDateTime,QDateTime,int,int,int)), this,
            SLOT(onQueryDeviceRecord(long,int,QDateTime,QDateTime,int,int,int)));
    // Only the current result panel receives the results (the list panel first); the connection
    // moves with the panel type.
    connect(logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), list,
            SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int)));
    // Unlike the panel's connection, this one stays in place when the panel type changes, since
    // the pending keys must be kept up to date whichever panel shows the results.
    connect(logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), this,
            SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int)));
    connect(list, SIGNAL(playPicture(char*)), this, SLOT(onPlayPicture(char*)));
    connect(list, SIGNAL(playAlarmRecord(Tavu_RecordInfo)), this, SLOT(onPlaybackAlarmRecord(Tavu_RecordInfo)));
    connect(list, SIGNAL(playRecords(QList<Tavu_RecordInfo>)), this,
            SLOT(onPlaybackRecordsByFile(QList<Tavu_RecordInfo>)));
    connect(time, SIGNAL(playRecords(int,QList<Tavu_RecordInfo>,QDateTime)), this,
            SLOT(onPlaybackRecordsByTime(int,QList<Tavu_RecordInfo>,QDateTime)));
    connect(time, SIGNAL(currentItemChanged(int)), this, SLOT(onActiveWnd(int)));
    connect(m_pSearchTab, SIGNAL(currentChanged(int)), this, SLOT(onToggleSearchPannelSource(int)));
    // The target is a signal, so the display sends the request on as its own changeWindowMode.
    connect(this, SIGNAL(emitChangeWindowMode(int)), m_pDisplay, SIGNAL(changeWindowMode(int)));
    connect(logic, SIGNAL(playbackStoped(bool,long,int,int)), this, SLOT(onStoped(bool,long,int,int)));
    connect(logic, SIGNAL(emitChangedStopedStyle(bool)), bar, SIGNAL(emitChangedStopedStyle(bool)));
    connect(logic, SIGNAL(emitChangedPausedStyle(bool)), bar, SIGNAL(emitChangedPausedStyle(bool)));
    connect(logic, SIGNAL(playbackSlowedSpeed(int)), bar, SLOT(onSlowedSpeed(int)));
    connect(logic, SIGNAL(playbackFastedSpeed(int)), bar, SLOT(onFastedSpeed(int)));
    connect(this, SIGNAL(playbackSlowedSpeed(int)), bar, SLOT(onSlowedSpeed(int)));
    connect(this, SIGNAL(playbackFastedSpeed(int)), bar, SLOT(onFastedSpeed(int)));
    connect(this, SIGNAL(emitChangedStopedStyle(bool)), bar, SIGNAL(emitChangedStopedStyle(bool)));
    connect(this, SIGNAL(emitChangedPausedStyle(bool)), bar, SIGNAL(emitChangedPausedStyle(bool)));
    connect(this, SIGNAL(emitChangedPausedStyleFrame(bool)), bar, SIGNAL(emitChangedPausedStyleFrame(bool)));
    connect(m_pDisplay, SIGNAL(fullScreenChanged(bool,int)), bar, SLOT(onFullScreenChanged(bool,int)));
    connect(logic, SIGNAL(playbackTimePos(long,long,long)), this, SLOT(onPlayTimeChanged(long,long,long)));
    connect(bar, SIGNAL(playOrPause()), this, SLOT(onPlayOrPause()));
    connect(bar, SIGNAL(stop()), this, SLOT(onStopBtnClicked()));
    connect(bar, SIGNAL(nextFrame()), this, SLOT(onNextFrame()));
    connect(bar, SIGNAL(preFrame()), this, SLOT(onPreFrame()));
    connect(bar, SIGNAL(slow()), this, SLOT(onSlowBtnClicked()));
    connect(bar, SIGNAL(fast()), this, SLOT(onFastBtnClicked()));
    connect(m_pSearchTab, SIGNAL(currentChanged(int)), list, SLOT(onGetRecordSource(int)));
    connect(logic, SIGNAL(openPlaybackRsp(int,long)), m_pDisplay, SLOT(onOpenVideo(int,long)));
    connect(logic, SIGNAL(closePlayBackRsp(int)), m_pDisplay, SLOT(onCloseVideo(int)));
    connect(bar, SIGNAL(emitPlayLocalFile(QString)), this, SLOT(onPlayLocalFile(QString)));
    connect(this, SIGNAL(emitclosePlayWnd(int)), m_pDisplay, SLOT(onCloseVideo(int)));
    connect(this, SIGNAL(emitChangeDevicesTree(int)), m_pSearchLocal->deviceTree(),
            SLOT(onChangeDeviceTreeStatue(int)));
    connect(this, SIGNAL(emitChangeDevicesTree(int)), m_pSearchDevice->deviceTree(),
            SLOT(onChangeDeviceTreeStatue(int)));
    connect(this, SIGNAL(emitChangeDevicesTree(int)), bar, SLOT(onPlaySourceChanged(int)));
    connect(list, SIGNAL(playbackStoped(bool)), bar, SIGNAL(emitChangedStopedStyle(bool)));
    connect(list, SIGNAL(playbackPaused(bool)), bar, SIGNAL(emitChangedPausedStyle(bool)));
    connect(this, SIGNAL(emitChangeLocalStyle()), bar, SLOT(onLocalStyle()));
    connect(this, SIGNAL(emitChangeRemoteStyle()), bar, SLOT(onRemoteStyle()));
    connect(bar, SIGNAL(emitChangeRecordPanelType(int)), this, SLOT(onToggleRecordPanelType(int)));
    connect(bar, SIGNAL(changeWindowMode(int)), m_pDisplay, SIGNAL(changeWindowMode(int)));
    // Both search tabs learn the panel type, though just one is in front, so the limits tied to it
    // hold after a switch of tab as well.
    connect(bar, SIGNAL(emitChangeRecordPanelType(int)), loc, SLOT(onChangeRecordPannelType(int)));
    connect(bar, SIGNAL(emitChangeRecordPanelType(int)), dev, SLOT(onChangeRecordPannelType(int)));
    connect(this, SIGNAL(emitPlayRecord(int)), list, SLOT(onPlayRecord(int)));
    connect(bar, SIGNAL(changeSelectAllState(int)), list, SLOT(onSelectAllChanged(int)));
    connect(bar, SIGNAL(download()), list, SLOT(onDownloadBySelect()));
    connect(bar, SIGNAL(changeSynPlayState(int)), time, SLOT(onSynPlayStateChanged(int)));
    connect(bar, SIGNAL(emitMaximizeWindow(bool)), m_pDisplay, SLOT(onShowFullScreen(bool)));
    connect(m_pDisplay, SIGNAL(setWndModeNum()), bar, SLOT(onSetWndModeNum()));
    // Further pages asked for by the face panel go through the same slot as the Device tab's
    // queries and are tracked in the same way. The next connection also shows the face panel the
    // tab's own queries.
    connect(face, SIGNAL(searchNextPageRecord(long,int,QDateTime,QDateTime,int,int,int)), this,
            SLOT(onQueryDeviceRecord(long,int,QDateTime,QDateTime,int,int,int)));
    connect(dev, SIGNAL(queryRecord(long,int,QDateTime,QDateTime,int,int,int)), face,
            SLOT(onQueryDeviceRecord(long,int,QDateTime,QDateTime,int,int,int)));
    connect(face, SIGNAL(playRecords(QList<Tavu_TimeRecordInfo>)), this,
            SLOT(onPlaybackRecordsByTime(QList<Tavu_TimeRecordInfo>)));
}

int CPlaybackWidget::GetBaseWndID() const
{
    return m_nBaseWndNo;
}

int CPlaybackWidget::GetActiveWndNo() const
{
    return m_nActiveWndNo;
}

// Keeps the number from falling below the page's first window: with base 256, a 3 becomes 256.
// There is no upper limit here, so the caller has to stay within the page's windows.
void CPlaybackWidget::SetActiveWndNo(int n)
{
    m_nActiveWndNo = n < m_nBaseWndNo ? m_nBaseWndNo : n;
}

// Just the first two flags have an effect. The second one means that something is playing, so true
// gives the button its Pause look.
void CPlaybackWidget::setPlayBtnEnabled(bool bStop, bool bPlay, bool, bool, bool, bool)
{
    emit emitChangedStopedStyle(bStop);
    emit emitChangedPausedStyle(bPlay);
}

// Both limits must hold. The first counts UTF-16 units and is a cheap early exit, the second
// counts the bytes really stored: a name of 60 characters with three bytes each has 180 bytes and
// is refused. sizeof doesn't evaluate its operand, so the null pointer is never followed.
bool CPlaybackWidget::fitsRecordFileName(const QString& strPath)
{
    // The name field holds 108 bytes including the terminating zero.
    return strPath.size() < 109
        && strPath.toLocal8Bit().size() < static_cast<int>(sizeof(static_cast<tagTavu_RecordInfo*>(nullptr)->szFileName));
}

// Device 5 with channel 2 gives "5_2". The key names a channel, not a query, so the same key can
// be pending several times at once.
QString CPlaybackWidget::searchingKey(long lDeviceID, int nChannel)
{
    return QStringLiteral("%1_%2").arg(lDeviceID).arg(nChannel);
}

QStringList CPlaybackWidget::searchingKeys() const
{
    QStringList keys;
    for (const PendingQuery& query : m_searchingKeys)
        keys << query.key;
    return keys;
}

// ---- query tracking ----

void CPlaybackWidget::addSearchingKey(const QString& key)
{
    PendingQuery query;
    query.key = key;
    // Measures the silence since the query was sent or last delivered something.
    query.quiet.start();
    m_searchingKeys.append(query);
    // Checks four times per timeout, but at least every second and at most every 10 ms: the
    // default 60000 gives 15000, cut to 1000, and a timeout of 200 gives 50.
    if (!m_pQueryWatch->isActive())
        m_pQueryWatch->start(qBound(10, s_nQueryTimeoutMs / 4, 1000));
    // Announced on the step from none to one; further queries of the same search don't repeat it.
    if (m_searchingKeys.size() == 1)
        emit searchStateChanged(true);
}

// Takes out a single entry, the newest or the oldest with this key. For the keys A, B, A the
// newest A is at index 2 and the oldest at index 0. Returns false if there is none. It stops the
// timer when the list runs empty but leaves searchStateChanged(false) to the caller.
bool CPlaybackWidget::removeSearchingKey(const QString& key, bool bNewest)
{
    const int count = m_searchingKeys.size();
    for (int i = 0; i < count; ++i) {
        const int at = bNewest ? count - 1 - i : i;
        if (m_searchingKeys.at(at).key == key) {
            m_searchingKeys.removeAt(at);
            if (m_searchingKeys.isEmpty())
                m_pQueryWatch->stop();
            return true;
        }
    }
    return false;
}

// Drops the queries that have been silent for the whole timeout, so that one lost answer can't
// keep the page in the searching state.
void CPlaybackWidget::onQueryWatch()
{
    bool dropped = false;
    // Runs from the back, so a removal doesn't shift the entries still to be looked at.
    for (int i = m_searchingKeys.size() - 1; i >= 0; --i) {
        if (m_searchingKeys.at(i).quiet.hasExpired(s_nQueryTimeoutMs)) {
            m_searchingKeys.removeAt(i);
            dropped = true;
        }
    }
    if (m_searchingKeys.isEmpty()) {
        m_pQueryWatch->stop();
        // Emitted when this very pass emptied the list, so a late tick on a list already empty
        // stays quiet.
        if (dropped)
            emit searchStateChanged(false);
    }
}

void CPlaybackWidget::onQueryLocalRecord(long lDeviceID, int nChannel, const QDateTime& begin, const QDateTime& end,
                                         int nType)
{
    // The key is entered before the library is asked, so a report that came during the call would
    // already find it. Negative device ids are passed on but not tracked.
    if (lDeviceID >= 0)
        addSearchingKey(searchingKey(lDeviceID, nChannel));
    CGlobalLogic::Instance()->queryLocalRecordByChannel(lDeviceID, nChannel, begin, end, nType);
}

void CPlaybackWidget::onQueryDeviceRecord(long lDeviceID, int nChannel, const QDateTime& begin,
                                          const QDateTime& end, int nType, int nCounter, int nStream)
{
    // Picture tile queries are sent but not tracked, so they don't make the page count as
    // searching.
    const bool tracked = lDeviceID >= 0 && nType != CPlaybackSearchDevice::PictureTileCode;
    const QString key = searchingKey(lDeviceID, nChannel);
    if (tracked)
        addSearchingKey(key);
    const int result = CGlobalLogic::Instance()->queryDeviceRecordByChannel(lDeviceID, nChannel, begin, end, nType,
                                                                            nCounter, nStream);
    // A query the library refused may never be answered: it must not hold up later searches. A
    // channel its device user may not play back is told once for the whole search.
    CRightCheck::refusedOnce(result);
    // Takes back the newest entry with this key, the one added above, while an earlier query for
    // the same channel stays pending. The end of the search is announced if that removal succeeded
    // and nothing else is left.
    if (tracked && result <= 0 && removeSearchingKey(key, true) && m_searchingKeys.isEmpty())
        emit searchStateChanged(false);
}

// Follows the progress of the pending queries. A positive nFlag is a delivery and keeps the query
// alive; zero or less ends it.
void CPlaybackWidget::onRecordSearched(long lDeviceID, long nChannel, Tavu_RecordInfo, int nFlag)
{
    const QString key = searchingKey(lDeviceID, int(nChannel));
    if (nFlag > 0) {
        // A query that still delivers is alive.
        for (PendingQuery& query : m_searchingKeys) {
            if (query.key == key) {
                query.quiet.restart();
                // Just the oldest entry with this key is refreshed, the same one that the end
                // report removes below.
                break;
            }
        }
        return;
    }
    removeSearchingKey(key, false);
    // Tests the list, not whether a key was removed, so an end report for an untracked query also
    // emits this when nothing is pending. Receivers have to accept a repeated false.
    if (m_searchingKeys.isEmpty())
        emit searchStateChanged(false);
}

void CPlaybackWidget::onIsSearching(bool& bSearching)
{
    bSearching = !m_searchingKeys.isEmpty();
}

void CPlaybackWidget::onRecordTypeSearch(int nType)
{
    m_nSearchedRecordType = nType;
}

// First step of a search, raised by either tab before its queries. It runs to its end before the
// tab goes on, so the panels are empty when the first result arrives.
void CPlaybackWidget::onSearchRecord_CloseAllPlayBack()
{
    for (int wnd = m_nBaseWndNo; wnd < m_nBaseWndNo + SearchStopWindows; ++wnd) {
        // A picture is not a playback, so its window is closed directly. The flag covers the whole
        // loop and is therefore reset after it.
        if (m_bPictureShown)
            m_pDisplay->onCloseVideo(wnd);
        else
            m_pCurrentPanel->StopPlayback(wnd);
    }
    m_bPictureShown = false;
    // Sent after the windows have stopped, so the panels don't lose their records while these are
    // still playing.
    emit preSearchRecord();
}

// ---- result panels ----

void CPlaybackWidget::onToggleRecordPanelType(int nType)
{
    // An unknown type returns from the switch before anything has changed.
    CPlaybackRecordBase* chosen = nullptr;
    switch (nType) {
    case 0: chosen = m_pRecordList; break;
    case 1: chosen = m_pRecordTime; break;
    case 2: chosen = m_pRecordFace; break;
    default: return;
    }
    // Asks whether the panel would be visible if the page were, so the switch also works while the
    // page is hidden. If the user has folded the panel area away it stays folded, and
    // onToggleRecordPannel later opens the new current panel.
    if (m_pCurrentPanel->isVisibleTo(this)) {
        for (CPlaybackRecordBase* panel :
             {static_cast<CPlaybackRecordBase*>(m_pRecordList), static_cast<CPlaybackRecordBase*>(m_pRecordTime),
              static_cast<CPlaybackRecordBase*>(m_pRecordFace)})
            panel->setVisible(panel == chosen);
    }
    // The seek slider belongs to the list panel. onPlayTimeChanged reads its visibility, so hiding
    // it changes that slot's behaviour as well.
    m_pSlider->setVisible(nType == 0);
    m_pCurrentPanel = chosen;

    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (CPlaybackRecordBase* panel :
         {static_cast<CPlaybackRecordBase*>(m_pRecordList), static_cast<CPlaybackRecordBase*>(m_pRecordTime),
          static_cast<CPlaybackRecordBase*>(m_pRecordFace)}) {
        if (panel == chosen)
            continue;
        // Disconnecting a panel that wasn't connected does nothing, so both others can be treated
        // alike without knowing which one was current.
        disconnect(logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), panel,
                   SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int)));
        disconnect(this, SIGNAL(emitPlayRecord(int)), panel, SLOT(onPlayRecord(int)));
    }
    // UniqueConnection keeps a repeated choice of the same type from connecting twice, which would
    // enter each result twice.
    connect(logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), chosen,
            SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int)), Qt::UniqueConnection);
    connect(this, SIGNAL(emitPlayRecord(int)), chosen, SLOT(onPlayRecord(int)), Qt::UniqueConnection);
}

void CPlaybackWidget::onToggleRecordPannel(bool bVisible)
{
    m_pCurrentPanel->setVisible(bVisible);
}

void CPlaybackWidget::onToggleSearchPannelSource(int nTab)
{
    if (nTab < 0)
        return;
    // Tab 0, Device, gives source 1, and the Local tab gives source 0. Both trees and the toolbar
    // receive it.
    emit emitChangeDevicesTree(nTab == 0 ? 1 : 0);
}

// ---- active window ----

void CPlaybackWidget::resetSpeedDisplay()
{
    // 1024 is normal speed, and each slot knows it, so both buttons return to their plain
    // pictures.
    emit playbackFastedSpeed(1024);
    emit playbackSlowedSpeed(1024);
}

void CPlaybackWidget::onActiveWnd(int nIndex)
{
    // The parameter is an index within the page, as sent by the display and the time panel; from
    // here on the absolute number is used.
    SetActiveWndNo(m_nBaseWndNo + nIndex);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    int kind = 0;
    const int state = logic->getPlaybackStaus(m_nActiveWndNo, &kind);
    // For kinds 2 and 3 the controls follow the reported state. States without a branch leave them
    // as they were, and any other kind resets slider, speed and Play look.
    if (kind == 2 || kind == 3) {
        if (state == 0 || state == -23) {
            setPlayBtnEnabled(true, true);
            m_pSlider->setValue(0);
            resetSpeedDisplay();
        } else if (state == 1) {
            setPlayBtnEnabled(true, true);
            const int speed = logic->getPlaySpeed(m_nActiveWndNo);
            if (speed > 0) {
                // One speed code goes to both slots, since each picks out its own range: 2048
                // changes the Fast picture, 512 the Slow one.
                emit playbackFastedSpeed(speed);
                emit playbackSlowedSpeed(speed);
            }
        } else if (state == 2 || state == 4) {
            setPlayBtnEnabled(true, false);
        }
    } else {
        m_pSlider->setValue(0);
        setPlayBtnEnabled(true, false);
        resetSpeedDisplay();
    }
    // The display gets the index, not the absolute number.
    m_pDisplay->onActiveWnd(nIndex);
}

// ---- playing ----

void CPlaybackWidget::showChannelPlaying(long lDeviceID, int nChannel)
{
    // Channels count from 0 inside the program and from 1 for the user, so channel 0 is reported
    // as 1.
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    FancyMessageBox::showMessage(tr("Device %1 channel %2 is playing, close this channel first please")
                                     .arg(CRecordText::read(info.szDevName))
                                     .arg(nChannel + 1));
}

// Starts the records from the list panel in the active window. A remote channel already on display
// is refused before anything starts; the check ends at the first record with nRemote 0.
void CPlaybackWidget::onPlaybackRecordsByFile(QList<Tavu_RecordInfo> records)
{
    for (const Tavu_RecordInfo& record : records) {
        if (record.nRemote == 0)
            break;
        if (m_pDisplay->IsChannelPlaying(record.lDeviceID, record.nChannel)) {
            showChannelPlaying(record.lDeviceID, record.nChannel);
            return;
        }
    }
    // The invalid QDateTime means that no start position is given. A result below 1 is a failure,
    // and its code goes to refusedOnce.
    const int started = CGlobalLogic::Instance()->startPlayback(m_nActiveWndNo, records, QDateTime());
    if (started < 1) {
        CRightCheck::refusedOnce(started);
        setPlayBtnEnabled(true, false);
        return;
    }
    // The window that plays stays the active one, so that the transport buttons, the speed
    // display and the slider act on it (moving on to the next, empty window left them acting on
    // nothing); another window is chosen by clicking it.
    setPlayBtnEnabled(true, true);
    // The time panel is told even while the list is shown, so it knows the records of this window
    // when position reports arrive. It takes the index within the page.
    m_pRecordTime->onPlayRecordsDirect(m_nActiveWndNo - m_nBaseWndNo, records);
}

// Plays a single record like onPlaybackRecordsByFile, but passes its begin time as the start
// position.
void CPlaybackWidget::onPlaybackAlarmRecord(Tavu_RecordInfo record)
{
    if (record.nRemote != 0 && m_pDisplay->IsChannelPlaying(record.lDeviceID, record.nChannel)) {
        showChannelPlaying(record.lDeviceID, record.nChannel);
        return;
    }
    const QList<Tavu_RecordInfo> records{record};
    const int started =
        CGlobalLogic::Instance()->startPlayback(m_nActiveWndNo, records, recordTime(record.nBeginTime));
    if (started < 1) {
        CRightCheck::refusedOnce(started);
        setPlayBtnEnabled(true, false);
        return;
    }
    setPlayBtnEnabled(true, true);
    m_pRecordTime->onPlayRecordsDirect(m_nActiveWndNo - m_nBaseWndNo, records);
}

// The window comes from the time panel's index, not from the active window, so several rows can
// each start in their own window.
void CPlaybackWidget::onPlaybackRecordsByTime(int nIndex, QList<Tavu_RecordInfo> records, QDateTime start)
{
    const int started = CGlobalLogic::Instance()->startPlayback(m_nBaseWndNo + nIndex, records, start);
    CRightCheck::refusedOnce(started);
    setPlayBtnEnabled(true, started >= 1);
}

// Overload for the face panel's time spans. A failed start leaves the transport buttons as they
// are.
void CPlaybackWidget::onPlaybackRecordsByTime(QList<Tavu_TimeRecordInfo> spans)
{
    const int started = CGlobalLogic::Instance()->startPlayback(m_nActiveWndNo, spans, QDateTime());
    if (started >= 1)
        setPlayBtnEnabled(true, true);
    else
        CRightCheck::refusedOnce(started);
}

void CPlaybackWidget::onOpenFile()
{
    // Asked before the dialog opens, so the user doesn't pick a file for a window that can't take
    // it.
    if (m_pDisplay->IsCurrentWndPlaying()) {
        FancyMessageBox::showMessage(tr("this window is playing, please close video first"));
        return;
    }
    const QString path = CSeams::get().chooseFile(this, tr("Open File"), QString(),
                                                  tr("Record File") + tr("(*.h264 *.h265 *.h265x *.avi)"), false);
    if (path.isEmpty())
        return;
    if (!fitsRecordFileName(path)) {
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
        return;
    }
    onPlayLocalFile(path);
}

void CPlaybackWidget::onPlayLocalFile(QString strPath)
{
    // Checked again here because the path can also arrive by the toolbar's signal, and the memcpy
    // below relies on it.
    if (!fitsRecordFileName(strPath)) {
        FancyMessageBox::showMessage(tr("Open file failed, the record file path was too long"));
        return;
    }
    Tavu_RecordInfo record;
    // Also supplies the terminating zero: at most 107 bytes are copied into the 108-byte name
    // field.
    std::memset(&record, 0, sizeof record);
    record.nRemote = 0;
    record.nFileSize = strPath.size();
    const QByteArray path = strPath.toLocal8Bit();
    std::memcpy(record.szFileName, path.constData(), size_t(path.size()));
    CGlobalLogic::Instance()->startPlayback(m_nActiveWndNo, QList<Tavu_RecordInfo>{record}, QDateTime());
}

void CPlaybackWidget::onPlayPicture(char* szPath)
{
    // Remembered because stopping a playback doesn't remove a picture: Stop and the next search
    // look at this flag and close the window.
    m_bPictureShown = true;
    m_pDisplay->showPlaybackPicture(m_nActiveWndNo, szPath);
}

void CPlaybackWidget::onPlayByTime(const QDateTime&) {}

// ---- transport ----

void CPlaybackWidget::onPlayOrPause()
{
    int kind = 0;
    const int state = CGlobalLogic::Instance()->getPlaybackStaus(m_nActiveWndNo, &kind);
    // In these two states the current panel starts its record for this window; in the others the
    // click toggles between pause and play.
    if (state == 3 || state == 0) {
        m_pCurrentPanel->onPlayRecord(m_nActiveWndNo - m_nBaseWndNo);
        return;
    }
    // The speed pictures go back to normal before the toggle, whatever speed was shown.
    emit playbackSlowedSpeed(1024);
    emit playbackFastedSpeed(1024);
    m_pCurrentPanel->onPlayOrPause(m_nActiveWndNo - m_nBaseWndNo);
}

void CPlaybackWidget::onStopBtnClicked()
{
    if (m_bPictureShown)
        m_pDisplay->onCloseVideo(m_nActiveWndNo);
    // StopPlayback takes the absolute window number, while onPlayRecord and the speed calls get
    // the index within the page.
    m_pCurrentPanel->StopPlayback(m_nActiveWndNo);
}

// Makes the given window the active one, and it stays active afterwards.
void CPlaybackWidget::onStopPlayBackVideo(int nWndNo)
{
    SetActiveWndNo(nWndNo);
    onStopBtnClicked();
}

void CPlaybackWidget::onNextFrame()
{
    // Stepping holds the playback at a frame, so the button offers Play again.
    emit emitChangedPausedStyleFrame(false);
    m_pCurrentPanel->onNextFrame(m_nActiveWndNo);
}

void CPlaybackWidget::onPreFrame()
{
    emit emitChangedPausedStyleFrame(false);
    // Stepping back is asked of the library directly, whereas stepping forward goes through the
    // current panel.
    CGlobalLogic::Instance()->playbackPreFrame(m_nActiveWndNo);
}

void CPlaybackWidget::onSlowBtnClicked()
{
    m_pCurrentPanel->onPlaybackSlowed(m_nActiveWndNo - m_nBaseWndNo);
}

void CPlaybackWidget::onFastBtnClicked()
{
    m_pCurrentPanel->onPlaybackFasted(m_nActiveWndNo - m_nBaseWndNo);
}

// ---- positions ----

void CPlaybackWidget::onPlayTimeChanged(long nWnd, long nPos, long nTime)
{
    // Position -1 is the end of the playback: the window is closed, and the transport controls
    // change just if it was the active one.
    if (nPos == -1) {
        emit emitclosePlayWnd(int(nWnd));
        if (nWnd == m_nActiveWndNo) {
            emit emitChangedStopedStyle(true);
            // With the slider visible the button returns to Play; with it hidden it keeps the
            // Pause look.
            emit emitChangedPausedStyle(!m_pSlider->isVisible());
            m_pSlider->setValue(0);
        }
        return;
    }
    // The time panel follows each window that reports, the slider follows the active one.
    m_pRecordTime->setItemCurrentTime(int(nWnd - m_nBaseWndNo), QDateTime::fromSecsSinceEpoch(CRecordTimes::clamp(qint64(nTime))));
    if (m_pSlider->isVisible() && nWnd == m_nActiveWndNo)
        m_pSlider->setValue(int(nPos));
}

// Seeks on mouse release and not on a change of value, because onPlayTimeChanged also sets the
// slider and would otherwise seek with each position report. On a slider 500 pixels wide a release
// at x = 125 gives 0.25 and, with the range 0 to 1000, the value 250. The width test prevents a
// division by zero.
bool CPlaybackWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSlider && event->type() == QEvent::MouseButtonRelease && m_pSlider->width() > 0) {
        const QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        // A release dragged beyond the slider's ends seeks to the end it left by.
        const double fraction = qBound(0.0, double(mouse->x()) / m_pSlider->width(), 1.0);
        const int value =
            m_pSlider->minimum() + int(double(m_pSlider->maximum() - m_pSlider->minimum()) * fraction);
        if (value != m_pSlider->value()) {
            m_pSlider->setValue(value);
            onSeek(value);
        }
    }
    // The release is passed on, so the slider also ends its own drag.
    return CDropWidget::eventFilter(watched, event);
}

void CPlaybackWidget::onSeek(int nPos)
{
    // Cut off at 0 before the cast, since a negative number would turn into a huge unsigned
    // position.
    CGlobalLogic::Instance()->seekPlaybackByWnd(m_nActiveWndNo, static_cast<unsigned long>(qMax(0, nPos)));
}

// ---- library reports ----

void CPlaybackWidget::onStoped(bool bFlag, long lDeviceID, int nChannel, int nWndNo)
{
    // True reports an end: the window closes and the speed pictures return to normal.
    if (bFlag) {
        m_pDisplay->onCloseVideo(nWndNo);
        emit playbackSlowedSpeed(1024);
        emit playbackFastedSpeed(1024);
        return;
    }
    // The reported window plays again: mark that window open, with the device and the channel.
    const long key = lDeviceID | long(int(unsigned(nChannel) << 24));
    // The key carries the channel above the lower 24 bits: device 5 with channel 2 is 0x02000005.
    // A device id must therefore stay below 2 to the power of 24, or it would run into the
    // channel. The shift is done unsigned, so channels from 128 up don't overflow a signed int.
    m_pDisplay->onOpenVideo(nWndNo, key);
}
