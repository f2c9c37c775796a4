#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

// A small label that imitates a two-line LED screen: red text on black, each line scrolling to
// the left every 50 ms while it is wider than the label.
class CLprLedScreenLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLprLedScreenLabel(QWidget* parent = nullptr);
    ~CLprLedScreenLabel() override;

    void setData(QString strFirst, QString strSecond);
    void startTimerEvent();
    void stopTimerEvent();
    QRect getNextRect(QRect rect, int nWidth);

    bool isScrolling() const { return m_nTimerId != 0; }
    QString firstLine() const { return m_strFirst; }
    QString secondLine() const { return m_strSecond; }
    QRect firstRect() const { return m_firstRect; }
    QRect secondRect() const { return m_secondRect; }
    int firstWidth() const { return m_nFirstWidth; }
    int secondWidth() const { return m_nSecondWidth; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strFirst;
    QString m_strSecond;
    int m_nTimerId = 0;
    int m_nFirstWidth = 0;
    int m_nSecondWidth = 0;
    QRect m_firstRect;
    QRect m_secondRect;
};
