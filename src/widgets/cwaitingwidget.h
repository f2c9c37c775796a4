#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CWaitingWidget;
}

// A small frameless dialog that shows a message and counts seconds down beside it. When the count
// runs out it hides itself and emits sig_timeout(); Cancel, Escape or any other reject stops the
// count and hides it without the signal. The owner reuses it for every count.
class CWaitingWidget : public QDialog
{
    Q_OBJECT

public:
    CWaitingWidget(int seconds, const QString& text, QWidget* parent = nullptr);
    ~CWaitingWidget() override;

    void setContent(const QString& text);
    // Starts counting from the total; a count that is already running starts over (one timer only).
    bool start();
    bool stop();

    int remainingSeconds() const { return m_nRemaining; }
    bool isCounting() const { return m_nTimerId != 0; }

public slots:
    void onCancel();
    void reject() override;

signals:
    void sig_timeout();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void showRemaining();

    std::unique_ptr<Ui::CWaitingWidget> ui;
    int m_nTotal = 0;
    int m_nRemaining = 0;
    int m_nTimerId = 0;
};
