// The simulator's state store as the store tests reach it from outside the library: its file in the
// site's data folder, a statement run on a connection of their own, and a store made as a library of
// before left it (the device's state under the client's entries, not taken over yet) with its
// configuration record rows.
#pragma once

#include "simsite.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sqlite3.h>

// The state store the library keeps in the site's data folder.
inline QString storePath(const SimSite& site)
{
    return QDir(site.dataDir()).filePath(QStringLiteral("tavuclient.db"));
}

// The rows the store keeps of a table, -1 when they could not be counted.
inline int storeRows(const SimSite& site, const char* table)
{
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open(QFile::encodeName(storePath(site)).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT COUNT(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// The rows the store keeps of a table for one device (by its key), -1 when they could not be counted.
inline int storeRows(const SimSite& site, const char* table, qint64 deviceKey)
{
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open(QFile::encodeName(storePath(site)).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT COUNT(*) FROM ") + table + " WHERE device = ?1";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, deviceKey);
            if (sqlite3_step(st) == SQLITE_ROW)
                rows = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// Runs one statement; true when it succeeded.
inline bool runSql(sqlite3* db, const QByteArray& sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Makes the store one that a library of before left: its configuration records kept per client entry
// in the table config_records (made empty), nothing under the devices' keys, and the takeover not
// made yet (the next start makes it).
inline bool makeOldStore(sqlite3* db)
{
    return runSql(db, "CREATE TABLE IF NOT EXISTS config_records(device INTEGER, channel INTEGER, command INTEGER, "
                      "data BLOB, PRIMARY KEY(device, channel, command))")
           && runSql(db, "DELETE FROM config_records") && runSql(db, "DELETE FROM device_records")
           && runSql(db, "DELETE FROM store_marks");
}

// Prepares a configuration record row of a device, a channel (-1 the device entry) and a command
// with the bytes given, for the caller to step and finalize; answers what the preparing answered.
inline int prepareConfigRecord(sqlite3* db, sqlite3_stmt** st, long device, int channel, int command,
                               const void* data, int size)
{
    const int prepared = sqlite3_prepare_v2(
        db, "INSERT OR REPLACE INTO config_records(device, channel, command, data) VALUES(?1, ?2, ?3, ?4)", -1, st, nullptr);
    if (prepared != SQLITE_OK)
        return prepared;
    sqlite3_bind_int64(*st, 1, device);
    sqlite3_bind_int(*st, 2, channel);
    sqlite3_bind_int(*st, 3, command);
    sqlite3_bind_blob(*st, 4, data, size, SQLITE_TRANSIENT);
    return prepared;
}
