// Finds the texts a shown widget tree cuts off: a label narrower than its text (or, when it wraps,
// lower than its lines), a line edit narrower than its text, a check box or radio button narrower than it asks to be, a text tool
// button or push button narrower than a line of its text, a combo box whose text field is narrower
// than one of its items, a tab narrower than its title and a header section narrower than its title.
// A label showing a picture or an animation is cut when the picture does not show whole, by its own
// size or by what holds it. Each is named with its object name and text. A label made to give way
// (an eliding label, whose least width is an ellipsis) is not counted as cut.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QToolButton>

namespace KestoTest {

inline QString textFitName(const QWidget* widget, const QString& text)
{
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    return QStringLiteral("%1 \"%2\" (%3 wide)").arg(name, text).arg(widget->width());
}

inline int textFitLongestLine(const QFontMetrics& metrics, const QString& text)
{
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = qMax(longest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return longest;
}

inline QStringList clippedTexts(QWidget* root)
{
    QStringList found;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root))
            continue;
        const QSize picture = label->movie() ? label->movie()->currentPixmap().size()
                                             : label->pixmap(Qt::ReturnByValue).size();
        if (!picture.isEmpty()) {
            const QRect at = QStyle::alignedRect(label->layoutDirection(), label->alignment(), picture,
                                                 label->contentsRect());
            if (!label->contentsRect().contains(at) || !QRegion(at).subtracted(label->visibleRegion()).isEmpty())
                found << QStringLiteral("%1 (picture %2x%3 in %4x%5)")
                             .arg(textFitName(label, QStringLiteral("picture")))
                             .arg(picture.width()).arg(picture.height())
                             .arg(label->width()).arg(label->height());
            continue;
        }
        if (label->text().isEmpty())
            continue;
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : label->minimumSizeHint().width() > label->width();
        if (cut)
            found << textFitName(label, label->text());
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        bool cut = false;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            cut = button->sizeHint().width() > button->width();
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            const Qt::ToolButtonStyle style = tool->toolButtonStyle();
            if (style == Qt::ToolButtonTextOnly || style == Qt::ToolButtonTextUnderIcon)
                cut = textFitLongestLine(tool->fontMetrics(), tool->text()) > tool->contentsRect().width();
        } else if (auto* push = qobject_cast<QPushButton*>(button)) {
            // The room inside the button's frame and padding, less its icon.
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            if (!push->icon().isNull())
                room -= push->iconSize().width() + 4;
            cut = textFitLongestLine(push->fontMetrics(), push->text()) > room;
        }
        if (cut)
            found << textFitName(button, button->text());
    }
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(root) || combo->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field)
                found << textFitName(combo, combo->itemText(i));
        }
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(root) || edit->echoMode() != QLineEdit::Normal || edit->text().isEmpty())
            continue;
        // The text field inside the frame and its text margins of a few pixels.
        if (edit->fontMetrics().horizontalAdvance(edit->text()) > edit->contentsRect().width() - 8)
            found << textFitName(edit, edit->text());
    }
    for (QHeaderView* header : root->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(root) || !header->model())
            continue;
        QStyle* style = header->style();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            // The room the header leaves a section's title, as it works it out before it elides the
            // title: the label's place in the section, less the margins on both sides and the sort
            // mark beside it.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.orientation = header->orientation();
            option.section = i;
            option.text = header->model()->headerData(i, header->orientation()).toString();
            if (option.text.isEmpty())
                continue;
            option.rect = header->orientation() == Qt::Horizontal ? QRect(0, 0, header->sectionSize(i), header->height())
                                                                  : QRect(0, 0, header->width(), header->sectionSize(i));
            int room = style->subElementRect(QStyle::SE_HeaderLabel, &option, header).width()
                       - 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i
                && (style->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, header) & Qt::AlignVCenter))
                room -= style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
            const int needed = textFitLongestLine(header->fontMetrics(), option.text);
            if (needed > room)
                found << QStringLiteral("%1 \"%2\" (section %3: %4 for a title of %5)")
                             .arg(header->objectName().isEmpty() ? QStringLiteral("header") : header->objectName(),
                                  option.text)
                             .arg(i).arg(room).arg(needed);
        }
    }
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(root))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabRect(i).width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                found << textFitName(bar, bar->tabText(i));
        }
    }
    return found;
}

} // namespace KestoTest
