/*
 * Builds a picture tile and keeps a separate caption label in step with it. The label is a sibling
 * under the same parent, so Qt does not move, show or hide it with the tile; the visibility and
 * move handlers repeat each such change on it. Mouse handling bypasses QToolButton: the release
 * alone checks the id, the button and the position, then emits btnClicked.
 */
#include "widgets/cfuntoolbutton.h"

#include "core/cmainini.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>

CFunToolButton::CFunToolButton(QWidget* parent, const QSize& size)
    : QToolButton(parent)
    , m_caption(new QLabel(parent))
{
    // The caption is a sibling created after the tile, so it is stacked above the tile's lower part.
    const double scale = CMainIni::GetGuiScale();
    m_caption->setObjectName(QStringLiteral("FunToolButtonCaption"));
    m_caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_caption->setFixedSize(size.width(), int(40 * scale));
    m_caption->setAlignment(Qt::AlignCenter);
}

CFunToolButton::~CFunToolButton()
{
    // The caption belongs to the tile's parent; a tile without a parent takes it along.
    if (m_caption && !m_caption->parent())
        delete m_caption;
}

void CFunToolButton::setConfigName(const QString& normal, const QString& hover, const QString& pressed,
                                   const QString& disabled, int flag)
{
    m_normalPath = normal;
    m_hoverPath = hover;
    m_pressedPath = pressed;
    m_disabledPath = disabled;
    // The order matters: a missing hover picture first takes the pressed path, and if the pressed
    // file is missing too, both end on the normal one. With only the normal file present, all four
    // states show it.
    if (!QFile::exists(m_hoverPath))
        m_hoverPath = m_pressedPath;
    if (!QFile::exists(m_pressedPath)) {
        m_pressedPath = m_normalPath;
        m_hoverPath = m_pressedPath;
    }
    if (!QFile::exists(m_disabledPath))
        m_disabledPath = m_normalPath;
    setStyleSheet(QStringLiteral("QToolButton{border:0px;border-image:url(%1)}"
                                 "QToolButton:hover{border:0px;border-image:url(%2);color:rgb(250,250,250)}"
                                 "QToolButton:pressed{border:0px;border-image:url(%3);color:rgb(250,250,250)}"
                                 "QToolButton:disabled{border:0px;border-image:url(%4)}")
                      .arg(m_normalPath, m_hoverPath, m_pressedPath, m_disabledPath));
    m_flag = flag;
}

void CFunToolButton::setIndex(int id, const QString& text)
{
    m_id = id;
    if (m_caption)
        m_caption->setText(text);
}

void CFunToolButton::mousePressEvent(QMouseEvent* event)
{
    // The tile never goes down through the mouse: only the release reports a click.
    event->accept();
}

void CFunToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->pos();
    // An id below 0, as before setIndex, keeps the tile silent. Both far edges count as inside, so
    // a 90-pixel-wide tile accepts x from 0 to 90.
    if (m_id >= 0 && event->button() == Qt::LeftButton && pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0
        && pos.y() <= height())
        emit btnClicked(m_id);
}

void CFunToolButton::enterEvent(QEvent*)
{
    // The hover look comes from the style sheet alone.
}

void CFunToolButton::leaveEvent(QEvent*)
{
}

void CFunToolButton::setVisible(bool bVisible)
{
    QToolButton::setVisible(bVisible);
    if (m_caption)
        m_caption->setVisible(bVisible);
}

void CFunToolButton::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    if (m_caption)
        m_caption->show();
}

void CFunToolButton::hideEvent(QHideEvent* event)
{
    QToolButton::hideEvent(event);
    if (m_caption)
        m_caption->hide();
}

void CFunToolButton::moveEvent(QMoveEvent* event)
{
    QToolButton::moveEvent(event);
    if (!m_caption)
        return;
    // The height is read at the time of the move, so size the tile before moving it. At scale 1 a
    // 90-high tile at (100, 50) puts the caption at (110, 110).
    const float scale = CMainIni::GetGuiScale();
    const int x = int(float(this->x()) + 10.0f * scale);
    const int y = int(float(this->y()) + float(height()) - 30.0f * scale);
    m_caption->move(x, y);
}
