#include "core/cconfigsecrets.h"

#include "core/cjsonanswer.h"
#include "core/csecretfields.h"
#include "core/kestojson.h"

#include "TavuClient.h"

#include <QHash>
#include <QMutex>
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
constexpr char kNamed[] = "named";

// A withheld password and the entry it was read from.
struct Kept {
    QByteArray read; // the named configuration it was read with; empty for a whole record
    QByteArray identity;
    QByteArray place;
    QByteArray user;
    uint rest = 0;
    QByteArray password;
};

// The withheld passwords, by kind of record and device.
QMutex& keptMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QByteArray, QVector<Kept>>& keptSecrets()
{
    static QHash<QByteArray, QVector<Kept>> secrets;
    return secrets;
}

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

void wipeSecret(QByteArray* p)
{
    if (!p->isEmpty())
        OPENSSL_cleanse(p->data(), size_t(p->size()));
    p->clear();
}

bool mayRead(tagTavu_UserRight right)
{
    return Tavu_Client_GetUserPower(right) & 1;
}

QByteArray storeKey(const char* kind, long lDeviceID)
{
    return QByteArray(kind) + '\n' + QByteArray::number(qint64(lDeviceID));
}

Kept keptOf(const Field& f, const QByteArray& read, const QByteArray& password)
{
    return Kept{read, f.identity, f.place, f.user, f.rest, password};
}

// What a read of the record (a named configuration: of that name) withheld now, in place of what an
// earlier read of it withheld: a read gives the whole of it as the device keeps it.
void replaceKept(const QByteArray& key, const QByteArray& read, const QVector<Kept>& fresh)
{
    QMutexLocker lock(&keptMutex());
    QVector<Kept>& kept = keptSecrets()[key];
    for (int i = kept.size() - 1; i >= 0; --i) {
        if (kept[i].read == read) {
            wipeSecret(&kept[i].password);
            kept.remove(i);
        }
    }
    kept += fresh;
    if (kept.isEmpty())
        keptSecrets().remove(key);
}

// How much an entry is like the one a password was read from, 0 to kMostAlike: the same place, the
// same login, nothing else changed.
constexpr int kMostAlike = 7;

int likeness(const Field& f, const Kept& k)
{
    return (f.place == k.place ? 4 : 0) + (f.user == k.user ? 2 : 0) + (f.rest == k.rest ? 1 : 0);
}

// For each entry that wants its password back, the kept password it gets (-1: none). Only an entry
// that names the same device (service, account) as the entry a password was read from gets it,
// wherever that entry now stands. Each kept password goes first to the entry most like the one it
// was read from, so that entries naming one device each get their own; an entry left over that
// names such a device then takes the one most like it. The work grows with the pairs of entries
// and kept passwords that name one device, each looked at once.
std::vector<int> match(const QVector<Kept>& kept, const std::vector<const Field*>& wants)
{
    QHash<QByteArray, QVector<int>> byIdentity;
    for (int k = 0; k < kept.size(); ++k)
        byIdentity[kept[k].identity].append(k);
    // The candidates of each entry by likeness, in the order they were read.
    std::vector<std::array<QVector<int>, kMostAlike + 1>> alike(wants.size());
    for (size_t w = 0; w < wants.size(); ++w) {
        for (int k : byIdentity.value(wants[w]->identity))
            alike[w][size_t(likeness(*wants[w], kept[k]))].append(k);
    }
    std::vector<int> chosen(wants.size(), -1);
    std::vector<bool> taken(size_t(kept.size()), false);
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
// address, port and protocol, serial number, stream addresses), at the path to its "DevInfo" in the
// configuration of that name.
Field devInfoField(const QByteArray& name, const QByteArray& path, const KestoJson::Value& info)
{
    Field f;
    f.identity = CSecretFields::identity({jsonText(jsonMember(info, "IPAddress")), jsonText(jsonMember(info, "Protocol")),
                                          jsonText(jsonMember(info, "SerialNo")),
                                          jsonText(jsonMember(info, "MainRtspUrl")),
                                          jsonText(jsonMember(info, "SubRtspUrl"))},
                                         {CJsonAnswer::toInt64(jsonMember(info, "Port"))});
    f.place = name + '\n' + path;
    f.user = jsonText(jsonMember(info, "UserName"));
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

void withholdNamed(long lDeviceID, char* pRecord)
{
    tagTavu_JsonConfigRequest request;
    std::memcpy(&request, pRecord, sizeof request);
    if (!request.pOutJson || request.nOutSize <= 0)
        return;
    char* text = request.pOutJson;
    const int length = int(qstrnlen(text, uint(request.nOutSize)));
    if (length == 0)
        return;
    const QByteArray name = requestName(request);
    KestoJson::Value root;
    bool whole = !CJsonAnswer::read(text, length, &root);
    QVector<Kept> fresh;
    if (!whole) {
        forEachDevInfo(namedValue(root, name.toStdString()), QByteArray(),
                       [&](const QByteArray& path, KestoJson::Value& info) {
                           const KestoJson::Value& password = jsonMember(info, kPassWord);
                           if (!password.isString() || password.asString().empty())
                               return;
                           // The text between the quotes gives way to an empty text and blanks.
                           const ptrdiff_t start = password.getOffsetStart();
                           const ptrdiff_t limit = password.getOffsetLimit();
                           if (start < 0 || limit - start < 2 || limit > length || text[start] != '"' ||
                               text[limit - 1] != '"') {
                               whole = true;
                               return;
                           }
                           std::string secret = password.asString();
                           const Field f = devInfoField(name, path, info);
                           if (!f.identity.isEmpty())
                               fresh.append(keptOf(f, name, QByteArray(secret.data(), int(secret.size()))));
                           OPENSSL_cleanse(&secret[0], secret.size());
                           OPENSSL_cleanse(text + start + 1, size_t(limit - start - 1));
                           std::memset(text + start + 1, ' ', size_t(limit - start - 1));
                           text[start + 1] = '"';
                       });
    }
    // An answer whose passwords cannot be told apart is not handed on at all.
    if (whole) {
        OPENSSL_cleanse(text, size_t(request.nOutSize));
        for (Kept& k : fresh)
            wipeSecret(&k.password);
        return;
    }
    replaceKept(storeKey(kNamed, lDeviceID), name, fresh);
}

} // namespace

void CConfigSecrets::withhold(long lDeviceID, int nCommand, char* pRecord, int nLength)
{
    if (!pRecord || nLength <= 0)
        return;
    if (nCommand == Tavu_Cfg_Json) {
        if (nLength >= int(sizeof(tagTavu_JsonConfigRequest)) && !mayRead(Tavu_Right_DeviceManager))
            withholdNamed(lDeviceID, pRecord);
        return;
    }
    const CSecretFields::Kind* kind = CSecretFields::kindOf(nCommand);
    if (!kind || mayRead(kind->right))
        return;
    if (nLength < kind->size) {
        // A short answer: whatever it holds of a password field is emptied, and nothing is kept.
        QByteArray whole(kind->size, '\0');
        std::memcpy(whole.data(), pRecord, size_t(nLength));
        for (const Field& f : CSecretFields::fields(nCommand, whole.data())) {
            const int offset = int(f.password - whole.constData());
            if (offset < nLength)
                OPENSSL_cleanse(pRecord + offset, size_t(qMin(f.width, nLength - offset)));
        }
        wipeSecret(&whole);
        return;
    }
    QVector<Kept> fresh;
    for (const Field& f : CSecretFields::fields(nCommand, pRecord)) {
        if (!anyByteSet(f.password, f.width))
            continue;
        if (!f.identity.isEmpty())
            fresh.append(keptOf(f, QByteArray(), boundedField(f.password, f.width)));
        OPENSSL_cleanse(f.password, size_t(f.width));
    }
    replaceKept(storeKey(kind->name, lDeviceID), QByteArray(), fresh);
}

CConfigSecrets::CConfigSecrets(long lDeviceID, int nCommand, char* pRecord, int nSize)
    : m_pSend(pRecord)
{
    if (!pRecord || nSize <= 0)
        return;
    if (nCommand == Tavu_Cfg_Json) {
        if (nSize >= int(sizeof(tagTavu_JsonConfigRequest)) && !mayRead(Tavu_Right_DeviceManager))
            restoreNamed(lDeviceID, pRecord);
        return;
    }
    const CSecretFields::Kind* kind = CSecretFields::kindOf(nCommand);
    if (!kind || nSize != kind->size || mayRead(kind->right))
        return;
    m_copy = QByteArray(pRecord, nSize);
    m_pSend = m_copy.data();
    const std::vector<Field> fields = CSecretFields::fields(nCommand, m_copy.data());
    // A password left empty in an entry that names a device (service, account) is asked back; one
    // the user typed goes as typed.
    std::vector<const Field*> wants;
    for (const Field& f : fields) {
        if (f.password[0] == '\0' && !f.identity.isEmpty())
            wants.push_back(&f);
    }
    QMutexLocker lock(&keptMutex());
    const QVector<Kept> kept = keptSecrets().value(storeKey(kind->name, lDeviceID));
    const std::vector<int> chosen = match(kept, wants);
    for (size_t w = 0; w < wants.size(); ++w) {
        if (chosen[w] < 0)
            continue;
        const QByteArray& password = kept[chosen[w]].password;
        std::memset(wants[w]->password, 0, size_t(wants[w]->width));
        std::memcpy(wants[w]->password, password.constData(), size_t(qMin(wants[w]->width - 1, password.size())));
    }
}

void CConfigSecrets::restoreNamed(long lDeviceID, char* pRecord)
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
    forEachDevInfo(namedValue(root, name.toStdString()), QByteArray(),
                   [&](const QByteArray& path, KestoJson::Value& info) {
                       const KestoJson::Value& password = jsonMember(info, kPassWord);
                       if (!password.isString() || !password.asString().empty())
                           return;
                       fields.push_back(devInfoField(name, path, info));
                       infos.push_back(&info);
                   });
    std::vector<const Field*> wants;
    std::vector<KestoJson::Value*> wantInfos;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].identity.isEmpty()) {
            wants.push_back(&fields[i]);
            wantInfos.push_back(infos[i]);
        }
    }
    bool restored = false;
    {
        QMutexLocker lock(&keptMutex());
        const QVector<Kept> kept = keptSecrets().value(storeKey(kNamed, lDeviceID));
        const std::vector<int> chosen = match(kept, wants);
        for (size_t w = 0; w < wants.size(); ++w) {
            if (chosen[w] < 0)
                continue;
            (*wantInfos[w])[kPassWord] = kept[chosen[w]].password.toStdString();
            restored = true;
        }
    }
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
