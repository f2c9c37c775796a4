#pragma once

#include <QString>

// The application folder: the executable's folder, which holds the settings, skins, sounds,
// translations, version file and the per-user data. Tests point it at a folder of their own; the
// folder is kept by the seam object (CSeams::runtimeFolder), so that CSeams::reset() puts it back.
class CAppFolder
{
public:
    static QString path();
    static void setPath(const QString& strPath); // empty: back to the executable's folder
};
