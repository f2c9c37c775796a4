#include "core/cconfigsecrets.h"

#include "core/cdevicepasswords.h"
#include "core/cjsonanswer.h"
#include "core/kestojson.h"

#include "TavuClient.h"

#include <QHash>
#include <QMutex>

#include <openssl/crypto.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using DigitalAll = tagTavu_NetDecorderConfigAll_V3;
constexpr int kDigitalBlocks = int(sizeof(DigitalAll::stChannel) / sizeof(DigitalAll::stChannel[0]));
constexpr int kDigitalEntries = int(sizeof(tagTavu_DigitalChannelBlock::stConfig) / sizeof(tagTavu_DigitalChannelBlock::stConfig[0]));
constexpr int kDeviceAccounts =
    int(sizeof(tagTavu_UserManageInfo::userList) / sizeof(tagTavu_UserManageInfo::userList[0]));
constexpr char kDevInfo[] = "DevInfo";
constexpr char kPassWord[] = "PassWord";

// The withheld passwords, by device, place and the device the place names.
QMutex& keptMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QByteArray, QByteArray>& keptSecrets()
{
    static QHash<QByteArray, QByteArray> secrets;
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

void keepSecret(const QByteArray& key, const char* p, int n)
{
    QMutexLocker lock(&keptMutex());
    QByteArray& slot = keptSecrets()[key];
    wipeSecret(&slot);
    slot = QByteArray(p, n);
}

// The kept secret for the key into the field pOut of nWidth bytes, zero-terminated and zero past
// it; false, and the field untouched, when none is kept.
bool keptSecretInto(const QByteArray& key, char* pOut, int nWidth)
{
    QMutexLocker lock(&keptMutex());
    const auto it = keptSecrets().constFind(key);
    if (it == keptSecrets().constEnd())
        return false;
    std::memset(pOut, 0, size_t(nWidth));
    std::memcpy(pOut, it->constData(), size_t(qMin(nWidth - 1, it->size())));
    return true;
}

QByteArray boundedField(const char* p, int width)
{
    return QByteArray(p, int(qstrnlen(p, uint(width))));
}

bool anyByteSet(const char* p, int width)
{
    for (int i = 0; i < width; ++i)
        if (p[i])
            return true;
    return false;
}

QByteArray secretKeyPrefix(const char* kind, long lDeviceID)
{
    return QByteArray(kind) + '\n' + QByteArray::number(qint64(lDeviceID)) + '\n';
}

QByteArray sourceKey(long lDeviceID, int nBlock, int nEntry, const tagTavu_NetDecorderConfigV3& e)
{
    return secretKeyPrefix("source", lDeviceID) + QByteArray::number(nBlock) + '/' + QByteArray::number(nEntry) + '\n' +
           boundedField(e.szDevIP, int(sizeof e.szDevIP)) + '\n' + QByteArray::number(e.nPort) + '\n' +
           QByteArray::number(e.nProtocol);
}

QByteArray accountKey(long lDeviceID, int nIndex, const tagTavu_UserAccountInfo& a)
{
    return secretKeyPrefix("account", lDeviceID) + QByteArray::number(nIndex) + '\n' + boundedField(a.szName, int(sizeof a.szName));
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

// Where a connected device's login sits in a named configuration: the path to its "DevInfo" and the
// device it names.
QByteArray devInfoKey(long lDeviceID, const QByteArray& name, const QByteArray& path, const KestoJson::Value& info)
{
    return secretKeyPrefix("named", lDeviceID) + name + '\n' + path + '\n' + jsonText(jsonMember(info, "IPAddress")) + '\n' +
           QByteArray::number(CJsonAnswer::toInt64(jsonMember(info, "Port"))) + '\n' + jsonText(jsonMember(info, "Protocol"));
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
                           keepSecret(devInfoKey(lDeviceID, name, path, info), secret.data(), int(secret.size()));
                           OPENSSL_cleanse(&secret[0], secret.size());
                           OPENSSL_cleanse(text + start + 1, size_t(limit - start - 1));
                           std::memset(text + start + 1, ' ', size_t(limit - start - 1));
                           text[start + 1] = '"';
                       });
    }
    // An answer whose passwords cannot be told apart is not handed on at all.
    if (whole)
        OPENSSL_cleanse(text, size_t(request.nOutSize));
}

} // namespace

void CConfigSecrets::withhold(long lDeviceID, int nCommand, char* pRecord, int nLength)
{
    if (!pRecord || nLength <= 0)
        return;
    switch (nCommand) {
    case Tavu_Cfg_DigitalChannels:
        if (nLength < int(sizeof(DigitalAll)) || CDevicePasswords::mayRead())
            return;
        for (int b = 0; b < kDigitalBlocks; ++b) {
            for (int e = 0; e < kDigitalEntries; ++e) {
                auto& entry = reinterpret_cast<DigitalAll*>(pRecord)->stChannel[b].stConfig[e];
                if (!anyByteSet(entry.szPassword, int(sizeof entry.szPassword)))
                    continue;
                keepSecret(sourceKey(lDeviceID, b, e, entry), entry.szPassword,
                     int(qstrnlen(entry.szPassword, sizeof entry.szPassword)));
                OPENSSL_cleanse(entry.szPassword, sizeof entry.szPassword);
            }
        }
        return;
    case Tavu_Cfg_UserManager:
    case Tavu_Cfg_UserInfo:
        if (nLength < int(sizeof(tagTavu_UserManageInfo)) || CDevicePasswords::mayRead())
            return;
        for (int i = 0; i < kDeviceAccounts; ++i) {
            auto& account = reinterpret_cast<tagTavu_UserManageInfo*>(pRecord)->userList[i];
            if (!anyByteSet(account.szPassword, int(sizeof account.szPassword)))
                continue;
            keepSecret(accountKey(lDeviceID, i, account), account.szPassword,
                 int(qstrnlen(account.szPassword, sizeof account.szPassword)));
            OPENSSL_cleanse(account.szPassword, sizeof account.szPassword);
        }
        return;
    case Tavu_Cfg_Json:
        if (nLength >= int(sizeof(tagTavu_JsonConfigRequest)) && !CDevicePasswords::mayRead())
            withholdNamed(lDeviceID, pRecord);
        return;
    default:
        return;
    }
}

CConfigSecrets::CConfigSecrets(long lDeviceID, int nCommand, char* pRecord, int nSize)
    : m_pSend(pRecord)
{
    if (!pRecord || nSize <= 0)
        return;
    const bool digital = nCommand == Tavu_Cfg_DigitalChannels && nSize == int(sizeof(DigitalAll));
    const bool accounts = (nCommand == Tavu_Cfg_UserManager || nCommand == Tavu_Cfg_UserInfo) &&
                          nSize == int(sizeof(tagTavu_UserManageInfo));
    const bool named = nCommand == Tavu_Cfg_Json && nSize >= int(sizeof(tagTavu_JsonConfigRequest));
    if ((!digital && !accounts && !named) || CDevicePasswords::mayRead())
        return;

    if (digital) {
        m_copy = QByteArray(pRecord, nSize);
        for (int b = 0; b < kDigitalBlocks; ++b) {
            for (int e = 0; e < kDigitalEntries; ++e) {
                auto& entry = reinterpret_cast<DigitalAll*>(m_copy.data())->stChannel[b].stConfig[e];
                if (entry.szPassword[0] == '\0' && entry.szDevIP[0] != '\0')
                    keptSecretInto(sourceKey(lDeviceID, b, e, entry), entry.szPassword, int(sizeof entry.szPassword));
            }
        }
        m_pSend = m_copy.data();
        return;
    }
    if (accounts) {
        m_copy = QByteArray(pRecord, nSize);
        for (int i = 0; i < kDeviceAccounts; ++i) {
            auto& account = reinterpret_cast<tagTavu_UserManageInfo*>(m_copy.data())->userList[i];
            if (account.szPassword[0] == '\0' && account.szName[0] != '\0')
                keptSecretInto(accountKey(lDeviceID, i, account), account.szPassword, int(sizeof account.szPassword));
        }
        m_pSend = m_copy.data();
        return;
    }

    tagTavu_JsonConfigRequest request;
    std::memcpy(&request, pRecord, sizeof request);
    if (!request.pInJson || request.nInLen <= 0)
        return;
    const int length = int(qstrnlen(request.pInJson, uint(request.nInLen)));
    KestoJson::Value root;
    if (!CJsonAnswer::read(request.pInJson, length, &root))
        return;
    const QByteArray name = requestName(request);
    bool restored = false;
    forEachDevInfo(namedValue(root, name.toStdString()), QByteArray(),
                   [&](const QByteArray& path, KestoJson::Value& info) {
                       const KestoJson::Value& password = jsonMember(info, kPassWord);
                       if (!password.isString() || !password.asString().empty() || jsonText(jsonMember(info, "IPAddress")).isEmpty())
                           return;
                       QMutexLocker lock(&keptMutex());
                       const auto it = keptSecrets().constFind(devInfoKey(lDeviceID, name, path, info));
                       if (it == keptSecrets().constEnd())
                           return;
                       info[kPassWord] = it->toStdString();
                       restored = true;
                   });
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
