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

// The sources of the digital channels, one block per channel: each logs in to a device, by address
// (or serial number or MAC text), port and protocol, with an account of that device.
void sourceBlocks(tagTavu_DigitalChannelBlock* blocks, int count, Fields* out)
{
    for (int b = 0; b < count; ++b) {
        for (auto& e : blocks[b].stConfig) {
            const QByteArray device = CSecretFields::identity({text(e.szDevIP)}, {e.nPort, e.nProtocol});
            out->push_back(fieldOf(e, e.szPassword, CSecretFields::account(device, text(e.szUserName)), number(b),
                                   text(e.szUserName)));
        }
    }
}

void digitalChannels(char* p, Fields* out)
{
    auto& all = as<tagTavu_NetDecorderConfigAll_V3>(p);
    sourceBlocks(all.stChannel, countOf(all.stChannel), out);
}

// The channel titles carry the digital channels' sources for the channel name dialog, their
// passwords too.
void channelTitles(char* p, Fields* out)
{
    auto& c = as<tagTavu_ChannelTitleConfig>(p);
    constexpr int kBlocks = int(sizeof c.byDecoderConfig / sizeof(tagTavu_DigitalChannelBlock));
    static_assert(sizeof c.byDecoderConfig == kBlocks * sizeof(tagTavu_DigitalChannelBlock), "whole blocks");
    static_assert(offsetof(tagTavu_ChannelTitleConfig, byDecoderConfig) % alignof(tagTavu_DigitalChannelBlock) == 0,
                  "aligned blocks");
    sourceBlocks(reinterpret_cast<tagTavu_DigitalChannelBlock*>(c.byDecoderConfig), kBlocks, out);
}

// A device account: its name.
void accounts(char* p, Fields* out)
{
    auto& info = as<tagTavu_UserManageInfo>(p);
    for (auto& a : info.userList)
        out->push_back(fieldOf(a, a.szPassword, CSecretFields::identity({text(a.szName)}, {}), QByteArray(), QByteArray()));
}

// The security questions of the device's accounts: each answer belongs to its question, and the
// reserved contact to the kind of contact it is and to the way the verification code is delivered.
// Like the account passwords, they let whoever knows them reset the device's password.
// The record holds one contact: a contact of one kind sent with the other empties the other, and a
// contact asked back under another delivery than the device's gets nothing (choosing delivery
// through the app empties the contact).
void securityQuestions(char* p, Fields* out)
{
    auto& c = as<tagTavu_SafeQuestionInfo>(p);
    for (int i = 0; i < countOf(c.stAnswer); ++i) {
        auto& a = c.stAnswer[i];
        out->push_back(fieldOf(a, a.szAnswer, CSecretFields::identity({"answer"}, {a.nQuestionIndex}), number(i),
                               QByteArray()));
    }
    Field email = fieldOf(c, c.szSafeEmail, CSecretFields::identity({"e-mail"}, {c.nVerifyType}), QByteArray(),
                          QByteArray());
    Field phone = fieldOf(c, c.szPhoneNum, CSecretFields::identity({"phone"}, {c.nVerifyType}), QByteArray(),
                          QByteArray());
    email.cleared = c.szPhoneNum[0] != '\0';
    phone.cleared = c.szSafeEmail[0] != '\0';
    out->push_back(email);
    out->push_back(phone);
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
constexpr CSecretFields::Kind kind(tagTavu_UserRight right, int readCommand)
{
    return {right, int(sizeof(Record)), readCommand};
}

constexpr tagTavu_UserRight kManager = Tavu_Right_DeviceManager;
constexpr tagTavu_UserRight kConfig = Tavu_Right_DeviceConfig;

const Entry kEntries[] = {
    {Tavu_Cfg_DigitalChannels,
     kind<tagTavu_NetDecorderConfigAll_V3>(kManager, Tavu_Cfg_DigitalChannels), digitalChannels},
    {Tavu_Cfg_ChannelTitle, kind<tagTavu_ChannelTitleConfig>(kManager, Tavu_Cfg_ChannelTitle),
     channelTitles},
    {Tavu_Cfg_UserManager, kind<tagTavu_UserManageInfo>(kManager, Tavu_Cfg_UserManager), accounts},
    {Tavu_Cfg_UserInfo, kind<tagTavu_UserManageInfo>(kManager, Tavu_Cfg_UserManager), accounts},
    {Tavu_Cfg_UserGroup, kind<tagTavu_SafeQuestionInfo>(kManager, Tavu_Cfg_UserGroup),
     securityQuestions},
    {Tavu_Cfg_NetDAS, kind<tagTavu_NetDASConfig>(kConfig, Tavu_Cfg_NetDAS), registration},
    {Tavu_Cfg_NetEmail, kind<tagTavu_NetEmailConfig>(kConfig, Tavu_Cfg_NetEmail), email},
    {Tavu_Cfg_NetEmailTest, kind<tagTavu_NetEmailConfig>(kConfig, Tavu_Cfg_NetEmail), email},
    {Tavu_Cfg_NetFtp, kind<tagTavu_NetFTPConfig>(kConfig, Tavu_Cfg_NetFtp), ftp},
    {Tavu_Cfg_NetFtpTest, kind<tagTavu_NetFTPConfig>(kConfig, Tavu_Cfg_NetFtp), ftp},
    {Tavu_Cfg_NetDDNS, kind<tagTavu_NetDDNSConfig>(kConfig, Tavu_Cfg_NetDDNS), ddns},
    {Tavu_Cfg_NetDDNSRegister, kind<tagTavu_NetDDNSConfig>(kConfig, Tavu_Cfg_NetDDNS), ddns},
    {Tavu_Cfg_NetPPPoE, kind<tagTavu_NetPPPoEConfig>(kConfig, Tavu_Cfg_NetPPPoE), pppoe},
    {Tavu_Cfg_NetARSP, kind<tagTavu_NetARSPConfig>(kConfig, Tavu_Cfg_NetARSP), arsp},
    {Tavu_Cfg_NetMobileData, kind<tagTavu_Net3GConfig>(kConfig, Tavu_Cfg_NetMobileData), mobileData},
    {Tavu_Cfg_NetWifi, kind<tagTavu_NetWifiConfig>(kConfig, Tavu_Cfg_NetWifi), wifi},
    {Tavu_Cfg_NetDomainServer, kind<tagTavu_NetDomainServerConfig>(kConfig, Tavu_Cfg_NetDomainServer),
     domainServer},
    {Tavu_Cfg_NetLocalSDKPlatform,
     kind<tagTavu_NetLocalSDKPlatformConfig>(kConfig, Tavu_Cfg_NetLocalSDKPlatform), platform},
    {Tavu_Cfg_NetSPVMN, kind<tagTavu_NetSPVMNConfig>(kConfig, Tavu_Cfg_NetSPVMN), sipPlatform},
    {Tavu_Cfg_NetVPN, kind<tagTavu_NetVPNConfig>(kConfig, Tavu_Cfg_NetVPN), vpn},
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

QByteArray CSecretFields::account(const QByteArray& device, const QByteArray& user)
{
    if (device.isEmpty())
        return device;
    return device + '@' + QByteArray::number(user.size()) + ':' + user;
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
