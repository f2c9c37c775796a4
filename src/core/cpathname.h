#pragma once

#include <QString>

// Names that come from outside (a device name, a library text) used as one part of a file path.
class CPathName
{
public:
    // The name as one safe path component: separators, control characters (bidirectional embeddings,
    // overrides and isolates among them) and the characters file
    // systems refuse (: * ? " < > |) become "_", surrounding blanks and trailing dots go, and a name
    // left empty, "." or ".." becomes "_".
    static QString component(const QString& strName);
    // folder + "/" + component(strName), checked to lie directly inside folder; empty when it does not.
    static QString child(const QString& strFolder, const QString& strName);

private:
    // True for the bidirectional formatting characters that reorder the text around them.
    static bool isBidiControl(QChar c);
};
