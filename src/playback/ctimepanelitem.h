#pragma once

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>

class CTimeAxle;

// One coloured span of a time-line row.
struct TimeItemSection
{
    QPair<QDateTime, QDateTime> span; // begin, end
    QColor color;
};

// One row of the time line: the coloured spans of the recordings of one playback window,
// optional highlights and a marker at the current play time, placed with the panel's ruler.
class CTimePanelItem : public QFrame
{
    Q_OBJECT

public:
    explicit CTimePanelItem(QWidget* parent = nullptr);

    void setAxle(CTimeAxle* pAxle) { m_pAxle = pAxle; }
    void setIndex(int nIndex) { m_nIndex = nIndex; }
    int index() const { return m_nIndex; }

    void addTime(QDateTime begin, QDateTime end, QColor color);
    void addHighlight(QDateTime begin, QDateTime end);
    // Stores the current play time and repaints.
    void setCurrentTime(QDateTime time);
    // Forgets the current time, the spans and the highlights (no repaint).
    void clearRect();
    void clearHighlight();

    const QList<TimeItemSection>& sections() const { return m_sections; }
    const QList<TimeItemSection>& highlights() const { return m_highlights; }
    QDateTime currentTime() const { return m_currentTime; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fillSection(QPainter& painter, const TimeItemSection& section);

    QList<TimeItemSection> m_sections;
    QList<TimeItemSection> m_highlights;
    QDateTime m_currentTime;
    QColor m_markerColor = Qt::red;
    QPointer<CTimeAxle> m_pAxle;
    int m_nIndex = 0;
};
