/*
 * Draws a small copy of the map and converts between its own coordinates and those of the scene
 * through two separate ratios, one per axis. setPixmap sets the ratios, so it has to run before
 * setItems, which stores the dots already converted. scaled sets the size of the green frame and
 * translate then its offset, which depends on that size. A press or drag goes the other way: the
 * position is converted to the scene and sent out with translateto.
 */
#include "E-Map/cthumbnail.h"

#include <QAbstractScrollArea>
#include <QGraphicsWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

CThumbnail::CThumbnail(QWidget* parent) : QWidget(parent)
{
    initWidget();
}

CThumbnail::CThumbnail(const QPixmap& picture, QWidget* parent) : QWidget(parent)
{
    initWidget();
    if (!picture.isNull())
        setPixmap(picture);
}

// Also serves as the reset for a null picture, so it can run repeatedly; the button is created and
// connected just the first time.
void CThumbnail::initWidget()
{
    setFixedSize(ToggleSize, ToggleSize);
    m_nWidth = AreaWidth;
    m_nHeight = AreaHeight;
    m_dZoom = 1.0;
    m_dXRatio = 1.0;
    m_dYRatio = 1.0;
    m_frame[0] = QPoint(0, 0);
    m_frame[1] = QPoint(m_nWidth, 0);
    m_frame[2] = QPoint(m_nWidth, m_nHeight);
    m_frame[3] = QPoint(0, m_nHeight);
    m_offset = QPoint(0, 0);
    m_dots.clear();
    if (!m_pToggle) {
        m_pToggle = new QToolButton(this);
        m_pToggle->setCheckable(true);
        m_pToggle->setFixedSize(ToggleSize, ToggleSize);
        m_pToggle->setStyleSheet(QStringLiteral("QToolButton{border:0px;background-image:url(:/images/topleft.png)}"
                                                "QToolButton:checked{background-image:url(:/images/bottomright.png)}"));
        m_pToggle->setWindowOpacity(0.8);
        connect(m_pToggle, &QToolButton::clicked, this, &CThumbnail::showHide);
    }
    // setChecked does not emit clicked, so showHide is not called; the collapsed size is set
    // directly above.
    m_pToggle->setChecked(false);
}

void CThumbnail::setPixmap(const QPixmap& picture)
{
    if (picture.isNull()) {
        m_picture = QPixmap();
        m_pictureSize = QSize();
        initWidget();
        update();
        return;
    }
    // The picture is stretched without keeping its proportions, so the axes differ: 1000 x 600 in
    // an area of 200 x 150 gives ratios of 0.2 and 0.25. Dots stored earlier are not converted
    // again.
    m_picture = picture.scaled(m_nWidth, m_nHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_pictureSize = picture.size();
    m_dXRatio = double(m_nWidth) / picture.width();
    m_dYRatio = double(m_nHeight) / picture.height();
    update();
}

// Does not repaint; updateItems does both.
void CThumbnail::setItems(const QMap<QString, QGraphicsWidget*>& items)
{
    m_dots.clear();
    for (QGraphicsWidget* pItem : items) {
        if (pItem)
            m_dots << mapToThumbnail(pItem->pos().toPoint());
    }
}

void CThumbnail::updateItems(QMap<QString, QGraphicsWidget*>& items)
{
    setItems(items);
    update();
}

void CThumbnail::sethwscale(double dRatio)
{
    // A ratio of 0.5 makes the area 200 x 100. Frame, dots and widget size take up the new height
    // when they are next computed.
    m_nHeight = int(m_nWidth * dRatio);
    // The ratio follows the area, so that the frame and the dots keep to the stretched picture.
    if (m_pictureSize.height() > 0)
        m_dYRatio = double(m_nHeight) / m_pictureSize.height();
}

QPoint CThumbnail::mapToScene(const QPoint& pos) const
{
    // With ratios of 0.2 and 0.25, thumbnail point 100, 75 becomes scene point 500, 300. Fractions
    // are cut off, so converting there and back can lose a little.
    return QPoint(int(pos.x() / m_dXRatio), int(pos.y() / m_dYRatio));
}

QPoint CThumbnail::mapToThumbnail(const QPoint& pos) const
{
    return QPoint(int(pos.x() * m_dXRatio), int(pos.y() * m_dYRatio));
}

void CThumbnail::scaled(double zoom)
{
    if (m_picture.isNull())
        return;
    m_dZoom = zoom;
    // Below 1 the view shows more than the map, so the frame covers the whole area. At zoom 2 an
    // area of 200 x 150 gives a frame of 100 x 75.
    if (zoom < 1.0) {
        m_frame[0] = QPoint(0, 0);
        m_frame[1] = QPoint(m_nWidth, 0);
        m_frame[2] = QPoint(m_nWidth, m_nHeight);
        m_frame[3] = QPoint(0, m_nHeight);
    } else {
        const int w = int(m_nWidth / zoom);
        const int h = int(m_nHeight / zoom);
        m_frame[0] = QPoint(0, 0);
        m_frame[1] = QPoint(w, 0);
        m_frame[2] = QPoint(w, h);
        m_frame[3] = QPoint(0, h);
    }
    update();
}

void CThumbnail::translate(int x, int y)
{
    if (m_dZoom < 1.0 || m_picture.isNull()) {
        m_offset = QPoint(0, 0);
    } else {
        // The given scene point is the centre of the view, so half the frame is subtracted. With
        // zoom 2, ratios 0.2 and 0.25 and centre 500, 300 the offset is 100 - 50 = 50 and 75 - 37
        // = 38.
        m_offset = QPoint(int(x * m_dXRatio - m_frame[2].x() / 2), int(y * m_dYRatio - m_frame[2].y() / 2));
    }
    update();
}

void CThumbnail::showHide(bool bShow)
{
    if (bShow) {
        // One pixel more each way, because the frame's right and bottom lines lie at exactly the
        // area's width and height. The resize also moves the widget back into its corner through
        // resizeEvent.
        setFixedSize(m_nWidth + 1, m_nHeight + 1);
    } else {
        setFixedSize(ToggleSize, ToggleSize);
        hide();
        show();
    }
}

void CThumbnail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(0, 0, m_nWidth, m_nHeight), m_picture);
    // The shift applies to the frame alone. The dots are already in thumbnail coordinates and
    // would be misplaced without the restore.
    painter.save();
    painter.translate(m_offset);
    painter.setPen(Qt::green);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(m_frame, 4);
    painter.restore();
    painter.setPen(QPen(Qt::red, 3));
    for (const QPoint& dot : qAsConst(m_dots))
        painter.drawEllipse(dot, 3, 3);
}

void CThumbnail::pick(const QPoint& pos)
{
    // The frame does not move here; it follows when translate is called.
    emit translateto(mapToScene(pos));
}

void CThumbnail::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pick(event->pos());
}

void CThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no single button, so the set of held buttons is tested.
    if (event->buttons() & Qt::LeftButton)
        pick(event->pos());
}

void CThumbnail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeInParent();
}

void CThumbnail::placeInParent()
{
    auto* pArea = qobject_cast<QAbstractScrollArea*>(parentWidget());
    if (!pArea)
        return;
    const QSize viewport = pArea->viewport()->size();
    // In a viewport of 800 x 600 the collapsed widget goes to 785, 585 and the expanded one, 201 x
    // 151, to 599, 449.
    move(viewport.width() - width(), viewport.height() - height());
}
