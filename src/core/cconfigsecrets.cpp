#include "core/cconfigsecrets.h"

#include "core/cjsonanswer.h"
#include "core/csecretfields.h"
#include "core/kestojson.h"

#include "TavuClient.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QVector>

#include <openssl/crypto.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

using Field = CSecretFields::Field;

constexpr char kDevInfo[] = "DevInfo";
constexpr char kPassWord[] = "PassWord";
// The device's message code that reads a named configuration (its save goes with another code).
constexpr int kNamedRead = 1042;

// A secret as the device holds it when a save is readied, and the entry it stands in.
struct Held {
    QByteArray identity;
    QByteArray place;
    QByteArray user;
    uint rest = 0;
    QByteArray secret;
};

// The JSON save records that point at a copy of their text, with their bytes as their callers
// made them.
QMutex& swappedMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<const char*, QByteArray>& swappedRecords()
{
    static QHash<const char*, QByteArray> records;
    return records;
}

// The entries a record named, each as its device and account at its place, without the secret.
using ReadEntries = QSet<QByteArray>;

// What a record (a caller's buffer, or the holder its saves count for) last showed of a record of
// a device: the entries its last read or its own last save that the device took named, or the
// failure of its last read.
struct Shown {
    bool bRead = false;
    int nFailure = Tavu_Result_Unknown;
    ReadEntries entries;
};

// A save sent and not answered yet: whose record it is (null once that record is gone) and the
// entries it names.
struct Pending {
    quint64 nId = 0;
    const void* pHolder = nullptr;
    ReadEntries entries;
};

// A read sent into a record and not answered yet. One whose record was forgotten since stays in
// line, for nobody: its answer records nothing.
struct AwaitedRead {
    quint64 nId = 0;
    bool bForgotten = false;
};

struct Memory {
    QMutex mutex;
    // By record, then by device, channel, the command that reads the record and, for a named
    // configuration, its name.
    QHash<const void*, QHash<QByteArray, Shown>> shown;
    // By the same key, oldest first: the library answers the saves of one record in turn.
    QHash<QByteArray, QList<Pending>> pending;
    // Records whose saves are another record's.
    QHash<const void*, const void*> saveHolders;
    quint64 nNextPending = 1;
    // The reads sent into each record, by device, channel and the command sent, oldest first: the
    // library answers the reads of one record in turn.
    QHash<const void*, QHash<QByteArray, QList<AwaitedRead>>> awaited;
    quint64 nNextRead = 1;
};

Memory& memory()
{
    static Memory m;
    return m;
}

QByteArray readKey(long lDeviceID, int nChannel, int nCommand, const QByteArray& name = QByteArray())
{
    return QByteArray::number(qint64(lDeviceID)) + '/' + QByteArray::number(nChannel) + '/' +
           QByteArray::number(nCommand) + '/' + name;
}

// An entry by the device and account it names and where it stands.
QByteArray entryAt(const QByteArray& identity, const QByteArray& place)
{
    return QByteArray::number(identity.size()) + ':' + identity + place;
}

// What the answer to a read showed of its record, to be remembered for the record's saves.
struct ReadNote {
    enum What {
        Nothing,      // nothing to remember
        Entries,      // the entries the record names
        Failure,      // the read failed
        FailureIfSeen // the read failed, which counts only for a record that showed this before
    };
    What what = Nothing;
    QByteArray key;
    int nFailure = 0;
    ReadEntries entries;
};

ReadNote entriesNote(const QByteArray& key, const ReadEntries& entries)
{
    ReadNote note;
    note.what = ReadNote::Entries;
    note.key = key;
    note.entries = entries;
    return note;
}

ReadNote failureNote(const QByteArray& key, int nResult, ReadNote::What what = ReadNote::Failure)
{
    ReadNote note;
    note.what = what;
    note.key = key;
    note.nFailure = nResult > 0 ? int(Tavu_Result_Unknown) : nResult;
    return note;
}

// Remembers what a read showed for pHolder. The caller holds the memory's lock.
void rememberLocked(Memory& m, const void* pHolder, const ReadNote& note)
{
    switch (note.what) {
    case ReadNote::Nothing:
        return;
    case ReadNote::FailureIfSeen: {
        const auto holder = m.shown.constFind(pHolder);
        if (holder == m.shown.constEnd() || !holder->contains(note.key))
            return;
        break;
    }
    default:
        break;
    }
    Shown& shown = m.shown[pHolder][note.key];
    shown.bRead = note.what == ReadNote::Entries;
    shown.nFailure = shown.bRead ? int(Tavu_Result_Success) : note.nFailure;
    shown.entries = note.entries;
}

void rememberShown(const void* pHolder, const QByteArray& key, const ReadEntries& entries)
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    rememberLocked(m, pHolder, entriesNote(key, entries));
}

// The key of a read in its record's line: the device, channel and command it was sent with.
QByteArray awaitedKey(long lDeviceID, int nChannel, int nCommand)
{
    return readKey(lDeviceID, nChannel, nCommand);
}

// Leaves the reads of a record's lines whose key starts with prefix (every line for an empty one)
// waiting for nobody. The caller holds the memory's lock.
void forgetReads(QHash<QByteArray, QList<AwaitedRead>>* pRecord, const QByteArray& prefix = QByteArray())
{
    for (auto line = pRecord->begin(); line != pRecord->end(); ++line) {
        if (!line.key().startsWith(prefix))
            continue;
        for (AwaitedRead& read : *line)
            read.bForgotten = true;
    }
}

bool shownBy(const void* pHolder, const QByteArray& key, Shown* pShown)
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    const auto holder = m.shown.constFind(pHolder);
    if (holder == m.shown.constEnd())
        return false;
    const auto it = holder->constFind(key);
    if (it == holder->constEnd())
        return false;
    *pShown = *it;
    return true;
}

const void* holderOf(const void* pRecord)
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    return m.saveHolders.value(pRecord, pRecord);
}

// Whether the device took a save: a success, also one that takes effect after a restart.
bool deviceTook(int nResult)
{
    return nResult > 0 || nResult == Tavu_Result_NeedReboot;
}

ReadEntries entriesOf(const std::vector<Field>& fields)
{
    ReadEntries entries;
    for (const Field& f : fields) {
        if (!f.identity.isEmpty())
            entries.insert(entryAt(f.identity, f.place));
    }
    return entries;
}

void wipeSecret(QByteArray* p)
{
    if (!p->isEmpty())
        OPENSSL_cleanse(p->data(), size_t(p->size()));
    p->clear();
}

void wipeAll(QVector<Held>* held)
{
    for (Held& h : *held)
        wipeSecret(&h.secret);
    held->clear();
}

bool mayRead(tagTavu_UserRight right)
{
    return Tavu_Client_GetUserPower(right) & 1;
}

Held heldOf(const Field& f, const QByteArray& secret)
{
    return Held{f.identity, f.place, f.user, f.rest, secret};
}

// How much an entry is like the one a secret is held in, 0 to kMostAlike: the same place, the
// same login, nothing else changed.
constexpr int kMostAlike = 7;

int likeness(const Field& f, const Held& h)
{
    return (f.place == h.place ? 4 : 0) + (f.user == h.user ? 2 : 0) + (f.rest == h.rest ? 1 : 0);
}

// For each entry that wants its secret back, the held secret it gets (-1: none). Only an entry
// that names the same device and account (service, account, question) as the entry a secret is
// held in gets it, wherever that entry now stands. Each held secret goes first to the entry most
// like its own, so that entries naming one device and account each get their own; an entry left
// over that names such a device and account then takes the one most like it. The work grows with
// the pairs of entries and held secrets that name one device and account, each looked at once.
std::vector<int> match(const QVector<Held>& held, const std::vector<const Field*>& wants)
{
    QHash<QByteArray, QVector<int>> byIdentity;
    for (int k = 0; k < held.size(); ++k)
        byIdentity[held[k].identity].append(k);
    // The candidates of each entry by likeness, in the device's order.
    std::vector<std::array<QVector<int>, kMostAlike + 1>> alike(wants.size());
    for (size_t w = 0; w < wants.size(); ++w) {
        for (int k : byIdentity.value(wants[w]->identity))
            alike[w][size_t(likeness(*wants[w], held[k]))].append(k);
    }
    std::vector<int> chosen(wants.size(), -1);
    std::vector<bool> taken(size_t(held.size()), false);
    for (int level = kMostAlike; level >= 0; --level) {
        for (size_t w = 0; w < wants.size(); ++w) {
            if (chosen[w] >= 0)
                continue;
            for (int k : alike[w][size_t(level)]) {
                if (!taken[size_t(k)]) {
                    chosen[w] = k;
                    taken[size_t(k)] = true;
                    break;
                }
            }
        }
    }
    for (size_t w = 0; w < wants.size(); ++w) {
        for (int level = kMostAlike; level >= 0 && chosen[w] < 0; --level) {
            if (!alike[w][size_t(level)].isEmpty())
                chosen[w] = alike[w][size_t(level)].first();
        }
    }
    return chosen;
}

// True when an entry that wants its secret back stands as its record last showed it (same device
// and account at the same place) while the device no longer has that device and account there: the
// device was changed since, and the entry would go back to an account it does not hold with an
// empty secret.
bool changedSince(const ReadEntries& read, const std::vector<const Field*>& wants, const QVector<Held>& held)
{
    QSet<QByteArray> now;
    for (const Held& h : held)
        now.insert(entryAt(h.identity, h.place));
    for (const Field* f : wants) {
        const QByteArray at = entryAt(f->identity, f->place);
        if (read.contains(at) && !now.contains(at))
            return true;
    }
    return false;
}

bool anyByteSet(const char* p, int width)
{
    for (int i = 0; i < width; ++i)
        if (p[i])
            return true;
    return false;
}

QByteArray boundedField(const char* p, int width)
{
    return QByteArray(p, int(qstrnlen(p, uint(width))));
}

// A member of a JSON object, read without adding it.
const KestoJson::Value& jsonMember(const KestoJson::Value& v, const char* name)
{
    return v[name];
}

QByteArray jsonText(const KestoJson::Value& v)
{
    return v.isString() ? QByteArray::fromStdString(v.asString()) : QByteArray();
}

// A connected device's login in a named configuration: the device it names (where it is reached:
// address, port and protocol, serial number, stream addresses) and the account it logs in with, at
// the path to its "DevInfo" in the configuration of that name.
Field devInfoField(const QByteArray& name, const QByteArray& path, const KestoJson::Value& info)
{
    Field f;
    f.user = jsonText(jsonMember(info, "UserName"));
    const QByteArray device = CSecretFields::identity(
        {jsonText(jsonMember(info, "IPAddress")), jsonText(jsonMember(info, "Protocol")),
         jsonText(jsonMember(info, "SerialNo")), jsonText(jsonMember(info, "MainRtspUrl")),
         jsonText(jsonMember(info, "SubRtspUrl"))},
        {CJsonAnswer::toInt64(jsonMember(info, "Port"))});
    f.identity = CSecretFields::account(device, f.user);
    f.place = name + '\n' + path;
    return f;
}

// Calls visit(path, info) for every "DevInfo" object in v, depth first.
void forEachDevInfo(KestoJson::Value& v, const QByteArray& path,
                    const std::function<void(const QByteArray&, KestoJson::Value&)>& visit)
{
    if (v.isArray()) {
        for (KestoJson::ArrayIndex i = 0; i < v.size(); ++i)
            forEachDevInfo(v[i], path + '[' + QByteArray::number(qulonglong(i)) + ']', visit);
    } else if (v.isObject()) {
        for (const std::string& key : v.getMemberNames()) {
            KestoJson::Value& child = v[key];
            const QByteArray childPath = path + '.' + QByteArray::fromStdString(key);
            if (key == kDevInfo && child.isObject())
                visit(childPath, child);
            forEachDevInfo(child, childPath, visit);
        }
    }
}

// The value a named configuration's text is about: its member of that name when it has one (the
// device's answers wrap it so), else the whole text.
KestoJson::Value& namedValue(KestoJson::Value& root, const std::string& name)
{
    if (root.isObject() && root.isMember(name) && root[name].isObject())
        return root[name];
    return root;
}

QByteArray requestName(const tagTavu_JsonConfigRequest& r)
{
    return boundedField(r.szName, int(sizeof r.szName));
}

// Empties the passwords of a named configuration's answer in pRecord, whose name goes to *pName.
// True when the answer's logins could be told apart: *pEntries then holds the entries they name,
// and *pLogins whether the configuration names any.
bool withholdNamed(char* pRecord, QByteArray* pName, ReadEntries* pEntries, bool* pLogins)
{
    tagTavu_JsonConfigRequest request;
    std::memcpy(&request, pRecord, sizeof request);
    *pName = requestName(request);
    if (!request.pOutJson || request.nOutSize <= 0)
        return false;
    char* text = request.pOutJson;
    const QByteArray& name = *pName;
    const int length = int(qstrnlen(text, uint(request.nOutSize)));
    if (length == 0)
        return false;
    KestoJson::Value root;
    bool whole = !CJsonAnswer::read(text, length, &root);
    if (!whole) {
        forEachDevInfo(namedValue(root, name.toStdString()), QByteArray(),
                       [&](const QByteArray& path, KestoJson::Value& info) {
                           const KestoJson::Value& password = jsonMember(info, kPassWord);
                           if (!password.isString())
                               return;
                           *pLogins = true;
                           const Field f = devInfoField(name, path, info);
                           if (!f.identity.isEmpty())
                               pEntries->insert(entryAt(f.identity, f.place));
                           if (password.asString().empty())
                               return;
                           // The text between the quotes gives way to an empty text and blanks.
                           const ptrdiff_t start = password.getOffsetStart();
                           const ptrdiff_t limit = password.getOffsetLimit();
                           if (start < 0 || limit - start < 2 || limit > length || text[start] != '"' ||
                               text[limit - 1] != '"') {
                               whole = true;
                               return;
                           }
                           OPENSSL_cleanse(text + start + 1, size_t(limit - start - 1));
                           std::memset(text + start + 1, ' ', size_t(limit - start - 1));
                           text[start + 1] = '"';
                       });
    }
    // An answer whose passwords cannot be told apart is not handed on at all.
    if (whole)
        OPENSSL_cleanse(text, size_t(request.nOutSize));
    return !whole;
}

// The logins of the named configuration as the device holds it now, read into *pHeld; the read's
// result (a failure also when the answer cannot be read).
int readNamed(long lDeviceID, int nChannel, const tagTavu_JsonConfigRequest& save, QVector<Held>* pHeld)
{
    QByteArray answer(int(CJsonAnswer::kMaxBytes), '\0');
    tagTavu_JsonConfigRequest read{};
    read.pOutJson = answer.data();
    read.nOutSize = answer.size();
    read.nMsgCode = kNamedRead;
    std::memcpy(read.szName, save.szName, sizeof read.szName);
    int result = Tavu_Client_GetDeviceConfig_V2(lDeviceID, nChannel, Tavu_Cfg_Json, reinterpret_cast<char*>(&read),
                                                int(sizeof read), -1);
    KestoJson::Value root;
    if (result > 0 && !CJsonAnswer::read(answer.constData(), qstrnlen(answer.constData(), uint(answer.size())), &root))
        result = Tavu_Result_Unknown;
    wipeSecret(&answer);
    if (result <= 0)
        return result;
    const QByteArray name = requestName(save);
    forEachDevInfo(namedValue(root, name.toStdString()), QByteArray(),
                   [&](const QByteArray& path, KestoJson::Value& info) {
                       KestoJson::Value& password = info[kPassWord];
                       if (!password.isString())
                           return;
                       std::string secret = password.asString();
                       const Field f = devInfoField(name, path, info);
                       if (!f.identity.isEmpty())
                           pHeld->append(heldOf(f, QByteArray(secret.data(), int(secret.size()))));
                       if (!secret.empty())
                           OPENSSL_cleanse(&secret[0], secret.size());
                       password = std::string();
                   });
    return result;
}

} // namespace

namespace {

// Empties the secrets in the answer to a read the logged-in user may not see, and says what the
// answer showed of the record (see CConfigSecrets::withhold).
ReadNote withheld(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult)
{
    if (!pRecord || nLength <= 0)
        return ReadNote();
    if (nCommand == Tavu_Cfg_Json) {
        if (nLength < int(sizeof(tagTavu_JsonConfigRequest)) || mayRead(Tavu_Right_DeviceManager))
            return ReadNote();
        QByteArray name;
        ReadEntries entries;
        bool logins = false;
        const bool told = withholdNamed(pRecord, &name, &entries, &logins);
        const QByteArray key = readKey(lDeviceID, nChannel, nCommand, name);
        // Only configurations that name logins are remembered: the others carry nothing to put
        // back. A failed read counts for a record that showed such a configuration before.
        if (nResult > 0 && told)
            return logins ? entriesNote(key, entries) : ReadNote();
        return failureNote(key, nResult, ReadNote::FailureIfSeen);
    }
    const CSecretFields::Kind* kind = CSecretFields::kindOf(nCommand);
    if (!kind || mayRead(kind->right))
        return ReadNote();
    const QByteArray key = readKey(lDeviceID, nChannel, kind->readCommand);
    if (nLength < kind->size) {
        // A short answer is no record: a failed read, and whatever it holds of a secret field is
        // emptied.
        QByteArray whole(kind->size, '\0');
        std::memcpy(whole.data(), pRecord, size_t(nLength));
        for (const Field& f : CSecretFields::fields(nCommand, whole.data())) {
            const int offset = int(f.password - whole.constData());
            if (offset < nLength)
                OPENSSL_cleanse(pRecord + offset, size_t(qMin(f.width, nLength - offset)));
        }
        wipeSecret(&whole);
        return failureNote(key, nResult);
    }
    const std::vector<Field> fields = CSecretFields::fields(nCommand, pRecord);
    for (const Field& f : fields) {
        if (anyByteSet(f.password, f.width))
            OPENSSL_cleanse(f.password, size_t(f.width));
    }
    return nResult > 0 ? entriesNote(key, entriesOf(fields)) : failureNote(key, nResult);
}

} // namespace

void CConfigSecrets::withhold(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult)
{
    const ReadNote note = withheld(lDeviceID, nChannel, nCommand, pRecord, nLength, nResult);
    if (note.what == ReadNote::Nothing)
        return;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    rememberLocked(m, pRecord, note);
}

quint64 CConfigSecrets::readSent(long lDeviceID, int nChannel, int nCommand, const void* pRecord)
{
    if (!pRecord)
        return 0;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    const quint64 id = m.nNextRead++;
    m.awaited[pRecord][awaitedKey(lDeviceID, nChannel, nCommand)].append(AwaitedRead{id, false});
    return id;
}

void CConfigSecrets::readNotSent(quint64 nRead)
{
    if (!nRead)
        return;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    for (auto record = m.awaited.begin(); record != m.awaited.end(); ++record) {
        for (auto line = record->begin(); line != record->end(); ++line) {
            for (int i = 0; i < line->size(); ++i) {
                if (line->at(i).nId != nRead)
                    continue;
                line->removeAt(i);
                if (line->isEmpty())
                    record->erase(line);
                if (record->isEmpty())
                    m.awaited.erase(record);
                return;
            }
        }
    }
}

void CConfigSecrets::readAnswered(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength,
                                  int nResult)
{
    if (!pRecord)
        return;
    const ReadNote note = withheld(lDeviceID, nChannel, nCommand, pRecord, nLength, nResult);
    // The answer goes to the oldest read of its record still waiting: a read its record's holder
    // forgot since it was sent (the buffer went, or now stands for another record) records nothing.
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    const auto record = m.awaited.find(pRecord);
    if (record == m.awaited.end())
        return;
    const auto line = record->find(awaitedKey(lDeviceID, nChannel, nCommand));
    if (line == record->end())
        return;
    const AwaitedRead read = line->takeFirst();
    if (line->isEmpty())
        record->erase(line);
    if (record->isEmpty())
        m.awaited.erase(record);
    if (!read.bForgotten)
        rememberLocked(m, pRecord, note);
}

void CConfigSecrets::saveAnswered(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nLength, int nResult)
{
    QByteArray name;
    if (nCommand == Tavu_Cfg_Json) {
        // The answer names the caller's request, whose answer text holds the configuration as the
        // device keeps it.
        if (!pRecord || nLength < int(sizeof(tagTavu_JsonConfigRequest)))
            return;
        ReadEntries entries;
        bool logins = false;
        if (mayRead(Tavu_Right_DeviceManager)) {
            tagTavu_JsonConfigRequest request;
            std::memcpy(&request, pRecord, sizeof request);
            name = requestName(request);
        } else {
            withholdNamed(pRecord, &name, &entries, &logins);
        }
    } else {
        const CSecretFields::Kind* kind = CSecretFields::kindOf(nCommand);
        if (!kind || kind->readCommand != nCommand)
            return;
    }
    const QByteArray key = readKey(lDeviceID, nChannel, nCommand, name);
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    auto it = m.pending.find(key);
    if (it == m.pending.end())
        return;
    const Pending sent = it->takeFirst();
    if (it->isEmpty())
        m.pending.erase(it);
    if (!deviceTook(nResult) || !sent.pHolder)
        return;
    Shown& shown = m.shown[sent.pHolder][key];
    shown.bRead = true;
    shown.nFailure = Tavu_Result_Success;
    shown.entries = sent.entries;
}

void CConfigSecrets::keepReads(const void* pFrom, const void* pTo)
{
    if (!pFrom || pFrom == pTo)
        return;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    const QHash<QByteArray, Shown> read = m.shown.take(pFrom);
    if (!pTo || read.isEmpty())
        return;
    QHash<QByteArray, Shown>& kept = m.shown[pTo];
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        kept.insert(it.key(), it.value());
}

void CConfigSecrets::saveFor(const void* pRecord, const void* pHolder)
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    if (pHolder)
        m.saveHolders.insert(pRecord, pHolder);
    else
        m.saveHolders.remove(pRecord);
}

void CConfigSecrets::forget(const void* pRecord)
{
    if (!pRecord)
        return;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    m.shown.remove(pRecord);
    // Its saves still wait for their answers, which come in turn: they stay in line, for nobody.
    for (QList<Pending>& line : m.pending) {
        for (Pending& p : line) {
            if (p.pHolder == pRecord)
                p.pHolder = nullptr;
        }
    }
    m.saveHolders.remove(pRecord);
    for (auto it = m.saveHolders.begin(); it != m.saveHolders.end();)
        it = it.value() == pRecord ? m.saveHolders.erase(it) : std::next(it);
    // Its reads still wait for their answers, which come in turn: they stay in line, for nobody.
    const auto record = m.awaited.find(pRecord);
    if (record != m.awaited.end())
        forgetReads(&*record);
}

int CConfigSecrets::rememberedRecords()
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    return m.shown.size();
}

void CConfigSecrets::forgetDevice(long lDeviceID)
{
    const QByteArray prefix = QByteArray::number(qint64(lDeviceID)) + '/';
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    for (auto holder = m.shown.begin(); holder != m.shown.end();) {
        for (auto it = holder->begin(); it != holder->end();)
            it = it.key().startsWith(prefix) ? holder->erase(it) : std::next(it);
        holder = holder->isEmpty() ? m.shown.erase(holder) : std::next(holder);
    }
    for (auto it = m.pending.begin(); it != m.pending.end();)
        it = it.key().startsWith(prefix) ? m.pending.erase(it) : std::next(it);
    for (QHash<QByteArray, QList<AwaitedRead>>& record : m.awaited)
        forgetReads(&record, prefix);
}

void CConfigSecrets::forgetAll()
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    m.shown.clear();
    m.pending.clear();
    for (QHash<QByteArray, QList<AwaitedRead>>& record : m.awaited)
        forgetReads(&record);
}

void CConfigSecrets::answersEnded()
{
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    m.pending.clear();
    m.awaited.clear();
}

CConfigSecrets::CConfigSecrets(long lDeviceID, int nChannel, int nCommand, char* pRecord, int nSize)
    : m_pSend(pRecord)
{
    if (!pRecord || nSize <= 0)
        return;
    m_pHolder = holderOf(pRecord);
    if (nCommand == Tavu_Cfg_Json) {
        if (nSize >= int(sizeof(tagTavu_JsonConfigRequest)) && !mayRead(Tavu_Right_DeviceManager)) {
            m_pNamed = pRecord;
            restoreNamed(lDeviceID, nChannel, pRecord);
        }
        return;
    }
    const CSecretFields::Kind* kind = CSecretFields::kindOf(nCommand);
    if (!kind || nSize != kind->size || mayRead(kind->right))
        return;
    const QByteArray key = readKey(lDeviceID, nChannel, kind->readCommand);
    m_copy = QByteArray(pRecord, nSize);
    const std::vector<Field> fields = CSecretFields::fields(nCommand, m_copy.data());
    // A save of the record as the device keeps it (not a test with it) is, once the device took
    // it, what its record shows.
    if (nCommand == kind->readCommand) {
        m_key = key;
        m_sent = entriesOf(fields);
        m_bTracked = true;
    }
    // A secret left empty in an entry that names a device (service, account) is asked back, unless
    // the record says it was emptied on purpose; one the user typed goes as typed.
    std::vector<const Field*> wants;
    for (const Field& f : fields) {
        if (f.password[0] == '\0' && !f.identity.isEmpty() && !f.cleared)
            wants.push_back(&f);
    }
    if (wants.empty()) {
        m_copy.clear();
        return;
    }
    m_pSend = m_copy.data();
    ReadEntries shown;
    if (!shownAllows(key, &shown))
        return;
    // What the device holds now goes back, not what it held when the user read the record: a
    // password changed since then stays as it was changed.
    QByteArray now(nSize, '\0');
    const int read = Tavu_Client_GetDeviceConfig_V2(lDeviceID, nChannel, kind->readCommand, now.data(), nSize, -1);
    if (read <= 0) {
        wipeSecret(&now);
        refuse(read);
        return;
    }
    QVector<Held> held;
    for (const Field& f : CSecretFields::fields(nCommand, now.data())) {
        if (!f.identity.isEmpty())
            held.append(heldOf(f, QByteArray(f.password, f.width)));
    }
    wipeSecret(&now);
    if (changedSince(shown, wants, held)) {
        wipeAll(&held);
        refuse(kChangedSinceRead);
        return;
    }
    const std::vector<int> chosen = match(held, wants);
    for (size_t w = 0; w < wants.size(); ++w) {
        if (chosen[w] >= 0) {
            const QByteArray& secret = held[chosen[w]].secret;
            std::memcpy(wants[w]->password, secret.constData(), size_t(qMin(wants[w]->width, secret.size())));
        }
    }
    wipeAll(&held);
}

bool CConfigSecrets::shownAllows(const QByteArray& key, QSet<QByteArray>* pEntries)
{
    Shown shown;
    if (!shownBy(m_pHolder, key, &shown)) {
        // Nothing to tell a stale entry from a sound one by: read first.
        refuse(kChangedSinceRead);
        return false;
    }
    if (!shown.bRead) {
        refuse(shown.nFailure);
        return false;
    }
    *pEntries = shown.entries;
    return true;
}

void CConfigSecrets::refuse(int nResult)
{
    wipeSecret(&m_copy);
    wipeSecret(&m_text);
    m_pSend = nullptr;
    m_nFailure = nResult;
    m_bTracked = false;
}

void CConfigSecrets::expectAnswer()
{
    if (!m_bTracked || !m_pSend)
        return;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    m_nPending = m.nNextPending++;
    m.pending[m_key].append(Pending{m_nPending, m_pHolder, m_sent});
}

void CConfigSecrets::noAnswer()
{
    if (!m_nPending)
        return;
    Memory& m = memory();
    QMutexLocker lock(&m.mutex);
    auto it = m.pending.find(m_key);
    if (it == m.pending.end())
        return;
    for (int i = 0; i < it->size(); ++i) {
        if (it->at(i).nId == m_nPending) {
            it->removeAt(i);
            break;
        }
    }
    if (it->isEmpty())
        m.pending.erase(it);
    m_nPending = 0;
}

void CConfigSecrets::answered(int nResult)
{
    if (m_pNamed) {
        QByteArray name;
        ReadEntries entries;
        bool logins = false;
        withholdNamed(m_pNamed, &name, &entries, &logins);
    }
    if (m_bTracked && m_pSend && deviceTook(nResult))
        rememberShown(m_pHolder, m_key, m_sent);
}

void CConfigSecrets::restoreNamed(long lDeviceID, int nChannel, char* pRecord)
{
    tagTavu_JsonConfigRequest request;
    std::memcpy(&request, pRecord, sizeof request);
    if (!request.pInJson || request.nInLen <= 0)
        return;
    const int length = int(qstrnlen(request.pInJson, uint(request.nInLen)));
    KestoJson::Value root;
    if (!CJsonAnswer::read(request.pInJson, length, &root))
        return;
    const QByteArray name = requestName(request);
    std::vector<Field> fields;
    std::vector<KestoJson::Value*> infos;
    bool logins = false;
    ReadEntries sent;
    forEachDevInfo(namedValue(root, name.toStdString()), QByteArray(),
                   [&](const QByteArray& path, KestoJson::Value& info) {
                       const KestoJson::Value& password = jsonMember(info, kPassWord);
                       if (!password.isString())
                           return;
                       logins = true;
                       const Field f = devInfoField(name, path, info);
                       if (!f.identity.isEmpty())
                           sent.insert(entryAt(f.identity, f.place));
                       if (!password.asString().empty())
                           return;
                       fields.push_back(f);
                       infos.push_back(&info);
                   });
    const QByteArray key = readKey(lDeviceID, nChannel, Tavu_Cfg_Json, name);
    if (logins) {
        m_key = key;
        m_sent = sent;
        m_bTracked = true;
    }
    std::vector<const Field*> wants;
    std::vector<KestoJson::Value*> wantInfos;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].identity.isEmpty()) {
            wants.push_back(&fields[i]);
            wantInfos.push_back(infos[i]);
        }
    }
    if (wants.empty())
        return;
    ReadEntries shown;
    if (!shownAllows(key, &shown))
        return;
    // As for a record: the passwords the device holds now.
    QVector<Held> held;
    const int read = readNamed(lDeviceID, nChannel, request, &held);
    if (read <= 0) {
        wipeAll(&held);
        refuse(read);
        return;
    }
    if (changedSince(shown, wants, held)) {
        wipeAll(&held);
        refuse(kChangedSinceRead);
        return;
    }
    bool restored = false;
    const std::vector<int> chosen = match(held, wants);
    for (size_t w = 0; w < wants.size(); ++w) {
        if (chosen[w] < 0)
            continue;
        (*wantInfos[w])[kPassWord] = held[chosen[w]].secret.toStdString();
        restored = true;
    }
    wipeAll(&held);
    if (!restored)
        return;
    KestoJson::StreamWriterBuilder writer;
    writer["indentation"] = "";
    std::string text = KestoJson::writeString(writer, root);
    m_text = QByteArray(text.data(), int(text.size()));
    OPENSSL_cleanse(&text[0], text.size());
    root = KestoJson::Value();
    // The caller's record goes to the library, so that the answer names it; until this object goes
    // it points at the text with the passwords, and an answer meanwhile is given the caller's bytes.
    QMutexLocker lock(&swappedMutex());
    swappedRecords().insert(pRecord, QByteArray(pRecord, int(sizeof request)));
    m_pRecord = pRecord;
    request.pInJson = m_text.data();
    request.nInLen = m_text.size() + 1;
    std::memcpy(pRecord, &request, sizeof request);
}

CConfigSecrets::~CConfigSecrets()
{
    if (m_pRecord) {
        QMutexLocker lock(&swappedMutex());
        const QByteArray own = swappedRecords().take(m_pRecord);
        std::memcpy(m_pRecord, own.constData(), size_t(own.size()));
    }
    wipeSecret(&m_copy);
    wipeSecret(&m_text);
}

QByteArray CConfigSecrets::answerRecord(const char* pRecord, int nLength)
{
    if (!pRecord || nLength <= 0)
        return QByteArray();
    QMutexLocker lock(&swappedMutex());
    const auto it = swappedRecords().constFind(pRecord);
    if (it != swappedRecords().constEnd() && nLength <= it->size())
        return it->left(nLength);
    return QByteArray(pRecord, nLength);
}
