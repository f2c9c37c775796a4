#pragma once

#include <QFile>
#include <QString>

// Files the client reads from its folders or writes as exports, opened so that what lies at the path
// cannot turn the open against the client: a FIFO or a device never blocks or feeds a reader, and a
// link never redirects a file the client creates. The checks are made on the open descriptor, so a
// path swapped between a check and the open changes nothing. The file is opened from its descriptor,
// so `file.fileName()` is empty once it is open: a caller that needs the path keeps it.
class CRegularFile
{
public:
    // Opens `file` (its file name set) for reading when the path names a regular file, links followed;
    // a FIFO, socket, device or folder is refused without blocking. `maxBytes` >= 0 refuses a larger
    // file too. On refusal `file` stays closed and `why` (when given) says what was found.
    static bool openForReading(QFile& file, qint64 maxBytes = -1, QString* why = nullptr);
    // Creates `file` new for writing (owner read and write, others read): fails when anything,
    // a dangling link included, already lies at the path. The last component is never followed.
    static bool createNew(QFile& file, QString* why = nullptr);
    // The same with the name of `file` relative to the open folder `folder` (a descriptor), so that
    // the file lands in that folder whatever its path names meanwhile.
    static bool createNewIn(int folder, QFile& file, QString* why = nullptr);
    // Opens an existing regular file for appending, the last component not followed: a link, a FIFO
    // or any other kind of file is refused.
    static bool openForAppending(QFile& file, QString* why = nullptr);
    // Copies the regular file at strFrom (opened as openForReading does) to a new file at strTo
    // (created as createNew does). A copy that fails part way is removed.
    static bool copy(const QString& strFrom, const QString& strTo, QString* why = nullptr);
    // Renames what lies at strFrom (of any kind; a link is moved itself, never what it names) to
    // strTo within the same file system, nothing copied: fails when anything, a dangling link
    // included, already lies at strTo, which is never replaced.
    static bool moveToNew(const QString& strFrom, const QString& strTo, QString* why = nullptr);
    // Whether the path itself (not what a link names) is a regular file.
    static bool isRegular(const QString& strPath);
    // Whether anything at all lies at the path, a dangling link included (a write there would go
    // where the link points).
    static bool somethingAt(const QString& strPath);

    enum class Lock { Held, Busy, Unusable, Failed };
    // Opens the regular file at the path of `file` read-only, the last component not followed, and
    // takes an exclusive lock of it without waiting; with bCreate the file is made (owner-only) when
    // nothing lies there. Held: `file` is open and holds the lock until it is closed or the process
    // ends, however it ends. Busy: another open file holds the lock. Unusable: what lies at the path
    // is no regular file this user can open (a FIFO, socket, device, folder or link, or a file it may
    // not read); a FIFO or a device is never opened. Failed: nothing lies there (without bCreate), or
    // it cannot be made or locked. Only Held leaves `file` open.
    static Lock openLocked(QFile& file, bool bCreate, QString* why = nullptr);
    // Creates `file` new as createNew does and takes an exclusive lock of it, so that a reader that
    // locks a file before reading it never reads this one while it is being written. False, with
    // nothing left open, when the name is taken, or when another process locked the new file or moved
    // it away between its creation and the lock (it is then that process's to deal with).
    static bool createNewLocked(QFile& file, QString* why = nullptr);
};
