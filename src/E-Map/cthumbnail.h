#pragma once

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QGraphicsWidget;
class QToolButton;

// The overview in the bottom-right corner of the map view: the shown map's picture shrunk to the
// area, a green frame around the part the view shows and a red ring for every point. Pressing or
// dragging in it asks the view to centre there. A toggle in its corner expands and collapses it.
class CThumbnail : public QWidget
{
    Q_OBJECT

public:
    enum { AreaWidth = 200, AreaHeight = 150, ToggleSize = 15 };

    explicit CThumbnail(QWidget* parent = nullptr);
    CThumbnail(const QPixmap& picture, QWidget* parent = nullptr);

    void initWidget();
    // The map picture; a null picture resets the thumbnail.
    void setPixmap(const QPixmap& picture);
    void setItems(const QMap<QString, QGraphicsWidget*>& items);
    // The view's height-to-width ratio: the area keeps the view's proportions.
    void sethwscale(double dRatio);
    QPoint mapToScene(const QPoint& pos) const;
    QPoint mapToThumbnail(const QPoint& pos) const;

    // State, for the view and for tests.
    int areaWidth() const { return m_nWidth; }
    int areaHeight() const { return m_nHeight; }
    double zoom() const { return m_dZoom; }
    double xRatio() const { return m_dXRatio; }
    double yRatio() const { return m_dYRatio; }
    QPoint frameOffset() const { return m_offset; }
    // The frame's corners relative to its offset: top-left, top-right, bottom-right, bottom-left.
    QList<QPoint> frame() const { return {m_frame[0], m_frame[1], m_frame[2], m_frame[3]}; }
    QList<QPoint> dots() const { return m_dots; }
    bool hasPicture() const { return !m_picture.isNull(); }
    QToolButton* toggle() const { return m_pToggle; }

public slots:
    void scaled(double zoom);
    void translate(int x, int y);
    void translate(const QPoint& pos) { translate(pos.x(), pos.y()); }
    void showHide(bool bShow);
    void updateItems(QMap<QString, QGraphicsWidget*>& items);

signals:
    void translateto(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pick(const QPoint& pos);
    void placeInParent();

    int m_nWidth = AreaWidth;
    int m_nHeight = AreaHeight;
    QPixmap m_picture;
    QSize m_pictureSize; // the full-size map picture the ratios were taken from
    double m_dZoom = 1.0;
    double m_dXRatio = 1.0;
    double m_dYRatio = 1.0;
    QPoint m_offset;
    QPoint m_frame[4];
    QList<QPoint> m_dots;
    QToolButton* m_pToggle = nullptr;
};
