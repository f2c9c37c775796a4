#pragma once

#include "openfileoffset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>

namespace KestoTest {

// What keeps a data backup of a user folder busy for long: a large file (sparse, 2 GB, made at
// once) or a database of the folder that another connection holds in an exclusive transaction,
// which the backup waits for. Made by the constructor, removed or released by release() or the
// destructor.
class BackupObstacle
{
public:
    enum Kind { LargeFile, HeldDatabase };

    // fileName: the large file's or the database's name in the folder.
    BackupObstacle(Kind kind, const QString& folder, const QString& fileName)
        : m_kind(kind)
        , m_path(folder + QLatin1Char('/') + fileName)
        , m_fileName(fileName)
    {
        if (kind == LargeFile) {
            QFile file(m_path);
            m_made = file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
            return;
        }
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        holder.setDatabaseName(m_path);
        if (!holder.open())
            return;
        m_holding = std::make_unique<QSqlQuery>(holder);
        m_made = m_holding->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS t(v TEXT)"))
                 && m_holding->exec(QStringLiteral("BEGIN EXCLUSIVE"))
                 && m_holding->exec(QStringLiteral("INSERT INTO t VALUES('held')"));
    }

    ~BackupObstacle() { release(); }

    BackupObstacle(const BackupObstacle&) = delete;
    BackupObstacle& operator=(const BackupObstacle&) = delete;

    bool isMade() const { return m_made; }
    // The name the backup's partial copy of the obstacle begins with.
    const QString& fileName() const { return m_fileName; }

    // The backup into target is at the obstacle: the large file read a few megabytes far, or the
    // held database's copy begun (under a name of its own that starts with the database's).
    bool isReached(const QString& target) const
    {
        if (m_kind == LargeFile)
            return openFileOffset(m_path) >= (4 << 20);
        for (const QFileInfo& entry : QDir(target).entryInfoList(QDir::Files | QDir::Hidden))
            if (entry.fileName().startsWith(m_fileName + QLatin1Char('.')))
                return true;
        return false;
    }

    // The large file removed, the database let go of (the held database file stays).
    void release()
    {
        if (m_kind == LargeFile) {
            QFile::remove(m_path);
            return;
        }
        if (m_holding) {
            m_holding->exec(QStringLiteral("ROLLBACK"));
            m_holding.reset();
            QSqlDatabase::database(connectionName(), false).close();
        }
        if (QSqlDatabase::contains(connectionName()))
            QSqlDatabase::removeDatabase(connectionName());
    }

private:
    static QString connectionName() { return QStringLiteral("kestotest_backupobstacle"); }

    Kind m_kind;
    QString m_path;
    QString m_fileName;
    std::unique_ptr<QSqlQuery> m_holding;
    bool m_made = false;
};

} // namespace KestoTest
