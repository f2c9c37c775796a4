#pragma once

#include "core/cmainini.h" // scaled()

#include <initializer_list>

class QGridLayout;
class QLayout;
class QWidget;

// Fixed sizes, margins and spacings of forms, given in pixels at scale 1 and applied at the GUI
// scale (scaled(), core/cmainini.h), as every page's limitUi() does.
class CFixedSize
{
public:
    static void size(std::initializer_list<QWidget*> widgets, int nWidth, int nHeight);
    static void width(std::initializer_list<QWidget*> widgets, int nWidth);
    static void height(std::initializer_list<QWidget*> widgets, int nHeight);
    static void margins(QLayout* layout, int nLeft, int nTop, int nRight, int nBottom);
    // Horizontal and vertical spacing of a grid; a negative value leaves that spacing as it is.
    static void spacing(QGridLayout* layout, int nHorizontal, int nVertical);
};
