/*
 * Wires a line edit and a small icon button into a filter field. Typing sends filterChanged
 * straight from the edit's textEdited signal, while the textChanged signal, which also follows
 * program changes, goes to checkButton to fade the button in or out. A click on the button runs
 * reset, and showing the widget announces the current text again, so a listener can catch up. The
 * right or left text margin set in the constructor is what resizeEvent later uses to place the
 * button.
 */
#include "widgets/filterwidget.h"

#include "core/cmainini.h"
#include "widgets/hintlineedit.h"
#include "widgets/iconbutton.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStyle>

FilterWidget::FilterWidget(QWidget* parent, LayoutMode mode)
    : QWidget(parent)
    , m_edit(new HintLineEdit(this))
    , m_button(new IconButton(m_edit))
{
    setObjectName(QStringLiteral("FileterWidget"));
    m_edit->setPlaceholderText(tr("Filter"));

    const float scale = CMainIni::GetGuiScale();
    // At scale 1 this gives 22 x 18 and at scale 1.5 it gives 30 x 26; the Oxygen style raises the
    // first to 24 x 24.
    QSize buttonSize(int(16 * scale + 6), int(16 * scale + 2));
    if (style() && style()->inherits("OxygenStyle"))
        buttonSize = buttonSize.expandedTo(QSize(int(24 * scale), int(24 * scale)));
    // The margin keeps typed text from running under the button, which is a child of the edit and
    // lies on top of it.
    QMargins margins = m_edit->textMargins();
    if (layoutDirection() == Qt::LeftToRight)
        margins.setRight(buttonSize.width());
    else
        margins.setLeft(buttonSize.width());
    m_edit->setTextMargins(margins);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The spacer goes in before the edit, so the free space lies on the leading side.
    if (mode == LayoutStretch)
        layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_edit);

    m_button->setIcon(clearIcon(layoutDirection()));
    m_button->setIconSize(QSize(int(16 * scale), int(16 * scale)));
    m_button->setToolTip(tr("Clear text"));

    connect(m_button, &QAbstractButton::clicked, this, &FilterWidget::reset);
    connect(m_edit, &QLineEdit::textChanged, this, &FilterWidget::checkButton);
    connect(m_edit, &QLineEdit::textEdited, this, &FilterWidget::filterChanged);
}

QString FilterWidget::text() const
{
    return m_edit->text();
}

void FilterWidget::setText(const QString& text)
{
    m_edit->setText(text);
}

bool FilterWidget::refuseFocus() const
{
    return m_edit->refuseFocus();
}

void FilterWidget::setRefuseFocus(bool refuse)
{
    m_edit->setRefuseFocus(refuse);
}

void FilterWidget::setFixedHeight(int height)
{
    QWidget::setFixedHeight(height);
    m_edit->setFixedHeight(height);
}

void FilterWidget::reset()
{
    // A button faded out still takes clicks, so a click can arrive with nothing to clear.
    if (m_edit->text().isEmpty())
        return;
    m_edit->clear();
    // QLineEdit::clear does not emit textEdited, so the listeners must be told here.
    emit filterChanged(QString());
}

void FilterWidget::checkButton(const QString& text)
{
    // Fade only when the text passes between empty and non-empty, not on every keystroke.
    if (m_lastText.isEmpty() || text.isEmpty())
        m_button->animateShow(!m_edit->text().isEmpty());
    // Going from "" to "a" fades the button in, "a" to "ab" does nothing, and "ab" to "" fades it
    // out.
    m_lastText = text;
}

void FilterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QMargins margins = m_edit->textMargins();
    if (layoutDirection() == Qt::LeftToRight) {
        // With a margin of 22 and an edit 150 wide, the button is 26 wide and starts at 124.
        const int width = margins.right() + 4;
        m_button->setGeometry(m_edit->width() - width, 0, width, m_edit->height());
    } else {
        m_button->setGeometry(0, 0, margins.left() + 4, m_edit->height());
    }
}

void FilterWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit filterChanged(m_edit->text());
}

QIcon FilterWidget::clearIcon(Qt::LayoutDirection direction)
{
    // The theme is asked first, then the resources, so the drawn picture is the last resort.
    const QString themeName = direction == Qt::LeftToRight ? QStringLiteral("edit-clear-locationbar-rtl")
                                                           : QStringLiteral("edit-clear-locationbar-ltr");
    QIcon icon = QIcon::fromTheme(themeName);
    if (!icon.isNull())
        return icon;
    icon = QIcon::fromTheme(QStringLiteral("edit-clear"));
    if (!icon.isNull())
        return icon;
    for (const QString& path : {QStringLiteral(":/Resources/images/cleartext.png"),
                                QStringLiteral(":/Resources/images/win/cleartext.png")}) {
        if (QFile::exists(path))
            return QIcon(path);
    }
    // No picture anywhere: draw a small grey disc with a white cross.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 150));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    painter.end();
    return QIcon(pixmap);
}
