/*
 * Holds the simulated site: the list of devices that can be found and reached, with alarm timing,
 * a vendor setting and update texts. At library start, load() begins with a built-in list, lets an
 * optional JSON site file override it, lays the addresses kept in the state database over the
 * result and then gives the devices their state keys. Lookups copy a device out under m_mutex, so
 * callers never hold a reference into the list. modifyAddress() changes the list and the database
 * together; where both locks are needed, the store's lock is taken before m_mutex.
 */
#include "site.h"

#include "simcore.h"
#include "sitecameras.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTextCodec>

#include <cstring>

namespace tavusim {

// ---------------------------------------------------------------------------------------------
// Text helpers
// ---------------------------------------------------------------------------------------------
void putText(char* dst, std::size_t width, const QByteArray& text)
{
    // With width 0 there is no room even for the terminator, and width - 1 below would turn
    // negative.
    if (!dst || width == 0)
        return;
    // Zeroing the whole field supplies the terminator, as at most width - 1 bytes are copied, and
    // leaves no old bytes behind a shorter text.
    std::memset(dst, 0, width);
    int n = qMin(static_cast<int>(width) - 1, text.size());
    // An embedded NUL ends the text early, so nothing after it reaches the field, where a reader
    // would stop anyway.
    int term = text.indexOf('\0');
    if (term >= 0 && term < n)
        n = term;
    if (n < text.size() && n > 0) {
        // Do not split a multi-byte character of the local encoding.
        QTextCodec* codec = QTextCodec::codecForLocale();
        if (codec && codec->mibEnum() == 106) { // UTF-8
            // text[n] is the first byte left out. While it is a continuation byte (10xxxxxx), the
            // cut lies inside a character, so n moves back to that character's lead byte. Example:
            // "café" is 5 bytes; with width 5, n starts at 4, on the second byte of "é", and drops
            // to 3, so "caf" is copied.
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
                --n;
        } else if (codec) {
            // Other encodings give no such mark on a byte, so the prefix is decoded again and
            // shortened by one byte until the codec reports neither an unfinished nor an invalid
            // character.
            while (n > 0) {
                // A fresh state for each attempt: a reused one would carry the unfinished bytes of
                // the longer prefix into the next decoding.
                QTextCodec::ConverterState state;
                codec->toUnicode(text.constData(), n, &state);
                if (state.remainingChars == 0 && state.invalidChars == 0)
                    break;
                --n;
            }
        }
    }
    std::memcpy(dst, text.constData(), static_cast<std::size_t>(n));
}

// Reads a fixed-width field that need not be terminated: the length stops at the first NUL or at
// width, whichever comes first. The result is a copy, so src may change or go away afterwards. A
// null src gives a null QByteArray.
QByteArray getText(const char* src, std::size_t width)
{
    if (!src)
        return QByteArray();
    return QByteArray(src, static_cast<int>(qstrnlen(src, static_cast<uint>(width))));
}

// Accepts exactly four dot-separated decimal parts of one to three digits, each at most 255.
// Leading zeros pass, but addresses are compared elsewhere as text, so "010" and "10" count as
// different parts.
bool isIPv4(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 4)
        return false;
    for (const QByteArray& p : parts) {
        if (p.isEmpty() || p.size() > 3)
            return false;
        // Checked by hand because toInt() alone would also take a sign or surrounding spaces.
        for (char c : p)
            if (c < '0' || c > '9')
                return false;
        if (p.toInt() > 255)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Built-in site
// ---------------------------------------------------------------------------------------------
namespace {

// Derives the addresses and ids of a built-in device from its host number, so distinct hosts give
// distinct devices. Host 10 gives a MAC ending in 0a, a serial ending in 1046 (0x1000 + 70) and a
// uuid ending in 206e (0x2000 + 110). The host must stay within 1 to 254 to make a usable address
// and two hex digits.
SiteDevice makeDevice(const char* name, int host, int devType, int channels, int ext, const char* password)
{
    SiteDevice d;
    d.name = name;
    d.ip = QByteArray("192.168.1.") + QByteArray::number(host);
    d.mask = "255.255.255.0";
    d.gateway = "192.168.1.1";
    d.ipv6 = QByteArray("2001:db8::") + QByteArray::number(host, 16);
    d.ipv6Mask = "ffff:ffff:ffff:ffff::";
    d.ipv6Gateway = "2001:db8::1";
    QByteArray h = QByteArray::number(host, 16).rightJustified(2, '0');
    d.mac = "02:1b:7c:00:01:" + h;
    // The MAC in upper case without colons, the same form loadFile() falls back to. State keys are
    // hashed from this id, so changing its form would detach the state already filed for the
    // device.
    d.searchId = "021B7C0001" + h.toUpper();
    d.serial = QByteArray("7c3e90a1d2b4") + QByteArray::number(0x1000 + host * 7, 16);
    d.uuid = QByteArray("5d2f8e61c0a7") + QByteArray::number(0x2000 + host * 11, 16);
    d.password = password;
    d.acceptsFactoryPassword = true;
    d.devType = devType;
    d.channels = channels;
    d.extChannels = ext;
    return d;
}

} // namespace

std::vector<SiteDevice> Site::builtInDevices()
{
    std::vector<SiteDevice> list;

    SiteDevice dvr = makeDevice("Front Office DVR", 10, Tavu_DevType_DVR, 8, 0, "");
    dvr.alarmIn = 4;
    dvr.alarmOut = 1;
    dvr.connections = 2;
    // Only four of the eight channels are named; siteChannelName() makes up the rest, so index 4
    // becomes "Camera 05".
    dvr.channelNames = {"Entrance", "Reception", "Office 1", "Office 2"};
    list.push_back(dvr);

    SiteDevice hvr = makeDevice("Warehouse HVR", 11, Tavu_DevType_HVR, 4, 4, "admin");
    hvr.alarmIn = 4;
    hvr.alarmOut = 2;
    hvr.version = "V4.02.R11.A6380129.10010.040700";
    list.push_back(hvr);

    SiteDevice nvr = makeDevice("Lobby NVR", 12, Tavu_DevType_NVR, 0, 8, "Lobby#2024");
    nvr.alarmIn = 2;
    nvr.alarmOut = 1;
    nvr.connections = 3;
    nvr.version = "V5.00.R02.000529B7.10010.141800";
    list.push_back(nvr);

    SiteDevice gate = makeDevice("Gate PTZ Camera", 20, Tavu_DevType_IPC, 1, 0, "admin");
    gate.ptz = true;
    gate.alarmIn = 1;
    gate.alarmOut = 1;
    gate.version = "V5.00.R02.00030695.10010.346100";
    list.push_back(gate);

    SiteDevice parking = makeDevice("Parking Camera", 21, Tavu_DevType_IPC, 1, 0, "");
    parking.version = "V5.00.R02.00030695.10010.346100";
    list.push_back(parking);

    SiteDevice corridor = makeDevice("Corridor Camera", 22, Tavu_DevType_IPC, 1, 0, "");
    corridor.vendor = 8;
    corridor.version = "V5.10.R01.00035695.10012.247100";
    list.push_back(corridor);

    SiteDevice decoder = makeDevice("Video Wall Decoder", 30, Tavu_DevType_Decoder, 0, 4, "");
    decoder.version = "V4.01.R12.34531104.1000.000000";
    list.push_back(decoder);

    SiteDevice ai = makeDevice("Analytics Box", 40, Tavu_DevType_AIBox, 0, 8, "admin");
    ai.alarmIn = 2;
    ai.alarmOut = 2;
    ai.version = "V1.02.R04.AI000512.10000.220300";
    list.push_back(ai);

    return list;
}

Site& Site::instance()
{
    static Site site;
    return site;
}

// Resets everything to the built-in values first, so that a repeated start keeps nothing of an
// earlier site file. Needs the state database open. A site file path that names no file leaves the
// built-in site in place without a warning.
void Site::load()
{
    {
        // Held only for this block: loadFile() and applyStoredAddresses() lock m_mutex themselves,
        // and a std::mutex locked twice by one thread deadlocks.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devices = builtInDevices();
        m_alarmIntervalMs = 20000;
        m_alarmDurationMs = 5000;
        m_alarmKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; // every kind a device raises
        m_vendorCap = 2;
        m_newestVersion.clear();
        m_updateInfo.clear();
        m_whatsNew.clear();
    }
    QString path = Core::instance().siteFile();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        loadFile(path);

    {
        std::lock_guard<std::recursive_mutex> store(Core::instance().storeMutex());
        sqlite3_exec(Core::instance().db(),
                     "CREATE TABLE IF NOT EXISTS site_address (search_id TEXT PRIMARY KEY, ip TEXT, port INTEGER, "
                     "mask TEXT, gateway TEXT)",
                     nullptr, nullptr, nullptr);
    }
    // Runs after the site file so that an address changed earlier through modifyAddress() wins
    // over the one the file gives.
    applyStoredAddresses();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Keys come last because a site file replaces the whole list with devices that have no key
    // yet. They depend on the search id alone, so a new address does not change them.
    for (SiteDevice& d : m_devices)
        d.key = siteDeviceKey(d.searchId);
}

// Name of a channel counted from 0, with the analog channels first and the network ones after
// them. A name given by the site wins; an empty one counts as not given. With 4 analog channels,
// index 5 falls back to "IP Camera 02". site may be null, which leaves just the fallback names.
QByteArray siteChannelName(const SiteDevice* site, int nAnalog, int nChannel)
{
    if (site && nChannel < site->channelNames.size() && !site->channelNames.at(nChannel).isEmpty())
        return site->channelNames.at(nChannel);
    if (nChannel >= nAnalog)
        return "IP Camera " + QByteArray::number(nChannel - nAnalog + 1).rightJustified(2, '0');
    return "Camera " + QByteArray::number(nChannel + 1).rightJustified(2, '0');
}

// The same id gives the same key in every run, which is how kept state is found again. The key is
// always positive, so it collides neither with 0 (no such device) nor with the negative keys of
// entries that reach no device.
long long siteDeviceKey(const QByteArray& searchId)
{
    // FNV-1a over the search id, folded into 1 .. 2^62.
    quint64 h = 14695981039346656037ULL;
    for (char c : searchId) {
        // The cast matters where char is signed: a byte above 0x7F would otherwise be
        // sign-extended and flip the upper bits of the hash too.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    // The shift leaves 0 to 2^62 - 1, which fits a signed 64-bit number, and adding 1 rules out 0.
    return static_cast<long long>(h >> 2) + 1;
}

namespace {

// The fallback stands in for a missing key or a value that is not a string; an empty string in the
// file is kept as empty.
QByteArray jsonText(const QJsonObject& o, const char* key, const QByteArray& fallback)
{
    QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toLocal8Bit() : fallback;
}

// A number in quotes or one with a fraction, such as "8" or 2.5, gives the fallback.
int jsonInt(const QJsonObject& o, const char* key, int fallback)
{
    QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

} // namespace

// Parses and checks the file without the lock, then applies it under m_mutex. An unreadable or
// malformed file changes nothing, while a single bad device is skipped with a warning and the
// others are kept.
void Site::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("tavuclient: cannot read the site file %s; using the built-in site", qPrintable(path));
        return;
    }
    QJsonParseError error;
    // At most 4 MiB are read; a longer file is cut off there and normally fails to parse, which
    // leaves the built-in site.
    QJsonDocument doc = QJsonDocument::fromJson(file.read(4 * 1024 * 1024), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning("tavuclient: the site file %s is not a JSON object (%s); using the built-in site", qPrintable(path),
                 qPrintable(error.errorString()));
        return;
    }
    const QJsonObject root = doc.object();

    std::vector<SiteDevice> devices;
    bool replaceDevices = false;
    if (root.value(QLatin1String("devices")).isArray()) {
        // The array replaces the built-in list even when it is empty or all its entries are
        // refused; without the array the built-in devices stay.
        replaceDevices = true;
        QSet<QByteArray> ids;
        QSet<QByteArray> addresses;
        const QJsonArray list = root.value(QLatin1String("devices")).toArray();
        for (int i = 0; i < list.size(); ++i) {
            if (!list.at(i).isObject()) {
                qWarning("tavuclient: site device %d is not an object; skipped", i);
                continue;
            }
            const QJsonObject o = list.at(i).toObject();
            SiteDevice d;
            d.name = jsonText(o, "name", QByteArray());
            d.ip = jsonText(o, "ip", QByteArray());
            d.port = jsonInt(o, "port", 34567);
            d.mask = jsonText(o, "mask", "255.255.255.0");
            d.gateway = jsonText(o, "gateway", QByteArray());
            d.devType = jsonInt(o, "type", 2);
            // Type 2 is a camera and defaults to one channel, other types to four. The type must
            // therefore be read first.
            d.channels = jsonInt(o, "channels", d.devType == 2 ? 1 : 4);
            d.extChannels = jsonInt(o, "extChannels", 0);
            d.alarmIn = jsonInt(o, "alarmIn", 0);
            d.alarmOut = jsonInt(o, "alarmOut", 0);
            d.vendor = jsonInt(o, "vendor", 0);
            d.connections = jsonInt(o, "connections", 1);
            d.user = jsonText(o, "user", "admin");
            d.password = jsonText(o, "password", QByteArray());
            d.mac = jsonText(o, "mac", QByteArray());
            d.serial = jsonText(o, "serial", QByteArray());
            d.uuid = jsonText(o, "uuid", QByteArray());
            d.version = jsonText(o, "version", d.version);
            d.ipv6 = jsonText(o, "ipv6", QByteArray());
            d.ipv6Mask = jsonText(o, "ipv6Mask", d.ipv6.isEmpty() ? QByteArray() : "ffff:ffff:ffff:ffff::");
            d.ipv6Gateway = jsonText(o, "ipv6Gateway", QByteArray());
            d.ptz = o.value(QLatin1String("ptz")).toBool(false);
            d.reachable = !o.value(QLatin1String("unreachable")).toBool(false);
            const QJsonArray names = o.value(QLatin1String("channelNames")).toArray();
            for (const QJsonValue& n : names)
                d.channelNames << n.toString().toLocal8Bit();
            QByteArray fallbackId = d.mac;
            fallbackId.replace(":", "");
            // In order of preference: the id given, the MAC without colons in upper case, or a
            // number from the position in the file. The third entry with neither becomes "SITE3",
            // so reordering such entries changes their ids and with them their keys.
            d.searchId = jsonText(o, "searchId", fallbackId.isEmpty() ? "SITE" + QByteArray::number(i + 1)
                                                                       : fallbackId.toUpper());

            // Takes the first reason that applies; empty means the device is accepted.
            QString why;
            if (d.name.isEmpty())
                why = QStringLiteral("no name");
            else if (!isIPv4(d.ip))
                why = QStringLiteral("no valid IPv4 address");
            else if (d.port < 1 || d.port > 65535)
                why = QStringLiteral("port out of range");
            else if (d.devType < 0 || d.devType > 5)
                why = QStringLiteral("type out of range 0 to 5");
            else if (d.channels < 0 || d.channels > 64 || d.extChannels < 0 || d.extChannels > 64
                     || d.channels + d.extChannels < 1)
                why = QStringLiteral("channel counts out of range");
            else if (d.alarmIn < 0 || d.alarmIn > 64 || d.alarmOut < 0 || d.alarmOut > 64)
                why = QStringLiteral("alarm counts out of range");
            else if (!d.gateway.isEmpty() && !isIPv4(d.gateway))
                why = QStringLiteral("invalid gateway");
            else if (!isIPv4(d.mask))
                why = QStringLiteral("invalid mask");
            else if (d.searchId.isEmpty() || d.searchId.size() > 31 || ids.contains(d.searchId))
                why = QStringLiteral("missing, too long or repeated search id");
            else if (addresses.contains(d.ip + ':' + QByteArray::number(d.port)))
                why = QStringLiteral("address already used by another site device");
            if (!why.isEmpty()) {
                qWarning("tavuclient: site device %d skipped: %s", i, qPrintable(why));
                continue;
            }
            // An excessive connection count is clamped instead of refusing the device.
            d.connections = qBound(0, d.connections, 1024);
            // Recorded for accepted devices only, so a skipped entry does not block a later one
            // with the same id or address.
            ids.insert(d.searchId);
            addresses.insert(d.ip + ':' + QByteArray::number(d.port));
            devices.push_back(d);
        }
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    if (replaceDevices)
        m_devices = devices;
    const QJsonObject alarms = root.value(QLatin1String("alarms")).toObject();
    if (!alarms.isEmpty()) {
        int interval = jsonInt(alarms, "intervalMs", m_alarmIntervalMs);
        // 0 is accepted, 1 to 199 ms and negative values are refused, and a refused value leaves
        // the interval as it was.
        if (interval < 0 || (interval > 0 && interval < 200))
            qWarning("tavuclient: site alarm interval %d ms refused", interval);
        else
            m_alarmIntervalMs = interval;
        int duration = jsonInt(alarms, "durationMs", m_alarmDurationMs);
        if (duration >= 0 && duration <= 3600000)
            m_alarmDurationMs = duration;
        if (alarms.value(QLatin1String("kinds")).isArray()) {
            QList<int> kinds;
            for (const QJsonValue& k : alarms.value(QLatin1String("kinds")).toArray()) {
                int kind = k.toInt(-1);
                if (kind >= 0 && kind <= 9)
                    kinds << kind;
                else
                    qWarning("tavuclient: site alarm kind refused");
            }
            // Replaces the default kinds as a whole, so an empty array, or one with nothing valid
            // in it, leaves no kinds at all.
            m_alarmKinds = kinds;
        }
    }
    if (root.value(QLatin1String("vendorCap")).isDouble())
        m_vendorCap = root.value(QLatin1String("vendorCap")).toInt(2);
    const QJsonObject update = root.value(QLatin1String("appUpdate")).toObject();
    // Assigned even without an "appUpdate" object, in which case all three texts become empty.
    m_newestVersion = jsonText(update, "newestVersion", QByteArray());
    m_updateInfo = jsonText(update, "updateInfo", QByteArray());
    m_whatsNew = jsonText(update, "whatsNew", QByteArray());
}

// Overlays the stored rows on the list by search id. A row whose device is not in the current site
// is passed over and stays in the table, so it applies again once the device is back.
void Site::applyStoredAddresses()
{
    // Taken before m_mutex, as in modifyAddress(); the opposite order in one of them could
    // deadlock the two. Declared before the statement, it is also still held when the statement is
    // destroyed.
    std::lock_guard<std::recursive_mutex> store(Core::instance().storeMutex());
    Statement st(Core::instance().db(), "SELECT search_id, ip, port, mask, gateway FROM site_address");
    std::lock_guard<std::mutex> lock(m_mutex);
    while (st.step()) {
        QByteArray id = st.text(0);
        for (SiteDevice& d : m_devices) {
            if (d.searchId != id)
                continue;
            d.ip = st.text(1);
            d.port = static_cast<int>(st.integer(2));
            d.mask = st.text(3);
            d.gateway = st.text(4);
        }
    }
}

// Returns a snapshot: callers may walk it without a lock, but it does not follow later address
// changes.
std::vector<SiteDevice> Site::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

// Compares the address as text, together with the port. out may be null when only the existence
// matters, and it is left untouched when nothing matches.
bool Site::findByAddress(const QByteArray& ip, int port, SiteDevice* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const SiteDevice& d : m_devices) {
        if (d.ip == ip && d.port == port) {
            if (out)
                *out = d;
            return true;
        }
    }
    return false;
}

bool Site::findBySearchId(const QByteArray& searchId, SiteDevice* out) const
{
    if (searchId.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const SiteDevice& d : m_devices) {
        if (d.searchId == searchId) {
            if (out)
                *out = d;
            return true;
        }
    }
    return false;
}

// Matches a device's serial or uuid, either with the whole text or with the part before its first
// underscore, so "X_3" finds the device with serial "X". The whole text is tried too because a
// serial may itself contain an underscore.
bool Site::findBySerial(const QByteArray& serial, SiteDevice* out) const
{
    if (serial.isEmpty())
        return false;
    QByteArray head = serial.left(serial.indexOf('_') >= 0 ? serial.indexOf('_') : serial.size());
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const SiteDevice& d : m_devices) {
        // The empty checks are needed because head can be empty: "_2" would otherwise match the
        // first device without a serial or uuid.
        bool match = (!d.serial.isEmpty() && (d.serial == serial || d.serial == head))
                     || (!d.uuid.isEmpty() && (d.uuid == serial || d.uuid == head));
        if (match) {
            if (out)
                *out = d;
            return true;
        }
    }
    return false;
}

// Moves a device to a new address and keeps it for later starts. Refuses an address where a
// network camera answers, whatever the port, or one whose address and port another site device
// has. The device's own present address is no conflict.
int Site::modifyAddress(const QByteArray& searchId, const QByteArray& ip, int port, const QByteArray& mask,
                        const QByteArray& gateway)
{
    // Held to the end, so that two changes cannot interleave and leave the list and the table with
    // different addresses.
    std::lock_guard<std::recursive_mutex> store(Core::instance().storeMutex());
    // One device per address: a camera of the site's network answers there.
    if (networkCameraAt(ip))
        return Tavu_Result_DeviceIPExist;
    {
        // Covers both the check and the change, so that no other thread sees a half-changed
        // address and target stays valid. It is released before the database write, which may
        // wait, so lookups are not held up by it.
        std::lock_guard<std::mutex> lock(m_mutex);
        SiteDevice* target = nullptr;
        for (SiteDevice& d : m_devices)
            if (d.searchId == searchId)
                target = &d;
        if (!target)
            return Tavu_Result_DeviceNotExist;
        for (const SiteDevice& d : m_devices)
            if (&d != target && d.ip == ip && d.port == port)
                return Tavu_Result_DeviceIPExist;
        target->ip = ip;
        target->port = port;
        target->mask = mask;
        target->gateway = gateway;
    }
    // search_id is the primary key, so a repeated change replaces the device's row instead of
    // adding a second one.
    Statement st(Core::instance().db(),
                 "INSERT OR REPLACE INTO site_address (search_id, ip, port, mask, gateway) VALUES (?, ?, ?, ?, ?)");
    st.bind(1, searchId).bind(2, ip).bind(3, port).bind(4, mask).bind(5, gateway);
    return st.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

int Site::alarmIntervalMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alarmIntervalMs;
}

// Returns a copy made under the lock, since load() may replace the list from another thread.
QList<int> Site::alarmKinds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alarmKinds;
}

int Site::alarmDurationMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alarmDurationMs;
}

int Site::vendorCap() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vendorCap;
}

QByteArray Site::newestVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_newestVersion;
}

QByteArray Site::updateInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_updateInfo;
}

QByteArray Site::whatsNew() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_whatsNew;
}

namespace {
void siteStart()
{
    Site::instance().load();
}
} // namespace

// No stop procedure: the site runs no timer or thread, and its data stays readable until the next
// start loads it afresh.
TAVU_FAMILY("site", siteStart, nullptr)

} // namespace tavusim
