/*
 * Implements the labelled point on a map: it draws itself, blinks during an alarm, and turns mouse
 * input into signals. An item built from an XML element shares that element with the map document
 * and writes its position back after a drag in edit mode. The scene hears of clicks, moves and
 * removal only after initSignals(), which needs the item to be in a CMapScene already. Two timers
 * run the alarm: a repeating one swaps the text colour, a single-shot one ends the blinking some
 * time after stop().
 */
#include "E-Map/cmaplabelitem.h"

#include "E-Map/cmapfile.h"
#include "E-Map/cmapscene.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTimerEvent>

#include <cstring>

using namespace tinyxml2;

CMapLabelItem::CMapLabelItem(const QString& strText, bool bEdit, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_metrics(font()), m_strText(strText)
{
    init(bEdit);
}

CMapLabelItem::CMapLabelItem(XMLElement* pElement, bool bEdit, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_pElement(pElement), m_metrics(font()), m_strText(QStringLiteral("new item"))
{
    init(bEdit);
    initItem();
}

CMapLabelItem::~CMapLabelItem() = default;

// The item ignores view transformations and so keeps its size when the map is zoomed. It is
// painted from a cache, so a change of look needs update(). Qt's movable flag is not among the
// flags set: the mouse handlers move the item themselves.
void CMapLabelItem::init(bool bEdit)
{
    m_bEdit = bEdit;
    setAcceptHoverEvents(true);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    setFlags(QGraphicsItem::ItemIgnoresTransformations);
    m_endTimer.setSingleShot(true);
    connect(&m_endTimer, &QTimer::timeout, this, &CMapLabelItem::onTimeOut);
}

// Takes the kind, and for a camera the label, from the element's tag. Tags not listed here keep
// the default kind and the label "new item".
void CMapLabelItem::initItem()
{
    if (!m_pElement)
        return;
    const QByteArray tag = m_pElement->Name();
    if (tag == "AlarmDev") {
        m_nKind = Kind_Alarm;
    } else if (tag == "Camera") {
        m_nKind = Kind_Device;
        // The zeros matter: scanChannelKey() leaves untouched whatever it cannot read.
        long lDeviceID = 0;
        int nChannel = 0;
        CMapFile::scanChannelKey(CMapFile::text(m_pElement, "id"), &lDeviceID, &nChannel);
        Tavu_DeviceInfo info;
        CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
        // Channels count from 0 in the key and from 1 on screen, so "12_0" is shown as channel 1.
        // The three-argument arg() replaces all places in one pass, so a "%2" inside a device name
        // stays as it is.
        setLabel(QStringLiteral("%1:%2%3").arg(CRecordText::read(info.szDevName), tr("Channel"),
                                                QString::number(nChannel + 1)));
    } else if (tag == "Device") {
        m_nKind = Kind_Device;
    }
}

void CMapLabelItem::setLabel(const QString& strText)
{
    if (strText == m_strText)
        return;
    // Must come before the text changes, because boundingRect() depends on its width and the scene
    // has to learn of the old area first.
    prepareGeometryChange();
    m_strText = strText;
    update();
}

// Items without an element, including those whose element clearXml() has deleted, answer with
// their key.
QString CMapLabelItem::elementId() const
{
    return m_pElement ? CMapFile::text(m_pElement, "id") : m_strKey;
}

int CMapLabelItem::labelWidth() const
{
    return m_metrics.horizontalAdvance(m_strText);
}

// At scale 1 with a label 80 wide, the item spans x from -10 to 120 and y from -21 to 5; the text
// starts at 12 and the close button at 96. The label width is not scaled, as it is measured from
// the font. Keep this in step with the three position methods below.
QRectF CMapLabelItem::boundingRect() const
{
    const double s = CMainIni::GetGuiScale();
    return QRectF(-10 * s, -21 * s, labelWidth() + 50 * s, 26 * s);
}

// Mouse hits are tested against this ellipse, so the corners of the drawn plate do not react.
QPainterPath CMapLabelItem::shape() const
{
    QPainterPath path;
    path.addEllipse(boundingRect());
    return path;
}

QPoint CMapLabelItem::iconPosition() const
{
    const double s = CMainIni::GetGuiScale();
    return QPoint(int(-8 * s), int(-18 * s));
}

QRect CMapLabelItem::textPosition() const
{
    const double s = CMainIni::GetGuiScale();
    return QRect(int(12 * s), int(-20 * s), labelWidth(), int(21 * s));
}

QRect CMapLabelItem::closeBtnPosition() const
{
    // The empty rectangle contains no point, so outside edit mode a press can never count as a
    // click on the close button.
    if (!m_bEdit)
        return QRect(0, 0, 0, 0);
    const double s = CMainIni::GetGuiScale();
    return QRect(int(labelWidth() + 16 * s), int(-20 * s), int(16 * s), int(16 * s));
}

// Reads the picture from the current style folder on each call, so a repaint after a style change
// shows the new one. A missing file gives a null pixmap, which draws nothing.
QPixmap CMapLabelItem::skinPicture(const QString& strName)
{
    const QString path = CStyleManager::styleDir() + strName;
    QPixmap picture;
    picture.load(path);
    return picture;
}

void CMapLabelItem::drawIcon(QPainter* painter)
{
    const QString name = m_nKind == Kind_Alarm ? QStringLiteral("/map/map_Alarm.png") : QStringLiteral("/map/map_camera.png");
    painter->drawPixmap(iconPosition(), skinPicture(name));
}

void CMapLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const bool bPressed = option->state & QStyle::State_Sunken;
    const bool bHovered = option->state & QStyle::State_MouseOver;
    painter->setPen(Qt::black);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter->setOpacity(0.3);
    // The shift also moves the icon, the text and the close button drawn after it. Pressed wins
    // over hovered, since a pressed item is usually hovered too.
    if (bPressed)
        painter->translate(2, 2);
    else if (bHovered)
        painter->translate(-2, -2);
    painter->drawRoundedRect(boundingRect().adjusted(1, 1, -4, -4), 3, 3, Qt::AbsoluteSize);
    painter->setOpacity(1);
    drawIcon(painter);
    painter->setPen(QColor(Qt::GlobalColor(m_nTextColor)));
    painter->drawText(textPosition(), Qt::AlignLeft | Qt::AlignVCenter, m_strText);
    if (m_bEdit && bHovered)
        painter->drawPixmap(closeBtnPosition().topLeft(), skinPicture(QStringLiteral("/buttons/tab_close.png")));
}

// Call it once, after the item was added to its scene: without a CMapScene nothing is connected,
// and a second call would deliver each signal twice.
void CMapLabelItem::initSignals()
{
    auto* pScene = qobject_cast<CMapScene*>(scene());
    if (!pScene)
        return;
    connect(this, QOverload<>::of(&CMapLabelItem::Clicked), pScene, QOverload<>::of(&CMapScene::itemClicked));
    connect(this, QOverload<QString>::of(&CMapLabelItem::Clicked), pScene,
            QOverload<QString>::of(&CMapScene::itemClicked));
    connect(this, QOverload<void*>::of(&CMapLabelItem::Clicked), pScene,
            QOverload<void*>::of(&CMapScene::itemClicked));
    connect(this, QOverload<>::of(&CMapLabelItem::DoubleClicked), pScene,
            QOverload<>::of(&CMapScene::itemDoubleClicked));
    connect(this, QOverload<QString>::of(&CMapLabelItem::DoubleClicked), pScene,
            QOverload<QString>::of(&CMapScene::itemDoubleClicked));
    connect(this, QOverload<void*>::of(&CMapLabelItem::DoubleClicked), pScene,
            QOverload<void*>::of(&CMapScene::itemDoubleClicked));
    connect(this, QOverload<>::of(&CMapLabelItem::RClicked), pScene, QOverload<>::of(&CMapScene::itemRClicked));
    connect(this, QOverload<QString>::of(&CMapLabelItem::RClicked), pScene,
            QOverload<QString>::of(&CMapScene::itemRClicked));
    connect(this, QOverload<void*>::of(&CMapLabelItem::RClicked), pScene,
            QOverload<void*>::of(&CMapScene::itemRClicked));
    connect(this, &CMapLabelItem::itemRmoved, pScene, QOverload<QString>::of(&CMapScene::removeItem));
    connect(this, &CMapLabelItem::itemMoved, pScene, &CMapScene::itemChanged);
    connect(this, &CMapLabelItem::itemMoveDeviceInfo, pScene, &CMapScene::itemDeviceInfo);
    connect(this, &CMapLabelItem::emitMouseDoubleEvent, pScene, &CMapScene::emitMouseDoubleEvent);
}

// Deletes the element from the document with everything below it. The pointer is cleared so that a
// later mouse release does not write to freed memory.
void CMapLabelItem::clearXml()
{
    CMapFile::removeElement(m_pElement);
    m_pElement = nullptr;
}

void CMapLabelItem::start(int)
{
    // A new alarm within the 3 s after the last one ended keeps the point blinking.
    m_endTimer.stop();
    // Repeated alarms share the one running timer; a second startTimer() would lose the id of the
    // first.
    if (m_nBlinkTimer == 0)
        m_nBlinkTimer = startTimer(BlinkInterval, Qt::CoarseTimer);
}

// Blinking goes on until the delay has run out; another stop() starts the delay afresh.
void CMapLabelItem::stop(int)
{
    m_endTimer.start(EndDelay);
}

void CMapLabelItem::onTimeOut()
{
    m_endTimer.stop();
    if (m_nBlinkTimer != 0) {
        killTimer(m_nBlinkTimer);
        // Zero means "not blinking" and lets the next start() create a timer again.
        m_nBlinkTimer = 0;
    }
    m_nTextColor = Qt::white;
    update();
}

void CMapLabelItem::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nBlinkTimer) {
        QGraphicsWidget::timerEvent(event);
        return;
    }
    // The first tick turns the white text green; after that it alternates between red and green.
    m_nTextColor = m_nTextColor == Qt::green ? Qt::red : Qt::green;
    update();
}

void CMapLabelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    update();
    QGraphicsWidget::hoverLeaveEvent(event);
}

// The base handler is not called: it would ignore the press of an item that is neither movable nor
// selectable, and the moves and the release would not arrive here.
void CMapLabelItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (closeBtnPosition().contains(event->pos().toPoint())) {
            // The scene deletes the item while this request is delivered: nothing of it is used after.
            emit itemRmoved(m_strKey);
            return;
        }
        m_bDragging = m_bEdit;
        m_pressPos = pos();
        m_pressScenePos = event->scenePos();
        emit Clicked();
        emit Clicked(m_strKey);
        emit Clicked(static_cast<void*>(this));
    } else if (event->button() == Qt::RightButton) {
        emit RClicked();
        emit RClicked(m_strKey);
        emit RClicked(static_cast<void*>(this));
    }
}

void CMapLabelItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bEdit && m_bDragging)
        setPos(m_pressPos + (event->scenePos() - m_pressScenePos));
}

// In edit mode a left release stores the rounded position and reports a change, even after a plain
// click. Otherwise the element stays untouched and only the id and place are reported, for
// whichever button was released.
void CMapLabelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_bDragging = false;
    const QPoint place = pos().toPoint();
    if (m_bEdit) {
        if (event->button() == Qt::LeftButton) {
            if (m_pElement)
                m_pElement->SetAttribute("pos", CMapFile::posText(place).constData());
            emit itemMoved();
        }
    } else {
        emit itemMoveDeviceInfo(elementId(), place);
    }
    update();
}

// Qt delivers a normal press before the double click, so the Clicked signals have already been
// sent by then.
void CMapLabelItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit DoubleClicked();
        emit DoubleClicked(m_strKey);
        emit DoubleClicked(static_cast<void*>(this));
        emit emitMouseDoubleEvent(elementId(), pos().toPoint());
    }
    update();
}
