#pragma once

#include <QCoreApplication>
#include <QString>

#include <tinyxml2.h>

// One XML file of the client, read and written through TinyXML-2.
//
// Reading is bounded: a file larger than the size limit is not read, and a file whose elements nest
// deeper than the depth limit is refused, so a hostile file can neither exhaust memory nor the stack.
// A refused file leaves an empty document and a translated reason in errorString().
//
// Writing keeps the layout the client's files have always had: the declaration
// <?xml version="1.0" encoding="UTF-8" ?>, four spaces of indentation per level, empty elements as
// <Name a="1" />, and attribute values escaped with &amp; &lt; &gt; &quot; &apos; and control
// characters as &#xNN; (a value holding a double quote is written in single quotes).
class CXmlFile
{
    Q_DECLARE_TR_FUNCTIONS(CXmlFile)

public:
    static constexpr qint64 kDefaultMaxBytes = 16 * 1024 * 1024;
    static constexpr int kDefaultMaxDepth = 32;
    // The parser refuses deeper nesting by itself whatever the depth limit says.
    static constexpr int kParserMaxDepth = TINYXML2_MAX_ELEMENT_DEPTH;

    explicit CXmlFile(qint64 nMaxBytes = kDefaultMaxBytes, int nMaxDepth = kDefaultMaxDepth);
    CXmlFile(const CXmlFile&) = delete;
    CXmlFile& operator=(const CXmlFile&) = delete;

    // Reads and parses the file at strPath. False, with the reason in errorString(), when the file
    // cannot be opened, exceeds the limits or is not well-formed XML.
    bool load(const QString& strPath);
    // The same on a file's bytes.
    bool parse(const QByteArray& content);

    QString errorString() const { return m_strError; }
    const tinyxml2::XMLDocument& document() const { return m_doc; }
    tinyxml2::XMLDocument& document() { return m_doc; }
    // The first element of the document; null when there is none.
    const tinyxml2::XMLElement* rootElement() const { return m_doc.RootElement(); }

    // The document in the client's file layout.
    static QByteArray toBytes(const tinyxml2::XMLDocument& doc);
    // Writes the document to strPath through a temporary file, so that a failed write leaves an
    // earlier file as it was. False, with a translated reason in pError, when it fails. A file that
    // holds secrets (bOwnerOnly) is readable and writable by its owner alone.
    static bool save(const tinyxml2::XMLDocument& doc, const QString& strPath, QString* pError = nullptr,
                     bool bOwnerOnly = false);
    // Adds the declaration <?xml version="1.0" encoding="UTF-8" ?> to an empty document.
    static void addDeclaration(tinyxml2::XMLDocument* pDoc);

private:
    bool fail(const QString& strReason);

    tinyxml2::XMLDocument m_doc;
    qint64 m_nMaxBytes;
    int m_nMaxDepth;
    QString m_strError;
};
