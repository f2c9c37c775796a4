/*
 * Builds the registration and notification records a simulated device starts with, and plays the
 * free DDNS service that grants, refuses and removes names. Each default function fills one struct
 * on the stack, some of its fields chosen by the device's type, name or address, and passes it to
 * put with the caller's record; these functions share no state and can run in any order.
 * netDDNSRegister does keep state: a map from domain to device, held in memory behind a mutex,
 * which it checks and changes under one lock before it stores the device's status record.
 */
#include "netregdefaults.h"
#include "recordbytes.h"
#include "netdiag.h"

#include "TavuClient.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace tavusim {

namespace {

// A serial number derived from the device's address, stable across runs.
QByteArray serialOf(const DeviceState& device)
{
    // The checksum has 16 bits, so it gives at most four hex digits and the padding to eight
    // always adds zeros: type 1 with checksum 0x3fa becomes KS1000003FA. Devices of the same type
    // and address get the same serial.
    const QByteArray digits = QByteArray::number(qChecksum(device.ip.constData(), uint(device.ip.size())), 16);
    return QByteArray("KS") + QByteArray::number(device.nDevType) + digits.rightJustified(8, '0').toUpper();
}

} // namespace

void netDASDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetDASConfig>();
    // Cameras register with the site's access server; recorders are reached directly.
    cfg.bEnable = device.nDevType == Tavu_DevType_IPC ? 1 : 0;
    // The server and login are filled in for every type, so a recorder's record names them too
    // while its switch is off.
    copyText(cfg.szServerAddr, "das.example.net");
    cfg.nPort = 15000;
    copyText(cfg.szUserName, "device");
    copyText(cfg.szPassword, "das-pass");
    copyText(cfg.szSerialNo, serialOf(device));
    put(cfg, record);
}

void netEmailDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetEmailConfig>();
    cfg.bEnable = 1;
    copyText(cfg.szServer, "smtp.example.net");
    cfg.nSSLType = 1;
    cfg.nPort = 465;
    copyText(cfg.szUserName, "alarms");
    copyText(cfg.szPassword, "mail-pass");
    copyText(cfg.szSender, "alarms@example.net");
    copyText(cfg.szRecipient, "guard@example.net");
    copyText(cfg.szSubject, "Alarm from " + device.name);
    put(cfg, record);
}

void netFTPDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetFTPConfig>();
    // Cameras upload their snapshots; recorders keep them on disk.
    cfg.bEnable = device.nDevType == Tavu_DevType_IPC ? 1 : 0;
    copyText(cfg.szServer, "ftp.example.net");
    cfg.nPort = 21;
    copyText(cfg.szUserName, "upload");
    copyText(cfg.szPassword, "ftp-pass");
    copyText(cfg.szRemotePath, "/snapshots/" + device.name);
    cfg.nMaxFileLen = 128;
    put(cfg, record);
}

void netIPFilterDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetIPFiliterConfig>();
    // Addresses are stored with the first octet in the lowest byte.
    auto address = [](unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
        const unsigned char bytes[4] = {a, b, c, d};
        unsigned int out = 0;
        std::memcpy(&out, bytes, sizeof out);
        return out;
    };
    // Every type other than a camera starts with the filter on, decoders included.
    cfg.bEnable = device.nDevType == Tavu_DevType_IPC ? 0 : 1;
    cfg.dwBannedIP[0] = address(192, 168, 1, 66);
    cfg.dwBannedIP[1] = address(10, 20, 30, 40);
    cfg.dwTrustIP[0] = address(192, 168, 1, 2);
    put(cfg, record);
}

void netARSPDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetARSPConfig>();
    // Two server types offered; the remaining entries are gaps.
    const char* const kTypes[5] = {"ARSP", "None", "NanRui", "None", "None"};
    for (int i = 0; i < 5; ++i) {
        tagTavu_NetARSPEntry& e = cfg.stEntry[i];
        copyText(e.szServerType, kTypes[i]);
        e.nInterval = 10;
        // Ports follow the position in the table, gaps included, so the third entry gets 15963.
        e.nPort = 15961 + i;
        copyText(e.szServer, "192.168.1.200");
        copyText(e.szUserName, "admin");
    }
    cfg.stEntry[0].bEnable = device.nDevType == Tavu_DevType_IPC ? 0 : 1;
    copyText(cfg.stEntry[0].szPassword, "arsp-pass");
    put(cfg, record);
}

void netAlarmCenterDefault(const DeviceState&, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetAlarmCenterConfig>();
    const char* const kProtocols[5] = {"CID", "NONE", "SIA", "NONE", "XML"};
    for (int i = 0; i < 5; ++i) {
        tagTavu_NetAlarmCenterEntry& e = cfg.stEntry[i];
        copyText(e.szProtocol, kProtocols[i]);
        copyText(e.szServer, "192.168.1.250");
        // Numbered by position as well: the entries run from 7200 to 7204, whatever their
        // protocol.
        e.nPort = 7200 + i;
        e.bAlarmReport = 1;
    }
    cfg.stEntry[0].bEnable = 1;
    put(cfg, record);
}

namespace {

// Domains the free service already hands out to others, and those this simulation registered.
const char* const kTakenDomains[] = {"camera", "office", "demo"};
const QByteArray kFreeSuffix = ".ravelddns.net";
std::mutex g_ddnsMutex;
// Maps each registered name to the device holding it. The reference is to shared data, so a caller
// must hold g_ddnsMutex for as long as it uses the map or an iterator into it.
std::map<QByteArray, long>& ddnsOwners()
{
    static std::map<QByteArray, long> owners;
    return owners;
}

bool validFreeDomain(const QByteArray& domain)
{
    // The length is counted without the suffix. "gate1" passes; "ab" is too short, and "Gate1" and
    // "my-cam" fail on the capital and the hyphen.
    if (domain.size() < 3 || domain.size() > 16)
        return false;
    return std::all_of(domain.begin(), domain.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

} // namespace

void netDDNSDefault(const DeviceState& device, int, QByteArray* record)
{
    auto cfg = zeroed<tagTavu_NetDDNSConfig>();
    // Recorders name three services, one of them the free one; cameras leave the list empty and
    // register with the free service only.
    if (device.nDevType != Tavu_DevType_IPC) {
        cfg.nTypeCount = 3;
        copyText(cfg.szTypeName[0], "Ravel DDNS");
        copyText(cfg.szTypeName[1], "HostLink");
        copyText(cfg.szTypeName[2], "NameCast");
        // Filling this record claims no name in the owner map; only netDDNSRegister does that.
        cfg.stEntry[0].bEnable = 1;
        copyText(cfg.stEntry[0].szDomain, "frontoffice");
        copyText(cfg.stEntry[1].szDomain, "site7.hostlink.org");
        copyText(cfg.stEntry[1].szUserName, "site7");
        copyText(cfg.stEntry[1].szPassword, "hl-secret");
        copyText(cfg.stEntry[2].szDomain, "branch.namecast.net");
        copyText(cfg.stEntry[2].szUserName, "branch");
    }
    put(cfg, record);
}

int netDDNSRegister(long lDeviceID, int nChannel, const QByteArray& record)
{
    // A longer record is accepted and only its leading struct is read.
    if (record.size() < int(sizeof(tagTavu_NetDDNSConfig)))
        return -901;
    tagTavu_NetDDNSConfig cfg;
    std::memcpy(&cfg, record.constData(), sizeof cfg);
    const tagTavu_NetDDNSEntry& entry = cfg.stEntry[0];
    // The bounded length keeps the read inside the field even when the name fills it without a
    // terminator.
    const QByteArray domain(entry.szDomain, int(qstrnlen(entry.szDomain, sizeof entry.szDomain)));

    auto status = zeroed<tagTavu_NetDDNSStatus>();
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(g_ddnsMutex);
        auto& owners = ddnsOwners();
        // The map is keyed by name, so finding a device's own entry takes a scan by value. The
        // first match is enough, because a device never holds more than one name.
        auto own = std::find_if(owners.begin(), owners.end(), [&](const auto& o) { return o.second == lDeviceID; });
        // Only the lowest bit counts as the switch. A removal goes by the device alone and ignores
        // the name sent with it.
        if (!(entry.bEnable & 1)) {
            if (own == owners.end())
                return -701;
            owners.erase(own);
            result = -601;
        } else if (!validFreeDomain(domain)) {
            return -901;
        } else {
            const bool reserved = std::any_of(std::begin(kTakenDomains), std::end(kTakenDomains),
                                              [&](const char* taken) { return domain == taken; });
            auto holder = owners.find(domain);
            if (reserved || (holder != owners.end() && holder->second != lDeviceID))
                return -907;
            // For a device holding "gate1", sending "gate1" again gives -908, while "gate2" gives
            // -909 and frees "gate1" for others; a device holding nothing gets -910.
            if (own != owners.end() && own->first == domain) {
                result = -908;
            } else {
                // The result is chosen before the erase, which invalidates own. Erasing before the
                // insert keeps it to one name per device.
                result = own != owners.end() ? -909 : -910;
                if (own != owners.end())
                    owners.erase(own);
                owners[domain] = lDeviceID;
            }
            copyText(status.szStatusInfo, domain + kFreeSuffix);
            status.bConnected = 1;
        }
    }
    // Reached only when a name was created, updated, replaced or removed; the refusals return
    // earlier and leave the stored status as it was. The lock is already released here, so the
    // store is not called under it.
    configStoreRecord(lDeviceID, nChannel, Tavu_Cfg_NetDDNSStatus,
                      QByteArray(reinterpret_cast<const char*>(&status), int(sizeof status)));
    return result;
}

} // namespace tavusim
