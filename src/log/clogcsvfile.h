#pragma once

#include <QDateTime>
#include <QSaveFile>
#include <QString>
#include <QStringList>

class QTextCodec;

// One CSV export of a log: a new file in the export folder, GBK without a byte-order mark, every
// field in double quotes, fields joined by a comma, lines ended by a line feed.
//
// Fields are quoted as RFC 4180 says (a quote inside a field is doubled), line breaks inside a field
// become blanks so that every entry stays on one line, and a field that begins with = + - or @ gets
// a leading apostrophe so that a spreadsheet shows it as text instead of running it as a formula.
//
// The file is written through QSaveFile and appears whole when the export finishes. Its name holds
// the moment of the export; an export that finds the name taken (by a file, or by another export
// still running in this process) takes the next free one with " (2)", " (3)", ... before ".csv",
// so no export replaces another. One object is one export; it is used by one thread at a time.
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
    // Commits the file; false when it was not created or any write failed (nothing is left then).
    bool finish();

    QString path() const { return m_strPath; }
    QString errorString() const { return m_strError; }

    // The GBK bytes of one line, line feed included.
    static QByteArray encodeLine(const QStringList& fields);
    // One field as written between the commas, quotes included.
    static QString quoteField(const QString& strField);
    // A text reduced to a safe part of a file name: letters, digits, blanks, '-', '_' and brackets
    // kept, any other character (separators, dots, control characters) replaced by '_'.
    static QString fileNameWord(const QString& strText);
    // The message that tells an export's success followed by the written file's path (one line, as
    // the toast shows one), so that the operator knows where to find it; the message alone when
    // there is no path.
    static QString savedMessage(const QString& strDone, const QString& strPath);

private:
    // Whether a field beginning with c would be taken for a formula.
    static bool isFormulaStart(QChar c);
    // Appends one field as quoteField() gives it.
    static void appendQuoted(QString& line, const QString& strField);
    void release();

    QSaveFile m_file;
    QString m_strPath;
    QString m_strError;
    bool m_bFailed = false;
    bool m_bReserved = false;
};
