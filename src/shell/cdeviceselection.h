#pragma once

#include <functional>

class QWidget;

// How the shell asks a function page to show a device chosen elsewhere (the device tree's
// "Config" opens the device configuration page bound to that device). The page registers its
// selector with its maker; the shell calls it without knowing the page's class.
class CDeviceSelection
{
public:
    using Selector = std::function<void(QWidget* page, long lDeviceID)>;

    // Replaces (or, with an empty selector, removes) the selector of a function's page.
    static void setSelector(int functionId, Selector selector);
    // Asks the function's page to show the device; false when the page offers no selector.
    static bool select(int functionId, QWidget* page, long lDeviceID);
};
