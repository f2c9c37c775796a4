#include "fuzzsupport.h"

#include "core/cappfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace KestoFuzz {

namespace {
QTemporaryDir* s_folder = nullptr;
}

void init(int* argc, char*** argv)
{
    // Refused inputs are warned about; at thousands of inputs a second that only slows the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    s_folder = new QTemporaryDir; // lives as long as the process
    CAppFolder::setPath(s_folder->path());
}

QString folder()
{
    return s_folder->path();
}

bool writeFile(const QString& strPath, const uint8_t* data, size_t size)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

} // namespace KestoFuzz
