#include "core/ckeptlogfiles.h"
#include "core/cregularfile.h"
#include "core/csqllogmanager.h"
#include "core/kestologging.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

// The header of a kept file. The id is made at random for each file.
const char kPendingMagic[8] = {'K', 'L', 'O', 'G', 'P', 'E', 'N', 'D'};
struct PendingLogHeader {
    char magic[8];
    quint32 nVersion;
    quint32 nRecordSize;
    quint32 id[4];
};
static_assert(sizeof(PendingLogHeader) == 32, "the header of a kept file has no padding");
const quint32 kPendingVersion = 2;
const qint64 kPendingHeaderSize = qint64(sizeof(PendingLogHeader));
const qint64 kEntrySize = qint64(sizeof(tagTavu_LogInfo));
// Names of a series tried for a new kept or set-aside file before giving up.
const int kPendingNames = 1000;
// Records read from a kept file between two looks at a stop.
const std::size_t kRecordsPerLook = 4096;

QByteArray newPendingHeader()
{
    PendingLogHeader header;
    std::memcpy(header.magic, kPendingMagic, sizeof kPendingMagic);
    header.nVersion = kPendingVersion;
    header.nRecordSize = sizeof(tagTavu_LogInfo);
    QRandomGenerator::system()->fillRange(header.id);
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof header);
}

// The header's length of a kept file of this client's records by its first 16 bytes (magic, format,
// record size): 32 for this format, 16 for the format before it (no id), 0 for anything else.
qint64 pendingHeaderSize(const QByteArray& start)
{
    const qint64 kStart = qint64(offsetof(PendingLogHeader, id));
    if (start.size() != kStart)
        return 0;
    PendingLogHeader read;
    std::memcpy(&read, start.constData(), std::size_t(kStart));
    if (std::memcmp(read.magic, kPendingMagic, sizeof kPendingMagic) != 0 || read.nRecordSize != sizeof(tagTavu_LogInfo))
        return 0;
    if (read.nVersion == kPendingVersion)
        return kPendingHeaderSize;
    return read.nVersion == 1 ? kStart : 0;
}

// A header of this format for a kept file of the format before it, whose id is drawn from the file's
// bytes: the same file read again after a kill has the same id, so its entries are written once.
QByteArray upgradedPendingHeader(const QByteArray& fileHash)
{
    QByteArray header = newPendingHeader();
    std::memcpy(header.data() + offsetof(PendingLogHeader, id), fileHash.constData(),
                std::size_t(qMin<qint64>(fileHash.size(), sizeof(PendingLogHeader::id))));
    return header;
}

// Whether a record of a kept file is a log entry as the client queues them: of a type that the
// database takes (0 operation, 1 alarm; the writer drops the others and a stop does not keep them),
// with a date and time that the database can store (every entry is stamped with the local time when
// it is made), and with its texts ending inside their fields (they are written through the record
// text helper, which cuts and terminates them; an alarm's text is not stored and not looked at).
// An all-zero record has no date.
bool isKeptEntry(const tagTavu_LogInfo& entry)
{
    if (entry.nLogType != 0 && entry.nLogType != 1)
        return false;
    if (!CSqlLogManager::isStorableTime(entry.nYear, entry.nMonth, entry.nDay, entry.nHour, entry.nMinute,
                                        entry.nSecond, 0))
        return false;
    if (!std::memchr(entry.szUserName, 0, sizeof entry.szUserName))
        return false;
    return entry.nLogType == 1 || std::memchr(entry.szInfo, 0, sizeof entry.szInfo);
}

// The n-th name of a series: its first name, then the first name, "." and n.
QString seriesName(const QString& strFirst, int n)
{
    return n == 0 ? strFirst : strFirst + QLatin1Char('.') + QString::number(n);
}

// Moves what lies at `path` to the first free name of the series: a name that is taken is never
// replaced (the rename itself refuses it). The name it got; empty when it could not be moved.
QString moveToFreeName(const QString& path, const QString& strFirst)
{
    for (int n = 0; n < kPendingNames; ++n) {
        const QString name = seriesName(strFirst, n);
        if (CRegularFile::somethingAt(name))
            continue;
        if (QFile::rename(path, name))
            return name;
        if (!CRegularFile::somethingAt(name))
            return QString();
    }
    return QString();
}

// Writes `header` and the body to a new file of the series, never replacing one. A kept file is
// written while it is locked (CRegularFile::createNewLocked), so that a start never takes one that a
// stop is still writing. The name it got; empty when no file could be written.
QString writeToFreeName(const QString& strFirst, const QByteArray& header, const char* pBody, qint64 nBody,
                        bool bLocked)
{
    for (int n = 0; n < kPendingNames; ++n) {
        const QString name = seriesName(strFirst, n);
        if (CRegularFile::somethingAt(name))
            continue;
        QFile file(name);
        // Taken meanwhile, or a starting client found the new file still empty and removed it: the
        // next name.
        if (!(bLocked ? CRegularFile::createNewLocked(file) : CRegularFile::createNew(file)))
            continue;
        qCDebug(lcLog) << Q_FUNC_INFO << "writing" << nBody << "bytes to" << name;
        if (file.write(header) != header.size() || file.write(pBody, nBody) != nBody || !file.flush()) {
            qWarning() << Q_FUNC_INFO << "cannot write" << name << ":" << file.errorString();
            // Removed while still locked: nobody has read any of it.
            QFile::remove(name);
            return QString();
        }
        return name;
    }
    return QString();
}

// Takes the lock of the kept files without waiting. What lies at its name and can never be locked
// as a file (a FIFO, a folder, a link, a file this user may not read) would make every start leave
// the kept entries to a client that does not exist: it is set aside and a new lock made.
CRegularFile::Lock lockPendingFiles(const QString& path, QFile& lock)
{
    CRegularFile::Lock result = CRegularFile::Lock::Failed;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QString why;
        lock.setFileName(path);
        result = CRegularFile::openLocked(lock, true, &why);
        if (result != CRegularFile::Lock::Unusable) {
            if (result == CRegularFile::Lock::Failed)
                qWarning() << Q_FUNC_INFO << "cannot lock" << path << ":" << why;
            return result;
        }
        const QString keptAs = moveToFreeName(path, path + QStringLiteral(".bad"));
        if (!keptAs.isEmpty())
            qWarning() << Q_FUNC_INFO << path << "was" << why << "; set aside as" << keptAs << "and a new lock made";
        else if (CRegularFile::somethingAt(path))
            qWarning() << Q_FUNC_INFO << path << "is" << why << "and cannot be moved aside";
    }
    return result;
}

} // namespace

qint64 CKeptLogFiles::maxFileSize(int nEntries)
{
    return kPendingHeaderSize + qint64(nEntries) * kEntrySize;
}

QString CKeptLogFiles::fileId(const QByteArray& header)
{
    return QString::fromLatin1(header.mid(int(offsetof(PendingLogHeader, id))).toHex());
}

CKeptLogFiles::CKeptLogFiles(const QString& strFirstPath, std::size_t nQueueLimit)
    : m_strFirstPath(strFirstPath), m_nQueueLimit(nQueueLimit)
{
}

CKeptLogFiles::~CKeptLogFiles() = default;

void CKeptLogFiles::release()
{
    m_pLock.reset();
}

std::vector<CKeptLogFiles::File> CKeptLogFiles::load(const std::atomic<bool>& bStop,
                                                     std::vector<tagTavu_LogInfo>& entries)
{
    std::vector<File> loaded;
    entries.clear();
    const QFileInfo first(m_strFirstPath);
    const QRegularExpression keptName(
        QStringLiteral("^%1(?:\\.([0-9]{1,9}))?$").arg(QRegularExpression::escape(first.fileName())));
    struct Candidate {
        QDateTime modified;
        int nNumber;
        QString strPath;
    };
    std::vector<Candidate> files;
    const QFileInfoList found = first.dir().entryInfoList(
        {first.fileName() + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : found) {
        const QRegularExpressionMatch match = keptName.match(entry.fileName());
        if (match.hasMatch())
            files.push_back({entry.lastModified(), match.captured(1).toInt(), entry.filePath()});
    }
    // Oldest first, so that the entries go in the order in which they were kept; the files of one
    // stop have rising numbers.
    std::sort(files.begin(), files.end(), [](const Candidate& a, const Candidate& b) {
        return a.modified != b.modified ? a.modified < b.modified : a.nNumber < b.nNumber;
    });
    if (files.empty())
        return loaded;
    // Another client of the same user that has read them and not yet written them keeps them.
    auto lock = std::make_unique<QFile>();
    switch (lockPendingFiles(m_strFirstPath + QStringLiteral(".lock"), *lock)) {
    case CRegularFile::Lock::Held:
        m_pLock = std::move(lock);
        break;
    case CRegularFile::Lock::Busy:
        qWarning() << Q_FUNC_INFO << "another client holds the kept log entries of" << first.path()
                   << "; they are left to it";
        return loaded;
    default:
        // The database records every file it took, so no entry is written twice without the lock.
        qWarning() << Q_FUNC_INFO << "the kept log entries of" << first.path() << "are read without the lock";
        break;
    }
    for (const Candidate& file : files) {
        File one;
        const Read result = loadFile(file.strPath, bStop, entries, one);
        if (result == Read::Stopped) {
            // Nothing was taken from the files read so far: a later start reads them again.
            entries.clear();
            loaded.clear();
            break;
        }
        if (result == Read::Left)
            break;
        if (result == Read::Loaded)
            loaded.push_back(std::move(one));
    }
    if (loaded.empty())
        m_pLock.reset();
    return loaded;
}

CKeptLogFiles::Read CKeptLogFiles::loadFile(const QString& path, const std::atomic<bool>& bStop,
                                            std::vector<tagTavu_LogInfo>& entries, File& loaded)
{
    if (bStop.load())
        return Read::Stopped;
    const QString aside = m_strFirstPath + QStringLiteral(".bad");
    const auto setAside = [&](const QString& why) {
        const QString keptAs = moveToFreeName(path, aside);
        if (keptAs.isEmpty())
            qWarning() << Q_FUNC_INFO << path << "holds no kept log entries:" << why << "; it cannot be moved aside";
        else
            qWarning() << Q_FUNC_INFO << path << "holds no kept log entries:" << why << "; set aside as" << keptAs;
        return Read::Skipped;
    };
    QFile file(path);
    QString why;
    // A stopping client holds the lock of the file it writes: that file waits for a later start. A
    // FIFO, a device or a link is never opened.
    switch (CRegularFile::openLocked(file, false, &why)) {
    case CRegularFile::Lock::Held:
        break;
    case CRegularFile::Lock::Busy:
        qCDebug(lcLog) << Q_FUNC_INFO << path << "is being written; it waits for a later start";
        return Read::Skipped;
    case CRegularFile::Lock::Unusable:
        return setAside(why);
    case CRegularFile::Lock::Failed:
        if (CRegularFile::somethingAt(path))
            qWarning() << Q_FUNC_INFO << "cannot read" << path << ":" << why;
        return Read::Skipped;
    }
    const qint64 size = file.size();
    // A file larger than a stop writes is set aside unread.
    const qint64 maxSize = maxFileSize(int(m_nQueueLimit));
    if (size > maxSize) {
        file.close();
        return setAside(QStringLiteral("larger than %1 bytes").arg(maxSize));
    }
    if (size == 0) {
        // A stopping client's new file before it locked it (it then finds it gone and writes another),
        // or one killed at that moment: nothing is in it.
        QFile::remove(path);
        return Read::Skipped;
    }
    // The file's format by its first bytes; a file of the format before this one (kept by an earlier
    // version of the client) is read as well, under an id drawn from its bytes.
    QByteArray header = file.read(offsetof(PendingLogHeader, id));
    const qint64 headerSize = pendingHeaderSize(header);
    if (headerSize == 0) {
        file.close();
        return setAside(QStringLiteral("no header of kept entries"));
    }
    const bool bEarlierFormat = headerSize != kPendingHeaderSize;
    QCryptographicHash fileHash(QCryptographicHash::Sha256);
    if (bEarlierFormat)
        fileHash.addData(header);
    else
        header += file.read(headerSize - header.size());
    if (header.size() != headerSize) {
        file.close();
        return setAside(QStringLiteral("no header of kept entries"));
    }
    const std::size_t nRecords = std::size_t(qMax<qint64>(0, size - headerSize) / kEntrySize);
    // What the queue cannot take besides the files read before waits for a later start.
    if (!entries.empty() && entries.size() + nRecords > m_nQueueLimit) {
        file.close();
        return Read::Left;
    }
    // Each whole record is checked; those that are no log entries and a torn tail are set aside once
    // the entries are written. The entries grow as the queue does: reserving each file's exact room
    // would copy everything read before once per file.
    const std::size_t before = entries.size();
    QByteArray rejected;
    tagTavu_LogInfo entry;
    for (std::size_t i = 0; i < nRecords; ++i) {
        if (i % kRecordsPerLook == kRecordsPerLook - 1 && bStop.load()) {
            entries.resize(before);
            return Read::Stopped;
        }
        const qint64 got = file.read(reinterpret_cast<char*>(&entry), kEntrySize);
        if (bEarlierFormat && got > 0)
            fileHash.addData(reinterpret_cast<const char*>(&entry), int(got));
        if (got != kEntrySize) {
            rejected.append(reinterpret_cast<const char*>(&entry), int(qMax<qint64>(0, got)));
            break;
        }
        if (isKeptEntry(entry))
            entries.push_back(entry);
        else
            rejected.append(reinterpret_cast<const char*>(&entry), int(kEntrySize));
    }
    if (size > file.pos()) {
        const QByteArray tail = file.read(size - file.pos());
        if (bEarlierFormat)
            fileHash.addData(tail);
        rejected += tail;
    }
    file.close();
    if (bEarlierFormat)
        header = upgradedPendingHeader(fileHash.result());
    const std::size_t nTaken = entries.size() - before;
    if (nTaken == 0) {
        if (!rejected.isEmpty())
            return setAside(QStringLiteral("no whole log entry"));
        // Only the header: nothing to write.
        QFile::remove(path);
        return Read::Skipped;
    }
    loaded.strPath = path;
    loaded.header = header;
    loaded.nEntries = nTaken;
    loaded.rejected = rejected;
    return Read::Loaded;
}

void CKeptLogFiles::drop(const std::vector<File>& files)
{
    const QString aside = m_strFirstPath + QStringLiteral(".bad");
    for (const File& file : files) {
        if (!file.rejected.isEmpty()) {
            const QString keptAs = writeToFreeName(aside, file.header, file.rejected.constData(), file.rejected.size(), false);
            if (keptAs.isEmpty()) {
                // Its entries are recorded as taken: a later start only tries this again.
                qWarning() << Q_FUNC_INFO << "what in" << file.strPath << "is no log entry cannot be set aside; the file stays";
                continue;
            }
            qWarning() << Q_FUNC_INFO << file.rejected.size() << "bytes of" << file.strPath
                       << "are no log entries; set aside as" << keptAs;
        }
        if (QFile::remove(file.strPath))
            qCDebug(lcLog) << Q_FUNC_INFO << "removed" << file.strPath;
        else if (CRegularFile::somethingAt(file.strPath))
            qWarning() << Q_FUNC_INFO << "cannot remove" << file.strPath
                       << "; its entries are in the database and are not written again";
    }
    m_pLock.reset();
}

void CKeptLogFiles::save(const std::vector<tagTavu_LogInfo>& entries)
{
    // Files of their own, each holding at most as many entries as the queue: what a start reads.
    QStringList keptIn;
    for (std::size_t from = 0; from < entries.size(); from += m_nQueueLimit) {
        const std::size_t n = std::min(m_nQueueLimit, entries.size() - from);
        const QString name = writeToFreeName(m_strFirstPath, newPendingHeader(),
                                             reinterpret_cast<const char*>(entries.data() + from),
                                             qint64(n) * kEntrySize, true);
        if (name.isEmpty()) {
            qWarning() << Q_FUNC_INFO << entries.size() - from << "log entries are lost: the database and the folder"
                       << QFileInfo(m_strFirstPath).path() << "refused them";
            if (!keptIn.isEmpty())
                qWarning() << Q_FUNC_INFO << from << "log entries could not be written; kept in" << keptIn
                           << "for the next start";
            return;
        }
        keptIn << name;
    }
    if (!keptIn.isEmpty())
        qWarning() << Q_FUNC_INFO << entries.size() << "log entries could not be written; kept in" << keptIn
                   << "for the next start";
}
