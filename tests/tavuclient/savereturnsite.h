// The simulated site as the save-and-return tests meet it: a site started for each test, and what
// those tests share to save, act and read back as a page or the device does (the store's rows,
// an old store, the disks, the clock, the digital channels, a login with another account). Each
// test class of a theme runs its own table of sequences in a process of its own.
#pragma once

#include "livefields.h"
#include "simsite.h"
#include "simstore.h"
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

class SaveReturnSite : public QObject
{
    Q_OBJECT

public:
    // A record of the command's size that no device starts with.
    static QByteArray pattern(int size, int seed)
    {
        QByteArray out(size, '\0');
        char* bytes = out.data(); // records run to megabytes: no detach check per byte
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 13 + seed * 7 + 1) & 0xff);
        return out;
    }

protected:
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
        if (Tavu_Client_GetDecoderStatus(device, sources.data()) > 0 && TavuTest_WaitIdle(SimSite::kIdleMs)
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

    // The size of the pictures of a channel's stream opened in a window, as the window is told.
    QSize openedPicture(long device, int window, int channel, int stream)
    {
        rec->clear();
        if (Tavu_Client_StartPreview(device, window, channel, stream, 0) <= 0 || !TavuTest_WaitIdle(SimSite::kIdleMs))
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
        if (!TavuTest_WaitIdle(SimSite::kIdleMs))
            return 0;
        rec->clear();
        if (Tavu_Client_EditDevice(device, &info) <= 0)
            return 0;
        return rec->loginResult(device);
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

    // ---- saves by function: the plate camera's settings and lists, the decoder's split -----------

    // The answer of a save by function through the call the plate pages use; 0x7fffffff when no
    // answer came.
    int saveByFunction(long device, int function, QByteArray record)
    {
        rec->clear();
        const int taken = Tavu_Client_SetDeviceConfigByFunction(device, 0, function, record.data(), 0, 0, nullptr);
        record.fill('\x5a'); // the page may reuse its buffer at once
        if (taken <= 0)
            return -1000;
        if (!TavuTest_WaitIdle(SimSite::kIdleMs))
            return -1001;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_SetByFunction, device);
        return answers.size() == 1 ? int(answers.first().n) : 0x7fffffff;
    }

    // A by-function record as the plate page reads it; empty when the read failed.
    QByteArray readByFunction(long device, int function, int size)
    {
        QByteArray record(size, '\0');
        rec->clear();
        if (Tavu_Client_GetDeviceConfigByFunction(device, 0, function, record.data(), 0, 0, nullptr) <= 0
            || !TavuTest_WaitIdle(SimSite::kIdleMs))
            return QByteArray();
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction, device);
        return answers.size() == 1 && int(answers.first().n) == 1 ? record : QByteArray();
    }

    // The rows the store keeps of a device's saves by function.
    int functionRows(long device) { return storeRows(*rec, "config_functions", TavuTest_DeviceKey(device)); }

    // Imports a plate list file into a camera's white list as the list page does: the answer's
    // result; 0x7fffffff when no answer came.
    int importPlateList(long camera, const QString& file)
    {
        QByteArray path = QFile::encodeName(file);
        rec->clear();
        if (Tavu_Client_GetDeviceConfigByFunction(camera, 0, 7, nullptr, 4, 0, path.data()) <= 0
            || !TavuTest_WaitIdle(SimSite::kIdleMs))
            return -1000;
        const QList<SimMessage> answers = rec->take(Tavu_Msg_Config, Tavu_CfgMsg_GetByFunction, camera);
        return answers.size() == 1 ? int(answers.first().n) : 0x7fffffff;
    }

    // The camera's white list as an export into `file` writes it; "(no file)" when none was written.
    QByteArray exportedPlateList(long camera, const QString& file)
    {
        QFile::remove(file);
        QByteArray path = QFile::encodeName(file);
        Tavu_Client_GetDeviceConfigByFunction(camera, 0, 7, nullptr, 5, 0, path.data());
        TavuTest_WaitIdle(SimSite::kIdleMs);
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }

    // The rows of a table of sequences, one per name (a sequence is a member of the test class).
    static void sequenceRows(const QStringList& names)
    {
        QTest::addColumn<QString>("sequence");
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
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
};
