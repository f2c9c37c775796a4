/*
 * Exercises the desktop tip widget in its two states: quiet, with a square window and a stopped
 * movie, and alarming, with the movie running and a number beside the picture. The tests switch
 * states by calling onUpdateUnprocessedInfoNum directly and then compare the window size with one
 * computed from the picture height, the font and the GUI scale. Child widgets are found by object
 * name, so those names are part of what is tested. The last test sends double clicks and counts
 * the showFunction signals.
 */
#include "testregistry.h"
#include "testpaths.h"

#include "core/cappfolder.h"
#include "widgets/cdesktopinfotipwidget.h"
#include "core/cmainini.h"
#include "core/cstylemanager.h"

#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestDesktopInfoTipWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test slots, so each tip below is built with the folder set
    // and the styles loaded.
    void initTestCase()
    {
        CAppFolder::setPath(KestoTest::runtimeDir());
        CStyleManager::loadStyles();
    }

    void cleanupTestCase() { CAppFolder::setPath(QString()); }

    void quietAndAlarming()
    {
        CDesktopInfoTipWidget tip;
        const int g = tip.pictureSize().height();
        QVERIFY(g > 0);
        QCOMPARE(tip.size(), QSize(g + 10, g + 10));
        QLabel* number = tip.findChild<QLabel*>("BtnAbout");
        // A failed QVERIFY returns from the slot, so the pointer is not dereferenced below when
        // the label is missing.
        QVERIFY(number);
        QVERIFY(number->isHidden());
        QCOMPARE(tip.toolTip(), QString("Double click to see the messages"));
        QVERIFY(tip.findChild<QGroupBox*>("NoColorGroup"));

        // The label takes the second argument, 3, and not the first. When the second drops to 0
        // below, the tip goes quiet although the first is still 5.
        tip.onUpdateUnprocessedInfoNum(5, 3);
        QCOMPARE(number->text(), QString("3"));
        QVERIFY(!number->isHidden());
        QCOMPARE(tip.movie()->state(), QMovie::Running);
        QGroupBox* badge = tip.findChild<QGroupBox*>("ColorGroup");
        QVERIFY(badge);
        // The radius is half the picture height in whole pixels, so a height of 45 gives 22px.
        QVERIFY(badge->styleSheet().contains(QStringLiteral("border-radius:%1px").arg(g / 2)));
        const int textWidth = QFontMetrics(number->font()).horizontalAdvance("3");
        // Whole division drops the remainder before 8 is added: a text 7 px wide gives 8, and one
        // 8 px wide gives 16.
        const int rounded = (textWidth / 8) * 8 + 8;
        QVERIFY(rounded > textWidth && rounded % 8 == 0);
        // The sum is a float that is cut to whole pixels once, at the end: 40 + 8 + 10 + 25 * 1.25
        // is 89.25 and gives 89.
        QCOMPARE(tip.size(), QSize(int(g + rounded + 10 + 25 * CMainIni::GetGuiScale()), g + 10));

        tip.onUpdateUnprocessedInfoNum(5, 0);
        QVERIFY(number->isHidden());
        QCOMPARE(tip.movie()->state(), QMovie::NotRunning);
        QCOMPARE(tip.size(), QSize(g + 10, g + 10));
        QVERIFY(tip.findChild<QGroupBox*>("NoColorGroup"));

        // A negative number counts as nothing to show, just like 0.
        tip.onUpdateUnprocessedInfoNum(1, -4);
        QVERIFY(number->isHidden());
    }

    // The badge's number takes its text width rounded up to the next multiple of 8 above it: a width
    // that is a multiple of 8 already still gets 8 more. The badge keeps 15 px on its right.
    void badgeWidthFollowsTheNumber_data()
    {
        QTest::addColumn<bool>("multipleOfEight");
        QTest::newRow("width a multiple of 8") << true;
        QTest::newRow("width not a multiple of 8") << false;
    }

    void badgeWidthFollowsTheNumber()
    {
        QFETCH(bool, multipleOfEight);
        CDesktopInfoTipWidget tip;
        QLabel* number = tip.findChild<QLabel*>("BtnAbout");
        QVERIFY(number);
        const QFontMetrics metrics(number->font());
        int count = 0;
        // Looks for the smallest number whose text width falls in the wanted class. count stays 0
        // when there is none, which also keeps the loop going.
        for (int n = 1; n < 100000 && count == 0; ++n) {
            const int width = metrics.horizontalAdvance(QString::number(n));
            if ((width % 8 == 0) == multipleOfEight)
                count = n;
        }
        // With digits that are all 8 px wide, for instance, the second row can find no number.
        if (count == 0)
            QSKIP("no number of that width in this font");
        const int width = metrics.horizontalAdvance(QString::number(count));
        const int g = tip.pictureSize().height();
        const float scale = CMainIni::GetGuiScale();
        tip.onUpdateUnprocessedInfoNum(count + 1, count);
        // Both branches agree with the rounding rule: 16 px becomes 24, while 13 px becomes 20 / 8
        // * 8 = 16.
        const int rounded = multipleOfEight ? width + 8 : (width + 7) / 8 * 8;
        QCOMPARE(tip.size(), QSize(int(g + rounded + 10 + 25 * scale), g + 10));
        QGroupBox* badge = tip.findChild<QGroupBox*>("ColorGroup");
        QVERIFY(badge);
        QCOMPARE(badge->layout()->contentsMargins(), QMargins(0, 0, int(15 * scale), 0));
        QCOMPARE(badge->height(), g);
        // Quiet again: margins 0.
        tip.onUpdateUnprocessedInfoNum(count + 1, 0);
        QCOMPARE(badge->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    }

    void doubleClick()
    {
        CDesktopInfoTipWidget tip;
        tip.onUpdateUnprocessedInfoNum(2, 2);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip, kWaitMs));
        QSignalSpy spy(&tip, &CDesktopInfoTipWidget::showFunction);
        QLabel* number = tip.findChild<QLabel*>("BtnAbout");
        QTest::mouseDClick(&tip, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 0);
        // Through the window, on the picture and on the number: both reach the tip itself.
        QWindow* window = tip.windowHandle();
        QVERIFY(window);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(tip.height() / 2, tip.height() / 2));
        QTest::qWait(50);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, number->mapTo(&tip, number->rect().center()));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 12);
    }
};

// The class carries Q_OBJECT inside a .cpp, so its moc output has to be included here, after the
// class.
KESTO_TEST(TestDesktopInfoTipWidget)
#include "tst_desktopinfotipwidget.moc"
