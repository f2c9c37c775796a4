/*
 * Paints a button from state pictures and lets a linked widget follow its checked state. In
 * picture mode the mouse and check handlers only choose which picture goes into m_brush, and
 * paintEvent fills the button with it; until setImage succeeds, painting stays with QToolButton.
 * The linked widget is reached by two ways, the clicked signal for the user and checkStateSet for
 * code.
 */
#include "widgets/cmytoolbutton.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>

CMyToolButton::CMyToolButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setText(text);
    setObjectName(QStringLiteral("DeviceTreeTitleButton"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CMyToolButton::setWidget(QWidget* widget)
{
    // The former widget must stop following the clicks before another takes its place. The
    // visibility of the new one is not adjusted here; it changes with the next click or
    // setChecked. The button has to be checkable, since clicked otherwise carries false.
    if (m_openedConnection)
        disconnect(m_openedConnection);
    m_openedConnection = {};
    m_openedWidget = widget;
    if (widget)
        m_openedConnection = connect(this, &QAbstractButton::clicked, widget, &QWidget::setVisible);
}

QWidget* CMyToolButton::widget() const
{
    return m_openedWidget;
}

void CMyToolButton::setData(int role, const QVariant& value)
{
    m_data[role] = value;
}

QVariant CMyToolButton::data(int role)
{
    return m_data[role];
}

QBrush CMyToolButton::textureOf(const QPixmap& pixmap)
{
    // A missing picture fills with nothing.
    return pixmap.isNull() ? QBrush() : QBrush(pixmap);
}

QPixmap CMyToolButton::loadPart(const QString& path, const QRect& part)
{
    QPixmap pixmap(path);
    if (pixmap.isNull() || part.isEmpty())
        return pixmap;
    // A part reaching over the edge is trimmed: 40 pixels from x = 80 of a picture 100 wide give
    // 20.
    return pixmap.copy(part.intersected(pixmap.rect()));
}

void CMyToolButton::setImage(const QString& normal, const QString& hover, const QString& pressed,
                             const QString& disabled, const QRect& part)
{
    if (normal.isEmpty())
        return;
    m_normal = loadPart(normal, part);
    if (m_normal.isNull())
        return;
    m_brush = textureOf(m_normal);

    // A state picture that does not load leaves the one from an earlier call in place. If there
    // was none it stays null, and the hover and press handlers then keep the current brush.
    const QPixmap hoverPixmap = loadPart(hover, part);
    if (!hoverPixmap.isNull())
        m_hover = hoverPixmap;
    const QPixmap pressedPixmap = loadPart(pressed, part);
    if (!pressedPixmap.isNull())
        m_pressed = pressedPixmap;
    const QPixmap disabledPixmap = loadPart(disabled, part);
    if (!disabledPixmap.isNull())
        m_disabled = disabledPixmap;

    m_pictureMode = true;
    // This selects the text position in paintEvent, so a caller who wants the text underneath sets
    // that style after setImage.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only the opaque pixels belong to the button; a picture without transparency has no mask.
    setMask(m_normal.mask());
}

void CMyToolButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (m_pictureMode && !m_pressed.isNull())
        m_brush = textureOf(m_pressed);
    update();
}

void CMyToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first because the release may toggle the button, and isChecked below
    // must give the new state. A checked button keeps its pressed picture; an unchecked one shows
    // the normal picture, not the hover one, until the pointer enters again.
    QToolButton::mouseReleaseEvent(event);
    if (m_pictureMode && !m_normal.isNull() && !isChecked())
        m_brush = textureOf(m_normal);
    update();
}

void CMyToolButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    if (m_pictureMode && !m_hover.isNull())
        m_brush = textureOf(m_hover);
    update();
}

void CMyToolButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    if (m_pictureMode) {
        const QPixmap& picture = isChecked() ? m_pressed : m_normal;
        if (!picture.isNull())
            m_brush = textureOf(picture);
    }
    update();
}

// Qt calls this for setChecked from code, but not for the toggle inside a user's click; there the
// clicked connection made in setWidget shows or hides the widget.
void CMyToolButton::checkStateSet()
{
    QToolButton::checkStateSet();
    if (m_openedWidget)
        m_openedWidget->setVisible(isChecked());
    if (m_pictureMode)
        m_brush = textureOf(isChecked() ? m_pressed : m_normal);
}

void CMyToolButton::paintEvent(QPaintEvent* event)
{
    if (!isEnabled())
        m_brush = textureOf(m_disabled);
    if (!m_pictureMode) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_brush);
    const QMargins margins = contentsMargins();
    painter.translate(margins.left(), margins.top());
    const QFontMetrics metrics(painter.font());
    const QString label = text();
    // No icon is drawn; its size only reserves room. With an icon 16 pixels wide the text starts
    // 26 pixels from the left margin. Styles other than these two show the picture without text.
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        const QRect box(iconSize().width() + 10, 0, metrics.horizontalAdvance(label), height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
    } else if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        const QRect box(0, iconSize().height() + 10, metrics.horizontalAdvance(label), metrics.height());
        painter.drawText(box, Qt::AlignTop | Qt::AlignHCenter, label);
    }
}
