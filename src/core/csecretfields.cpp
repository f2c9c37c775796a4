#include "core/csecretfields.h"

#include <QHash>

#include <cstddef>

namespace {

using Field = CSecretFields::Field;
using Fields = std::vector<Field>;

template <size_t N>
QByteArray text(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, uint(N))));
}

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// The field password of entry, which names identity.
template <typename Entry, size_t N>
Field fieldOf(Entry& entry, char (&password)[N], QByteArray identity, QByteArray place, QByteArray user)
{
    Field f;
    f.password = password;
    f.width = int(N);
    f.identity = std::move(identity);
    f.place = std::move(place);
    f.user = std::move(user);
    // Everything of the entry but the password.
    const char* begin = reinterpret_cast<const char*>(&entry);
    const size_t before = size_t(password - begin);
    f.rest = qHashBits(password + N, sizeof(Entry) - before - N, qHashBits(begin, before));
    return f;
}

template <typename Record>
Record& as(char* p)
{
    return *reinterpret_cast<Record*>(p);
}

template <typename Array>
constexpr int countOf(const Array& a)
{
    return int(sizeof a / sizeof a[0]);
}

// A digital channel's source: the device it logs in to, by address (or serial number or MAC text),
// port and protocol.
void digitalChannels(char* p, Fields* out)
{
    auto& all = as<tagTavu_NetDecorderConfigAll_V3>(p);
    for (int b = 0; b < countOf(all.stChannel); ++b) {
        for (auto& e : all.stChannel[b].stConfig) {
            out->push_back(fieldOf(e, e.szPassword, CSecretFields::identity({text(e.szDevIP)}, {e.nPort, e.nProtocol}),
                                   number(b), text(e.szUserName)));
        }
    }
}

// A device account: its name.
void accounts(char* p, Fields* out)
{
    auto& info = as<tagTavu_UserManageInfo>(p);
    for (auto& a : info.userList)
        out->push_back(fieldOf(a, a.szPassword, CSecretFields::identity({text(a.szName)}, {}), QByteArray(), QByteArray()));
}

// The services: the server and the account at it.
void registration(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetDASConfig>(p);
    out->push_back(fieldOf(c, c.szPassword,
                           CSecretFields::identity({text(c.szServerAddr), text(c.szUserName), text(c.szSerialNo)}, {c.nPort}),
                           QByteArray(), text(c.szUserName)));
}

void email(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetEmailConfig>(p);
    out->push_back(fieldOf(c, c.szPassword, CSecretFields::identity({text(c.szServer), text(c.szUserName)}, {c.nPort}),
                           QByteArray(), text(c.szUserName)));
}

void ftp(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetFTPConfig>(p);
    out->push_back(fieldOf(c, c.szPassword, CSecretFields::identity({text(c.szServer), text(c.szUserName)}, {c.nPort}),
                           QByteArray(), text(c.szUserName)));
}

// One account per DDNS service slot, named by the slot's service type.
void ddns(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetDDNSConfig>(p);
    for (int i = 0; i < countOf(c.stEntry); ++i) {
        auto& e = c.stEntry[i];
        out->push_back(fieldOf(e, e.szPassword,
                               CSecretFields::identity({text(c.szTypeName[i]), text(e.szDomain), text(e.szUserName)}, {}),
                               number(i), text(e.szUserName)));
    }
}

void pppoe(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetPPPoEConfig>(p);
    out->push_back(fieldOf(c, c.szPassword, CSecretFields::identity({text(c.szUserName)}, {}), QByteArray(),
                           text(c.szUserName)));
}

void arsp(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetARSPConfig>(p);
    for (int i = 0; i < countOf(c.stEntry); ++i) {
        auto& e = c.stEntry[i];
        out->push_back(fieldOf(
            e, e.szPassword,
            CSecretFields::identity({text(e.szServerType), text(e.szServer), text(e.szUserName)}, {e.nPort}), number(i),
            text(e.szUserName)));
    }
}

void mobileData(char* p, Fields* out)
{
    auto& c = as<tagTavu_Net3GConfig>(p);
    out->push_back(fieldOf(c, c.szPassword,
                           CSecretFields::identity({text(c.szAPN), text(c.szDialNum), text(c.szUserName)}, {}),
                           QByteArray(), text(c.szUserName)));
}

// The key of the wireless network of that name.
void wifi(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetWifiConfig>(p);
    out->push_back(fieldOf(c, c.szPassword, CSecretFields::identity({text(c.szSSID)}, {}), QByteArray(), QByteArray()));
}

void domainServer(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetDomainServerConfig>(p);
    out->push_back(fieldOf(c, c.szPassword,
                           CSecretFields::identity({text(c.szServerName), text(c.szUserName)}, {c.nPort}),
                           QByteArray(), text(c.szUserName)));
}

void platform(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetLocalSDKPlatformConfig>(p);
    out->push_back(fieldOf(
        c, c.szPassword,
        CSecretFields::identity({text(c.szNetService), text(c.szID), text(c.szUserName)}, {qint64(c.dwIP), c.nPort}),
        QByteArray(), text(c.szUserName)));
}

// The registration of this device (its number) with a SIP platform.
void sipPlatform(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetSPVMNConfig>(p);
    out->push_back(fieldOf(c, c.szRegPassword,
                           CSecretFields::identity({text(c.szServerIP), text(c.szServerSerialNo),
                                                    text(c.szServerDomain), text(c.szDeviceNo)},
                                                   {c.wServerPort}),
                           QByteArray(), text(c.szDeviceNo)));
}

// The VPN server, by name or by address as its mode says, and the account at it.
void vpn(char* p, Fields* out)
{
    auto& c = as<tagTavu_NetVPNConfig>(p);
    const QByteArray server = c.bServerNameMode ? text(c.szServerName) : c.dwIP ? number(c.dwIP) : QByteArray();
    out->push_back(fieldOf(c, c.szPassword,
                           CSecretFields::identity({server, text(c.szUserName)}, {c.bServerNameMode ? 1 : 0, c.nPort}),
                           QByteArray(), text(c.szUserName)));
}

using Collect = void (*)(char*, Fields*);

struct Entry {
    int command;
    CSecretFields::Kind kind;
    Collect collect;
};

template <typename Record>
constexpr CSecretFields::Kind kind(const char* name, tagTavu_UserRight right)
{
    return {name, right, int(sizeof(Record))};
}

constexpr tagTavu_UserRight kManager = Tavu_Right_DeviceManager;
constexpr tagTavu_UserRight kConfig = Tavu_Right_DeviceConfig;

const Entry kEntries[] = {
    {Tavu_Cfg_DigitalChannels, kind<tagTavu_NetDecorderConfigAll_V3>("sources", kManager), digitalChannels},
    {Tavu_Cfg_UserManager, kind<tagTavu_UserManageInfo>("accounts", kManager), accounts},
    {Tavu_Cfg_UserInfo, kind<tagTavu_UserManageInfo>("accounts", kManager), accounts},
    {Tavu_Cfg_NetDAS, kind<tagTavu_NetDASConfig>("registration", kConfig), registration},
    {Tavu_Cfg_NetEmail, kind<tagTavu_NetEmailConfig>("email", kConfig), email},
    {Tavu_Cfg_NetEmailTest, kind<tagTavu_NetEmailConfig>("email", kConfig), email},
    {Tavu_Cfg_NetFtp, kind<tagTavu_NetFTPConfig>("ftp", kConfig), ftp},
    {Tavu_Cfg_NetFtpTest, kind<tagTavu_NetFTPConfig>("ftp", kConfig), ftp},
    {Tavu_Cfg_NetDDNS, kind<tagTavu_NetDDNSConfig>("ddns", kConfig), ddns},
    {Tavu_Cfg_NetDDNSRegister, kind<tagTavu_NetDDNSConfig>("ddns", kConfig), ddns},
    {Tavu_Cfg_NetPPPoE, kind<tagTavu_NetPPPoEConfig>("pppoe", kConfig), pppoe},
    {Tavu_Cfg_NetARSP, kind<tagTavu_NetARSPConfig>("arsp", kConfig), arsp},
    {Tavu_Cfg_NetMobileData, kind<tagTavu_Net3GConfig>("mobile", kConfig), mobileData},
    {Tavu_Cfg_NetWifi, kind<tagTavu_NetWifiConfig>("wifi", kConfig), wifi},
    {Tavu_Cfg_NetDomainServer, kind<tagTavu_NetDomainServerConfig>("domain", kConfig), domainServer},
    {Tavu_Cfg_NetLocalSDKPlatform, kind<tagTavu_NetLocalSDKPlatformConfig>("platform", kConfig), platform},
    {Tavu_Cfg_NetSPVMN, kind<tagTavu_NetSPVMNConfig>("sip", kConfig), sipPlatform},
    {Tavu_Cfg_NetVPN, kind<tagTavu_NetVPNConfig>("vpn", kConfig), vpn},
};

const Entry* entryOf(int nCommand)
{
    for (const Entry& e : kEntries) {
        if (e.command == nCommand)
            return &e;
    }
    return nullptr;
}

} // namespace

const CSecretFields::Kind* CSecretFields::kindOf(int nCommand)
{
    const Entry* e = entryOf(nCommand);
    return e ? &e->kind : nullptr;
}

std::vector<CSecretFields::Field> CSecretFields::fields(int nCommand, char* pRecord)
{
    Fields out;
    const Entry* e = entryOf(nCommand);
    if (e && pRecord)
        e->collect(pRecord, &out);
    return out;
}

QByteArray CSecretFields::identity(std::initializer_list<QByteArray> texts, std::initializer_list<qint64> numbers)
{
    QByteArray out;
    bool named = false;
    // Each part with its length in front, so that no two lists of parts read alike.
    for (const QByteArray& t : texts) {
        named = named || !t.isEmpty();
        out += QByteArray::number(t.size()) + ':' + t;
    }
    if (!named)
        return QByteArray();
    for (qint64 n : numbers)
        out += '#' + QByteArray::number(n);
    return out;
}
