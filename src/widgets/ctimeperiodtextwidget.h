#pragma once

#include <QFont>
#include <QWidget>

// The hour scale from 0 to 24 drawn above the weekday bars of a schedule editor: a label over every
// full hour and a short tick at every half hour, lined up with the bars' grid.
class CTimePeriodTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTimePeriodTextWidget(QWidget* parent = nullptr);

    // The font of the hour labels: the widget's own, light, at 9 points times the GUI scale.
    virtual QFont labelFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nBoxWidth;
    int m_nBoxHeight;
    int m_nLeftMargin;
    int m_nRightMargin;
    int m_nTickLength;
};
