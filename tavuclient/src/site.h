// The simulated site: the devices that answer on the simulated network, the alarm timer settings
// and the newest client version the update check reports. The built-in site is replaced by the
// site file (JSON) when it exists. Address changes made through the library (ModifyIPWithoutLogin)
// are kept in the state database, never written back into the site file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <mutex>
#include <vector>

namespace tavusim {

// One device of the site as it answers a login or a LAN search.
struct SiteDevice {
    QByteArray searchId;    // unique per site device
    long long key = 0;      // what the device's kept state is filed under (siteDeviceKey of searchId)
    QByteArray name;
    QByteArray ip;          // IPv4 text
    QByteArray mask;
    QByteArray gateway;
    QByteArray ipv6;
    QByteArray ipv6Mask;
    QByteArray ipv6Gateway;
    QByteArray mac;
    QByteArray serial;      // serial number, also the cloud ID
    QByteArray uuid;
    QByteArray user = "admin";
    QByteArray password;
    QByteArray version = "V4.03.R11.00000001.10001.130200";
    QList<QByteArray> channelNames; // optional; missing names are generated
    int port = 34567;
    int vendor = 0;
    int devType = 2;
    int channels = 1;
    int extChannels = 0;
    int alarmIn = 0;
    int alarmOut = 0;
    int connections = 1;
    bool ptz = false;
    bool reachable = true;  // false: the device neither answers logins nor searches
    // Devices of the built-in site still answer the factory account ("admin" without a password),
    // the one the client proposes for found devices; a site file's devices take only their own.
    bool acceptsFactoryPassword = false;

    bool accepts(const QByteArray& loginUser, const QByteArray& loginPassword) const
    {
        return loginUser == user && (loginPassword == password || (acceptsFactoryPassword && loginPassword.isEmpty()));
    }
};

class Site
{
public:
    static Site& instance();

    // Builds the built-in site, replaces it by the site file when that exists and is usable, then
    // applies the address changes stored in the state database. Called by the library's start.
    void load();

    std::vector<SiteDevice> devices() const;
    bool findByAddress(const QByteArray& ip, int port, SiteDevice* out) const;
    bool findBySearchId(const QByteArray& searchId, SiteDevice* out) const;
    // Matches a serial text as the client passes it: the whole text or the part before the first
    // "_" equal to the device's serial (cloud ID) or UUID.
    bool findBySerial(const QByteArray& serial, SiteDevice* out) const;

    // Changes the address of a site device and stores the change. Returns a result code.
    int modifyAddress(const QByteArray& searchId, const QByteArray& ip, int port, const QByteArray& mask,
                      const QByteArray& gateway);

    int alarmIntervalMs() const;
    QList<int> alarmKinds() const;
    int alarmDurationMs() const;
    int vendorCap() const;
    QByteArray newestVersion() const;
    QByteArray updateInfo() const;
    QByteArray whatsNew() const;

    // The built-in site (also used by tests to know what to expect).
    static std::vector<SiteDevice> builtInDevices();

private:
    Site() = default;
    void loadFile(const QString& path);
    void applyStoredAddresses();

    mutable std::mutex m_mutex;
    std::vector<SiteDevice> m_devices;
    int m_alarmIntervalMs = 20000;
    int m_alarmDurationMs = 5000;
    QList<int> m_alarmKinds;
    int m_vendorCap = 2;
    QByteArray m_newestVersion;
    QByteArray m_updateInfo;
    QByteArray m_whatsNew;
};

// Implemented by the devices family: whether an added device is this site device, and the news that
// a site device left an address (added devices bound to it log in again).
bool isSiteDeviceAdded(const SiteDevice& device);
// The site device an added device reaches (by its address, or its serial for a cloud or UUID
// login); false when it reaches none.
bool siteDeviceOf(long lDeviceID, SiteDevice* out);
void siteAddressChanged(const QByteArray& oldIp, int oldPort);

// The name of a device's channel (of a site device, when known) with nAnalog analogue channels: the
// name the site gives it, else "Camera 01" for an analogue channel and "IP Camera 01" for a digital
// one, numbered among the digital channels.
QByteArray siteChannelName(const SiteDevice* site, int nAnalog, int nChannel);

// The number a site device's kept state is filed under: made from its search id alone, so that it
// stays the same across starts, site files and address changes (positive, never 0).
long long siteDeviceKey(const QByteArray& searchId);

// Writes text into a fixed char array: cut to width - 1 bytes on a character boundary of the local
// 8-bit encoding, zero-terminated, the rest of the array zeroed.
void putText(char* dst, std::size_t width, const QByteArray& text);
// Reads a fixed char array up to its terminator or its width.
QByteArray getText(const char* src, std::size_t width);
// True for a dotted IPv4 address text (four numbers 0 to 255).
bool isIPv4(const QByteArray& text);

} // namespace tavusim
