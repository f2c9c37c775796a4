/*
 * Checks as a table how a name from outside becomes one path component, then how such a component
 * is joined to a folder. Qt Test runs the check once for each row, so a new case needs only a new
 * row.
 */
#include "testregistry.h"

#include "core/cpathname.h"

#include <QTest>

// Names from outside reduced to one path component, and the child path that must stay in its folder.
class TstPathName : public QObject
{
    Q_OBJECT

private slots:
    void component_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("component");
        QTest::newRow("plain") << "Front DVR" << "Front DVR";
        QTest::newRow("separators") << "a/b\\c" << "a_b_c";
        QTest::newRow("parent") << ".." << "_";
        QTest::newRow("current") << "." << "_";
        // Only the separators change: the dots stay, since ".._.._etc" is an ordinary name once no
        // slash is left.
        QTest::newRow("climbing") << "../../etc" << ".._.._etc";
        // Each refused character becomes its own underscore, with no merging: the six after the 1
        // give six.
        QTest::newRow("refused characters") << "cam:1*?\"<>|" << "cam_1______";
        QTest::newRow("control") << QString("a\nb\tc") << "a_b_c";
        // Format characters are invisible, yet reorder or hide what a name shows: they go. An override
        // would show "cam_gpj.exe" as "cam_exe.jpg".
        QTest::newRow("bidi override") << QString::fromUtf8("cam_\u202Egpj.exe") << "cam_gpj.exe";
        QTest::newRow("bidi embeddings") << QString::fromUtf8("\u202Aa\u202Bb\u202Cc\u202Dd") << "abcd";
        QTest::newRow("bidi isolates") << QString::fromUtf8("a\u2066b\u2067c\u2068d\u2069") << "abcd";
        QTest::newRow("bidi marks") << QString::fromUtf8("a\u200Eb\u200Fc\u061Cd") << "abcd";
        QTest::newRow("zero width and byte-order mark") << QString::fromUtf8("\uFEFFa\u200Bb\u200Cc\u200Dd") << "abcd";
        // QString holds this character as two surrogates, so a look at single QChars would miss
        // it; both halves must go.
        QTest::newRow("tag character beyond the first plane") << QString::fromUcs4(U"a\U000E0001b") << "ab";
        QTest::newRow("only format characters") << QString::fromUtf8("\u202E\u200B") << "_";
        // Dropping the invisible character leaves "..", so names of dots alone must be caught
        // after the removal, not before.
        QTest::newRow("a parent behind a zero width space") << QString::fromUtf8(".\u200B.") << "_";
        QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\u2028b\u2029c") << "a_b_c";
        // U+2065 lies between format characters but is unassigned, so removing a whole range would
        // wrongly take it.
        QTest::newRow("spaces and unassigned kept") << QString::fromUtf8("a\u202Fb\u2065c\u00A0d")
                                                     << QString::fromUtf8("a\u202Fb\u2065c\u00A0d");
        QTest::newRow("trailing dots and blanks") << "  name.. " << "name";
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("local text") << QString::fromUtf8("前门") << QString::fromUtf8("前门");
    }

    void component()
    {
        QFETCH(QString, name);
        QFETCH(QString, component);
        QCOMPARE(CPathName::component(name), component);
    }

    void child()
    {
        QCOMPARE(CPathName::child("/tmp/out", "../x"), QStringLiteral("/tmp/out/.._x"));
        QCOMPARE(CPathName::child("/tmp/out/", "dvr"), QStringLiteral("/tmp/out/dvr"));
        // Without a folder the result is empty rather than "/dvr", which would lie at the root.
        QCOMPARE(CPathName::child(QString(), "dvr"), QString());
    }
};

KESTO_TEST(TstPathName)
#include "tst_pathname.moc"
