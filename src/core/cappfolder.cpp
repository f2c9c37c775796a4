#include "core/cappfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace {
QMutex s_mutex;
QString s_override;
} // namespace

QString CAppFolder::path()
{
    QMutexLocker lock(&s_mutex);
    if (!s_override.isEmpty())
        return s_override;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

void CAppFolder::setPath(const QString& strPath)
{
    QMutexLocker lock(&s_mutex);
    s_override = strPath;
}
