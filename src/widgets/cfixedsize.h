#pragma once

#include "core/cmainini.h" // scaled()

#include <initializer_list>

class QGridLayout;
class QHeaderView;
class QLayout;
class QWidget;

// Fixed sizes, margins and spacings of forms, given in pixels at scale 1 and applied at the GUI
// scale (scaled(), core/cmainini.h), as every page's limitUi() does.
class CFixedSize
{
public:
    static void size(std::initializer_list<QWidget*> widgets, int nWidth, int nHeight);
    // The same fixed size, but never narrower than the widget asks to be for its own text (a
    // translated or longer text in the skin's font and padding): the form's width where it holds the
    // text, the text's width where it does not.
    static void sizeHoldingText(std::initializer_list<QWidget*> widgets, int nWidth, int nHeight);
    // Widens every section of a header that is narrower than its title needs (the style's measure
    // of the title with the sheet's padding), so that no column shows a cut title; wider sections
    // stay as they are.
    static void sectionsHoldingTitles(QHeaderView* header);
    static void width(std::initializer_list<QWidget*> widgets, int nWidth);
    static void height(std::initializer_list<QWidget*> widgets, int nHeight);
    static void margins(QLayout* layout, int nLeft, int nTop, int nRight, int nBottom);
    // Horizontal and vertical spacing of a grid; a negative value leaves that spacing as it is.
    static void spacing(QGridLayout* layout, int nHorizontal, int nVertical);
};
