// How long a test waits for what it is owed: an answer of the library, a device rebooting or logging
// in, a window shown, a state reached. A wait ends as soon as its condition holds, so the bound only
// ends a wait whose condition never comes; it is one bound for every such wait, generous enough for
// eight sanitizer classes on two cores beside other heavy work. Checks that something does NOT
// happen keep short windows of their own, after a wait with this bound for what shows the library
// took the request.
//
// Every test source sees this header first (the test areas' precompiled header): QtTest's QTRY_*
// macros wait with this bound too, or with a longer timeout a test gives, and a wait that ends
// without its condition fails at once, naming the expression that did not hold.
#pragma once

#include <QByteArray>
#include <QTest>
#include <QtGlobal>

#include <functional>

namespace KestoTest {

constexpr int kWaitMs = 120000;

// The waits of a fixture's helpers that take several steps (a save's answer, the device going
// offline, coming back online...): a helper that gives up keeps the step that did not come, for the
// failing check to name (QVERIFY2(site.rebootOnline(id), site.missingStep())).
class StepWaits
{
public:
    // Waits with the bound until `condition` holds; when it does not, `step` is the missing one.
    bool waitStep(const char* step, const std::function<bool()>& condition)
    {
        if (QTest::qWaitFor(condition, kWaitMs))
            return true;
        const QByteArray what = step + QByteArray(" (waited ") + QByteArray::number(kWaitMs / 1000) + " s)";
        return missed(what.constData());
    }

    // Keeps `step` as the one that did not come and tells it on the test's log; false.
    bool missed(const char* step)
    {
        m_missing = QByteArray("did not come: ") + step;
        qInfo("%s", m_missing.constData());
        return false;
    }

    // What the last helper that gave up waited for in vain; empty before any did.
    const char* missingStep() const { return m_missing.constData(); }

private:
    QByteArray m_missing;
};

} // namespace KestoTest

using KestoTest::kWaitMs;

#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                   \
    const bool kesto_test_held =                                                                   \
        QTest::qWaitFor([&]() -> bool { return bool(expr); }, qMax(int(timeout), kWaitMs));        \
    Q_UNUSED(kesto_test_held)
