#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

// The configuration pages the frame offers. Each page (or tab container) registers itself from its
// own source file with the function ids of the panel buttons that open it:
//
//     static const bool registered = CConfigPageRegistry::add({ConfigFunction_DiskManager},
//         [](QWidget* parent) { return new CDiskConfig(parent); });
//
// The frame offers a button for every registered function and creates the page's one instance
// the first time the page is asked for; a button whose function has no registered page is not
// offered.
class CConfigPageRegistry
{
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    struct Entry {
        std::vector<int> ids;
        Factory create;
    };

    // Returns true, so that a static can hold the registration.
    static bool add(std::initializer_list<int> ids, Factory create);
    static const std::vector<Entry>& entries();

private:
    static std::vector<Entry>& list();
};
