/*
 * Shows the live video of one channel in a small window and ties that window to a play window of
 * the library. The constructor hands the video widget's handle to the library, gainDeviceInfo
 * starts the video and records device and channel, and onMaximumed restarts it in the stream
 * chosen for the new size. closeFrame stops the video but leaves the object alive, so
 * gainDeviceInfo can be called on it again. A one-second timer started by startRecord can also end
 * in closeFrame. The destructor stops a video still marked as displayed and takes the handle back
 * from the library.
 */
#include "E-Map/cmappreviewframe.h"

#include "VideoWnd/cvideownd.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/kestologging.h"
#include "widgets/cdialogtitle.h"
#include "widgets/crightcheck.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QTimerEvent>

CMapPreviewFrame::CMapPreviewFrame(QWidget* parent, int nSlot, int nCloseLimit, const QString& strID)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_nSlot(nSlot),
      m_nCloseLimit(nCloseLimit),
      m_strID(strID)
{
    setMinimumSize(scaled(Width, Height));
    const QRect desktop = QApplication::desktop()->geometry();
    setMaximumSize(desktop.width(), desktop.height());

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pTitle = new CDialogTitle(this);
    m_pTitle->setFixedHeight(scaled(30));
    m_pTitle->initUI(CStyleManager::styleDir());
    m_pTitle->setTextColor(CStyleManager::titleTextColor());
    m_pTitle->setTitle(QString());

    m_pVideo = new CVideoWnd(this);
    m_pVideo->setEventFilter(this);
    m_pVideo->Init(WND_TYPE_MAP_PREVIEW, 1, 6);
    m_pVideo->SetShowWndNum(1);
    m_pVideo->SetActiveWnd(0);
    m_pVideo->setWndProportionEnable(true);
    // The play window number follows from the slot: slot 3 uses 3 + 393 = 396. Binding it here
    // puts the handle in place before gainDeviceInfo starts a video for that number.
    CGlobalLogic::Instance()->createPlayWindow(playWindow(), m_pVideo->GetHWND(0), 0);

    layout->addWidget(m_pTitle, 0, 0, 1, 2);
    layout->addWidget(m_pVideo, 1, 0, 1, 2);

    connect(m_pTitle, &CDialogTitle::closed, this, &CMapPreviewFrame::onClosed);
    connect(m_pTitle, &CDialogTitle::maximumSignal, this, &CMapPreviewFrame::onMaximumed);
}

CMapPreviewFrame::~CMapPreviewFrame()
{
    // The library must not deliver to the window's frame once it is gone.
    if (CGlobalLogic* logic = CGlobalLogic::existing()) {
        // closeFrame clears this flag after its own stop, so a window closed that way is not
        // stopped a second time.
        if (m_bDisplayed)
            logic->stopRealPlayByWnd(playWindow(), 0);
        logic->createPlayWindow(playWindow(), nullptr, 0);
    }
    qCDebug(lcVideo) << "CMapPreviewFrame -_______Release()";
}

void CMapPreviewFrame::gainDeviceInfo(long lDeviceID, QPoint pos, int, int nChannel)
{
    if (lDeviceID < 0)
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Another channel in the same window: its old video stops first.
    if (m_lDeviceID > 0 && (m_lDeviceID != lDeviceID || m_nChannel != nChannel))
        logic->stopRealPlayByWnd(playWindow(), 0);
    // The minimum size from the constructor still holds: if the scaled minimum is larger than 320
    // x 210, Qt enlarges the window to it.
    setGeometry(pos.x(), pos.y(), Width, Height);
    Tavu_DeviceInfo info;
    // Channels count from 0 in the code and from 1 in the title, so channel 0 reads as 1. If the
    // device information cannot be read, the title keeps its previous text.
    if (logic->getDeviceInfo(lDeviceID, &info) > 0)
        m_pTitle->setTitle(QStringLiteral("%1 %2%3").arg(CRecordText::read(info.szDevName), tr("Channel"),
                                                          QString::number(nChannel + 1)));
    logic->startRealPlay(lDeviceID, nChannel, playWindow(), 1);
    m_pVideo->SetWndStatus(m_pVideo->HandleFromeIndex(0), 1);
    qCDebug(lcVideo, "Start RealPlay -lDevId: %ld---nChannlNo %d,nWndNo %d,hwnd %p", lDeviceID, nChannel,
            playWindow(), m_pVideo->GetHWND(0));
    m_bDisplayed = true;
    m_lDeviceID = lDeviceID;
    m_nChannel = nChannel;
}

bool CMapPreviewFrame::closeFrame()
{
    // Device id 0 stands for no channel, so a second call skips the stop and just closes.
    if (m_lDeviceID > 0 && m_nChannel >= 0) {
        CGlobalLogic::Instance()->stopRealPlayByWnd(playWindow(), 0);
        m_lDeviceID = 0;
        m_nChannel = 0;
    }
    m_bDisplayed = false;
    return close();
}

void CMapPreviewFrame::onClosed()
{
    closeFrame();
    // Sent after closeFrame, so a directly connected receiver already finds the window marked as
    // not displayed and its device id at 0.
    emit closePreviewID(m_nSlot);
}

void CMapPreviewFrame::onMaximumed(bool bMaximum)
{
    // The camera is shown again in another stream: refused, the window goes back to its size and
    // keeps the video it shows.
    if (!CRightCheck::allows(CRightsTable::LiveVideo)) {
        // Without the blocker, a maximumSignal sent by onMaxNormal would enter this slot again.
        const QSignalBlocker blocker(m_pTitle);
        m_pTitle->onMaxNormal();
        return;
    }
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->stopRealPlayByWnd(playWindow(), 0);
    if (m_lDeviceID <= 0 || m_nChannel < 0)
        return;
    // The normal size uses stream 1. The maximised window uses stream 0, also when the device
    // information cannot be read, and stays on 1 for login type 2.
    int nStream = 1;
    if (bMaximum) {
        Tavu_DeviceInfo info;
        // A cloud login keeps the sub stream: the relay carries no more.
        nStream = (logic->getDeviceInfo(m_lDeviceID, &info) > 0 && info.nLoginType == 2) ? 1 : 0;
    }
    if (CRightCheck::refused(logic->startRealPlay(m_lDeviceID, m_nChannel, playWindow(), nStream)))
        return;
    m_pVideo->SetWndStatus(m_pVideo->HandleFromeIndex(0), 1);
    m_bDisplayed = true;
}

void CMapPreviewFrame::startRecord()
{
    // -1 means no timer is running. A call during a running count changes nothing, so the count is
    // not restarted.
    if (m_nTimerID != -1)
        return;
    m_nElapsed = 0;
    m_nTimerID = startTimer(1000, Qt::CoarseTimer);
}

int CMapPreviewFrame::currentTimerTime()
{
    // Adds 15 seconds per call, so a limit of 30 becomes 45. A running timer honours it from its
    // next tick, because timerEvent compares against this member.
    m_nCloseLimit += 15;
    return m_nCloseLimit;
}

void CMapPreviewFrame::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerID) {
        QDialog::timerEvent(event);
        return;
    }
    // The count is compared before it is raised: with a limit of 15, ticks 1 to 15 compare 0 to 14
    // and return, and tick 16 closes the window.
    if (m_nElapsed++ < m_nCloseLimit)
        return;
    killTimer(m_nTimerID);
    m_nTimerID = -1;
    closeFrame();
}
