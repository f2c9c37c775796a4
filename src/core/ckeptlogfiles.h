#pragma once

#include "TavuClient.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class QFile;

// The files beside the log database that keep the entries left unwritten at a stop: the first name
// (fileName() in the user's folder), or that name, "." and a number when it is taken. Every stop
// keeps its entries in files of its own, written under their own name while locked, so two clients
// of one user never overwrite each other's and a start never reads one half written; a start reads
// them all, oldest first, holding a lock beside them ("<first name>.lock") until their entries are
// in the database, so that a second client starting meanwhile leaves them to the first.
//
// A file: a header, then the entries as they were queued, each a whole record. The header carries an
// id made at random for each file; the database records it in the transaction that writes the file's
// entries, so that a file found again (the client was killed before it could remove the file, or
// another client read it too) is only removed. Entries read at a start and not written stay in their
// file. A file that cannot be read as kept entries, and the records and torn tail of a file that are
// no log entries, are set aside under the first name and ".bad" (then ".bad.1", ...): a set aside
// file is never replaced.
//
// Used by the log manager's thread only.
class CKeptLogFiles
{
public:
    static QString fileName() { return QStringLiteral("logs.pending"); }
    // The largest kept file: its header and nEntries entries. A stop never puts more than the queue
    // holds into one file; a larger one is set aside unread.
    static qint64 maxFileSize(int nEntries);

    // A kept file read at a start, whose entries were handed over.
    struct File {
        QString strPath;
        QByteArray header;       // as read: it carries the file's id
        std::size_t nEntries = 0;
        QByteArray rejected;     // what is no log entry: set aside once the entries are written
    };
    // The id of a kept file (by its header) as the database records it.
    static QString fileId(const QByteArray& header);

    // strFirstPath: the first name of the kept files in the user's folder. nQueueLimit: the most
    // entries the log queue holds, so the most a start takes and a stop puts into one file.
    CKeptLogFiles(const QString& strFirstPath, std::size_t nQueueLimit);
    ~CKeptLogFiles();
    CKeptLogFiles(const CKeptLogFiles&) = delete;
    CKeptLogFiles& operator=(const CKeptLogFiles&) = delete;

    // Reads the kept files, oldest first, as many as the queue holds: their entries are put into
    // `entries`, in their order, and the files returned. The lock is held from then on, until drop()
    // or release(). Nothing is returned (and no lock held) when there is nothing to take, another
    // client holds the lock, or bStop is set meanwhile: a stop ends the read within a few thousand
    // records, and nothing was taken from the files.
    std::vector<File> load(const std::atomic<bool>& bStop, std::vector<tagTavu_LogInfo>& entries);
    // The entries of `files` are in the database: what was no entry in them is set aside, the files
    // go and the lock is let go of.
    void drop(const std::vector<File>& files);
    // Lets go of the lock: the files read stay for a later start.
    void release();
    // Keeps the entries in new files, each holding at most as many as the queue.
    void save(const std::vector<tagTavu_LogInfo>& entries);

private:
    // Loaded: its entries were added to `entries` and the file described in `loaded`. Skipped: nothing
    // to take from it now (set aside, removed, or being written by a stopping client). Left: the
    // queue has no room for it besides the files read before. Stopped: bStop was set.
    enum class Read { Loaded, Skipped, Left, Stopped };
    Read loadFile(const QString& path, const std::atomic<bool>& bStop, std::vector<tagTavu_LogInfo>& entries,
                  File& loaded);

    const QString m_strFirstPath;
    const std::size_t m_nQueueLimit;
    // Held from reading the kept files until their entries are committed or the manager stops.
    std::unique_ptr<QFile> m_pLock;
};
