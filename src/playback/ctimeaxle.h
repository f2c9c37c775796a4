#pragma once

#include <QDateTime>
#include <QFrame>

// The ruler of the playback time line: hour labels across the width, dragged sideways with the
// mouse and zoomed in five steps from 24 hours to 1.5 hours. The rows of the time line use its
// time/pixel mapping, so that a row and the ruler above it agree on where a time lies.
class CTimeAxle : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeAxle(QWidget* parent = nullptr);

    // Pixel of a time, in the coordinates shared by the ruler and the rows. A time without a date
    // is placed on the date shown.
    int timeToPixel(QDateTime t) const;
    // Time under a pixel, taking the drag into account.
    QDateTime pixelToTime(int p) const;
    // Seconds by which whole label spacings in x differ from whole ticks, so that a drag of whole
    // label spacings moves the time by whole ticks.
    void getCheckTime(double x, double& correction) const;
    // Drags the ruler by dx pixels (to the right: earlier times move under the centre).
    void updateAxle(double dx);
    void setDate(QDate d);
    // Zoom out (range × 2, up to 24 h) and in (range / 2, down to 1.5 h).
    void doubleRange();
    void halfRange();
    // Recomputes centre, tick spacing and seconds per pixel from the axis width and range.
    void updateData(bool bRepaint);

    double margin() const { return m_dMargin; }
    double axisWidth() const { return m_dAxisWidth; }
    double centreX() const { return m_dCentreX; }
    int tickSpacing() const { return m_nTickSpacing; }
    double secondsPerPixel() const { return m_dSecondsPerPixel; }
    double range() const { return m_dRange; }
    double tick() const { return m_dTick; }
    int dragOffset() const { return m_nDragOffset; }
    double tickCorrection() const { return m_dTickCorrection; }
    QDateTime baseTime() const { return m_baseTime; }
    QDateTime centreTime() const { return m_centreTime; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setAxisWidth(double dWidth);

    double m_dMargin = 0;
    double m_dAxisWidth = 0;
    double m_dCentreX = 0;
    int m_nTickSpacing = 0;
    double m_dSecondsPerPixel = 0;
    double m_dRange = 86400;
    double m_dTick = 7200;
    int m_nDragOffset = 0;
    double m_dTickCorrection = 0;
    QDateTime m_baseTime;
    QDateTime m_centreTime;
};
