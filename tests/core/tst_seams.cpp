/*
 * Replaces functions in the shared object behind CSeams::get() and checks what restore(), reset()
 * and addDefaults() put back. That state outlives a single test, so cleanup() resets it after each
 * one and clears channelAvailable by hand, because reset() leaves it alone.
 */
#include "testregistry.h"

#include "core/cappfolder.h"
#include "core/cseams.h"

#include <QCoreApplication>
#include <QTest>

// The seam object without the UI library: what a test replaces comes back with restore() and
// reset(), and the channel availability the device models install survives both.
class TestSeams : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CSeams::reset();
        CSeams::get().channelAvailable = nullptr;
    }

    void restoreBringsBackOneMember()
    {
        const QDateTime fixed(QDate(2024, 3, 7), QTime(9, 5));
        CSeams::get().now = [fixed] { return fixed; };
        CSeams::get().openUrl = [](const QUrl&) { return true; };
        CSeams::restore(&CSeams::now);
        // Two clock readings are compared, so a few seconds are allowed; the fixed date of 2024
        // lies far outside that.
        QVERIFY(qAbs(CSeams::get().now().secsTo(QDateTime::currentDateTime())) < 5);
        // Still the replacement: restoring one member leaves the others alone.
        QVERIFY(CSeams::get().openUrl(QUrl(QStringLiteral("x:"))));
    }

    void resetBringsBackEveryMemberButTheModelsWiring()
    {
        CSeams::get().now = [] { return QDateTime(); };
        CSeams::get().ask = [](const CQuestion&) { return 7; };
        CSeams::get().channelAvailable = [](const Tavu_DeviceInfo&, int nChannel) { return nChannel == 3; };
        CAppFolder::setPath(QStringLiteral("/tmp/elsewhere"));
        QCOMPARE(CAppFolder::path(), QStringLiteral("/tmp/elsewhere"));
        CSeams::reset();
        QCOMPARE(CAppFolder::path(), QCoreApplication::applicationDirPath());
        QVERIFY(CSeams::get().now().isValid());
        CQuestion question;
        question.nEscapeButton = 2;
        // Without the UI library a question is closed unanswered.
        QCOMPARE(CSeams::get().ask(question), 2);
        QVERIFY(CSeams::get().channelAvailable);
        const Tavu_DeviceInfo any{};
        QVERIFY(CSeams::get().channelAvailable(any, 3));
        // Refusing channel 4 shows that the installed function itself survived, not just some
        // function.
        QVERIFY(!CSeams::get().channelAvailable(any, 4));
    }

    void defaultsAddedLaterRunOnEveryReset()
    {
        // Static because the installed function captures nothing and runs again in cleanup(),
        // after this test has returned.
        static int installs = 0;
        CSeams::addDefaults([](CSeams& s) {
            ++installs;
            s.pictureCacheFolder = [] { return QStringLiteral("/cache"); };
        });
        // addDefaults() runs the function at once, and each reset() runs it again.
        QCOMPARE(installs, 1);
        CSeams::get().pictureCacheFolder = [] { return QStringLiteral("/mine"); };
        CSeams::reset();
        QCOMPARE(installs, 2);
        QCOMPARE(CSeams::get().pictureCacheFolder(), QStringLiteral("/cache"));
    }
};

KESTO_TEST(TestSeams)
#include "tst_seams.moc"
