/*
 * Converts a UTC offset between a list index, an item value and device minutes. One constant table
 * feeds the texts, values and lookups, so an index means the same entry in each method. A device
 * value is first turned into an item value, then searched for in that table.
 */
#include "deviceconfig/frame/ctimezones.h"

#include <QComboBox>

#include <cstdlib>
#include <iterator>

namespace {

const int kZones[] = {-1200, -1100, -1000, -900, -800, -700, -600, -500, -400, -330, -300,
                      -200,  -100,  0,     100,  200,  300,  330,  400,  430,  500,  530,
                      545,   600,   630,   700,  800,  900,  930,  1000, 1100, 1200, 1300};

} // namespace

int CTimeZones::count()
{
    return int(std::size(kZones));
}

QString CTimeZones::text(int nIndex)
{
    if (nIndex < 0 || nIndex >= count())
        return QString();
    const int v = kZones[nIndex];
    const int a = std::abs(v);
    // The digits come from the magnitude because -330 % 100 is -30 in C++.
    return QStringLiteral("[UTC%1%2:%3]")
        .arg(v < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 100, 2, 10, QLatin1Char('0'))
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

int CTimeZones::itemValue(int nIndex)
{
    return nIndex >= 0 && nIndex < count() ? kZones[nIndex] : 0;
}

int CTimeZones::toRecord(int nItemValue)
{
    const int a = std::abs(nItemValue);
    // 545 gives 5 * 60 + 45 = 345, stored as -345.
    const int minutes = a / 100 * 60 + a % 100;
    return nItemValue < 0 ? minutes : -minutes;
}

int CTimeZones::fromRecord(int nRecordValue)
{
    // The magnitude in long arithmetic: any int from a device must not overflow here.
    const long long a = std::llabs(static_cast<long long>(nRecordValue));
    const long long v = a / 60 * 100 + a % 60;
    // Checked before narrowing: -2147483648 gives 3579139408 here, which no int holds.
    if (v > 100000)
        return 100000; // no zone: far outside every entry
    return nRecordValue > 0 ? -int(v) : int(v);
}

int CTimeZones::indexOfRecord(int nRecordValue)
{
    const int v = fromRecord(nRecordValue);
    for (int i = 0; i < count(); ++i) {
        if (kZones[i] == v)
            return i;
    }
    return -1;
}

void CTimeZones::fill(QComboBox* box)
{
    box->clear();
    for (int i = 0; i < count(); ++i)
        box->addItem(text(i), kZones[i]);
}
