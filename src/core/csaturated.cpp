/*
 * Computes each 64-bit result or conversion only after testing that it fits, and otherwise returns
 * the nearer end of the range; no state is kept.
 */
#include "core/csaturated.h"

#include <cmath>
#include <limits>

qint64 CSaturated::add(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b picks the end:
    // the maximum plus 1 stays the maximum.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 CSaturated::multiply(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return product;
}

qint64 CSaturated::fromDouble(double value)
{
    // NaN compares false with both bounds below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double; every double below it converts.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

int CSaturated::toInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}
