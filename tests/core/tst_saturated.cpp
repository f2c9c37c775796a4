/*
 * Feeds CSaturated with tables of inputs and expected results, one table each for add, multiply,
 * fromDouble and toInt. Most rows sit at a limit or one step past it, where a comparison that is
 * off by one shows. add() and multiply() run each row with the operands in both orders, so a row
 * need not be listed twice.
 */
#include "testregistry.h"

#include "core/csaturated.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
const qint64 kSatMax = std::numeric_limits<qint64>::max();
const qint64 kSatMin = std::numeric_limits<qint64>::min();
} // namespace

// Arithmetic on numbers from devices: exact inside the 64-bit range, stopped at its end outside it.
class TstSaturated : public QObject
{
    Q_OBJECT

private slots:
    void add_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("sum");
        QTest::newRow("plain") << qint64(2) << qint64(-5) << qint64(-3);
        QTest::newRow("exactly the largest") << kSatMax - 1 << qint64(1) << kSatMax;
        QTest::newRow("one past the largest") << kSatMax << qint64(1) << kSatMax;
        QTest::newRow("exactly the smallest") << kSatMin + 1 << qint64(-1) << kSatMin;
        QTest::newRow("one past the smallest") << kSatMin << qint64(-1) << kSatMin;
        // Operands of opposite sign cannot overflow: the largest plus the smallest is exactly -1.
        QTest::newRow("both ends") << kSatMax << kSatMin << qint64(-1);
    }

    void add()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, sum);
        QCOMPARE(CSaturated::add(a, b), sum);
        QCOMPARE(CSaturated::add(b, a), sum);
    }

    void multiply_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("product");
        QTest::newRow("plain") << qint64(-4) << qint64(8) << qint64(-32);
        // The largest value is 8 * (kSatMax / 8) + 7, so this product is exact and ends 7 below
        // the limit.
        QTest::newRow("bytes to bits at the end") << kSatMax / 8 << qint64(8) << kSatMax / 8 * 8;
        // One more in the first factor gives 2^63, a single step past the largest value.
        QTest::newRow("one byte more") << kSatMax / 8 + 1 << qint64(8) << kSatMax;
        // kSatMin / 8 is exact, so one less yields a product 8 below the smallest value.
        QTest::newRow("negative past the end") << kSatMin / 8 - 1 << qint64(8) << kSatMin;
        // The true result is 2^63, which has no 64-bit form. Checking such a product by dividing
        // kSatMin by -1 would overflow as well.
        QTest::newRow("two negatives") << kSatMin << qint64(-1) << kSatMax;
        QTest::newRow("a negative and a positive") << qint64(-3) << kSatMax << kSatMin;
        QTest::newRow("zero") << kSatMin << qint64(0) << qint64(0);
    }

    void multiply()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, product);
        QCOMPARE(CSaturated::multiply(a, b), product);
        QCOMPARE(CSaturated::multiply(b, a), product);
    }

    void fromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("a fraction cut toward zero") << 2.9 << qint64(2);
        QTest::newRow("a negative fraction cut toward zero") << -2.9 << qint64(-2);
        QTest::newRow("not a number") << std::nan("") << qint64(0);
        // A double holds 2^63 exactly, but the largest qint64 is one less, so this value is
        // already out of range.
        QTest::newRow("2^63") << 9223372036854775808.0 << kSatMax;
        // Doubles just below 2^63 are 1024 apart, hence 2^63 - 1024, which must convert exactly.
        QTest::newRow("the largest double below 2^63") << std::nextafter(9223372036854775808.0, 0.0)
                                                       << qint64(9223372036854774784LL);
        // Unlike 2^63, this is a valid qint64: the smallest one.
        QTest::newRow("-2^63") << -9223372036854775808.0 << kSatMin;
        QTest::newRow("beyond -2^63") << -1e30 << kSatMin;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << kSatMax;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << kSatMin;
    }

    void fromDouble()
    {
        QFETCH(double, value);
        QFETCH(qint64, integer);
        QCOMPARE(CSaturated::fromDouble(value), integer);
    }

    void toInt_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("inside") << qint64(-7) << -7;
        QTest::newRow("the largest int") << qint64(std::numeric_limits<int>::max()) << std::numeric_limits<int>::max();
        // The 1 is added in 64 bits, so the value passes the int range without overflowing before
        // toInt() sees it.
        QTest::newRow("one past it") << qint64(std::numeric_limits<int>::max()) + 1 << std::numeric_limits<int>::max();
        QTest::newRow("the smallest int") << qint64(std::numeric_limits<int>::min()) << std::numeric_limits<int>::min();
        QTest::newRow("one below it") << qint64(std::numeric_limits<int>::min()) - 1 << std::numeric_limits<int>::min();
    }

    void toInt()
    {
        QFETCH(qint64, value);
        QFETCH(int, result);
        QCOMPARE(CSaturated::toInt(value), result);
    }
};

KESTO_TEST(TstSaturated)
#include "tst_saturated.moc"
