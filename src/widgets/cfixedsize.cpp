/*
 * Applies a form's pixel measures to its widgets and layouts at the GUI scale. Null widgets,
 * layouts and headers are skipped. The sizes are set once from the current scale, text and style,
 * so a later change of these needs another call.
 */
#include "widgets/cfixedsize.h"

#include "core/cmainini.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QWidget>

void CFixedSize::size(std::initializer_list<QWidget*> widgets, int nWidth, int nHeight)
{
    const QSize fixed = scaled(nWidth, nHeight);
    for (QWidget* w : widgets) {
        if (w)
            w->setFixedSize(fixed);
    }
}

void CFixedSize::sizeHoldingText(std::initializer_list<QWidget*> widgets, int nWidth, int nHeight)
{
    const QSize fixed = scaled(nWidth, nHeight);
    for (QWidget* w : widgets) {
        if (!w)
            continue;
        // The size the text asks for depends on the font and padding the skin's sheet gives.
        w->ensurePolished();
        // A scaled width of 80 with a text that needs 95 becomes 95; with one that needs 60 it
        // stays 80. The height does not follow the text.
        w->setFixedSize(qMax(fixed.width(), w->sizeHint().width()), fixed.height());
    }
}

void CFixedSize::sectionsHoldingTitles(QHeaderView* header)
{
    if (!header)
        return;
    header->ensurePolished();
    for (int i = 0; i < header->count(); ++i) {
        const int needed = header->sectionSizeHint(i);
        // A section of 60 whose title needs 75 grows to 75. Hidden sections are left alone.
        if (!header->isSectionHidden(i) && header->sectionSize(i) < needed)
            header->resizeSection(i, needed);
    }
}

void CFixedSize::width(std::initializer_list<QWidget*> widgets, int nWidth)
{
    for (QWidget* w : widgets) {
        if (w)
            w->setFixedWidth(scaled(nWidth));
    }
}

void CFixedSize::height(std::initializer_list<QWidget*> widgets, int nHeight)
{
    for (QWidget* w : widgets) {
        if (w)
            w->setFixedHeight(scaled(nHeight));
    }
}

void CFixedSize::margins(QLayout* layout, int nLeft, int nTop, int nRight, int nBottom)
{
    if (layout)
        layout->setContentsMargins(scaled(nLeft), scaled(nTop), scaled(nRight), scaled(nBottom));
}

void CFixedSize::spacing(QGridLayout* layout, int nHorizontal, int nVertical)
{
    if (!layout)
        return;
    // Zero is applied and closes the gap.
    if (nHorizontal >= 0)
        layout->setHorizontalSpacing(scaled(nHorizontal));
    if (nVertical >= 0)
        layout->setVerticalSpacing(scaled(nVertical));
}
