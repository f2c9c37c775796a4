#pragma once

#include <QLabel>
#include <atomic>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The program's one toast: a borderless label that fades in, stays and fades out within 3 s
// without blocking the caller. Any thread may hand it a text; it shows it on the GUI thread.
class FancyMessageBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    explicit FancyMessageBox(QWidget* parent = nullptr);
    FancyMessageBox(const QString& text, QWidget* parent = nullptr);

    static FancyMessageBox* Instance();
    static void UnInstance();
    static void showMessage(const QString& text);
    static void showMessageQueued(const QString& text);

    void emit_message(const QString& text);
    void show();
    double opacity() const;
    void setOpacity(double value);
    QPropertyAnimation* fadeAnimation() const { return m_pAnimation; }

public slots:
    void slot_message(const QString& text);

signals:
    void signal_message(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void init();

    QGraphicsOpacityEffect* m_pEffect = nullptr;
    QPropertyAnimation* m_pAnimation = nullptr;
    // Written only on the GUI thread (creation, deletion); read by any thread that hands a text over.
    static std::atomic<FancyMessageBox*> s_this;
};
