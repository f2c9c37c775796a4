// The whole-or-none family: a save or an action while another connection holds the store is
// answered as a failure and changes nothing, neither what the device keeps nor what it does, also
// once the store is released and after a restart. Saves of the command table and saves outside it
// (the lost-connection history, saves by function, the decoder's split, a plate list import).
#include "savereturnsite.h"
#include "testregistry.h"

class TestSimStoreHeldSequences : public SaveReturnSite
{
    Q_OBJECT

private:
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
        QVERIFY2(rec->restartOnline(device), rec->missingStep());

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
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
        // Six hours on: twelve half hours, of which a channel leaves a few without a file.
        TavuTest_SetClock(t0 + 6 * 3600);
        QVERIFY(found(device, 2, shown + 60, shown + 6 * 3600) >= 4);
    }
    void storeHeldDuringDiskOperation() { storeHeldDuring(HeldDiskOperation); }
    void storeHeldDuringGeneralTime() { storeHeldDuring(HeldGeneralTime); }
    void storeHeldDuringSyncTime() { storeHeldDuring(HeldSyncTime); }
    void storeHeldDuringRecordSettings() { storeHeldDuring(HeldRecordSettings); }

    // A save outside the command table while another connection holds the store: answered as a
    // failure (the result of the call or of its answer), and what it would have changed reads as
    // before, once the store is released and after a restart.
    enum OutsideSave { HeldLostConnectLog, HeldLostConnectReset, HeldFunctionSave, HeldDecoderSplit, HeldPlateListImport };
    void storeHeldOutside(OutsideSave save)
    {
        const bool camera = save == HeldFunctionSave || save == HeldPlateListImport;
        const long device = camera                     ? rec->addDevice("192.168.1.21", 1, Tavu_DevType_IPC, "camera")
                            : save == HeldDecoderSplit ? rec->addDevice("192.168.1.30", 4, Tavu_DevType_Decoder, "decoder")
                                                       : rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        QTemporaryDir dir;
        {
            QFile f(dir.filePath("white.csv"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Plate,Begin Time,End Time\nHE1D,2024-01-01,2024-12-31\n");
        }
        const int historySize = int(sizeof(tagTavu_LostConetLogInfoAll));
        // What the save would change, as the device shows it.
        const auto shown = [&]() -> QByteArray {
            switch (save) {
            case HeldLostConnectLog:
            case HeldLostConnectReset:
                return rec->readConfig(device, -1, Tavu_Cfg_LostConnectLog, historySize);
            case HeldFunctionSave:
                return readByFunction(device, 0, 4);
            case HeldDecoderSplit:
                return QByteArray::number(functionRows(device));
            case HeldPlateListImport:
                return exportedPlateList(device, dir.filePath("out.csv"));
            }
            return QByteArray();
        };
        const QByteArray before = shown();
        QVERIFY(!before.isEmpty());
        std::unique_ptr<tagTavu_LostConetLogInfoAll> history(new tagTavu_LostConetLogInfoAll);
        int channel = -1;
        if (save == HeldLostConnectLog || save == HeldLostConnectReset) {
            std::memcpy(history.get(), before.constData(), sizeof *history);
            for (int c = 0; c < history->nChannelNum && channel < 0; ++c)
                if (history->stChannel[c].nLostNum > 0)
                    channel = c;
            QVERIFY(channel >= 0);
        }

        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath(*rec)).constData(), &other), SQLITE_OK);
        const auto closeAtEnd = qScopeGuard([other] { sqlite3_close(other); });
        QVERIFY(runSql(other, "BEGIN IMMEDIATE"));
        TavuTest_SetStoreBusyTimeout(100);
        switch (save) {
        case HeldLostConnectLog: {
            history->bEnable = 0;
            QCOMPARE(rec->saveConfig(device, -1, Tavu_Cfg_LostConnectLog,
                                     QByteArray(reinterpret_cast<const char*>(history.get()), historySize)),
                     int(Tavu_Result_Unknown));
            break;
        }
        case HeldLostConnectReset:
            QCOMPARE(rec->saveConfig(device, channel, Tavu_Cfg_LostConnectReset,
                                     QByteArray(reinterpret_cast<const char*>(&history->stChannel[channel]),
                                                int(sizeof history->stChannel[0]))),
                     int(Tavu_Result_Unknown));
            break;
        case HeldFunctionSave: {
            QByteArray light = before;
            light[0] = char(before.at(0) == 1 ? 0 : 1);
            QCOMPARE(saveByFunction(device, 0, light), int(Tavu_Result_Unknown));
            break;
        }
        case HeldDecoderSplit: {
            tagTavu_SplitControl split = {0, 9, {}};
            QCOMPARE(Tavu_Client_SetDeviceConfigByFunction(device, 0, 13, reinterpret_cast<char*>(&split), 0, 16,
                                                           const_cast<char*>("")),
                     int(Tavu_Result_Unknown));
            break;
        }
        case HeldPlateListImport:
            QCOMPARE(importPlateList(device, dir.filePath("white.csv")), int(Tavu_Result_Unknown));
            break;
        }
        QVERIFY(runSql(other, "ROLLBACK"));
        TavuTest_SetStoreBusyTimeout(-1);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(shown(), before);
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        }
    }
    void storeHeldDuringLostConnectLog() { storeHeldOutside(HeldLostConnectLog); }
    void storeHeldDuringLostConnectReset() { storeHeldOutside(HeldLostConnectReset); }
    void storeHeldDuringFunctionSave() { storeHeldOutside(HeldFunctionSave); }
    void storeHeldDuringDecoderSplit() { storeHeldOutside(HeldDecoderSplit); }
    void storeHeldDuringPlateListImport() { storeHeldOutside(HeldPlateListImport); }

    // A sequence of saves and actions and what the device then shows, each a member of its own.
    using Sequence = void (TestSimStoreHeldSequences::*)();
    static QMap<QString, Sequence> sequenceTable()
    {
        return {
            {QStringLiteral("store held during a disk operation"), &TestSimStoreHeldSequences::storeHeldDuringDiskOperation},
            {QStringLiteral("store held during General Config time"), &TestSimStoreHeldSequences::storeHeldDuringGeneralTime},
            {QStringLiteral("store held during Sync time"), &TestSimStoreHeldSequences::storeHeldDuringSyncTime},
            {QStringLiteral("store held during a record settings save"),
             &TestSimStoreHeldSequences::storeHeldDuringRecordSettings},
            {QStringLiteral("store held during a lost-connection log save"),
             &TestSimStoreHeldSequences::storeHeldDuringLostConnectLog},
            {QStringLiteral("store held during a lost-connection reset"),
             &TestSimStoreHeldSequences::storeHeldDuringLostConnectReset},
            {QStringLiteral("store held during a save by function"), &TestSimStoreHeldSequences::storeHeldDuringFunctionSave},
            {QStringLiteral("store held during a decoder split"), &TestSimStoreHeldSequences::storeHeldDuringDecoderSplit},
            {QStringLiteral("store held during a plate list import"),
             &TestSimStoreHeldSequences::storeHeldDuringPlateListImport},
        };
    }

private slots:
    void sequences_data() { sequenceRows(sequenceTable().keys()); }

    // A save or an action the store could not keep changes nothing.
    void sequences()
    {
        QFETCH(QString, sequence);
        (this->*sequenceTable().value(sequence))();
    }
};

KESTO_TEST(TestSimStoreHeldSequences)
#include "tst_simstoreheldsequences.moc"
