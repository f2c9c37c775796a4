#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

// One CSV export of a log: a new file in the export folder, GBK without a byte-order mark, every
// field in double quotes, fields joined by a comma, lines ended by a line feed.
//
// Fields are quoted as RFC 4180 says (a quote inside a field is doubled), line breaks inside a field
// become blanks so that every entry stays on one line, and a field whose bytes in the file begin with
// = + - @, a tab or a carriage return gets a leading apostrophe so that a spreadsheet shows it as text
// instead of running it as a formula. The field is judged on its encoded bytes: characters that GBK
// has no place for (bidirectional and zero-width marks) are dropped by the codec and cannot hide a
// formula sign behind them.
//
// The file is created new (createFree): nothing that lies at its name, a link included, is written
// through or replaced. Its name holds the moment of the export; an export that finds the name taken
// (by a file, a link, or another export) takes the next free one with " (2)", " (3)", ... before the
// suffix. A failed or abandoned export removes the file it created. One object is one export; it is
// used by one thread at a time.
class CLogCsvFile
{
public:
    CLogCsvFile();
    ~CLogCsvFile();
    CLogCsvFile(const CLogCsvFile&) = delete;
    CLogCsvFile& operator=(const CLogCsvFile&) = delete;

    // Creates the folder if needed, picks the file name (strNamePattern with %1 replaced by the
    // moment as "yyyy-MM-dd-hh-mm-ss") and writes the header line. False when the file cannot be
    // opened; errorString() tells why.
    bool create(const QString& strFolder, const QString& strNamePattern, const QDateTime& when,
                const QStringList& header);
    // Appends one line; false when the file is not open or the write failed.
    bool writeLine(const QStringList& fields);
    // Appends lines already encoded (as encodeLine gives them); false when not open or the write failed.
    bool writeBytes(const char* pData, qint64 nSize);
    // Closes the file; false when it was not created or any write failed (the file is removed then).
    bool finish();

    QString path() const { return m_strPath; }
    QString errorString() const { return m_strError; }

    // The GBK bytes of one line, line feed included.
    static QByteArray encodeLine(const QStringList& fields);
    // The bytes of one field as written between the commas, quotes included.
    static QByteArray quoteField(const QString& strField);
    // Whether a cell whose bytes in the file begin with c would be taken for a formula.
    static bool isFormulaStart(char c);
    // Creates a new file for `file` in strFolder (which must exist) under strName, or, when that name
    // is taken by anything (a link included), under the next free one with " (2)", " (3)", ... before
    // the suffix. The path of the created file; empty when none could be created, and pWhy (when
    // given) says why.
    static QString createFree(QFile& file, const QString& strFolder, const QString& strName, QString* pWhy = nullptr);
    // A text reduced to a safe part of a file name: letters, digits, blanks, '-', '_' and brackets
    // kept, any other character (separators, dots, control characters) replaced by '_'.
    static QString fileNameWord(const QString& strText);
    // The message that tells an export's success followed by the written file's path (one line, as
    // the toast shows one), so that the operator knows where to find it; the message alone when
    // there is no path.
    static QString savedMessage(const QString& strDone, const QString& strPath);

private:
    // Appends one field as quoteField() gives it.
    static void appendQuoted(QByteArray& line, const QString& strField);
    // Closes and removes the file of an export that did not finish.
    void drop();

    QFile m_file;
    QString m_strPath;
    QString m_strError;
    bool m_bFailed = false;
};
