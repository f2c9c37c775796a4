#include "zeroruns.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace tavusim {

namespace {

// "ZR" and a version byte, then the record's size; then pieces, each the length of its literal bytes,
// those bytes and the length of the zeros after them (numbers 32-bit little-endian).
const char kMagic[4] = {'Z', 'R', '\1', '\0'};
constexpr int kHead = 8;
// A run of zeros shorter than this stays among the literal bytes (a piece costs 8 bytes).
constexpr int kShortestRun = 16;

// The size of the record a packed one holds; -1 for bytes that are none.
int packedSize(const QByteArray& packed)
{
    if (packed.size() < kHead || std::memcmp(packed.constData(), kMagic, 4) != 0)
        return -1;
    const qint64 size = qFromLittleEndian<quint32>(packed.constData() + 4);
    return size > 64LL * 1024 * 1024 ? -1 : int(size);
}

void putU32(char* at, quint32 v)
{
    qToLittleEndian(v, at);
}

// The length of the run of zeros that starts at `from` (the bytes checked eight at a time).
int zerosFrom(const char* data, int from, int size)
{
    int i = from;
    while (i + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (word != 0)
            break;
        i += 8;
    }
    while (i < size && data[i] == 0)
        ++i;
    return i - from;
}

} // namespace

QByteArray packZeroRuns(const QByteArray& record)
{
    const char* data = record.constData();
    const int size = record.size();
    QByteArray out;
    out.reserve(kHead + size / 8);
    out.append(kMagic, 4);
    char number[4];
    putU32(number, quint32(size));
    out.append(number, 4);
    int at = 0;
    while (at < size) {
        // Literal bytes up to the next run of zeros long enough to be worth a piece of its own.
        int literalEnd = at;
        int zeros = 0;
        while (literalEnd < size) {
            const char* next = static_cast<const char*>(std::memchr(data + literalEnd, 0, size_t(size - literalEnd)));
            if (!next) {
                literalEnd = size;
                break;
            }
            literalEnd = int(next - data);
            zeros = zerosFrom(data, literalEnd, size);
            if (zeros >= kShortestRun || literalEnd + zeros == size)
                break;
            literalEnd += zeros;
            zeros = 0;
        }
        putU32(number, quint32(literalEnd - at));
        out.append(number, 4);
        out.append(data + at, literalEnd - at);
        putU32(number, quint32(zeros));
        out.append(number, 4);
        at = literalEnd + zeros;
    }
    return out;
}

QByteArray unpackZeroRuns(const QByteArray& packed)
{
    const int size = packedSize(packed);
    if (size < 0)
        return QByteArray();
    QByteArray out(size, Qt::Uninitialized);
    return unpackZeroRunsInto(packed, out.data(), size) ? out : QByteArray();
}

bool unpackZeroRunsInto(const QByteArray& packed, char* to, int nSize)
{
    const qint64 size = packedSize(packed);
    if (size < 0 || size != nSize)
        return false;
    const char* in = packed.constData();
    qint64 pos = kHead;
    qint64 written = 0;
    while (pos < packed.size()) {
        if (pos + 4 > packed.size())
            return false;
        const qint64 literal = qFromLittleEndian<quint32>(in + pos);
        pos += 4;
        if (literal > packed.size() - pos || literal > size - written || pos + literal + 4 > packed.size())
            return false;
        std::memcpy(to + written, in + pos, size_t(literal));
        pos += literal;
        written += literal;
        const qint64 zeros = qFromLittleEndian<quint32>(in + pos);
        pos += 4;
        if (zeros > size - written)
            return false;
        std::memset(to + written, 0, size_t(zeros));
        written += zeros;
    }
    return written == size;
}

} // namespace tavusim
