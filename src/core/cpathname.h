#pragma once

#include <QString>

// Names that come from outside (a device name, a library text) used as one part of a file path. Every
// file named after a device or a channel takes its name from here.
class CPathName
{
public:
    // The name as one safe path component: format characters (bidirectional embeddings, overrides,
    // isolates and marks, zero-width characters, the byte-order mark: invisible, yet they reorder or
    // hide what the name shows) are removed; separators, control characters, line and paragraph
    // separators and the characters file systems refuse (: * ? " < > |) become "_"; surrounding
    // blanks and trailing dots go, and a name left empty, "." or ".." becomes "_".
    static QString component(const QString& strName);
    // folder + "/" + component(strName), checked to lie directly inside folder; empty when it does not.
    static QString child(const QString& strFolder, const QString& strName);
};
