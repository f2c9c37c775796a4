#include "configfile.h"

#include "accounts.h"
#include "configdefaults.h"
#include "commands.h"
#include "configstore.h"
#include "devicelog.h"
#include "devicerights.h"
#include "devicerecords.h"
#include "recordbytes.h"
#include "site.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtEndian>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

namespace tavusim {

namespace {

const char kFileMagic[8] = {'T', 'A', 'V', 'U', 'C', 'F', 'G', '\0'};
constexpr quint32 kFileVersion = 1;
constexpr int kFileHeaderSize = 64;
constexpr int kFileHashedHeader = 32;
// What a file may hold: its body inflated, and the file itself (a file by path; by data the
// block's 65536 bytes).
constexpr qint64 kMaxFileBody = 64LL * 1024 * 1024;
constexpr qint64 kMaxFileSize = 16LL * 1024 * 1024;
constexpr int kFileBlockData = int(sizeof(tagTavu_ConfigFileBlock::szData));
constexpr int kMaxFileNameSize = int(sizeof(tagTavu_JsonConfigRequest::szName)) - 1;
constexpr int kMaxFileNamedSize = 4 * 1024 * 1024;
// An entry's fixed part: kind, key, channel, name size, data size.
constexpr int kFileEntryHead = 1 + 4 + 4 + 4 + 4;

enum FileEntryKind : quint8 { FileRecord = 1, FileNamed = 2, FileFunction = 3 };

struct FileEntry {
    quint8 kind = 0;
    qint32 key = 0; // command or function
    qint32 channel = 0;
    QByteArray name;
    QByteArray data;
};

// Whether a kept record goes into the file: a setting of its command's size that the device
// exports (not what it reports of itself, its disks, its accounts and their security questions, its
// logs or requests waiting for a restart).
bool isFileRecord(int nCommand, int nSize)
{
    const CommandRow* row = commandRow(nCommand);
    return row && row->isSetting() && row->bExported && row->nStoredAs == nCommand && row->nSize == nSize;
}

// Whether a setting by function goes into the file: every one the device keeps, of its size (the
// actions it only carries out and the list operations are never kept).
bool isFileFunction(int nFunction, int nSize)
{
    return nFunction != 1 && nFunction != 7 && nFunction != 11 && functionRecordSize(nFunction) > 0
           && functionRecordSize(nFunction) == nSize;
}

// Whether a record's channel is one its kind keeps it under on a device of that many channels.
bool fileChannelOfKind(int nCommand, int nChannel, int nChannels)
{
    const CommandRow* row = commandRow(nCommand);
    return row && scopeOfKind(*row, nChannel, nChannels);
}

// ---------------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------------

void putFileU32(QByteArray* out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out->append(b, 4);
}

void putFileEntry(QByteArray* out, quint8 kind, qint32 key, qint32 channel, const QByteArray& name,
                  const QByteArray& data)
{
    out->append(char(kind));
    putFileU32(out, quint32(key));
    putFileU32(out, quint32(channel));
    putFileU32(out, quint32(name.size()));
    out->append(name);
    putFileU32(out, quint32(data.size()));
    out->append(data);
}

std::vector<FileEntry> fileSettingsOf(const DeviceState& device)
{
    std::vector<FileEntry> entries;
    for (const StoredRecord& r : storeRecordsOf(device.nKey)) {
        if (!isFileRecord(r.nCommand, r.data.size()))
            continue;
        // The file carries no secret its exporting user may not read.
        QByteArray data = r.data;
        withholdSecrets(device, *commandRow(r.nCommand), data.data(), data.size());
        entries.push_back({FileRecord, r.nCommand, r.nChannel, QByteArray(), data});
    }
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    {
        Statement q(Core::instance().db(), "SELECT name, data FROM config_json WHERE device = ?1 ORDER BY rowid");
        q.bind(1, device.nKey);
        while (q.step())
            entries.push_back({FileNamed, 0, 0, q.blob(0), q.blob(1)});
    }
    Statement q(Core::instance().db(),
                "SELECT function, channel, data FROM config_functions WHERE device = ?1 ORDER BY rowid");
    q.bind(1, device.nKey);
    while (q.step()) {
        const QByteArray data = q.blob(2);
        if (isFileFunction(int(q.integer(0)), data.size()))
            entries.push_back({FileFunction, qint32(q.integer(0)), qint32(q.integer(1)), QByteArray(), data});
    }
    return entries;
}

QByteArray fileChecksum(const QByteArray& header, const QByteArray& payload)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(header.constData(), kFileHashedHeader);
    hash.addData(payload);
    return hash.result();
}

// ---------------------------------------------------------------------------------------------
// Reading: every size and count is checked against the bytes left before anything is taken.
// ---------------------------------------------------------------------------------------------

class FileBodyReader
{
public:
    explicit FileBodyReader(const QByteArray& body) : m_body(body) {}

    qint64 left() const { return m_body.size() - m_pos; }
    bool u8(quint8* v)
    {
        if (left() < 1)
            return false;
        *v = quint8(m_body.at(int(m_pos++)));
        return true;
    }
    bool u32(quint32* v)
    {
        if (left() < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_body.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    bool i32(qint32* v)
    {
        quint32 u = 0;
        if (!u32(&u))
            return false;
        *v = qint32(u);
        return true;
    }
    bool bytes(quint32 size, qint64 limit, QByteArray* out)
    {
        if (qint64(size) > limit || qint64(size) > left())
            return false;
        *out = m_body.mid(int(m_pos), int(size));
        m_pos += size;
        return true;
    }

private:
    const QByteArray& m_body;
    qint64 m_pos = 0;
};

bool readFileEntry(FileBodyReader& in, FileEntry* e)
{
    quint32 nameSize = 0;
    quint32 dataSize = 0;
    return in.u8(&e->kind) && in.i32(&e->key) && in.i32(&e->channel) && in.u32(&nameSize)
           && in.bytes(nameSize, kMaxFileNameSize, &e->name) && in.u32(&dataSize)
           && in.bytes(dataSize, kMaxFileBody, &e->data);
}

bool namedEntryValid(const FileEntry& e)
{
    if (e.name.isEmpty() || e.name.contains('\0') || e.data.size() > kMaxFileNamedSize)
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(e.data, &error);
    return error.error == QJsonParseError::NoError && doc.isObject() && doc.object().contains(QStringLiteral("v"));
}

bool fileEntryValid(const FileEntry& e, int nChannels)
{
    switch (e.kind) {
    case FileRecord:
        return e.name.isEmpty() && isFileRecord(e.key, e.data.size())
               && fileChannelOfKind(e.key, e.channel, nChannels);
    case FileNamed:
        return e.key == 0 && e.channel == 0 && namedEntryValid(e);
    case FileFunction:
        return e.name.isEmpty() && isFileFunction(e.key, e.data.size()) && e.channel >= -1 && e.channel < 64;
    default:
        return false;
    }
}

// Deflate gives at most this many bytes for one it took: a body stated larger than its compressed
// bytes can give is not made room for.
constexpr qint64 kMaxDeflateRatio = 1032;

// The body inflated: exactly its stated size, from exactly the compressed bytes.
bool inflateFileBody(const QByteArray& payload, quint32 bodySize, QByteArray* body)
{
    if (qint64(bodySize) > kMaxFileBody || bodySize < 4
        || qint64(bodySize) > (qint64(payload.size()) + 1) * kMaxDeflateRatio)
        return false;
    body->resize(int(bodySize));
    uLongf produced = bodySize;
    uLong consumed = uLong(payload.size());
    const int rc = uncompress2(reinterpret_cast<Bytef*>(body->data()), &produced,
                               reinterpret_cast<const Bytef*>(payload.constData()), &consumed);
    return rc == Z_OK && produced == bodySize && consumed == uLong(payload.size());
}

// The entries of a file of this device's kind, checked whole; false for anything else.
bool parseConfigFile(const DeviceState& device, const QByteArray& file, std::vector<FileEntry>* entries)
{
    if (file.size() < kFileHeaderSize || file.size() > kMaxFileSize
        || std::memcmp(file.constData(), kFileMagic, 8) != 0)
        return false;
    const char* h = file.constData();
    const quint32 version = qFromLittleEndian<quint32>(h + 8);
    const qint32 devType = qFromLittleEndian<qint32>(h + 12);
    const quint32 bodySize = qFromLittleEndian<quint32>(h + 24);
    const quint32 payloadSize = qFromLittleEndian<quint32>(h + 28);
    if (version != kFileVersion || devType != device.nDevType
        || qint64(payloadSize) != qint64(file.size()) - kFileHeaderSize)
        return false;
    const QByteArray payload = file.mid(kFileHeaderSize);
    if (fileChecksum(file, payload) != file.mid(kFileHashedHeader, 32))
        return false;
    QByteArray body;
    if (!inflateFileBody(payload, bodySize, &body))
        return false;
    FileBodyReader in(body);
    quint32 count = 0;
    if (!in.u32(&count) || qint64(count) > in.left() / kFileEntryHead)
        return false;
    const int channels = deviceChannelCount(device);
    std::set<std::tuple<int, int, int>> keys;
    std::set<QByteArray> names;
    std::vector<FileEntry> out;
    for (quint32 i = 0; i < count; ++i) {
        FileEntry e;
        if (!readFileEntry(in, &e) || !fileEntryValid(e, channels))
            return false;
        // One entry per record, name or setting, as the device keeps them.
        const bool fresh = e.kind == FileNamed
                               ? names.insert(e.name).second
                               : keys.insert(std::make_tuple(int(e.kind), e.key, e.channel)).second;
        if (!fresh)
            return false;
        out.push_back(std::move(e));
    }
    if (in.left() != 0)
        return false;
    entries->swap(out);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Files by path: a regular file only, never through a link, never a FIFO or device opened
// ---------------------------------------------------------------------------------------------

bool readRegularFile(const QByteArray& path, QByteArray* out)
{
    struct stat named;
    if (path.isEmpty() || ::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode)
        || named.st_size > kMaxFileSize)
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev
              && opened.st_ino == named.st_ino && opened.st_size <= kMaxFileSize;
    QByteArray data;
    while (ok) {
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        data.append(chunk, int(n));
        ok = data.size() <= kMaxFileSize;
    }
    ::close(fd);
    if (ok)
        out->swap(data);
    return ok;
}

// Writes a file in place of a regular file or of nothing: made new beside it, then renamed over
// the name (which replaces a name, never follows a link).
bool writeFileAt(const QByteArray& path, const QByteArray& data)
{
    struct stat named;
    if (path.isEmpty() || path.endsWith('/'))
        return false;
    if (::lstat(path.constData(), &named) == 0) {
        if (!S_ISREG(named.st_mode))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    const QString name = QFile::decodeName(path);
    QTemporaryFile file(QFileInfo(name).absolutePath() + QStringLiteral("/.cfg-XXXXXX"));
    if (!file.open() || file.write(data) != data.size() || !file.flush())
        return false;
    if (::rename(QFile::encodeName(file.fileName()).constData(), path.constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

QByteArray fileRequestPath(const char* pBlock, int nSize)
{
    if (nSize < int(sizeof(tagTavu_ConfigFileBlock)))
        return QByteArray();
    return getText(pBlock + offsetof(tagTavu_ConfigFileBlock, szData), std::size_t(kFileBlockData));
}

// ---------------------------------------------------------------------------------------------
// Pending imports
// ---------------------------------------------------------------------------------------------

void configImportsStart()
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    execSql(Core::instance().db(),
               "CREATE TABLE IF NOT EXISTS config_imports(device INTEGER PRIMARY KEY, data BLOB)");
}

// After the configuration family, whose tables an import replaces.
TAVU_FAMILY("configuration imports", configImportsStart, nullptr)

// The configuration file of a device's settings: header, checksum and the packed entries; empty when
// they do not fit in a file.
QByteArray configFileFrom(const DeviceState& device, const std::vector<FileEntry>& entries)
{
    QByteArray body;
    putFileU32(&body, quint32(entries.size()));
    for (const FileEntry& e : entries) {
        putFileEntry(&body, e.kind, e.key, e.channel, e.name, e.data);
        if (body.size() > kMaxFileBody)
            return QByteArray();
    }
    uLongf packed = compressBound(uLong(body.size()));
    QByteArray payload(int(packed), '\0');
    if (compress2(reinterpret_cast<Bytef*>(payload.data()), &packed, reinterpret_cast<const Bytef*>(body.constData()),
                  uLong(body.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        return QByteArray();
    payload.truncate(int(packed));
    if (payload.size() > kMaxFileSize - kFileHeaderSize)
        return QByteArray();
    // The header is made in an array of its own: writes through a QByteArray's data() read to the
    // optimiser as writes past the array's header.
    char h[kFileHeaderSize] = {};
    std::memcpy(h, kFileMagic, 8);
    qToLittleEndian(kFileVersion, h + 8);
    qToLittleEndian(qint32(device.nDevType), h + 12);
    qToLittleEndian(qint32(device.nChannelNum), h + 16);
    qToLittleEndian(qint32(device.nExtChannelNum), h + 20);
    qToLittleEndian(quint32(body.size()), h + 24);
    qToLittleEndian(quint32(payload.size()), h + 28);
    QByteArray file(h, kFileHeaderSize);
    const QByteArray hash = fileChecksum(file, payload);
    file.replace(kFileHashedHeader, hash.size(), hash);
    return file + payload;
}

int keepConfigImport(long lDeviceID, const QByteArray& file)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    std::vector<FileEntry> entries;
    if (!parseConfigFile(device, file, &entries))
        return Tavu_Result_InvalidParam;
    // A user who may not see a record's secrets exported it with them empty: the import keeps the
    // device's own there, as that user's save of the record would.
    bool putBack = false;
    for (FileEntry& e : entries) {
        const CommandRow* row = e.kind == FileRecord ? commandRow(e.key) : nullptr;
        if (!row || !row->hasSecrets() || maySeeSecrets(device, *row))
            continue;
        putBackSecrets(*row, configKeptRecord(device, e.channel, e.key, e.data.size()), &e.data);
        putBack = true;
    }
    const QByteArray kept = putBack ? configFileFrom(device, entries) : file;
    if (kept.isEmpty())
        return Tavu_Result_InvalidParam;
    const DeviceKey key = device.nKey;
    StoreChange change;
    change.keep([key, kept](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO config_imports(device, data) VALUES(?1, ?2)")
            .bind(1, key)
            .bindBlob(2, kept.constData(), kept.size())
            .exec();
    });
    return change.commit() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

// The TCP/IP settings of a file with the device's own address in place of the file's: a file made on
// another device of its kind holds that device's.
QByteArray withOwnAddress(const DeviceState& device, QByteArray record)
{
    using Net = tagTavu_NetCommonConfig;
    const QByteArray own = configKeptRecord(device, -1, Tavu_Cfg_NetCommon, int(sizeof(Net)));
    if (record.size() != int(sizeof(Net)) || own.size() != record.size())
        return record;
    const int from = int(offsetof(Net, dwIP));
    const int to = int(offsetof(Net, nHttpPort));
    record.replace(from, to - from, own.constData() + from, to - from);
    return record;
}

// The settings of a file in place of those it carries kinds of, as part of a change.
void keepFileSettings(StoreChange& change, const DeviceState& device, const std::vector<FileEntry>& entries)
{
    const DeviceKey key = device.nKey;
    std::vector<StoredRecord> records;
    for (const FileEntry& e : entries)
        if (e.kind == FileRecord)
            records.push_back({e.channel, e.key, e.key == Tavu_Cfg_NetCommon ? withOwnAddress(device, e.data) : e.data});
    keepReplaced(
        change, key,
        [](int nCommand) {
            const CommandRow* row = commandRow(nCommand);
            return row && isFileRecord(nCommand, row->nSize);
        },
        records);
    change.keep([key, entries](sqlite3* db) {
        bool ok = Statement(db, "DELETE FROM config_json WHERE device = ?1").bind(1, key).exec()
                  && Statement(db, "DELETE FROM config_functions WHERE device = ?1 AND function NOT IN (1, 7, 11)")
                         .bind(1, key)
                         .exec();
        for (const FileEntry& e : entries) {
            if (ok && e.kind == FileNamed)
                ok = Statement(db, "INSERT INTO config_json(device, name, data) VALUES(?1, ?2, ?3)")
                         .bind(1, key)
                         .bind(2, e.name)
                         .bindBlob(3, e.data.constData(), e.data.size())
                         .exec();
            if (ok && e.kind == FileFunction)
                ok = Statement(db, "INSERT INTO config_functions(device, channel, function, data) VALUES(?1, ?2, ?3, ?4)")
                         .bind(1, key)
                         .bind(2, e.channel)
                         .bind(3, e.key)
                         .bindBlob(4, e.data.constData(), e.data.size())
                         .exec();
        }
        return ok;
    });
}

} // namespace

QByteArray configFileOf(const DeviceState& device)
{
    return configFileFrom(device, fileSettingsOf(device));
}

int exportConfigToPath(const DeviceState& device, const char* pBuffer, int nSize)
{
    const QByteArray path = fileRequestPath(pBuffer, nSize);
    const QByteArray file = configFileOf(device);
    if (file.isEmpty())
        return Tavu_Result_NotSupported;
    return writeFileAt(path, file) ? Tavu_Result_Success : Tavu_Result_InvalidParam;
}

int exportConfigToBlock(const DeviceState& device, char* pBuffer, int nSize)
{
    if (nSize < int(sizeof(tagTavu_ConfigFileBlock)))
        return Tavu_Result_InvalidParam;
    const QByteArray file = configFileOf(device);
    // A configuration larger than one block is not cut: the device gives none.
    if (file.isEmpty() || file.size() > kFileBlockData)
        return Tavu_Result_NotSupported;
    QByteArray block(int(sizeof(tagTavu_ConfigFileBlock)), '\0');
    {
        RecordEdit<tagTavu_ConfigFileBlock> b(&block);
        b->nLength = file.size();
        putText(b->szName, sizeof b->szName, device.name.isEmpty() ? QByteArray("Device") : device.name);
        std::memcpy(b->szData, file.constData(), std::size_t(file.size()));
    }
    std::memcpy(pBuffer, block.constData(), std::size_t(block.size()));
    return Tavu_Result_Success;
}

int importConfigFromPath(long lDeviceID, const QByteArray& request)
{
    QByteArray file;
    if (!readRegularFile(fileRequestPath(request.constData(), request.size()), &file))
        return Tavu_Result_InvalidParam;
    return keepConfigImport(lDeviceID, file);
}

int importConfigFromBlock(long lDeviceID, const QByteArray& request)
{
    if (request.size() < int(sizeof(tagTavu_ConfigFileBlock)))
        return Tavu_Result_InvalidParam;
    const qint64 length = qFromLittleEndian<qint64>(request.constData() + offsetof(tagTavu_ConfigFileBlock, nLength));
    if (length <= 0 || length > kFileBlockData)
        return Tavu_Result_InvalidParam;
    return keepConfigImport(lDeviceID, request.mid(int(offsetof(tagTavu_ConfigFileBlock, szData)), int(length)));
}

void keepImportedConfig(StoreChange& change, const DeviceState& device)
{
    QByteArray file;
    {
        std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
        Statement q(Core::instance().db(), "SELECT data FROM config_imports WHERE device = ?1");
        q.bind(1, device.nKey);
        if (!q.step())
            return;
        file = q.blob(0);
    }
    std::vector<FileEntry> entries;
    if (parseConfigFile(device, file, &entries)) {
        keepFileSettings(change, device, entries);
        keepDeviceLog(change, device, importLog(device));
    } else
        qWarning("tavuclient: device %ld could not take up its imported configuration", device.lDeviceID);
    const DeviceKey key = device.nKey;
    change.keep([key](sqlite3* db) { return Statement(db, "DELETE FROM config_imports WHERE device = ?1").bind(1, key).exec(); });
}

} // namespace tavusim
