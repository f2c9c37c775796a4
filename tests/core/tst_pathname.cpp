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
        QTest::newRow("climbing") << "../../etc" << ".._.._etc";
        QTest::newRow("refused characters") << "cam:1*?\"<>|" << "cam_1______";
        QTest::newRow("control") << QString("a\nb\tc") << "a_b_c";
        // An override would show "cam_gpj.exe" as "cam_exe.jpg".
        QTest::newRow("bidi override") << QString::fromUtf8("cam_\u202Egpj.exe") << "cam__gpj.exe";
        QTest::newRow("bidi embeddings") << QString::fromUtf8("\u202Aa\u202Bb\u202Cc\u202Dd") << "_a_b_c_d";
        QTest::newRow("bidi isolates") << QString::fromUtf8("a\u2066b\u2067c\u2068d\u2069") << "a_b_c_d_";
        QTest::newRow("marks around the range kept") << QString::fromUtf8("a\u2029b\u202Fc\u2065d\u206Ae")
                                                      << QString::fromUtf8("a\u2029b\u202Fc\u2065d\u206Ae");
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
        QCOMPARE(CPathName::child(QString(), "dvr"), QString());
    }
};

KESTO_TEST(TstPathName)
#include "tst_pathname.moc"
