/*
 * Keeps one tagTavu_ProjectInfo record in step with the editor's controls. initProject fills the
 * record first and the controls from it. Binding and unbinding change the record's window entries
 * at once, together with the window labels, whereas name, stay time and split live in the controls
 * until checkAndStore has checked them and copies them over. There m_nProjectID decides between
 * appending (below 0) and editing a stored project. After a successful store onSave closes the
 * editor, while onContinue goes on with a new project.
 */
#include "VideoWnd/ctourprojectconfig.h"

#include "widgets/cboxdialoglook.h"
#include "models/cdevicetreewidget.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "VideoWnd/ctourconfigwidget.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// The number of entries walked in a record's stWnd. It is larger than the 16 windows the editor
// offers, so clearing and duplicate checks also reach entries beyond the current split.
const int kRecordWindows = 64;

// Only the lowest bit of bValid decides: 1 and 3 count as bound, 0 and 2 as free.
bool isBound(const tagTavu_WndChannel& entry)
{
    return (entry.bValid & 1) != 0;
}

} // namespace

// The record starts zeroed and the id at -1, so until initProject loads a project a save would
// append. The flag mask below keeps neither the dialog nor the frameless bit given to QDialog
// here; without a window type Qt embeds the editor in its parent as a child widget.
CTourProjectConfig::CTourProjectConfig(QWidget* parent, int nGroupID)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_pProject(new tagTavu_ProjectInfo)
{
    // A panel inside the project grid rather than a window of its own.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) & Qt::WindowStaysOnTopHint);

    std::memset(m_pProject, 0, sizeof *m_pProject);
    m_pProject->nGroupID = nGroupID;
    m_nGroupID = nGroupID;
    m_nProjectID = -1;

    const int oneWindow = CMainIni::_nOneWndTourTime;

    setObjectName(QStringLiteral("BoxDialog_CTourProjectConfig"));
    setStyleSheet(QStringLiteral("#BoxDialog_CTourProjectConfig{background-color:rgb(245,245,245);"
                                 "font-family:Microsoft YaHei;font-size:14px;border:1px solid rgb(238,238,238);}"));
    setWindowTitle(tr("Tour Config"));
    setMinimumSize(800, 480);
    setMaximumSize(800, 480);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(scaled(20), scaled(40), scaled(20), scaled(20));

    grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pNameEdit->setMaxLength(scaled(32));
    grid->addWidget(m_pNameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("StayTime:"), this), 0, 2);
    m_pStayTimeEdit = new QLineEdit(this);
    m_pStayTimeEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // The upper limit is ten times the least time for 16 bound windows: at 5 seconds per window,
    // 16 * 5 * 10 = 800. The real lower limit depends on how many windows are bound, so
    // checkAndStore tests it.
    m_pStayTimeEdit->setValidator(new QIntValidator(0, MaxWindows * oneWindow * 10, m_pStayTimeEdit));
    grid->addWidget(m_pStayTimeEdit, 0, 3);
    grid->addWidget(new QLabel(tr("(Seconds)"), this), 0, 4);

    m_pDeviceTree = new CDeviceTreeWidget(this, DeviceTree_Tour);
    m_pDeviceTree->setMinimumSize(200, 200);
    m_pDeviceTree->setMaximumWidth(200);
    m_pDeviceTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    grid->addWidget(m_pDeviceTree, 0, 5, 2, 2);

    m_pVideoWnd = new CVideoWnd(this);
    m_pVideoWnd->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    m_pVideoWnd->Init(WND_TYPE_TOUR, MaxWindows, 6);
    // Each tour window holds a video frame with a GL context of its own: the manager makes the
    // windows when a split first needs them, not all sixteen up front.
    m_pVideoWnd->SetShowWndNum(4);
    m_pVideoWnd->SetActiveWnd(0);
    m_pVideoWnd->setWndProportionEnable(true);
    grid->addWidget(m_pVideoWnd, 1, 0, 1, 5);

    // The largest split equals MaxWindows, and the 6 passed to the panel has to match the number
    // of entries here.
    int splits[] = {1, 4, 6, 8, 9, 16};
    m_pToolPanel = new CVToolBtnPanel(splits, 6, this, 1);
    m_pToolPanel->setObjectName(QStringLiteral("VToolBtnPanel"));
    m_pToolPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pToolPanel->setMaximumHeight(50);
    grid->addWidget(m_pToolPanel, 3, 0, 1, 4);

    auto* row = new QHBoxLayout;
    auto* left = new QFrame(this);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(left);
    m_pContinueButton = new QToolButton(this);
    m_pContinueButton->setText(tr("Save And Continue"));
    m_pContinueButton->setMinimumSize(scaled(120), scaled(30));
    m_pSaveButton = new QToolButton(this);
    m_pSaveButton->setText(tr("Save"));
    m_pSaveButton->setFixedSize(scaled(75), scaled(30));
    m_pCancelButton = new QToolButton(this);
    m_pCancelButton->setText(tr("Cancel"));
    m_pCancelButton->setFixedSize(scaled(75), scaled(30));
    for (QToolButton* button : {m_pContinueButton, m_pSaveButton, m_pCancelButton}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setObjectName(QStringLiteral("CommonToolButton"));
        row->addWidget(button);
    }
    auto* right = new QFrame(this);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(right);
    grid->addLayout(row, 3, 4, 1, 3);

    m_pStayTimeEdit->setText(QStringLiteral("20"));
    // Fits the four-window split set above: at 5 seconds per window the field shows 20.
    m_pStayTimeEdit->setText(QStringLiteral("%1").arg(4 * oneWindow));

    // Qt calls the slots of one signal in the order they were connected. SetShowWndNum has to come
    // first, so that the windows a larger split needs exist when onWindowModeChanged labels them.
    connect(m_pToolPanel, &CVToolBtnPanel::changeWindowMode, m_pVideoWnd, &CVideoWnd::SetShowWndNum);
    connect(m_pToolPanel, &CVToolBtnPanel::changeWindowMode, this, &CTourProjectConfig::onWindowModeChanged);
    connect(m_pToolPanel, &CVToolBtnPanel::changeWindowMode, this, &CTourProjectConfig::onSetShowWndNum);
    connect(m_pCancelButton, &QToolButton::clicked, this, &CTourProjectConfig::close);
    connect(m_pSaveButton, &QToolButton::clicked, this, &CTourProjectConfig::onSave);
    connect(m_pContinueButton, &QToolButton::clicked, this, &CTourProjectConfig::onContinue);
    connect(m_pDeviceTree, &CDeviceTreeWidget::realPlay, this, &CTourProjectConfig::onBindChannel);
    connect(m_pDeviceTree, &CDeviceTreeWidget::doubleClickedView, this, &CTourProjectConfig::onBindView);
    connect(m_pVideoWnd, &CVideoWnd::wndBtnClicked, this, &CTourProjectConfig::onVideoOpration);
}

CTourProjectConfig::~CTourProjectConfig()
{
    delete m_pProject;
}

// Counts bound windows, not the split: at 5 seconds per window, 3 bound windows in a split of 9
// need at least 15 seconds, while onSetShowWndNum proposes 45.
int CTourProjectConfig::minimumStayTime(int nBoundWindows)
{
    return nBoundWindows * CMainIni::_nOneWndTourTime;
}

// For an IPC the channel number is left out. Other devices show it counted from 1: channel 2,
// stream 1 of a device named Gate reads "Gate - 3 - Sub Stream" when untranslated. Every stream
// other than 0 is called a sub stream.
QString CTourProjectConfig::channelLabel(const Tavu_DeviceInfo& device, int nChannel, int nStream)
{
    const QString name = CRecordText::read(device.szDevName);
    QString label = device.nDevType == Tavu_DevType_IPC ? name + QStringLiteral(" - ")
                                         : QStringLiteral("%1 - %2 - ").arg(name).arg(nChannel + 1);
    label += nStream != 0 ? tr("Sub Stream") : tr("Main Stream");
    return label;
}

void CTourProjectConfig::setWindowLabel(int nWindow, const QString& strText)
{
    // A window not made yet has no handle and its text is dropped. Nothing is lost, since
    // labelWindows builds the text again from the record once the window exists.
    void* handle = m_pVideoWnd->HandleFromeIndex(nWindow);
    if (handle)
        m_pVideoWnd->SetMessage(handle, strText);
}

void CTourProjectConfig::unbindWindow(int nWindow)
{
    // Indexes outside the record are ignored, so a caller may pass on a failed window lookup
    // unchecked.
    if (nWindow < 0 || nWindow >= kRecordWindows)
        return;
    setWindowLabel(nWindow, tr("Unbinding Channel"));
    // A zeroed entry has bValid 0, which isBound reads as free.
    std::memset(&m_pProject->stWnd[nWindow], 0, sizeof m_pProject->stWnd[nWindow]);
}

// Works from the record alone, so it has to run after the record is filled and after SetShowWndNum
// has made the windows for the split.
void CTourProjectConfig::labelWindows()
{
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    for (int i = 0; i < kRecordWindows; ++i) {
        if (!m_pVideoWnd->HandleFromeIndex(i))
            continue;
        const tagTavu_WndChannel& entry = m_pProject->stWnd[i];
        if (isBound(entry)) {
            // A channel whose device is gone keeps the window's current text.
            Tavu_DeviceInfo device;
            if (bridge->getDeviceInfo(entry.lDeviceID, &device) > 0)
                setWindowLabel(i, channelLabel(device, entry.nChannel, entry.nStream));
        } else {
            setWindowLabel(i, tr("Unbinding Channel"));
        }
    }
}

bool CTourProjectConfig::initProject(int nProjectID, int nGroupID)
{
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    m_nGroupID = nGroupID;
    const int count = bridge->getTourProjectCountByGroupID(nGroupID);

    if (nProjectID < 0) {
        m_nProjectID = -1;
        // The suggested name counts on from the group's size: with three projects stored it is
        // "Project 4". Whether it is already taken is only asked when the project is stored.
        CRecordText::write(m_pProject->szProjectName, QStringLiteral("%1 %2").arg(tr("Project")).arg(count + 1));
        m_pProject->nGroupID = nGroupID;
        m_pProject->nStayTime = 20;
        m_pProject->nWndNum = 4;
        // After "Save And Continue" the record still holds the bindings of the project just
        // stored; the next one has to start with free windows.
        std::memset(m_pProject->stWnd, 0, sizeof m_pProject->stWnd);
    } else {
        std::memset(m_pProject, 0, sizeof *m_pProject);
        if (bridge->getTourProjectInfo(nProjectID, m_pProject) <= 0) {
            // Nothing was read: the editor must not offer an empty record for saving under this id.
            std::memset(m_pProject, 0, sizeof *m_pProject);
            m_pProject->nGroupID = nGroupID;
            m_nProjectID = -1;
            FancyMessageBox::showMessage(tr("Read tour project failed"));
            return false;
        }
        // Taken over only after a good read, so that the id and the record belong to the same
        // project when it is stored.
        m_nProjectID = nProjectID;
    }

    // The split comes from the stored record; the window manager refuses one it cannot show.
    m_pVideoWnd->SetShowWndNum(m_pProject->nWndNum);
    labelWindows();
    m_pNameEdit->setText(CRecordText::read(m_pProject->szProjectName));
    // The split was set on the window manager directly and not through the tool panel, whose
    // signal would have made onSetShowWndNum replace the stay time. The stored value is what the
    // user sees.
    m_pStayTimeEdit->setText(QStringLiteral("%1").arg(m_pProject->nStayTime));
    return true;
}

// Bindings beyond the current split stay in the record but are not counted. With windows 0, 2 and
// 7 bound, a split of 4 gives 2.
int CTourProjectConfig::isHasSetChannel(tagTavu_ProjectInfo* pInfo)
{
    if (!pInfo)
        return 0;
    // The clamp keeps the index inside stWnd whatever count the window manager reports.
    const int windows = qBound(0, m_pVideoWnd->GetWndCount(0), kRecordWindows);
    int bound = 0;
    for (int i = 0; i < windows; ++i) {
        if (isBound(pInfo->stWnd[i]))
            ++bound;
    }
    return bound;
}

// Replaces whatever the window was bound to. On false the record is unchanged: the index is out of
// range, the device record cannot be read, or another window already has the channel.
bool CTourProjectConfig::bindWindowChannel(int nWindow, long lDeviceID, int nChannel, int nStream)
{
    if (nWindow < 0 || nWindow >= kRecordWindows)
        return false;
    Tavu_DeviceInfo device;
    if (Tavu_Client_GetDeviceInfo(lDeviceID, &device) <= 0)
        return false;
    // A channel may be bound once per project, whatever its stream, as the stream is not compared.
    // The target window is skipped, so its own channel can be bound again with the other stream.
    // All 64 entries are searched, so a binding outside the current split blocks the channel too.
    for (int i = 0; i < kRecordWindows; ++i) {
        const tagTavu_WndChannel& entry = m_pProject->stWnd[i];
        if (i != nWindow && isBound(entry) && entry.lDeviceID == lDeviceID && entry.nChannel == nChannel) {
            FancyMessageBox::showMessage(tr("Channel has been binded!"));
            return false;
        }
    }
    setWindowLabel(nWindow, channelLabel(device, nChannel, nStream));
    tagTavu_WndChannel& entry = m_pProject->stWnd[nWindow];
    // Clearing the entry first leaves nothing of an earlier binding in fields not set below.
    std::memset(&entry, 0, sizeof entry);
    entry.bValid = 1;
    entry.lDeviceID = lDeviceID;
    entry.nChannel = nChannel;
    entry.nStream = nStream;
    return true;
}

void CTourProjectConfig::onBindChannel(long lDeviceID, int nChannel, int nStream, int nSource)
{
    Q_UNUSED(nSource)
    const int index = m_pVideoWnd->IndexFromHandle(m_pVideoWnd->GetCurrentWnd());
    if (index < 0)
        return;
    // Only a successful bind calls ActiveNext. After a refusal the current window stays the
    // target, and another channel can be picked for it.
    if (bindWindowChannel(index, lDeviceID, nChannel, nStream))
        m_pVideoWnd->ActiveNext(false);
}

void CTourProjectConfig::onUnBindWindow(int nWindow)
{
    unbindWindow(nWindow);
}

// Replaces all bindings with those of a saved view. The view is read and its size checked before
// anything is changed, so a view that cannot be read or has more than 16 windows leaves the
// project as it was.
void CTourProjectConfig::onBindView(int nViewID)
{
    auto view = std::make_unique<tagTavu_ViewProjectInfo>();
    std::memset(view.get(), 0, sizeof *view);
    if (CGlobalLogic::Instance()->getViewProjectInfo(nViewID, view.get()) <= 0)
        return;
    const int windows = view->nWndMode;
    if (windows > MaxWindows) {
        FancyMessageBox::showMessage(QStringLiteral("%1 %2").arg(tr("Max Window Num is")).arg(int(MaxWindows)));
        return;
    }
    // Frees all 64 entries, not just those the view uses: a binding left in a later window would
    // make bindWindowChannel refuse the same channel as already bound.
    for (int i = 0; i < kRecordWindows; ++i)
        unbindWindow(i);
    // The split comes before the bindings, since a label needs an existing window to go to.
    m_pVideoWnd->SetShowWndNum(windows);
    // Setting the split directly does not reach the slots connected to the tool panel, so the stay
    // time is adjusted here: a view of 9 windows at 5 seconds each gives 45.
    onSetShowWndNum(windows);
    for (int i = 0; i < windows; ++i) {
        const tagTavu_WndChannel& entry = view->stWnd[i];
        // Each entry passes the usual checks. One whose device cannot be read is skipped, its
        // window stays free and the loop goes on.
        if (isBound(entry))
            bindWindowChannel(i, entry.lDeviceID, entry.nChannel, entry.nStream);
    }
}

void CTourProjectConfig::onVideoOpration(void* hWnd, Btn_Type_EX type)
{
    if (type != BTN_STOP)
        return;
    unbindWindow(m_pVideoWnd->IndexFromHandle(hWnd));
}

// Overwrites a stay time the user has typed, so a time of one's own has to be entered after
// choosing the split.
void CTourProjectConfig::onSetShowWndNum(int nWindows)
{
    m_pStayTimeEdit->setText(QStringLiteral("%1").arg(nWindows * CMainIni::_nOneWndTourTime));
}

void CTourProjectConfig::onWindowModeChanged(int nWindows)
{
    Q_UNUSED(nWindows)
    // A larger split may have made windows: they show the bindings the record keeps for them.
    labelWindows();
    m_pVideoWnd->SetActiveWnd(0);
}

void CTourProjectConfig::onBtnClose()
{
    close();
}

// The checks run before the record is touched, so after a failed one the name, stay time and split
// in it are still the old ones. Both callers treat any result of 0 or below as not stored.
int CTourProjectConfig::checkAndStore()
{
    if (!CRightCheck::allows(CRightsTable::TourEdit))
        return 0;
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    const int bound = isHasSetChannel(m_pProject);
    if (bound == 0) {
        FancyMessageBox::showMessage(tr("Bind at least one camera !"));
        return 0;
    }
    // An empty field reads as 0, which is below the least time, as at least one window is bound
    // here and the time per window is positive.
    const int stayTime = m_pStayTimeEdit->text().toInt();
    const int least = minimumStayTime(bound);
    if (stayTime < least) {
        FancyMessageBox::showMessage(
            QStringLiteral("%1 %2 %3").arg(tr("stay time max more than")).arg(least).arg(tr("seconds")));
        return 0;
    }

    const QString name = m_pNameEdit->text();
    const bool isNew = m_nProjectID < 0;
    // Only a new project is looked up by name: an edited one that keeps its name would otherwise
    // find itself.
    if (isNew && bridge->isExistTourProjectName(name, m_nGroupID)) {
        FancyMessageBox::showMessage(tr("Tour name already exist !"));
        return 0;
    }
    if (name.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("name can't contains American single quotes!"));
        return 0;
    }
    // The group's 30-project limit is the grid's, asked when the editor is opened for a new project;
    // "Save And Continue" goes on adding without it.

    m_pProject->nGroupID = m_nGroupID;
    m_pProject->nWndNum = m_pVideoWnd->GetWndCount(0);
    m_pProject->nStayTime = stayTime;
    // The record keeps at most 63 bytes of local 8-bit text: a longer name is cut on a whole character.
    CRecordText::write(m_pProject->szProjectName, name);

    const int result = isNew ? bridge->appendTourProject(m_pProject)
                             : bridge->editTourProjectInfo(m_nProjectID, m_pProject);
    if (result <= 0) {
        if (!CRightCheck::refused(result))
            FancyMessageBox::showMessage(QStringLiteral("%1 %2").arg(tr("Save Failed!"), bridge->parseError(result)));
        // A storage result of 0 becomes -1, because 0 is kept for a failed check.
        return result < 0 ? result : -1;
    }
    // The new id is read back from the record, so that storing again edits this project and does
    // not append it twice.
    if (isNew)
        m_nProjectID = m_pProject->nProjectID;
    return result;
}

void CTourProjectConfig::onSave()
{
    if (checkAndStore() <= 0)
        return;
    emit projectEdited(*m_pProject);
    close();
}

void CTourProjectConfig::onContinue()
{
    if (checkAndStore() <= 0)
        return;
    // Back to "new": the next store has to append and not overwrite the project just saved.
    m_nProjectID = -1;
    // The signal has to go out before initProject, which puts the next project's name and free
    // windows into the same record.
    emit projectEdited(*m_pProject);
    initProject(m_nProjectID, m_nGroupID);
}

void CTourProjectConfig::mousePressEvent(QMouseEvent* pEvent)
{
    // m_dragOffset is shared by the two mouse handlers: it is passed by pointer here and used by
    // mouseMoveEvent while dragging.
    CBoxDialogLook::pressed(this, pEvent, &m_dragOffset);
    QDialog::mousePressEvent(pEvent);
}

void CTourProjectConfig::mouseMoveEvent(QMouseEvent* pEvent)
{
    CBoxDialogLook::moved(this, pEvent, m_dragOffset);
    QDialog::mouseMoveEvent(pEvent);
}

void CTourProjectConfig::paintEvent(QPaintEvent* pEvent)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(pEvent);
}

void CTourProjectConfig::resizeEvent(QResizeEvent* pEvent)
{
    // The mask is cut for one size, so it is made anew from the event's size.
    CBoxDialogLook::applyMask(this, pEvent->size());
    QDialog::resizeEvent(pEvent);
}

void CTourProjectConfig::showEvent(QShowEvent* pEvent)
{
    // The editor positions nothing when shown.
    Q_UNUSED(pEvent)
}
