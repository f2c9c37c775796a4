#include "decoder/cdecoderdisplaybox.h"

#include "core/cconfigsecrets.h"
#include "core/cdevicepasswords.h"

#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "core/kestologging.h"
#include "VideoWnd/cmonitortoolbar.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "VideoWnd/qsubwidget.h"
#include "decoder/citemdragreader.h"
#include "decoder/qtvwallscene.h"
#include "widgets/cdialogtitle.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDropEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMimeData>
#include <QVector>

#include <climits>
#include <cstring>

namespace {

int boxChannelTotal(const Tavu_DeviceInfo& info)
{
    return info.nChannelNum + info.nExtChannelNum;
}

tagTavu_NetDecorderConfigAll_V3* configOf(char* pBuffer)
{
    return reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(pBuffer);
}

// A record of a drag from the device trees names a source when it is a camera's device item (the
// camera's channel 0) or a channel item (its device's channel).
bool isCameraDevice(const CItemDragReader& reader)
{
    const QVariant& devType = reader.value(QTVWallScene::kRoleDevType);
    return devType.isValid() && devType.toInt() == Tavu_DevType_IPC;
}

bool isChannel(const CItemDragReader& reader)
{
    return reader.value(QTVWallScene::kRoleKind).toInt() == 2;
}

// The device and channel a record names, read by one of the two above.
struct DroppedRecord
{
    long lDeviceID = 0;
    int nChannel = 0;
};

DroppedRecord sourceOf(const CItemDragReader& reader)
{
    DroppedRecord record;
    if (isCameraDevice(reader)) {
        record.lDeviceID = static_cast<long>(reader.value(QTVWallScene::kRoleID).toLongLong());
    } else {
        record.lDeviceID = static_cast<long>(reader.value(QTVWallScene::kRoleOwner).toLongLong());
        // A channel number past int is no channel of any device: refused as a negative one is,
        // never cut down to a channel that exists.
        const qlonglong channel = reader.value(QTVWallScene::kRoleID).toLongLong();
        record.nChannel = channel < 0 || channel > INT_MAX ? -1 : int(channel);
    }
    return record;
}

} // namespace

CDecoderDisplayBox::CDecoderDisplayBox(QWidget* parent) : QFrame(parent)
{
    // A window of its own from the start: turning it into one after its video windows exist would
    // recreate their native windows under their GL contexts, which then draw nothing.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    std::memset(&m_split, 0, sizeof m_split);
    m_pConfig = new char[kConfigSize];
    std::memset(m_pConfig, 0, kConfigSize);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(1, 1, 1, 0);
    layout->setSpacing(0);

    m_pTitle = new CDialogTitle(this);
    m_pTitle->initUI(CStyleManager::styleDir());
    m_pTitle->setTextColor(CStyleManager::titleTextColor());
    m_pTitle->setTitle(QString());
    m_pTitle->setFixedHeight(scaled(20));
    connect(m_pTitle, &CDialogTitle::closed, this, &CDecoderDisplayBox::onClosed);

    m_pVideo = new CVideoWnd(this);
    m_pVideo->setEventFilter(this);
    m_pVideo->Init(WND_TYPE_DECODER, kWindows, 6);
    m_pVideo->SetShowWndNum(36);
    m_pVideo->SetActiveWnd(0);
    m_pVideo->setWndProportionEnable(true);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (int i = 0; i < kWindows; ++i)
        logic->createPlayWindow(kFirstPlayWindow + i, m_pVideo->GetHWND(i), 0);

    m_pToolBar = new CMonitorToolBar(this);
    m_pToolBar->hide();
    m_pToolBar->setStyleSheet(QStringLiteral(
        "CMonitorToolBar{background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(107, 107, "
        "107, 255), stop:1 rgba(60, 60, 60, 255))}"));

    int splits[] = {1, 4, 6, 8, 9, 16, 25, 36, 64};
    m_pSplitPanel = new CVToolBtnPanel(splits, 9, this, 2);
    m_pSplitPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSplitPanel->setMaximumSize(65535, scaled(50));
    m_pSplitPanel->setObjectName(QStringLiteral("VToolBtnPanel"));
    m_nSplit = 1;

    m_pSync = new QCheckBox(this);
    m_pSync->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pSync->setText(tr("SyncWndMode"));

    layout->addWidget(m_pTitle, 0, 0, 1, 2);
    layout->addWidget(m_pVideo, 1, 0, 1, 2);
    layout->addWidget(m_pSplitPanel, 2, 0);
    layout->addWidget(m_pSync, 2, 1);

    connect(m_pSplitPanel, &CVToolBtnPanel::changeWindowMode, this, &CDecoderDisplayBox::changePageNo);
    connect(m_pSync, &QCheckBox::clicked, this, &CDecoderDisplayBox::onSyncWndMode);
    connect(m_pVideo, &CVideoWnd::sig_OnRightMouseClick, this, &CDecoderDisplayBox::onRightMenu);
    connect(m_pVideo, &CVideoWnd::sig_DoubleClickChangedWndType, this, &CDecoderDisplayBox::onShowModeChanged);
    connect(logic, &CGlobalLogic::closeVideoRsp, this, &CDecoderDisplayBox::onVideoClosed);
}

CDecoderDisplayBox::~CDecoderDisplayBox()
{
    // The library must not deliver frames to the windows once they are gone.
    if (CGlobalLogic* logic = CGlobalLogic::existing()) {
        for (int i = 0; i < kWindows; ++i) {
            logic->stopRealPlayByWnd(kFirstPlayWindow + i, 0);
            logic->createPlayWindow(kFirstPlayWindow + i, nullptr, 0);
        }
    }
    wipeConfig();
    CConfigSecrets::forget(m_pConfig);
    delete[] m_pConfig;
}

void CDecoderDisplayBox::wipeConfig()
{
    volatile char* p = m_pConfig;
    for (int i = 0; i < kConfigSize; ++i)
        p[i] = 0;
}

int CDecoderDisplayBox::splitFor(int c)
{
    if (c <= 1)
        return 1;
    if (c <= 4)
        return 4;
    if (c <= 6)
        return 6;
    if (c <= 8)
        return 8;
    if (c == 9)
        return 9;
    if (c <= 16)
        return 16;
    if (c <= 25)
        return 25;
    if (c <= 36)
        return 36;
    return 64;
}

bool CDecoderDisplayBox::splitAllowed(int n, int c)
{
    switch (n) {
    case 4: return c > 1;
    case 6: return c > 4;
    case 8: return c > 6;
    case 9: return c > 8;
    case 16: return c > 9;
    case 25: return c > 16;
    case 36: return c > 25;
    case 64: return c > 36;
    default: return true;
    }
}

QString CDecoderDisplayBox::bindingText(const QString& strAddress, int nChannel)
{
    return strAddress + QStringLiteral(":") + QStringLiteral("%1").arg(nChannel + 1);
}

QString CDecoderDisplayBox::channelText(const tagTavu_DigitalChannelBlock& block)
{
    const bool enabled = block.bEnable & 1;
    if (enabled && block.nLinkMode == 0) {
        // Entries are numbered 1 to 32; any other number names none.
        if (block.nConnected < 1 || block.nConnected > kEntries)
            return tr("Not Configured");
        const tagTavu_NetDecorderConfigV3& entry = block.stConfig[block.nConnected - 1];
        const QString address = CRecordText::read(entry.szDevIP);
        if (address.isEmpty())
            return tr("Not Configured");
        return bindingText(address, entry.nRemoteChannel);
    }
    if (enabled && block.nConnected != 0)
        return tr("Multi-connection");
    return tr("UnEnable");
}

void CDecoderDisplayBox::setWindowText(int nIndex, const QString& strText)
{
    if (nIndex < 0 || nIndex >= kWindows)
        return;
    m_texts[nIndex] = strText;
    m_pVideo->SetMessage(m_pVideo->GetHWND(nIndex), strText);
}

QString CDecoderDisplayBox::windowText(int nIndex) const
{
    return nIndex >= 0 && nIndex < kWindows ? m_texts[nIndex] : QString();
}

bool CDecoderDisplayBox::setDecoder(long& lDeviceID)
{
    m_lDeviceID = lDeviceID;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo info;
    if (logic->getDeviceInfo(m_lDeviceID, &info) != 1) {
        FancyMessageBox::showMessage(
            tr("The device's id is not existing!Please delete this PreProgram and add the device again!"));
        return false;
    }
    const int analog = info.nChannelNum;
    const int n = splitFor(boxChannelTotal(info));
    if (logic->getDeviceConfig_By_Sync(m_lDeviceID, -1, Tavu_Cfg_DigitalChannels, m_pConfig, kConfigSize, -1) <= 0) {
        wipeConfig();
        FancyMessageBox::showMessage(tr("Get digital channel config failed."));
        return false;
    }
    const tagTavu_NetDecorderConfigAll_V3* config = configOf(m_pConfig);
    for (int i = 0; i < n; ++i) {
        if (i < analog) {
            setWindowText(i, tr("Analog Channel"));
            continue;
        }
        const int j = i - analog;
        setWindowText(i, j < kWindows ? channelText(config->stChannel[j]) : tr("UnEnable"));
    }
    wipeConfig();
    changePageNo(n);
    // Windows the split has only now created take their texts too.
    for (int i = 0; i < n; ++i)
        m_pVideo->SetMessage(m_pVideo->GetHWND(i), m_texts[i]);
    return true;
}

void CDecoderDisplayBox::changePageNo(int nSplit)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo info;
    if (logic->getDeviceInfo(m_lDeviceID, &info) != 1)
        return;
    if (!splitAllowed(nSplit, boxChannelTotal(info)))
        return;
    // A split the decoder is to follow is its configuration: refused, the box keeps its split.
    if (m_pSync->isChecked() && !CRightCheck::allows(CRightsTable::DecoderSplit))
        return;
    const int previous = m_nSplit;
    m_nSplit = nSplit;
    if (m_pSync->isChecked()) {
        const int result = logic->setDevScreenDiv(m_lDeviceID, nSplit, &m_split, -1);
        if (CRightCheck::refused(result)) {
            m_nSplit = previous;
            return;
        }
        if (result < 0) {
            FancyMessageBox::showMessage(tr("The configuration failed! May the device not support this split."));
            return;
        }
    }
    m_pVideo->SetShowWndNum(nSplit);
}

bool CDecoderDisplayBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            event->accept();
            return true;
        case QEvent::Drop: {
            // A window is known by its frame, also when the drop lands on the render area around it
            // (the frame is hidden while the window shows its text).
            void* hWnd = watched;
            if (auto* area = qobject_cast<QSubWidget*>(watched))
                hWnd = area->frameHandle();
            onDropEvent(hWnd, static_cast<QDropEvent*>(event));
            break;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CDecoderDisplayBox::onDropEvent(void* hWnd, QDropEvent* event)
{
    // Every record of a drop binds this one window, each binding replacing the one before, so the
    // record left bound is the last one whose binding passes its checks. The records are looked at
    // from the last back, and the first that passes is bound: one read and one save of the
    // decoder's configuration however many records the drag carries. The drag data can be read
    // from its start only: a first pass notes where each record that names a source begins,
    // without keeping the records.
    const QMimeData* pData = event->mimeData();
    if (!pData || !pData->hasFormat(CItemDragReader::format()))
        return;
    CItemDragReader reader(pData->data(CItemDragReader::format()),
                           {QTVWallScene::kRoleID, QTVWallScene::kRoleKind, QTVWallScene::kRoleOwner,
                            QTVWallScene::kRoleDevType});
    QVector<int> sources;
    for (int at = reader.position(); reader.next(); at = reader.position())
        if (isCameraDevice(reader) || isChannel(reader))
            sources.append(at);
    if (sources.isEmpty())
        return;
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    int next = sources.size();
    bindLastUsable(hWnd, [&](long& lDeviceID, int& nChannel) {
        if (next == 0)
            return false;
        reader.seek(sources[--next]);
        reader.next();
        const DroppedRecord record = sourceOf(reader);
        lDeviceID = record.lDeviceID;
        nChannel = record.nChannel;
        return true;
    });
}

void CDecoderDisplayBox::onSetDigiChlCfg(void* hWnd, long lDeviceID, int nChannel)
{
    bool taken = false;
    bindLastUsable(hWnd, [&](long& lSource, int& nSourceChannel) {
        if (taken)
            return false;
        taken = true;
        lSource = lDeviceID;
        nSourceChannel = nChannel;
        return true;
    });
}

void CDecoderDisplayBox::bindLastUsable(void* hWnd, const std::function<bool(long&, int&)>& previous)
{
    // A binding is saved in the decoder's configuration: a user who may not save it is told why.
    if (!CRightCheck::allows(CRightsTable::DeviceConfig))
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo decoder;
    if (logic->getDeviceInfo(m_lDeviceID, &decoder) != 1) {
        decoder.nChannelNum = 0;
        decoder.nExtChannelNum = 0;
    }
    const int index = m_pVideo->IndexFromHandle(hWnd);
    if (index < 0 || index >= boxChannelTotal(decoder)) {
        FancyMessageBox::showMessage(tr("Set channel failed, check channel is exist."));
        return;
    }
    if (index < decoder.nChannelNum) {
        FancyMessageBox::showMessage(tr("This channel is an analog channel."));
        return;
    }
    const int j = index - decoder.nChannelNum;
    if (j >= kWindows
        || logic->getDeviceConfig_By_Sync(m_lDeviceID, j, Tavu_Cfg_DigitalChannels, m_pConfig, kConfigSize, -1) < 0) {
        wipeConfig();
        FancyMessageBox::showMessage(tr("set channel failed"));
        return;
    }
    // Sources that cannot be bound are passed over; what stops the last record's binding is what
    // the operator is told last, as its own binding would have told it.
    QString lastRefusal;
    long lDeviceID = 0;
    int nChannel = 0;
    Tavu_DeviceInfo source;
    bool usable = false;
    while (!usable && previous(lDeviceID, nChannel)) {
        QString refusal;
        if (logic->getDeviceInfo(lDeviceID, &source) != 1 || source.lOnline < 1)
            refusal = tr("The device is not Online.");
        else if (nChannel < 0 || nChannel >= source.nChannelNum)
            refusal = tr("Digital channel can not set.");
        usable = refusal.isEmpty();
        if (lastRefusal.isEmpty())
            lastRefusal = refusal;
    }
    if (!usable) {
        wipeConfig();
        FancyMessageBox::showMessage(lastRefusal);
        return;
    }

    tagTavu_NetDecorderConfigV3 entry;
    std::memset(&entry, 0, sizeof entry);
    entry.bEnable = 1;
    CRecordText::write(entry.szUserName, CRecordText::read(source.szUserName));
    // The password is put in by CDevicePasswords::saveDecoderBinding: this page may not see it.
    CRecordText::write(entry.szDevIP, CRecordText::read(source.szIP));
    entry.nProtocol = 0;
    entry.nPort = source.nPort;
    entry.nRemoteChannel = nChannel;
    CRecordText::write(entry.szConfigName, QStringLiteral("Auto"));
    entry.nDevType = source.nDevType == Tavu_DevType_IPC ? 0 : 1;
    entry.nStream = 0;

    tagTavu_DigitalChannelBlock& block = configOf(m_pConfig)->stChannel[j];
    // The connection type stays as it was: a multi-connection channel tours its one source.
    block.bEnable = 1;
    block.nConnected = 1;
    block.bTimeSync = 1;
    std::memset(block.stConfig, 0, sizeof block.stConfig);
    block.stConfig[0] = entry;
    std::memset(&entry, 0, sizeof entry);

    const int r = CDevicePasswords::saveDecoderBinding(m_lDeviceID, j, m_pConfig, kConfigSize, lDeviceID);
    wipeConfig();
    if (r < 0) {
        if (CRightCheck::refused(r))
            return;
        FancyMessageBox::showMessage(tr("set channel failed"));
    } else {
        setWindowText(index, bindingText(CRecordText::read(source.szIP), nChannel));
    }
    if (!lastRefusal.isEmpty())
        FancyMessageBox::showMessage(lastRefusal);
}

void CDecoderDisplayBox::onRightMenu(void* hWnd)
{
    const int index = m_pVideo->IndexFromHandle(hWnd);
    if (index < 0)
        return;
    if (!m_pMenu)
        m_pMenu = new QMenu(this);
    m_pMenu->clear();
    int status = 0;
    const bool playing =
        CGlobalLogic::Instance()->getPlayStatus(kFirstPlayWindow + index, &status) == 1 && status == 1;
    if (playing)
        m_pMenu->addAction(tr("Close Window"))->setData(Menu_Close);
    else
        m_pMenu->addAction(tr("Preview"))->setData(Menu_Preview);
    m_pMenu->addSeparator();
    m_pMenu->addAction(tr("Close All Windows"))->setData(Menu_CloseAll);
    if (QAction* chosen = CSeams::get().runMenu(m_pMenu, QCursor::pos()))
        onRightAction(chosen);
}

void CDecoderDisplayBox::onRightAction(QAction* action)
{
    if (!action)
        return;
    const int index = m_pVideo->IndexFromHandle(m_pVideo->GetCurrentWnd());
    CGlobalLogic* logic = CGlobalLogic::Instance();
    switch (action->data().toInt()) {
    case Menu_Preview:
        if (index >= 0 && CRightCheck::allows(CRightsTable::LiveVideo))
            CRightCheck::refused(logic->startRealPlay(m_lDeviceID, index, kFirstPlayWindow + index, 0));
        break;
    case Menu_Close:
        if (index >= 0)
            logic->stopRealPlayByWnd(kFirstPlayWindow + index, 0);
        break;
    case Menu_CloseAll:
        stopAll();
        break;
    default:
        break;
    }
}

void CDecoderDisplayBox::stopAll()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    for (int i = 0; i < kWindows; ++i)
        logic->stopRealPlayByWnd(kFirstPlayWindow + i, 0);
}

void CDecoderDisplayBox::onVideoClosed(int nWndNo)
{
    if (nWndNo >= kFirstPlayWindow)
        m_pVideo->updateWnd(m_pVideo->HandleFromeIndex(nWndNo - kFirstPlayWindow));
}

void CDecoderDisplayBox::onSyncWndMode(bool bChecked)
{
    if (!bChecked)
        return;
    // The decoder's split is its configuration: refused, the box is unticked again.
    if (!CRightCheck::allows(CRightsTable::DecoderSplit)) {
        m_pSync->setChecked(false);
        return;
    }
    const int result = CGlobalLogic::Instance()->setDevScreenDiv(m_lDeviceID, m_nSplit, &m_split, -1);
    if (CRightCheck::refused(result)) {
        m_pSync->setChecked(false);
        return;
    }
    if (result < 0) {
        FancyMessageBox::showMessage(tr("The configuration failed! May the device not support this split."));
        return;
    }
    m_pVideo->SetShowWndNum(m_nSplit);
}

void CDecoderDisplayBox::onShowModeChanged(void* hWnd, int nMode)
{
    const int index = m_pVideo->IndexFromHandle(hWnd);
    if (index < 0)
        return;
    const int window = nMode == 0 || nMode == 4 ? -1 : index;
    if (m_pSync->isChecked())
        CRightCheck::refused(CGlobalLogic::Instance()->setDevScreenDiv(m_lDeviceID, m_nSplit, &m_split, window));
}

void CDecoderDisplayBox::onClosed()
{
    stopAll();
}

void CDecoderDisplayBox::closeEvent(QCloseEvent* event)
{
    stopAll();
    QFrame::closeEvent(event);
}

void CDecoderDisplayBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void CDecoderDisplayBox::hideEvent(QHideEvent*)
{
}
