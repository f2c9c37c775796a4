#include "testregistry.h"

#include "core/cidlework.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

// The started client's idle work: nothing before the start, one task per pass of the event loop,
// in the order added, tasks added by tasks and after the start run too, a second start adds nothing;
// held work waits for its release.
class TestIdleWork : public QObject
{
    Q_OBJECT

private slots:
    void runsOnePerPassInOrder()
    {
        QStringList ran;
        CIdleWork::add([&ran] { ran << "first"; });
        CIdleWork::add([&ran] {
            ran << "second";
            CIdleWork::add([&ran] { ran << "added by second"; });
        });
        CIdleWork::add(CIdleWork::Task()); // an empty task is not kept
        QCoreApplication::processEvents();
        QVERIFY(ran.isEmpty());
        QCOMPARE(CIdleWork::pendingCount(), 2);
        QVERIFY(!CIdleWork::isStarted());

        CIdleWork::start();
        QVERIFY(CIdleWork::isStarted());
        QVERIFY(ran.isEmpty()); // nothing runs inside start()
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList{"first"});
        CIdleWork::start(); // a second start runs nothing of its own
        QCOMPARE(ran, QStringList{"first"});
        QCoreApplication::processEvents();
        QCOMPARE(ran, (QStringList{"first", "second"}));
        QCoreApplication::processEvents();
        QCOMPARE(ran, (QStringList{"first", "second", "added by second"}));
        QCOMPARE(CIdleWork::pendingCount(), 0);

        // Added after everything ran: runs on the next pass.
        CIdleWork::add([&ran] { ran << "late"; });
        QCoreApplication::processEvents();
        QCOMPARE(ran.last(), QStringLiteral("late"));
        QCOMPARE(CIdleWork::pendingCount(), 0);
    }

    // Held work (the start-up holds it until its event loop) runs nothing, not even a pass asked
    // for before the hold; after the release it runs on as before, in order.
    void heldUntilReleased()
    {
        CIdleWork::start();
        QStringList ran;
        CIdleWork::add([&ran] { ran << "asked before the hold"; });
        CIdleWork::hold();
        CIdleWork::add([&ran] { ran << "added while held"; });
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QVERIFY(ran.isEmpty());
        QCOMPARE(CIdleWork::pendingCount(), 2);
        CIdleWork::start(); // what the first paint does: still held
        QCoreApplication::processEvents();
        QVERIFY(ran.isEmpty());

        CIdleWork::release();
        QVERIFY(ran.isEmpty()); // nothing runs inside release()
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList{"asked before the hold"});
        QCoreApplication::processEvents();
        QCOMPARE(ran, (QStringList{"asked before the hold", "added while held"}));
        QCOMPARE(CIdleWork::pendingCount(), 0);
    }
};

KESTO_TEST(TestIdleWork)
#include "tst_idlework.moc"
