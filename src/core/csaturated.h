#pragma once

#include <QtGlobal>

// Arithmetic on numbers from devices (rates, counts, chart units): 64-bit, and a result beyond the
// range stops at its end instead of overflowing. A floating-point value is clamped before it becomes
// an integer.
class CSaturated
{
public:
    static qint64 add(qint64 a, qint64 b);
    static qint64 multiply(qint64 a, qint64 b);
    // The value cut toward zero, clamped to the 64-bit range; not a number reads as 0.
    static qint64 fromDouble(double value);
    // The value clamped to the range of int.
    static int toInt(qint64 value);
};
