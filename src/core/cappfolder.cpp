/*
 * Answers where the application folder is, preferring the override in the seam object; one mutex
 * guards both its reading and its replacement.
 */
#include "core/cappfolder.h"

#include "core/cseams.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace {
QMutex s_mutex;
} // namespace

QString CAppFolder::path()
{
    QMutexLocker lock(&s_mutex);
    if (const auto& folder = CSeams::get().runtimeFolder) {
        // Runs under the mutex, so the callback must not call path() or setPath().
        const QString path = folder();
        if (!path.isEmpty())
            return path;
    }
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

void CAppFolder::setPath(const QString& strPath)
{
    QMutexLocker lock(&s_mutex);
    if (strPath.isEmpty())
        CSeams::get().runtimeFolder = nullptr;
    else
        CSeams::get().runtimeFolder = [strPath] { return strPath; };
}
