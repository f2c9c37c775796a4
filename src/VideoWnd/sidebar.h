#pragma once

#include <QFrame>
#include <QList>

class CColorControlWidget;
class CPtzCtrlPanel;
class QAction;
class QIcon;
class QPropertyAnimation;

// A vertical column of checkable action cells that attaches itself inside the right edge of another
// widget (the piker) and, when the mouse leaves it, fades out for a second and collapses into a
// 12-pixel strip with an arrow. It comes with the actions "PTZ" and "VideoColor", which show and hide
// the PTZ control panel and the colour sliders beside the bar; those two are made by the first bar
// and shared by every later one.
class SideBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    // The height of one action cell.
    static constexpr int action_height = 60;

    static CColorControlWidget* m_colorContral;
    static CPtzCtrlPanel* m_ptzContral;

    explicit SideBar(QWidget* parent = nullptr);
    ~SideBar() override;

    float fader() const { return m_fader; }
    void setFader(float fader);

    QAction* addAction(const QString& strText, const QIcon& icon);
    void addAction(QAction* action);
    QList<QAction*> actions() const { return m_actions; }
    QAction* actionAt(const QPoint& pos) const;

    void setPiker(QWidget* pPiker);
    QWidget* piker() const { return m_pPiker; }
    void setShrink(bool bShrink, bool bFade);
    void setFloated(bool bFloated);
    bool isShrink() const;
    void setMyVisible(bool bVisible);
    bool myVisible() const { return m_bPaintVisible; }
    void activeMove();
    QPropertyAnimation* fadeAnimation() const { return m_pAnimation; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void mouseEnter();
    void itemPressed(QAction* action);
    void itemClicked(QAction* action);

public slots:
    void onAnimationFinished(bool bAuto = true);
    void onColorContral(bool bShow);
    void onPTZContral(bool bShow);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The top of the first cell in an area of that height.
    int cellsTop(int nHeight) const;

    float m_fader = 1.0f;
    QList<QAction*> m_actions;
    QAction* m_pPressedAction = nullptr;
    QWidget* m_pPiker = nullptr;
    bool m_bFloated = false;
    bool m_bShrunk = true;
    bool m_bPaintVisible = true;
    QPropertyAnimation* m_pAnimation = nullptr;
};
