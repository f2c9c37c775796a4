// What the process holds of the system's memory: for tests that check that a large block goes back
// to the system when it is freed, not only to the allocator.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdlib>

namespace KestoTest {

// Anonymous memory resident in this process (heap, thread arenas, mapped blocks) in bytes; -1 when
// the system does not say.
inline qint64 anonymousBytes()
{
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Anonymous:"))
            return line.mid(10).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The peak resident size of the process starts again from the present one; false when the system
// does not allow it.
inline bool resetPeakResident()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

// A line of the process's status in bytes ("VmRSS:" resident now, "VmHWM:" resident at the peak
// since the last reset); -1 when the system does not say.
inline qint64 statusBytes(const char* szKey)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(szKey))
            return line.mid(int(qstrlen(szKey))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Brings glibc's allocator to the state a program reaches once it has freed a large block that was
// mapped for it alone: its mapping threshold rises to that block's size, and from then on it serves
// smaller large blocks from its arenas and keeps them there when they are freed. A test that frees
// picture-sized blocks then sees whether they go back to the system of themselves, whatever the
// process did before. The sanitizers' allocator keeps freed blocks in any case.
inline void raiseAllocatorMappingThreshold()
{
#ifdef __GLIBC__
    void* volatile pBlock = std::malloc(16 * 1024 * 1024);
    std::free(pBlock);
#endif
}

} // namespace KestoTest
