// The simulator's state store as it lies on disk while saves pile up: the store, its write-ahead
// journal and the journal's shared-memory index stay within the data they hold plus a few MB, do not
// grow with more saves, and the library closes quickly after them.
#include "simsite.h"
#include "simstore.h"
#include "testregistry.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

using Encode = tagTavu_EncodeConfigAll;

constexpr qint64 kMB = 1024 * 1024;
// What the files may hold beyond the data.
constexpr qint64 kAllowance = 8 * kMB;
// The bytes of the encode record each save changes: every save writes them into the journal.
constexpr int kChangedBytes = 1536 * 1024;
// The size the journal is cut back to when it starts again after one change made it larger.
constexpr qint64 kJournalLimit = 4 * kMB;

} // namespace

class TestSimStoreFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    // The bytes of the store's three files on disk.
    qint64 filesBytes() const
    {
        qint64 total = 0;
        for (const char* suffix : {"", "-wal", "-shm"})
            total += QFileInfo(storePath(*rec) + QLatin1String(suffix)).size();
        return total;
    }

    // The bytes the store's tables and indexes hold, read on a connection of the test's own; -1 when
    // they could not be read.
    qint64 dataBytes() const
    {
        sqlite3* db = nullptr;
        qint64 bytes = -1;
        if (sqlite3_open_v2(QFile::encodeName(storePath(*rec)).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT sum(pgsize - unused) FROM dbstat", -1, &st, nullptr) == SQLITE_OK
                && sqlite3_step(st) == SQLITE_ROW)
                bytes = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return bytes;
    }

    // Saves the encode record `count` times, each time with other bytes in the cameras' entries of
    // the recorder (which it keeps as they are sent) and another bit rate of its second channel.
    bool saveChanged(long device, Encode* cfg, int first, int count)
    {
        char* entries = reinterpret_cast<char*>(cfg->stRemoteEncode);
        for (int n = first; n < first + count; ++n) {
            for (int i = 0; i < kChangedBytes; ++i)
                entries[i] = char((((n + 1) * 2654435761u + unsigned(i) * 40503u) >> 13) | 1);
            cfg->stLocalEncode[1].stMain[0].stVideo.nBitRate = 1000 + n;
            if (rec->saveConfigSync(device, 0, Tavu_Cfg_Encode,
                                    QByteArray(reinterpret_cast<const char*>(cfg), int(sizeof *cfg)))
                <= 0)
                return false;
        }
        return true;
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
        TavuTest_SetStoreCopierRefused(false);
    }

    // The library started again with a journal copier that cannot open the store: SQLite's own copy
    // at a commit is all there is.
    bool withoutCopier()
    {
        TavuTest_SetStoreCopierRefused(true);
        return rec->restart();
    }

    qint64 journalBytes() const { return QFileInfo(storePath(*rec) + QStringLiteral("-wal")).size(); }

    // Each save writes 1.5 MB into the journal (36 MB in all): the journal is copied back into
    // the store as the saves go, so that the files hold the record once or twice and a few MB of
    // journal, as many after the second half of the saves as after the first; the library then
    // closes with little left to copy. On a new store, on one the library opens again, and where
    // the thread that copies the journal back cannot start.
    void filesStayWithinTheDataAsSavesPileUp_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("copierRefused");
        QTest::newRow("new store") << false << false;
        QTest::newRow("store opened again") << true << false;
        QTest::newRow("copier cannot start") << false << true;
    }
    void filesStayWithinTheDataAsSavesPileUp()
    {
        QFETCH(bool, reopened);
        QFETCH(bool, copierRefused);
        if (copierRefused)
            QVERIFY(withoutCopier());
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        if (reopened)
            QVERIFY2(rec->restartOnline(device), rec->missingStep());
        std::unique_ptr<Encode> cfg(new Encode);
        const QByteArray read = rec->readConfigSync(device, 0, Tavu_Cfg_Encode, int(sizeof *cfg));
        QCOMPARE(read.size(), int(sizeof *cfg));
        std::memcpy(cfg.get(), read.constData(), sizeof *cfg);

        const int saves = 12;
        QVERIFY(saveChanged(device, cfg.get(), 0, saves));
        const qint64 half = filesBytes();
        const qint64 halfData = dataBytes();
        QVERIFY(halfData > kChangedBytes);
        QVERIFY2(half <= halfData + kAllowance,
                 qPrintable(QStringLiteral("%1 MB of files for %2 MB of data").arg(half / kMB).arg(halfData / kMB)));
        QVERIFY(saveChanged(device, cfg.get(), saves, saves));
        const qint64 all = filesBytes();
        const qint64 allData = dataBytes();
        QVERIFY2(all <= allData + kAllowance,
                 qPrintable(QStringLiteral("%1 MB of files for %2 MB of data").arg(all / kMB).arg(allData / kMB)));
        // Neither the data nor what lies beyond it grows with the second half: the journal may hold
        // another few MB at the moment the files are measured.
        QVERIFY2(all - allData <= half - halfData + 4 * kMB,
                 qPrintable(QStringLiteral("%1 MB beyond the data, %2 MB after half the saves")
                                .arg((all - allData) / kMB)
                                .arg((half - halfData) / kMB)));
        QVERIFY(allData <= halfData + kMB);

        // What the device reads back is the last save.
        const QByteArray kept = rec->readConfigSync(device, 1, Tavu_Cfg_Encode, int(sizeof *cfg));
        QCOMPARE(kept.size(), int(sizeof *cfg));
        std::memcpy(cfg.get(), kept.constData(), sizeof *cfg);
        QCOMPARE(cfg->stLocalEncode[1].stMain[0].stVideo.nBitRate, 1000 + 2 * saves - 1);

        QElapsedTimer closing;
        closing.start();
        Tavu_Client_UnInit();
        const qint64 closeMs = closing.elapsed();
        QVERIFY2(closeMs < 1000, qPrintable(QStringLiteral("closing took %1 ms").arg(closeMs)));
        // Closed, the store holds everything: no journal is left beside it.
        QVERIFY(!QFileInfo::exists(storePath(*rec) + QStringLiteral("-wal")));
        QVERIFY(QFileInfo(storePath(*rec)).size() <= allData + kAllowance);
    }

    // A journal grown past its limit: saves of the encode record with other bytes in all the
    // cameras' entries one after the other, twice the limit in all (SQLite copies the journal back
    // only at the commit that passes 1000 pages, by then beyond the limit). Once it is copied back,
    // the next save starts the journal again and cuts it back to the limit; so with the copier.
    void journalCutBackAfterChangesBeyondItsLimit_data()
    {
        QTest::addColumn<bool>("copierRefused");
        QTest::newRow("copier") << false;
        QTest::newRow("copier cannot start") << true;
    }
    void journalCutBackAfterChangesBeyondItsLimit()
    {
        QFETCH(bool, copierRefused);
        if (copierRefused)
            QVERIFY(withoutCopier());
        const long device = rec->addDevice("192.168.1.10", 8);
        QVERIFY(device > 0);
        std::unique_ptr<Encode> cfg(new Encode);
        const QByteArray read = rec->readConfigSync(device, 0, Tavu_Cfg_Encode, int(sizeof *cfg));
        QCOMPARE(read.size(), int(sizeof *cfg));
        std::memcpy(cfg.get(), read.constData(), sizeof *cfg);
        char* entries = reinterpret_cast<char*>(cfg->stRemoteEncode);
        const int size = int(sizeof cfg->stRemoteEncode);
        // Twice the limit in all, whichever commit SQLite copies the journal back at.
        const int saves = int(2 * kJournalLimit / size) + 1;
        for (int n = 0; n < saves; ++n) {
            for (int i = 0; i < size; ++i)
                entries[i] = char((((n + 7) * 2654435761u + unsigned(i) * 40503u) >> 13) | 1);
            QCOMPARE(rec->saveConfigSync(device, 0, Tavu_Cfg_Encode,
                                         QByteArray(reinterpret_cast<const char*>(cfg.get()), int(sizeof *cfg))),
                     1);
        }
        QVERIFY2(TavuTest_WaitIdle(SimSite::kIdleMs), "the library did not settle after the saves");

        const int exceptionSize = TavuTest_CommandSize(Tavu_Cfg_Exception);
        const QByteArray exception = rec->readConfigSync(device, -1, Tavu_Cfg_Exception, exceptionSize);
        QCOMPARE(exception.size(), exceptionSize);
        QCOMPARE(rec->saveConfigSync(device, -1, Tavu_Cfg_Exception, exception), 1);
        QVERIFY2(journalBytes() <= kJournalLimit,
                 qPrintable(QStringLiteral("a journal of %1 kB").arg(journalBytes() / 1024)));
    }
};

KESTO_TEST(TestSimStoreFiles)
#include "tst_simstorefiles.moc"
