#pragma once

#include <QString>

class QComboBox;

// The time zones a device can be set to: 33 entries, each a text ("[UTC+05:45]") and an item value,
// the signed offset from UTC written as hours x 100 + minutes. Devices store the offset in minutes
// with the sign reversed (UTC+08:00 is -480).
class CTimeZones
{
public:
    static int count();
    static QString text(int nIndex);
    static int itemValue(int nIndex);

    // Item value to the device's minutes and back; fromRecord is the exact inverse of toRecord.
    static int toRecord(int nItemValue);
    static int fromRecord(int nRecordValue);
    // The entry of a device value, or -1 when no entry has it.
    static int indexOfRecord(int nRecordValue);

    // Fills a list with every entry, the item value as the item's data.
    static void fill(QComboBox* box);
};
