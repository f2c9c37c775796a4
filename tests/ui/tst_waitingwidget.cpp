#include "testregistry.h"

#include "core/cmainini.h"
#include "widgets/cwaitingwidget.h"

#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>
#include <QToolButton>

namespace {

// Records which timers tick, to tell one running timer from two.
class TickCountingWidget : public CWaitingWidget
{
public:
    using CWaitingWidget::CWaitingWidget;
    QSet<int> timerIds;
    int ticks = 0;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        timerIds.insert(event->timerId());
        ++ticks;
        CWaitingWidget::timerEvent(event);
    }
};

QString timerText(const CWaitingWidget& widget)
{
    return widget.findChild<QLabel*>("labelTimer")->text();
}

} // namespace

class TestWaitingWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CWaitingWidget widget(10, "Please wait for the program to automatically add nearby devices");
        const float scale = CMainIni::GetGuiScale();
        QCOMPARE(widget.objectName(), QString("CWaitingWidget"));
        // 500 x 80, taller only when the font needs a second line for the message.
        QCOMPARE(widget.width(), int(500 * scale));
        QVERIFY(widget.height() >= int(80 * scale));
        QCOMPARE(CWaitingWidget(10, "Wait").size(), QSize(int(500 * scale), int(80 * scale)));
        // A message of several lines gets the room it needs instead of being cut to one line.
        const QString longText = QStringLiteral("Please wait for the program to automatically add nearby devices ").repeated(4);
        CWaitingWidget tall(10, longText);
        QCOMPARE(tall.width(), int(500 * scale));
        QVERIFY(tall.height() > int(80 * scale));
        tall.layout()->activate();
        QLabel* content = tall.findChild<QLabel*>("labelContent");
        QVERIFY(content->height() >= content->heightForWidth(content->width()));
        QCOMPARE(timerText(widget), QString("10(Seconds)"));
        QCOMPARE(widget.findChild<QLabel*>("labelContent")->text(),
                 QString("Please wait for the program to automatically add nearby devices"));
        QVERIFY(widget.findChild<QToolButton*>("CommonToolButton"));
        QVERIFY(widget.windowFlags() & Qt::FramelessWindowHint);
        widget.setContent("other");
        QCOMPARE(widget.findChild<QLabel*>("labelContent")->text(), QString("other"));

        // Every tick counts, whichever timer it comes from.
        QTimerEvent tick(4242);
        QCoreApplication::sendEvent(&widget, &tick);
        QCOMPARE(timerText(widget), QString("9(Seconds)"));
    }

    // The count runs out once: the dialog hides and sig_timeout comes exactly once.
    void timeoutOnce()
    {
        CWaitingWidget widget(2, "wait");
        QSignalSpy spy(&widget, &CWaitingWidget::sig_timeout);
        widget.show();
        QVERIFY(widget.start());
        QTRY_COMPARE_WITH_TIMEOUT(timerText(widget), QString("1(Seconds)"), 5000);
        QVERIFY(widget.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QVERIFY(!widget.isVisible());
        QCOMPARE(timerText(widget), QString("0(Seconds)"));
        QVERIFY(!widget.isCounting());
        QTest::qWait(1500);
        QCOMPARE(spy.count(), 1);
    }

    void zeroSecondsTicksOnce()
    {
        CWaitingWidget widget(0, "wait");
        QSignalSpy spy(&widget, &CWaitingWidget::sig_timeout);
        widget.start();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QCOMPARE(timerText(widget), QString("-1(Seconds)"));
    }

    // Cancel, Escape and reject stop the count: no signal follows; a later start counts the full
    // total again.
    void stoppedWithoutSignal_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("reject") << 2;
    }

    void stoppedWithoutSignal()
    {
        QFETCH(int, how);
        CWaitingWidget widget(1, "wait");
        QSignalSpy spy(&widget, &CWaitingWidget::sig_timeout);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget, kWaitMs));
        widget.start();
        if (how == 0)
            QTest::mouseClick(widget.findChild<QToolButton*>("CommonToolButton"), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(&widget, Qt::Key_Escape);
        else
            widget.reject();
        QVERIFY(!widget.isVisible());
        QVERIFY(!widget.isCounting());
        QTest::qWait(2000);
        QCOMPARE(spy.count(), 0);

        widget.start();
        QCOMPARE(widget.remainingSeconds(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    }

    // A second start restarts the count on the one timer instead of running two.
    void doubleStartRunsOneTimer()
    {
        TickCountingWidget widget(3, "wait");
        QSignalSpy spy(&widget, &CWaitingWidget::sig_timeout);
        widget.start();
        widget.start();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 8000);
        QCOMPARE(widget.timerIds.size(), 1);
        QCOMPARE(widget.ticks, 3);
        QTest::qWait(1200);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(widget.ticks, 3);
    }
};

KESTO_TEST(TestWaitingWidget)
#include "tst_waitingwidget.moc"
