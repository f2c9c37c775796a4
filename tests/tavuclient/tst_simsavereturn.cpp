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
#include <QMap>
#include <QSet>
#include <QScopeGuard>
#include <QtTest>

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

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

    // The rows the store keeps of a command of a device, as (channel) in the order written.
    QList<int> storedChannels(long device, int command)
    {
        QList<int> out;
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT channel FROM config_records WHERE device = ?1 AND command = ?2 ORDER BY rowid",
                                   -1, &st, nullptr)
                == SQLITE_OK) {
                sqlite3_bind_int64(st, 1, device);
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

    // A store as a library of before the kinds left it: the rows given, in that order, under the
    // keys they were asked for, and no mark.
    void writeOldStore(long device, const QList<OldRow>& rows)
    {
        Tavu_Client_UnInit();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &db), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([db] { sqlite3_close(db); });
        QVERIFY(runSql(db, "DELETE FROM store_marks"));
        QVERIFY(runSql(db, "DELETE FROM config_records"));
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

    // The state the recorder reports of a digital channel, by the channel status record, by the
    // channel source request and by the encode record.
    struct DigitalShown {
        QByteArray status;        // command 70
        QByteArray source;        // the channel source request
        bool offered = false;     // listed by the encode page
        bool plays = false;       // a live stream opens
    };
    DigitalShown digitalShown(long device, int channel)
    {
        DigitalShown out;
        const QByteArray status =
            rec->readConfig(device, -1, Tavu_Cfg_DigitalChannelStatus, int(sizeof(tagTavu_NetDecorderChnStatusAll)));
        if (status.isEmpty())
            return out;
        out.status = QByteArray(reinterpret_cast<const tagTavu_NetDecorderChnStatusAll*>(status.constData())->stStatus[channel].szStatus);
        QByteArray sources(int(sizeof(tagTavu_NetDecorderChnStatusAll)), '\0');
        rec->clear();
        if (Tavu_Client_GetDecoderStatus(device, sources.data()) > 0 && TavuTest_WaitIdle(5000)
            && rec->count(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus, device) == 1)
            out.source = QByteArray(sources.constData() + channel * 214 + 164);
        const QByteArray encode =
            rec->readConfig(device, channel, Tavu_Cfg_Encode, int(sizeof(tagTavu_EncodeConfigAll)));
        const auto* cfg = reinterpret_cast<const tagTavu_EncodeConfigAll*>(encode.constData());
        out.offered = !encode.isEmpty() && QByteArray(cfg->stChannelStatus[channel].szStatus) == "Connected"
                      && cfg->stDigitalChannel[channel].nState == 0 && cfg->byChannelEnable[channel] != 0;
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

        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(device, -1, Tavu_Cfg_DigitalChannels, size);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data())->stChannel[7];
        std::strcpy(block.stConfig[0].szDevIP, "192.168.1.102");
        block.stConfig[0].nProtocol = 1;
        block.stConfig[0].nPort = 80;
        block.nConnected = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
        for (int pass = 0; pass < 2; ++pass) {
            shown = digitalShown(device, 7);
            QCOMPARE(shown.status, QByteArray("Connected"));
            QCOMPARE(shown.source, QByteArray("Connected"));
            QVERIFY(shown.offered);
            QVERIFY(shown.plays);
            QVERIFY(rec->restartOnline(device));
        }

        std::strcpy(block.stConfig[0].szDevIP, "192.168.1.199");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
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
        TavuTest_SetClock(noon + 5 * 3600);
        for (int pass = 0; pass < 2; ++pass) {
            QList<tagTavu_RecordInfo> files;
            QVERIFY(rec->searchRecords(device, 1, noon + 60, noon + 2 * 3600 - 60, 0, &files));
            QVERIFY(files.isEmpty());
            QVERIFY(rec->searchRecords(device, 1, noon + 3 * 3600, noon + 5 * 3600, 0, &files));
            QVERIFY(files.size() >= 2);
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
            const time_t now = t0 + pass * 7200;
            TavuTest_SetClock(now);
            QVERIFY(rec->searchRecords(device, 0, t0 - 86400, now + 86400, 0, &files));
            QVERIFY(files.size() >= 2);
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
            {"192.168.1.40", 8, Tavu_DevType_AIBox, "0:7 1:0-1 2:0-6 8:0 9:0-6"},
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

        const int size = int(sizeof(tagTavu_NetDecorderConfigAll_V3));
        QByteArray bindings = rec->readConfig(device, -1, Tavu_Cfg_DigitalChannels, size);
        tagTavu_DigitalChannelBlock& block = reinterpret_cast<tagTavu_NetDecorderConfigAll_V3*>(bindings.data())->stChannel[7];
        std::strcpy(block.stConfig[0].szDevIP, "192.168.1.102");
        block.stConfig[0].nProtocol = 1;
        block.stConfig[0].nPort = 80;
        block.nConnected = 1;
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_DigitalChannels, bindings), 1);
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

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("ip");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("savedOn");
        QTest::addColumn<QList<int>>("showSaved"); // channels read back what was saved
        QTest::addColumn<QList<int>>("showOther"); // channels read back something else
        const QList<int> none;
        // Video loss: a record of one channel.
        QTest::newRow("channel record saved on a channel") << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 1
                                                           << QList<int>{1} << QList<int>{-1, 0, 2, 7};
        QTest::newRow("channel record saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << -1 << QList<int>{-1, 0, 1, 7} << none;
        QTest::newRow("first channel's record read on the device entry")
            << QByteArray("192.168.1.10") << 8 << 49 << 2584 << 0 << QList<int>{-1, 0} << QList<int>{1, 7};
        QTest::newRow("colour of a channel saved on the device entry")
            << QByteArray("192.168.1.10") << 8 << 356 << int(sizeof(tagTavu_VideoColorConfig)) << -1
            << QList<int>{-1, 0, 3, 7} << none;
        // Human detection of a recorder: one record of every channel.
        QTest::newRow("record of all channels saved on a channel")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << 1 << QList<int>{-1, 0, 1, 7} << none;
        QTest::newRow("record of all channels saved on the device entry")
            << QByteArray("192.168.1.12") << 8 << 302 << 164628 << -1 << QList<int>{-1, 0, 5} << none;
        QTest::newRow("encode record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 41 << int(sizeof(tagTavu_EncodeConfigAll)) << 3
            << QList<int>{-1, 0, 3} << none;
        QTest::newRow("overlay record saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 42 << 1413520 << 2 << QList<int>{-1, 0, 2} << none;
        // The device as a whole: its exceptions, its accounts.
        QTest::newRow("device record saved on a channel") << QByteArray("192.168.1.10") << 8 << 46 << 12868 << 4
                                                          << QList<int>{-1, 0, 4} << none;
        QTest::newRow("device accounts saved on a channel")
            << QByteArray("192.168.1.10") << 8 << 54 << int(sizeof(tagTavu_UserManageInfo)) << 2
            << QList<int>{-1, 0, 2} << none;
    }

    // A save comes back wherever the device shows that record, also after a restart.
    void kinds()
    {
        QFETCH(QByteArray, ip);
        QFETCH(int, channels);
        QFETCH(int, command);
        QFETCH(int, size);
        QFETCH(int, savedOn);
        QFETCH(QList<int>, showSaved);
        QFETCH(QList<int>, showOther);
        const long device = rec->addDevice(ip.constData(), channels);
        QVERIFY(device > 0);
        const QByteArray saved = pattern(size, command);
        QCOMPARE(rec->saveConfig(device, savedOn, command, saved), 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (int channel : showSaved)
                QVERIFY2(SimLiveFields::without(command, rec->readConfig(device, channel, command, size))
                             == SimLiveFields::without(command, saved),
                         qPrintable(QString::number(channel)));
            for (int channel : showOther) {
                const QByteArray other = rec->readConfig(device, channel, command, size);
                QVERIFY2(!other.isEmpty() && other != saved, qPrintable(QString::number(channel)));
            }
            QVERIFY(rec->restartOnline(device));
        }
    }

    // A save on the device entry writes every channel of a record of one channel together: when the
    // store refuses one channel's row, no channel takes the save, and the save answers a failure.
    void deviceEntrySaveWholeOrNone()
    {
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        const int size = int(sizeof(tagTavu_VideoLossConfig));
        const QByteArray before = pattern(size, 1);
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoLoss, before), 1);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "CREATE TRIGGER refuse_channel BEFORE INSERT ON config_records "
                              "WHEN NEW.channel = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QTest::ignoreMessage(QtWarningMsg, "tavuclient: statement failed: refused");
        QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_VideoLoss, pattern(size, 2)), int(Tavu_Result_Unknown));
        QVERIFY(runSql(other, "DROP TRIGGER refuse_channel"));
        for (int channel = 0; channel < 8; ++channel)
            QVERIFY2(rec->readConfig(device, channel, Tavu_Cfg_VideoLoss, size) == before,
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
        const QByteArray before2 = rec->readConfig(device, 2, 50, size);
        QVERIFY(!before2.isEmpty());

        const QByteArray saved = pattern(size, 50);
        QCOMPARE(rec->saveConfig(device, 1, 50, saved), 1);
        QCOMPARE(rec->readConfig(device, 1, 50, size), saved);
        const QByteArray other = rec->readConfig(device, 2, 50, size);
        QCOMPARE(other.left(entry), saved.left(entry));                   // the device's part
        QCOMPARE(other.mid(entry, entrySize), before2.mid(entry, entrySize)); // input 3 as it was

        const QByteArray all = pattern(size, 51);
        QCOMPARE(rec->saveConfig(device, -1, 50, all), 1);
        for (int channel : {0, 1, 2, 7})
            QCOMPARE(rec->readConfig(device, channel, 50, size), all);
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
        if (channelKind) {
            QCOMPARE(storedChannels(device, command).size(), 8);
            QVERIFY(!storedChannels(device, command).contains(-1));
            QCOMPARE(rec->readConfig(device, 2, command, size), deviceEntryLast ? onDevice : onChannel);
            for (int channel : {-1, 0, 1, 7})
                QCOMPARE(rec->readConfig(device, channel, command, size), onDevice);
        } else {
            QCOMPARE(storedChannels(device, command), QList<int>{-1});
            const QByteArray last = deviceEntryLast ? onDevice : onChannel;
            for (int channel : {-1, 0, 2, 7})
                QCOMPARE(rec->readConfig(device, channel, command, size), last);
        }
        // Taken over once: a later start leaves the store as it stands.
        QVERIFY(rec->restartOnline(device));
        QCOMPARE(rec->readConfig(device, 2, command, size), deviceEntryLast ? onDevice : onChannel);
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
        QCOMPARE(storedChannels(device, 302), QList<int>({-1, 3}));
        rec->waitOnline(device);
        for (int channel : {-1, 0, 3})
            QCOMPARE(rec->readConfig(device, channel, 302, 164628), onChannel);
        QCOMPARE(rec->readConfig(device, 5, 49, 2584), pattern(2584, 3));
        // Saved in the run: a channel's video loss, and the human detection on the device entry.
        QCOMPARE(rec->saveConfig(device, 5, 49, pattern(2584, 4)), 1);
        QCOMPARE(rec->saveConfig(device, -1, 302, pattern(164628, 5)), 1);
        QCOMPARE(rec->readConfig(device, 3, 302, 164628), pattern(164628, 5));
        Tavu_Client_UnInit();
        TavuTest_SetStoreBusyTimeout(-1);

        QVERIFY(rec->restartOnline(device));
        QVERIFY(marked());
        QCOMPARE(storedChannels(device, 302), QList<int>{-1});
        QVERIFY(!storedChannels(device, 49).contains(-1));
        for (int channel : {-1, 0, 3})
            QCOMPARE(rec->readConfig(device, channel, 302, 164628), pattern(164628, 5));
        QCOMPARE(rec->readConfig(device, 5, 49, 2584), pattern(2584, 4));
        QCOMPARE(rec->readConfig(device, 4, 49, 2584), pattern(2584, 3));
    }
};

KESTO_TEST(TestSimSaveReturn)
#include "tst_simsavereturn.moc"
