#include "log/clogcsvfile.h"

#include "core/cregularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

namespace {

// How many names an export tries ("name", "name (2)", ...) before it gives up.
constexpr int kMaxExportNames = 100;

QTextCodec* gbk()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}

// The bytes of a text as the file holds it: GBK keeps the ASCII characters as they are, so a text
// of them needs no codec.
QByteArray encodedText(const QString& strText)
{
    for (const QChar c : strText) {
        if (c.unicode() >= 0x80)
            return gbk()->fromUnicode(strText);
    }
    return strText.toLatin1();
}

} // namespace

CLogCsvFile::CLogCsvFile() = default;

CLogCsvFile::~CLogCsvFile()
{
    if (m_file.isOpen())
        drop();
}

void CLogCsvFile::drop()
{
    m_file.close();
    // The file was created new by this export: removing it removes nothing of anyone else's.
    QFile::remove(m_strPath);
}

QByteArray CLogCsvFile::quoteField(const QString& strField)
{
    QByteArray text;
    appendQuoted(text, strField);
    return text;
}

void CLogCsvFile::appendQuoted(QByteArray& line, const QString& strField)
{
    // Judged on the bytes the file gets, after the codec dropped or replaced what GBK cannot hold.
    // In GBK no byte of a two-byte character is a quote, a line break or a formula sign, so the
    // bytes can be looked at one by one.
    const QByteArray bytes = encodedText(strField);
    line += '"';
    // A spreadsheet takes a cell starting with a formula character as a formula: the apostrophe keeps
    // it text. Looked at before line breaks become blanks, so that a leading carriage return is caught.
    if (!bytes.isEmpty() && isFormulaStart(bytes.at(0)))
        line += '\'';
    // Most fields need neither a changed byte nor a doubled quote.
    bool plain = true;
    for (int i = 0; plain && i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        plain = c != '\r' && c != '\n' && c != '"';
    }
    if (plain) {
        line += bytes;
        line += '"';
        return;
    }
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            continue; // "\r\n" becomes one blank, written for its "\n"
        if (c == '\r' || c == '\n')
            line += ' ';
        else if (c == '"')
            line += "\"\"";
        else
            line += c;
    }
    line += '"';
}

bool CLogCsvFile::isFormulaStart(char c)
{
    // A tab or carriage return may be dropped by the spreadsheet before it looks at the next character.
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

QByteArray CLogCsvFile::encodeLine(const QStringList& fields)
{
    // One buffer for the line, grown once: quotes, commas and the line feed are 3 bytes a field,
    // a character at most 2 bytes in GBK.
    int size = 0;
    for (const QString& field : fields)
        size += 2 * field.size() + 3;
    QByteArray line;
    line.reserve(size + 8);
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        appendQuoted(line, fields.at(i));
    }
    line += '\n';
    return line;
}

QString CLogCsvFile::fileNameWord(const QString& strText)
{
    QString word;
    for (const QChar c : strText)
        word += (c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' || c == '(' || c == ')') ? c : QChar('_');
    return word;
}

QString CLogCsvFile::createFree(QFile& file, const QString& strFolder, const QString& strName, QString* pWhy)
{
    const QFileInfo name(strName);
    const QString stem = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    const QDir folder(strFolder);
    for (int n = 1; n <= kMaxExportNames; ++n) {
        const QString candidate =
            folder.filePath(n == 1 ? strName : QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
        file.setFileName(candidate);
        QString why;
        if (CRegularFile::createNew(file, &why))
            return candidate;
        // Anything at the name, a dangling link too, makes it taken; any other failure ends the search.
        if (!CRegularFile::somethingAt(candidate)) {
            if (pWhy)
                *pWhy = QCoreApplication::translate("CLogCsvFile", "Cannot create the file %1: %2")
                            .arg(QDir::toNativeSeparators(candidate), why);
            return QString();
        }
    }
    if (pWhy)
        *pWhy = QCoreApplication::translate("CLogCsvFile", "No free file name for %1")
                    .arg(QDir::toNativeSeparators(folder.filePath(strName)));
    return QString();
}

bool CLogCsvFile::create(const QString& strFolder, const QString& strNamePattern, const QDateTime& when,
                         const QStringList& header)
{
    if (!QDir().mkpath(strFolder)) {
        m_strError = QCoreApplication::translate("CLogCsvFile", "Cannot create the folder %1").arg(QDir::toNativeSeparators(strFolder));
        return false;
    }
    const QString name = strNamePattern.arg(when.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")));
    m_strPath = createFree(m_file, strFolder, name, &m_strError);
    if (m_strPath.isEmpty())
        return false;
    return writeLine(header);
}

bool CLogCsvFile::writeLine(const QStringList& fields)
{
    const QByteArray line = encodeLine(fields);
    return writeBytes(line.constData(), line.size());
}

bool CLogCsvFile::writeBytes(const char* pData, qint64 nSize)
{
    if (!m_file.isOpen())
        return false;
    if (m_file.write(pData, nSize) != nSize) {
        m_bFailed = true;
        m_strError = m_file.errorString();
        return false;
    }
    return true;
}

bool CLogCsvFile::finish()
{
    if (!m_file.isOpen())
        return false;
    bool ok = !m_bFailed && m_file.flush();
    if (ok) {
        m_file.close();
        ok = m_file.error() == QFileDevice::NoError;
    }
    if (!ok) {
        if (m_strError.isEmpty())
            m_strError = m_file.errorString();
        drop();
    }
    return ok;
}

QString CLogCsvFile::savedMessage(const QString& strDone, const QString& strPath)
{
    if (strPath.isEmpty())
        return strDone;
    return strDone + QStringLiteral(": ") + QDir::toNativeSeparators(strPath);
}
