/*
 * Drives three input widgets through their public calls and simulated mouse clicks, and compares
 * what they show with the data they give back. The group tests load a byte mask, change ticks and
 * read the mask back through power(). The combo tests read the packed text kept under
 * Qt::UserRole, then click the icon and text areas, first on the closed box and then in the popup.
 * The icon comparisons need the style directory that initTestCase sets; it is static and outlives
 * this class, so cleanupTestCase puts the old one back.
 */
#include "testregistry.h"
#include "testpaths.h"

#include "widgets/ccheckcombox.h"
#include "widgets/ccheckgroupwidget.h"
#include "core/cmainini.h"
#include "widgets/csliderwithlabel.h"
#include "core/cstylemanager.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Builds a channel mask with one byte per channel, the given values first and zeros after them:
// mask({1, 0, 1}) is 01 00 01 followed by 125 zeros. The list must not hold more than size values.
QByteArray mask(std::initializer_list<int> bytes, int size = 128)
{
    QByteArray m(size, '\0');
    int i = 0;
    for (int b : bytes)
        m[i++] = char(b);
    return m;
}

// Reads the group's mask into 200 bytes that are filled with 0x7f beforehand, so bytes getPower
// leaves alone can be told from zeros it writes. Its return value goes to any when the caller
// passes a pointer.
QByteArray power(CCheckGroupWidget& group, bool* any = nullptr)
{
    QByteArray out(200, '\x7f');
    const bool result = group.getPower(out.data());
    if (any)
        *any = result;
    return out;
}

// Gives the cell of w as QPoint(column, row), the reverse of the row-first order of
// getItemPosition. A widget outside the grid yields (-1, -1), because indexOf returns -1 and the
// starting values stay.
QPoint gridPos(CCheckGroupWidget& group, QWidget* w)
{
    int row = -1, col = -1, rs = 0, cs = 0;
    const int index = group.gridLayout()->indexOf(w);
    if (index >= 0)
        group.gridLayout()->getItemPosition(index, &row, &col, &rs, &cs);
    return QPoint(col, row);
}

} // namespace

// The channel check group, the check combo box and the slider with its label.
class TestCheckWidgets : public QObject
{
    Q_OBJECT

    QString m_oldStyleDir;

private slots:
    void initTestCase()
    {
        m_oldStyleDir = CStyleManager::_styleDir;
        CStyleManager::_styleDir = KestoTest::runtimeDir() + QStringLiteral("/skin/default");
    }
    void cleanupTestCase() { CStyleManager::_styleDir = m_oldStyleDir; }

    // Tab walks the channel buttons in their order and then "All", between the controls before and
    // after the row, whichever load made the buttons (the first, one that adds buttons later, one
    // that shows fewer).
    void groupTabOrder()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        auto* group = new CCheckGroupWidget(&window);
        auto* after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        window.show();
        QByteArray m = mask({});
        // The counts grow, shrink and grow again: 5 needs two more buttons than 3, 2 leaves some
        // hidden, and 7 needs more than any load before it.
        for (int count : {3, 5, 2, 7}) {
            group->initData(count, m.data());
            QList<QWidget*> expected{before};
            for (int i = 0; i < count; ++i)
                expected << group->channelButton(i);
            expected << group->allButton() << after;
            QList<QWidget*> chain;
            QWidget* w = before;
            // The focus chain is a ring, so the walk ends when it is back at the first editor.
            // Hidden buttons stay in the ring and have to be skipped here, as do widgets that do
            // not take Tab.
            do {
                if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                    chain << w;
                w = w->nextInFocusChain();
            } while (w != before);
            QCOMPARE(chain, expected);
        }
    }

    // "All" is expected to stay hidden for zero channels and for one. With zero channels getPower
    // still clears its 128 bytes and returns false, although the loaded mask has its first byte
    // set.
    void groupEmptyAndSingle()
    {
        CCheckGroupWidget group;
        group.show();
        QByteArray m = mask({1});
        group.initData(0, m.data());
        QVERIFY(group.allButton()->isHidden());
        bool any = true;
        QCOMPARE(power(group, &any), QByteArray(128, '\0') + QByteArray(72, '\x7f'));
        QVERIFY(!any);

        group.initData(1, m.data());
        QVERIFY(group.allButton()->isHidden());
        QVERIFY(group.channelButton(0)->isVisible());
        QCOMPARE(group.channelButton(0)->text(), QStringLiteral("1"));
        // The length is passed because the expected bytes include a zero, where a plain C string
        // would end.
        QCOMPARE(power(group, &any).left(2), QByteArray("\x01\x00", 2));
        QVERIFY(any);
    }

    void groupTicksAndAll()
    {
        CCheckGroupWidget group;
        group.resize(700, 60);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group, kWaitMs));
        QByteArray m = mask({1, 0, 1, 1});
        group.initData(4, m.data());
        QVERIFY(group.channelButton(0)->isChecked());
        QVERIFY(!group.channelButton(1)->isChecked());
        QVERIFY(!group.allButton()->isChecked());
        QVERIFY(group.allButton()->isVisible());

        QTest::mouseClick(group.channelButton(1), Qt::LeftButton);
        QVERIFY(group.allButton()->isChecked());
        QTest::mouseClick(group.allButton(), Qt::LeftButton);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!group.channelButton(i)->isChecked());
        QCOMPARE(power(group).left(128), QByteArray(128, '\0'));

        // Loading fewer channels hides the rest; they take no part in the mask or in All.
        QByteArray sixteen(128, '\1');
        // Sixteen ticked channels come first so that buttons 4 to 15 exist and the load of four
        // has something to hide.
        group.initData(16, sixteen.data());
        QByteArray four = mask({1, 1, 1, 1});
        group.initData(4, four.data());
        QVERIFY(group.allButton()->isChecked());
        QVERIFY(group.channelButton(4)->isHidden());
        // The hidden buttons were ticked by the load of sixteen, so counting them would give
        // sixteen ones here instead of four.
        QCOMPARE(power(group).left(128), mask({1, 1, 1, 1}));
    }

    // The enabled mask {1, 1} leaves channels 0 and 1 usable out of eight. Every channel was
    // ticked before, and the loop shows that initDataEnabled clears the ticks as well as setting
    // the enabled state.
    void groupEnabledMask()
    {
        CCheckGroupWidget group;
        group.resize(700, 60);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group, kWaitMs));
        QByteArray ticks(128, '\1');
        group.initData(8, ticks.data());
        QByteArray m = mask({1, 1});
        group.initDataEnabled(8, m.data());
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(group.channelButton(i)->isEnabled(), i < 2);
            QVERIFY(!group.channelButton(i)->isChecked());
        }
        group.allButton()->setChecked(false);
        QTest::mouseClick(group.allButton(), Qt::LeftButton);
        // Only the enabled channels take the tick from "All", so the mask holds two ones and not
        // eight.
        QCOMPARE(power(group).left(128), mask({1, 1}));
        QTest::mouseClick(group.channelButton(0), Qt::LeftButton);
        QTest::mouseClick(group.channelButton(0), Qt::LeftButton);
        QVERIFY(group.channelButton(0)->isChecked());
        // "All" stays unticked although both enabled channels are ticked again; the six disabled
        // ones are still unticked.
        QVERIFY(!group.allButton()->isChecked());

        // initData leaves the enabled state alone.
        group.initData(8, ticks.data());
        QVERIFY(!group.channelButton(5)->isEnabled());
    }

    // The columns all and filler are grid cells as QPoint(column, row), and shown is the channel
    // count after clamping to 0..128. A row holds 32 channels: with 100, three rows take 96, the
    // last four fill columns 0 to 3 of row 3, and "All" follows at (4, 3).
    void groupLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QPoint>("all");
        QTest::addColumn<QPoint>("filler");
        QTest::addColumn<int>("rows");

        QTest::newRow("4") << 4 << 4 << QPoint(4, 0) << QPoint(5, 0) << 1;
        QTest::newRow("32") << 32 << 32 << QPoint(32, 0) << QPoint(33, 0) << 1;
        // The 33rd channel opens row 1 and "All" goes right after it, while the filler moves to
        // column 32 of row 0. Up to 32 channels "All" still fits in row 0, with the filler just
        // behind it.
        QTest::newRow("33") << 33 << 33 << QPoint(1, 1) << QPoint(32, 0) << 2;
        QTest::newRow("64") << 64 << 64 << QPoint(32, 1) << QPoint(32, 0) << 2;
        QTest::newRow("100") << 100 << 100 << QPoint(4, 3) << QPoint(32, 0) << 4;
        QTest::newRow("300 is clamped to 128") << 300 << 128 << QPoint(32, 3) << QPoint(32, 0) << 4;
        QTest::newRow("negative is none") << -5 << 0 << QPoint(0, 0) << QPoint(1, 0) << 1;
    }

    void groupLayout()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(QPoint, all);
        QFETCH(QPoint, filler);
        QFETCH(int, rows);

        CCheckGroupWidget group;
        QByteArray m(qMax(count, 128), '\1');
        group.initData(count, m.data());
        QCOMPARE(group.channelCount(), shown);
        QCOMPARE(gridPos(group, group.allButton()), all);
        QCOMPARE(gridPos(group, group.filler()), filler);
        // The scale is applied to the height of all rows together and the result is cut once, so
        // cutting row by row could give a different height.
        QCOMPARE(group.height(), int(25 * rows * CMainIni::GetGuiScale()));
        if (shown > 0)
            QCOMPARE(gridPos(group, group.channelButton(shown - 1)), QPoint((shown - 1) % 32, (shown - 1) / 32));
        // One past the last channel gives null only because this group is new. After a load of
        // fewer channels the hidden buttons are still returned, as groupTicksAndAll shows.
        QVERIFY(!group.channelButton(shown));
        // Never more than 128 bytes are written.
        QCOMPARE(power(group), QByteArray(shown, '\1') + QByteArray(128 - shown, '\0') + QByteArray(72, '\x7f'));
    }

    // An item made by appendItem keeps its two numbers and its tick as one text under
    // Qt::UserRole, and its icon repeats the tick: a ticked item with 5 and 0 reads "5:0:1". The
    // item with -100 twice serves as the all item.
    void comboItems()
    {
        CCheckCombox box;
        box.appendItem(QStringLiteral("All"), false, -100, -100);
        box.appendItem(QStringLiteral("Camera 1"), true, 5, 0);
        // This number does not fit in 32 bits, so narrowing it on the way into the text would
        // show.
        box.appendItem(QStringLiteral("Camera 2"), false, 123456789012L, 7);
        QCOMPARE(box.itemData(0, Qt::UserRole).toString(), QStringLiteral("-100:-100:0"));
        QCOMPARE(box.itemData(1, Qt::UserRole).toString(), QStringLiteral("5:0:1"));
        QCOMPARE(box.itemData(2, Qt::UserRole).toString(), QStringLiteral("123456789012:7:0"));
        const QImage check = QIcon(CStyleManager::styleDir() + "/icons/check.png").pixmap(16).toImage();
        const QImage uncheck = QIcon(CStyleManager::styleDir() + "/icons/uncheck.png").pixmap(16).toImage();
        // If neither image loaded, both would be empty and equal, and the icon checks that follow
        // would prove nothing.
        QVERIFY(check != uncheck);
        QCOMPARE(box.itemIcon(1).pixmap(16).toImage(), check);
        QCOMPARE(box.itemIcon(0).pixmap(16).toImage(), uncheck);

        // An ordinary item toggles alone.
        box.updateIndexStatus(2);
        QCOMPARE(box.itemData(2, Qt::UserRole).toString(), QStringLiteral("123456789012:7:1"));
        QVERIFY(!box.isItemChecked(0));
        QCOMPARE(box.itemIcon(2).pixmap(16).toImage(), check);

        // The all item carries its tick to the others and says so.
        QSignalSpy spy(&box, &CCheckCombox::checkedStateChange);
        box.updateIndexStatus(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(box.isItemChecked(i));
        // Items 1 and 2 were already ticked before the first call, so it is this one, clearing all
        // three, that proves the tick is carried over.
        box.updateIndexStatus(0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!box.isItemChecked(i));

        // Setting ticks directly: bad indices do nothing, the all item changes alone.
        box.onSetCheckedState(-1, true);
        box.onSetCheckedState(3, true);
        box.onSetCheckedState(0, true);
        QCOMPARE(box.itemData(0, Qt::UserRole).toString(), QStringLiteral("-100:-100:1"));
        QVERIFY(!box.isItemChecked(1));
        QVERIFY(!box.isItemChecked(2));
        // These are the two signals of the updateIndexStatus(0) calls; onSetCheckedState added
        // none.
        QCOMPARE(spy.count(), 2);

        // Items not made by appendItem and indices out of range are left alone.
        box.addItem(QStringLiteral("plain"));
        box.updateIndexStatus(3);
        box.updateIndexStatus(99);
        QVERIFY(!box.itemData(3, Qt::UserRole).isValid());
    }

    // Separates the icon area at the left edge, which toggles ticks, from the text, which selects
    // an item and closes the popup. The steps build on each other: everything is unticked when the
    // popup opens, and the tick given to item 2 there is checked again at the end.
    void comboClicks()
    {
        CCheckCombox box;
        box.resize(200, 24);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, kWaitMs));
        // An empty box ignores the icon area.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 12));
        QVERIFY(!box.view()->isVisible());

        box.appendItem(QStringLiteral("All"), false, -100, -100);
        box.appendItem(QStringLiteral("Camera 1"), false, 1, 0);
        box.appendItem(QStringLiteral("Camera 2"), false, 1, 1);
        box.setCurrentIndex(0);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 12));
        QVERIFY(!box.view()->isVisible());
        for (int i = 0; i < 3; ++i)
            QVERIFY(box.isItemChecked(i));
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 12));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!box.isItemChecked(i));
        // Any button pressed in the icon area toggles; none opens the popup there.
        QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(3, 12));
        QVERIFY(!box.view()->isVisible());
        QVERIFY(box.isItemChecked(2));
        QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(3, 12));
        QVERIFY(!box.isItemChecked(2));

        // In the open popup the icon toggles one item and the popup stays; the text closes it.
        box.showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(box.view()->isVisible(), 5000);
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QAbstractItemView* view = box.view();
        const QRect itemRect = view->visualRect(box.model()->index(2, 0));
        // The x comes from the box and the y from the row, which together give a screen point in
        // the icon column of row 2.
        const QPoint iconGlobal(box.mapToGlobal(QPoint(3, 0)).x(), view->viewport()->mapToGlobal(itemRect.center()).y());
        // The real cursor has to arrive too, not just the click: the hidePopup calls at the end
        // show that the box goes by the cursor's position.
        QCursor::setPos(iconGlobal);
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), iconGlobal, 5000);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->mapFromGlobal(iconGlobal));
        QVERIFY(box.isItemChecked(2));
        QVERIFY(!box.isItemChecked(1));
        QVERIFY(!box.isItemChecked(0));
        QVERIFY(view->isVisible());
        QCOMPARE(box.currentIndex(), 2);

        QTest::qWait(QApplication::doubleClickInterval() + 100); // not a double click
        const QRect textRect = view->visualRect(box.model()->index(1, 0));
        const QPoint textGlobal = view->viewport()->mapToGlobal(QPoint(view->viewport()->width() - 10, textRect.center().y()));
        QCursor::setPos(textGlobal);
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), textGlobal, 5000);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->mapFromGlobal(textGlobal));
        QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), 5000);
        QVERIFY(!box.isItemChecked(1));
        QCOMPARE(box.currentIndex(), 1);

        // The icon column keeps the popup open even when no row is current; the text closes it.
        box.showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 5000);
        // With no current row in the view, the cursor position alone has to keep the popup open.
        view->setCurrentIndex(QModelIndex());
        QCursor::setPos(iconGlobal);
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), iconGlobal, 5000);
        // No click is sent here. Over the icon column the call leaves the popup open and changes
        // neither the current index nor the ticks; the same call closes it once the cursor is over
        // the text.
        box.hidePopup();
        QVERIFY(view->isVisible());
        QCOMPARE(box.currentIndex(), 1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(box.isItemChecked(i), i == 2);
        QCursor::setPos(textGlobal);
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), textGlobal, 5000);
        box.hidePopup();
        QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), 5000);
    }

    // The label follows the slider, and a value above the range is cut to it, so 150 shows as 100.
    // The step down goes to the inner slider directly, which shows that the label also follows
    // changes made without the wrapper's setValue: 100 less 5 is 95.
    void sliderLabel()
    {
        CSliderWithLabel slider;
        QCOMPARE(slider.label()->text(), QStringLiteral("0"));
        QCOMPARE(slider.value(), 0);
        slider.setRange(0, 100);
        slider.setValue(50);
        QCOMPARE(slider.label()->text(), QStringLiteral("50"));
        QCOMPARE(slider.value(), 50);
        slider.setValue(150);
        QCOMPARE(slider.label()->text(), QStringLiteral("100"));
        slider.setSingleStep(5);
        slider.slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(slider.label()->text(), QStringLiteral("95"));
    }
};

KESTO_TEST(TestCheckWidgets)
#include "tst_checkgroupwidget.moc"
