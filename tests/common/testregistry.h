// Lets one test executable hold several QtTest classes: each test source registers its class with
// KESTO_TEST(ClassName) and the shared main runs them all (or those named with -class Name).
#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace KestoTest {

struct Entry {
    const char* name;
    std::function<QObject*()> make;
};

std::vector<Entry>& registry();

struct Registrar {
    Registrar(const char* name, std::function<QObject*()> make) { registry().push_back({name, std::move(make)}); }
};

} // namespace KestoTest

#define KESTO_TEST(Class) \
    static KestoTest::Registrar kestoTestRegistrar_##Class(#Class, [] { return new Class; });
