#pragma once

#include <QFrame>
#include <QList>
#include <QPolygon>
#include <QSize>

class CCommandButton;
class QPoint;
class QRegion;

// The circular PTZ direction pad: eight 45-degree sectors of a ring, one per direction, and a
// disabled centre. Every sector is a command button of the pad's full size cut to its sector by a
// window mask, so a press lands on the sector under the cursor. Presses and releases of the sectors
// come out as clicked(command, value).
class CPTZButtons : public QFrame
{
    Q_OBJECT

public:
    explicit CPTZButtons(QWidget* parent = nullptr);

    // Fills 2 * nCount points of a circle of the given radius about (R, R), R the outer radius.
    void getPointFormCircle(double dRadius, int nCount, QPoint* pPoints);

    int outerRadius() const { return m_nOuterRadius; }
    int innerRadius() const { return m_nInnerRadius; }
    QSize padSize() const { return m_padSize; }
    CCommandButton* centerButton() const { return m_pCenter; }

    // The pad size for a zoom multiple (0 to 4; values outside are taken to the nearest end).
    static QSize padSizeForZoom(int nZoomMultiple);

signals:
    void clicked(int nCommand, int nValue);

protected:
    // Draws the ring under the transparent sector buttons; a held sector is highlighted.
    void paintEvent(QPaintEvent* event) override;

private:
    CCommandButton* createButtonTop(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonTopRight(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonRight(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonBottomRight(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonBottom(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonBottomLeft(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonLeft(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonTopLeft(QPoint* pOuter, QPoint* pInner);
    CCommandButton* createButtonCenter(QPoint* pInner);
    CCommandButton* createSector(QPoint* pOuter, QPoint* pInner, const int (&outer)[3], const int (&inner)[3],
                                 int nCommand);
    CCommandButton* createButton(QRegion& region, int nCommand);

    CCommandButton* m_pTop = nullptr;
    CCommandButton* m_pTopRight = nullptr;
    CCommandButton* m_pTopLeft = nullptr;
    CCommandButton* m_pRight = nullptr;
    CCommandButton* m_pBottom = nullptr;
    CCommandButton* m_pBottomLeft = nullptr;
    CCommandButton* m_pBottomRight = nullptr;
    CCommandButton* m_pLeft = nullptr;
    CCommandButton* m_pCenter = nullptr;
    QList<QPair<CCommandButton*, QPolygon>> m_sectors; // each sector button with its outline
    QPolygon m_centerPolygon;
    QSize m_padSize;
    int m_nOuterRadius = 0;
    int m_nInnerRadius = 0;
};
