#include "core/processstat.h"
#include "core/cseams.h"

#include <QThread>

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the files hold is a few hundred bytes (stat, uptime) to a few kilobytes (status); /proc/stat
// grows with the processors, but its "cpu" line comes first.
constexpr long kStatBytes = 2048;
constexpr long kStatusBytes = 8192;
constexpr long kUptimeBytes = 256;
constexpr long kMachineStatBytes = 4096;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a text, separated by white space, one after the other.
class Words
{
public:
    explicit Words(std::string_view text) : m_text(text) {}

    // The next word; false at the end.
    bool next(std::string_view* pWord)
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
        if (m_at >= m_text.size())
            return false;
        const std::size_t from = m_at;
        while (m_at < m_text.size() && !isBlank(m_text[m_at]))
            ++m_at;
        *pWord = m_text.substr(from, m_at - from);
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// The lines of a text, one after the other, without their line breaks.
class Lines
{
public:
    explicit Lines(std::string_view text) : m_text(text) {}

    bool next(std::string_view* pLine)
    {
        if (m_at > m_text.size())
            return false;
        const std::size_t end = m_text.find('\n', m_at);
        const std::size_t to = end == std::string_view::npos ? m_text.size() : end;
        *pLine = m_text.substr(m_at, to - m_at);
        m_at = to + 1;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// A whole word as a decimal number.
bool toULongLong(std::string_view word, unsigned long long* pValue)
{
    unsigned long long v = 0;
    const char* end = word.data() + word.size();
    const std::from_chars_result r = std::from_chars(word.data(), end, v);
    if (word.empty() || r.ec != std::errc() || r.ptr != end)
        return false;
    *pValue = v;
    return true;
}

// The text of a file read into a buffer: a buffer it filled may have cut the file short, so then
// only its whole lines count.
std::string_view wholeLines(const char* pBuffer, long nRead, long nCapacity)
{
    if (nRead <= 0)
        return std::string_view();
    std::string_view text(pBuffer, std::size_t(nRead));
    if (nRead < nCapacity)
        return text;
    const std::size_t lastBreak = text.rfind('\n');
    return lastBreak == std::string_view::npos ? std::string_view() : text.substr(0, lastBreak + 1);
}

} // namespace

bool parseProcStat(std::string_view text, unsigned long long* pUtime, unsigned long long* pStime,
                   unsigned long long* pStartTime)
{
    // "pid (comm) state ppid ...": the command name may hold spaces and parentheses, so the fields
    // are counted from the last ')'.
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos || text.find('(') == std::string_view::npos)
        return false;
    // The word after ')' is field 3 (state); utime is field 14, stime 15, starttime 22.
    Words words(text.substr(close + 1));
    std::string_view word;
    unsigned long long utime = 0, stime = 0, start = 0;
    for (int field = 3; field <= 22; ++field) {
        if (!words.next(&word))
            return false;
        if ((field == 14 && !toULongLong(word, &utime)) || (field == 15 && !toULongLong(word, &stime))
            || (field == 22 && !toULongLong(word, &start)))
            return false;
    }
    *pUtime = utime;
    *pStime = stime;
    *pStartTime = start;
    return true;
}

bool parseVmRssKb(std::string_view text, unsigned long* pKb)
{
    const std::string_view key("VmRSS:");
    Lines lines(text);
    std::string_view line;
    while (lines.next(&line)) {
        if (line.substr(0, key.size()) != key)
            continue;
        Words words(line.substr(key.size()));
        std::string_view number, unit;
        unsigned long long kb = 0;
        if (!words.next(&number) || !toULongLong(number, &kb))
            return false;
        if (words.next(&unit) && unit != "kB")
            return false;
        *pKb = static_cast<unsigned long>(kb);
        return true;
    }
    return false;
}

bool parseUptime(std::string_view text, double* pSeconds)
{
    Words words(text);
    std::string_view word;
    if (!words.next(&word))
        return false;
    double v = 0;
    const char* end = word.data() + word.size();
    const std::from_chars_result r = std::from_chars(word.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || v < 0)
        return false;
    *pSeconds = v;
    return true;
}

bool parseCpuTicks(std::string_view text, CpuTicks* pTicks)
{
    Lines lines(text);
    std::string_view line;
    while (lines.next(&line)) {
        Words words(line);
        std::string_view word;
        if (!words.next(&word) || word != "cpu")
            continue;
        // cpu user nice system idle ...
        CpuTicks t;
        unsigned long long* counters[] = {&t.user, &t.nice, &t.system, &t.idle};
        for (unsigned long long* counter : counters)
            if (!words.next(&word) || !toULongLong(word, counter))
                return false;
        *pTicks = t;
        return true;
    }
    return false;
}

double processCpuShare(unsigned long long utime, unsigned long long stime, unsigned long long startTime,
                       double uptimeSeconds, long ticksPerSecond)
{
    if (ticksPerSecond <= 0)
        return 0.0;
    const double hz = double(ticksPerSecond);
    const double elapsed = uptimeSeconds - double(startTime) / hz;
    if (elapsed <= 0.0)
        return 0.0;
    return (double(utime) + double(stime)) / hz / elapsed * 100.0;
}

long readBoundedFile(const char* szPath, char* pBuffer, long nCapacity)
{
    if (!szPath || !pBuffer || nCapacity <= 0)
        return -1;
    // Opened without blocking, so that a FIFO at the path does not wait for a writer; then refused
    // with anything else that is not a regular file.
    const int fd = ::open(szPath, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info {};
    long nRead = 0;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        nRead = -1;
    } else {
        // /proc files report no size and may come in several pieces: read until the end or the
        // buffer is full.
        while (nRead < nCapacity) {
            const ssize_t n = ::read(fd, pBuffer + nRead, std::size_t(nCapacity - nRead));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                nRead = -1;
                break;
            }
            if (n == 0)
                break;
            nRead += long(n);
        }
    }
    ::close(fd);
    return nRead;
}

bool GetCpuMem(float& cpu, unsigned long& megabytes, int pid)
{
    // Runs once a second on the GUI thread and before video opens, also while the process is short
    // of memory: the files go into buffers on the stack and are parsed where they lie, so nothing
    // here asks for memory. A read that fails all the same (for want of memory included) is a
    // failed measurement, and the caller keeps its last figures.
    char stat[kStatBytes];
    char status[kStatusBytes];
    char uptime[kUptimeBytes];
    long nStat = -1, nStatus = -1, nUptime = -1;
    try {
        const auto& read = CSeams::get().readProcessFile;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
        nStat = read(path, stat, kStatBytes);
        std::snprintf(path, sizeof path, "/proc/%d/status", pid);
        nStatus = read(path, status, kStatusBytes);
        nUptime = read("/proc/uptime", uptime, kUptimeBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (nStat < 0 || nStatus < 0) {
        std::printf("PID not exist\n");
        std::fflush(stdout);
        return false;
    }
    unsigned long long utime = 0, stime = 0, start = 0;
    unsigned long kb = 0;
    double seconds = 0;
    if (nUptime < 0 || !parseProcStat(wholeLines(stat, nStat, kStatBytes), &utime, &stime, &start)
        || !parseVmRssKb(wholeLines(status, nStatus, kStatusBytes), &kb)
        || !parseUptime(wholeLines(uptime, nUptime, kUptimeBytes), &seconds))
        return false;
    cpu = float(processCpuShare(utime, stime, start, seconds, sysconf(_SC_CLK_TCK)));
    megabytes = kb / 1024;
    return true;
}

CpuTicks _get_cpu_percentage()
{
    char text[kMachineStatBytes];
    CpuTicks ticks;
    const long nRead = readBoundedFile("/proc/stat", text, kMachineStatBytes);
    if (nRead < 0 || !parseCpuTicks(wholeLines(text, nRead, kMachineStatBytes), &ticks))
        return CpuTicks();
    return ticks;
}

double getCpuUsePercentage()
{
    const CpuTicks a = _get_cpu_percentage();
    QThread::sleep(1);
    const CpuTicks b = _get_cpu_percentage();
    const double busy = double(b.user - a.user) + double(b.system - a.system) + double(b.nice - a.nice);
    const double all = busy + double(b.idle - a.idle);
    return all > 0 ? busy / all * 100.0 : 0.0;
}
