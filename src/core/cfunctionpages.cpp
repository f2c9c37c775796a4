#include "core/cfunctionpages.h"

#include <QMap>

CFunctionPages::CaptureReviewer CFunctionPages::s_fnReviewCapture;

namespace {

// Filled by the pages' own sources while the libraries load; an id without a maker has no page.
QMap<int, CFunctionPages::PageFactory>& functionPageFactories()
{
    static QMap<int, CFunctionPages::PageFactory> factories;
    return factories;
}

} // namespace

void CFunctionPages::setPageFactory(int functionId, PageFactory factory)
{
    if (factory)
        functionPageFactories().insert(functionId, std::move(factory));
    else
        functionPageFactories().remove(functionId);
}

bool CFunctionPages::hasPageFactory(int functionId)
{
    return functionPageFactories().contains(functionId);
}

CFunctionPages::PageFactory CFunctionPages::pageFactory(int functionId)
{
    return functionPageFactories().value(functionId);
}
