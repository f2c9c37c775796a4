/*
 * Holds one video frame inside a window area, decides when the frame is visible and where it sits,
 * and turns mouse, wheel and drop input into signals. Status, message, still picture and video
 * state meet in updateFrameShown; size, ratio and title strip meet in changePreportion, and
 * setters store their value first and then call these. The mouse steers PTZ, marks a region or
 * does neither, as chosen by RectangleOrSimulate, and the fisheye tools add reports of their own.
 * Region and fisheye positions are converted to frame coordinates before they are reported.
 */
#include "VideoWnd/qsubwidget.h"

#include "core/cmainini.h"
#include "core/cstylemanager.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvrtoolwidget.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The program-wide value of pi that the direction slopes are computed from.
const double kPi = 3.1415926;

// Each rule names the object VRTool, so the sheet can be set on the whole area without restyling
// other tool buttons in it.
const char* const kVRButtonSheet =
    "QToolButton#VRTool{border:0px;background: transparent;background-color:rgba(0,0,0,200);"
    "border-image:url(%1/VRSoft/VR_Tool_Normal.png)}"
    "QToolButton#VRTool:hover{border:0px;background: transparent;background-color:rgba(0,0,0,200);"
    "border-image:url(%1/VRSoft/VR_Tool_Select.png)}"
    "QToolButton#VRTool:press{border:0px;background: transparent;background-color:rgba(0,0,0,200);"
    "border-image:url(%1/VRSoft/VR_Tool_Select.png)}"
    "QToolButton#VRTool:checked{border:0px;background: transparent;background-color:rgba(0,0,0,200);"
    "border-image:url(%1/VRSoft/VR_Tool_Select.png);}";

// Fisheye mouse report kinds.
enum VRMouseEvent { VR_MOUSE_PRESS = 0, VR_MOUSE_RELEASE = 1, VR_MOUSE_MOVE = 2, VR_MOUSE_DRAG = 3, VR_MOUSE_WHEEL = 4 };

// Uses the direction codes that ConfirmDirectOfMouse returns and sig_sendPtzCommand carries, so a
// change of numbering has to be made in both places. Code 0, the dead zone, falls to the centre
// picture.
QString cursorPicture(int nDirection)
{
    switch (nDirection) {
    case 1: return QStringLiteral(":/resources/images/ptzup.png");
    case 2: return QStringLiteral(":/resources/images/ptzdown.png");
    case 3: return QStringLiteral(":/resources/images/ptzleft.png");
    case 4: return QStringLiteral(":/resources/images/ptzright.png");
    case 5: return QStringLiteral(":/resources/images/ptzleftup.png");
    case 6: return QStringLiteral(":/resources/images/ptzleftdown.png");
    case 7: return QStringLiteral(":/resources/images/ptzrightup.png");
    case 8: return QStringLiteral(":/resources/images/ptzrightdown.png");
    default: return QStringLiteral(":/resources/images/ptzcenter.png");
    }
}

} // namespace

// Divides half the area into steps: the dead zone around the centre reaches one fifth of the way
// to the edge.
const short QSubWidget::s_nStepAmount = 5;
// The slopes at 22.5 and 67.5 degrees, about 0.414 and 2.414. Between them lies the diagonal
// sector of a quadrant, so each of the eight directions gets 45 degrees.
const double QSubWidget::s_Multiple1 = std::tan(kPi / 8);
const double QSubWidget::s_Multiple2 = std::tan(3 * kPi / 8);

QSubWidget::QSubWidget(QWidget* parent, int index)
    : QFrame(parent), m_nIndex(index)
{
    setObjectName("QSubWidget");

    m_pVideoFrame = new CVideoFrame(this, 0);
    // Without tracking, Qt reports moves only while a button is held, and the PTZ cursor has to
    // follow the mouse before any press.
    m_pVideoFrame->setMouseTracking(true);
    m_pVideoFrame->installEventFilter(this);
    m_pVideoFrame->setSizePolicy(QSizePolicy::Expanding, m_pVideoFrame->sizePolicy().verticalPolicy());

    setCursor(Qt::PointingHandCursor);

    // The window base reacts to a double click; a parent without that slot simply gets no report.
    if (parent && parent->metaObject()->indexOfSlot("slot_dbVideoWidget()") >= 0)
        connect(this, SIGNAL(DoubleClickVideoWidget(int)), parent, SLOT(slot_dbVideoWidget()));
    connect(&m_hideTimer, &QTimer::timeout, this, &QSubWidget::onTimeOut);

    m_pTitleWidget = new QWidget(this);
    // Named for the skin, which gives the strip a background that the white title reads on.
    m_pTitleWidget->setObjectName(QStringLiteral("VideoTitleBar"));
    m_pTitleWidget->setStyleSheet("QToolButton{background:transparent;border:0px;}");
    m_pTitleWidget->hide();
    m_pTitleWidget->setFixedHeight(22);
    m_pTitleWidget->setCursor(Qt::ArrowCursor);

    connect(m_pVideoFrame, &CVideoFrame::setWndStatus, this, &QSubWidget::SetWndStatus);
    // The library's video turns the frame on in every kind of window, also those whose status no
    // grid sets (a decoder's outputs).
    connect(m_pVideoFrame, &CVideoFrame::videoOnChanged, this, [this](bool bOn) {
        m_bFrameVideoOn = bOn;
        updateFrameShown();
    });
    connect(m_pVideoFrame, &CVideoFrame::sig_setVRFishType, this, &QSubWidget::onSetVRFishType);
    connect(m_pVideoFrame, &CVideoFrame::sig_openVideoByDrag, this, &QSubWidget::onOpenVideoByDrag);
    connect(m_pVideoFrame, &CVideoFrame::sig_changeWndByDrag, this, &QSubWidget::onChangeWndByDrag);
    // These two pass the area's fisheye signals on as signals of the frame, so a listener needs to
    // know the frame alone.
    connect(this, &QSubWidget::sig_setVRMountAndShapeType, m_pVideoFrame, &CVideoFrame::sig_setVRMountAndShapeType);
    connect(this, &QSubWidget::sig_vrMouseEventType, m_pVideoFrame, &CVideoFrame::sig_vrMouseEventType);
}

QSubWidget::~QSubWidget()
{
    // The still picture is owned here and deleted. The background image is only pointed to and
    // must not be deleted, and the child widgets go with their Qt parent.
    stopRegionTimer();
    delete m_pStillImage;
    m_pStillImage = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Kind, status, activation
// ---------------------------------------------------------------------------------------------

bool QSubWidget::showsFrame() const
{
    // For any other kind updateFrameShown keeps the frame hidden in every state, and drops are
    // handled by the area itself.
    return m_wndType == WND_TYPE_MONITOR || m_wndType == WND_TYPE_PLAYBACK || m_wndType == WND_TYPE_DECODER
           || m_wndType == WND_TYPE_MAP_PREVIEW;
}

void QSubWidget::initWndType(_WND_TYPE type)
{
    m_wndType = type;
    // The kind is part of the visibility rule, so the frame is shown or hidden again as soon as
    // the kind changes.
    updateFrameShown();
    // The area takes what is dropped where the frame does not: all of a window that shows no frame,
    // and of the others the title strip, the margins beside a proportioned frame and the whole area
    // while a text or a still picture stands in for the frame.
    setAcceptDrops(true);
}

// The one place that decides whether the frame is visible; call it after changing any value it
// reads. A message hides the frame only while nothing plays: with a text set, status idle and no
// video the text shows, and once video comes on the frame covers it again although the text is
// still stored. A still picture hides the frame even while playing.
void QSubWidget::updateFrameShown()
{
    m_pVideoFrame->setVisible(showsFrame() && !m_bPictureShown
                              && (m_bPlaying || m_bFrameVideoOn || m_strMessage.isEmpty()));
}

void QSubWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    // A tour window takes a dragged channel and nothing else. The kinds that show a frame leave
    // the test to the frame's own rule, so area and frame agree on what they accept.
    const bool bTaken = m_wndType == WND_TYPE_TOUR ? pMime && pMime->hasFormat(QLatin1String(MIME_REALPLAY_CHANNEL))
                                                    : showsFrame() && CVideoFrame::carriesVideo(pMime);
    if (bTaken) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void QSubWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    if (showsFrame()) {
        // What the frame would do with it; its reports reach this area's own signals.
        if (!m_pVideoFrame->takeDrop(event))
            QWidget::dropEvent(event);
        return;
    }
    if (m_wndType != WND_TYPE_TOUR || !pMime || !pMime->hasFormat(QLatin1String(MIME_REALPLAY_CHANNEL))) {
        QWidget::dropEvent(event);
        return;
    }
    long lDeviceID = 0;
    int nChannel = -1;
    // The signal goes out only for a payload that could be read; an unreadable one ends the drop
    // without a report.
    if (VideoWndDrag::parseChannelPayload(pMime->data(QLatin1String(MIME_REALPLAY_CHANNEL)), &lDeviceID, &nChannel))
        emit sig_openVideoByDrag(lDeviceID, nChannel);
    // The source must not delete anything after the drop.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void QSubWidget::SetMessage(QString strMessage)
{
    // Stored before the visibility is worked out, which depends on whether the text is empty. An
    // empty text removes the message and lets the frame return.
    m_strMessage = strMessage;
    updateFrameShown();
    update();
}

void QSubWidget::SetWndStatus(int nStatus)
{
    m_nStatus = nStatus;
    // Any status but idle counts as playing. Set before updateFrameShown, which reads it.
    m_bPlaying = nStatus != WND_STATUS_IDLE;
    updateFrameShown();
    // A first setting only: the two statuses without a title hide the strip again below.
    m_pTitleWidget->setVisible(m_bPlaying);
    // Cleared for every status first, so that picture mode does not outlive the picture status.
    m_pVideoFrame->setPictureMode(0);
    if (nStatus == WND_STATUS_NOTITLE) {
        m_bFullFrame = true;
        m_pTitleWidget->hide();
        changePreportion();
    } else if (nStatus == WND_STATUS_PICTURE) {
        // The frame keeps its place until the next resize or proportion change.
        m_bFullFrame = true;
        m_pTitleWidget->hide();
        m_pVideoFrame->setPictureMode(1);
    } else {
        // Gives the strip its room back; changePreportion reads the flag, so it is set before the
        // call.
        m_bFullFrame = false;
        changePreportion();
    }
    if (!m_bPlaying)
        m_pVideoFrame->update();
}

void QSubWidget::setActive(bool bActive, bool bShow)
{
    Q_UNUSED(bShow)
    m_bActive = bActive;
    // A full frame leaves no room for the title strip, so only the active flag is recorded and the
    // strip stays as it is.
    if (m_bFullFrame)
        return;
    m_pTitleWidget->setVisible(m_bPlaying);
    if (bActive)
        m_pTitleWidget->raise();
}

void QSubWidget::onTimeOut()
{
    if (!m_bLeftDown && m_bActive) {
        m_hideTimer.stop();
        if (m_pTitleWidget->isVisible())
            m_pTitleWidget->hide();
    }
}

void QSubWidget::onOpenVideoByDrag(long lDevID, int nChannel)
{
    emit sig_openVideoByDrag(lDevID, nChannel);
}

void QSubWidget::onChangeWndByDrag(int nDragWndNo)
{
    emit sig_changeWndByDrag(nDragWndNo);
}

// ---------------------------------------------------------------------------------------------
// Proportions
// ---------------------------------------------------------------------------------------------

void QSubWidget::setWndProportionEnable(bool bEnable)
{
    if (bEnable == m_bProportionEnable)
        return;
    m_bProportionEnable = bEnable;
    changePreportion();
}

void QSubWidget::setWndProportion(double dRatio)
{
    m_dDisplayRatio = dRatio;
    changePreportion();
}

void QSubWidget::setWndRealProportionEnable(bool bOn)
{
    // Switching on takes over the real ratio stored last. Switching off changes no ratio: the one
    // in use stays until setWndProportion gives another.
    m_bUseRealRatio = bOn;
    if (bOn) {
        m_dDisplayRatio = m_dRealRatio;
        changePreportion();
    }
}

void QSubWidget::setWndRealProportion(double dRatio)
{
    if (m_bUseRealRatio) {
        m_dDisplayRatio = dRatio;
        changePreportion();
    }
    // Stored even while the real ratio is not in use, so that switching it on later finds the
    // latest value.
    m_dRealRatio = dRatio;
}

int QSubWidget::heightForWidth(int w) const
{
    // Keeps 4:3: a width of 400 gives a height of 300.
    return int(w / 4.0 * 3);
}

void QSubWidget::placeFrame(int x, int y, int w, int h)
{
    // A frame of no size cannot be drawn and would turn later region arithmetic into divisions by
    // zero: the smallest frame is one pixel.
    m_pVideoFrame->setFixedSize(std::max(1, w), std::max(1, h));
    m_pVideoFrame->move(x, y);
}

void QSubWidget::changePreportion()
{
    // Fits the frame into the space it may use, with r as width divided by height. The full height
    // is tried first; if the width that follows is too large, the full width is used and the
    // height is worked out from it. The space left over is split evenly on both sides. With
    // proportions off or a ratio of 0 the frame fills the space, stretched if need be.
    const int W = width();
    const int H = height();
    const double r = m_dDisplayRatio;

    if (m_bFullFrame) {
        if (!m_bProportionEnable || r == 0.0) {
            placeFrame(0, 0, W, H);
        } else {
            // For an area of 800 x 400 and a ratio of 3 this gives 1200, too wide, so the height
            // becomes 266 and the frame starts at y = 67.
            const int w = int(r * H);
            if (w > W) {
                const int h = int(W / r);
                placeFrame(0, (H - h) / 2, W, h);
            } else {
                placeFrame((W - w) / 2, 0, w, H);
            }
        }
    } else {
        // The title bar strip stays free above the frame; the picture is fitted into what is left
        // below it, keeping its proportion.
        const int T = m_pTitleWidget->height();
        // An area lower than the strip leaves 0, not a negative height; placeFrame then makes the
        // frame one pixel high.
        const int available = std::max(0, H - T);
        if (!m_bProportionEnable || r == 0.0) {
            placeFrame(0, T, W, available);
        } else {
            // Area 800 x 422, strip 22, ratio 16:9: 400 are available, the width becomes 711 and
            // the frame is placed at x = 44, y = 22.
            const int w = int(r * available);
            if (w > W) {
                const int h = int(W / r);
                placeFrame(0, (available - h) / 2 + T, W, h);
            } else {
                placeFrame((W - w) / 2, T, w, available);
            }
        }
    }
    // The fisheye tools sit at the frame's corner and would stay behind when the ratio moves it.
    if (m_bProportionEnable)
        moveVRWidget(true, true);
}

// ---------------------------------------------------------------------------------------------
// Frame, pictures, floating
// ---------------------------------------------------------------------------------------------

QRect QSubWidget::GetFrameRect(QPoint* pTopLeft)
{
    // The pointer may be null when the screen position is not wanted. The two results use
    // different systems: screen coordinates for the point, the area's own for the rectangle.
    if (pTopLeft)
        *pTopLeft = m_pVideoFrame->mapToGlobal(QPoint(0, 0));
    return m_pVideoFrame->geometry();
}

WId QSubWidget::GetFrameHWND()
{
    // Asking for the id makes Qt create a native window for the frame if it has none yet.
    return m_pVideoFrame->winId();
}

void* QSubWidget::frameHandle() const
{
    // The address of the frame object, not its native window id: the two must not be mixed up in
    // lookups.
    return static_cast<void*>(m_pVideoFrame);
}

bool QSubWidget::ShowPlaybackPicture(QString strPath)
{
    return m_pVideoFrame->ShowPlaybackPicture(strPath);
}

void QSubWidget::Refresh()
{
    // Ends PTZ steering or region marking, whichever was on.
    RectangleOrSimulate(0);
    update();
}

void QSubWidget::StatPicture(QString strPath)
{
    if (strPath.isEmpty())
        return;
    if (!m_pStillImage) {
        m_pStillImage = new QImage;
        m_bPictureShown = true;
        updateFrameShown();
    }
    update();
}

void QSubWidget::PaintOpen(unsigned char* pData, int nWidth, int nHeight)
{
    // QImage does not copy this buffer, so the caller must keep it alive until StopPicture. Rows
    // are taken as packed: at a width of 101 a row is 303 bytes, where QImage would otherwise
    // expect 304. A picture already present is kept until StopPicture removes it.
    if (!m_pStillImage && pData && nWidth > 0 && nHeight > 0)
        m_pStillImage = new QImage(pData, nWidth, nHeight, nWidth * 3, QImage::Format_RGB888);
    update();
}

void QSubWidget::StopPicture()
{
    // The flag is cleared before updateFrameShown, or the frame would stay hidden.
    delete m_pStillImage;
    m_pStillImage = nullptr;
    m_bPictureShown = false;
    updateFrameShown();
    update();
}

void QSubWidget::setBackgroundImage(QImage* pImage)
{
    // Kept as a pointer and not owned: the image must outlive this area or be replaced first. Null
    // means no background.
    m_pBackgroundImage = pImage;
    update();
}

void QSubWidget::setFloating(bool bFloating)
{
    if (bFloating) {
        // Taken before the flags change, because afterwards move() counts in screen coordinates
        // and the place inside the parent would be lost.
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        setWindowFlags(Qt::Window);
        move(topLeft);
        showNormal();
    } else {
        // Changing the flags hides a widget, so each branch has to show it again. The parent is
        // kept while floating, which lets the area return to it here.
        setWindowFlags(Qt::Widget);
        show();
    }
    m_bFloating = bFloating;
    emit floatingChanged(bFloating);
}

// ---------------------------------------------------------------------------------------------
// Painting and geometry events
// ---------------------------------------------------------------------------------------------

void QSubWidget::paintEvent(QPaintEvent* event)
{
    // Painted from back to front: the still picture or the idle background, then the message over
    // it. The decoder and tour kinds get no background.
    QFrame::paintEvent(event);
    QPainter painter(this);
    bool bStillDrawn = false;
    if (m_pStillImage) {
        const QRect target = rect().adjusted(2, 2, -2, -2);
        if (!m_pStillImage->isNull() && target.width() > 0 && target.height() > 0)
            painter.drawImage(QPoint(2, 2), m_pStillImage->scaled(target.size(), Qt::IgnoreAspectRatio,
                                                                  Qt::FastTransformation));
        bStillDrawn = true;
    }
    if (!m_bPlaying && m_wndType != WND_TYPE_DECODER && m_wndType != WND_TYPE_TOUR && !bStillDrawn
        && m_pBackgroundImage && !m_pBackgroundImage->isNull() && width() > 0 && height() > 0) {
        painter.drawImage(QPoint(0, 0), m_pBackgroundImage->scaled(size(), Qt::IgnoreAspectRatio,
                                                                   Qt::FastTransformation));
    }
    if (!m_strMessage.isEmpty()) {
        QFont font = painter.font();
        // The text grows with the area: a width of 500 gives 20 points. Below 25 the division
        // gives 0, which is no valid size, so the painter's own size is kept.
        const int nPointSize = width() / 25;
        if (nPointSize > 0)
            font.setPointSize(nPointSize);
        font.setWeight(63);
        painter.setFont(font);
        painter.setPen(QPen(Qt::white));
        painter.drawText(rect(), Qt::AlignCenter, m_strMessage);
    }
}

void QSubWidget::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    if (m_bActive && m_bPlaying)
        m_pTitleWidget->show();
}

void QSubWidget::updateMouseGeometry()
{
    // Whole-number halves: a width of 500 gives 250 and a dead zone of 50 to each side of the
    // centre. The mouse code tests against these stored values, so they must be renewed on every
    // resize.
    m_nHalfWidth = width() / 2;
    m_nHalfHeight = height() / 2;
    m_nDeadZoneX = m_nHalfWidth / s_nStepAmount;
    m_nDeadZoneY = m_nHalfHeight / s_nStepAmount;
}

void QSubWidget::resizeEvent(QResizeEvent* event)
{
    // The order matters: the frame is placed first, because the tools choose their size by the
    // frame's width, and they are moved last, because their place depends on their height.
    updateMouseGeometry();
    changePreportion();
    QFrame::resizeEvent(event);
    if (m_nFishType > 0) {
        ChangedVRWidgetSize();
        moveVRWidget(true, true);
    }
    m_pVideoFrame->update();
}

bool QSubWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Watches the frame without holding anything back; the constructor installs it.
    return QFrame::eventFilter(watched, event);
}

void QSubWidget::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
}

void QSubWidget::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
}

// ---------------------------------------------------------------------------------------------
// Mouse work
// ---------------------------------------------------------------------------------------------

void QSubWidget::RectangleOrSimulate(int nMode)
{
    // The two modes exclude each other, so each branch sets both flags. Any value other than 0 and
    // 1 chooses region marking.
    if (nMode == 0) {
        m_bMousePtzMode = false;
        m_bRegionMode = false;
    } else if (nMode == 1) {
        m_bMousePtzMode = true;
        m_bRegionMode = false;
    } else {
        m_bRegionMode = true;
        m_bMousePtzMode = false;
    }
}

void QSubWidget::setAction(bool bAction)
{
    Q_UNUSED(bAction)
}

void QSubWidget::MouseStyle(int nDirection)
{
    // Remembered even with no button down: a later press sends the direction the cursor shows at
    // that moment.
    m_nMouseDirection = nDirection;
    // QPixmap keeps loaded pictures in its cache, so a move costs no file read.
    setCursor(QCursor(QPixmap(cursorPicture(nDirection))));
}

int QSubWidget::Directin(long a, long b) const
{
    // Both arguments must be lengths, not negative. Returns 1 for nearly horizontal, -1 for nearly
    // vertical and 0 for diagonal. With a = 100, b = 30 gives 1 (41.4 > 30), b = 100 gives 0, and
    // b = 300 gives -1 (300 > 241.4).
    const double da = double(a);
    const double db = double(b);
    if (s_Multiple1 * da > db)
        return 1;
    if (db > s_Multiple2 * da)
        return -1;
    return 0;
}

int QSubWidget::ConfirmDirectOfMouse(long dx, long dy) const
{
    // y grows downwards, so a positive dy means down. The signs pick the quadrant and Directin the
    // sector in it: (100, -100) is right and up, Directin gives 0, and the result is 7.
    if (dx > 0 && dy > 0) {
        const int n = Directin(dx, dy);
        return n == 1 ? 4 : (n == 0 ? 8 : 2);
    }
    if (dx < 0 && dy > 0) {
        const int n = Directin(-dx, dy);
        return n == 1 ? 3 : (n == 0 ? 6 : 2);
    }
    if (dx < 0 && dy < 0) {
        const int n = Directin(-dx, -dy);
        return n == 1 ? 3 : (n == 0 ? 5 : 1);
    }
    if (dx > 0 && dy < 0) {
        const int n = Directin(dx, -dy);
        return n == 1 ? 4 : (n == 0 ? 7 : 1);
    }
    // Straight along an axis no slope is needed. The centre itself would give 1, but
    // mouseMoveEvent keeps it out through the dead zone.
    if (dx == 0)
        return dy > 0 ? 2 : 1;
    return dx > 0 ? 4 : 3;
}

void QSubWidget::startDrag()
{
    emit sig_startDrag();
}

void QSubWidget::stopRegionTimer()
{
    // 0 means that no timer runs, so this may be called at any time, also twice.
    if (m_nRegionTimer != 0) {
        killTimer(m_nRegionTimer);
        m_nRegionTimer = 0;
    }
}

void QSubWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bLeftDown = true;
        // Goes out before any command or region work, so the owner knows which window the
        // following signals belong to.
        emit action(this);
        m_dragStart = event->pos();
        if (m_bMousePtzMode) {
            m_nLastPtzCommand = m_nMouseDirection;
            // The second argument tells start from end: 0 begins the movement, 1 ends it.
            emit sig_sendPtzCommand(m_nLastPtzCommand, 0);
        } else if (m_bRegionMode) {
            m_regionStart = event->pos();
            // The point (0, 0) stands for "not moved yet"; the timer and the release both test for
            // it.
            m_regionEnd = QPoint(0, 0);
            stopRegionTimer();
            // The move handler only stores the corner; this timer reports the growing rectangle
            // every 10 ms or so, however many moves arrive.
            m_nRegionTimer = startTimer(10, Qt::CoarseTimer);
        }
        if (m_nFishType > 0)
            vrPress(event->pos());
    } else if (event->button() == Qt::RightButton) {
        emit sig_rightBtnClick();
    }
    QFrame::mousePressEvent(event);
}

void QSubWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (m_bMousePtzMode) {
        // Leaving the area ends the movement. With the last command back at 0, coming in again
        // with the button still held starts a new one.
        if (pos.x() < 0 || pos.y() < 0 || pos.x() > 2 * m_nHalfWidth || pos.y() > 2 * m_nHalfHeight) {
            MouseStyle(0);
            emit sig_sendPtzCommand(m_nLastPtzCommand, 1);
            m_nLastPtzCommand = 0;
            m_nMouseDirection = 0;
            QFrame::mouseMoveEvent(event);
            return;
        }
        const long dx = pos.x() - m_nHalfWidth;
        const long dy = pos.y() - m_nHalfHeight;
        int nDirection = 0;
        // Outside the dead zone on one axis is enough. In an area of 500 x 400 the limits are 50
        // and 40: (60, 10) gives direction 4, while (30, 20) stays at 0.
        if (std::labs(dx) > m_nDeadZoneX || std::labs(dy) > m_nDeadZoneY)
            nDirection = ConfirmDirectOfMouse(dx, dy);
        MouseStyle(nDirection);
        // An unchanged direction sends nothing, so a held button does not repeat its command with
        // every move. From 4 to 8 the code sends the end of 4, then the start of 8; from 4 into
        // the dead zone it sends the end alone and remembers 0.
        if (!(nDirection == m_nLastPtzCommand && nDirection != 0) && m_bLeftDown) {
            if (m_nLastPtzCommand > 0) {
                emit sig_sendPtzCommand(m_nLastPtzCommand, 1);
                m_nLastPtzCommand = nDirection;
            }
            if (nDirection > 0) {
                emit sig_sendPtzCommand(nDirection, 0);
                m_nLastPtzCommand = nDirection;
            }
        }
        QFrame::mouseMoveEvent(event);
        return;
    }
    if (m_bLeftDown) {
        if (m_bRegionMode) {
            // Held inside the area, so that dragging past the edge marks up to the edge. The point
            // is still in area coordinates here.
            m_regionEnd = QPoint(std::min(std::max(pos.x(), 0), 2 * m_nHalfWidth),
                                 std::min(std::max(pos.y(), 0), 2 * m_nHalfHeight));
            QFrame::mouseMoveEvent(event);
            return;
        }
        if (m_nFishType > 0)
            vrMove(pos);
        // Small shakes of the hand during a click stay below the platform's drag distance and
        // start no drag. Region marking has returned above, so marking never turns into a drag.
        if ((event->buttons() & Qt::LeftButton)
            && (pos - m_dragStart).manhattanLength() >= QApplication::startDragDistance())
            startDrag();
    }
    QFrame::mouseMoveEvent(event);
}

void QSubWidget::timerEvent(QTimerEvent* event)
{
    // Silent until the mouse has moved, because the end point is still (0, 0) then.
    if (event->timerId() == m_nRegionTimer && m_bLeftDown && m_regionEnd.x() > 0 && m_regionEnd.y() > 0)
        emit sig_RectanglePoint(frameHandle(), toFramePoint(m_regionStart), toFramePoint(m_regionEnd));
    QFrame::timerEvent(event);
}

void QSubWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_bLeftDown = false;
    // Stopped before the region is evaluated, so no further rectangle report can follow the final
    // one.
    stopRegionTimer();
    if (m_bMousePtzMode) {
        emit sig_sendPtzCommand(m_nLastPtzCommand, 1);
        m_nLastPtzCommand = 0;
    }
    if (m_bRegionMode) {
        // Checked in frame coordinates, since the region may have begun on the strip or the
        // margins. With the frame at (0, 22), a start at (100, 10) becomes (100, -12) and the
        // region is dropped.
        const QPoint s = toFramePoint(m_regionStart);
        const QPoint e = toFramePoint(m_regionEnd);
        const int fw = m_pVideoFrame->width();
        const int fh = m_pVideoFrame->height();
        const bool bOutside = s.x() < 0 || s.y() < 0 || e.x() < 0 || e.y() < 0 || s.x() > fw || e.x() > fw
                              || s.y() > fh || e.y() > fh;
        // Too small, not moved, reaching outside the frame, or a frame without size: dropped.
        if (m_regionEnd == QPoint(0, 0) || (std::abs(s.x() - e.x()) < 5 && std::abs(s.y() - e.y()) < 5)
            || bOutside || fw <= 0 || fh <= 0) {
            return;
        }
        // The frame size goes along, so the receiver can turn the points into shares of the
        // picture without asking for the frame.
        emit sig_selectRegion(frameHandle(), s, e, fw, fh);
        m_regionStart = QPoint(0, 0);
        m_regionEnd = QPoint(0, 0);
        const QPoint origin = toFramePoint(QPoint(0, 0));
        // A last rectangle with both corners on the same point, so listeners are not left with the
        // marked one.
        emit sig_RectanglePoint(frameHandle(), origin, origin);
    }
    if (m_nFishType > 0)
        vrRelease(event->pos());
    QFrame::mouseReleaseEvent(event);
}

void QSubWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClickVideoWidget(m_nIndex);
    QFrame::mouseDoubleClickEvent(event);
}

void QSubWidget::wheelEvent(QWheelEvent* event)
{
    if (m_nFishType > 0)
        vrWheel(event->position().toPoint(), event->angleDelta().y());
    // Never passed on: the wheel does not scroll a parent of the video.
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Fisheye tools
// ---------------------------------------------------------------------------------------------

void QSubWidget::onSetVRFishType(int nType, int nMount, int nShape)
{
    // Type 0 takes the tools away. The pointers are set to null because the other methods test
    // them and the next type builds new tools only where there are none.
    if (nType == 0) {
        if (m_pVRButton) {
            m_pVRButton->hide();
            delete m_pVRButton;
            m_pVRButton = nullptr;
        }
        if (m_pVRToolWidget) {
            m_pVRToolWidget->hide();
            delete m_pVRToolWidget;
            m_pVRToolWidget = nullptr;
        }
        m_nFishType = 0;
        return;
    }

    if (!m_pVRButton && m_nFishType != nType) {
        m_pVRButton = new QToolButton(this);
        m_pVRButton->setFixedSize(scaled(20), scaled(20));
        m_pVRButton->setFocusPolicy(Qt::TabFocus);
        m_pVRButton->setToolTip(tr("VR Tools"));
        m_pVRButton->setAutoFillBackground(true);
        m_pVRButton->setObjectName("VRTool");
        setStyleSheet(QString::fromLatin1(kVRButtonSheet).arg(CStyleManager::styleDir() + "/icons"));
        m_pVRButton->setCheckable(true);
        m_pVRButton->setChecked(false);
        // Only the button is placed here, as the tool bar does not exist yet.
        moveVRWidget(true, false);
        m_pVRButton->show();
        connect(m_pVRButton, &QToolButton::clicked, this, &QSubWidget::onBtnVRTool);
    }

    if (!m_pVRToolWidget && m_nFishType != nType) {
        m_pVRToolWidget = new CVRToolWidget(nType, nMount, nShape, this);
        connect(m_pVRToolWidget, &CVRToolWidget::sig_setVRMountAndShapeType, m_pVideoFrame,
                &CVideoFrame::sig_setVRMountAndShapeType);
        // Size before place: the bar is aligned by its bottom edge, so its height must be known
        // first.
        ChangedVRWidgetSize();
        moveVRWidget(true, true);
        // The bar stays hidden until the button is checked, see onBtnVRTool.
        m_pVRToolWidget->hide();
    } else if (m_pVRToolWidget) {
        m_pVRToolWidget->setShowType(nMount, nShape);
    }
    // Stored last, because the tests above compare the new type with the one before it.
    m_nFishType = nType;
}

void QSubWidget::onBtnVRTool(bool bChecked)
{
    if (!m_pVRToolWidget)
        return;
    if (bChecked) {
        // The button stays where it is; the bar is put beside it before it appears.
        moveVRWidget(false, true);
        m_pVRToolWidget->show();
    } else {
        m_pVRToolWidget->hide();
    }
}

void QSubWidget::ChangedVRWidgetSize()
{
    if (!m_pVRButton || !m_pVRToolWidget)
        return;
    // The ceiling row has 11 columns of 20, and with the button's 20 that makes 240. A frame
    // narrower than this, in scaled units, gets tools of half the size.
    const bool bSmall = scaled(240) > m_pVideoFrame->width();
    const int nGroup = m_pVRToolWidget->getVRType();
    int nHeight = 0;
    if (bSmall) {
        m_pVRButton->setFixedSize(scaled(10), scaled(10));
        m_pVRToolWidget->changedBtnSize(1);
        // Layout group 1 has two rows of buttons and needs twice the height of the one-row layout.
        nHeight = nGroup == 1 ? scaled(20) : scaled(10);
    } else {
        m_pVRButton->setFixedSize(scaled(20), scaled(20));
        m_pVRToolWidget->changedBtnSize(0);
        nHeight = nGroup == 1 ? scaled(40) : scaled(20);
    }
    m_pVRToolWidget->setFixedHeight(nHeight);
    // The tool bar is placed by hand, not by a layout: give it the width its buttons need.
    m_pVRToolWidget->resize(m_pVRToolWidget->sizeHint().width(), nHeight);
    if (!m_pVRToolWidget->isHidden()) {
        m_pVRToolWidget->hide();
        m_pVRToolWidget->show();
    }
}

void QSubWidget::moveVRWidget(bool bMoveButton, bool bMoveToolBar)
{
    // The tools are children of this area, so they are placed in its own coordinates: at the
    // bottom-left corner of the picture, and the tool bar right of the button, bottoms aligned.
    const QRect F = m_pVideoFrame->geometry();
    if (bMoveButton && m_pVRButton) {
        m_pVRButton->hide();
        // With the frame at (0, 22), 400 high, and a button of 20, y is 22 + 400 - 20 = 402.
        m_pVRButton->move(F.x(), F.y() + F.height() - m_pVRButton->height());
        m_pVRButton->show();
    }
    // Runs after the button has been moved, because the bar takes its place from the button. A bar
    // 40 high beside the button at (0, 402) comes to (20, 382). Its visibility is left alone.
    if (bMoveToolBar && m_pVRToolWidget && m_pVRButton) {
        const QRect B = m_pVRButton->geometry();
        m_pVRToolWidget->move(B.x() + B.width(), B.y() + B.height() - m_pVRToolWidget->height());
        m_pVRToolWidget->update();
    }
}

QPoint QSubWidget::toFramePoint(const QPoint& pos) const
{
    // Undoes the offset that changePreportion gave the frame. The result is negative above or left
    // of the frame, so callers check the range.
    return pos - m_pVideoFrame->pos();
}

bool QSubWidget::isInsideFrame(const QPoint& p) const
{
    // The comparisons are strict, so the first row and column of the frame count as outside.
    return p.x() > 0 && p.x() < m_pVideoFrame->width() && p.y() > 0 && p.y() < m_pVideoFrame->height();
}

void QSubWidget::vrPress(const QPoint& pos)
{
    m_vrPressPoint = pos;
    const QPoint p = toFramePoint(pos);
    if (isInsideFrame(p)) {
        // Time and point of the press are the base from which later drag reports measure their
        // duration and offset.
        m_vrPressTime = QDateTime::currentDateTime();
        m_vrPressPoint = p;
        emit sig_vrMouseEventType(VR_MOUSE_PRESS, p.x(), p.y(), 0);
    }
}

void QSubWidget::vrMove(const QPoint& pos)
{
    // Inside the frame the report carries the position; outside it carries the offset from the
    // press point and the milliseconds since the press.
    const QPoint p = toFramePoint(pos);
    if (isInsideFrame(p)) {
        emit sig_vrMouseEventType(VR_MOUSE_MOVE, p.x(), p.y(), 0);
    } else {
        const QPoint d = p - m_vrPressPoint;
        emit sig_vrMouseEventType(VR_MOUSE_DRAG, d.x(), d.y(),
                                  int(m_vrPressTime.msecsTo(QDateTime::currentDateTime())));
    }
}

void QSubWidget::vrRelease(const QPoint& pos)
{
    const QPoint p = toFramePoint(pos);
    if (!isInsideFrame(p))
        return;
    // The drag is reported before the release. Pressed at (100, 100) and let go at (130, 90) after
    // 200 ms, this sends a drag of 30, -10 with 200, then a release at 130, 90.
    const QPoint d = p - m_vrPressPoint;
    emit sig_vrMouseEventType(VR_MOUSE_DRAG, d.x(), d.y(), int(m_vrPressTime.msecsTo(QDateTime::currentDateTime())));
    emit sig_vrMouseEventType(VR_MOUSE_RELEASE, p.x(), p.y(), 0);
}

void QSubWidget::vrWheel(const QPoint& pos, int nDelta)
{
    // The last argument carries the wheel's turn here, where drag reports carry a time. Turns over
    // the strip or the margins are not reported.
    const QPoint p = toFramePoint(pos);
    if (isInsideFrame(p))
        emit sig_vrMouseEventType(VR_MOUSE_WHEEL, p.x(), p.y(), nDelta);
}
