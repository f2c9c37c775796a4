#pragma once

#include <QWidget>

namespace Ui {
class CChnDAModeWnd;
}

// One channel's tile on the channel mode page: the channel's label ("A3", "D1") and, where the page
// allows the channel to switch, a button in a strip at the bottom whose icon points to the other
// mode. A click only flips the icon state and tells the page which channel was clicked; the page
// keeps the channel's mode (m_nChannelMode) and decides every label and button.
class CChnDAModeWnd : public QWidget
{
    Q_OBJECT

public:
    CChnDAModeWnd(QWidget* parent, int channel);
    ~CChnDAModeWnd() override;

    void setBtnVisible(bool visible);
    void setChannelText(QString text);

    int channel() const { return m_nChannel; }
    int daStatus() const { return m_nDAStatus; }
    QString channelText() const;
    bool isBtnVisible() const;
    Ui::CChnDAModeWnd* form() const { return ui; }

    // The channel's mode as the page keeps it: 1 analog, 0 digital.
    int m_nChannelMode = 0;

signals:
    void updateChannelMode(int channel);

public slots:
    void on_btnDAChange_clicked();
    void setDAStatus(bool nType);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nDAStatus = 0; // 1: the "toD" icon, otherwise "toA"
    int m_nChannel = 0;
    Ui::CChnDAModeWnd* ui;
};
