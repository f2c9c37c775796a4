#include "core/cxmlfile.h"

#include "core/cregularfile.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

using namespace tinyxml2;

namespace {

// Escapes a text for an attribute value or an element's text.
void appendEscaped(QByteArray& out, const char* szText)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const char* p = szText; p && *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (c < 32) {
                out += "&#x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
                out += ';';
            } else {
                out += char(c);
            }
        }
    }
}

// Prints a document in the client's file layout (see the class comment).
class LayoutPrinter : public XMLVisitor
{
public:
    QByteArray text;

    bool VisitEnter(const XMLElement& element, const XMLAttribute* attribute) override
    {
        indent();
        text += '<';
        text += element.Name();
        for (const XMLAttribute* a = attribute; a; a = a->Next()) {
            const char quote = std::strchr(a->Value(), '"') ? '\'' : '"';
            text += ' ';
            text += a->Name();
            text += '=';
            text += quote;
            appendEscaped(text, a->Value());
            text += quote;
        }
        const XMLNode* first = element.FirstChild();
        if (!first) {
            text += " />\n";
            return false;
        }
        if (first == element.LastChild() && first->ToText() && !first->ToText()->CData()) {
            // A lone text is written on the element's line.
            text += '>';
            appendEscaped(text, first->Value());
            text += "</";
            text += element.Name();
            text += ">\n";
            return false;
        }
        text += ">\n";
        ++m_depth;
        return true;
    }

    bool VisitExit(const XMLElement& element) override
    {
        const XMLNode* first = element.FirstChild();
        if (!first || (first == element.LastChild() && first->ToText() && !first->ToText()->CData()))
            return true; // closed in VisitEnter
        --m_depth;
        indent();
        text += "</";
        text += element.Name();
        text += ">\n";
        return true;
    }

    bool Visit(const XMLText& node) override
    {
        indent();
        if (node.CData()) {
            text += "<![CDATA[";
            text += node.Value();
            text += "]]>";
        } else {
            appendEscaped(text, node.Value());
        }
        text += '\n';
        return true;
    }

    bool Visit(const XMLDeclaration& node) override { return line("<?", node.Value(), "?>"); }
    bool Visit(const XMLComment& node) override { return line("<!--", node.Value(), "-->"); }
    // The parser keeps what follows "<!" of a declaration it does not know (a DOCTYPE).
    bool Visit(const XMLUnknown& node) override { return line("<!", node.Value(), ">"); }

private:
    void indent() { text += QByteArray(4 * m_depth, ' '); }
    bool line(const char* szOpen, const char* szValue, const char* szClose)
    {
        indent();
        text += szOpen;
        text += szValue;
        text += szClose;
        text += '\n';
        return true;
    }

    int m_depth = 0;
};

// The deepest nesting of elements below pTop, walked without recursion.
int elementDepth(const XMLNode* pTop)
{
    int deepest = 0;
    int depth = 1;
    const XMLElement* element = pTop->FirstChildElement();
    while (element) {
        deepest = qMax(deepest, depth);
        if (const XMLElement* child = element->FirstChildElement()) {
            element = child;
            ++depth;
            continue;
        }
        // Up until an element that has a next one beside it.
        while (element && !element->NextSiblingElement()) {
            const XMLNode* parent = element->Parent();
            element = parent && parent != pTop ? parent->ToElement() : nullptr;
            --depth;
        }
        if (element)
            element = element->NextSiblingElement();
    }
    return deepest;
}

} // namespace

CXmlFile::CXmlFile(qint64 nMaxBytes, int nMaxDepth)
    : m_nMaxBytes(qMax<qint64>(0, nMaxBytes)), m_nMaxDepth(qBound(1, nMaxDepth, kParserMaxDepth))
{
}

bool CXmlFile::fail(const QString& strReason)
{
    m_doc.Clear();
    m_strError = strReason;
    return false;
}

bool CXmlFile::load(const QString& strPath)
{
    // Only a regular file: a FIFO would block the reader for ever, a device feed it without end.
    QFile file(strPath);
    QString why;
    if (!CRegularFile::openForReading(file, -1, &why))
        return fail(tr("Cannot open the file: %1").arg(why));
    if (file.size() > m_nMaxBytes)
        return fail(tr("The file is larger than %1 bytes.").arg(m_nMaxBytes));
    // In pieces up to one byte beyond the limit: the file may grow while it is read, and a small
    // file needs no buffer of the limit's size.
    QByteArray content;
    while (content.size() <= m_nMaxBytes) {
        const QByteArray piece = file.read(qMin<qint64>(64 * 1024, m_nMaxBytes + 1 - content.size()));
        if (piece.isEmpty())
            break;
        content += piece;
    }
    if (content.size() > m_nMaxBytes)
        return fail(tr("The file is larger than %1 bytes.").arg(m_nMaxBytes));
    if (file.error() != QFileDevice::NoError)
        return fail(tr("Cannot read the file: %1").arg(file.errorString()));
    return parse(content);
}

bool CXmlFile::parse(const QByteArray& content)
{
    m_strError.clear();
    if (content.size() > m_nMaxBytes)
        return fail(tr("The file is larger than %1 bytes.").arg(m_nMaxBytes));
    // A null byte is never part of an XML document; the parser would stop at it and take the bytes
    // before it for the whole file.
    if (content.isEmpty() || content.contains('\0'))
        return fail(tr("The file is not a valid XML document."));
    const XMLError result = m_doc.Parse(content.constData(), size_t(content.size()));
    if (result == XML_ELEMENT_DEPTH_EXCEEDED)
        return fail(tr("The file nests elements deeper than %1 levels.").arg(m_nMaxDepth));
    if (result != XML_SUCCESS)
        return fail(tr("The file is not a valid XML document (line %1).").arg(m_doc.ErrorLineNum()));
    // Text outside every element is not XML, and a file without an element holds nothing.
    if (!m_doc.RootElement())
        return fail(tr("The file is not a valid XML document."));
    for (const XMLNode* node = m_doc.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToText())
            return fail(tr("The file is not a valid XML document (text outside the elements)."));
    }
    if (elementDepth(&m_doc) > m_nMaxDepth)
        return fail(tr("The file nests elements deeper than %1 levels.").arg(m_nMaxDepth));
    return true;
}

QByteArray CXmlFile::toBytes(const XMLDocument& doc)
{
    LayoutPrinter printer;
    doc.Accept(&printer);
    return printer.text;
}

bool CXmlFile::save(const XMLDocument& doc, const QString& strPath, QString* pError, bool bOwnerOnly)
{
    const QByteArray text = toBytes(doc);
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (pError)
            *pError = tr("Cannot create the file: %1").arg(file.errorString());
        return false;
    }
    if (bOwnerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(text) != text.size() || !file.commit()) {
        if (pError)
            *pError = tr("Cannot write the file: %1").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

void CXmlFile::addDeclaration(XMLDocument* pDoc)
{
    pDoc->InsertFirstChild(pDoc->NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\" "));
}
