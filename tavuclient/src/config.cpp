// Device configuration: records of a fixed size per command, kept in the state database by the rule
// of each command's kind (configstore.cpp); requests by function code of plate cameras and decoders;
// named JSON configurations (command 361); bit-rate choices of the encoder and the Wi-Fi scan.
#include "aiboxslots.h"
#include "commands.h"
#include "configdefaults.h"
#include "configstore.h"
#include "devicerecords.h"
#include "deviceclock.h"
#include "digitalchannels.h"
#include "diskstate.h"
#include "recordhistory.h"
#include "livevalues.h"
#include "recordbytes.h"
#include "platefunctions.h"
#include "netdiag.h"
#include "framesource.h"
#include "jsondefaults.h"
#include "netdefaults.h"
#include "netregdefaults.h"
#include "platformdefaults.h"
#include "accounts.h"
#include "channelnames.h"
#include "configfile.h"
#include "deviceaccounts.h"
#include "devicerights.h"
#include "systemdefaults.h"
#include "simcore.h"
#include "streamformats.h"
#include "videosession.h"
#include "alarms.h"
#include "devicelog.h"
#include "pictures.h"
#include "storechange.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace tavusim {
namespace {

const int kJsonRequestSize = static_cast<int>(sizeof(tagTavu_JsonConfigRequest));
// Records from this size on are read straight into the caller's buffer where they can be.
const int kWholeReadInPlace = 256 * 1024;
const qint64 kMaxPlateListFile = 4 * 1024 * 1024;

void configStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS config_functions(device INTEGER, channel INTEGER, function INTEGER, "
              "data BLOB, PRIMARY KEY(device, channel, function))")
        .exec();
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS config_json(device INTEGER, name BLOB, data BLOB, PRIMARY KEY(device, name))")
        .exec();
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS plate_lists(device INTEGER, channel INTEGER, list INTEGER, data BLOB, "
              "PRIMARY KEY(device, channel, list))")
        .exec();
}

// The image settings of each channel as the pictures show them, read from the store once and
// replaced on every save.
std::mutex g_lookMutex;
std::map<std::pair<DeviceKey, int>, PictureLook> g_looks;
// Counts the saves that changed a look: a look read from the store while one happened is used once
// and not kept.
std::uint64_t g_lookSaves = 0;

PictureLook lookOf(const QByteArray& record)
{
    PictureLook look;
    if (record.size() != static_cast<int>(sizeof(tagTavu_VideoColorConfig)))
        return look;
    tagTavu_VideoColorConfig cfg;
    std::memcpy(&cfg, record.constData(), sizeof cfg);
    // The day settings (IR-cut filter closed); 50 is neutral on every scale.
    const tagTavu_VideoColorParam& day = cfg.stIrcutClose;
    look.brightness = (std::max(0, std::min(day.nBrightness, 100)) - 50) * 2;
    look.contrast = std::max(0, std::min(day.nContrast, 100)) / 50.0;
    look.saturation = std::max(0, std::min(day.nSaturation, 100)) / 50.0;
    look.mirror = cfg.nMirror != 0;
    look.flip = cfg.nFlip != 0;
    return look;
}

// What the library keeps in memory of the devices is read again at the next start: the site file
// may have changed meanwhile.
void configStop()
{
    forgetDigitalStates();
    forgetDeviceDefaults();
    forgetAllStreamShapes();
    forgetDeviceRights();
    std::lock_guard<std::mutex> lock(g_lookMutex);
    g_looks.clear();
}

TAVU_FAMILY("configuration", configStart, configStop)

// 1 for an online device; -2 unknown, -3 offline.
int deviceResult(long lDeviceID, DeviceState* state)
{
    if (!lookupDevice(lDeviceID, state))
        return Tavu_Result_DeviceNotExist;
    return state->online ? Tavu_Result_Success : Tavu_Result_Offline;
}

// A record of a channel the device does not have (its channel mode may have taken it away) is
// neither read nor kept: the request is turned away as an invalid one. The device entry and the
// records of the device as a whole answer on any channel.
bool channelRefused(const DeviceState& device, int nChannel)
{
    return device.lDeviceID != 0 && channelBeyondDevice(device, nChannel);
}
bool channelRefused(const DeviceState& device, const CommandRow& row, int nChannel)
{
    return row.isPerChannel() && channelRefused(device, nChannel);
}

// The channels whose mirror and flip a camera parameter record (command 45) carries.
int orientedChannels(const DeviceState& device)
{
    return std::min(deviceChannelCount(device), 64);
}

// A device keeps one mirror and one flip per channel, with the channel's image settings (command
// 356): the camera parameter record shows them for each of its channels.
void showChannelOrientation(const DeviceState& device, QByteArray* record)
{
    RecordEdit<tagTavu_CameraParamAll> params(record);
    if (!params)
        return;
    for (int c = 0; c < orientedChannels(device); ++c) {
        const auto image = recordCopy<tagTavu_VideoColorConfig>(
            configLoadRecord(device, c, Tavu_Cfg_VideoColor, int(sizeof(tagTavu_VideoColorConfig))));
        params->stCameraParamEx[c].nMirror = image->nMirror;
        params->stCameraParamEx[c].nFlip = image->nFlip;
    }
}

// A saved camera parameter record sets the mirror and flip of each of its channels (in the same
// change).
void keepChannelOrientation(StoreChange& change, const DeviceState& device, const QByteArray& record)
{
    const CommandRow* colourRow = commandRow(Tavu_Cfg_VideoColor);
    if (record.size() != int(sizeof(tagTavu_CameraParamAll)) || !colourRow)
        return;
    const auto params = recordCopy<tagTavu_CameraParamAll>(record);
    for (int c = 0; c < orientedChannels(device); ++c) {
        QByteArray colour = configKeptRecord(device, c, Tavu_Cfg_VideoColor, int(sizeof(tagTavu_VideoColorConfig)));
        const tagTavu_CameraParamEx& ex = params->stCameraParamEx[c];
        {
            RecordEdit<tagTavu_VideoColorConfig> image(&colour);
            if (image->nMirror == ex.nMirror && image->nFlip == ex.nFlip)
                continue;
            image->nMirror = ex.nMirror;
            image->nFlip = ex.nFlip;
        }
        keepStored(change, device, c, *colourRow, colour);
    }
}

// The looks of a device's channels are read again from the store after a save changed them.
void forgetLooks(DeviceKey key)
{
    std::lock_guard<std::mutex> lock(g_lookMutex);
    ++g_lookSaves;
    for (auto it = g_looks.begin(); it != g_looks.end();)
        it = it->first.first == key ? g_looks.erase(it) : std::next(it);
}

// What a device's pictures and streams show again after its records of a command changed: their
// look, their size and frame rate, their source. Every client entry of the device is told.
void recordsChanged(DeviceKey key, int nCommand)
{
    switch (nCommand) {
    case Tavu_Cfg_CameraParam:
    case Tavu_Cfg_VideoColor:
        forgetLooks(key);
        break;
    case Tavu_Cfg_Encode: {
        // The running streams take their new shape on the library's thread, which reads the
        // record once for them all: the save's caller does not wait for it.
        forgetStreamShapes(key);
        const std::vector<long> ids = deviceEntriesOf(key);
        Core::instance().post([ids] {
            for (long id : ids)
                video::encodeChanged(id);
            // The shapes read again here, whether a stream runs or not: the next stream's start
            // on the caller's thread finds them.
            DeviceState device;
            if (!ids.empty() && lookupDevice(ids.front(), &device))
                deviceStreamShape(device, 0, 0);
        });
        break;
    }
    case Tavu_Cfg_DigitalChannels:
        forgetDigitalStates();
        for (long id : deviceEntriesOf(key))
            video::sourcesChanged(id);
        break;
    default:
        break;
    }
}

// The record a save of a command keeps: the overlay's titles follow the channels' new names; the
// lost-connection history switched off holds no drops.
QByteArray keptForm(const DeviceState& device, int nCommand, const QByteArray& data)
{
    switch (nCommand) {
    case Tavu_Cfg_ChannelTitle:
        return titlesFollowNames(device, data);
    case Tavu_Cfg_LostConnectLog:
        return lostConnectLogKept(data);
    default:
        return data;
    }
}

// Named JSON configurations -------------------------------------------------------------------

QJsonValue storedJson(DeviceKey key, const QString& strName)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT data FROM config_json WHERE device = ? AND name = ?");
    q.bind(1, key).bind(2, strName.toUtf8());
    if (!q.step())
        return QJsonValue();
    QJsonDocument doc = QJsonDocument::fromJson(q.blob(0));
    if (doc.isObject())
        return doc.object().value(QStringLiteral("v"));
    return QJsonValue();
}

bool storeJson(DeviceKey key, const QString& strName, const QJsonValue& value)
{
    QJsonObject wrap;
    wrap.insert(QStringLiteral("v"), value);
    QByteArray data = QJsonDocument(wrap).toJson(QJsonDocument::Compact);
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "INSERT OR REPLACE INTO config_json(device, name, data) VALUES(?, ?, ?)");
    return q.bind(1, key).bind(2, strName.toUtf8()).bindBlob(3, data.constData(), data.size()).exec();
}

struct JsonRequest {
    QString strName;
    QByteArray input; // the text to send (set)
    char* pOut = nullptr;
    int nOutSize = 0;
};

JsonRequest readJsonRequest(const char* pBuffer)
{
    tagTavu_JsonConfigRequest req;
    std::memcpy(&req, pBuffer, sizeof req);
    JsonRequest out;
    out.strName = QString::fromUtf8(req.szName, static_cast<int>(qstrnlen(req.szName, sizeof req.szName)));
    if (req.pInJson && req.nInLen > 0)
        out.input = QByteArray(req.pInJson, static_cast<int>(qstrnlen(req.pInJson, static_cast<uint>(req.nInLen))));
    out.pOut = req.pOutJson;
    out.nOutSize = req.nOutSize;
    return out;
}

// Writes the device's answer for a named configuration into the request's answer buffer; -1 when
// there is no buffer or the answer does not fit.
int writeJsonAnswer(const DeviceState& device, const JsonRequest& req, int nResult)
{
    if (!req.pOut || req.nOutSize <= 0)
        return nResult;
    QJsonObject answer;
    answer.insert(QStringLiteral("Name"), req.strName);
    answer.insert(QStringLiteral("Ret"), 100);
    if (nResult > 0) {
        // What the device makes itself (its source slots, their states, its search), else what it
        // keeps, else its default.
        QJsonValue value;
        const auto stored = [&device](const QString& name) { return storedJson(device.nKey, name); };
        if (!madeJsonValue(device, req.strName, stored, &value)) {
            value = storedJson(device.nKey, req.strName);
            if (value.isNull() || value.isUndefined())
                value = configJsonDefault(device, req.strName);
        }
        answer.insert(req.strName, value);
    }
    QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Indented);
    if (text.size() >= req.nOutSize) {
        std::memset(req.pOut, 0, static_cast<size_t>(req.nOutSize));
        return Tavu_Result_InvalidParam;
    }
    std::memcpy(req.pOut, text.constData(), static_cast<size_t>(text.size()));
    req.pOut[text.size()] = '\0';
    return nResult;
}

// Saves the configuration a set request carries: the member of the same name when the text has
// one, otherwise the whole text.
bool saveJsonRequest(const DeviceState& device, const JsonRequest& req)
{
    if (req.strName.isEmpty())
        return false;
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(req.input, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    QJsonValue value;
    if (doc.isObject() && doc.object().contains(req.strName))
        value = doc.object().value(req.strName);
    else if (doc.isObject())
        value = doc.object();
    else
        value = doc.array();
    // A source slot saved is its channel's binding, kept with its text in one change; what the
    // device reports itself is no setting.
    StoreChange change;
    if (keepMadeJson(change, device, req.strName, value) == MadeSave::Refused)
        return false;
    const DeviceKey key = device.nKey;
    const QString name = req.strName;
    change.keep([key, name, value](sqlite3*) { return storeJson(key, name, value); });
    return change.commit();
}

// By-function records and plate lists --------------------------------------------------------

// The right a save by function asks: that of the records its page saves beside it (a decoder's
// screen split beside its digital channels, a plate camera's settings and lists beside its plate
// detection alarm).
const char* functionSaveRight(const DeviceState& device, int nFunction)
{
    return configSaveRight(device, nFunction == 13 ? Tavu_Cfg_DigitalChannels : Tavu_Cfg_PlateDetect);
}

QByteArray loadFunctionRecord(const DeviceState& device, int nChannel, int nFunction, int nSize)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT data FROM config_functions WHERE device = ? AND channel = ? AND function = ?");
    q.bind(1, device.nKey).bind(2, nChannel).bind(3, nFunction);
    if (q.step()) {
        QByteArray data = q.blob(0);
        if (data.size() == nSize)
            return data;
    }
    return plateFunctionDefault(device, nChannel, nFunction, nSize);
}

// A save by function (a setting of a plate camera, a decoder's screen split) as the device answers
// it once its right is checked: nResult once kept, Tavu_Result_Unknown when the store did not keep
// it (nothing changed then).
int saveFunctionRecord(const DeviceState& device, int nChannel, int nFunction, const QByteArray& data, int nResult)
{
    nResult = deviceRightResult(device, functionSaveRight(device, nFunction)) > 0 ? nResult : int(Tavu_Result_NoPower);
    if (nResult <= 0)
        return nResult;
    // Recognise now (1) and open the gate (11) are actions; the others are settings.
    if (nFunction == 1 || nFunction == 11)
        return nResult;
    const DeviceKey key = device.nKey;
    StoreChange change;
    change.keep([key, nChannel, nFunction, data](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO config_functions(device, channel, function, data) "
                             "VALUES(?, ?, ?, ?)")
            .bind(1, key)
            .bind(2, nChannel)
            .bind(3, nFunction)
            .bindBlob(4, data.constData(), data.size())
            .exec();
    });
    return change.commit() ? nResult : int(Tavu_Result_Unknown);
}

QByteArray plateList(DeviceKey key, int nChannel, int nList)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT data FROM plate_lists WHERE device = ? AND channel = ? AND list = ?");
    q.bind(1, key).bind(2, nChannel).bind(3, nList);
    if (q.step())
        return q.blob(0);
    return QByteArray("Plate,Begin Time,End Time\n");
}

// Keeps a list imported: true once the store kept it.
bool storePlateList(DeviceKey key, int nChannel, int nList, const QByteArray& data)
{
    StoreChange change;
    change.keep([key, nChannel, nList, data](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO plate_lists(device, channel, list, data) VALUES(?, ?, ?, ?)")
            .bind(1, key)
            .bind(2, nChannel)
            .bind(3, nList)
            .bindBlob(4, data.constData(), data.size())
            .exec();
    });
    return change.commit();
}

// Import (action 4) reads the chosen CSV file into the device's list, which asks the right of the
// plate camera's settings; export (action 5) writes the list into the file the caller names. Other
// actions change nothing here.
int plateListOperation(const DeviceState& device, int nChannel, int nSubOperation, const QByteArray& path)
{
    const DeviceKey key = device.nKey;
    const int list = nSubOperation / 6;
    const int action = nSubOperation % 6;
    if (nSubOperation < 0 || list > 1)
        return Tavu_Result_InvalidParam;
    const QString file = QFile::decodeName(path);
    if (action == 4) {
        if (deviceRightResult(device, functionSaveRight(device, 7)) <= 0)
            return Tavu_Result_NoPower;
        QFileInfo info(file);
        if (file.isEmpty() || !info.isFile() || info.size() > kMaxPlateListFile)
            return Tavu_Result_InvalidParam;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return Tavu_Result_InvalidParam;
        return storePlateList(key, nChannel, list, in.readAll()) ? int(Tavu_Result_Success) : int(Tavu_Result_Unknown);
    }
    if (action == 5) {
        if (file.isEmpty() || QFileInfo(file).isDir())
            return Tavu_Result_InvalidParam;
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return Tavu_Result_InvalidParam;
        out.write(plateList(key, nChannel, list));
        return out.commit() ? Tavu_Result_Success : Tavu_Result_InvalidParam;
    }
    return Tavu_Result_Success;
}

void fillWifiScan(DeviceKey key, char* pBuffer)
{
    static const struct {
        const char* ssid;
        int level;
        const char* encryption;
        const char* auth;
    } kNetworks[] = {
        {"Office-5G", 5, "AES", "WPA2-PSK"},   {"Office", 4, "AES", "WPA2-PSK"},     {"Cashdesk", 3, "WEP", "SHARED"},
        {"Warehouse", 2, "TKIP", "WPA-PSK"},   {"Guest", 1, "NONE", "OPEN"},
    };
    tagTavu_NetWifiDeviceAll all;
    std::memset(&all, 0, sizeof all);
    // A device sees three to five networks, the same ones on every scan.
    const int count = 3 + deviceNumber(key) % 3;
    all.nDeviceNum = count;
    for (int i = 0; i < count; ++i) {
        tagTavu_NetWifiDevice& d = all.stDevice[i];
        configCopyText(d.szSSID, sizeof d.szSSID, kNetworks[i].ssid);
        d.nSignalLevel = kNetworks[i].level;
        configCopyText(d.szEncrypType, sizeof d.szEncrypType, kNetworks[i].encryption);
        configCopyText(d.szAuthMode, sizeof d.szAuthMode, kNetworks[i].auth);
    }
    std::memcpy(pBuffer, &all, sizeof all);
}

// The bit rates that qualify for the main and the extra stream of a channel of an encode record as
// it stands; false when the record holds no entry for the channel.
bool channelQualifiedRates(const char* pRecord, int nSize, int nChannel, std::array<int, 6> (&rates)[2])
{
    if (nSize < static_cast<int>(sizeof(tagTavu_EncodeConfigAll)))
        return false;
    const auto cfg = recordCopy<tagTavu_EncodeConfigAll>(QByteArray::fromRawData(pRecord, nSize));
    tagTavu_VIDEO_FORMAT streams[2];
    bool thirty = false;
    for (int stream = 0; stream < 2; ++stream) {
        if (!streamVideoFormat(*cfg, nChannel, stream, &streams[stream], &thirty))
            return false;
        rates[stream] = qualifiedRates(streams[stream], thirty);
    }
    return true;
}

// What a bit-rate request asks about: the settings of one stream of a channel of the encode record
// the caller sends (the device's own record when it sends none) and, after a frame-rate change, the
// stream's settings before it.
struct RateQuestion {
    bool valid = false;
    tagTavu_VIDEO_FORMAT format{};
    bool thirty = false;
    int current = 0; // the rate the stream has now
};

RateQuestion rateQuestion(long lDeviceID, const char* pRecord, int nEncodeChannel, int nStream,
                          const char* pPrevious)
{
    RateQuestion q;
    std::unique_ptr<tagTavu_EncodeConfigAll> cfg;
    if (pRecord) {
        cfg = recordCopy<tagTavu_EncodeConfigAll>(
            QByteArray::fromRawData(pRecord, int(sizeof(tagTavu_EncodeConfigAll))));
    } else {
        DeviceState device;
        if (lookupDevice(lDeviceID, &device))
            cfg = deviceEncodeRecord(device);
    }
    if (!cfg || !streamVideoFormat(*cfg, nEncodeChannel, nStream, &q.format, &q.thirty))
        return q;
    q.valid = true;
    q.current = q.format.nBitRate;
    if (pPrevious) {
        // The rate the stream had, carried over to its new frame rate.
        tagTavu_VIDEO_FORMAT previous;
        std::memcpy(&previous, pPrevious, sizeof previous);
        if (previous.nBitRate > 0 && previous.nFrameRate > 0)
            q.current = rateForFrameRate(previous.nBitRate, previous.nFrameRate, q.format.nFrameRate);
    }
    return q;
}

// Answers a bit-rate request: the rates that fit the stream's settings into the caller's 32
// integers (zeros after the six), and the current rate among them.
int bitRateRequest(const char* function, long lDeviceID, int nChannel, const char* pRecord, int nEncodeChannel,
                   int nStream, const char* pPrevious, int* pResult)
{
    Core& core = Core::instance();
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(function, &fixed);
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (hasFixed)
        r = fixed;
    // The caller may change its record once the call returns: the question is read now.
    const RateQuestion question =
        r > 0 ? rateQuestion(lDeviceID, pRecord, nEncodeChannel, nStream, pPrevious) : RateQuestion();
    if (r > 0 && !question.valid)
        r = Tavu_Result_InvalidParam;
    core.post([lDeviceID, nChannel, nStream, pResult, r, question] {
        Core& c = Core::instance();
        if (r <= 0) {
            c.deliver(Tavu_Msg_Config, Tavu_CfgMsg_BitRate, lDeviceID, nChannel, nStream, nullptr, nullptr,
                      static_cast<unsigned long>(static_cast<long>(r)));
            return;
        }
        int current = 0;
        const std::array<int, 6> rates = editedRates(question.format, question.thirty, question.current, &current);
        QByteArray values(32 * static_cast<int>(sizeof(int)), '\0');
        std::memcpy(values.data(), rates.data(), sizeof rates);
        if (pResult) {
            std::memcpy(pResult, values.constData(), static_cast<size_t>(values.size()));
            c.deliver(Tavu_Msg_Config, Tavu_CfgMsg_BitRate, lDeviceID, nChannel, nStream,
                      reinterpret_cast<char*>(pResult), nullptr, static_cast<unsigned long>(current));
        } else {
            c.deliver(Tavu_Msg_Config, Tavu_CfgMsg_BitRate, lDeviceID, nChannel, nStream, values.data(), nullptr,
                      static_cast<unsigned long>(current));
        }
    });
    return hasFixed ? fixed : Tavu_Result_Success;
}

// The record of a command as the device answers a read of it now: what it keeps (its default where
// it keeps nothing), then its own bytes, then what moves on it (nSize: the request's size, for the
// answers of variable size).
QByteArray readRecord(const DeviceState& device, int nChannel, const CommandRow& row, int nSize, bool bLive = true)
{
    QByteArray record;
    switch (row.use) {
    case CommandUse::Report:
        record = configDefaultRecord(device, nChannel, row.nCommand, row.nSize > 0 ? row.nSize : nSize);
        break;
    case CommandUse::Setting: {
        // Both account reads (54 on show, 62 on refresh) answer the accounts of the site device. A
        // record kept has its own bytes put in; a default has them already.
        bool kept = true;
        record = row.nStoredAs == Tavu_Cfg_UserManager ? deviceAccounts(device) : storeLoad(device, nChannel, row, &kept);
        fillOwnBytes(device, nChannel, row, &record, !kept);
        break;
    }
    default:
        return QByteArray(std::max(0, nSize), '\0');
    }
    switch (row.nStoredAs) {
    case Tavu_Cfg_CameraParam:
        showChannelOrientation(device, &record);
        break;
    case Tavu_Cfg_Encode:
        showDigitalChannels(device, &record);
        break;
    default:
        break;
    }
    if (bLive)
        fillLiveValues(device, row.nStoredAs, &record);
    return record;
}

// The same into a buffer of nSize bytes. A megabyte record of the device or of all its channels that
// moves nothing live goes straight into the buffer: a read copies it once.
void readRecordInto(const DeviceState& device, int nChannel, const CommandRow& row, char* pBuffer, int nSize)
{
    bool kept = false;
    if (row.isSetting() && row.nSize >= kWholeReadInPlace && row.nSize == nSize && row.nStoredAs != Tavu_Cfg_UserManager
        && row.nStoredAs != Tavu_Cfg_ChannelTitle && row.nStoredAs != Tavu_Cfg_CameraParam
        && storeLoadInto(device, row, pBuffer, &kept)) {
        fillOwnBytesInto(device, nChannel, row, pBuffer, !kept);
        if (row.nStoredAs == Tavu_Cfg_Encode)
            showDigitalChannelsIn(device, pBuffer);
        return;
    }
    const QByteArray record = readRecord(device, nChannel, row, nSize);
    std::memcpy(pBuffer, record.constData(), static_cast<size_t>(std::min(nSize, record.size())));
}

// Reads a record (or a JSON answer, or the configuration file) into the caller's buffer; the result
// of the read.
int readInto(const DeviceState& device, int nChannel, const CommandRow& row, char* pBuffer, int nSize, int nResult,
             const JsonRequest* json)
{
    if (nResult <= 0)
        return nResult;
    if (row.szReadRight && deviceRightResult(device, row.szReadRight) <= 0)
        return Tavu_Result_NoPower;
    switch (row.nCommand) {
    case Tavu_Cfg_Json:
        return json ? writeJsonAnswer(device, *json, nResult) : Tavu_Result_InvalidParam;
    case Tavu_Cfg_ExportConfig:
        return exportConfigToPath(device, pBuffer, nSize);
    case Tavu_Cfg_ExportImportConfig:
        return exportConfigToBlock(device, pBuffer, nSize);
    default:
        break;
    }
    if (row.use == CommandUse::Action)
        return Tavu_Result_NotSupported; // a request is sent, never read
    readRecordInto(device, nChannel, row, pBuffer, nSize);
    withholdSecrets(device, row, pBuffer, nSize);
    return nResult;
}

// A request a save carries out; the device's answer.
int carryOut(const DeviceState& device, int nChannel, const CommandRow& row, const QByteArray& request,
             const JsonRequest* json, int nResult)
{
    const long id = device.lDeviceID;
    switch (row.nCommand) {
    case Tavu_Cfg_Json:
        return json && saveJsonRequest(device, *json) ? nResult : Tavu_Result_InvalidParam;
    case Tavu_Cfg_NetDDNSRegister:
        return netDDNSRegister(id, nChannel, request); // the service's answer
    case Tavu_Cfg_NetPMSClearPhone:
        return netPMSClearPhone(id, nChannel); // a request on the push service record
    case Tavu_Cfg_RemoteModifyIP: {
        // The camera moves; the channels bound to it find it or lose it.
        const int r = remoteModifyAddress(id, request, nResult);
        if (r > 0)
            recordsChanged(device.nKey, Tavu_Cfg_DigitalChannels);
        return r;
    }
    case Tavu_Cfg_ImportConfig:
        return importConfigFromPath(id, request) > 0 ? nResult : Tavu_Result_InvalidParam;
    case Tavu_Cfg_ExportImportConfig:
        return importConfigFromBlock(id, request) > 0 ? nResult : Tavu_Result_InvalidParam;
    case Tavu_Cfg_ExportConfig:
        return Tavu_Result_NotSupported; // an export is read, never saved
    case Tavu_Cfg_AlarmOutManual: {
        StoreChange change;
        keepManualAlarmOutput(change, device, request);
        return change.commit() ? nResult : Tavu_Result_Unknown;
    }
    case Tavu_Cfg_LostConnectReset: {
        StoreChange change;
        if (!keepLostConnectReset(change, device, nChannel))
            return Tavu_Result_InvalidParam;
        return change.commit() ? nResult : Tavu_Result_Unknown;
    }
    default:
        break;
    }
    if (isAccountCommand(row.nCommand)) {
        // The accounts read and the change kept as one: no other command comes in between.
        std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
        StoreChange change;
        const int r = keepAccountCommand(change, device, row.nCommand, request);
        if (r <= 0)
            return r;
        keepDeviceLog(change, device, savedConfigLog(device, row.nCommand, nChannel, request));
        return change.commit() ? r : Tavu_Account_UnknownError;
    }
    // Tests of a service's settings and the camera's debugging commands: sent, nothing kept.
    return nResult;
}

// Keeps a save of a setting with everything it makes the device keep, then does what follows; the
// device's answer (a failure when the store did not keep it: nothing changed then).
int keepSetting(const DeviceState& device, int nChannel, const CommandRow& row, const QByteArray& data, int nResult)
{
    StoreChange change;
    if (row.nCommand == Tavu_Cfg_Storage) {
        // The disks carry out the operation a save of their record asks for, on the disks as they
        // are; a format is the log's own kind of entry.
        keepDiskOperation(change, device, nChannel, data);
        const auto disks = recordCopy<tagTavu_StorageInfo>(data);
        keepDeviceLog(change, device,
                      disks->stOperation.nOperation == Tavu_StorageOp_Format
                          ? formatLog(device, disks->stOperation.nDiskIndex)
                          : savedConfigLog(device, row.nCommand, nChannel));
    } else if (!keepConfigRecord(change, device, nChannel, row.nCommand, data)) {
        return Tavu_Result_NotSupported;
    } else {
        keepDeviceLog(change, device, savedConfigLog(device, row.nCommand, nChannel));
    }
    return change.commit() ? nResult : Tavu_Result_Unknown;
}

// The one save path: checked, then kept, then acted on; the device's answer.
int saveCommand(const DeviceState& device, int nChannel, const CommandRow& row, const QByteArray& data,
                const JsonRequest* json, int nResult)
{
    // A user without the right the save asks for is answered -15, and nothing changes.
    nResult = configSaveRightResult(device, row.nCommand, nResult);
    if (nResult <= 0 && nResult != Tavu_Result_NeedReboot)
        return nResult;
    switch (row.use) {
    case CommandUse::Setting:
        if (row.fnPutBack && !maySeeSecrets(device, row)) {
            // Saved by a user who read the secrets empty: the device keeps its own.
            QByteArray kept = data;
            row.fnPutBack(readRecord(device, nChannel, row, row.nSize, false), &kept);
            return keepSetting(device, nChannel, row, kept, nResult);
        }
        return keepSetting(device, nChannel, row, data, nResult);
    case CommandUse::Action:
        return carryOut(device, nChannel, row, data, json, nResult);
    default:
        return Tavu_Result_NotSupported; // the device's own report, not a setting
    }
}

// The save of one digital channel (a decoder's binding): the channel's settings of the whole record
// sent replace those in the device's configuration; the other channels keep theirs.
int saveDigitalChannel(const DeviceState& device, int nChannel, const char* pBuffer, int nSize, int nResult)
{
    using All = tagTavu_NetDecorderConfigAll_V3;
    nResult = configSaveRightResult(device, Tavu_Cfg_DigitalChannels, nResult);
    if (nResult <= 0)
        return nResult;
    if (nChannel >= std::min(64, device.nExtChannelNum) || nSize != int(sizeof(All)))
        return Tavu_Result_InvalidParam;
    QByteArray stored = configLoadRecord(device, -1, Tavu_Cfg_DigitalChannels, nSize);
    const size_t offset = offsetof(All, stChannel) + size_t(nChannel) * sizeof(tagTavu_DigitalChannelBlock);
    stored.replace(int(offset), int(sizeof(tagTavu_DigitalChannelBlock)), pBuffer + offset,
                   int(sizeof(tagTavu_DigitalChannelBlock)));
    StoreChange change;
    if (!keepConfigRecord(change, device, -1, Tavu_Cfg_DigitalChannels, stored))
        return Tavu_Result_NotSupported;
    keepDeviceLog(change, device, savedConfigLog(device, Tavu_Cfg_DigitalChannels, nChannel));
    return change.commit() ? nResult : Tavu_Result_Unknown;
}

// A copy of the record a save was given, made in a buffer this thread keeps for it: a megabyte record
// copied into fresh memory at every save costs more than the copy itself. A copy still held from an
// earlier save keeps its bytes (the buffer is then made anew).
QByteArray callerRecord(const char* pBuffer, int nSize)
{
    static thread_local QByteArray t_record;
    t_record.resize(nSize);
    std::memcpy(t_record.data(), pBuffer, size_t(nSize));
    return t_record;
}

// The row of a request the library takes: a command it answers, with a buffer of its record's size
// (any size for a request of variable size); null otherwise.
const CommandRow* requestRow(int nCommand, const char* pBuffer, int nSize)
{
    const CommandRow* row = commandRow(nCommand);
    if (!row || !pBuffer || nSize <= 0)
        return nullptr;
    return row->nSize == 0 || row->nSize == nSize ? row : nullptr;
}

} // namespace

QByteArray configLoadRecord(const DeviceState& device, int nChannel, int nCommand, int nSize)
{
    const CommandRow* row = commandRow(nCommand);
    if (!row || (row->nSize != 0 && row->nSize != nSize))
        return QByteArray(std::max(0, nSize), '\0');
    return readRecord(device, nChannel, *row, nSize);
}

bool configLoadRecordInto(const DeviceState& device, int nChannel, int nCommand, char* pOut, int nSize)
{
    const CommandRow* row = commandRow(nCommand);
    if (!row || nSize <= 0 || (row->nSize != 0 && row->nSize != nSize))
        return false;
    readRecordInto(device, nChannel, *row, pOut, nSize);
    return true;
}

QByteArray configKeptRecord(const DeviceState& device, int nChannel, int nCommand, int nSize)
{
    const CommandRow* row = commandRow(nCommand);
    if (!row || (row->nSize != 0 && row->nSize != nSize))
        return QByteArray(std::max(0, nSize), '\0');
    return readRecord(device, nChannel, *row, nSize, false);
}

bool keepConfigRecord(StoreChange& change, const DeviceState& device, int nChannel, int nCommand,
                      const QByteArray& data)
{
    const CommandRow* row = commandRow(nCommand);
    if (!row || !row->isSetting() || data.size() != row->nSize)
        return false;
    QByteArray kept = keptForm(device, row->nStoredAs, data);
    // A save on the device entry is every channel's only where its page shows "ALL" for it; else it is
    // the first channel's, for all that moves with it too.
    nChannel = savedChannel(*row, nChannel);
    if (row->nStoredAs == Tavu_Cfg_UserManager) {
        // The accounts are the site device's.
        SiteDevice site;
        if (!siteDeviceOf(device.lDeviceID, &site))
            return false;
        keepSiteAccounts(change, site, kept);
        return true;
    }
    // What moves on the device with the settings (its recording history, its clock), from what it
    // kept until this save.
    if (row->nStoredAs == Tavu_Cfg_Record) {
        keepRecordSettings(change, device, nChannel, kept);
    } else if (row->nStoredAs == Tavu_Cfg_SystemGeneral) {
        const time_t set = keepGeneralSettingsTime(change, device, kept);
        if (set != 0)
            keepDeviceLog(change, device, clockSetLog(device, set));
        // The encode records and the streams follow a video standard changed.
        const int standard = deviceVideoStandard(device);
        change.then([device, standard] {
            if (deviceVideoStandard(device) != standard)
                recordsChanged(device.nKey, Tavu_Cfg_Encode);
        });
    }
    // Snapshot plans take pictures from their save on.
    if (row->nStoredAs == Tavu_Cfg_Snap || row->nStoredAs == Tavu_Cfg_SnapSchedule)
        keepPicturePlan(change, device, nChannel, row->nStoredAs, kept);
    keepStored(change, device, nChannel, *row, kept);
    if (row->nStoredAs == Tavu_Cfg_CameraParam)
        keepChannelOrientation(change, device, kept);
    const DeviceKey key = device.nKey;
    const int command = row->nStoredAs;
    change.then([key, command] { recordsChanged(key, command); });
    return true;
}

bool configStoreRecord(long lDeviceID, int nChannel, int nCommand, const QByteArray& data)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return false;
    StoreChange change;
    return keepConfigRecord(change, device, nChannel, nCommand, data) && change.commit();
}

void configRecordsChanged(DeviceKey key)
{
    for (int command : {Tavu_Cfg_VideoColor, Tavu_Cfg_Encode, Tavu_Cfg_DigitalChannels})
        recordsChanged(key, command);
}

void addChannelLook(long lDeviceID, int nChannel, PictureLook* look)
{
    const auto key = std::make_pair(deviceKeyOf(lDeviceID), nChannel);
    PictureLook channel;
    bool known = false;
    std::uint64_t saves = 0;
    {
        std::lock_guard<std::mutex> lock(g_lookMutex);
        auto it = g_looks.find(key);
        if (it != g_looks.end()) {
            channel = it->second;
            known = true;
        }
        saves = g_lookSaves;
    }
    if (!known) {
        // Read outside the look lock: a save holds the store while it forgets the looks.
        DeviceState device;
        if (lookupDevice(lDeviceID, &device))
            channel = lookOf(configLoadRecord(device, nChannel, Tavu_Cfg_VideoColor, sizeof(tagTavu_VideoColorConfig)));
        std::lock_guard<std::mutex> lock(g_lookMutex);
        if (saves == g_lookSaves)
            g_looks.emplace(key, channel);
    }
    look->brightness += channel.brightness;
    look->contrast *= channel.contrast;
    look->saturation *= channel.saturation;
    look->mirror = look->mirror != channel.mirror;
    look->flip = look->flip != channel.flip;
}
} // namespace tavusim

using namespace tavusim;

extern "C" {

int Tavu_Client_GetDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, int nFlag)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(lDeviceID, nChannel, nCommand, static_cast<const void*>(pBuffer), nSize, nFlag));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    if (netDiagHandlesGet(nCommand))
        return netDiagGet(lDeviceID, nChannel, nCommand, pBuffer, nSize, hasFixed, fixed);
    const CommandRow* row = requestRow(nCommand, pBuffer, nSize);
    if (!row)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (channelRefused(device, *row, nChannel))
        return Tavu_Result_InvalidParam;
    if (hasFixed)
        r = fixed;
    JsonRequest json;
    if (nCommand == Tavu_Cfg_Json)
        json = readJsonRequest(pBuffer);
    // The answer's data value is the record length; the remote device search gives back the flag
    // its caller tagged the search with.
    const intptr_t dataValue = row->nSize == 0 ? nFlag : nSize;
    core.post([device, lDeviceID, nChannel, nCommand, row, pBuffer, nSize, r, json, dataValue] {
        int result = readInto(device, nChannel, *row, pBuffer, nSize, r, &json);
        // After an encode record the device tells which bit rates qualify for the channel's two
        // streams as the record was read (its reader may change the buffer once it has it).
        std::array<int, 6> rates[2];
        const bool bRates = nCommand == Tavu_Cfg_Encode && result > 0
                            && channelQualifiedRates(pBuffer, nSize, nChannel, rates);
        Core& c = Core::instance();
        c.deliver(Tavu_Msg_Config, Tavu_CfgMsg_Get, lDeviceID, nChannel, nCommand, pBuffer,
                  reinterpret_cast<char*>(dataValue), static_cast<unsigned long>(static_cast<long>(result)));
        for (int stream = 0; bRates && stream < 2; ++stream)
            c.deliver(Tavu_Msg_Config, Tavu_CfgMsg_QualifiedRate, lDeviceID, nChannel, Tavu_Cfg_Encode,
                      reinterpret_cast<char*>(rates[stream].data()), nullptr, static_cast<unsigned long>(stream));
    });
    return hasFixed ? fixed : Tavu_Result_Success;
}

int Tavu_Client_SetDeviceConfig(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(lDeviceID, nChannel, nCommand, static_cast<const void*>(pBuffer), nSize));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    // Turned away as an invalid request is: nothing kept, never answered.
    if (hasFixed && fixed == Tavu_Result_InvalidParam)
        return fixed;
    if (netDiagHandlesSet(nCommand)) {
        int answer = 0;
        const bool hasAnswer = core.takeFixedAnswer(__func__, &answer);
        return netDiagSet(lDeviceID, nChannel, nCommand, pBuffer, nSize, hasFixed, fixed, hasAnswer, answer);
    }
    const CommandRow* row = requestRow(nCommand, pBuffer, nSize);
    if (!row)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (channelRefused(device, *row, nChannel))
        return Tavu_Result_InvalidParam;
    // The caller may reuse its buffer as soon as the call returns.
    const QByteArray record = callerRecord(pBuffer, nSize);
    if (r > 0)
        r = row->nSaveResult;
    if (hasFixed)
        r = fixed;
    int answer = 0;
    if (core.takeFixedAnswer(__func__, &answer))
        r = answer;
    JsonRequest json;
    if (nCommand == Tavu_Cfg_Json)
        json = readJsonRequest(pBuffer);
    r = saveCommand(device, nChannel, *row, record, &json, r);
    if (nCommand == Tavu_Cfg_Json) {
        // The answer hands back the caller's request record, which the caller keeps until then.
        core.post([device, lDeviceID, nChannel, nCommand, pBuffer, r, json] {
            int result = writeJsonAnswer(device, json, r);
            Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_Set, lDeviceID, nChannel, nCommand,
                                     reinterpret_cast<char*>(static_cast<intptr_t>(result)), pBuffer,
                                     static_cast<unsigned long>(kJsonRequestSize));
        });
    } else if (nCommand == Tavu_Cfg_RemoteModifyIP) {
        remoteModifyAnswer(lDeviceID, nChannel, r);
    } else {
        core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Set, lDeviceID, nChannel, nCommand, r, 0, 0);
    }
    return hasFixed ? fixed : Tavu_Result_Success;
}

int Tavu_Client_GetDeviceConfig_V2(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize, int nFlag)
{
    TAVU_BEGIN(lDeviceID, nChannel, nCommand, static_cast<const void*>(pBuffer), nSize, nFlag);
    const CommandRow* row = requestRow(nCommand, pBuffer, nSize);
    if (!row)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (channelRefused(device, *row, nChannel))
        return Tavu_Result_InvalidParam;
    JsonRequest json;
    if (nCommand == Tavu_Cfg_Json)
        json = readJsonRequest(pBuffer);
    return readInto(device, nChannel, *row, pBuffer, nSize, r, &json);
}

int Tavu_Client_SetDeviceConfig_V2(long lDeviceID, int nChannel, int nCommand, char* pBuffer, int nSize)
{
    TAVU_BEGIN(lDeviceID, nChannel, nCommand, static_cast<const void*>(pBuffer), nSize);
    const CommandRow* row = requestRow(nCommand, pBuffer, nSize);
    if (!row)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (channelRefused(device, *row, nChannel))
        return Tavu_Result_InvalidParam;
    if (r > 0)
        r = row->nSaveResult;
    JsonRequest json;
    if (nCommand == Tavu_Cfg_Json)
        json = readJsonRequest(pBuffer);
    if (nCommand == Tavu_Cfg_DigitalChannels && nChannel >= 0)
        return saveDigitalChannel(device, nChannel, pBuffer, nSize, r);
    r = saveCommand(device, nChannel, *row, callerRecord(pBuffer, nSize), &json, r);
    if (nCommand == Tavu_Cfg_Json)
        r = writeJsonAnswer(device, json, r);
    return r;
}

int Tavu_Client_GetDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int nValue1,
                                          int nValue2, char* szText)
{
    Core& core = Core::instance();
    core.logCall(__func__,
                 argList(lDeviceID, nChannel, nFunction, static_cast<const void*>(pBuffer), nValue1, nValue2, szText));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    const int size = functionRecordSize(nFunction);
    if (size <= 0 || nFunction == 1 || nFunction == 11 || nFunction == 13)
        return Tavu_Result_InvalidParam; // functions that are only sent, never read
    const bool listOperation = nFunction == 7 && nValue1 % 6 != 3;
    if (!pBuffer && !listOperation)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (channelRefused(device, nChannel))
        return Tavu_Result_InvalidParam;
    if (r > 0 && !plateFunctionsSupported(device))
        r = Tavu_Result_NotSupported;
    if (hasFixed)
        r = fixed;
    int answer = 0;
    if (core.takeFixedAnswer(__func__, &answer))
        r = answer;
    if (nFunction == 7) {
        // The answer carries the sub-operation in the channel place.
        const QByteArray path = szText ? QByteArray(szText) : QByteArray();
        if (r > 0 && listOperation)
            r = plateListOperation(device, nChannel, nValue1, path);
        core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction, lDeviceID, nValue1, nFunction, 0, 0,
                           static_cast<unsigned long>(static_cast<long>(r)));
        return hasFixed ? fixed : Tavu_Result_Success;
    }
    core.post([device, lDeviceID, nChannel, nFunction, pBuffer, size, r] {
        if (r > 0) {
            QByteArray record = loadFunctionRecord(device, nChannel, nFunction, size);
            std::memcpy(pBuffer, record.constData(), static_cast<size_t>(size));
        }
        Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction, lDeviceID, nChannel, nFunction, nullptr,
                                 nullptr, static_cast<unsigned long>(static_cast<long>(r)));
    });
    return hasFixed ? fixed : Tavu_Result_Success;
}

int Tavu_Client_SetDeviceConfigByFunction(long lDeviceID, int nChannel, int nFunction, char* pBuffer, int nValue1,
                                          int nValue2, char* szText)
{
    Core& core = Core::instance();
    core.logCall(__func__,
                 argList(lDeviceID, nChannel, nFunction, static_cast<const void*>(pBuffer), nValue1, nValue2, szText));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    const int size = functionRecordSize(nFunction);
    if (size <= 0 || nFunction == 7 || !pBuffer)
        return Tavu_Result_InvalidParam;
    const QByteArray record(pBuffer, size);
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (channelRefused(device, nChannel))
        return Tavu_Result_InvalidParam;
    if (nFunction == 13) {
        // Screen split of a decoder: kept, no answer.
        if (hasFixed)
            return fixed;
        return r > 0 ? saveFunctionRecord(device, nChannel, nFunction, record, r) : r;
    }
    if (r > 0 && !plateFunctionsSupported(device))
        r = Tavu_Result_NotSupported;
    else if (r > 0 && !plateFunctionRecordValid(nFunction, record))
        r = Tavu_Result_InvalidParam;
    if (hasFixed)
        r = fixed;
    int answer = 0;
    if (core.takeFixedAnswer(__func__, &answer))
        r = answer;
    if (r > 0)
        r = saveFunctionRecord(device, nChannel, nFunction, record, r);
    core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_SetByFunction, lDeviceID, nChannel, nFunction, 0, 0,
                       static_cast<unsigned long>(static_cast<long>(r)));
    return hasFixed ? fixed : Tavu_Result_Success;
}

int Tavu_Client_GetDeviceEncodeConfigBitRateValue(long lDeviceID, int nChannel, char* pConfig, int nValue1,
                                                  int nValue2, int* pResult)
{
    Core::instance().logCall(__func__,
                             argList(lDeviceID, nChannel, static_cast<const void*>(pConfig), nValue1, nValue2, pResult));
    return bitRateRequest(__func__, lDeviceID, nChannel, pConfig, nValue1, nValue2, nullptr, pResult);
}

int Tavu_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(long lDeviceID, int nChannel, char* pConfig,
                                                                int nValue1, char* pOldConfig, int nValue2,
                                                                int* pResult)
{
    Core::instance().logCall(__func__, argList(lDeviceID, nChannel, static_cast<const void*>(pConfig), nValue1,
                                               static_cast<const void*>(pOldConfig), nValue2, pResult));
    return bitRateRequest(__func__, lDeviceID, nChannel, pConfig, nValue1, nValue2, pOldConfig, pResult);
}

int Tavu_Client_SearchWifiDevices(long lDeviceID, int nChannel, char* pBuffer)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(lDeviceID, nChannel, static_cast<const void*>(pBuffer)));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    if (!pBuffer)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    int r = deviceResult(lDeviceID, &device);
    if (hasFixed)
        r = fixed;
    const DeviceKey key = device.nKey;
    core.post([lDeviceID, nChannel, pBuffer, r, key] {
        if (r > 0)
            fillWifiScan(key, pBuffer);
        Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_Get, lDeviceID, nChannel, 22, pBuffer,
                                 reinterpret_cast<char*>(static_cast<intptr_t>(sizeof(tagTavu_NetWifiDeviceAll))),
                                 static_cast<unsigned long>(static_cast<long>(r)));
    });
    return hasFixed ? fixed : Tavu_Result_Success;
}

} // extern "C"
