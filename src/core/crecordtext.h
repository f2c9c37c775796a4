#pragma once

#include <QByteArray>
#include <QString>

// Text fields of fixed-size device records. Every record text is local 8-bit text in a char array of
// a fixed width that a device or the library may leave without a terminator: reads are bounded by
// the width, and writes are cut to width - 1 bytes on a character boundary and zero-terminated.
class CRecordText
{
public:
    // The text of a field, read up to its first zero byte or its width.
    static QString read(const char* field, int width);
    template <int N> static QString read(const char (&field)[N]) { return read(field, N); }

    // The same for the fields a device keeps as UTF-8 (passwords, some names).
    static QString readUtf8(const char* field, int width);
    template <int N> static QString readUtf8(const char (&field)[N]) { return readUtf8(field, N); }

    // Writes text into a field: at most width - 1 bytes of whole characters, then zero bytes up to
    // the width. Returns the number of text bytes written.
    static int write(char* field, int width, const QString& text);
    template <int N> static int write(char (&field)[N], const QString& text) { return write(field, N, text); }

    // Writes text into a field whose format lets a text take all of it: at most width bytes of
    // whole characters, then zero bytes up to the width; a text of width bytes or more fills the
    // field with no terminator. Returns the number of text bytes written.
    static int writeFull(char* field, int width, const QString& text);

    // The local 8-bit bytes of text cut to at most maxBytes on a character boundary.
    static QByteArray cut(const QString& text, int maxBytes);
};
