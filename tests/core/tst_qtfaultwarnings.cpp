// The shared test main fails a test on Qt's warnings that mean a fault (a call or connection by name
// that names nothing, a refused connection, a style sheet or a sheet's value Qt cannot parse), also
// when the warning comes from another thread; any other warning leaves the test passing. Each case
// runs the probe class in a process of its own and reads its result.
#include "testregistry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {
const char kProbeVariable[] = "KESTO_QT_FAULT_PROBE";
} // namespace

// Provokes the warning named by the environment; without it (an ordinary run) it does nothing.
class TestQtFaultProbe : public QObject
{
    Q_OBJECT

private slots:
    void provoke()
    {
        const QByteArray kind = qgetenv(kProbeVariable);
        if (kind.isEmpty())
            QSKIP("run by TestQtFaultWarnings");
        QObject object;
        if (kind == "method") {
            QMetaObject::invokeMethod(&object, "noSuchMethod", Qt::DirectConnection, Q_ARG(long, 7));
        } else if (kind == "signal") {
            QObject::connect(&object, SIGNAL(noSuchSignal()), &object, SLOT(deleteLater()));
        } else if (kind == "slot") {
            QObject::connect(&object, SIGNAL(objectNameChanged(QString)), &object, SLOT(noSuchSlot(QString)));
        } else if (kind == "arguments") {
            QTimer timer;
            QObject::connect(&object, SIGNAL(objectNameChanged(QString)), &timer, SLOT(start(int)));
        } else if (kind == "null") {
            QObject::connect(&object, &QObject::objectNameChanged, static_cast<QObject*>(nullptr),
                             &QObject::deleteLater);
        } else if (kind == "sheet") {
            // Qt's own text for a sheet it rejects (this area has no widgets to parse one).
            qWarning("Could not parse application stylesheet");
        } else if (kind == "value") {
            // Qt's own text for a colour value its parser reads only with a guess.
            qWarning("QCssParser::parseColorValue: Specified color without alpha value but alpha given: "
                     "'rgb 0, 0, 0, 200'");
        } else if (kind == "thread") {
            std::thread([&object] { QMetaObject::invokeMethod(&object, "noSuchMethod", Qt::DirectConnection); })
                .join();
        } else if (kind == "outside") {
            // After the last test function, while the class is torn down.
            connect(this, &QObject::destroyed,
                    [] { QMetaObject::invokeMethod(QCoreApplication::instance(), "noSuchMethod"); });
        } else {
            qWarning("an ordinary warning");
        }
        QVERIFY(true);
    }
};

class TestQtFaultWarnings : public QObject
{
    Q_OBJECT

private slots:
    void failsTheTest_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("shown"); // the warning as the log shows it
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("inFunction"); // failed as the test function itself
        QTest::newRow("no such method") << QByteArray("method")
                                        << "QMetaObject::invokeMethod: No such method QObject::noSuchMethod(long)"
                                        << true << true;
        QTest::newRow("no such signal") << QByteArray("signal") << "QObject::connect: No such signal" << true << true;
        QTest::newRow("no such slot") << QByteArray("slot") << "QObject::connect: No such slot" << true << true;
        QTest::newRow("refused connection")
            << QByteArray("arguments") << "QObject::connect: Incompatible sender/receiver arguments" << true << true;
        QTest::newRow("null receiver") << QByteArray("null") << "invalid nullptr parameter" << true << true;
        QTest::newRow("style sheet") << QByteArray("sheet") << "Could not parse application stylesheet" << true
                                     << true;
        QTest::newRow("style sheet value") << QByteArray("value") << "Specified color without alpha value" << true
                                           << true;
        QTest::newRow("other thread") << QByteArray("thread") << "No such method QObject::noSuchMethod()" << true
                                      << false;
        QTest::newRow("class torn down") << QByteArray("outside") << "No such method" << true << false;
        QTest::newRow("ordinary warning") << QByteArray("ordinary") << "an ordinary warning" << false << false;
    }

    void failsTheTest()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, shown);
        QFETCH(bool, fails);
        QFETCH(bool, inFunction);
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kProbeVariable), QString::fromLatin1(kind));
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), QStringLiteral("TestQtFaultProbe")});
        QVERIFY(probe.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(probe.readAll());
        QVERIFY2(output.contains(shown), qPrintable(output));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2((probe.exitCode() != 0) == fails, qPrintable(output));
        QCOMPARE(output.contains(QLatin1String("FAIL!  : TestQtFaultProbe::provoke()")), inFunction);
        QCOMPARE(output.contains(QLatin1String("outside a test function or on another thread")), fails && !inFunction);
    }
};

KESTO_TEST(TestQtFaultProbe)
KESTO_TEST(TestQtFaultWarnings)
#include "tst_qtfaultwarnings.moc"
