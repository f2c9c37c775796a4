/*
 * Keeps one process-wide table from function id to callback, which setSelector fills and select
 * reads before calling the entry.
 */
#include "shell/cdeviceselection.h"

#include <QHash>

namespace {
QHash<int, CDeviceSelection::Selector>& deviceSelectors()
{
    static QHash<int, CDeviceSelection::Selector> selectors;
    return selectors;
}
} // namespace

void CDeviceSelection::setSelector(int functionId, Selector selector)
{
    if (selector)
        deviceSelectors().insert(functionId, std::move(selector));
    else
        deviceSelectors().remove(functionId);
}

bool CDeviceSelection::select(int functionId, QWidget* page, long lDeviceID)
{
    // value() gives an empty function for an unknown id and inserts nothing.
    const Selector selector = deviceSelectors().value(functionId);
    if (!page || !selector)
        return false;
    selector(page, lDeviceID);
    return true;
}
