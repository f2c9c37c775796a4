#pragma once

#include <string_view>

// Measurements of the status strip, read from the /proc files of the operating system rather than
// by starting a process-status command. The parsing functions take the files' text so that they
// can be checked with fixed texts; they parse it where it lies and allocate nothing.

// The machine's cumulative CPU tick counters.
struct CpuTicks {
    unsigned long long user = 0;
    unsigned long long system = 0;
    unsigned long long idle = 0;
    unsigned long long nice = 0;
};

// From the text of /proc/<pid>/stat: the process's user and system CPU ticks and its start time in
// ticks after boot. False when the text is not such a line.
bool parseProcStat(std::string_view text, unsigned long long* pUtime, unsigned long long* pStime,
                   unsigned long long* pStartTime);
// From the text of /proc/<pid>/status: the resident size in kilobytes (the VmRSS line).
bool parseVmRssKb(std::string_view text, unsigned long* pKb);
// From the text of /proc/uptime: the seconds since boot.
bool parseUptime(std::string_view text, double* pSeconds);
// From the text of /proc/stat: the counters of the "cpu" line.
bool parseCpuTicks(std::string_view text, CpuTicks* pTicks);
// The CPU share in percent of a process over its whole life, as process-status commands show it:
// its CPU time divided by the time since it started. 0 when no time has passed.
double processCpuShare(unsigned long long utime, unsigned long long stime, unsigned long long startTime,
                       double uptimeSeconds, long ticksPerSecond);

// Reads the regular file at szPath into pBuffer, at most nCapacity bytes, without allocating: the
// bytes read, or -1 when the path names no regular file (a FIFO or a device is refused without
// blocking) or the read fails. A file longer than the buffer gives its first nCapacity bytes.
long readBoundedFile(const char* szPath, char* pBuffer, long nCapacity);

// Measures process pid: its CPU share in percent and its resident size in MB. False when the
// process does not exist or its files cannot be read; cpu and megabytes are then left as they were.
// The files go through CSeams::readProcessFile.
bool GetCpuMem(float& cpu, unsigned long& megabytes, int pid);
// The machine's CPU tick counters, all 0 when they cannot be read.
CpuTicks _get_cpu_percentage();
// The machine's CPU load in percent over one second. It sleeps one second: never call it on the
// GUI thread.
double getCpuUsePercentage();
