/*
 * Tests the reading of version.txt, the update question and its parsed answer, the timed check
 * loop and the start of the updater, without asking a real update service or starting a process.
 * Before each test a fresh temporary application folder is made and two seams, the update check
 * and the detached start, are pointed at stubs that record what they got and return what the test
 * chose. A test writes version.txt before it asks for the instance, whose loop thread then runs
 * beside the test. That thread and the test share the stub and a check counter that outlives the
 * instance, so the instance is ended before the counter, the folder path and the folder itself are
 * put back.
 */
#include "testregistry.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <atomic>
#include <cstring>

namespace {

// What the stand-in update check saw and answers.
struct CheckStub {
    // Atomic because the loop thread runs the stub while the test thread polls this count.
    std::atomic<int> calls{0};
    std::atomic<int> counterAtCheck{-1}; // the check counter while the last check ran
    // The version text as the caller put it into the structure, saved before the stub overwrites
    // that field with its answer. It is not atomic: the test that reads it makes the check from
    // its own thread, with the loop far from its own check.
    QByteArray question;
    QByteArray answerVersion;
    QByteArray answerInfo;
    // Returned by the stub as it stands: with 1 checkAppUpdate() succeeds, with 0 it reports
    // failure.
    int result = 1;
};
// The seam lambdas capture nothing and reach the running test's stub through this pointer, so
// init() must set it before an instance can run a check.
CheckStub* s_stub = nullptr;

struct StartStub {
    int calls = 0;
    QString program;
    QStringList args;
    bool result = true;
};
StartStub* s_start = nullptr;

} // namespace

class TestAppVersion : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    // The application folder inside the temporary one. Expected paths such as the updates folder
    // are built from it, so it has to match what CAppFolder was given.
    QString m_app;
    CheckStub m_check;
    StartStub m_startStub;

    // Call it before CAppVersionInfo::Instance(), as the tests here do. A failed QVERIFY leaves
    // only this helper, not the calling test; the test then goes on and fails in its later
    // comparisons. The file is closed when f goes out of scope, so its content is complete on
    // return.
    void writeVersionFile(const QByteArray& content)
    {
        QFile f(m_app + "/version.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    void installUpdater()
    {
        // The path comes from the class under test, so it is checked to lie in the temporary
        // folder before anything is created there; otherwise the test could write into a real
        // installation.
        const QString path = CAppVersionInfo::updaterPath();
        QVERIFY(path.startsWith(m_dir->path()));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and every data row, so each starts with
        // an empty application folder and no version.txt.
        m_dir = new QTemporaryDir;
        m_app = m_dir->path() + "/app";
        QVERIFY(QDir().mkpath(m_app));
        CAppFolder::setPath(m_app);
        // The check stub is reset field by field because its atomics make the struct
        // non-assignable; the start stub has none and is simply replaced.
        m_check.calls = 0;
        m_check.counterAtCheck = -1;
        m_check.question.clear();
        m_check.answerVersion = "2.20.6.1";
        m_check.answerInfo = "http://updates.example/info";
        m_check.result = 1;
        m_startStub = StartStub();
        s_stub = &m_check;
        s_start = &m_startStub;
        CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo* p) {
            // The length is bounded by the field size, so a version text that fills the field
            // without a terminator is still read within it.
            s_stub->question = QByteArray(p->szVersion, int(qstrnlen(p->szVersion, sizeof p->szVersion)));
            // Question and answer share this field. Clearing it after the question is saved keeps
            // the tail of a longer question from showing behind a shorter answer. The copies below
            // take their length from the answer, so a test must choose answers that fit the
            // fields.
            std::memset(p->szVersion, 0, sizeof p->szVersion);
            std::memcpy(p->szVersion, s_stub->answerVersion.constData(), size_t(s_stub->answerVersion.size()));
            std::memcpy(p->szUpdateInfo, s_stub->answerInfo.constData(), size_t(s_stub->answerInfo.size()));
            std::memcpy(p->szWhatsNew, "fixes", 5);
            s_stub->counterAtCheck = CAppVersionInfo::checkCounter();
            // Counted last: a test that waits for the new count can then rely on counterAtCheck
            // being set for the same check.
            ++s_stub->calls;
            return s_stub->result;
        };
        CSeams::get().startDetached = [](const QString& program, const QStringList& args) {
            ++s_start->calls;
            s_start->program = program;
            s_start->args = args;
            return s_start->result;
        };
        // Far from the check so that only the test that waits for it sees the thread ask.
        CAppVersionInfo::setCheckCounter(0);
    }

    void cleanup()
    {
        // The instance goes first, because its loop still uses the counter and the seams. Only
        // then can the counter return to 5990, the value the tests use for program start, and the
        // folder be deleted.
        CAppVersionInfo::Uninstance();
        CAppVersionInfo::setCheckCounter(5990);
        CAppFolder::setPath(QString());
        delete m_dir;
        m_dir = nullptr;
    }

    void appNameReadAsGb2312()
    {
        QTextCodec* gb = QTextCodec::codecForName("GB2312");
        QVERIFY(gb);
        // Each of these characters takes two bytes in GB2312, so a text read as one character per
        // byte comes out twice as long and cannot be mistaken for the right name.
        const QString name = QString::fromUtf8("\xe7\x9b\x91\xe6\x8e\xa7\xe5\xae\xa2\xe6\x88\xb7\xe7\xab\xaf");
        QByteArray text = "[info]\nversion=V2.0.5.7.1\nreleasedate=20240102\nemail=help@example.org\n"
                          "homepage=www.example.org\nupdatable=true\ntechSupport=call us\nappname=";
        text += gb->fromUnicode(name);
        // Only the application's name is GB2312: the recorder's name and the other texts are the
        // reader's own (one character per byte).
        text += "\nwhatsnew=";
        text += gb->fromUnicode(name);
        text += "\n[RecordPlanInfo]\nversion=V1.2.3.4.5\nreleasedate=20230405\nupdatable=false\nappname=";
        text += gb->fromUnicode(name);
        text += "\n";
        writeVersionFile(text);

        CAppVersionInfo* v = CAppVersionInfo::Instance();
        QVERIFY(v->hasVersionInfo());
        const AppVersionRecord* app = v->versionInfo();
        QCOMPARE(app->strAppName, name);
        QCOMPARE(app->strVersion, QStringLiteral("V2.0.5.7.1"));
        const unsigned int expected[5] = {2, 0, 5, 7, 1};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(app->nVersion[i], expected[i]);
        QCOMPARE(app->releaseDate.date(), QDate(2024, 1, 2));
        QCOMPARE(app->strEmail, QStringLiteral("help@example.org"));
        QCOMPARE(app->strHomepage, QStringLiteral("www.example.org"));
        QCOMPARE(app->strTechSupport, QStringLiteral("call us"));
        // fromLatin1 maps each byte to one character, which is the expected result for a text that
        // is not decoded as GB2312.
        QCOMPARE(app->strWhatsNew, QString::fromLatin1(gb->fromUnicode(name)));
        QVERIFY(app->bUpdatable);

        const AppVersionRecord* rp = v->recordPlanVersionInfo();
        QCOMPARE(rp->strAppName, QString::fromLatin1(gb->fromUnicode(name)));
        QCOMPARE(rp->nVersion[0], 1u);
        QCOMPARE(rp->nVersion[4], 5u);
        QCOMPARE(rp->releaseDate.date(), QDate(2023, 4, 5));
        QVERIFY(!rp->bUpdatable);
        // techSupport is absent from the second section. The empty result shows that the value of
        // the [info] section does not leak into it.
        QVERIFY(rp->strTechSupport.isEmpty());
    }

    void versionNumbersAndQuestion_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QList<unsigned int>>("numbers");
        QTest::addColumn<QByteArray>("question");
        QTest::newRow("five parts") << QByteArray("V2.0.5.7.1") << QList<unsigned int>{2, 0, 5, 7, 1}
                                    << QByteArray("1.20.5.7");
        // With fewer than five parts none is taken, not even the readable ones. All numbers stay
        // 0, and the first part of the question becomes 0 - 1 = -1.
        QTest::newRow("four parts") << QByteArray("V2.0.5.7") << QList<unsigned int>{0, 0, 0, 0, 0}
                                    << QByteArray("-1.20.0.0");
        // Only a capital V is stripped. The part "v2" is not a number and counts as 0, while the
        // parts after it are still read.
        QTest::newRow("lower-case v") << QByteArray("v2.0.5.7.1") << QList<unsigned int>{0, 0, 5, 7, 1}
                                      << QByteArray("-1.20.5.7");
        // The unreadable "x" and the empty part count as 0 but keep their places, so 8 and 9 stay
        // fourth and fifth. The sixth part, 10, is dropped.
        QTest::newRow("extra and bad parts") << QByteArray("V3.x..8.9.10") << QList<unsigned int>{3, 0, 0, 8, 9}
                                             << QByteArray("2.20.0.8");
        QTest::newRow("missing") << QByteArray() << QList<unsigned int>{0, 0, 0, 0, 0} << QByteArray("-1.20.0.0");
    }

    void versionNumbersAndQuestion()
    {
        QFETCH(QByteArray, version);
        QFETCH(QList<unsigned int>, numbers);
        QFETCH(QByteArray, question);
        // The "missing" row writes no file at all, which is how hasVersionInfo() comes to be false
        // there.
        if (!version.isEmpty())
            writeVersionFile("[info]\nversion=" + version + "\n");
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        QCOMPARE(v->hasVersionInfo(), !version.isEmpty());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(v->versionInfo()->nVersion[i], numbers[i]);
        QVERIFY(v->checkAppUpdate());
        QCOMPARE(m_check.question, question);
    }

    void updateAnswerIsParsed()
    {
        writeVersionFile("[info]\nversion=V2.0.5.7.1\n");
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        m_check.answerVersion = "2.20.9"; // a missing fourth part counts as 0
        QVERIFY(v->checkAppUpdate());
        AppVersionRecord u = v->updateVersionInfo();
        // The stored text gets a leading V and the filled-up fourth part. The numbers are taken as
        // answered, without the shift by one that the question applies to the first part.
        QCOMPARE(u.strVersion, QStringLiteral("V2.20.9.0"));
        QCOMPARE(u.nVersion[0], 2u);
        QCOMPARE(u.nVersion[1], 20u);
        QCOMPARE(u.nVersion[2], 9u);
        QCOMPARE(u.nVersion[3], 0u);
        QCOMPARE(u.strUpdateInfo, QStringLiteral("http://updates.example/info"));
        QCOMPARE(u.strWhatsNew, QStringLiteral("fixes"));
        m_check.result = 0;
        QVERIFY(!v->checkAppUpdate());
    }

    void threadAnnouncesOnlyUpdatableVersions_data()
    {
        QTest::addColumn<bool>("updatable");
        QTest::newRow("updatable") << true;
        QTest::newRow("not updatable") << false;
    }

    void threadAnnouncesOnlyUpdatableVersions()
    {
        QFETCH(bool, updatable);
        writeVersionFile(QByteArray("[info]\nversion=V2.0.5.7.1\nupdatable=") + (updatable ? "true" : "false") + "\n");
        // Must be set before Instance() starts the loop. From 5990 the pass that takes 6000 is the
        // eleventh, so the check comes after about ten waits of 100 ms.
        CAppVersionInfo::setCheckCounter(5990); // as at program start
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        // The spy has to be connected before that pass; the second before the first check leaves
        // room for it.
        QSignalSpy spy(v, &CAppVersionInfo::appUpdated);
        QTRY_COMPARE_WITH_TIMEOUT(m_check.calls.load(), 1, 5000); // about one second after start
        if (updatable) {
            // The signal comes after the stub has returned, so seeing the call counted does not
            // yet mean the signal was sent; it needs its own wait.
            QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
            QCOMPARE(spy.at(0).at(0).toBool(), true);
        } else {
            // A signal that must not come cannot be waited for, so the test allows 300 ms after
            // the check and then looks.
            QTest::qWait(300);
            QCOMPARE(spy.count(), 0);
        }
        // The loop stops promptly.
        QElapsedTimer t;
        t.start();
        // cleanup() calls Uninstance() again afterwards, so a second call without an instance has
        // to be harmless.
        CAppVersionInfo::Uninstance();
        QVERIFY(t.elapsed() < 1000);
    }

    // The check loop's cadence: a check runs in the pass that takes the counter's value 6000 and
    // then sets the counter to 0; every pass adds one and waits about 100 ms. So the next check runs
    // 6001 passes, about ten minutes, after the one before.
    void checksEveryTenMinutes()
    {
        writeVersionFile("[info]\nversion=V2.0.5.7.1\nupdatable=true\n");
        CAppVersionInfo::setCheckCounter(5990); // as at program start
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        QSignalSpy spy(v, &CAppVersionInfo::appUpdated);
        QTRY_COMPARE_WITH_TIMEOUT(m_check.calls.load(), 1, 5000);
        // The loop adds one before it checks, so the stub sees 6001 in the pass that took 6000.
        QCOMPARE(m_check.counterAtCheck.load(), 6001); // the pass that took 6000
        // After the check the counter starts again from 0 ...
        QTRY_VERIFY_WITH_TIMEOUT(CAppVersionInfo::checkCounter() < 100, 5000);
        QElapsedTimer clock;
        clock.start();
        // The clock starts before the first reading and is read after the second, so took covers
        // at least the time in which the steps were made. For 1000 ms the upper bound is 1000 /
        // 100 + 1 = 11 steps; the extra one is a pass already under way at the start.
        const int from = CAppVersionInfo::checkCounter();
        QTest::qWait(1000);
        const int steps = CAppVersionInfo::checkCounter() - from;
        const qint64 took = clock.elapsed();
        // ... and moves one step per pass of 100 ms (a loaded machine makes a pass longer, never
        // shorter).
        QVERIFY2(steps >= 3 && steps <= took / 100 + 1, qPrintable(QString("%1 steps in %2 ms").arg(steps).arg(took)));
        QCOMPARE(m_check.calls.load(), 1);
        // Ten minutes on: the next check runs at 6000 again and is announced again.
        CAppVersionInfo::setCheckCounter(5995);
        QTRY_COMPARE_WITH_TIMEOUT(m_check.calls.load(), 2, 5000);
        QCOMPARE(m_check.counterAtCheck.load(), 6001);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(CAppVersionInfo::checkCounter() < 100, 5000);
    }

    void startWithoutUpdateDoesNothing()
    {
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        // No check has run, since the counter starts at 0. The call must fail before it reaches
        // the start seam, and the loop must survive it.
        QVERIFY(!v->startUpdateApp());
        QCOMPARE(m_startStub.calls, 0);
        QVERIFY(v->isRunning());
    }

    void missingUpdaterIsReported()
    {
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        QSignalSpy spy(v, &CAppVersionInfo::appUpdated);
        // Makes an update known from the test's own thread. No updater was installed, so the start
        // below has to fail on the absent file.
        QVERIFY(v->checkAppUpdate());
        QVERIFY(!v->startUpdateApp());
        QCOMPARE(m_startStub.calls, 0);
        // checkAppUpdate() itself sends no signal, so the one seen here comes from
        // startUpdateApp(). It is sent before the call returns and needs no wait.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(v->isFinished(), 5000); // the check loop has ended
        QVERIFY(!v->startUpdateApp());                   // no update known any more
    }

    void updaterStartsWithArgumentList_data()
    {
        QTest::addColumn<bool>("startResult");
        QTest::newRow("started") << true;
        QTest::newRow("start failed") << false;
    }

    void updaterStartsWithArgumentList()
    {
        QFETCH(bool, startResult);
        installUpdater();
        m_startStub.result = startResult;
        // Spaces, quotes, a semicolon and a variable would be split or expanded by a command line.
        // The text must reach the start as one unchanged list entry.
        m_check.answerInfo = "a b; rm -rf \"$HOME\"";
        CAppVersionInfo* v = CAppVersionInfo::Instance();
        QSignalSpy spy(v, &CAppVersionInfo::appUpdated);
        QVERIFY(v->checkAppUpdate());
        QCOMPARE(v->startUpdateApp(), startResult);
        QCOMPARE(m_startStub.calls, 1);
        QCOMPARE(m_startStub.program, CAppVersionInfo::updaterPath());
        // The order matters to the updater: the update info, the download folder with its trailing
        // slash, the application name, the application folder.
        QCOMPARE(m_startStub.args,
                 (QStringList{"a b; rm -rf \"$HOME\"", m_app + "/updates/", QCoreApplication::applicationName(), m_app}));
        // The folder is made by startUpdateApp(), and in both rows, so it is there even when the
        // start itself fails.
        QVERIFY(QFileInfo(m_app + "/updates").isDir());
        // Both rows end alike: one appUpdated(false) and an ended loop, whether or not the process
        // started.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(v->isFinished(), 5000);
    }
};

KESTO_TEST(TestAppVersion)
#include "tst_appversion.moc"
