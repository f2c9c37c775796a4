#include "core/processstat.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QFile>
#include <QList>
#include <QThread>

#include <cstdio>

#include <unistd.h>

namespace {

QByteArray readProcFile(const QString& path, bool* pOk)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *pOk = false;
        return QByteArray();
    }
    *pOk = true;
    // /proc files report no size: read until the end.
    return file.readAll();
}

bool toULongLong(const QByteArray& text, unsigned long long* pValue)
{
    bool ok = false;
    unsigned long long v = text.toULongLong(&ok);
    if (ok)
        *pValue = v;
    return ok;
}

} // namespace

bool parseProcStat(const QByteArray& text, unsigned long long* pUtime, unsigned long long* pStime,
                   unsigned long long* pStartTime)
{
    // "pid (comm) state ppid ...": the command name may hold spaces and parentheses, so the fields
    // are counted from the last ')'.
    const int close = text.lastIndexOf(')');
    if (close < 0 || text.indexOf('(') < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // fields[0] is field 3 (state); utime is field 14, stime 15, starttime 22.
    if (fields.size() < 20)
        return false;
    unsigned long long utime = 0, stime = 0, start = 0;
    if (!toULongLong(fields[11], &utime) || !toULongLong(fields[12], &stime) || !toULongLong(fields[19], &start))
        return false;
    *pUtime = utime;
    *pStime = stime;
    *pStartTime = start;
    return true;
}

bool parseVmRssKb(const QByteArray& text, unsigned long* pKb)
{
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("VmRSS:"))
            continue;
        const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
        unsigned long long kb = 0;
        if (parts.isEmpty() || !toULongLong(parts[0], &kb))
            return false;
        if (parts.size() > 1 && parts[1] != "kB")
            return false;
        *pKb = static_cast<unsigned long>(kb);
        return true;
    }
    return false;
}

bool parseUptime(const QByteArray& text, double* pSeconds)
{
    const QList<QByteArray> parts = text.simplified().split(' ');
    bool ok = false;
    const double v = parts.isEmpty() ? 0.0 : parts[0].toDouble(&ok);
    if (!ok || v < 0)
        return false;
    *pSeconds = v;
    return true;
}

bool parseCpuTicks(const QByteArray& text, CpuTicks* pTicks)
{
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.isEmpty() || f[0] != "cpu")
            continue;
        // cpu user nice system idle ...
        CpuTicks t;
        if (f.size() < 5 || !toULongLong(f[1], &t.user) || !toULongLong(f[2], &t.nice) ||
            !toULongLong(f[3], &t.system) || !toULongLong(f[4], &t.idle))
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

bool GetCpuMem(float& cpu, unsigned long& megabytes, int pid)
{
    const QString base = QStringLiteral("/proc/%1/").arg(pid);
    bool okStat = false, okStatus = false, okUptime = false;
    const QByteArray stat = readProcFile(base + QStringLiteral("stat"), &okStat);
    const QByteArray status = readProcFile(base + QStringLiteral("status"), &okStatus);
    const QByteArray uptime = readProcFile(QStringLiteral("/proc/uptime"), &okUptime);
    if (!okStat || !okStatus) {
        std::printf("PID not exist\n");
        std::fflush(stdout);
        return false;
    }
    unsigned long long utime = 0, stime = 0, start = 0;
    unsigned long kb = 0;
    double seconds = 0;
    if (!okUptime || !parseProcStat(stat, &utime, &stime, &start) || !parseVmRssKb(status, &kb) ||
        !parseUptime(uptime, &seconds)) {
        qCDebug(lcApp) << "cannot read the state of process" << pid;
        return false;
    }
    cpu = float(processCpuShare(utime, stime, start, seconds, sysconf(_SC_CLK_TCK)));
    megabytes = kb / 1024;
    return true;
}

CpuTicks _get_cpu_percentage()
{
    bool ok = false;
    CpuTicks ticks;
    const QByteArray text = readProcFile(QStringLiteral("/proc/stat"), &ok);
    if (!ok || !parseCpuTicks(text, &ticks))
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
