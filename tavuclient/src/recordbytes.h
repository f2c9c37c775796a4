// Small helpers shared by the call families that read and write the fixed-size records of the
// library's header inside QByteArray buffers.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tavusim {

// The record at the start of a buffer, edited as an object of its own type: the edit copies the
// bytes into a record and writes the record back when it ends. A buffer shorter than the record
// gives no record (the edit tests false) and stays as it is. The buffer's bytes are never written
// as if they were a record: that would be type punning, which the optimiser's overflow checks read
// as writes past the buffer's header.
template <typename Record>
class RecordEdit
{
public:
    explicit RecordEdit(QByteArray* buffer) : m_buffer(buffer)
    {
        if (buffer->size() < int(sizeof(Record)))
            return;
        m_record.reset(new Record); // some records are megabytes: never on the stack
        std::memcpy(m_record.get(), buffer->constData(), sizeof(Record));
    }
    ~RecordEdit()
    {
        if (m_record)
            m_buffer->replace(0, int(sizeof(Record)), reinterpret_cast<const char*>(m_record.get()),
                              int(sizeof(Record)));
    }
    RecordEdit(const RecordEdit&) = delete;
    RecordEdit& operator=(const RecordEdit&) = delete;

    explicit operator bool() const { return m_record != nullptr; }
    Record* get() const { return m_record.get(); }
    Record* operator->() const { return m_record.get(); }
    Record& operator*() const { return *m_record; }

private:
    QByteArray* m_buffer;
    std::unique_ptr<Record> m_record;
};

// A copy of the record at the start of a buffer, to read (on the heap: some records are megabytes):
// as much of it as the buffer holds, the rest zero.
template <typename Record>
std::unique_ptr<Record> recordCopy(const QByteArray& buffer)
{
    std::unique_ptr<Record> record(new Record);
    std::memset(record.get(), 0, sizeof(Record));
    std::memcpy(record.get(), buffer.constData(), std::min(sizeof(Record), size_t(buffer.size())));
    return record;
}

// Sets byte pos of a buffer (an ability flag) to 1 when the buffer holds it.
inline void setFlag(QByteArray* record, int pos)
{
    if (pos >= 0 && pos < record->size())
        record->replace(pos, 1, "\1", 1);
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
    const int n = std::min(record->size(), int(sizeof cfg));
    record->replace(0, n, reinterpret_cast<const char*>(&cfg), n);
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
