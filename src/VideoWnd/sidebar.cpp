/*
 * Runs the bar from two flags, collapsed and floating, which isShrink() joins; size, position and
 * painting all follow its answer. Mouse move and leave events reach setShrink(), which leads
 * directly or through the fade to onAnimationFinished(), where the bar is resized and then placed
 * against the piker by activeMove(). A press toggles a QAction, whose toggled() signal shows or
 * hides a shared panel; a panel that gets hidden comes back through eventFilter() to uncheck its
 * action.
 */
#include "VideoWnd/sidebar.h"

#include "VideoWnd/ccolorcontrolwidget.h"
#include "VideoWnd/cptzctrlpanel.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

CColorControlWidget* SideBar::m_colorContral = nullptr;
CPtzCtrlPanel* SideBar::m_ptzContral = nullptr;

SideBar::SideBar(QWidget* parent) : QFrame(parent)
{
    // The animation writes the "fader" property by name, so each step goes through setFader() and
    // schedules a repaint with the new alpha.
    m_pAnimation = new QPropertyAnimation(this, "fader", this);
    m_pAnimation->setDuration(1000);
    m_pAnimation->setEndValue(0.0f);
    // The end of the fade runs the slot with its default argument: the collapse the fade asked for.
    connect(m_pAnimation, SIGNAL(finished()), this, SLOT(onAnimationFinished()));

    // The bar starts collapsed and has no actions yet, so this gives 12 by 0; activeMove() or
    // onAnimationFinished() sets the real size later.
    resize(sizeHint());
    // Without tracking, moves arrive only with a button held, and hovering over the strip would
    // not expand it.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowOpacity(0.9);

    // The bar that creates a panel is also its parent and its event filter; bars made while the
    // panel exists just use it.
    if (!m_colorContral) {
        m_colorContral = new CColorControlWidget(this);
        m_colorContral->installEventFilter(this);
        m_colorContral->hide();
    }
    if (!m_ptzContral) {
        m_ptzContral = new CPtzCtrlPanel(this);
        m_ptzContral->installEventFilter(this);
        m_ptzContral->hide();
    }
    // The order matters: eventFilter() takes index 0 for PTZ and index 1 for VideoColor.
    QAction* ptz = addAction(tr("PTZ"), QIcon());
    connect(ptz, &QAction::toggled, this, &SideBar::onPTZContral);
    QAction* color = addAction(tr("VideoColor"), QIcon());
    connect(color, &QAction::toggled, this, &SideBar::onColorContral);
}

SideBar::~SideBar()
{
    // The shared panels die with the bar that made them; later bars must not reach them any more.
    if (m_colorContral && m_colorContral->parent() == this)
        m_colorContral = nullptr;
    if (m_ptzContral && m_ptzContral->parent() == this)
        m_ptzContral = nullptr;
}

void SideBar::setFader(float fader)
{
    m_fader = fader;
    update();
}

QAction* SideBar::addAction(const QString& strText, const QIcon& icon)
{
    auto* action = new QAction(icon, strText, this);
    action->setCheckable(true);
    m_actions.append(action);
    update();
    return action;
}

// The caller keeps ownership here, while the other overload makes the bar the parent. Neither
// resizes the bar: the new cell gets its room at the next activeMove().
void SideBar::addAction(QAction* action)
{
    if (!action)
        return;
    m_actions.append(action);
    action->setCheckable(true);
    update();
}

void SideBar::setPiker(QWidget* pPiker)
{
    raise();
    if (pPiker != m_pPiker)
        m_pPiker = pPiker;
}

// An unfaded call applies the new state at once. A faded collapse only starts the animation, and
// m_bShrunk changes when that ends. A floating bar turns each collapse request into an expansion.
void SideBar::setShrink(bool bShrink, bool bFade)
{
    const bool s = bShrink && !m_bFloated;
    if (s && m_bShrunk)
        return;
    if (!bFade) {
        // stop() does not emit finished(), so a mouse move during the fade cancels the pending
        // collapse.
        m_pAnimation->stop();
        m_fader = 1.0f;
        m_bShrunk = s;
        onAnimationFinished(false);
    } else if (s) {
        // A second leave during a fade must not restart it.
        if (m_pAnimation->state() != QAbstractAnimation::Running) {
            m_pAnimation->setStartValue(m_fader);
            m_pAnimation->start();
        }
    } else {
        m_bShrunk = false;
        onAnimationFinished(false);
    }
}

void SideBar::setFloated(bool bFloated)
{
    if (bFloated == m_bFloated)
        return;
    m_bFloated = bFloated;
    show();
}

// Floating masks the collapse flag without clearing it, so after setFloated(false) the last state
// set by setShrink() counts again.
bool SideBar::isShrink() const
{
    return m_bFloated ? false : m_bShrunk;
}

void SideBar::setMyVisible(bool bVisible)
{
    if (bVisible == m_bPaintVisible)
        return;
    m_bPaintVisible = bVisible;
    repaint(rect());
}

void SideBar::activeMove()
{
    if (!m_pPiker)
        return;
    // The size must be current before the offsets are taken. With a piker of 800 by 600 and an
    // open bar of 40 by 120, dx is 760 and dy / 2 is 240: right edge, vertically centred. qMax
    // keeps a bar larger than the piker at its top left.
    resize(sizeHint());
    const int dx = qMax(0, m_pPiker->width() - width());
    const int dy = qMax(0, m_pPiker->height() - height());
    QPoint target = m_pPiker->mapToGlobal(QPoint(dx, dy / 2));
    // A bar inside another widget is placed in its parent's coordinates.
    if (!isWindow() && parentWidget())
        target = parentWidget()->mapFromGlobal(target);
    if (pos() != target)
        move(target);
}

QAction* SideBar::actionAt(const QPoint& pos) const
{
    const int top = cellsTop(height());
    for (int i = 0; i < m_actions.size(); ++i) {
        if (QRect(0, top + action_height * i, width(), action_height).contains(pos))
            return m_actions.at(i);
    }
    return nullptr;
}

// Centres the block of cells: two actions in a height of 300 start at 150 - 60 = 90.
int SideBar::cellsTop(int nHeight) const
{
    return nHeight / 2 - (m_actions.size() * action_height) / 2;
}

QSize SideBar::sizeHint() const
{
    const int nHeight = m_actions.size() * action_height;
    // Only the collapsed strip is capped to the piker: two actions beside a piker 100 high give 12
    // by 100 collapsed, but 40 by 120 open.
    if (isShrink())
        return QSize(12, m_pPiker ? qMin(nHeight, m_pPiker->height()) : nHeight);
    return QSize(40, nHeight);
}

QSize SideBar::minimumSizeHint() const
{
    return sizeHint();
}

void SideBar::onAnimationFinished(bool bAuto)
{
    // The fade ends at exactly 0, so the comparison holds and the collapse is applied unfaded.
    // That call re-enters this slot with false, which ends the recursion.
    if (bAuto)
        setShrink(m_fader == 0.0f, false);
    // Full opacity is restored after the collapse too, so the next expansion is not drawn
    // transparent.
    m_fader = 1.0f;
    resize(sizeHint());
    activeMove();
    update();
}

void SideBar::onColorContral(bool bShow)
{
    if (!m_colorContral)
        return;
    // The place is worked out at each showing, because the bar may have moved since the last one.
    if (bShow)
        m_colorContral->move(geometry().left() - m_colorContral->width(), geometry().top() + action_height);
    m_colorContral->setVisible(bShow);
}

void SideBar::onPTZContral(bool bShow)
{
    if (!m_ptzContral)
        return;
    if (bShow)
        m_ptzContral->move(geometry().left() - m_ptzContral->width(), geometry().top());
    m_ptzContral->setVisible(bShow);
}

bool SideBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        setShrink(false, false);
        return false;
    case QEvent::Enter:
        setMyVisible(true);
        return false;
    case QEvent::Leave:
        if (!m_bFloated)
            setShrink(true, true);
        // Past the right edge the bar stops painting but stays a visible widget, so the next Enter
        // event can switch painting on again.
        if (QCursor::pos().x() >= mapToGlobal(rect().topRight()).x())
            setMyVisible(false);
        return false;
    default:
        return QFrame::event(event);
    }
}

bool SideBar::eventFilter(QObject* watched, QEvent* event)
{
    // Unchecking emits toggled(false), which hides the panel once more; it is hidden already, so
    // no further Hide event follows and the loop ends.
    if (event->type() == QEvent::Hide) {
        if (watched == m_ptzContral && !m_actions.isEmpty())
            m_actions.at(0)->setChecked(false);
        else if (watched == m_colorContral && m_actions.size() > 1)
            m_actions.at(1)->setChecked(false);
    }
    return QFrame::eventFilter(watched, event);
}

void SideBar::mousePressEvent(QMouseEvent* event)
{
    m_pPressedAction = actionAt(event->pos());
    if (m_pPressedAction) {
        // The toggle comes first, so receivers of itemPressed() see the new checked state.
        m_pPressedAction->toggle();
        emit itemPressed(m_pPressedAction);
    }
    update();
}

void SideBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (QAction* action = actionAt(event->pos()))
        emit itemClicked(action);
    update();
    m_pPressedAction = nullptr;
}

void SideBar::paintEvent(QPaintEvent* event)
{
    if (!m_bPaintVisible)
        return;
    QPainter painter(this);
    // The fader scales a base alpha of 200: halfway through the fade it is 100.
    const int alpha = static_cast<int>(200 * m_fader);
    const auto colour = [alpha](int r, int g, int b) { return QColor(r, g, b, alpha); };

    if (isShrink()) {
        painter.drawImage(QPoint(1, height() / 2), QImage(QStringLiteral(":/resources/images/arrow_left.png")));
        return;
    }

    const QRect area = event->rect();
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Helvetica Neue"));
    painter.setFont(font);
    painter.fillRect(area, colour(125, 125, 125));
    painter.setPen(colour(125, 125, 125));
    painter.drawLine(area.topRight(), area.bottomRight());

    const int top = area.height() / 2 - (m_actions.size() * action_height) / 2;
    const int width = area.width();
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction* action = m_actions.at(i);
        const QRect cell(0, top + action_height * i, width, action_height);
        if (action->isChecked()) {
            painter.fillRect(cell, colour(19, 19, 19));
            painter.setPen(colour(9, 9, 9));
            painter.drawLine(cell.topLeft(), cell.topRight());
        }
        // Cells draw only their top edge, so the last one has to close the column at the bottom.
        if (i == m_actions.size() - 1) {
            painter.setPen(colour(15, 15, 15));
            painter.drawLine(cell.bottomLeft() - QPoint(0, 1), cell.bottomRight() - QPoint(0, 1));
            painter.setPen(colour(55, 55, 55));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        if (!action->isChecked()) {
            painter.setPen(colour(15, 15, 15));
            painter.drawLine(cell.topLeft(), cell.topRight());
            painter.setPen(colour(55, 55, 55));
            painter.drawLine(cell.topLeft() + QPoint(0, 1), cell.topRight() + QPoint(0, 1));
        }
        // A cell of 60 splits into 40 for the icon, 15 for the text and 5 left free below.
        const QRect iconRect(0, cell.top(), width, action_height - 20);
        action->icon().paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        painter.setPen(action->isChecked() ? colour(255, 255, 255) : colour(217, 217, 217));
        painter.drawText(QRect(0, cell.top() + action_height - 20, width, 15), Qt::AlignCenter, action->text());
    }
}
