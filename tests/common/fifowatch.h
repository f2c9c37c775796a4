// A FIFO planted where the client reads a file, and a watch that tells whether a reader blocked on
// it. Opening a FIFO for reading waits for a writer for ever; so that such a reader fails its test
// instead of hanging it, the watch opens the FIFO for writing once the grace time has passed, which
// lets the blocked reader go on (it reads an empty file), and remembers that it had to.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestoTest {

class FifoWatch
{
public:
    // Makes the FIFO at strPath (nothing may lie there yet) and starts watching it.
    explicit FifoWatch(const QString& strPath, int nGraceMs = 2000)
        : m_path(QFile::encodeName(strPath)),
          m_bMade(::mkfifo(m_path.constData(), 0600) == 0),
          m_thread([this, nGraceMs] { watch(nGraceMs); })
    {
    }
    ~FifoWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        m_thread.join();
        // The FIFO goes with the watch, so that no later test meets it.
        struct stat info {};
        if (m_bMade && ::lstat(m_path.constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            ::unlink(m_path.constData());
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool isMade() const { return m_bMade; }
    // Whether a reader had the FIFO open and waited past the grace time.
    bool blocked() const { return m_bBlocked; }

private:
    void watch(int nGraceMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(nGraceMs), [this] { return m_bStop; }))
            return;
        // A writer's open succeeds only while a reader has the FIFO open: one that waits in open().
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_bStop; })) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_bBlocked = true;
                ::close(fd);
            }
        }
    }

    const QByteArray m_path;
    const bool m_bMade;
    std::atomic<bool> m_bBlocked{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::thread m_thread;
};

} // namespace KestoTest
