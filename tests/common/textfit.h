// Finds the texts a shown widget tree cuts off: a label narrower than its text (or, when it wraps,
// lower than its lines), a line edit narrower than its text, a check box or radio button narrower than it asks to be, a text tool
// button narrower than a line of its text, a combo box whose text field is narrower than one of its
// items, and a tab narrower than its title. Each is named with its object name and text.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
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
        if (!label->isVisibleTo(root) || label->text().isEmpty())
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
