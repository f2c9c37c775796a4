#pragma once

#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

class QToolButton;

// The title bar of the client's frameless windows: it drags its window, toggles maximise and restore
// on a double-click, carries the three window buttons and paints the title text. What minimise,
// maximise/restore and close mean is left to the subclasses.
class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit CTitleBar(QWidget* parent);

    void initUI(QString skinFolder);
    void setTextAlignment(Qt::Alignment alignment);
    void setTextColor(QColor color);
    void setSimpleEnable(bool bSimple);
    bool isMaximized() const;
    void hideMaxNormal();
    void setFollowTitle(CTitleBar* follower);
    void moveWidget(int x, int y);

    QString title() const { return m_strTitle; }
    QToolButton* minButton() const { return m_pMinButton; }
    QToolButton* maxButton() const { return m_pMaxButton; }
    QToolButton* closeButton() const { return m_pCloseButton; }
    QWidget* window() const { return m_pWindow; }

public slots:
    void setTitle(QString title);
    virtual void onMinimal() = 0;
    virtual void onMaxNormal(bool b = false) = 0;
    virtual void onClose() = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool m_bMaximized = false;
    QRect m_rcRestore;
    QColor m_textColor = Qt::black;
    QString m_strTitle = QStringLiteral("test title");
    Qt::Alignment m_textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_bPressed = false;
    QPoint m_windowPosAtPress;
    QPoint m_cursorPosAtPress;
    QSize m_buttonSize = QSize(20, 20);
    QWidget* m_pWindow = nullptr;
    QToolButton* m_pMinButton = nullptr;
    QToolButton* m_pMaxButton = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    CTitleBar* m_pFollower = nullptr;
    bool m_bSimple = false;
};
