#include "widgets/cfixedsize.h"

#include "core/cmainini.h"

#include <QGridLayout>
#include <QWidget>

void CFixedSize::size(std::initializer_list<QWidget*> widgets, int nWidth, int nHeight)
{
    const QSize fixed = scaled(nWidth, nHeight);
    for (QWidget* w : widgets) {
        if (w)
            w->setFixedSize(fixed);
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
    if (nHorizontal >= 0)
        layout->setHorizontalSpacing(scaled(nHorizontal));
    if (nVertical >= 0)
        layout->setVerticalSpacing(scaled(nVertical));
}
