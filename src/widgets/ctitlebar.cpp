/*
 * Paints a title, holds three window buttons and moves the parent window while the left mouse
 * button drags the bar. A press stores the positions of window and cursor, and moves are computed
 * from these two until the release. The window may be null; the title is then still painted, but a
 * drag moves nothing. initUI() sets the buttons' size and icons, and resizeEvent() places them, as
 * no layout does.
 */
#include "widgets/ctitlebar.h"

#include "core/cmainini.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

CTitleBar::CTitleBar(QWidget* parent)
    : QFrame(parent)
    , m_pWindow(parent)
{
    m_pMinButton = new QToolButton(this);
    m_pMaxButton = new QToolButton(this);
    m_pCloseButton = new QToolButton(this);
    for (QToolButton* button : {m_pMinButton, m_pMaxButton, m_pCloseButton})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A style sheet can select the buttons by these object names, so renaming one detaches its
    // rules.
    m_pMinButton->setObjectName(QStringLiteral("SysMin"));
    m_pMaxButton->setObjectName(QStringLiteral("SysMax"));
    m_pCloseButton->setObjectName(QStringLiteral("SysClose"));
    m_pMinButton->setToolTip(tr("Min"));
    m_pMaxButton->setToolTip(tr("Max"));
    m_pCloseButton->setToolTip(tr("Close"));

    connect(m_pMinButton, &QToolButton::clicked, this, &CTitleBar::onMinimal);
    connect(m_pMaxButton, &QToolButton::clicked, this, &CTitleBar::onMaxNormal);
    connect(m_pCloseButton, &QToolButton::clicked, this, &CTitleBar::onClose);

    // With the window system's frame the window has its own buttons.
    if (CMainIni::isHasFrame()) {
        m_pMinButton->hide();
        m_pMaxButton->hide();
        m_pCloseButton->hide();
    }
}

void CTitleBar::initUI(QString skinFolder)
{
    setObjectName(QStringLiteral("DlgTitleBar"));
    m_pMinButton->setFixedSize(m_buttonSize);
    m_pMaxButton->setFixedSize(m_buttonSize);
    m_pCloseButton->setFixedSize(m_buttonSize);
    m_pMinButton->setIcon(QIcon(skinFolder + QStringLiteral("/buttons/sys_min.png")));
    m_pMaxButton->setIcon(QIcon(skinFolder + QStringLiteral("/buttons/sys_max.png")));
    m_pCloseButton->setIcon(QIcon(skinFolder + QStringLiteral("/buttons/sys_cls.png")));
    // A checkable button sends its new state with clicked(), which onMaxNormal() receives as its
    // argument; otherwise the argument would be false at each click.
    m_pMaxButton->setCheckable(true);
}

void CTitleBar::setTitle(QString title)
{
    m_strTitle = title;
    if (m_pWindow)
        m_pWindow->setWindowTitle(title);
    update();
}

void CTitleBar::setTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
}

void CTitleBar::setTextColor(QColor color)
{
    m_textColor = color;
}

// Simple mode hides the minimise button and also stops a double click from reaching onMaxNormal().
// The maximise button is not touched; hideMaxNormal() does that.
void CTitleBar::setSimpleEnable(bool bSimple)
{
    m_bSimple = bSimple;
    m_pMinButton->setVisible(!bSimple);
}

bool CTitleBar::isMaximized() const
{
    return m_bMaximized;
}

void CTitleBar::hideMaxNormal()
{
    m_pMaxButton->hide();
}

// Null is ignored, so this call can replace a follower but not remove it.
void CTitleBar::setFollowTitle(CTitleBar* follower)
{
    if (follower)
        m_pFollower = follower;
}

void CTitleBar::moveWidget(int x, int y)
{
    if (m_pWindow)
        m_pWindow->move(x, y);
}

void CTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    m_windowPosAtPress = m_pWindow ? m_pWindow->pos() : QPoint();
    // Global coordinates are needed because the bar moves along with the window, which would shift
    // local ones during the drag.
    m_cursorPosAtPress = event->globalPos();
}

void CTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = false;
    QFrame::mouseReleaseEvent(event);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bSimple && event->button() == Qt::LeftButton)
        onMaxNormal(!m_bMaximized);
}

void CTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed || !m_pWindow)
        return;
    // The distance is taken from the press, not from the last event, so errors do not add up. With
    // the window at (40, 40), a press at (100, 100) and the cursor now at (130, 110), the window
    // goes to (70, 50).
    const QPoint offset = event->globalPos() - m_cursorPosAtPress;
    if (m_bMaximized)
        onMaxNormal(true);
    m_pWindow->move(m_windowPosAtPress + offset);
    // Uses the position after the move, so the follower's window lands at the right edge of this
    // one with equal tops.
    if (m_pFollower)
        m_pFollower->moveWidget(m_pWindow->x() + m_pWindow->width(), m_pWindow->y());
}

void CTitleBar::paintEvent(QPaintEvent* event)
{
    // The frame is painted first so that the title lies on top of it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSize(CMainIni::currentGUIFontSize());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_textColor);
    painter.drawText(QRect(0, 0, width(), height()), int(m_textAlignment), m_strTitle);
}

// Places the buttons from the right edge inwards: at width 300, scale 1 and 20 pixel buttons,
// close goes to x = 275, maximise to 253 and minimise to 231. The close button's size stands for
// all three, which initUI() sets alike. A hidden button keeps its place, so the others do not move
// up.
void CTitleBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const double scale = CMainIni::GetGuiScale();
    const QSize b = m_pCloseButton->size();
    const int y = (height() - b.height()) / 2;
    int x = int(width() - 5 * scale) - b.width();
    m_pCloseButton->move(x, y);
    x = int(x - (b.width() + 2 * scale));
    m_pMaxButton->move(x, y);
    x = int(x - (b.width() + 2 * scale));
    m_pMinButton->move(x, y);
}
