/*
 * Drives CXmlFile in both directions: documents built with tinyxml2 go out through toBytes or
 * save, and bytes or files come in through parse or load. Several tests close the circle by
 * reading back what was written, so a fault on either side shows as a changed value. Refusals are
 * judged by three results together: a false return, a matching errorString and a null rootElement.
 * The tests share one temporary folder, where they keep apart by file name.
 */
#include "testregistry.h"

#include "core/cxmlfile.h"
#include "fifowatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tinyxml2;

namespace {

// Builds depth elements, each inside the one before: nested(2) gives the declaration followed by
// <a><a></a></a>. With closed false the end tags are left out, so the text is both deep and
// malformed.
QByteArray nested(int depth, bool closed = true)
{
    QByteArray text = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    if (closed) {
        for (int i = 0; i < depth; ++i)
            text += "</a>";
    }
    return text;
}

} // namespace

class TestXmlFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Each call replaces the same file.xml, so a path from an earlier call then leads to the new
    // content. The QFile closes as the method returns, which puts the bytes on disk before the
    // caller loads them. A failed open or a short write gives a null path.
    QString writeFile(const QByteArray& content)
    {
        const QString path = m_dir.filePath("file.xml");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return QString();
        return path;
    }

private slots:
    // The bytes the client's files have always had: declaration with a space before "?>", four
    // spaces per level, " />" for empty elements, every special character escaped.
    void writesTheEstablishedLayout()
    {
        XMLDocument doc;
        CXmlFile::addDeclaration(&doc);
        XMLElement* root = doc.NewElement("Root");
        doc.InsertEndChild(root);
        XMLElement* a = doc.NewElement("A");
        // The literal text &#x41; must have its ampersand escaped, or it would read back as the
        // letter A. The tab and the control character become numeric references, while the two
        // UTF-8 bytes at the end pass through unchanged.
        a->SetAttribute("x", "a&b<c>d'e\tg\x1bh&#x41;i\xc3\xa9");
        a->SetAttribute("n", -12);
        root->InsertEndChild(a);
        XMLElement* quoted = doc.NewElement("Q");
        // A value holding a double quote is put between single quotes, and the quote inside is
        // still written as &quot;.
        quoted->SetAttribute("q", "say \"hi\"");
        root->InsertEndChild(quoted);
        XMLElement* b = doc.NewElement("B");
        // C sits two levels below the top and so shows the indentation adding up: twice four
        // spaces.
        b->InsertEndChild(doc.NewElement("C"));
        root->InsertEndChild(b);
        XMLElement* t = doc.NewElement("T");
        // Text stays on one line with its tags, since line breaks or indentation added around it
        // would become part of the content.
        t->InsertEndChild(doc.NewText("hi & <there>"));
        root->InsertEndChild(t);

        QCOMPARE(CXmlFile::toBytes(doc),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<Root>\n"
                            "    <A x=\"a&amp;b&lt;c&gt;d&apos;e&#x09;g&#x1B;h&amp;#x41;i\xc3\xa9\" n=\"-12\" />\n"
                            "    <Q q='say &quot;hi&quot;' />\n"
                            "    <B>\n"
                            "        <C />\n"
                            "    </B>\n"
                            "    <T>hi &amp; &lt;there&gt;</T>\n"
                            "</Root>\n"));

        // A root without children must also take the short form, on one line after the
        // declaration.
        XMLDocument empty;
        CXmlFile::addDeclaration(&empty);
        empty.InsertEndChild(empty.NewElement("DeviceManager"));
        QCOMPARE(CXmlFile::toBytes(empty),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<DeviceManager />\n"));
    }

    // What is written reads back as it was, control characters and quotes included.
    void writtenValuesReadBack()
    {
        // Both kinds of quote appear, so no choice of delimiter avoids escaping. The carriage
        // return and line feed must be written as references, because an XML parser normalizes raw
        // line ends.
        const char* value = "x\"y'z\r\n\x01<&>\xe2\x82\xac";
        XMLDocument doc;
        CXmlFile::addDeclaration(&doc);
        doc.InsertEndChild(doc.NewElement("R"))->ToElement()->SetAttribute("v", value);
        const QString path = m_dir.filePath("round.xml");
        QString error;
        QVERIFY2(CXmlFile::save(doc, path, &error), qPrintable(error));

        CXmlFile xml;
        QVERIFY2(xml.load(path), qPrintable(xml.errorString()));
        QVERIFY(xml.errorString().isEmpty());
        QCOMPARE(QByteArray(xml.rootElement()->Attribute("v")), QByteArray(value));
    }

    // A document read from a file writes back into one that reads the same: declarations the
    // parser does not know, comments and CDATA included.
    void readDocumentWritesBack()
    {
        const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!DOCTYPE r>\n<!-- note -->\n"
                                "<r a=\"1 &amp; 2\" b='x \"y\"'>\n  text\n  <e/>\n  <![CDATA[raw <data>]]>\n"
                                "  <n><m k=\"&#x41;\">inner</m></n>\n</r>\n<second/>\n";
        CXmlFile xml;
        QVERIFY2(xml.parse(text), qPrintable(xml.errorString()));
        const QByteArray written = CXmlFile::toBytes(xml.document());
        QVERIFY(written.contains("<!DOCTYPE r>\n<!-- note -->\n"));
        CXmlFile again;
        QVERIFY2(again.parse(written), qPrintable(again.errorString() + "\n" + written));
        QCOMPARE(QByteArray(again.rootElement()->Attribute("b")), QByteArray("x \"y\""));
        // The reference &#x41; is decoded on the first read, so the value is compared as the plain
        // letter A.
        QCOMPARE(QByteArray(again.rootElement()->FirstChildElement("n")->FirstChildElement("m")->Attribute("k")),
                 QByteArray("A"));
        // A second top-level element is not well-formed XML, yet it is accepted here, and writing
        // must go on past the first root to keep it.
        QVERIFY(again.rootElement()->NextSiblingElement("second"));
    }

    // Saving does not create the parent folders; it returns false and fills in the error text.
    void saveIntoMissingFolderFails()
    {
        XMLDocument doc;
        doc.InsertEndChild(doc.NewElement("R"));
        QString error;
        QVERIFY(!CXmlFile::save(doc, m_dir.filePath("no/such/x.xml"), &error));
        QVERIFY(!error.isEmpty());
    }

    // Hostile and damaged files are refused with a reason and leave an empty document; none of
    // them may crash or read beyond the data (the sanitizers watch).
    void refused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QString>("reason"); // a part of the error text

        // Rows that test depth or syntax use the default size limit, so that size is not what
        // refuses them. Even 40000 closed elements come to just 280021 bytes.
        const qint64 big = CXmlFile::kDefaultMaxBytes;
        QTest::newRow("40000 nested elements") << nested(40000) << big << "deeper than 32";
        // This text is also malformed, but the depth has to be the reason given, so the limit must
        // take effect before the missing end tags are reported.
        QTest::newRow("40000 unclosed elements") << nested(40000, false) << big << "deeper than 32";
        QTest::newRow("one level too deep") << nested(33) << big << "deeper than 32";
        // 3 + 100 + 4 = 107 bytes against a limit of 100.
        QTest::newRow("too large") << QByteArray("<a>") + QByteArray(100, ' ') + "</a>" << qint64(100)
                                   << "larger than 100 bytes";
        QTest::newRow("empty") << QByteArray() << big << "not a valid XML";
        QTest::newRow("blank") << QByteArray(" \n") << big << "not a valid XML";
        // The explicit length of 9 keeps the null and what follows it. Without it the array would
        // end at the null and hold <a/>, which is valid.
        QTest::newRow("null byte") << QByteArray("<a/>\0<b/>", 9) << big << "not a valid XML";
        QTest::newRow("bytes before a null") << QByteArray("\x00\xff\xfe<a/>", 7) << big << "not a valid XML";
        QTest::newRow("cut in a tag") << QByteArray("<a><b x=\"1\"") << big << "not a valid XML";
        QTest::newRow("cut in a value") << QByteArray("<a x=\"&#x") << big << "not a valid XML";
        QTest::newRow("cut in an entity") << QByteArray("<a>&#") << big << "not a valid XML";
        QTest::newRow("cut in a comment") << QByteArray("<a><!-- ") << big << "not a valid XML";
        QTest::newRow("cut in CDATA") << QByteArray("<a><![CDATA[x") << big << "not a valid XML";
        QTest::newRow("cut declaration") << QByteArray("<?xml") << big << "not a valid XML";
        QTest::newRow("lone <") << QByteArray("<") << big << "not a valid XML";
        QTest::newRow("wrong close") << QByteArray("<a></b>") << big << "not a valid XML";
        QTest::newRow("duplicate attribute") << QByteArray("<a x=\"1\" x=\"2\"/>") << big << "not a valid XML";
        QTest::newRow("unquoted value") << QByteArray("<a x=1/>") << big << "not a valid XML";
        // Declaration and comment are well formed by themselves; the refusal comes from the lack
        // of a root element.
        QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?><!-- only -->") << big
                                    << "not a valid XML";
        QTest::newRow("text outside") << QByteArray("<?xml version=\"1.0\"?>\nm<a/>") << big << "text outside";
    }
    void refused()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, maxBytes);
        QFETCH(QString, reason);

        CXmlFile bytes(maxBytes);
        QVERIFY(!bytes.parse(content));
        QVERIFY2(bytes.errorString().contains(reason), qPrintable(bytes.errorString()));
        QVERIFY(!bytes.rootElement());

        // The same from a file; a loader that reads an earlier good file first starts afresh.
        CXmlFile file(maxBytes);
        // Gives the loader a root element first, so that the null root after the failed load
        // proves the old document was dropped.
        QVERIFY(file.parse("<ok/>"));
        const QString path = writeFile(content);
        QVERIFY(!path.isEmpty());
        QVERIFY(!file.load(path));
        QVERIFY2(file.errorString().contains(reason), qPrintable(file.errorString()));
        QVERIFY(!file.rootElement());
    }

    void limitsAreInclusive()
    {
        CXmlFile deep;
        QVERIFY2(deep.parse(nested(CXmlFile::kDefaultMaxDepth)), qPrintable(deep.errorString()));

        // Depth is counted down every branch, not only the first one.
        CXmlFile branches(CXmlFile::kDefaultMaxBytes, 3);
        // With a limit of 3, a is level 1, c level 2 and d level 3, which just fits. In the next
        // text g is at level 4, below the later sibling e, and is refused.
        QVERIFY(branches.parse("<a><b/><c><d/></c><e/></a>"));
        QVERIFY(!branches.parse("<a><b/><c><d/></c><e><f><g/></f></e></a>"));
        // Counting starts again at each top-level element: b, c and d are levels 1 to 3. The e
        // added in the next text makes 4.
        QVERIFY(branches.parse("<a/><!-- after --><b><c><d/></c></b>"));
        QVERIFY(!branches.parse("<a/><b><c><d><e/></d></c></b>"));

        // 3 + 93 + 4 = 100 bytes, exactly the limit given to sized below, which both parse and
        // load must accept.
        const QByteArray exact = "<a>" + QByteArray(93, ' ') + "</a>";
        QCOMPARE(exact.size(), 100);
        CXmlFile sized(100);
        QVERIFY(sized.parse(exact));
        const QString path = writeFile(exact);
        QVERIFY(sized.load(path));
        QCOMPARE(QByteArray(sized.rootElement()->Name()), QByteArray("a"));

        // A file of several read pieces arrives whole.
        const QByteArray value(200000, 'v');
        CXmlFile large;
        QVERIFY(large.load(writeFile("<a v=\"" + value + "\"/>")));
        QCOMPARE(QByteArray(large.rootElement()->Attribute("v")), value);
    }

    // A file that is missing, or anything but a regular file at its place, is refused at once with
    // the reason: a FIFO would block the reader for ever, a device feed it without end.
    void unreadableFileNamesTheReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a device") << "device";
    }

    void unreadableFileNamesTheReason()
    {
        QFETCH(QString, kind);
        // Each row has its own file name, so nothing left by one row stands in the way of another.
        // For "missing" no branch below creates anything.
        const QString path = m_dir.filePath(kind + ".xml");
        // Declared outside the branches so that the watch lives until the last check asks it
        // whether the reader blocked. It stays null in the other rows.
        std::unique_ptr<KestoTest::FifoWatch> fifo;
        if (kind == "fifo")
            fifo = std::make_unique<KestoTest::FifoWatch>(path);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", path));
        CXmlFile xml;
        QVERIFY(!xml.load(path));
        QVERIFY2(xml.errorString().startsWith("Cannot open the file"), qPrintable(xml.errorString()));
        QVERIFY(!xml.rootElement());
        QVERIFY(!fifo || !fifo->blocked());
    }
};

KESTO_TEST(TestXmlFile)
#include "tst_xmlfile.moc"
