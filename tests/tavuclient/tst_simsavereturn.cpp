// The simulated site as one device: what a save keeps is what a device shows when a page comes back
// to it, on the channel saved, on the device entry (-1) and on the other channels, by the kind of
// each command's record; a store written while records were kept per channel asked is taken over
// once.
#include "livefields.h"
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"
#include "videofixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>
#include <QtTest>

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// A record of the command's size that no device starts with.
QByteArray pattern(int size, int seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 13 + seed * 7 + 1) & 0xff);
    return out;
}

} // namespace

class TestSimSaveReturn : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    // The rows the store keeps of a command of a device, as (scope: -1 the device's, -2 every
    // channel's, or a channel) in the order written.
    QList<int> storedChannels(long device, int command)
    {
        QList<int> out;
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT scope FROM device_records WHERE device = ?1 AND command = ?2 ORDER BY rowid",
                                   -1, &st, nullptr)
                == SQLITE_OK) {
                sqlite3_bind_int64(st, 1, TavuTest_DeviceKey(device));
                sqlite3_bind_int(st, 2, command);
                while (sqlite3_step(st) == SQLITE_ROW)
                    out << sqlite3_column_int(st, 0);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }

    struct OldRow {
        int channel;
        int command;
        QByteArray data;
    };

    // A store as a library of before left it: the rows given, in that order, under the client's
    // entry and the channels they were asked for, not taken over yet.
    void writeOldStore(long device, const QList<OldRow>& rows)
    {
        Tavu_Client_UnInit();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        QVERIFY(makeOldStore(db));
        for (const OldRow& row : rows) {
            sqlite3_stmt* st = nullptr;
            QCOMPARE(prepareConfigRecord(db, &st, device, row.channel, row.command, row.data.constData(), row.data.size()),
                     SQLITE_OK);
            QCOMPARE(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
    }

    bool marked()
    {
        sqlite3* db = nullptr;
        bool found = false;
        if (sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT 1 FROM store_marks", -1, &st, nullptr) == SQLITE_OK)
                found = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return found;
    }

    // Whether the store has a table of that name.
    bool hasTable(const char* name)
    {
        sqlite3* db = nullptr;
        bool found = false;
        if (sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ?1", -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
                found = sqlite3_step(st) == SQLITE_ROW;
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return found;
    }

    // The rates the device told for a stream after the last read of an encode record.
    QList<int> qualifiedRates(int stream)
    {
        QList<int> out;
        for (const SimMessage& m : rec->take(Tavu_Msg_Config, Tavu_CfgMsg_QualifiedRate)) {
            if (int(m.n) != stream || m.text.size() != int(6 * sizeof(int)))
                continue;
            out.clear();
            for (int i = 0; i < 6; ++i)
                out << reinterpret_cast<const int*>(m.text.constData())[i];
        }
        return out;
    }

    // The bit rates the device offers for a stream of a channel of the record a page holds, and the
    // current rate among them (appended last).
    QList<int> bitRates(long device, int channel, QByteArray& record, int stream)
    {
        rec->clear();
        int values[32] = {};
        if (Tavu_Client_GetDeviceEncodeConfigBitRateValue(device, channel, record.data(), channel, stream, values) <= 0
            || !TavuTest_WaitIdle(5000))
            return {};
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_BitRate);
        if (answers.size() != 1 || answers.first().b != stream)
            return {};
        QList<int> out;
        for (int i = 0; i < 6; ++i)
            out << values[i];
        return out << int(answers.first().n);
    }

    // The size of the pictures of a channel's stream opened in a window, as the window is told.
    QSize openedPicture(long device, int window, int channel, int stream)
    {
        rec->clear();
        if (Tavu_Client_StartPreview(device, window, channel, stream, 0) <= 0 || !TavuTest_WaitIdle(5000))
            return QSize();
        int width = 0;
        int height = 0;
        Tavu_Client_GetVideoSize(window, &width, &height);
        Tavu_Client_StopPreviewByWnd(window, 0);
        for (const SimMessage& m : rec->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_Resolution))
            if (m.id == window && (m.a != width || m.b != height))
                return QSize();
        return QSize(width, height);
    }

    // The encode page saves a channel's main stream at CIF: its next read tells the bit rates of CIF,
    // the rates asked for the record as the page holds it are those, and the channel's pictures are
    // CIF, also after a restart; asked for the 1080N it had, the device offers 1080N's rates again.
    void encodeRecordThenBitRates()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        QByteArray record = rec->readConfig(device, 2, Tavu_Cfg_Encode, size);
        QVERIFY(!record.isEmpty());
        const QList<int> before = qualifiedRates(0);
        QCOMPARE(before.size(), 6);
        QCOMPARE(openedPicture(device, 20, 2, 0), QSize(944, 1080));
        tagTavu_VIDEO_FORMAT& main = reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[2].stMain[0].stVideo;
        main.nResolution = 3; // CIF
        main.nBitRate = 256;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Encode, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            record = rec->readConfig(device, 2, Tavu_Cfg_Encode, size);
            QVERIFY(!record.isEmpty());
            const QList<int> after = qualifiedRates(0);
            QCOMPARE(after.size(), 6);
            QVERIFY2(after.last() < before.first(), qPrintable(QStringLiteral("%1 / %2").arg(toText(after), toText(before))));
            QVERIFY(after.contains(256));
            QCOMPARE(bitRates(device, 2, record, 0), after + QList<int>{256});
            QCOMPARE(openedPicture(device, 20, 2, 0), QSize(352, 288));
            QCOMPARE(openedPicture(device, 21, 3, 0), QSize(944, 1080)); // another channel keeps its own
            QVERIFY(rec->restartOnline(device));
        }
        // Back at 1080N in the page, not saved: 1080N's rates, the current rate raised to the first.
        reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data())->stLocalEncode[2].stMain[0].stVideo.nResolution = 19;
        QCOMPARE(bitRates(device, 2, record, 0), before + QList<int>{before.first()});
        QCOMPARE(openedPicture(device, 20, 2, 0), QSize(352, 288));
    }

    static QString toText(const QList<int>& values)
    {
        QStringList out;
        for (int v : values)
            out << QString::number(v);
        return out.join(',');
    }

    // Mirror and flip are one setting of a channel that the camera parameter page and the picture's
    // colour dialog both show: a mirror saved on the camera parameters is the colour record's and
    // turns the channel's picture; a flip saved in the colour record is the camera parameters'.
    void mirrorSavedOnCameraParam()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int paramSize = int(sizeof(tagTavu_CameraParamAll));
        const int colourSize = int(sizeof(tagTavu_VideoColorConfig));
        QByteArray params = rec->readConfig(device, 3, Tavu_Cfg_CameraParam, paramSize);
        QVERIFY(!params.isEmpty());
        reinterpret_cast<tagTavu_CameraParamAll*>(params.data())->stCameraParamEx[3].nMirror = 1;
        QCOMPARE(rec->saveConfig(device, 3, Tavu_Cfg_CameraParam, params), 1);

        VideoSink sink;
        QCOMPARE(Tavu_Client_CreatePlayWindow(22, &sink, 0), 1);
        sink.windows.push_back(22);
        for (int pass = 0; pass < 2; ++pass) {
            const QByteArray colour = rec->readConfig(device, 3, Tavu_Cfg_VideoColor, colourSize);
            QCOMPARE(reinterpret_cast<const tagTavu_VideoColorConfig*>(colour.constData())->nMirror, 1);
            const QByteArray other = rec->readConfig(device, 2, Tavu_Cfg_VideoColor, colourSize);
            QCOMPARE(reinterpret_cast<const tagTavu_VideoColorConfig*>(other.constData())->nMirror, 0);
            params = rec->readConfig(device, 3, Tavu_Cfg_CameraParam, paramSize);
            QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[3].nMirror, 1);
            QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[2].nMirror, 0);
            const int seen = sink.frames();
            QCOMPARE(Tavu_Client_StartPreview(device, 22, 3, 1, 0), 1);
            QTRY_VERIFY_WITH_TIMEOUT(sink.frames() >= seen + 2, 5000);
            QVERIFY(timeBoxAt(sink.picture(), 352, 288, true, false));
            Tavu_Client_StopPreviewByWnd(22, 0);
            QVERIFY(rec->restartOnline(device));
            QCOMPARE(Tavu_Client_CreatePlayWindow(22, &sink, 0), 1);
        }

        // The colour dialog unticks the mirror and ticks the flip: the camera parameters show both.
        QByteArray colour = rec->readConfig(device, 3, Tavu_Cfg_VideoColor, colourSize);
        reinterpret_cast<tagTavu_VideoColorConfig*>(colour.data())->nMirror = 0;
        reinterpret_cast<tagTavu_VideoColorConfig*>(colour.data())->nFlip = 1;
        QCOMPARE(rec->saveConfig(device, 3, Tavu_Cfg_VideoColor, colour), 1);
        params = rec->readConfig(device, -1, Tavu_Cfg_CameraParam, paramSize);
        QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[3].nMirror, 0);
        QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[3].nFlip, 1);
        const int seen = sink.frames();
        QCOMPARE(Tavu_Client_StartPreview(device, 22, 3, 1, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(sink.frames() >= seen + 2, 5000);
        QVERIFY(timeBoxAt(sink.picture(), 352, 288, false, true));
    }

    // The colour and the mirror saved on "ALL" are every channel's: each channel's picture is
    // mirrored and brighter, and the camera parameters show the mirror on every channel.
    void colourSavedOnAllChannels()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int colourSize = int(sizeof(tagTavu_VideoColorConfig));
        VideoSink sinks[2];
        const int channels[2] = {0, 7};
        double before[2] = {0, 0};
        auto meanLuma = [](const std::vector<unsigned char>& p) {
            double sum = 0;
            for (int i = 0; i < 352 * 288; ++i)
                sum += p[size_t(i)];
            return sum / (352 * 288);
        };
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Tavu_Client_CreatePlayWindow(23 + i, &sinks[i], 0), 1);
            sinks[i].windows.push_back(23 + i);
            QCOMPARE(Tavu_Client_StartPreview(device, 23 + i, channels[i], 1, 0), 1);
            QTRY_VERIFY_WITH_TIMEOUT(sinks[i].frames() >= 2, 5000);
            QVERIFY(timeBoxAt(sinks[i].picture(), 352, 288, false, false));
            before[i] = meanLuma(sinks[i].picture());
        }
        QByteArray colour = rec->readConfig(device, -1, Tavu_Cfg_VideoColor, colourSize);
        auto* image = reinterpret_cast<tagTavu_VideoColorConfig*>(colour.data());
        image->stIrcutClose.nBrightness = 80;
        image->nMirror = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoColor, colour), 1);
        for (int i = 0; i < 2; ++i) {
            const int seen = sinks[i].frames();
            QTRY_VERIFY_WITH_TIMEOUT(sinks[i].frames() >= seen + 3, 5000);
            QVERIFY2(timeBoxAt(sinks[i].picture(), 352, 288, true, false), qPrintable(QString::number(channels[i])));
            QVERIFY2(meanLuma(sinks[i].picture()) > before[i] + 20, qPrintable(QString::number(channels[i])));
        }
        const QByteArray params = rec->readConfig(device, 5, Tavu_Cfg_CameraParam, int(sizeof(tagTavu_CameraParamAll)));
        for (int c = 0; c < 8; ++c)
            QCOMPARE(reinterpret_cast<const tagTavu_CameraParamAll*>(params.constData())->stCameraParamEx[c].nMirror, 1);
    }

    // The state the recorder reports of a digital channel (its first digital channel being
    // `first`), by the channel status record, by the channel source request and by the encode record.
    // Binds a digital channel of a recorder to the device at an address, by its protocol and port,
    // with the account "admin" and a password: the save's answer.
    int bindSource(long device, int channel, const char* ip, int protocol, int port, const char* password = "")
    {
        QByteArray bindings = rec->readConfig(device, -1, Tavu_Cfg_DigitalChannels, int(sizeof(tagTavu_NetDecorderConfigAll_V3)));
        if (bindings.isEmpty())
            return 0;
        tagTavu_DigitalChannelBlock& block =
            reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data())->stChannel[channel];
        std::memset(&block.stConfig[0], 0, sizeof block.stConfig[0]);
        tagTavu_NetDecorderConfigV3& source = block.stConfig[0];
        qstrncpy(source.szDevIP, ip, sizeof source.szDevIP);
        qstrncpy(source.szUserName, "admin", sizeof source.szUserName);
        qstrncpy(source.szPassword, password, sizeof source.szPassword);
        block.stConfig[0].nProtocol = protocol;
        block.stConfig[0].nPort = port;
        block.nConnected = 1;
        return rec->saveConfig(device, -1, Tavu_Cfg_DigitalChannels, bindings);
    }

    struct DigitalShown {
        QByteArray status;        // command 70
        QByteArray source;        // the channel source request
        bool offered = false;     // listed by the encode page
        bool plays = false;       // a live stream opens
    };
    DigitalShown digitalShown(long device, int channel, int first = 0)
    {
        DigitalShown out;
        const int digital = channel - first;
        const QByteArray status =
            rec->readConfig(device, -1, Tavu_Cfg_DigitalChannelStatus, int(sizeof(tagTavu_NetDecorderChnStatusAll)));
        if (status.isEmpty())
            return out;
        out.status = QByteArray(reinterpret_cast<const tagTavu_NetDecorderChnStatusAll*>(status.constData())->stStatus[digital].szStatus);
        QByteArray sources(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        rec->clear();
        if (Tavu_Client_GetDecoderStatus(device, sources.data()) > 0 && TavuTest_WaitIdle(5000)
            && rec->count(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus, device) == 1)
            out.source = QByteArray(sources.constData() + digital * 214 + 164);
        const QByteArray encode =
            rec->readConfig(device, channel, Tavu_Cfg_Encode, int(sizeof(tagTavu_EncodeConfigAll)));
        const auto* cfg = reinterpret_cast<const tagTavu_EncodeConfigAll*>(encode.constData());
        out.offered = !encode.isEmpty() && QByteArray(cfg->stChannelStatus[digital].szStatus) == "Connected"
                      && cfg->stDigitalChannel[digital].nState == 0 && cfg->byChannelEnable[channel] != 0;
        out.plays = Tavu_Client_StartPreview(device, 24, channel, 1, 0) > 0;
        Tavu_Client_StopPreviewByWnd(24, 0);
        return out;
    }

    // A digital channel of the lobby recorder without a source: not configured wherever the
    // recorder tells of it, not offered by the encode page, no picture; bound to the stairs camera
    // it is connected everywhere and plays, also after a restart; bound to an address no camera
    // answers at, it is offline and plays nothing.
    void digitalChannelWithoutSource()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        DigitalShown shown = digitalShown(device, 7);
        QCOMPARE(shown.status, QByteArray("NoConfig"));
        QCOMPARE(shown.source, QByteArray("NoConfig"));
        QVERIFY(!shown.offered);
        QVERIFY(!shown.plays);
        // Nothing recorded where no camera sends pictures; a channel with its camera records.
        const time_t now = TavuTest_Now();
        QList<tagTavu_RecordInfo> files;
        QVERIFY(rec->searchRecords(device, 7, now - 3 * 3600, now, 0, &files));
        QVERIFY(files.isEmpty());
        QVERIFY(rec->searchRecords(device, 6, now - 3 * 3600, now, 0, &files));
        QVERIFY(!files.isEmpty());

        QCOMPARE(bindSource(device, 7, "192.168.1.102", 1, 80), 1);
        for (int pass = 0; pass < 2; ++pass) {
            shown = digitalShown(device, 7);
            QCOMPARE(shown.status, QByteArray("Connected"));
            QCOMPARE(shown.source, QByteArray("Connected"));
            QVERIFY(shown.offered);
            QVERIFY(shown.plays);
            QVERIFY(rec->restartOnline(device));
        }

        QCOMPARE(bindSource(device, 7, "192.168.1.199", 1, 80), 1);
        shown = digitalShown(device, 7);
        QCOMPARE(shown.status, QByteArray("Offline"));
        QCOMPARE(shown.source, QByteArray("Offline"));
        QVERIFY(!shown.offered);
        QVERIFY(!shown.plays);
        QVERIFY(rec->searchRecords(device, 7, now - 3 * 3600, now, 0, &files));
        QVERIFY(files.isEmpty());
    }

    // The decoder does not show the time-sync list, so it keeps no time-sync mode: "Sync" unticked
    // on its digital channel 2 (the second) and saved stays unticked, read on that channel, on the
    // whole device and after a restart.
    void decoderSyncUntickedKept()
    {
        const long device = rec->addDevice("192.168.1.30", 0, Tavu_DevType_Decoder);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray record = rec->readConfig(device, 1, Tavu_Cfg_DigitalChannels, size);
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
        QCOMPARE(int(all->bShowTimeSyncList), 0);
        QCOMPARE(int(all->bTimeSyncMode), 0); // a hidden list is not asked for
        QCOMPARE(int(all->stChannel[1].bTimeSync), 1);
        all->stChannel[1].bTimeSync = 0;
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_DigitalChannels, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : {1, 2, -1}) {
                record = rec->readConfig(device, channel, Tavu_Cfg_DigitalChannels, size);
                all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(record.data());
                QCOMPARE(int(all->bTimeSyncMode), 0);
                QCOMPARE(int(all->stChannel[1].bTimeSync), 0);
                QCOMPARE(int(all->stChannel[2].bTimeSync), 1);
            }
            QVERIFY(rec->restartOnline(device));
        }
    }

    static void setTextAt(QByteArray* record, std::size_t offset, int width, const QByteArray& text)
    {
        QByteArray field(width, '\0');
        field.replace(0, text.size(), text);
        record->replace(int(offset), width, field);
    }

    static QByteArray textAt(const QByteArray& record, std::size_t offset, int width)
    {
        return QByteArray(record.constData() + offset, int(qstrnlen(record.constData() + offset, uint(width))));
    }

    // The names the device reports for its channels; empty when none came.
    QList<QByteArray> reportedNames(long device)
    {
        QByteArray buffer(4096, '\0');
        rec->clear();
        if (Tavu_Client_GetChannelName(device, buffer.data()) <= 0 || !TavuTest_WaitIdle(5000))
            return {};
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, device);
        QList<QByteArray> names;
        for (int j = 0; answers.size() == 1 && j < answers.first().b; ++j)
            names << textAt(answers.first().text, std::size_t(j) * 64, 64);
        return names;
    }

    // The login answer of the device after its entry was edited to this account.
    int loginAs(long device, const QByteArray& user, const QByteArray& password)
    {
        Tavu_DeviceInfo info;
        if (Tavu_Client_GetDeviceInfo(device, &info) <= 0)
            return 0;
        std::strncpy(info.szUserName, user.constData(), sizeof info.szUserName - 1);
        std::memset(info.szPassword, 0, sizeof info.szPassword);
        std::strncpy(info.szPassword, password.constData(), sizeof info.szPassword - 1);
        // A login answer still on its way is not this one.
        if (!TavuTest_WaitIdle(5000))
            return 0;
        rec->clear();
        if (Tavu_Client_EditDevice(device, &info) <= 0)
            return 0;
        return rec->loginResult(device);
    }

    // "General Config" restored on the network video recorder, then the factory state: at the
    // reboot the category asked answers its defaults (the 12-hour time format saved before is
    // gone), another keeps its save; the factory state forgets everything and the device is still
    // reached with the site's account.
    void restoreByCategory()
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const int systemSize = int(sizeof(tagTavu_SystemConfig));
        const std::size_t timeFormat = offsetof(tagTavu_SystemConfig, nTimeFormat);
        QByteArray system = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize);
        QCOMPARE(intAt(system, timeFormat), 0);
        setIntAt(&system, timeFormat, 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
        const QByteArray recordSaved = pattern(int(sizeof(tagTavu_RecordConfig)), 5);
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Record, recordSaved), 1);

        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        QCOMPARE(request.size(), 14);
        request[int(offsetof(tagTavu_ResumeDefault, bGeneral))] = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        // The save holds until the reboot.
        QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 1);
        QVERIFY(rec->rebootOnline(device));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 0);
            QCOMPARE(rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig))), recordSaved);
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14).mid(3), QByteArray(11, '\0'));
            QVERIFY(rec->restartOnline(device));
        }

        QByteArray titles = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)));
        setTextAt(&titles, offsetof(tagTavu_ChannelTitleConfig, stChannelName), 64, "Door");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        QCOMPARE(reportedNames(device).value(0), QByteArray("Door"));
        request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        for (int i = 3; i <= 13; ++i)
            request[i] = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY(rec->rebootOnline(device));
        QVERIFY(rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig))) != recordSaved);
        QCOMPARE(reportedNames(device).value(0), QByteArray("IP Camera 01"));
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14).mid(3), QByteArray(11, '\0'));
    }

    // A channel renamed through the overlay record is the name the device reports (the tree's),
    // and the title it draws, also after a restart.
    void nameReported()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_ChannelTitleConfig));
        const std::size_t name2 = offsetof(tagTavu_ChannelTitleConfig, stChannelName) + 2 * 64;
        const std::size_t title2 = offsetof(tagTavu_ChannelTitleConfig, stChannel) + 2 * sizeof(tagTavu_ChannelOverlay)
                                   + offsetof(tagTavu_ChannelOverlay, szTitle);
        QCOMPARE(reportedNames(device).value(2), QByteArray("Office 1"));
        QByteArray titles = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, size);
        QCOMPARE(textAt(titles, name2, 64), QByteArray("Office 1"));
        setTextAt(&titles, name2, 64, "Office A");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QList<QByteArray> names = reportedNames(device);
            QCOMPARE(names.size(), 8);
            QCOMPARE(names.at(2), QByteArray("Office A"));
            QCOMPARE(names.at(0), QByteArray("Entrance"));
            const QByteArray back = rec->readConfig(device, 3, Tavu_Cfg_ChannelTitle, size);
            QCOMPARE(textAt(back, name2, 64), QByteArray("Office A"));
            QCOMPARE(textAt(back, title2, 80), QByteArray("Office A"));
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The administrator's password changed on the device: the true old password is asked, the
    // device then logs in with the new one only (after a restart too), and a user added with its
    // password and rights logs in with them.
    void passwordChangedThenLogin()
    {
        const long device = rec->addDevice("192.168.1.11", 8); // the factory account
        QVERIFY(device > 0);
        tagTavu_ModifyPasswordInfo change = {};
        std::strcpy(change.szUserName, "admin");
        std::strcpy(change.szNewPassword, "N3w-pass");
        std::strcpy(change.szOldPassword, "Admin");
        const QByteArray wrong = bytesOf(change);
        QCOMPARE(rec->saveConfig(device, -1, 59, wrong), int(Tavu_Account_PasswordError));
        std::strcpy(change.szOldPassword, "admin");
        QCOMPARE(rec->saveConfig(device, -1, 59, bytesOf(change)), 1);

        QCOMPARE(rec->loginAgain(device), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "admin"), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "N3w-pass"), int(Tavu_Result_Success));
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_InvalidPassword));

        QCOMPARE(loginAs(device, "admin", "N3w-pass"), int(Tavu_Result_Success));
        tagTavu_UserAccountInfo user = {};
        std::strcpy(user.szName, "bob");
        std::strcpy(user.szGroupName, "user");
        std::strcpy(user.szPassword, "b0b");
        user.nRightNum = 2;
        std::strcpy(user.szRights[0], "Monitor_01");
        std::strcpy(user.szRights[1], "Replay_01");
        QCOMPARE(rec->saveConfig(device, -1, 55, bytesOf(user)), 1);
        QCOMPARE(loginAs(device, "bob", "b0b"), int(Tavu_Result_Success));
        QVERIFY(rec->restartOnline(device));
        const QByteArray accounts = rec->readConfig(device, -1, Tavu_Cfg_UserInfo, int(sizeof(tagTavu_UserManageInfo)));
        std::unique_ptr<tagTavu_UserManageInfo> info(new tagTavu_UserManageInfo);
        std::memcpy(info.get(), accounts.constData(), sizeof *info);
        const tagTavu_UserAccountInfo& bob = info->userList[info->nUserNum - 1];
        QCOMPARE(QByteArray(bob.szName), QByteArray("bob"));
        QCOMPARE(bob.nRightNum, 2);
        QCOMPARE(QByteArray(bob.szRights[1]), QByteArray("Replay_01"));
    }

    // A configuration exported, then changed (one setting saved before, one at its default), then
    // imported: at the reboot the page announces, the device's settings are the exported ones.
    void importAfterExport()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int systemSize = int(sizeof(tagTavu_SystemConfig));
        const int recordSize = int(sizeof(tagTavu_RecordConfig));
        const std::size_t timeFormat = offsetof(tagTavu_SystemConfig, nTimeFormat);
        QByteArray system = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize);
        setIntAt(&system, timeFormat, 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
        const QByteArray recordDefault = rec->readConfig(device, 1, Tavu_Cfg_Record, recordSize);
        const QByteArray exported =
            rec->readConfig(device, -1, Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)));
        QVERIFY(!exported.isEmpty());

        setIntAt(&system, timeFormat, 0);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, system), 1);
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_Record, pattern(recordSize, 6)), 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ExportImportConfig, exported), int(Tavu_Result_NeedReboot));
        // The last save holds until the reboot.
        QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 0);
        QVERIFY(rec->rebootOnline(device));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, systemSize), timeFormat), 1);
            QCOMPARE(rec->readConfig(device, 1, Tavu_Cfg_Record, recordSize), recordDefault);
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The device's time as its general settings (command 39) and its overlay record (42) show it.
    static time_t generalTime(const QByteArray& record)
    {
        tagTavu_SystemConfig cfg;
        if (record.size() != int(sizeof cfg))
            return 0;
        std::memcpy(&cfg, record.constData(), sizeof cfg);
        return SimLiveFields::generalTime(cfg);
    }
    static time_t overlayTime(const QByteArray& record)
    {
        using Overlay = tagTavu_ChannelTitleConfig;
        if (record.size() != int(sizeof(Overlay)))
            return 0;
        int v[7];
        std::memcpy(v, record.constData() + offsetof(Overlay, nYear), sizeof v);
        return SimLiveFields::timeOf(v[0], v[1], v[2], v[4], v[5], v[6]);
    }

    // Recording closed on a channel, then the device's record settings restored: from its restart on
    // the channel records again by the default plan, the time it was closed stays without files.
    void recordRestoredByDefaults()
    {
        const time_t noon = time_t(QDate::currentDate().startOfDay().toSecsSinceEpoch()) - 86400 + 12 * 3600;
        TavuTest_SetClock(noon);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_RecordConfig));
        QByteArray record = rec->readConfig(device, 1, Tavu_Cfg_Record, size);
        setIntAt(&record, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_Record, record), 1);
        TavuTest_SetClock(noon + 2 * 3600);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        request[5] = 1; // record settings
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY(rec->rebootOnline(device));
        // Six hours recorded since: twelve half hours, of which a channel leaves a few without a file.
        TavuTest_SetClock(noon + 8 * 3600);
        for (int pass = 0; pass < 2; ++pass) {
            QList<tagTavu_RecordInfo> files;
            QVERIFY(rec->searchRecords(device, 1, noon + 60, noon + 2 * 3600 - 60, 0, &files));
            QVERIFY(files.isEmpty());
            QVERIFY(rec->searchRecords(device, 1, noon + 2 * 3600, noon + 8 * 3600, 0, &files));
            QVERIFY(files.size() >= 4);
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The channels of the motion alarms that the site's timer starts on the device, once at least
    // `count` came (or ten seconds passed).
    QList<int> motionAlarmChannels(long device, int count)
    {
        const auto started = [device](const SimMessage& m) {
            return m.type == Tavu_Msg_Alarm && m.sub == Tavu_Alarm_Motion && (device < 0 || m.id == device)
                   && m.textValue == 0;
        };
        QList<int> channels;
        for (const SimMessage& m : rec->timerAlarms(count, started))
            channels << m.a;
        return channels;
    }

    // The operator sets the device's time on the general page an hour ahead; 26 minutes later the
    // page and the overlay show it run on from there, also after a restart; "Sync time" sets it from
    // the computer.
    void clockMoved()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_SystemConfig));
        QByteArray general = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size);
        QCOMPARE(generalTime(general), t0);
        tagTavu_SystemConfig cfg;
        std::memcpy(&cfg, general.constData(), sizeof cfg);
        SimLiveFields::setGeneralTime(&cfg, t0 + 3600);
        std::memcpy(general.data(), &cfg, sizeof cfg);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        for (int pass = 1; pass <= 2; ++pass) {
            TavuTest_SetClock(t0 + pass * 1560);
            QCOMPARE(generalTime(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size)), t0 + 3600 + pass * 1560);
            const QByteArray overlay =
                rec->readConfig(device, 3, Tavu_Cfg_ChannelTitle, int(sizeof(tagTavu_ChannelTitleConfig)));
            QCOMPARE(overlayTime(overlay), t0 + 3600 + pass * 1560);
            if (pass == 1)
                QVERIFY(rec->restartOnline(device));
        }
        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        TavuTest_SetClock(t0 + 4000);
        QCOMPARE(generalTime(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size)), t0 + 4000);
    }

    // Motion detection switched off on a channel: the channel raises no motion alarm, also after a
    // restart, while the others still do; switched on again, it does.
    void detectionOffNoAlarm()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_MotionDetectConfig));
        QVERIFY(motionAlarmChannels(device, 6).contains(2));
        QByteArray motion = rec->readConfig(device, 2, Tavu_Cfg_MotionDetect, size);
        QVERIFY(!motion.isEmpty());
        motion[int(offsetof(tagTavu_MotionDetectConfig, bEnable))] = 0;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_MotionDetect, motion), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const QList<int> channels = motionAlarmChannels(device, 6);
            QVERIFY(channels.size() >= 6);
            QVERIFY2(!channels.contains(2), qPrintable(QString::number(pass)));
            QVERIFY(channels.contains(3)); // the channel after it comes in its turn
            if (pass == 0)
                QVERIFY(rec->restartOnline(device));
        }
        motion[int(offsetof(tagTavu_MotionDetectConfig, bEnable))] = 1;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_MotionDetect, motion), 1);
        QVERIFY(motionAlarmChannels(device, 6).contains(2));
    }

    // A disk formatted as the disk page does it: the search finds nothing from before the format;
    // from then on what the device records, also after a restart, and the disk shows it.
    void formatThenSearch()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QList<tagTavu_RecordInfo> files;
        QVERIFY(rec->searchRecords(device, 0, t0 - 86400, t0, 0, &files));
        QVERIFY(!files.isEmpty());

        const int size = int(sizeof(tagTavu_StorageInfo));
        QByteArray disks = rec->readConfig(device, -1, Tavu_Cfg_Storage, size);
        QVERIFY(!disks.isEmpty());
        tagTavu_StorageInfo info;
        std::memcpy(&info, disks.constData(), sizeof info);
        const int total = info.stDisk[0].stPartition[0].nTotalSize;
        info.stOperation.nOperation = Tavu_StorageOp_Format;
        info.stOperation.nDiskIndex = 0;
        info.stOperation.nPartitionIndex = 0;
        std::memcpy(disks.data(), &info, sizeof info);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_Storage, disks), 1);
        QVERIFY(rec->searchRecords(device, 0, t0 - 86400, t0 + 1, 0, &files));
        QVERIFY(files.isEmpty());

        for (int pass = 1; pass <= 2; ++pass) {
            // Six hours a pass: twelve half hours, of which a channel leaves a few without a file.
            const time_t now = t0 + pass * 6 * 3600;
            TavuTest_SetClock(now);
            QVERIFY(rec->searchRecords(device, 0, t0 - 86400, now + 86400, 0, &files));
            QVERIFY(files.size() >= 4);
            for (const tagTavu_RecordInfo& file : files)
                QVERIFY(file.nBeginTime >= t0 && file.nEndTime <= now);
            std::memcpy(&info, rec->readConfig(device, -1, Tavu_Cfg_Storage, size).constData(), sizeof info);
            const tagTavu_PartitionInfo& p = info.stDisk[0].stPartition[0];
            const auto at = [](const tagTavu_StorageTime& t) {
                return QDateTime(QDate(t.nYear, t.nMonth, t.nDay), QTime(t.nHour, t.nMinute, t.nSecond)).toSecsSinceEpoch();
            };
            QCOMPARE(at(p.stFirstRecord), qint64(t0));
            QCOMPARE(at(p.stLastRecord), qint64(now));
            QVERIFY(p.nFreeSize < total && p.nFreeSize > 0);
            if (pass == 1)
                QVERIFY(rec->restartOnline(device));
        }
    }

    // Encode saved on "ALL" (the page edits the first channel's formats and sends the record for the
    // device entry): every channel takes the first's frame rate; on a hybrid recorder a digital
    // channel keeps its own resolution, which an analogue one's does not fit; also after a restart.
    void encodeSavedOnAllChannels()
    {
        const long hvr = rec->addDevice("192.168.1.11", 8);
        QVERIFY(hvr > 0);
        const int size = int(sizeof(tagTavu_EncodeConfigAll));
        QByteArray record = rec->readConfig(hvr, -1, Tavu_Cfg_Encode, size);
        QVERIFY(!record.isEmpty());
        const QSize digitalBefore = openedPicture(hvr, 20, 5, 0);
        QVERIFY(digitalBefore.isValid());
        auto* all = reinterpret_cast<tagTavu_EncodeConfigAll*>(record.data());
        QCOMPARE(all->nLocalChannels, 4);
        QVERIFY(all->stLocalEncode[3].stExtra[0].stVideo.nFrameRate != 10);
        all->stLocalEncode[0].stExtra[0].stVideo.nFrameRate = 10;
        all->stLocalEncode[0].stMain[0].stVideo.nResolution = 3; // CIF
        QCOMPARE(rec->saveConfig(hvr, -1, Tavu_Cfg_Encode, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : {1, 3}) {
                const QByteArray read = rec->readConfig(hvr, channel, Tavu_Cfg_Encode, size);
                QVERIFY(!read.isEmpty());
                const auto* r = reinterpret_cast<const tagTavu_EncodeConfigAll*>(read.constData());
                QCOMPARE(r->stLocalEncode[channel].stExtra[0].stVideo.nFrameRate, 10);
                QCOMPARE(openedPicture(hvr, 21, channel, 0), QSize(352, 288));
            }
            QCOMPARE(openedPicture(hvr, 22, 5, 0), digitalBefore);
            QVERIFY(rec->restartOnline(hvr));
        }
    }

    // A device removed from the client and added again is the same device: the channel name saved
    // in its overlay, its general settings and its clock stay; the store keeps one copy under it.
    void removedAndAddedAgain()
    {
        long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int titlesSize = int(sizeof(tagTavu_ChannelTitleConfig));
        QByteArray titles = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, titlesSize);
        QVERIFY(!titles.isEmpty());
        setTextAt(&titles, offsetof(tagTavu_ChannelTitleConfig, stChannelName) + 2 * 64, 64, "Office A");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ChannelTitle, titles), 1);
        const int generalSize = int(sizeof(tagTavu_SystemConfig));
        QByteArray general = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, generalSize);
        auto* cfg = reinterpret_cast<tagTavu_SystemConfig*>(general.data());
        cfg->nDateFormat = (cfg->nDateFormat + 1) % 3;
        SimLiveFields::setGeneralTime(cfg, TavuTest_Now() - 7200); // two hours back
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        const QList<int> kept = storedChannels(device, Tavu_Cfg_ChannelTitle);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(Tavu_Client_RemoveDevice(device), 1);
            device = rec->addDevice("192.168.1.10", 8);
            QVERIFY(device > 0);
            const QByteArray names = rec->readConfig(device, -1, Tavu_Cfg_ChannelTitle, titlesSize);
            QCOMPARE(QByteArray(names.constData() + offsetof(tagTavu_ChannelTitleConfig, stChannelName) + 2 * 64),
                     QByteArray("Office A"));
            const QByteArray shown = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, generalSize);
            const auto* now = reinterpret_cast<const tagTavu_SystemConfig*>(shown.constData());
            QCOMPARE(now->nDateFormat, cfg->nDateFormat);
            QVERIFY(std::llabs(SimLiveFields::generalTime(*now) - (TavuTest_Now() - 7200)) < 30);
            QCOMPARE(storedChannels(device, Tavu_Cfg_ChannelTitle), kept);
            QVERIFY(rec->restartOnline(device));
        }
    }

    // A store written by an older library kept records whose device-made bytes are not the device's
    // (a human detection record of nine channels on an eight-channel recorder, a decoder's channel
    // record asking for the time-sync list it hides): the device shows its own, and what was saved
    // around them.
    void oldStoresFrozenHead()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8);
        const long decoder = rec->addDevice("192.168.1.30", 4, Tavu_DevType_Decoder, "decoder");
        QVERIFY(nvr > 0 && decoder > 0);
        using Human = tagTavu_DVRHumanDetectAll;
        using Channels = tagTavu_NetDecorderConfigAll_V3;
        const QByteArray human = rec->readConfig(nvr, -1, Tavu_Cfg_SmartAlert, int(sizeof(Human)));
        const QByteArray channels = rec->readConfig(decoder, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Channels)));
        QVERIFY(!human.isEmpty() && !channels.isEmpty());
        QByteArray oldHuman = human;
        auto* h = reinterpret_cast<Human*>(oldHuman.data());
        h->nChannelCount1 = 9;
        h->stChannel[2].bEnable = 1;
        h->stChannel[2].nSensitivity = 3;
        QByteArray oldChannels = channels;
        auto* c = reinterpret_cast<Channels*>(oldChannels.data());
        QCOMPARE(int(c->bShowTimeSyncList), 0);
        c->bTimeSyncMode = 1; // asks for the list
        c->bShowTimeSyncList = 1;
        c->stChannel[1].bTimeSync = 1;
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            QVERIFY(makeOldStore(db));
            for (const auto& row : {std::make_tuple(nvr, Tavu_Cfg_SmartAlert, oldHuman),
                                    std::make_tuple(decoder, Tavu_Cfg_DigitalChannels, oldChannels)}) {
                sqlite3_stmt* st = nullptr;
                const QByteArray data = std::get<2>(row);
                QCOMPARE(prepareConfigRecord(db, &st, std::get<0>(row), -1, std::get<1>(row), data.constData(), data.size()),
                         SQLITE_OK);
                QCOMPARE(sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
            }
        }
        QVERIFY(rec->restartOnline(nvr));
        QVERIFY(rec->waitOnline(decoder));
        const QByteArray humanNow = rec->readConfig(nvr, -1, Tavu_Cfg_SmartAlert, int(sizeof(Human)));
        QCOMPARE(humanNow.left(int(offsetof(Human, stChannel))), human.left(int(offsetof(Human, stChannel))));
        QCOMPARE(reinterpret_cast<const Human*>(humanNow.constData())->stChannel[2].nSensitivity, 3);
        const QByteArray channelsNow = rec->readConfig(decoder, -1, Tavu_Cfg_DigitalChannels, int(sizeof(Channels)));
        const auto* now = reinterpret_cast<const Channels*>(channelsNow.constData());
        QCOMPARE(int(now->bTimeSyncMode), int(reinterpret_cast<const Channels*>(channels.constData())->bTimeSyncMode));
        QCOMPARE(int(now->bShowTimeSyncList), 0);
        QCOMPARE(int(now->stChannel[1].bTimeSync), 1);
    }

    // A device's start that the store cannot keep (another connection holds it) takes up nothing of
    // what waits for it: the restore asked for and the configuration imported stay waiting, and the
    // settings stay as they were; the next start takes both up.
    void restartNotKeptLeavesItsRequests()
    {
        long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        // Exported with a PPPoE setting, which the import brings back.
        QByteArray pppoe = rec->readConfig(device, -1, Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)));
        reinterpret_cast<tagTavu_NetPPPoEConfig*>(pppoe.data())->bEnable = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_NetPPPoE, pppoe), 1);
        const QByteArray block = rec->readConfig(device, -1, Tavu_Cfg_ExportImportConfig, int(sizeof(tagTavu_ConfigFileBlock)));
        QVERIFY(!block.isEmpty());
        reinterpret_cast<tagTavu_NetPPPoEConfig*>(pppoe.data())->bEnable = 0;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_NetPPPoE, pppoe), 1);
        const int lossSize = int(sizeof(tagTavu_VideoLossConfig));
        const QByteArray loss = SimLiveFields::without(49, pattern(lossSize, 7));
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_VideoLoss, loss), 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_ExportImportConfig, block), int(Tavu_Result_NeedReboot));
        QByteArray restore = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        restore[8] = 1; // "Alarm Config"
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, restore), int(Tavu_Result_NeedReboot));

        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restartOnline(device));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a change could not be kept"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("keeps what it was to take up at its start"));
        QVERIFY(rec->rebootOnline(device));
        QVERIFY(runSql(other, "ROLLBACK"));
        const auto pppoeOn = [&] {
            const QByteArray r = rec->readConfig(device, -1, Tavu_Cfg_NetPPPoE, int(sizeof(tagTavu_NetPPPoEConfig)));
            return reinterpret_cast<const tagTavu_NetPPPoEConfig*>(r.constData())->bEnable != 0;
        };
        QCOMPARE(SimLiveFields::without(49, rec->readConfig(device, 1, Tavu_Cfg_VideoLoss, lossSize)), loss);
        QVERIFY(!pppoeOn());
        QCOMPARE(int(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, restore.size()).at(8)), 1);

        QVERIFY(rec->rebootOnline(device));
        QVERIFY(SimLiveFields::without(49, rec->readConfig(device, 1, Tavu_Cfg_VideoLoss, lossSize)) != loss);
        QVERIFY(pppoeOn());
        QCOMPARE(int(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, restore.size()).at(8)), 0);
    }

    // A hybrid recorder shows the mode its channels are in; a mode saved takes effect at the reboot,
    // and the channels the device reports follow it, also after a restart of the library.
    void channelModeAtTheReboot()
    {
        const long dvr = rec->addDevice("192.168.1.10", 8);
        QVERIFY(dvr > 0);
        const int size = int(sizeof(tagTavu_ChannelModeInfo));
        QByteArray modes = rec->readConfig(dvr, -1, Tavu_Cfg_ChannelMode, size);
        auto* info = reinterpret_cast<tagTavu_ChannelModeInfo*>(modes.data());
        QCOMPARE(info->nCurMode, 0);
        const auto channelsOf = [](const tagTavu_ChannelModeItem& mode) {
            int analog = 0;
            int digital = 0;
            for (int i = 0; i < 32; ++i) {
                analog += i == Tavu_ChannelMode_PlaybackDefault ? 0 : mode.byAnalog[i];
                digital += i == Tavu_ChannelMode_PlaybackMax || i == Tavu_ChannelMode_ModuleFlag ? 0 : mode.byDigital[i];
            }
            return qMakePair(analog, digital);
        };
        QCOMPARE(channelsOf(info->stModes[0]), qMakePair(8, 0));
        QCOMPARE(channelsOf(info->stModes[1]), qMakePair(8, 2));
        info->nCurMode = 1;
        QCOMPARE(rec->saveConfig(dvr, -1, Tavu_Cfg_ChannelMode, modes), int(Tavu_Result_NeedReboot));
        QCOMPARE(reinterpret_cast<const tagTavu_ChannelModeInfo*>(rec->readConfig(dvr, -1, Tavu_Cfg_ChannelMode, size).constData())->nCurMode, 0);
        QVERIFY(rec->rebootOnline(dvr));
        for (int pass = 0; pass < 2; ++pass) {
            Tavu_DeviceInfo device;
            QCOMPARE(Tavu_Client_GetDeviceInfo(dvr, &device), 1);
            QCOMPARE(device.nChannelNum, 8);
            QCOMPARE(device.nExtChannelNum, 2);
            const QByteArray now = rec->readConfig(dvr, -1, Tavu_Cfg_ChannelMode, size);
            QCOMPARE(reinterpret_cast<const tagTavu_ChannelModeInfo*>(now.constData())->nCurMode, 1);
            QVERIFY(rec->restartOnline(dvr));
        }
    }

    static QByteArray passwordChange(const char* user, const char* oldPassword, const char* newPassword)
    {
        tagTavu_ModifyPasswordInfo change = {};
        std::strcpy(change.szUserName, user);
        std::strcpy(change.szOldPassword, oldPassword);
        std::strcpy(change.szNewPassword, newPassword);
        return bytesOf(change);
    }

    // The lobby recorder added as the client proposes, with the factory account ("admin" without a
    // password): Modify Password takes the password the administrator logged in with as the old one;
    // from then on the new password logs in, also after a restart, and neither the site's nor the
    // factory account's, which is no longer taken as the old password either.
    void passwordFromFactoryAccount()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "", "Gate#7")), 1);
        QCOMPARE(rec->loginAgain(device), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "Gate#7"), int(Tavu_Result_Success));
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(loginAs(device, "admin", "Lobby#2024"), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_InvalidPassword));
        QCOMPARE(loginAs(device, "admin", "Gate#7"), int(Tavu_Result_Success));
        QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "", "Again#8")),
                 int(Tavu_Account_PasswordError));
        QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "Gate#7", "Again#8")), 1);
    }

    // A device user with only SysInfo and the first channel's live view and playback saves System
    // Config, Record Config and Motion on "ALL" as the pages do: each save is answered -15 and the
    // device keeps what it had, as the administrator then reads it, also after a restart; the
    // administrator's own save of the same record is taken.
    void userWithoutRightRefused()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        tagTavu_UserAccountInfo viewer = {};
        std::strcpy(viewer.szName, "viewer");
        std::strcpy(viewer.szGroupName, "user");
        std::strcpy(viewer.szPassword, "v1ew");
        viewer.nRightNum = 3;
        std::strcpy(viewer.szRights[0], "SysInfo");
        std::strcpy(viewer.szRights[1], "Monitor_01");
        std::strcpy(viewer.szRights[2], "Replay_01");
        QCOMPARE(rec->saveConfig(device, -1, 55, bytesOf(viewer)), 1);
        struct Page {
            int command;
            int size;
            int offset; // an int field the page changes
        };
        const Page pages[] = {{Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)),
                               int(offsetof(tagTavu_SystemConfig, nStandbyTime))},
                              {Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)),
                               int(offsetof(tagTavu_RecordConfig, nPreRecordTime))},
                              {Tavu_Cfg_MotionDetect, int(sizeof(tagTavu_MotionDetectConfig)),
                               int(offsetof(tagTavu_MotionDetectConfig, nLevel))}};
        QList<QByteArray> before;
        for (const Page& page : pages)
            before << SimLiveFields::without(page.command, rec->readConfig(device, -1, page.command, page.size));
        QCOMPARE(loginAs(device, "viewer", "v1ew"), int(Tavu_Result_Success));
        for (const Page& page : pages) {
            QByteArray edited = rec->readConfig(device, -1, page.command, page.size);
            setIntAt(&edited, size_t(page.offset), intAt(edited, size_t(page.offset)) + 3);
            QCOMPARE(rec->saveConfig(device, -1, page.command, edited), int(Tavu_Result_NoPower));
        }
        QCOMPARE(loginAs(device, "admin", ""), int(Tavu_Result_Success));
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 3; ++i)
                QVERIFY2(SimLiveFields::without(pages[i].command, rec->readConfig(device, -1, pages[i].command,
                                                                                   pages[i].size))
                             == before.at(i),
                         qPrintable(QString::number(pages[i].command)));
            if (pass == 0)
                QVERIFY(rec->restartOnline(device));
        }
        QByteArray edited = rec->readConfig(device, -1, pages[0].command, pages[0].size);
        setIntAt(&edited, size_t(pages[0].offset), intAt(edited, size_t(pages[0].offset)) + 3);
        QCOMPARE(rec->saveConfig(device, -1, pages[0].command, edited), 1);
        QCOMPARE(intAt(rec->readConfig(device, -1, pages[0].command, pages[0].size), size_t(pages[0].offset)),
                 intAt(before.at(0), size_t(pages[0].offset)) + 3);
    }

    // The store held by a second connection while an accounts change is saved: the save answers a
    // failure and the device's accounts stay as they were, once the store is released and after a
    // restart.
    void storeHeldDuringAccounts(bool wholeRecord)
    {
        const long device = rec->addDevice("192.168.1.12", 8, 0, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_UserManageInfo));
        const QByteArray accounts = rec->readConfig(device, -1, Tavu_Cfg_UserInfo, size);
        QVERIFY(!accounts.isEmpty());
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        TavuTest_SetStoreBusyTimeout(100);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tavuclient: a change could not be kept"));
        if (wholeRecord) {
            QByteArray changed = accounts;
            std::strcpy(reinterpret_cast<tagTavu_UserManageInfo*>(changed.data())->userList[0].szPassword, "N3w");
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_UserManager, changed), int(Tavu_Result_Unknown));
        } else {
            QCOMPARE(rec->saveConfig(device, -1, 59, passwordChange("admin", "Lobby#2024", "N3w")),
                     int(Tavu_Account_UnknownError));
        }
        QVERIFY(runSql(other, "ROLLBACK"));
        TavuTest_SetStoreBusyTimeout(-1);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(loginAs(device, "admin", "N3w"), int(Tavu_Result_InvalidPassword));
            QCOMPARE(loginAs(device, "admin", "Lobby#2024"), int(Tavu_Result_Success));
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_UserInfo, size), accounts);
            if (pass == 0)
                QVERIFY(rec->restartOnline(device));
        }
    }

    void storeHeldDuringPasswordChange() { storeHeldDuringAccounts(false); }
    void storeHeldDuringAccountsSave() { storeHeldDuringAccounts(true); }

    // A named configuration as the AI box's sources page reads it: the member of its name in the
    // answer; null when the read failed or the device answered another "Ret" than 100.
    QJsonValue namedConfig(long device, const QByteArray& name)
    {
        QByteArray answer(131072, '\0');
        tagTavu_JsonConfigRequest request;
        std::memset(&request, 0, sizeof request);
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = 1042;
        qstrncpy(request.szName, name.constData(), sizeof request.szName);
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request),
                                        int(sizeof request), -1)
                <= 0
            || !TavuTest_WaitIdle(5000))
            return QJsonValue();
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Get, device);
        if (answers.size() != 1 || long(answers.first().n) <= 0)
            return QJsonValue();
        const QJsonObject doc = QJsonDocument::fromJson(QByteArray(answer.constData())).object();
        return doc.value("Ret").toInt() == 100 ? doc.value(QString::fromLatin1(name)) : QJsonValue();
    }

    // A source slot set as the sources page sets it: the result the device answers with.
    int saveSlot(long device, int slot, const QJsonObject& info)
    {
        const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(slot) + ']';
        QByteArray text = QJsonDocument(QJsonObject{{"DevInfo", info}}).toJson();
        QByteArray answer(10240, '\0');
        tagTavu_JsonConfigRequest request;
        std::memset(&request, 0, sizeof request);
        request.pInJson = text.data();
        request.nInLen = text.size() + 1;
        request.pOutJson = answer.data();
        request.nOutSize = answer.size();
        request.nMsgCode = 1040;
        qstrncpy(request.szName, name.constData(), sizeof request.szName);
        rec->clear();
        if (Tavu_Client_SetDeviceConfig(device, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(&request), int(sizeof request))
                <= 0
            || !TavuTest_WaitIdle(5000))
            return -1000;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_Set, device);
        return answers.size() == 1 ? int(answers.first().textValue) : 0x7fffffff;
    }

    static QJsonObject slotSource(const QString& address, int port, const QString& password, const QString& name)
    {
        return QJsonObject{{"Enable", true},       {"IPAddress", address}, {"Port", port},
                           {"Channel", 0},         {"Protocol", "PRIVATE"}, {"UserName", "admin"},
                           {"PassWord", password}, {"ConfName", name},      {"SerialNo", ""},
                           {"MacAddr", ""},        {"DevType", "IPC"},      {"StreamType", "MAIN"},
                           {"MainRtspUrl", ""},    {"SubRtspUrl", ""},      {"Interval", 10}};
    }

    // The AI box's two pages show one binding per channel: each source slot is its channel's
    // binding (address, port, account, remote channel), and the slot's state is its channel's.
    void compareAIBoxPages(long box, const QList<QByteArray>& states)
    {
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        const QByteArray bindings = rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size);
        QVERIFY(!bindings.isEmpty());
        const auto* all = reinterpret_cast<const tagTavu_NetDecorderConfigAll_V3*>(bindings.constData());
        QCOMPARE(all->nChannelNum, states.size());
        QCOMPARE(namedConfig(box, "SystemInfo").toObject().value("DigChannel").toInt(), states.size());
        const QJsonArray slotStates = namedConfig(box, "NetWork.AIBoxDeviceStatus").toArray();
        QCOMPARE(slotStates.size(), states.size());
        for (int c = 0; c < states.size(); ++c) {
            const QByteArray at = "channel " + QByteArray::number(c);
            QVERIFY2(digitalShown(box, c).status == states.at(c), at.constData());
            QVERIFY2(slotStates.at(c).toObject().value("Status").toString().toLatin1() == states.at(c), at.constData());
            const QByteArray name = "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(c) + ']';
            const QJsonObject slot = namedConfig(box, name).toObject().value("DevInfo").toObject();
            const tagTavu_DigitalChannelBlock& block = all->stChannel[c];
            const bool bound = states.at(c) != "NoConfig";
            QVERIFY2(slot.value("Enable").toBool() == bound, at.constData());
            QVERIFY2(bound == (block.nConnected > 0), at.constData());
            if (!bound) {
                QVERIFY2(slot.value("IPAddress").toString().isEmpty(), at.constData());
                continue;
            }
            const tagTavu_NetDecorderConfigV3& source = block.stConfig[block.nConnected - 1];
            const auto text = [](const char* field, size_t width) {
                const QByteArray bytes(field, int(width));
                return QString::fromLatin1(bytes.left(bytes.indexOf('\0')));
            };
            QVERIFY2(slot.value("IPAddress").toString() == text(source.szDevIP, sizeof source.szDevIP), at.constData());
            QVERIFY2(slot.value("Port").toInt() == source.nPort, at.constData());
            QVERIFY2(slot.value("UserName").toString() == text(source.szUserName, sizeof source.szUserName), at.constData());
            QVERIFY2(slot.value("PassWord").toString() == text(source.szPassword, sizeof source.szPassword), at.constData());
            QVERIFY2(slot.value("Channel").toInt() == source.nRemoteChannel, at.constData());
            QVERIFY2(slot.value("ConfName").toString() == text(source.szConfigName, sizeof source.szConfigName), at.constData());
        }
    }

    // The AI box's sources page and its digital channel page show one binding per channel: as the
    // box ships (its four cameras each once, with their own accounts), after a slot saved on the
    // one page, a binding saved on the other and a slot cleared, and after a restart; a slot save
    // the store cannot keep answers a failure and changes neither page.
    void aiBoxTwoPages()
    {
        const long box = rec->addDevice("192.168.1.40", 8, Tavu_DevType_AIBox, "box", "admin");
        QVERIFY(box > 0);
        QList<QByteArray> states = {"Connected", "Connected", "Connected", "Connected",
                                    "NoConfig",  "NoConfig",  "NoConfig",  "NoConfig"};
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;
        // The slots name the cameras the box's search finds, by their own serial number and MAC.
        const QJsonArray found = namedConfig(box, "NetLocalSearch").toArray();
        QCOMPARE(found.size(), 4);
        for (int c = 0; c < 4; ++c) {
            const QJsonObject slot =
                namedConfig(box, "NetWork.AIBoxDeviceConnInfo.[" + QByteArray::number(c) + ']').toObject()["DevInfo"].toObject();
            const QJsonObject camera = found.at(c).toObject();
            QCOMPARE(slot.value("ConfName").toString(), camera.value("HostName").toString());
            QCOMPARE(slot.value("Port").toInt(), camera.value("TCPPort").toInt());
            QCOMPARE(slot.value("SerialNo").toString(), camera.value("SN").toString());
            QCOMPARE(slot.value("MacAddr").toString(), camera.value("MAC").toString());
        }

        // The sources page: slot 6 takes the parking camera of the site, with its stream address;
        // the slot comes back as saved.
        QJsonObject parking = slotSource("192.168.1.21", 34567, "", "Parking Camera");
        parking["SerialNo"] = "sn-parking";
        parking["MainRtspUrl"] = "rtsp://192.168.1.21/main";
        QCOMPARE(saveSlot(box, 6, parking), 1);
        states[6] = "Connected";
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;
        const QByteArray slot6 = "NetWork.AIBoxDeviceConnInfo.[6]";
        QCOMPARE(namedConfig(box, slot6).toObject().value("DevInfo").toObject(), parking);
        QVERIFY(digitalShown(box, 6).plays);

        // The digital channel page: channel 2 (the camera with a password of its own) given another
        // password, channel 5 bound to the stairs camera at the lobby camera's port.
        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size);
        auto* all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data());
        std::strcpy(all->stChannel[2].stConfig[0].szPassword, "Parking#8001");
        all->stChannel[5].stConfig[0] = all->stChannel[1].stConfig[0];
        all->stChannel[5].stConfig[0].nPort = 34567;
        all->stChannel[5].nConnected = 1;
        QCOMPARE(rec->saveConfig(box, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        states[2] = "LoginFailed";
        states[5] = "NoConnect";
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;
        // Channel 6 given another account keeps what its slot said of the source; pointed at the
        // dock camera, its slot tells that camera's serial number and MAC and no stream address.
        std::strcpy(all->stChannel[6].stConfig[0].szUserName, "viewer");
        QCOMPARE(rec->saveConfig(box, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        QJsonObject slot = namedConfig(box, slot6).toObject().value("DevInfo").toObject();
        QCOMPARE(slot.value("UserName").toString(), QStringLiteral("viewer"));
        QCOMPARE(slot.value("MainRtspUrl").toString(), parking.value("MainRtspUrl").toString());
        std::strcpy(all->stChannel[6].stConfig[0].szUserName, "admin");
        std::strcpy(all->stChannel[6].stConfig[0].szDevIP, "192.168.1.104");
        QCOMPARE(rec->saveConfig(box, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        slot = namedConfig(box, slot6).toObject().value("DevInfo").toObject();
        QCOMPARE(slot.value("IPAddress").toString(), QStringLiteral("192.168.1.104"));
        QCOMPARE(slot.value("MainRtspUrl").toString(), QString());
        QCOMPARE(slot.value("SerialNo").toString(), found.at(3).toObject().value("SN").toString());
        QCOMPARE(slot.value("MacAddr").toString(), found.at(3).toObject().value("MAC").toString());
        compareAIBoxPages(box, states);
        if (QTest::currentTestFailed())
            return;

        // The sources page clears slot 0: its channel has no source any more.
        QJsonObject cleared = slotSource("", 0, "", "");
        cleared["Enable"] = false;
        QCOMPARE(saveSlot(box, 0, cleared), 1);
        states[0] = "NoConfig";
        for (int pass = 0; pass < 2; ++pass) {
            compareAIBoxPages(box, states);
            if (QTest::currentTestFailed())
                return;
            bindings = rec->readConfig(box, -1, Tavu_Cfg_DigitalChannels, size);
            all = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data());
            QCOMPARE(all->stChannel[0].stConfig[0].szDevIP[0], '\0');
            QVERIFY(!digitalShown(box, 0).plays);
            QVERIFY(rec->restartOnline(box));
        }

        // A slot saved while another connection holds the store.
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restartOnline(box));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        QVERIFY(saveSlot(box, 7, slotSource("192.168.1.104", 34567, "", "IPC_Dock")) < 0);
        QVERIFY(runSql(other, "ROLLBACK"));
        compareAIBoxPages(box, states);
    }

    // The cameras of the site as a search for remote devices lists them, by name: address, MAC,
    // serial number and port.
    struct FoundCamera {
        QByteArray address;
        QByteArray mac;
        QByteArray serial;
        int port = 0;
        bool operator==(const FoundCamera& o) const
        {
            return address == o.address && mac == o.mac && serial == o.serial && port == o.port;
        }
    };
    QMap<QByteArray, FoundCamera> typedSearch(long recorder)
    {
        QMap<QByteArray, FoundCamera> out;
        QByteArray typed(int(sizeof(tagTavu_RemoteSearchTyped)), '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(recorder, -1, Tavu_Cfg_RemoteSearch, typed.data(), typed.size(),
                                        Tavu_RemoteSearch_All)
                <= 0
            || !TavuTest_WaitIdle(5000))
            return out;
        const auto* t = reinterpret_cast<const tagTavu_RemoteSearchTyped*>(typed.constData());
        for (int i = 0; i < t->nCount && i < 256; ++i) {
            const tagTavu_NetworkCommon_V2& d = t->stDevice[i];
            const QByteArray address = QByteArray::number(d.ipAddress.c[0]) + '.' + QByteArray::number(d.ipAddress.c[1])
                                       + '.' + QByteArray::number(d.ipAddress.c[2]) + '.'
                                       + QByteArray::number(d.ipAddress.c[3]);
            out.insert(d.szDevName, {address, d.szMacAddress, d.szSerialNo, d.nTcpPort});
        }
        return out;
    }
    QMap<QByteArray, FoundCamera> plainSearch(long recorder)
    {
        QMap<QByteArray, FoundCamera> out;
        QByteArray plain(int(sizeof(tagTavu_RemoteSearchPlain)), '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfig(recorder, 0, Tavu_Cfg_RemoteSearch, plain.data(), plain.size(), -1) <= 0
            || !TavuTest_WaitIdle(5000))
            return out;
        const auto* p = reinterpret_cast<const tagTavu_RemoteSearchPlain*>(plain.constData());
        for (const tagTavu_NetworkCommon& d : p->stDevice) {
            if (d.szDevName[0] == '\0')
                break;
            const QByteArray address = QByteArray::number(d.ipAddress.c[0]) + '.' + QByteArray::number(d.ipAddress.c[1])
                                       + '.' + QByteArray::number(d.ipAddress.c[2]) + '.'
                                       + QByteArray::number(d.ipAddress.c[3]);
            out.insert(d.szDevName, {address, d.szMacAddress, QByteArray(), d.nTcpPort});
        }
        return out;
    }
    // The AI box's search, read as its sources page reads the address.
    QMap<QByteArray, FoundCamera> localSearch(long box)
    {
        QMap<QByteArray, FoundCamera> out;
        for (const QJsonValue& v : namedConfig(box, "NetLocalSearch").toArray()) {
            const QJsonObject c = v.toObject();
            const QString hex = c.value("HostIP").toString();
            QByteArray address;
            for (int at : {8, 6, 4, 2})
                address += QByteArray::number(hex.mid(at, 2).toInt(nullptr, 16)) + (at > 2 ? "." : "");
            out.insert(c.value("HostName").toString().toLatin1(),
                       {address, c.value("MAC").toString().toLatin1(), c.value("SN").toString().toLatin1(),
                        c.value("TCPPort").toInt()});
        }
        return out;
    }

    // The lobby camera moved through the lobby recorder: the hybrid recorder's and the AI box's
    // searches find the one camera at its new address, with the same MAC, serial number and port as
    // the lobby recorder's; every channel of every device still bound to the old address is offline
    // (the hybrid recorder's live stream of it drops), also after a restart, until bound to the new
    // one. No camera moves onto an address another camera or a device of the site answers at.
    void cameraMovedSeenElsewhere()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        const long hvr = rec->addDevice("192.168.1.11", 8, Tavu_DevType_HVR, "hvr", "admin");
        const long box = rec->addDevice("192.168.1.40", 8, Tavu_DevType_AIBox, "box", "admin");
        const long wall = rec->addDevice("192.168.1.30", 0, Tavu_DevType_Decoder, "wall", "");
        QVERIFY(nvr > 0 && hvr > 0 && box > 0 && wall > 0);
        QCOMPARE(typedSearch(nvr).size(), 4);
        QCOMPARE(localSearch(box), typedSearch(nvr));
        QCOMPARE(Tavu_Client_StartPreview(hvr, 25, 4, 1, 0), 1); // the hybrid recorder's lobby camera

        tagTavu_ModifyIPRequest request;
        std::memset(&request, 0, sizeof request);
        std::strcpy(request.stNetCommon.szMacAddress, typedSearch(nvr).value("IPC_Lobby").mac.constData());
        const quint8 moved[4] = {192, 168, 1, 140};
        std::memcpy(request.stNetCommon.ipAddress.c, moved, 4);
        request.stNetCommon.netMask.c[0] = 255;
        QCOMPARE(rec->saveConfig(nvr, 0, Tavu_Cfg_RemoteModifyIP, bytesOf(request)), 1);
        QCOMPARE(rec->count(Tavu_Msg_RealPlay, Tavu_StreamMsg_ChannelDrop, hvr), 1);
        QCOMPARE(Tavu_Client_IsWindowPlaying(25), 0);
        for (int pass = 0; pass < 2; ++pass) {
            const QMap<QByteArray, FoundCamera> seen = typedSearch(nvr);
            QCOMPARE(seen.value("IPC_Lobby").address, QByteArray("192.168.1.140"));
            QCOMPARE(seen.value("IPC_Stairs").address, QByteArray("192.168.1.102"));
            QCOMPARE(localSearch(box), seen);
            const QMap<QByteArray, FoundCamera> plain = plainSearch(hvr);
            QCOMPARE(plain.keys(), seen.keys());
            for (const QByteArray& name : seen.keys()) {
                QCOMPARE(plain.value(name).address, seen.value(name).address);
                QCOMPARE(plain.value(name).port, seen.value(name).port);
            }
            // Bound to the lobby camera's old address: the first digital channel of each.
            QCOMPARE(digitalShown(hvr, 4, 4).status, QByteArray("Offline"));
            QCOMPARE(digitalShown(nvr, 0).status, QByteArray("Offline"));
            QCOMPARE(digitalShown(wall, 0).status, QByteArray("Offline"));
            QCOMPARE(namedConfig(box, "NetWork.AIBoxDeviceStatus").toArray().at(0).toObject().value("Status").toString(),
                     QStringLiteral("Offline"));
            QCOMPARE(digitalShown(hvr, 5, 4).status, QByteArray("Connected"));
            QVERIFY(rec->restartOnline(hvr) && rec->waitOnline(nvr) && rec->waitOnline(box) && rec->waitOnline(wall));
        }

        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(hvr, -1, Tavu_Cfg_DigitalChannels, size);
        std::strcpy(reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data())->stChannel[0].stConfig[0].szDevIP,
                    "192.168.1.140");
        QCOMPARE(rec->saveConfig(hvr, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        const DigitalShown shown = digitalShown(hvr, 4, 4);
        QCOMPARE(shown.status, QByteArray("Connected"));
        QVERIFY(shown.plays);

        // The stairs camera, through the hybrid recorder, onto the lobby camera's address or a
        // recorder's: refused, it stays where it is.
        std::memset(request.stNetCommon.szMacAddress, 0, sizeof request.stNetCommon.szMacAddress);
        std::strcpy(request.stNetCommon.szMacAddress, typedSearch(nvr).value("IPC_Stairs").mac.constData());
        for (int host : {140, 12}) {
            request.stNetCommon.ipAddress.c[3] = quint8(host);
            QCOMPARE(rec->saveConfig(hvr, 0, Tavu_Cfg_RemoteModifyIP, bytesOf(request)), int(Tavu_Result_DeviceIPExist));
        }
        QCOMPARE(typedSearch(nvr).value("IPC_Stairs").address, QByteArray("192.168.1.102"));
    }

    // A digital channel bound to a camera with a wrong password, or at another port than the
    // camera's: not connected wherever the recorder tells of it, not offered, no picture, nothing
    // recorded, also after a restart; with the camera's own port and password it is connected.
    void bindingWithWrongPassword()
    {
        const long device = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        QVERIFY(device > 0);
        const time_t now = TavuTest_Now();
        struct Case {
            const char* password;
            int port;
            const char* status;
        };
        for (const Case& c : {Case{"Parking#800", 8000, "LoginFailed"}, Case{"Parking#8000", 80, "NoConnect"},
                              Case{"Parking#8000", 8000, "Connected"}}) {
            QCOMPARE(bindSource(device, 7, "192.168.1.103", 1, c.port, c.password), 1);
            const bool connected = QByteArray(c.status) == "Connected";
            for (int pass = 0; pass < 2; ++pass) {
                const DigitalShown shown = digitalShown(device, 7);
                QCOMPARE(shown.status, QByteArray(c.status));
                QCOMPARE(shown.source, QByteArray(c.status));
                QCOMPARE(shown.offered, connected);
                QCOMPARE(shown.plays, connected);
                QList<tagTavu_RecordInfo> files;
                QVERIFY(rec->searchRecords(device, 7, now - 3 * 3600, now, 0, &files));
                QCOMPARE(files.isEmpty(), !connected);
                QVERIFY(rec->restartOnline(device));
            }
        }
    }

    // A channel bound to a device of the site logs in with that device's account: the device's
    // password changed through its own entry, the channel at once shows the login refused and plays
    // nothing, also after a restart; changed back, it connects again.
    void sourcePasswordChanged()
    {
        const long nvr = rec->addDevice("192.168.1.12", 8, Tavu_DevType_NVR, "nvr", "Lobby#2024");
        const long camera = rec->addDevice("192.168.1.20", 1, Tavu_DevType_IPC, "gate", "admin");
        QVERIFY(nvr > 0 && camera > 0);
        QCOMPARE(bindSource(nvr, 6, "192.168.1.20", 0, 34567, "admin"), 1);
        QCOMPARE(digitalShown(nvr, 6).status, QByteArray("Connected"));
        const auto setPassword = [&](const char* from, const char* to) {
            tagTavu_ModifyPasswordInfo change = {};
            std::strcpy(change.szUserName, "admin");
            std::strcpy(change.szOldPassword, from);
            std::strcpy(change.szNewPassword, to);
            return rec->saveConfig(camera, -1, 59, bytesOf(change)); // Modify Password
        };
        QCOMPARE(setPassword("admin", "G4te-new"), 1);
        for (int pass = 0; pass < 2; ++pass) {
            const DigitalShown shown = digitalShown(nvr, 6);
            QCOMPARE(shown.status, QByteArray("LoginFailed"));
            QVERIFY(!shown.offered && !shown.plays);
            QVERIFY(rec->restartOnline(nvr));
        }
        QCOMPARE(loginAs(camera, "admin", "G4te-new"), int(Tavu_Result_Success));
        QCOMPARE(setPassword("G4te-new", "admin"), 1);
        const DigitalShown shown = digitalShown(nvr, 6);
        QCOMPARE(shown.status, QByteArray("Connected"));
        QVERIFY(shown.offered && shown.plays);
    }

    // ---- what the disks keep: format, restore, the device's clock, automatic maintenance -------

    static time_t storageTime(const tagTavu_StorageTime& t)
    {
        return SimLiveFields::timeOf(t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond);
    }

    tagTavu_StorageInfo disksOf(long device)
    {
        return recordFrom<tagTavu_StorageInfo>(rec->readConfig(device, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo))));
    }

    // How many files a search of a channel finds in [from, to); -1 when it did not run to its end.
    int found(long device, int channel, time_t from, time_t to)
    {
        QList<tagTavu_RecordInfo> files;
        return rec->searchRecords(device, channel, from, to, 0, &files) ? files.size() : -1;
    }

    // The disk page formats every partition of a disk: the save's answer.
    int formatDisk(long device, int disk)
    {
        tagTavu_StorageInfo info = disksOf(device);
        info.stOperation = tagTavu_StorageOperation{Tavu_StorageOp_Format, disk, -1, 0, 0, 0, {}};
        return rec->saveConfig(device, -1, Tavu_Cfg_Storage, bytesOf(info));
    }

    // The general page sets the device's time: the save's answer.
    int setDeviceTime(long device, time_t t)
    {
        auto cfg = recordFrom<tagTavu_SystemConfig>(
            rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig))));
        SimLiveFields::setGeneralTime(&cfg, t);
        return rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, bytesOf(cfg));
    }

    time_t deviceTime(long device)
    {
        return generalTime(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig))));
    }

    // Saves the automatic maintenance with a reboot day and hour and the days after which recordings
    // are deleted: the save's answer.
    int setMaintenance(long device, int day, int hour, int deleteDays)
    {
        auto cfg = recordFrom<tagTavu_AutoMaintainConfig>(
            rec->readConfig(device, -1, Tavu_Cfg_AutoMaintain, int(sizeof(tagTavu_AutoMaintainConfig))));
        cfg.nRebootDay = day;
        cfg.nRebootHour = hour;
        cfg.nDeleteDays = deleteDays;
        return rec->saveConfig(device, -1, Tavu_Cfg_AutoMaintain, bytesOf(cfg));
    }

    // A disk formatted, then the device's settings restored (the factory state or the category
    // given): the disks stay as the format left them, the search finds only what came after it,
    // also after a restart.
    void formatThenRestore(int byte)
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QVERIFY(found(device, 0, t0 - 30 * 86400, t0 - 29 * 86400) > 0);
        QCOMPARE(formatDisk(device, 0), 1);
        TavuTest_SetClock(t0 + 2 * 3600);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        request[byte] = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY(rec->rebootOnline(device));
        // Six hours recorded since: twelve half hours, of which a channel leaves a few without a file.
        const time_t since = 6 * 3600;
        TavuTest_SetClock(t0 + since);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(found(device, 0, t0 - 80 * 86400, t0), 0);
            QList<tagTavu_RecordInfo> after;
            QVERIFY(rec->searchRecords(device, 0, t0, t0 + since, 0, &after));
            QVERIFY(after.size() >= 4);
            for (const tagTavu_RecordInfo& file : after)
                QVERIFY(file.nBeginTime >= t0 && file.nEndTime <= t0 + since);
            const tagTavu_StorageInfo disks = disksOf(device);
            QCOMPARE(disks.stDisk[0].nPartitionNum, 2);
            for (const tagTavu_PartitionInfo& p : disks.stDisk[0].stPartition) {
                if (p.nTotalSize == 0)
                    continue;
                QCOMPARE(storageTime(p.stFirstRecord), t0);
                QCOMPARE(storageTime(p.stLastRecord), t0 + since);
            }
            QVERIFY(rec->restartOnline(device));
        }
    }
    void formatThenFactoryRestore() { formatThenRestore(13); }
    void formatThenRecordConfigRestore() { formatThenRestore(5); }

    // The device's time set a day ahead, six hours recorded, then "Sync time" sets it back and
    // recording is switched off on channel 2: the recordings keep the time the device had when it
    // made them and are found there; channel 2 records nothing from its save on, the others go on;
    // the disks keep filling, also after a restart. (Spans of six hours: twelve half hours, of which
    // a channel leaves a few without a file.)
    void clockSetBackThenSearch()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        const time_t hours = 6 * 3600;
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const tagTavu_StorageInfo first = disksOf(device);
        QCOMPARE(setDeviceTime(device, t0 + 86400), 1);
        TavuTest_SetClock(t0 + hours);
        const tagTavu_StorageInfo ahead = disksOf(device);
        QCOMPARE(storageTime(ahead.stDisk[0].stPartition[0].stLastRecord), t0 + 86400 + hours);
        QVERIFY(Tavu_Client_SycDeviceTime(device) > 0);
        QCOMPARE(deviceTime(device), t0 + hours);
        QByteArray record = rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)));
        setIntAt(&record, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Record, record), 1);
        TavuTest_SetClock(t0 + 2 * hours);
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(found(device, 2, t0 + 86400, t0 + 86400 + hours) >= 4);
            QVERIFY(found(device, 2, t0 - hours, t0) >= 4);
            QCOMPARE(found(device, 2, t0 + hours + 60, t0 + 2 * hours), 0);
            QVERIFY(found(device, 3, t0 + hours, t0 + 2 * hours) >= 4);
            const tagTavu_StorageInfo now = disksOf(device);
            const tagTavu_PartitionInfo& p = now.stDisk[0].stPartition[0];
            QCOMPARE(storageTime(p.stFirstRecord), storageTime(first.stDisk[0].stPartition[0].stFirstRecord));
            QCOMPARE(storageTime(p.stLastRecord), t0 + 2 * hours);
            QVERIFY(p.nFreeSize < ahead.stDisk[0].stPartition[0].nFreeSize);
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The automatic maintenance deletes recordings older than its days by the device's clock,
    // pictures as well: the default 30 of the 78 days the disks hold, then 10, then by a clock set
    // five days ahead; switched off, nothing more goes, also after a restart.
    void autoDelete()
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const tagTavu_StorageInfo full = disksOf(device);
        QVERIFY(storageTime(full.stDisk[0].stPartition[0].stFirstRecord) < t0 - 77 * 86400);
        QVERIFY(found(device, 0, t0 - 60 * 86400, t0 - 59 * 86400) > 0);
        const auto firstRecording = [this, device](int partition) {
            return storageTime(disksOf(device).stDisk[0].stPartition[partition].stFirstRecord);
        };
        TavuTest_SetMaintenanceInterval(20);
        QTRY_COMPARE_WITH_TIMEOUT(firstRecording(0), t0 - 30 * 86400, 5000);
        QCOMPARE(firstRecording(1), t0 - 30 * 86400);
        const tagTavu_StorageInfo trimmed = disksOf(device);
        QVERIFY(trimmed.stDisk[0].stPartition[0].nFreeSize > full.stDisk[0].stPartition[0].nFreeSize);
        QCOMPARE(found(device, 0, t0 - 60 * 86400, t0 - 30 * 86400), 0);
        QVERIFY(found(device, 0, t0 - 29 * 86400, t0 - 28 * 86400) > 0);
        QCOMPARE(setMaintenance(device, 0, 0, 10), 1);
        QTRY_COMPARE_WITH_TIMEOUT(firstRecording(0), t0 - 10 * 86400, 5000);
        QCOMPARE(setDeviceTime(device, t0 + 5 * 86400), 1);
        QTRY_COMPARE_WITH_TIMEOUT(firstRecording(0), t0 - 5 * 86400, 5000);
        QCOMPARE(setMaintenance(device, 0, 0, 0), 1);
        TavuTest_SetClock(t0 + 2 * 86400);
        QTest::qWait(200);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(firstRecording(0), t0 - 5 * 86400);
            QCOMPARE(found(device, 0, t0 - 6 * 86400, t0 - 5 * 86400), 0);
            QVERIFY(found(device, 0, t0 - 5 * 86400, t0 - 4 * 86400) > 0);
            QVERIFY(rec->restartOnline(device));
            QTest::qWait(200);
        }
    }

    // The automatic maintenance restarts the device as its clock passes the hour of its day, and the
    // device takes up the restore asked for; another day's hour restarts nothing.
    void autoRebootTakesUpPendingRestore()
    {
        const QDate today = QDate::currentDate();
        const time_t before = time_t(QDateTime(today, QTime(11, 59, 50)).toSecsSinceEpoch());
        TavuTest_SetClock(before);
        TavuTest_SetRestartTime(200);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_SystemConfig));
        const std::size_t dateFormat = offsetof(tagTavu_SystemConfig, nDateFormat);
        QByteArray general = rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size);
        const int restored = intAt(general, dateFormat);
        setIntAt(&general, dateFormat, restored == 2 ? 1 : 2);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SystemGeneral, general), 1);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault)));
        request[3] = 1; // "General Config"
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        // Days: 1 every day, 2 .. 8 Sunday .. Saturday.
        const int todays = today.dayOfWeek() % 7 + 2;
        QCOMPARE(setMaintenance(device, todays == 8 ? 2 : todays + 1, 12, 0), 1);
        TavuTest_SetMaintenanceInterval(20);
        QTest::qWait(100);
        rec->clear();
        TavuTest_SetClock(before + 20);
        QTest::qWait(300);
        QCOMPARE(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device), 0);
        QVERIFY(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size), dateFormat) != restored);

        TavuTest_SetClock(before);
        QCOMPARE(setMaintenance(device, todays, 12, 0), 1);
        QTest::qWait(100);
        QVERIFY(rec->backOnlineAfter(device, [before] {
            TavuTest_SetClock(before + 20);
            return true;
        }));
        QCOMPARE(intAt(rec->readConfig(device, -1, Tavu_Cfg_SystemGeneral, size), dateFormat), restored);
        QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, int(sizeof(tagTavu_ResumeDefault))).mid(3),
                 QByteArray(11, '\0'));
        rec->clear();
        QTest::qWait(300);
        QCOMPARE(rec->count(Tavu_Msg_Device, Tavu_DevMsg_Offline, device), 0); // once in the hour
    }

    // A save or an action while another connection holds the store: answered as a failure, and
    // nothing moved: neither the disks, nor the clock, nor the record settings and what the channel
    // records, also after the store is released and after a restart.
    enum HeldAction { HeldDiskOperation, HeldGeneralTime, HeldSyncTime, HeldRecordSettings };
    void storeHeldDuring(HeldAction action)
    {
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        if (action == HeldSyncTime)
            QCOMPARE(setDeviceTime(device, t0 + 3600), 1);
        const int recordSize = int(sizeof(tagTavu_RecordConfig));
        const QByteArray disks = rec->readConfig(device, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo)));
        const QByteArray record = rec->readConfig(device, 2, Tavu_Cfg_Record, recordSize);
        const time_t shown = deviceTime(device);
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restartOnline(device));

        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        switch (action) {
        case HeldDiskOperation:
            QCOMPARE(formatDisk(device, 0), int(Tavu_Result_Unknown));
            break;
        case HeldGeneralTime:
            QCOMPARE(setDeviceTime(device, t0 + 86400), int(Tavu_Result_Unknown));
            break;
        case HeldSyncTime:
            QCOMPARE(Tavu_Client_SycDeviceTime(device), int(Tavu_Result_Unknown));
            break;
        case HeldRecordSettings: {
            QByteArray closed = record;
            setIntAt(&closed, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
            QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Record, closed), int(Tavu_Result_Unknown));
            break;
        }
        }
        QVERIFY(runSql(other, "ROLLBACK"));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(rec->readConfig(device, -1, Tavu_Cfg_Storage, int(sizeof(tagTavu_StorageInfo))), disks);
            QCOMPARE(rec->readConfig(device, 2, Tavu_Cfg_Record, recordSize), record);
            QCOMPARE(deviceTime(device), shown);
            TavuTest_SetStoreBusyTimeout(-1);
            QVERIFY(rec->restartOnline(device));
        }
        // Six hours on: twelve half hours, of which a channel leaves a few without a file.
        TavuTest_SetClock(t0 + 6 * 3600);
        QVERIFY(found(device, 2, shown + 60, shown + 6 * 3600) >= 4);
    }
    void storeHeldDuringDiskOperation() { storeHeldDuring(HeldDiskOperation); }
    void storeHeldDuringGeneralTime() { storeHeldDuring(HeldGeneralTime); }
    void storeHeldDuringSyncTime() { storeHeldDuring(HeldSyncTime); }
    void storeHeldDuringRecordSettings() { storeHeldDuring(HeldRecordSettings); }

    // An alarm of a device as (kind, channel or input).
    using AlarmSource = QPair<int, int>;

    // The sources of the alarms the site's timer starts on each device until `done` holds for
    // them (or fifteen seconds passed).
    QMap<long, QSet<AlarmSource>> timerAlarmSources(const std::function<bool(const QMap<long, QSet<AlarmSource>>&)>& done)
    {
        rec->clear();
        QMap<long, QSet<AlarmSource>> seen;
        TavuTest_SetAlarmInterval(20);
        for (int i = 0; i < 1500 && !done(seen); ++i) {
            QTest::qWait(10);
            seen.clear();
            for (const SimMessage& m : rec->all())
                if (m.type == Tavu_Msg_Alarm && m.textValue == (m.sub == Tavu_Alarm_Input ? 1 : 0))
                    seen[m.id].insert(AlarmSource(m.sub, m.a));
        }
        TavuTest_SetAlarmInterval(0);
        return seen;
    }

    // The sources of a text such as "1:0-3 2:0-7": alarm inputs 1 to 4 and motion on channels 1 to 8.
    static QSet<AlarmSource> sourcesOf(const QString& text)
    {
        QSet<AlarmSource> out;
        for (const QString& kind : text.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = kind.split(':');
            const QStringList range = parts.value(1).split('-');
            for (int c = range.first().toInt(); c <= range.last().toInt(); ++c)
                out.insert(AlarmSource(parts.first().toInt(), c));
        }
        return out;
    }

    static QString textOf(const QSet<AlarmSource>& sources)
    {
        QList<AlarmSource> sorted = sources.values();
        std::sort(sorted.begin(), sorted.end());
        QStringList out;
        for (const AlarmSource& s : sorted)
            out << QStringLiteral("%1:%2").arg(s.first).arg(s.second);
        return out.join(' ');
    }

    // Every device of the site as shipped, online: over a run each raises every alarm its settings
    // arm, from every channel (input) it comes from, and no other. Video loss comes only from a
    // channel without a picture, motion only from one with; human detection is on for the first
    // channel of the recorders that have it, video analysis on the cameras, face detection on the
    // cameras and the AI box; blind detection and blur checks are off as shipped, and the disks are
    // neither full nor failing.
    void everyKindFromEveryDevice()
    {
        struct Shipped {
            const char* ip;
            int channels;
            int devType;
            const char* alarms;
        };
        const Shipped site[] = {
            {"192.168.1.10", 8, Tavu_DevType_DVR, "1:0-3 2:0-7"},
            {"192.168.1.11", 8, Tavu_DevType_HVR, "0:7 1:0-3 2:0-6 8:0"},
            {"192.168.1.12", 8, Tavu_DevType_NVR, "0:7 1:0-1 2:0-6 8:0"},
            {"192.168.1.20", 1, Tavu_DevType_IPC, "1:0 2:0 3:0 9:0"},
            {"192.168.1.21", 1, Tavu_DevType_IPC, "2:0 3:0 9:0"},
            {"192.168.1.22", 1, Tavu_DevType_IPC, "2:0 3:0 9:0"},
            {"192.168.1.30", 4, Tavu_DevType_Decoder, "0:3 2:0-2"},
            {"192.168.1.40", 8, Tavu_DevType_AIBox, "0:4-7 1:0-1 2:0-3 8:0 9:0-3"},
        };
        QMap<long, QSet<AlarmSource>> expected;
        for (const Shipped& d : site) {
            const long id = rec->addDevice(d.ip, d.channels, d.devType, d.ip);
            QVERIFY2(id > 0, d.ip);
            expected[id] = sourcesOf(QString::fromLatin1(d.alarms));
        }
        const auto seen = timerAlarmSources([&expected](const QMap<long, QSet<AlarmSource>>& now) {
            for (auto it = expected.begin(); it != expected.end(); ++it)
                if (!now.value(it.key()).contains(it.value()))
                    return false;
            return true;
        });
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(textOf(seen.value(it.key())), textOf(it.value()));
        // Each alarm stopped before its source started again.
        QSet<QPair<long, AlarmSource>> on;
        for (const SimMessage& m : rec->all()) {
            if (m.type != Tavu_Msg_Alarm)
                continue;
            const QPair<long, AlarmSource> source(m.id, AlarmSource(m.sub, m.a));
            const bool start = m.textValue == (m.sub == Tavu_Alarm_Input ? 1 : 0);
            QVERIFY2(start != on.contains(source), qPrintable(textOf({source.second})));
            if (start)
                on.insert(source);
            else
                on.remove(source);
        }
    }

    // The lobby recorder's eighth channel has no camera: it raises video loss and no motion, nor
    // human detection switched on for it. Bound to a camera, it raises motion and human detection
    // and no video loss, also after a restart.
    void channelWithoutPicture()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        const int humanSize = int(sizeof(tagTavu_DVRHumanDetectAll));
        QByteArray human = rec->readConfig(device, 7, Tavu_Cfg_SmartAlert, humanSize);
        reinterpret_cast<tagTavu_DVRHumanDetectAll*>(human.data())->stChannel[7].bEnable = 1;
        QCOMPARE(rec->saveConfig(device, 7, Tavu_Cfg_SmartAlert, human), 1);
        // Until two alarms came from the channel: a round of every source at least.
        const auto twice = [this, device](const AlarmSource& source) {
            return timerAlarmSources([=](const QMap<long, QSet<AlarmSource>>&) {
                       int n = 0;
                       for (const SimMessage& m : rec->all())
                           n += m.type == Tavu_Msg_Alarm && m.id == device && m.sub == source.first
                                && m.a == source.second && m.textValue == 0;
                       return n >= 2;
                   })
                .value(device);
        };
        QSet<AlarmSource> seen = twice(AlarmSource(Tavu_Alarm_VideoLoss, 7));
        QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_VideoLoss, 7)));
        QVERIFY(!seen.contains(AlarmSource(Tavu_Alarm_Motion, 7)));
        QVERIFY(!seen.contains(AlarmSource(Tavu_Alarm_Human, 7)));
        QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_Motion, 6)));

        QCOMPARE(bindSource(device, 7, "192.168.1.102", 1, 80), 1);
        for (int pass = 0; pass < 2; ++pass) {
            seen = twice(AlarmSource(Tavu_Alarm_Motion, 7));
            QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_Motion, 7)));
            QVERIFY(seen.contains(AlarmSource(Tavu_Alarm_Human, 7)));
            QVERIFY(!seen.contains(AlarmSource(Tavu_Alarm_VideoLoss, 7)));
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The pictures a search finds on a channel within a span, as (time, type).
    QList<QPair<time_t, int>> picturesOf(long device, int channel, time_t from, time_t to)
    {
        QList<tagTavu_RecordInfo> files;
        if (!rec->searchRecords(device, channel, from, to, 16, &files))
            return {{0, -1}};
        QList<QPair<time_t, int>> out;
        for (const tagTavu_RecordInfo& f : files)
            out << qMakePair(time_t(f.nBeginTime), f.nRecordType);
        return out;
    }

    // Snapshots closed and no timed snapshot, as the recorder ships: no pictures. A timed snapshot
    // at its two times of day switched on at noon on channel 1, and automatic snapshots from 13:00
    // to 14:00 on channel 2, take their pictures from then on; closed again a day later they take no
    // more, and what they took stays, also after a restart.
    void snapshotsClosedThenNoPictures()
    {
        const QDate day = QDate::currentDate().addDays(-3);
        const auto at = [day](int days, int hour, int minute) {
            return time_t(QDateTime(day.addDays(days), QTime(hour, minute)).toSecsSinceEpoch());
        };
        TavuTest_SetClock(at(0, 12, 0));
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        for (int channel : {1, 2})
            QCOMPARE(picturesOf(device, channel, at(-2, 0, 0), at(0, 12, 0)), (QList<QPair<time_t, int>>{}));

        const int planSize = int(sizeof(tagTavu_SnapSchedule));
        QByteArray timed = rec->readConfig(device, 1, Tavu_Cfg_SnapSchedule, planSize);
        auto* plan = reinterpret_cast<tagTavu_SnapSchedule*>(timed.data());
        QCOMPARE(plan->stChannel[1].nMode, 2); // closed
        plan->stChannel[1].nMode = 1;          // at 08:00 and 18:30
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_SnapSchedule, timed), 1);
        auto snap = recordFrom<tagTavu_SnapConfig>(
            rec->readConfig(device, 2, Tavu_Cfg_Snap, int(sizeof(tagTavu_SnapConfig))));
        QCOMPARE(snap.nSnapMode, 0); // closed
        snap.nSnapMode = 2;
        for (int d = 0; d < 7; ++d)
            snap.stSection[d][0] = tagTavu_TimeSection{1, 13, 0, 0, 14, 0, 0};
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Snap, bytesOf(snap)), 1);

        TavuTest_SetClock(at(1, 12, 0));
        QList<QPair<time_t, int>> timedPictures{{at(0, 18, 30), 10}, {at(1, 8, 0), 10}};
        QList<QPair<time_t, int>> planPictures;
        for (int d = 0; d < 2; ++d)
            for (int m = 0; m < 60; m += 5)
                planPictures << qMakePair(at(d, 13, m), 10);
        planPictures = planPictures.mid(0, 12); // the next day's 13:00 is still to come
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(picturesOf(device, 1, at(-2, 0, 0), at(2, 0, 0)), timedPictures);
            QCOMPARE(picturesOf(device, 2, at(-2, 0, 0), at(2, 0, 0)), planPictures);
            QCOMPARE(picturesOf(device, 3, at(-2, 0, 0), at(2, 0, 0)), (QList<QPair<time_t, int>>{}));
            QVERIFY(rec->restartOnline(device));
        }

        plan->stChannel[1].nMode = 2;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_SnapSchedule, timed), 1);
        snap.nSnapMode = 0;
        QCOMPARE(rec->saveConfig(device, 2, Tavu_Cfg_Snap, bytesOf(snap)), 1);
        TavuTest_SetClock(at(2, 20, 0));
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(picturesOf(device, 1, at(-2, 0, 0), at(3, 0, 0)), timedPictures);
        QCOMPARE(picturesOf(device, 2, at(-2, 0, 0), at(3, 0, 0)), planPictures);
    }

    // A timed snapshot every hour from noon, then the record settings restored at 15:00: the device
    // takes its pictures until the restart that restores them and none after, also after a restart.
    void snapshotsRestoredByDefault()
    {
        const time_t noon = time_t(QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch()) + 12 * 3600;
        TavuTest_SetClock(noon);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QByteArray timed = rec->readConfig(device, 1, Tavu_Cfg_SnapSchedule, int(sizeof(tagTavu_SnapSchedule)));
        tagTavu_SnapScheduleChannel& plan = reinterpret_cast<tagTavu_SnapSchedule*>(timed.data())->stChannel[1];
        plan.nMode = 0;
        plan.nStorageInterval = 3600;
        QCOMPARE(rec->saveConfig(device, 1, Tavu_Cfg_SnapSchedule, timed), 1);
        TavuTest_SetClock(noon + 3 * 3600);
        QByteArray request = rec->readConfig(device, -1, Tavu_Cfg_RestoreDefault, 14);
        request[5] = 1; // record settings, snapshots with them
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_RestoreDefault, request), int(Tavu_Result_NeedReboot));
        QVERIFY(rec->rebootOnline(device));
        const QList<QPair<time_t, int>> taken{{noon, 10}, {noon + 3600, 10}, {noon + 7200, 10}};
        QCOMPARE(picturesOf(device, 1, noon - 3600, noon + 3 * 3600 + 1), taken);
        TavuTest_SetClock(noon + 6 * 3600);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(picturesOf(device, 1, noon - 3600, noon + 6 * 3600), taken);
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The manual alarm output with the store held by another connection: the device answers a
    // failure and the output stays off, after the store is released and after a restart; it logs
    // nothing of it.
    void storeHeldDuringManualAlarmOutput()
    {
        const long device = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        QVERIFY(device > 0);
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restartOnline(device));
        const auto status = [this, device] {
            return recordFrom<tagTavu_AlarmOutConfig>(
                       rec->readConfig(device, -1, Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig))))
                .stOutput[0]
                .nStatus;
        };
        QCOMPARE(status(), 0);
        QByteArray on(528, '\0');
        setIntAt(&on, 12, 1);
        {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
            QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutManual, on), int(Tavu_Result_Unknown));
            QCOMPARE(status(), 0);
            QVERIFY(runSql(other, "ROLLBACK"));
        }
        QCOMPARE(status(), 0);
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(status(), 0);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_AlarmOutManual, on), 1);
        QCOMPARE(status(), 1);
    }

    // A store whose manual alarm output was kept by the client's entry: taken over to the device at
    // the start, once; the old log marks are dropped.
    void oldStoreManualAlarmOutput()
    {
        const long device = rec->addDevice("192.168.1.11", 8, 0, "hvr", "admin");
        QVERIFY(device > 0);
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            QVERIFY(makeOldStore(db));
            QVERIFY(runSql(db, "CREATE TABLE alarm_out_manual(device INTEGER PRIMARY KEY, value INTEGER)"));
            QVERIFY(runSql(db, "INSERT INTO alarm_out_manual VALUES(" + QByteArray::number(qlonglong(device)) + ", 1)"));
            QVERIFY(runSql(db, "CREATE TABLE device_log_cleared(device INTEGER PRIMARY KEY, cleared INTEGER)"));
        }
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(rec->restartOnline(device));
            const auto out = recordFrom<tagTavu_AlarmOutConfig>(
                rec->readConfig(device, -1, Tavu_Cfg_AlarmOutput, int(sizeof(tagTavu_AlarmOutConfig))));
            QCOMPARE(out.stOutput[0].nStatus, 1);
        }
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE name IN ('alarm_out_manual', 'device_log_cleared')",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimSaveReturn::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {"encode record then bit rates", &TestSimSaveReturn::encodeRecordThenBitRates},
            {"mirror saved on camera parameters shown in the colour record and the picture",
             &TestSimSaveReturn::mirrorSavedOnCameraParam},
            {"colour and mirror saved on all channels reach every picture", &TestSimSaveReturn::colourSavedOnAllChannels},
            {"digital channel without a source", &TestSimSaveReturn::digitalChannelWithoutSource},
            {"decoder sync unticked kept", &TestSimSaveReturn::decoderSyncUntickedKept},
            {QStringLiteral("restore by category"), &TestSimSaveReturn::restoreByCategory},
            {QStringLiteral("name reported"), &TestSimSaveReturn::nameReported},
            {QStringLiteral("password changed then login"), &TestSimSaveReturn::passwordChangedThenLogin},
            {QStringLiteral("import after export"), &TestSimSaveReturn::importAfterExport},
            {QStringLiteral("record settings restored by default"), &TestSimSaveReturn::recordRestoredByDefaults},
            {QStringLiteral("clock moved"), &TestSimSaveReturn::clockMoved},
            {QStringLiteral("detection off then no alarm"), &TestSimSaveReturn::detectionOffNoAlarm},
            {QStringLiteral("format then search"), &TestSimSaveReturn::formatThenSearch},
            {QStringLiteral("encode saved on all channels"), &TestSimSaveReturn::encodeSavedOnAllChannels},
            {QStringLiteral("removed and added again"), &TestSimSaveReturn::removedAndAddedAgain},
            {QStringLiteral("an old store's frozen head"), &TestSimSaveReturn::oldStoresFrozenHead},
            {QStringLiteral("a restart not kept leaves its requests"), &TestSimSaveReturn::restartNotKeptLeavesItsRequests},
            {QStringLiteral("channel mode at the reboot"), &TestSimSaveReturn::channelModeAtTheReboot},
            {QStringLiteral("Modify Password from the factory account"), &TestSimSaveReturn::passwordFromFactoryAccount},
            {QStringLiteral("a user without the right answered -15"), &TestSimSaveReturn::userWithoutRightRefused},
            {QStringLiteral("store held during Modify Password"), &TestSimSaveReturn::storeHeldDuringPasswordChange},
            {QStringLiteral("store held during an accounts save"), &TestSimSaveReturn::storeHeldDuringAccountsSave},
            {QStringLiteral("the AI box's two pages"), &TestSimSaveReturn::aiBoxTwoPages},
            {QStringLiteral("a camera moved seen from a second recorder"), &TestSimSaveReturn::cameraMovedSeenElsewhere},
            {QStringLiteral("a binding with a wrong password"), &TestSimSaveReturn::bindingWithWrongPassword},
            {QStringLiteral("a bound device's password changed"), &TestSimSaveReturn::sourcePasswordChanged},
            {QStringLiteral("format then factory restore"), &TestSimSaveReturn::formatThenFactoryRestore},
            {QStringLiteral("format then Record Config restore"), &TestSimSaveReturn::formatThenRecordConfigRestore},
            {QStringLiteral("clock set back then search"), &TestSimSaveReturn::clockSetBackThenSearch},
            {QStringLiteral("AutoDelete"), &TestSimSaveReturn::autoDelete},
            {QStringLiteral("AutoReboot takes up a pending restore"), &TestSimSaveReturn::autoRebootTakesUpPendingRestore},
            {QStringLiteral("store held during a disk operation"), &TestSimSaveReturn::storeHeldDuringDiskOperation},
            {QStringLiteral("store held during General Config time"), &TestSimSaveReturn::storeHeldDuringGeneralTime},
            {QStringLiteral("store held during Sync time"), &TestSimSaveReturn::storeHeldDuringSyncTime},
            {QStringLiteral("store held during a record settings save"), &TestSimSaveReturn::storeHeldDuringRecordSettings},
            {QStringLiteral("every kind of alarm seen from every device over a run"),
             &TestSimSaveReturn::everyKindFromEveryDevice},
            {QStringLiteral("a channel without a picture: video loss yes, motion no"),
             &TestSimSaveReturn::channelWithoutPicture},
            {QStringLiteral("snapshots closed then no pictures"), &TestSimSaveReturn::snapshotsClosedThenNoPictures},
            {QStringLiteral("snapshots restored by default"), &TestSimSaveReturn::snapshotsRestoredByDefault},
            {QStringLiteral("store held during the manual alarm output"),
             &TestSimSaveReturn::storeHeldDuringManualAlarmOutput},
            {QStringLiteral("manual alarm output of an old store"), &TestSimSaveReturn::oldStoreManualAlarmOutput},
        };
    }

private slots:
    void init()
    {
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
        TavuTest_SetStoreBusyTimeout(-1);
    }

    // Entry 0 of every per-channel table (offset, stride) of a record in each of the device's channels'
    // entries, as a save on the device entry ("ALL", where the page edited the first channel's
    // entries) is every channel's.
    static QByteArray fannedOut(QByteArray record, const QList<int>& tables, int channels)
    {
        for (int t = 0; t + 1 < tables.size(); t += 2)
            for (int c = 1; c < channels; ++c)
                record.replace(tables[t] + c * tables[t + 1], tables[t + 1], record.mid(tables[t], tables[t + 1]));
        return record;
    }

    // Channel c's entry of every per-channel table of a record in place of another record's.
    static QByteArray withEntry(QByteArray record, const QByteArray& from, const QList<int>& tables, int c)
    {
        for (int t = 0; t + 1 < tables.size(); t += 2)
            record.replace(tables[t] + c * tables[t + 1], tables[t + 1], from.mid(tables[t] + c * tables[t + 1], tables[t + 1]));
        return record;
    }

    // Every per-channel table of a record in place of another record's.
    static QByteArray withTables(QByteArray record, const QByteArray& from, const QList<int>& tables)
    {
        for (int t = 0; t + 1 < tables.size(); t += 2)
            record.replace(tables[t], 64 * tables[t + 1], from.mid(tables[t], 64 * tables[t + 1]));
        return record;
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("savedOn");
        QTest::addColumn<QList<int>>("showSaved"); // channels read back what was saved
        QTest::addColumn<QList<int>>("showOther"); // channels read back something else
        // The record's tables with an entry for each channel (offset, stride pairs); a record of one
        // channel with such a table holds the device's table of every channel's entry.
        QTest::addColumn<QList<int>>("tables");
        QTest::addColumn<bool>("channelKind");
        const QList<int> none;
        // Video loss: a record of one channel.
        QTest::newRow("channel record saved on a channel") << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 1
                                                           << QList<int>{1} << QList<int>{-1, 0, 2, 7} << none << true;
        QTest::newRow("channel record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << -1 << QList<int>{-1, 0, 1, 7} << none << none << true;
        QTest::newRow("first channel's record read on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 0 << QList<int>{-1, 0} << QList<int>{1, 7} << none
            << true;
        QTest::newRow("colour of a channel saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 356 << int(sizeof(tagTavu_VideoColorConfig)) << -1
            << QList<int>{-1, 0, 3, 7} << none << none << true;
        // Human detection of a recorder: one record of every channel. Saved on "ALL", the first
        // channel's entry is every channel's.
        const QList<int> human{int(offsetof(tagTavu_DVRHumanDetectAll, stChannel)), int(sizeof(tagTavu_DVRHumanDetect))};
        QTest::newRow("record of all channels saved on a channel")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << 1 << QList<int>{-1, 0, 1, 7} << none << none << false;
        QTest::newRow("record of all channels saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << -1 << QList<int>{-1, 0, 5, 7} << none << human
            << false;
        using Params = tagTavu_CameraParamAll;
        const QList<int> params{int(offsetof(Params, stCameraParam)),   int(sizeof(tagTavu_CameraParam)),
                                int(offsetof(Params, stCameraParamEx)), int(sizeof(tagTavu_CameraParamEx)),
                                int(offsetof(Params, stClearFog)),      int(sizeof(tagTavu_CameraClearFog)),
                                int(offsetof(Params, stIntellMotion)),  int(sizeof(tagTavu_CameraIntellMotion))};
        QTest::newRow("camera parameters saved on the device entry")
            << QByteArray("192.168.1.11") << 8 << 45 << int(sizeof(Params)) << -1 << QList<int>{-1, 0, 3, 7} << none
            << params << false;
        const QList<int> parking{int(offsetof(tagTavu_ParkingLotDetectCfg, stChannel)),
                                 int(sizeof(tagTavu_ParkingLotChannel))};
        QTest::newRow("parking detection saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 345 << int(sizeof(tagTavu_ParkingLotDetectCfg)) << -1
            << QList<int>{-1, 0, 7} << none << parking << false;
        // Motion detection: a record of one channel holding the device's human detection table, of
        // which a save on a channel keeps that channel's entry only.
        const QList<int> humanOfMotion{int(offsetof(tagTavu_MotionDetectConfig, stHumanDetect)),
                                       int(sizeof(tagTavu_HumanDectionCfg))};
        QTest::newRow("motion detection and its human table saved on a channel")
            << QByteArray("192.168.1.12") << 8 << 47 << int(sizeof(tagTavu_MotionDetectConfig)) << 3
            << QList<int>{-1, 0, 3, 7} << none << humanOfMotion << true;
        QTest::newRow("motion detection and its human table saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 47 << int(sizeof(tagTavu_MotionDetectConfig)) << -1
            << QList<int>{-1, 0, 3, 7} << none << humanOfMotion << true;
        QTest::newRow("encode record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 41 << int(sizeof(tagTavu_EncodeConfigAll)) << 3
            << QList<int>{-1, 0, 3} << none << none << false;
        QTest::newRow("overlay record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 42 << 1413520 << 2 << QList<int>{-1, 0, 2} << none << none << false;
        // The overlay's page edits every channel's names itself: kept as sent on the device entry too.
        QTest::newRow("overlay record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 42 << 1413520 << -1 << QList<int>{-1, 0, 5} << none << none << false;
        // The device as a whole: its exceptions, its accounts.
        QTest::newRow("device record saved on a channel") << QByteArray("192.168.1.10") << 8 << 46 << 12868 << 4
                                                          << QList<int>{-1, 0, 4} << none << none << false;
        QTest::newRow("device accounts saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 54 << int(sizeof(tagTavu_UserManageInfo)) << 2
            << QList<int>{-1, 0, 2} << none << none << false;
    }

    // A save comes back wherever the device shows that record, also after a restart: as saved, or,
    // for a record with an entry per channel, as the device takes it for each channel.
    void kinds()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, channels);
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(int, savedOn);
        QFETCH(QList<int>, showSaved);
        QFETCH(QList<int>, showOther);
        QFETCH(QList<int>, tables);
        QFETCH(bool, channelKind);
        const long device = rec->addDevice(ip.constData(), channels);
        QVERIFY(device > 0);
        const auto shown = [&](int channel) {
            return SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        };
        QMap<int, QByteArray> before;
        for (int channel : showSaved)
            before[channel] = shown(channel);
        const QByteArray saved = SimLiveFields::without(command, pattern(size, command));
        // What each channel reads back.
        const auto expected = [&](int channel) {
            if (tables.isEmpty())
                return saved;
            if (savedOn < 0)
                return fannedOut(saved, tables, channels);
            if (!channelKind)
                return saved;
            // The channel's record (the one saved, or its own), with the device's table as it was
            // but for the saved channel's entry.
            const QByteArray record = channel == savedOn || (channel < 0 && savedOn == 0) ? saved : before[channel];
            return withEntry(withTables(record, before[channel], tables), saved, tables, savedOn);
        };
        QCOMPARE(rec->saveConfig(device, savedOn, command, saved), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : showSaved)
                QVERIFY2(shown(channel) == expected(channel), qPrintable(QString::number(channel)));
            for (int channel : showOther) {
                const QByteArray other = rec->readConfig(device, channel, command, size);
                QVERIFY2(!other.isEmpty() && other != saved, qPrintable(QString::number(channel)));
            }
            QVERIFY(rec->restartOnline(device));
        }
    }

    // A save on the device entry is every channel's record at once: when the store refuses it, no
    // channel takes the save, a channel saved on its own keeps its record, and the save answers a
    // failure.
    void deviceEntrySaveWholeOrNone()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_VideoLossConfig));
        const QByteArray before = pattern(size, 1);
        const QByteArray ownOf5 = pattern(size, 3);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoLoss, before), 1);
        QCOMPARE(rec->saveConfig(device, 5, Tavu_Cfg_VideoLoss, ownOf5), 1);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "CREATE TRIGGER refuse_every_channel BEFORE INSERT ON device_records "
                              "WHEN NEW.scope = -2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QTest::ignoreMessage(QtWarningMsg, "tavuclient: statement failed: refused");
        QTest::ignoreMessage(QtWarningMsg, "tavuclient: a change could not be kept: refused");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoLoss, pattern(size, 2)), int(Tavu_Result_Unknown));
        QVERIFY(runSql(other, "DROP TRIGGER refuse_every_channel"));
        for (int channel = 0; channel < 8; ++channel)
            QVERIFY2(SimLiveFields::without(49, rec->readConfig(device, channel, Tavu_Cfg_VideoLoss, size))
                         == SimLiveFields::without(49, channel == 5 ? ownOf5 : before),
                     qPrintable(QString::number(channel)));
    }

    // The alarm input record: the camera alarms are the device's, saved from any channel; the
    // local input entry is the channel's own, a save on the device entry writes every input's.
    void alarmInputEntries()
    {
        const long device = rec->addDevice("192.168.1.11", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_AlarmInConfig));
        const int entry = int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn));
        const int entrySize = int(sizeof(tagTavu_AlarmInEntry));
        const QByteArray before2 = SimLiveFields::without(50, rec->readConfig(device, 2, 50, size));
        QVERIFY(!before2.isEmpty());

        const QByteArray saved = SimLiveFields::without(50, pattern(size, 50));
        QCOMPARE(rec->saveConfig(device, 1, 50, saved), 1);
        QCOMPARE(SimLiveFields::without(50, rec->readConfig(device, 1, 50, size)), saved);
        const QByteArray other = SimLiveFields::without(50, rec->readConfig(device, 2, 50, size));
        QCOMPARE(other.left(entry), saved.left(entry));                   // the device's part
        QCOMPARE(other.mid(entry, entrySize), before2.mid(entry, entrySize)); // input 3 as it was

        const QByteArray all = SimLiveFields::without(50, pattern(size, 51));
        QCOMPARE(rec->saveConfig(device, -1, 50, all), 1);
        for (int channel : {0, 1, 2, 7})
            QCOMPARE(SimLiveFields::without(50, rec->readConfig(device, channel, 50, size)), all);
    }

    void sequences_data()
    {
        QTest::addColumn<QString>("sequence");
        if (sequenceTable().isEmpty())
            QSKIP("no sequence yet");
        for (const QString& name : sequenceTable().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // What an operator saves or does shows where a device would show it.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
    }

    void takeover_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("deviceEntryLast");
        QTest::newRow("record of all channels, device entry saved last") << 302 << 164628 << true;
        QTest::newRow("record of all channels, a channel saved last") << 302 << 164628 << false;
        QTest::newRow("device record, device entry saved last") << 46 << 12868 << true;
        QTest::newRow("device record, a channel saved last") << 46 << 12868 << false;
        QTest::newRow("channel record, device entry saved last") << 49 << 2584 << true;
        QTest::newRow("channel record, a channel saved last") << 49 << 2584 << false;
    }

    // A store kept per channel asked is taken over at the first start: the record written last
    // wins, each record is kept where its kind reads it, and the store is marked.
    void takeover()
    {
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(bool, deviceEntryLast);
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        const QByteArray onChannel = pattern(size, 1);
        const QByteArray onDevice = pattern(size, 2);
        QList<OldRow> rows{{2, command, onChannel}};
        if (deviceEntryLast)
            rows.append({-1, command, onDevice});
        else
            rows.prepend({-1, command, onDevice});
        writeOldStore(device, rows);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(rec->restartOnline(device));
        QVERIFY(marked());
        const bool channelKind = command == 49;
        const auto shown = [&](int channel) {
            return SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        };
        const auto as = [command](const QByteArray& saved) { return SimLiveFields::without(command, saved); };
        if (channelKind) {
            // Every channel's record, and channel 2's own when it was saved after.
            QCOMPARE(storedChannels(device, command), deviceEntryLast ? QList<int>{-2} : QList<int>({-2, 2}));
            QCOMPARE(shown(2), as(deviceEntryLast ? onDevice : onChannel));
            for (int channel : {-1, 0, 1, 7})
                QCOMPARE(shown(channel), as(onDevice));
        } else {
            QCOMPARE(storedChannels(device, command), QList<int>{-1});
            const QByteArray last = deviceEntryLast ? onDevice : onChannel;
            for (int channel : {-1, 0, 2, 7})
                QCOMPARE(shown(channel), as(last));
        }
        // Taken over once: a later start leaves the store as it stands.
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(shown(2), as(deviceEntryLast ? onDevice : onChannel));
    }

    void oldClockDisksAndHistory_data()
    {
        QTest::addColumn<bool>("heldFirst");
        QTest::newRow("taken over at the first start") << false;
        QTest::newRow("store held at the first start") << true;
    }

    // A store that kept the clock, the disks and the record history per client entry, in the
    // device's time: taken over once by the entry's device (a start that cannot write the store
    // leaves it for the next), and the old tables are gone. The device's clock an hour ahead, its disk
    // formatted twelve hours ago, its channel 2 closed six hours ago (twelve half hours, of which a
    // channel leaves a few without a file): so it stays.
    void oldClockDisksAndHistory()
    {
        QFETCH(bool, heldFirst);
        const time_t t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(t0);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const time_t ahead = 3600;
        const time_t hours = 6 * 3600;
        const QByteArray allDay = rec->readConfig(device, 2, Tavu_Cfg_Record, int(sizeof(tagTavu_RecordConfig)));
        QByteArray closed = allDay;
        setIntAt(&closed, offsetof(tagTavu_RecordConfig, nRecordMode), 0);
        tagTavu_StorageInfo formatted = {};
        formatted.bOperationsAllowed = 1;
        formatted.nDiskNum = 1;
        formatted.stDisk[0].nPartitionNum = 1;
        formatted.stDisk[0].stPartition[0].nTotalSize = 100000;
        formatted.stDisk[0].stPartition[0].nFreeSize = 100000;
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            const QByteArray id = QByteArray::number(qlonglong(device));
            QVERIFY(makeOldStore(db));
            QVERIFY(runSql(db, "CREATE TABLE device_clocks(device INTEGER PRIMARY KEY, seconds_ahead INTEGER); "
                               "CREATE TABLE disk_since(device INTEGER PRIMARY KEY, since INTEGER); "
                               "CREATE TABLE record_history(device INTEGER, channel INTEGER, since INTEGER, data BLOB)"));
            QVERIFY(runSql(db, "INSERT INTO device_clocks VALUES(" + id + ", 3600)"));
            QVERIFY(runSql(db, "INSERT INTO disk_since VALUES(" + id + ", " + QByteArray::number(qlonglong(t0 + ahead - 2 * hours)) + ")"));
            sqlite3_stmt* st = nullptr;
            QCOMPARE(prepareConfigRecord(db, &st, device, -1, Tavu_Cfg_Storage, &formatted, int(sizeof formatted)), SQLITE_OK);
            QCOMPARE(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
            const std::pair<qint64, QByteArray> history[] = {{0, allDay}, {t0 + ahead - hours, closed}};
            for (const auto& row : history) {
                QCOMPARE(sqlite3_prepare_v2(db, "INSERT INTO record_history VALUES(?1, 2, ?2, ?3)", -1, &st, nullptr), SQLITE_OK);
                sqlite3_bind_int64(st, 1, device);
                sqlite3_bind_int64(st, 2, row.first);
                sqlite3_bind_blob(st, 3, row.second.constData(), row.second.size(), SQLITE_TRANSIENT);
                QCOMPARE(sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
            }
        }
        if (heldFirst) {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
            QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
            TavuTest_SetStoreBusyTimeout(100);
            QVERIFY(rec->restart());
            QVERIFY(runSql(other, "ROLLBACK"));
            for (const char* table : {"device_clocks", "disk_since", "record_history", "config_records"})
                QVERIFY2(hasTable(table), table);
            Tavu_Client_UnInit();
            TavuTest_SetStoreBusyTimeout(-1);
        }
        QVERIFY(rec->restartOnline(device));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(deviceTime(device), t0 + ahead);
            const tagTavu_PartitionInfo p = disksOf(device).stDisk[0].stPartition[0];
            QCOMPARE(p.nTotalSize, 100000);
            // 900 MB a channel's hour, channel 2 closed for half of them.
            QCOMPARE(p.nFreeSize, 100000 - (2 * 8 - 1) * 6 * 900);
            QCOMPARE(storageTime(p.stFirstRecord), t0 + ahead - 2 * hours);
            QCOMPARE(storageTime(p.stLastRecord), t0 + ahead);
            QCOMPARE(found(device, 2, t0 + ahead - hours + 60, t0 + ahead), 0);
            QVERIFY(found(device, 2, t0 + ahead - 2 * hours, t0 + ahead - hours) >= 4);
            QVERIFY(found(device, 3, t0 + ahead - hours, t0 + ahead) >= 4);
            for (const char* table : {"device_clocks", "disk_since", "record_history", "config_records"})
                QVERIFY2(!hasTable(table), table);
            QCOMPARE(storedChannels(device, Tavu_Cfg_Storage), QList<int>());
            QVERIFY(rec->restartOnline(device));
        }
    }

    // The takeover cannot be made at a start (another connection holds the store past the busy
    // timeout): nothing of it is made and the store stays unmarked, the run reads what was written
    // last all the same and keeps its own saves; the next start takes the store over with them.
    void failedTakeoverTriedAgain()
    {
        const long device = rec->addDevice("192.168.1.12", 8);
        QVERIFY(device > 0);
        const QByteArray onChannel = pattern(164628, 1);
        const QByteArray onDevice = pattern(164628, 2);
        writeOldStore(device, {{-1, 302, onDevice}, {3, 302, onChannel}, {-1, 49, pattern(2584, 3)}});
        if (QTest::currentTestFailed())
            return;
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        TavuTest_SetStoreBusyTimeout(100);
        QVERIFY(rec->restart());
        QVERIFY(runSql(other, "ROLLBACK"));
        QVERIFY(!marked());
        QCOMPARE(storedChannels(device, 302), QList<int>());
        rec->waitOnline(device);
        const auto shown = [&](int channel, int command, int size) {
            return SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        };
        const auto as = [](int command, const QByteArray& saved) { return SimLiveFields::without(command, saved); };
        for (int channel : {-1, 0, 3})
            QCOMPARE(shown(channel, 302, 164628), as(302, onChannel));
        QCOMPARE(shown(5, 49, 2584), as(49, pattern(2584, 3)));
        // Saved in the run: a channel's video loss, and the human detection on the device entry.
        QCOMPARE(rec->saveConfig(device, 5, 49, pattern(2584, 4)), 1);
        const QByteArray human = pattern(164628, 5);
        QCOMPARE(rec->saveConfig(device, 3, 302, human), 1);
        QCOMPARE(shown(3, 302, 164628), as(302, human));
        Tavu_Client_UnInit();
        TavuTest_SetStoreBusyTimeout(-1);

        QVERIFY(rec->restartOnline(device));
        QVERIFY(marked());
        QCOMPARE(storedChannels(device, 302), QList<int>{-1});
        QCOMPARE(storedChannels(device, 49), QList<int>({-2, 5}));
        for (int channel : {-1, 0, 3})
            QCOMPARE(shown(channel, 302, 164628), as(302, human));
        QCOMPARE(shown(5, 49, 2584), as(49, pattern(2584, 4)));
        QCOMPARE(shown(4, 49, 2584), as(49, pattern(2584, 3)));
    }

    // The store keeps a record's runs of zeros short: whatever zeros a record holds, where and how
    // long, it comes back as saved, on a channel's record and on a large one of every channel (read
    // straight into the caller's buffer), also after a restart.
    void recordZerosKept_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("zeros"); // pairs of offset (from the end when negative) and length
        const QList<std::pair<int, int>> records = {{Tavu_Cfg_VideoLoss, 5}, {Tavu_Cfg_SnapSchedule, -1}};
        for (const auto& r : records) {
            const QByteArray name = QByteArray::number(r.first) + ": ";
            QTest::newRow(name + "all zeros") << r.first << r.second << QList<int>{0, 1 << 30};
            QTest::newRow(name + "but the last byte") << r.first << r.second << QList<int>{0, -1};
            QTest::newRow(name + "but the first byte") << r.first << r.second << QList<int>{1, 1 << 30};
            for (int run : {1, 15, 16, 17, 1024}) {
                const QByteArray n = QByteArray::number(run);
                QTest::newRow(name + n + " first") << r.first << r.second << QList<int>{0, run};
                QTest::newRow(name + n + " amid") << r.first << r.second << QList<int>{777, run};
                QTest::newRow(name + n + " last") << r.first << r.second << QList<int>{-run, run};
            }
            QTest::newRow(name + "runs of 16 one byte apart")
                << r.first << r.second << QList<int>{3, 16, 20, 16, 37, 16, 54, 15, 70, 17};
        }
    }

    void recordZerosKept()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(QList<int>, zeros);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = TavuTest_CommandSize(command);
        QVERIFY(size > 2048);
        QByteArray record = pattern(size, 9);
        for (int i = 0; i + 1 < zeros.size(); i += 2) {
            const int at = zeros[i] < 0 ? size + zeros[i] : zeros[i];
            const int length = zeros[i + 1] < 0 ? size + zeros[i + 1] - at : std::min(zeros[i + 1], size - at);
            record.replace(at, length, QByteArray(length, '\0'));
        }
        QCOMPARE(record.size(), size);
        QCOMPARE(rec->saveConfig(device, channel, command, record), 1);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(SimLiveFields::without(command, rec->readConfig(device, channel, command, size)),
                     SimLiveFields::without(command, record));
            QVERIFY(rec->restartOnline(device));
        }
    }

    // A kept record the store holds torn or in no form the library writes is none: the device
    // answers as if it had never been saved, and a save after it is kept again.
    void tornRecordIsNone_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("sql"); // how the kept bytes are spoilt
        const QList<std::pair<int, int>> records = {{Tavu_Cfg_VideoLoss, 5}, {Tavu_Cfg_SnapSchedule, -1}};
        const QList<std::pair<QByteArray, QByteArray>> spoilt = {
            {"cut amid a piece", "substr(data, 1, length(data) / 2)"},
            {"cut in the head", "substr(data, 1, 6)"},
            {"one byte short", "substr(data, 1, length(data) - 1)"},
            {"one byte more", "data || x'00'"},
            {"empty", "x''"},
            {"size in the head one more", "substr(data, 1, 4) || x'%size+1%' || substr(data, 9)"},
            {"size in the head huge", "substr(data, 1, 4) || x'ffffff7f' || substr(data, 9)"},
            {"a literal's length past the end", "substr(data, 1, 8) || x'ffffffff' || substr(data, 13)"},
            {"the record's bytes as they are", "zeroblob(%size%)"},
        };
        for (const auto& r : records)
            for (const auto& how : spoilt)
                QTest::newRow(QByteArray::number(r.first) + ": " + how.first)
                    << r.first << r.second << QByteArray("UPDATE device_records SET data = " + how.second);
    }

    void tornRecordIsNone()
    {
        QFETCH(int, command);
        QFETCH(int, channel);
        QFETCH(QByteArray, sql);
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = TavuTest_CommandSize(command);
        const QByteArray shipped = SimLiveFields::without(command, rec->readConfig(device, channel, command, size));
        const QByteArray saved = pattern(size, 11);
        QCOMPARE(rec->saveConfig(device, channel, command, saved), 1);
        char sizeAfter[4];
        qToLittleEndian(quint32(size + 1), sizeAfter);
        sql.replace("%size+1%", QByteArray(sizeAfter, 4).toHex()).replace("%size%", QByteArray::number(size));
        const qlonglong key = TavuTest_DeviceKey(device);
        Tavu_Client_UnInit();
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
            const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
            QVERIFY(runSql(db, sql + " WHERE device = " + QByteArray::number(key)
                                   + " AND command = " + QByteArray::number(command)));
            QCOMPARE(sqlite3_changes(db), 1);
        }
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(SimLiveFields::without(command, rec->readConfig(device, channel, command, size)), shipped);
        QCOMPARE(rec->saveConfig(device, channel, command, saved), 1);
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(SimLiveFields::without(command, rec->readConfig(device, channel, command, size)),
                 SimLiveFields::without(command, saved));
    }
};

KESTO_TEST(TestSimSaveReturn)
#include "tst_simsavereturn.moc"
