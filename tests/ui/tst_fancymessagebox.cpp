#include "testregistry.h"

#include "core/cmainini.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTest>
#include <QThread>

class TestFancyMessageBox : public QObject
{
    Q_OBJECT

    static int expectedWidth(const QString& text)
    {
        QFont font = QApplication::font();
        font.setBold(true);
        font.setPointSize(CMainIni::_guiFontSize);
        return int(QFontMetricsF(font).horizontalAdvance(text) + 20 * CMainIni::GetGuiScale());
    }

    // The toast if one exists, found without making one.
    static FancyMessageBox* existingToast()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<FancyMessageBox*>(widget))
                return box;
        }
        return nullptr;
    }

private slots:
    void cleanup() { FancyMessageBox::UnInstance(); }

    void showOnGuiThread_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << "No Power!";
        QTest::newRow("empty") << "";
    }

    void showOnGuiThread()
    {
        QFETCH(QString, text);
        FancyMessageBox::showMessage(text);
        FancyMessageBox* box = FancyMessageBox::Instance();
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->width(), expectedWidth(text));
        QCOMPARE(box->height(), int(50 * CMainIni::GetGuiScale()));
        QCOMPARE(box->fadeAnimation()->state(), QAbstractAnimation::Running);
        QVERIFY(box->opacity() < 0.1);

        // At the end of the fade the toast hides and keeps its text.
        box->fadeAnimation()->setCurrentTime(box->fadeAnimation()->totalDuration());
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 5000);
        QCOMPARE(box->text(), text);
    }

    // One message is seen for 3 s: it fades in over 1.2 s, stays opaque until 2.7 s, fades out and
    // hides at 3 s.
    void fadeTimeline_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("opacity");
        QTest::newRow("shown") << 0 << 0.0;
        QTest::newRow("fading in") << 600 << 0.5;
        QTest::newRow("opaque") << 1200 << 1.0;
        QTest::newRow("still opaque at 2 s") << 2000 << 1.0;
        QTest::newRow("last opaque moment") << 2700 << 1.0;
        QTest::newRow("fading out") << 2850 << 0.5;
        QTest::newRow("end") << 3000 << 0.0;
    }
    void fadeTimeline()
    {
        QFETCH(int, ms);
        QFETCH(double, opacity);
        FancyMessageBox::showMessage("Capture Failed!");
        FancyMessageBox* box = FancyMessageBox::Instance();
        QCOMPARE(box->fadeAnimation()->totalDuration(), 3000);
        box->fadeAnimation()->setCurrentTime(ms);
        QVERIFY2(qAbs(box->opacity() - opacity) < 0.01, qPrintable(QString::number(box->opacity())));
        QTRY_COMPARE_WITH_TIMEOUT(box->isVisible(), ms < 3000, 2000);
    }

    // A new message replaces the one shown and the fade starts again from invisible.
    void newMessageRestartsFade()
    {
        FancyMessageBox::showMessage("first");
        FancyMessageBox* box = FancyMessageBox::Instance();
        box->fadeAnimation()->setCurrentTime(2000);
        QVERIFY(box->opacity() > 0.9);
        FancyMessageBox::showMessage("a longer second message");
        QCOMPARE(box->text(), QString("a longer second message"));
        QCOMPARE(box->width(), expectedWidth("a longer second message"));
        QVERIFY(box->fadeAnimation()->currentTime() < 1000);
        QVERIFY(box->opacity() < 0.5);
        QVERIFY(box->isVisible());
    }

    // Messages handed over by a worker thread are shown on the GUI thread, in the order sent.
    void workerMessagesArriveInOrder()
    {
        FancyMessageBox* box = FancyMessageBox::Instance(); // made at start-up on the GUI thread
        QStringList shown;
        bool bOnGuiThread = true;
        // Queued after the toast's own slot for the same message, so it sees the text it set.
        connect(box, &FancyMessageBox::signal_message, box, [&](const QString& text) {
            bOnGuiThread = bOnGuiThread && QThread::currentThread() == qApp->thread();
            if (box->text() == text)
                shown << text;
        }, Qt::QueuedConnection);

        QStringList sent;
        for (int i = 0; i < 40; ++i)
            sent << QStringLiteral("message %1").arg(i);
        QThread* worker = QThread::create([sent] {
            for (int i = 0; i < sent.size(); ++i) {
                if (i % 2)
                    FancyMessageBox::showMessage(sent[i]);
                else
                    FancyMessageBox::showMessageQueued(sent[i]);
            }
        });
        worker->start();
        QVERIFY(worker->wait(kWaitMs));
        delete worker;
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), sent.size(), 5000);
        QCOMPARE(shown, sent);
        QVERIFY(bOnGuiThread);
        QCOMPARE(box->text(), sent.last());
        QVERIFY(box->isVisible());
    }

    // The toast never places itself: where it stands (the window system's first place, or where it
    // was put) stays its top-left corner for every later message, whichever window is active,
    // while its width follows the text; a message after it hid shows it there again.
    void keepsItsPlace()
    {
        QWidget main;
        main.setGeometry(300, 200, 900, 600);
        main.show();
        QWidget other;
        other.setGeometry(40, 700, 500, 250);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, kWaitMs));
        QVERIFY(QTest::qWaitForWindowExposed(&other, kWaitMs));
        QApplication::setActiveWindow(&main);

        FancyMessageBox::showMessage("No Power!");
        FancyMessageBox* box = FancyMessageBox::Instance();
        QVERIFY(QTest::qWaitForWindowExposed(box, kWaitMs));
        const QPoint first = box->geometry().topLeft();
        const int narrow = box->width();
        QApplication::setActiveWindow(&other);
        FancyMessageBox::showMessage(QString(60, QLatin1Char('W')));
        QCOMPARE(box->geometry().topLeft(), first);
        QVERIFY(box->width() > narrow);

        box->move(1200, 40);
        QTRY_COMPARE(box->geometry().topLeft(), QPoint(1200, 40));
        box->hide();
        QApplication::setActiveWindow(&main);
        FancyMessageBox::showMessage("Caps Lock On");
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry().topLeft(), QPoint(1200, 40));
    }

    // Before the toast exists a worker's message makes it on the GUI thread, not on the worker.
    void workerMessageBeforeToastExists()
    {
        FancyMessageBox::UnInstance();
        QThread* worker = QThread::create([] { FancyMessageBox::showMessageQueued("early"); });
        worker->start();
        QVERIFY(worker->wait(kWaitMs));
        delete worker;
        QTRY_VERIFY_WITH_TIMEOUT(existingToast() && existingToast()->text() == QLatin1String("early"), 5000);
        QCOMPARE(existingToast(), FancyMessageBox::Instance());
        QCOMPARE(existingToast()->thread(), qApp->thread());
        QVERIFY(existingToast()->isVisible());
    }
};

KESTO_TEST(TestFancyMessageBox)
#include "tst_fancymessagebox.moc"
