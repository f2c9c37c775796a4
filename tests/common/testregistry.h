// Lets one test executable hold several QtTest classes: each test source registers its class with
// KESTO_TEST(ClassName) and the shared main runs them all (or those named with -class Name).
#pragma once

#include "testwait.h"

#include <QObject>
#include <functional>
#include <vector>

namespace KestoTest {

struct Entry {
    const char* name;
    std::function<QObject*()> make;
    bool startFirst; // one of the longest classes of its area
};

std::vector<Entry>& registry();

struct Registrar {
    Registrar(const char* name, std::function<QObject*()> make, bool startFirst = false)
    {
        registry().push_back({name, std::move(make), startFirst});
    }
};

} // namespace KestoTest

#define KESTO_TEST(Class) \
    static KestoTest::Registrar kestoTestRegistrar_##Class(#Class, [] { return new Class; });
// A class among the longest of its area: the runner starts such classes before the others, so that
// none of them is left running alone at the end of the area's run.
#define KESTO_TEST_LONG(Class) \
    static KestoTest::Registrar kestoTestRegistrar_##Class(#Class, [] { return new Class; }, true);
