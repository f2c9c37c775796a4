/*
 * Paints a section's title bar in shades of one base colour and turns a left press into the
 * pressed() signal.
 */
#include "widgets/cdrawerboxitem.h"

#include "core/cmainini.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CDrawerBoxItem::CDrawerBoxItem(const QString& title, QWidget* section)
    : CMyToolButton(title, nullptr)
{
    setWidget(section);
    setAttribute(Qt::WA_Hover);
    setCheckable(true);
    setFixedHeight(int(25 * CMainIni::GetGuiScale()));
    setObjectName(QStringLiteral("DrawerBoxItem"));
}

CDrawerBoxItem::CDrawerBoxItem(QWidget* parent)
    : CMyToolButton(QString(), parent)
{
}

void CDrawerBoxItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CDrawerBoxItem::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so the button does not toggle or click by itself. Presses of
    // other mouse buttons are accepted too and do not reach the parent.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit pressed(this);
}

void CDrawerBoxItem::paintEvent(QPaintEvent*)
{
    const QRect r = rect();
    QColor base(230, 230, 230);
    const QBrush button = palette().button();
    // A button brush with a gradient or texture has no single colour, so the grey above stays.
    // From 230 it yields a bottom line of 153 and a white top line.
    if (!button.gradient() && button.texture().isNull())
        base = button.color();
    const QColor outline = base.darker(150);
    const QColor highlight = base.lighter(130);

    QPainter painter(this);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, base.lighter(102));
    gradient.setColorAt(1, base.darker(106));
    painter.setPen(Qt::NoPen);
    painter.fillRect(r, gradient);
    painter.setPen(highlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(outline);
    painter.drawLine(r.bottomLeft(), r.bottomRight());

    // Leaves 18 pixels free on the left and 4 on the right: a bar 200 wide has its text between 18
    // and 196.
    const QRect textRect(r.left() + 18, r.top(), r.width() - 22, r.height());
    style()->drawItemText(&painter, textRect, int(m_alignment), palette(), isEnabled(), text(), QPalette::ButtonText);
}
