#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

class QFrame;
class QLabel;
class QLayout;
class QToolButton;
class QVBoxLayout;

// The base of the client's frameless dialogs: a painted title band of the skin's colours with a
// centred title and a close button, a body into which the subclass puts its content, dragging by the
// title band and centring on the screen at every show.
class CDialogWidget : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogWidget(QWidget* parent = nullptr, QString title = QString());

    void setTitleText(QString text);
    void addMainWidget(QWidget* widget);
    void addMainLayout(QLayout* layout);
    // Fixes the body size: at every show the dialog takes this width and this height plus the
    // title band.
    void setWidgetSize(QSize size);

    QToolButton* closeButton() const { return m_pCloseButton; }
    QFrame* titleFrame() const { return m_pTitleFrame; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QString paintedTitle() const { return m_strTitle; }

public slots:
    void on_closed_slots();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_pBodyLayout = nullptr;
    QSize m_fixedSize;
    bool m_bFixedSize = false;
    QPoint m_dragOffset;
    QToolButton* m_pCloseButton = nullptr;
    QFrame* m_pTitleFrame = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QString m_strTitle;
};
