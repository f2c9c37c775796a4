#pragma once

#include <QStringList>

// The client's table of the right names devices use ("Account", "Monitor_01", ...) paired, by
// position, with the texts shown to the operator. The accounts page builds one; each account dialog
// that lists rights keeps a copy. Lookups go by exact name, never by position in the list.
struct STR_RIGHT_LANGUAGE {
    QStringList strRightNameList;
    QStringList strRightLanguageList;

    // The table of the 100 known names with their translations (context CUserManagerConfig).
    static STR_RIGHT_LANGUAGE build();

    // Position of the first name equal to name (case-sensitive), or -1.
    int getNumByRightLanguage(const QString& name) const { return strRightNameList.indexOf(name); }
    // The display text of a device's right name; the name itself when the table lacks it.
    QString displayText(const QString& name) const;
};
