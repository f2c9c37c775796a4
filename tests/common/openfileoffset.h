// How far this process has come in a file it holds open: for a copy running on another thread, the
// sign that it is under way when what it writes has no name yet (a file written through a
// temporary file that the system names only when it is complete).
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace KestoTest {

// The offset of the descriptor this process holds open on the file at strPath (the largest, when it
// holds several); -1 when it holds none.
inline qint64 openFileOffset(const QString& strPath)
{
    const QString file = QFileInfo(strPath).canonicalFilePath();
    qint64 offset = -1;
    if (file.isEmpty())
        return offset;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors.filePath(fd)) != file)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("pos:"))
                offset = qMax(offset, line.mid(4).trimmed().toLongLong());
    }
    return offset;
}

} // namespace KestoTest
