#include "aiboxslots.h"

#include "commands.h"
#include "configdefaults.h"
#include "devicerights.h"
#include "devicerecords.h"
#include "digitalchannels.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "site.h"
#include "sitecameras.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstring>

namespace tavusim {

namespace {

using Bindings = tagTavu_NetDecorderConfigAll_V3;

const QString kSlotPrefix = QStringLiteral("NetWork.AIBoxDeviceConnInfo.[");
const QString kSlotStates = QStringLiteral("NetWork.AIBoxDeviceStatus");
const QString kLocalSearch = QStringLiteral("NetLocalSearch");

// The slot a name gives, "NetWork.AIBoxDeviceConnInfo.[n]" with n in decimal without leading
// zeros; -1 for another name.
int slotNumber(const QString& strName)
{
    if (!strName.startsWith(kSlotPrefix) || !strName.endsWith(QLatin1Char(']')))
        return -1;
    const QString digits = strName.mid(kSlotPrefix.size(), strName.size() - kSlotPrefix.size() - 1);
    if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return -1;
    return digits.toInt();
}

const char* const kSlotProtocols[] = {"PRIVATE", "ONVIF", "MAC", "NAT"};

QString protocolText(int nProtocol)
{
    return QLatin1String(nProtocol >= 0 && nProtocol < 4 ? kSlotProtocols[nProtocol] : kSlotProtocols[0]);
}

int protocolOf(const QString& text)
{
    for (int p = 0; p < 4; ++p)
        if (text.compare(QLatin1String(kSlotProtocols[p]), Qt::CaseInsensitive) == 0)
            return p;
    return 0;
}

QString devTypeText(int nDevType)
{
    switch (nDevType) {
    case 1:
        return QStringLiteral("DVR");
    case 2:
        return QStringLiteral("HVR");
    case 4:
        return QStringLiteral("NVR");
    default:
        return QStringLiteral("IPC");
    }
}

int devTypeOf(const QString& text)
{
    if (text == QLatin1String("DVR"))
        return 1;
    if (text == QLatin1String("HVR"))
        return 2;
    if (text == QLatin1String("NVR"))
        return 4;
    return 0;
}

QString fieldString(const char* field, size_t width)
{
    return QString::fromLocal8Bit(getText(field, width));
}

// A slot without a source, as the sources page clears one.
QJsonObject freeSlot()
{
    QJsonObject info;
    info.insert(QStringLiteral("Enable"), false);
    for (const char* key : {"IPAddress", "Protocol", "UserName", "PassWord", "ConfName", "SerialNo", "MacAddr",
                            "DevType", "StreamType", "MainRtspUrl", "SubRtspUrl"})
        info.insert(QLatin1String(key), QString());
    info.insert(QStringLiteral("Port"), 0);
    info.insert(QStringLiteral("Channel"), 0);
    info.insert(QStringLiteral("Interval"), 0);
    return info;
}

// Slot n: the source digital channel n has in use, with the serial number and MAC of the device it
// reaches, or those the slot was saved with.
QJsonObject slotInfo(const DeviceState& device, int n, const QJsonObject& saved)
{
    if (n >= digitalChannelCount(device))
        return freeSlot();
    const auto all = recordCopy<Bindings>(configLoadRecord(device, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Bindings))));
    const tagTavu_DigitalChannelBlock& block = all->stChannel[n];
    const int k = sourceEntryInUse(block);
    if (k < 0)
        return freeSlot();
    const tagTavu_NetDecorderConfigV3& e = block.stConfig[k];
    QByteArray serial;
    QByteArray mac;
    sourceIdentity(e, networkCameras(), Site::instance().devices(), &serial, &mac);
    QJsonObject info = freeSlot();
    info.insert(QStringLiteral("Enable"), true);
    info.insert(QStringLiteral("IPAddress"), fieldString(e.szDevIP, sizeof e.szDevIP));
    info.insert(QStringLiteral("Port"), e.nPort);
    info.insert(QStringLiteral("Channel"), e.nRemoteChannel);
    info.insert(QStringLiteral("Protocol"), protocolText(e.nProtocol));
    info.insert(QStringLiteral("UserName"), fieldString(e.szUserName, sizeof e.szUserName));
    info.insert(QStringLiteral("PassWord"), fieldString(e.szPassword, sizeof e.szPassword));
    info.insert(QStringLiteral("ConfName"), fieldString(e.szConfigName, sizeof e.szConfigName));
    info.insert(QStringLiteral("SerialNo"), QString::fromLocal8Bit(serial));
    info.insert(QStringLiteral("MacAddr"), QString::fromLocal8Bit(mac));
    info.insert(QStringLiteral("DevType"), devTypeText(e.nDevType));
    info.insert(QStringLiteral("StreamType"), e.nStream == 1 ? QStringLiteral("SUB") : QStringLiteral("MAIN"));
    info.insert(QStringLiteral("Interval"), 10);
    // What the slot was saved with beyond its binding, while the binding still reaches the source
    // that save gave.
    const bool sameSource =
        saved.value(QStringLiteral("Enable")).toBool()
        && saved.value(QStringLiteral("IPAddress")).toString().trimmed() == info.value(QStringLiteral("IPAddress")).toString()
        && saved.value(QStringLiteral("Port")).toInt() == e.nPort
        && protocolOf(saved.value(QStringLiteral("Protocol")).toString()) == e.nProtocol;
    if (sameSource) {
        for (const char* key : {"SerialNo", "MacAddr", "MainRtspUrl", "SubRtspUrl", "Interval"})
            if (saved.contains(QLatin1String(key)))
                info.insert(QLatin1String(key), saved.value(QLatin1String(key)));
    }
    return info;
}

// Slot n saved: digital channel n takes the slot's source, in the configuration it has in use or
// else in the first free one of its list, and connects it; a slot cleared takes the channel's
// source away (its configuration leaves the list) and connects none. False when the channel has
// no free configuration left or the bindings could not be kept.
bool saveSlot(StoreChange& change, const DeviceState& device, int n, const QJsonObject& info)
{
    QByteArray record = configLoadRecord(device, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Bindings)));
    {
        RecordEdit<Bindings> all(&record);
        if (!all)
            return false;
        tagTavu_DigitalChannelBlock& block = all->stChannel[n];
        const QByteArray address = info.value(QStringLiteral("IPAddress")).toString().trimmed().toLocal8Bit();
        int k = sourceEntryInUse(block);
        if (!info.value(QStringLiteral("Enable")).toBool() || address.isEmpty()) {
            if (k < 0)
                return true; // the channel has no source already
            std::move(block.stConfig + k + 1, block.stConfig + 32, block.stConfig + k);
            std::memset(&block.stConfig[31], 0, sizeof block.stConfig[31]);
            block.nLinkMode = 0;
            block.nConnected = 0;
        } else {
            if (k < 0) {
                const auto unused = std::find_if(block.stConfig, block.stConfig + 32,
                                                 [](const tagTavu_NetDecorderConfigV3& e) { return e.szDevIP[0] == '\0'; });
                if (unused == block.stConfig + 32)
                    return false;
                k = int(unused - block.stConfig);
                std::memset(unused, 0, sizeof *unused);
            }
            tagTavu_NetDecorderConfigV3& e = block.stConfig[k];
            const auto text = [&info](const char* key) { return info.value(QLatin1String(key)).toString().toLocal8Bit(); };
            e.bEnable = 1;
            configCopyText(e.szUserName, sizeof e.szUserName, text("UserName"));
            configCopyText(e.szPassword, sizeof e.szPassword, text("PassWord"));
            configCopyText(e.szDevIP, sizeof e.szDevIP, address);
            e.nProtocol = protocolOf(info.value(QStringLiteral("Protocol")).toString());
            e.nPort = info.value(QStringLiteral("Port")).toInt();
            e.nRemoteChannel = info.value(QStringLiteral("Channel")).toInt();
            configCopyText(e.szConfigName, sizeof e.szConfigName, text("ConfName"));
            e.nDevType = devTypeOf(info.value(QStringLiteral("DevType")).toString());
            e.nStream = info.value(QStringLiteral("StreamType")).toString() == QLatin1String("SUB") ? 1 : 0;
            block.bEnable = 1;
            if (block.nLinkMode == 0)
                block.nConnected = k + 1;
        }
    }
    return keepConfigRecord(change, device, -1, Tavu_Cfg_DigitalChannels, record);
}

// The cameras the device finds on its network, as its search lists them: the address as a number
// whose lowest byte is the first octet, written "0x" and eight hexadecimal digits.
QJsonArray localSearch(const DeviceState& device)
{
    QJsonArray list;
    if (digitalChannelCount(device) == 0)
        return list;
    for (const NetworkCamera& camera : networkCameras()) {
        const quint32 ip = quint32(camera.ip.c[0]) | quint32(camera.ip.c[1]) << 8 | quint32(camera.ip.c[2]) << 16
                           | quint32(camera.ip.c[3]) << 24;
        QJsonObject c;
        c.insert(QStringLiteral("HostIP"), QStringLiteral("0x") + QString::number(ip, 16).rightJustified(8, QLatin1Char('0')).toUpper());
        c.insert(QStringLiteral("HostName"), QString::fromLocal8Bit(camera.name));
        c.insert(QStringLiteral("SN"), QString::fromLocal8Bit(camera.serial));
        c.insert(QStringLiteral("MAC"), QString::fromLocal8Bit(camera.mac));
        // Private-protocol cameras answer over TCP, ONVIF ones over UDP.
        const bool onvif = camera.connKind == 1 || camera.connKind == 128;
        c.insert(QStringLiteral("MonMode"), onvif ? QStringLiteral("UDP") : QStringLiteral("TCP"));
        c.insert(QStringLiteral("TCPPort"), camera.port);
        list.append(c);
    }
    return list;
}

// Whether the device makes a named configuration itself.
bool madeByDevice(const DeviceState& device, const QString& strName)
{
    if (strName == kLocalSearch)
        return true;
    return device.nDevType == Tavu_DevType_AIBox && (strName == kSlotStates || slotNumber(strName) >= 0);
}

} // namespace

bool madeJsonValue(const DeviceState& device, const QString& strName,
                   const std::function<QJsonValue(const QString&)>& stored, QJsonValue* value)
{
    if (!madeByDevice(device, strName))
        return false;
    if (strName == kLocalSearch) {
        *value = localSearch(device);
        return true;
    }
    if (strName == kSlotStates) {
        QJsonArray states;
        for (const QByteArray& state : digitalChannelStates(device))
            states.append(QJsonObject{{QStringLiteral("Status"), QString::fromLatin1(state)}});
        *value = states;
        return true;
    }
    const QJsonObject saved = stored(strName).toObject().value(QStringLiteral("DevInfo")).toObject();
    QJsonObject info = slotInfo(device, slotNumber(strName), saved);
    // A slot is its channel's binding: its camera's password is shown only to whom the digital
    // channels record shows it.
    const CommandRow* bindings = commandRow(Tavu_Cfg_DigitalChannels);
    if (bindings && !maySeeSecrets(device, *bindings))
        info.insert(QStringLiteral("PassWord"), QString());
    *value = QJsonObject{{QStringLiteral("DevInfo"), info}};
    return true;
}

MadeSave keepMadeJson(StoreChange& change, const DeviceState& device, const QString& strName, const QJsonValue& value)
{
    if (!madeByDevice(device, strName))
        return MadeSave::NotMade;
    // The states and the search are the device's reports, not settings.
    const int slot = slotNumber(strName);
    const QJsonValue info = value.toObject().value(QStringLiteral("DevInfo"));
    const bool kept =
        slot >= 0 && slot < digitalChannelCount(device) && info.isObject() && saveSlot(change, device, slot, info.toObject());
    return kept ? MadeSave::Kept : MadeSave::Refused;
}

} // namespace tavusim
