// Small helpers shared by the call families that read and write the fixed-size records of the
// library's header inside QByteArray buffers.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace tavusim {

// The record at the start of a buffer, or nullptr when the buffer is shorter than the record.
template <typename Record>
Record* recordOf(QByteArray* record)
{
    if (record->size() < int(sizeof(Record)))
        return nullptr;
    return reinterpret_cast<Record*>(record->data());
}

// A record with every byte zero, as the devices start them.
template <typename Record>
Record zeroed()
{
    Record r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// Copies a record into a buffer, as much of it as the buffer holds.
template <typename Record>
void put(const Record& cfg, QByteArray* record)
{
    std::memcpy(record->data(), &cfg, std::min<size_t>(static_cast<size_t>(record->size()), sizeof cfg));
}

// Copies text into a fixed text field of a record, always ending it with a zero.
template <int N>
void copyText(char (&field)[N], const QByteArray& text)
{
    qstrncpy(field, text.constData(), N);
}

// The text of an optional C string argument: empty for a null pointer.
inline QByteArray textArg(const char* p)
{
    return p ? QByteArray(p) : QByteArray();
}

} // namespace tavusim
