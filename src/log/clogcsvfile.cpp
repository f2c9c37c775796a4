#include "log/clogcsvfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTextCodec>

namespace {

// Paths of the exports running in this process: their files exist only once they are committed.
QMutex s_reservedMutex;
QSet<QString> s_reserved;

QTextCodec* gbk()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}

} // namespace

CLogCsvFile::CLogCsvFile() = default;

CLogCsvFile::~CLogCsvFile()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
    release();
}

void CLogCsvFile::release()
{
    if (!m_bReserved)
        return;
    QMutexLocker lock(&s_reservedMutex);
    s_reserved.remove(m_strPath);
    m_bReserved = false;
}

QString CLogCsvFile::quoteField(const QString& strField)
{
    QString text;
    appendQuoted(text, strField);
    return text;
}

void CLogCsvFile::appendQuoted(QString& line, const QString& strField)
{
    // Most fields need neither a change nor a doubled quote: they are only put in quotes.
    bool plain = strField.isEmpty() || !isFormulaStart(strField.at(0));
    for (int i = 0; plain && i < strField.size(); ++i) {
        const QChar c = strField.at(i);
        plain = c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('"');
    }
    line += QLatin1Char('"');
    if (plain) {
        line += strField;
        line += QLatin1Char('"');
        return;
    }
    QString text = strField;
    // A spreadsheet takes a cell starting with a formula character as a formula: the apostrophe keeps
    // it text. Looked at before line breaks become blanks, so that a leading carriage return is caught.
    if (!text.isEmpty()) {
        if (isFormulaStart(text.at(0)))
            text.prepend(QLatin1Char('\''));
    }
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    line += text;
    line += QLatin1Char('"');
}

bool CLogCsvFile::isFormulaStart(QChar c)
{
    // A tab or carriage return may be dropped by the spreadsheet before it looks at the next character.
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
           || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

QByteArray CLogCsvFile::encodeLine(const QStringList& fields)
{
    // One text for the line, grown once: quotes, commas and the line feed are 3 characters a field.
    int size = 0;
    for (const QString& field : fields)
        size += field.size() + 3;
    QString line;
    line.reserve(size + 8);
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        appendQuoted(line, fields.at(i));
    }
    line += QLatin1Char('\n');
    // GBK keeps the ASCII characters as they are: a line of them needs no codec.
    for (const QChar c : qAsConst(line)) {
        if (c.unicode() >= 0x80)
            return gbk()->fromUnicode(line);
    }
    return line.toLatin1();
}

QString CLogCsvFile::fileNameWord(const QString& strText)
{
    QString word;
    for (const QChar c : strText)
        word += (c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' || c == '(' || c == ')') ? c : QChar('_');
    return word;
}

bool CLogCsvFile::create(const QString& strFolder, const QString& strNamePattern, const QDateTime& when,
                         const QStringList& header)
{
    if (!QDir().mkpath(strFolder)) {
        m_strError = QCoreApplication::translate("CLogCsvFile", "Cannot create the folder %1").arg(QDir::toNativeSeparators(strFolder));
        return false;
    }
    const QString name = strNamePattern.arg(when.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")));
    const QString stem = QFileInfo(name).completeBaseName();
    const QString suffix = QFileInfo(name).suffix();
    {
        QMutexLocker lock(&s_reservedMutex);
        for (int n = 1;; ++n) {
            const QString candidate =
                QDir(strFolder).filePath(n == 1 ? name : QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(suffix));
            if (!QFileInfo::exists(candidate) && !s_reserved.contains(candidate)) {
                m_strPath = candidate;
                s_reserved.insert(candidate);
                m_bReserved = true;
                break;
            }
        }
    }
    m_file.setFileName(m_strPath);
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_strError = m_file.errorString();
        release();
        return false;
    }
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
    bool ok = !m_bFailed;
    if (ok) {
        ok = m_file.commit();
        if (!ok)
            m_strError = m_file.errorString();
    } else {
        m_file.cancelWriting();
        m_file.commit(); // closes the file and drops what was written
    }
    release();
    return ok;
}

QString CLogCsvFile::savedMessage(const QString& strDone, const QString& strPath)
{
    if (strPath.isEmpty())
        return strDone;
    return strDone + QStringLiteral(": ") + QDir::toNativeSeparators(strPath);
}
