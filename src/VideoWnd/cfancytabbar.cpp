/*
 * Shows a strip at the right edge of an anchor widget, 80 pixels wide when expanded and 12 when
 * collapsed. A mouse move expands it at once, while leaving it starts a one-second animation of
 * the fader property. Both ways end in onAnimationFinished, which restores the fader, resizes by
 * sizeHint and moves to the anchor. The shrunk flag must be right before that resize, since the
 * size is derived from it.
 */
#include "VideoWnd/cfancytabbar.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>

CFancyTabBar::CFancyTabBar(QWidget* parent) : QFrame(parent)
{
    m_pAnimation = new QPropertyAnimation(this, "fader", this);
    m_pAnimation->setDuration(1000);
    m_pAnimation->setEndValue(0.0f);
    // The end of the fade runs the slot with its default argument: the collapse the fade asked for.
    connect(m_pAnimation, SIGNAL(finished()), this, SLOT(onAnimationFinished()));

    resize(sizeHint());
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void CFancyTabBar::setFader(float fader)
{
    m_fader = fader;
    update();
}

void CFancyTabBar::setParent(QWidget* pParent)
{
    m_pAnchor = pParent;
    if (m_bFloated) {
        if (pParent)
            move(pParent->mapToGlobal(pParent->geometry().topRight()));
    } else {
        // Given a new parent, QWidget::setParent drops the window type set in the constructor, so
        // the strip becomes a child and moveToAnchor has to use the parent's coordinates.
        QFrame::setParent(pParent);
    }
}

void CFancyTabBar::setShrink(bool bShrink, bool bFade)
{
    const bool s = bShrink && !m_bFloated;
    if (!bFade) {
        m_pAnimation->stop();
        m_fader = 1.0f;
        m_bShrunk = s;
        onAnimationFinished(false);
        update();
    } else if (s) {
        if (m_pAnimation->state() != QAbstractAnimation::Running) {
            m_pAnimation->setStartValue(m_fader);
            m_pAnimation->start();
        }
    } else {
        m_bShrunk = false;
        onAnimationFinished(false);
    }
}

bool CFancyTabBar::isShrink() const
{
    return m_bFloated ? false : m_bShrunk;
}

QSize CFancyTabBar::sizeHint() const
{
    return isShrink() ? QSize(12, 200) : QSize(80, 200);
}

QSize CFancyTabBar::minimumSizeHint() const
{
    return sizeHint();
}

void CFancyTabBar::moveToAnchor()
{
    if (!m_pAnchor)
        return;
    // For an 800x600 anchor and a 12x200 strip this gives dx 788 and dy 400, so the target is
    // (788, 200): right edge, centred in height.
    const int dx = qMax(0, m_pAnchor->width() - width());
    const int dy = qMax(0, m_pAnchor->height() - height());
    QPoint target = m_pAnchor->mapToGlobal(QPoint(dx, dy / 2));
    if (!isWindow() && parentWidget())
        target = parentWidget()->mapFromGlobal(target);
    if (pos() != target)
        move(target);
}

void CFancyTabBar::onAnimationFinished(bool bAuto)
{
    // The animation's own end derives the flag from the fader; direct callers pass false because
    // they have set it already.
    if (bAuto)
        m_bShrunk = m_fader == 0.0f;
    m_fader = 1.0f;
    resize(sizeHint());
    moveToAnchor();
}

bool CFancyTabBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        setShrink(false, false);
        emit mouseEnter();
        return false;
    case QEvent::Leave:
        if (!m_bFloated)
            setShrink(true, true);
        return false;
    default:
        return QFrame::event(event);
    }
}

void CFancyTabBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setOpacity(m_fader);
    // Opacity and alpha both follow the fader: at 0.5 the alpha is 40, drawn at half opacity, so
    // about 20.
    const int alpha = static_cast<int>(80 * m_fader);
    if (isShrink()) {
        // Source mode replaces the pixels with transparency; blending a transparent colour over
        // them would change nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QPoint(1, height() / 2), QImage(QStringLiteral(":/resources/images/arrow_left.png")));
    } else {
        painter.fillRect(rect(), QColor(100, 100, 100, alpha));
    }
}
