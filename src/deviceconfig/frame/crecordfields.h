#pragma once

#include "core/crecordtext.h"

#include "TavuClient.h"

#include <QString>

class CTimePeriodWidget;
class QComboBox;
class QLineEdit;

// Reading and writing the fields of a fixed-size device record from a page's form. A field is
// written only from a valid value, so that what the operator did not give keeps the bytes that
// came from the device.
class CRecordFields
{
public:
    // Flag bytes: bit 0 counts; written as 0 or 1.
    static bool flag(unsigned char byte) { return (byte & 1) != 0; }
    static unsigned char flagByte(bool on) { return on ? 1 : 0; }

    // A count from a device, cut to the capacity of the array it indexes.
    static int clampCount(int nCount, int nCapacity)
    {
        return nCount < 0 ? 0 : (nCount > nCapacity ? nCapacity : nCount);
    }

    // Text fields through the one record codec (CRecordText): read bounded by the width; written
    // only when the text differs from what the field holds, so an unedited text goes back as the
    // bytes that came. Returns whether the field was written.
    template <int N>
    static QString text(const char (&field)[N])
    {
        return CRecordText::read(field, N);
    }
    static bool setText(char* field, int width, const QString& text);
    template <int N>
    static bool setText(char (&field)[N], const QString& text)
    {
        return setText(field, N, text);
    }
    // The same for a field that a text may fill whole, with no terminator.
    static bool setFullText(char* field, int width, const QString& text);
    template <int N>
    static bool setFullText(char (&field)[N], const QString& text)
    {
        return setFullText(field, N, text);
    }

    // A whole number typed into an edit, checked against [nMin, nMax]. Out of range or no number:
    // the refusal is shown as a toast and false returned (nothing may be saved). An empty edit gives
    // nEmptyValue when that is in range, and is refused otherwise.
    static bool rangedValue(const QLineEdit* edit, int nMin, int nMax, const QString& strRefusal, int* out,
                            int nEmptyValue = -1);
    static bool rangedValue(const QString& strText, int nMin, int nMax, const QString& strRefusal, int* out,
                            int nEmptyValue = -1);

    // The current item's integer value; false for an empty combo or no selection, so that -1 is
    // never written into a record.
    static bool comboValue(const QComboBox* box, int* out);

    // Week plans (7 days x 6 sections with their type masks). load gives the editor a copy with
    // every hour, minute and second from the device brought into the day (0..24 h, 0..59 min and s;
    // 24 h only as 24:00:00), so that no received value can overflow the editor's arithmetic.
    // commit reads the editor into a copy and writes the record only when the editor could write
    // every day; false (the operator was told) means nothing may be saved.
    static void loadWeek(CTimePeriodWidget* editor, const tagTavu_TimeSection (&sections)[7][6],
                         const unsigned int (&masks)[7][6]);
    static bool commitWeek(CTimePeriodWidget* editor, tagTavu_TimeSection (&sections)[7][6],
                           unsigned int (&masks)[7][6]);
    // One section brought into the day as loadWeek does.
    static tagTavu_TimeSection clampedSection(const tagTavu_TimeSection& section);
};
