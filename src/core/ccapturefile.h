#pragma once

#include <QString>

// Snapshot files the device library wrote for the client. Pages that show a snapshot delete it
// once they are done with it; only a file inside the client's own capture folder is ever deleted,
// whatever path an answer names.
class CCaptureFile
{
public:
    CCaptureFile() = delete;

    // The capture folder: the one set here, else the library's.
    static QString folder();
    static void setFolder(const QString& strFolder);
    // Whether the path names a file inside the capture folder (after resolving links and "..").
    static bool isOwn(const QString& strPath);
    // Deletes the file when it is the client's own; true when it was deleted.
    static bool remove(const QString& strPath);
};
