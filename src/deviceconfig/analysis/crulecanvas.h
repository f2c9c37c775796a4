#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

// What the rule canvases share: a label that shows a channel snapshot scaled to its size and up to
// eight points of a shape over it, kept in label pixels, which the operator drags one by one (by a
// 30 x 30 handle around each point) or all together (by the shape itself).
//
// A press of any button starts a gesture; a left release ends it, any other release only ends the
// drag of a point. The pointer is held to the 800 x 450 picture (times the GUI scale), and a point
// counts as on the picture when, 4 pixels on, it lies in the picture rectangle given with the
// snapshot (the label's place in its dialog). A whole-shape move that would carry any point off
// the picture ends the move with no point moved, so the shape is never torn apart.
//
// The snapshot files come from the library's capture folder: the canvas deletes its previous
// file when another one replaces it and its current one when it is destroyed, and only files in
// that folder.
class CRuleCanvas : public QLabel
{
    Q_OBJECT

public:
    enum { MaxPoints = 8, HandleSize = 30 };

    explicit CRuleCanvas(QWidget* parent = nullptr);
    ~CRuleCanvas() override;

    int pointCount() const { return m_nPointCount; }
    QPointF point(int nIndex) const;
    QRectF handle(int nIndex) const;
    QString picturePath() const { return m_strPicturePath; }
    QRect pictureRect() const { return m_pictureRect; }
    bool isMoving() const { return m_bMoving; }
    bool isDragging() const { return m_bDragging; }
    int selectedPoint() const { return m_nSelected; }

    // Puts a point at a position and brings what depends on it up to date.
    virtual void updateGraphCoordinateValue(QPointF pos, int nIndex);
    // Whether a press at the position picks the whole shape.
    virtual bool CheckSelect(QPointF pos) const = 0;
    // Whether a point at the position (label pixels) lies on the picture.
    bool IsInLabelPicture(QPointF pos) const;

    // The odd-even test of a point against the polygon of the first nCount points.
    static bool insidePolygon(const QPointF* points, int nCount, QPointF pos);
    // A point count from a record, cut to the points a canvas holds.
    static int clampCount(int nCount);

protected:
    // Shows the snapshot at the path (an empty path changes nothing) and remembers the picture
    // rectangle whose size the mapping uses. False when the path is empty.
    bool setPicture(const QString& strPath, const QRect& pictureRect);
    void setPointCount(int nCount) { m_nPointCount = clampCount(nCount); }
    void setPoint(int nIndex, QPointF pos);
    void resetPoints();
    // Picture size used for the mapping: the rectangle given with the picture.
    int mapWidth() const { return m_pictureRect.width(); }
    int mapHeight() const { return m_pictureRect.height(); }
    // Draws the snapshot scaled to the label; false when there is no snapshot path. A paint also
    // restarts a whole-shape move from the pointer's latest position.
    bool paintPicture(QPainter& painter);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QPointF m_points[MaxPoints];
    QRectF m_handles[MaxPoints];

private:
    static QPointF clampToPicture(QPointF pos);

    int m_nPointCount = 0;
    int m_nSelected = -1;
    bool m_bMoving = false;
    bool m_bDragging = false;
    QPointF m_lastPos;
    QPointF m_currentPos;
    QString m_strPicturePath;
    QRect m_pictureRect;
    QPixmap m_picture;
};
