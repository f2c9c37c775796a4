#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QWidget>

// A small chart of the recent history of one or two rates: smoothed curves of at most 100 samples on
// a light grey field with two labelled grid lines. The vertical unit (one grid step) only grows while
// samples come, so that every sample lies below the top of the field, until clearData resets it.
// The traffic and the stream charts are this chart with their own unit steps and labels. Samples are
// rates from devices: the unit is 64-bit and every step on it stops at the ends of the range.
class CRateChartWidget : public QWidget
{
    Q_OBJECT

public:
    static const int kMaxSamples = 100;

    void clearData();
    qint64 unitY() const { return m_nUnitY; }
    int seriesCount() const { return m_series.size(); }
    const QList<long>& series(int index) const { return m_series.at(index); }
    // The text of the upper (2 units) or lower (1 unit) grid line.
    virtual QString gridLabel(bool bUpper) const = 0;
    // The point of a sample in the last laid-out size.
    QPointF samplePoint(int nIndex, long nSample) const;

    static QPainterPath generateSmoothCurve(QList<QPointF> points, bool bClosed = false, double tension = 0.5,
                                            int nSegments = 16);
    static QPainterPath generateSmoothCurve(QList<double> points, bool bClosed = false, double tension = 0.5,
                                            int nSegments = 16);

protected:
    // nSeries curves; the unit of a new chart, after clearData and its growth step; bKilo: samples are
    // bit/s and are drawn and scaled in Kbit/s.
    CRateChartWidget(QWidget* parent, int nSeries, int nNewUnit, int nClearedUnit, int nUnitStep, bool bKilo);

    // Appends one sample to each series (oldest dropped beyond 100) and repaints.
    void insertSamples(const QList<long>& samples);
    void updateSingleUnitY(long nSample);
    long drawnValue(long nSample) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QList<long>> m_series;
    const int m_nClearedUnit;
    const int m_nUnitStep;
    const bool m_bKilo;
    qint64 m_nUnitY;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nLeft = 0;
    int m_nBottom = 0;
    int m_nRight = 0;
    int m_nTop = 0;
    int m_nStep = 0;
};
