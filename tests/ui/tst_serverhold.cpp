#include "testregistry.h"

#include "serverkeys.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char kProbeVariable[] = "KESTO_SERVER_HOLD_PROBE";
const char kHolding[] = "probe: holding the server";
const char kStallOver[] = "probe: stall over";
const char kLetGo[] = "ServerHold: held the X server for 1000 ms; letting it go";
const char kFailure[] = "A ServerHold lasted longer than its limit of 1000 ms";

} // namespace

// A test stuck under a hold of the X server: it holds the server with a limit of one second, then its
// thread neither returns nor runs the event loop for several. It runs only when the bound's test below
// starts it; on its own it skips.
class TestServerHoldProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet(kProbeVariable))
            QSKIP("run by TestServerHold");
        QVERIFY(QX11Info::isPlatformX11());
    }

    void overstay()
    {
        const KestoTest::ServerHold hold(1000);
        // Once the server answers, it has taken the hold.
        xcb_connection_t* connection = QX11Info::connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        std::printf("%s\n", kHolding);
        std::fflush(stdout);
        QThread::msleep(5000);
        std::printf("%s\n", kStallOver);
        std::fflush(stdout);
    }
};

// A hold of the X server that outlasts its limit is let go while its test is still stuck under it, so
// another client of the display is answered; the stuck test fails once the hold ends.
class TestServerHold : public QObject
{
    Q_OBJECT

private slots:
    void overstayingHoldIsLetGo()
    {
        if (!QX11Info::isPlatformX11())
            QSKIP("needs an X server");
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kProbeVariable), QStringLiteral("1"));
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), QStringLiteral("TestServerHoldProbe")});
        QByteArray output;
        while (!output.contains(kHolding) && probe.waitForReadyRead(60000))
            output += probe.readAll();
        QVERIFY2(output.contains(kHolding), output.constData());

        // Another client asks the server something; the server answers it once the hold is let go.
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
        xcb_disconnect(other);
        // Everything the probe wrote before the server was let go is in the pipe by now: the watcher's
        // notice, and not the end of the stall.
        while (probe.waitForReadyRead(0))
            output += probe.readAll();
        QVERIFY2(output.contains(kLetGo), output.constData());
        QVERIFY2(!output.contains(kStallOver), output.constData());

        QVERIFY(probe.waitForFinished(60000));
        output += probe.readAll();
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        const int stallOver = output.indexOf(kStallOver);
        QVERIFY2(stallOver >= 0, output.constData());
        const int failure = output.indexOf("FAIL!  : TestServerHoldProbe::overstay() " + QByteArray(kFailure));
        QVERIFY2(failure > stallOver, output.constData());
    }
};

KESTO_TEST(TestServerHoldProbe)
KESTO_TEST(TestServerHold)

#include "tst_serverhold.moc"
