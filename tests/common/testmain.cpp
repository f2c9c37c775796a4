#include "testregistry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <cstring>
#include <memory>

namespace KestoTest {
std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace KestoTest

// Usage: <test> [-class Name]... [QtTest arguments]
int main(int argc, char** argv)
{
#ifdef KESTO_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QStringList only;
    QStringList args;
    const QStringList all = app.arguments();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i] == QLatin1String("-class") && i + 1 < all.size())
            only << all[++i];
        else
            args << all[i];
    }
    int failed = 0;
    int ran = 0;
    for (const auto& entry : KestoTest::registry()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(entry.name)))
            continue;
        std::unique_ptr<QObject> test(entry.make());
        failed += QTest::qExec(test.get(), args) != 0 ? 1 : 0;
        ++ran;
    }
    return ran == 0 ? 2 : (failed ? 1 : 0);
}
