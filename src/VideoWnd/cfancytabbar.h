#pragma once

#include <QFrame>

class QPropertyAnimation;

// An empty strip that attaches itself to the top-right corner of an anchor widget and, when the mouse
// leaves it, fades out for a second and collapses into a 12-pixel strip with an arrow. A mouse move
// over it expands it again and is reported as mouseEnter().
class CFancyTabBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    explicit CFancyTabBar(QWidget* parent = nullptr);

    float fader() const { return m_fader; }
    void setFader(float fader);

    void setPiker(QWidget* pPiker) { m_pPiker = pPiker; }
    void setParent(QWidget* pParent);
    void setShrink(bool bShrink, bool bFade);
    void setFloated(bool bFloated) { m_bFloated = bFloated; }
    bool isShrink() const;
    QWidget* anchor() const { return m_pAnchor; }
    QPropertyAnimation* fadeAnimation() const { return m_pAnimation; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void mouseEnter();

public slots:
    void onAnimationFinished(bool bAuto = true);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void moveToAnchor();

    float m_fader = 1.0f;
    QWidget* m_pAnchor = nullptr;
    QWidget* m_pPiker = nullptr; // kept for the owner; the strip itself does not read it
    bool m_bFloated = false;
    bool m_bShrunk = true;
    QPropertyAnimation* m_pAnimation = nullptr;
};
