/*
 * Drives a drawer box by mouse presses and direct calls, and checks which sections are open, which
 * item is current and what the signals carried. Apart from the title colour test, which paints a
 * lone item, the tests each build their own Fixture, so no box state passes from one to the next.
 * Its press() acts on an item, open() turns the sections into a string of digits, and four spies
 * record the signals. Where earlier steps have already signalled, clearSpies() has to run before
 * position 0 of a spy is read.
 */
#include "testregistry.h"
#include "operatorinput.h"

#include "widgets/cdrawerbox.h"
#include "widgets/cdrawerboxitem.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// QSignalSpy keeps signal arguments as QVariant, so the pointer type must be known to the
// meta-type system before itemArg() can take it out again.
Q_DECLARE_METATYPE(CDrawerBoxItem*)

class TestDrawerBox : public QObject
{
    Q_OBJECT

    // A shown box with items X, Y and Z, each with a section, and spies on the four signals.
    struct Fixture {
        // Must stay the first member: members are initialised in declaration order and the spies
        // below take box.get(). Destruction runs in reverse, so the spies go before the box.
        std::unique_ptr<CDrawerBox> box{new CDrawerBox};
        QList<CDrawerBoxItem*> items;
        // Guarded pointers, so that a section deleted along the way reads as null in open() and is
        // not dereferenced.
        QList<QPointer<QLabel>> sections;
        // Both signal names are overloaded for item and index; qOverload picks the one each spy
        // listens to.
        QSignalSpy changingItem{box.get(), qOverload<CDrawerBoxItem*>(&CDrawerBox::currentItemChanging)};
        QSignalSpy changingIndex{box.get(), qOverload<int>(&CDrawerBox::currentItemChanging)};
        QSignalSpy changedItem{box.get(), qOverload<CDrawerBoxItem*>(&CDrawerBox::currentItemChanged)};
        QSignalSpy changedIndex{box.get(), qOverload<int>(&CDrawerBox::currentItemChanged)};

        Fixture()
        {
            // Items and sections are filled in step, so the same index in both lists names a pair:
            // items[1] is "Y" and sections[1] shows "YYY".
            for (const char* name : {"X", "Y", "Z"}) {
                auto* section = new QLabel(QString::fromLatin1(name).repeated(3));
                sections << section;
                items << box->addItem(QString::fromLatin1(name), section);
            }
            box->resize(200, 300);
            box->show();
        }
        // Presses an item where the box shows it.
        void press(CDrawerBoxItem* item, Qt::MouseButton button = Qt::LeftButton)
        {
            // Comparing the returned widget proves that the press landed on the item itself. A
            // failed comparison leaves only this helper: the test is marked as failed, but its
            // remaining lines still run.
            QCOMPARE(KestoTest::pressAt(item, QPoint(5, 5), button), static_cast<QWidget*>(item));
            KestoTest::pressAt(item, QPoint(5, 5), button, true);
        }
        // Which sections are shown, as a string such as "010".
        QString open() const
        {
            QString result;
            // isVisibleTo() asks about visibility relative to the box, so the result does not
            // depend on the box's own window being shown. A deleted section counts as 0.
            for (const auto& s : sections)
                result += (s && s->isVisibleTo(box.get())) ? QLatin1Char('1') : QLatin1Char('0');
            return result;
        }
        void clearSpies()
        {
            changingItem.clear();
            changingIndex.clear();
            changedItem.clear();
            changedIndex.clear();
        }
    };

    // The first at() picks the emission, the second its only argument. The index must be below the
    // spy's count, as QList::at() does no recovery for a missing entry.
    static CDrawerBoxItem* itemArg(const QSignalSpy& spy, int i) { return spy.at(i).at(0).value<CDrawerBoxItem*>(); }

private slots:
    // Runs once before the tests, so the type is registered by the time the first Fixture creates
    // its spies.
    void initTestCase() { qRegisterMetaType<CDrawerBoxItem*>(); }

    void pressingOpensOneSectionAndSignals()
    {
        Fixture f;
        QCOMPARE(f.open(), QStringLiteral("000"));
        QCOMPARE(f.box->currentIndex(), -1);
        QCOMPARE(f.box->sizeHint(), QSize(200, 200));
        QCOMPARE(f.items[0]->objectName(), QStringLiteral("DrawerBoxItem"));

        f.press(f.items[1]);
        QCOMPARE(f.open(), QStringLiteral("010"));
        QCOMPARE(f.changingItem.count(), 1);
        // The changing signals carry the item being left, here none, so null and -1; the changed
        // signals carry the item arrived at, here index 1.
        QVERIFY(!itemArg(f.changingItem, 0));
        QCOMPARE(f.changingIndex.at(0).at(0).toInt(), -1);
        QVERIFY(itemArg(f.changedItem, 0) == f.items[1]);
        QCOMPARE(f.changedIndex.at(0).at(0).toInt(), 1);
        QVERIFY(f.items[1]->isChecked());

        f.clearSpies();
        f.press(f.items[2]);
        QCOMPARE(f.open(), QStringLiteral("001"));
        // Going from Y to Z shows both sides of the pair: changing reports index 1, changed
        // reports index 2.
        QVERIFY(itemArg(f.changingItem, 0) == f.items[1]);
        QCOMPARE(f.changingIndex.at(0).at(0).toInt(), 1);
        QVERIFY(itemArg(f.changedItem, 0) == f.items[2]);
        QCOMPARE(f.changedIndex.at(0).at(0).toInt(), 2);
        QVERIFY(!f.items[1]->isChecked());

        // The current item again: all four signals, the section stays open.
        f.clearSpies();
        f.press(f.items[2]);
        QCOMPARE(f.open(), QStringLiteral("001"));
        QCOMPARE(f.changingItem.count() + f.changingIndex.count() + f.changedItem.count() + f.changedIndex.count(), 4);
    }

    void rightPressDoesNothing()
    {
        Fixture f;
        f.press(f.items[0], Qt::RightButton);
        QCOMPARE(f.open(), QStringLiteral("000"));
        QCOMPARE(f.changedItem.count(), 0);
        QVERIFY(!f.items[0]->isChecked());
    }

    void itemWithoutSectionStillBecomesCurrent()
    {
        Fixture f;
        // Appended after X, Y and Z, hence index 3 in the checks below.
        CDrawerBoxItem* bare = f.box->addItem(QStringLiteral("bare"), nullptr);
        f.press(f.items[0]);
        f.clearSpies();
        f.press(bare);
        // X's section closes although the new current item has none to open in its place.
        QCOMPARE(f.open(), QStringLiteral("000"));
        QVERIFY(bare->isChecked());
        QCOMPARE(f.box->currentIndex(), 3);
        QCOMPARE(f.changedIndex.at(0).at(0).toInt(), 3);
    }

    void sectionsStayPairedAfterRemoval()
    {
        Fixture f;
        QPointer<CDrawerBoxItem> x = f.items[0];
        f.box->removeItem(f.items[0]);
        // The guarded pointer being null right after the call shows that removal deletes the item
        // at once, without waiting for the event loop.
        QVERIFY(!x);
        QVERIFY(f.sections[0]); // the caller's to dispose of
        QVERIFY(f.sections[0]->parentWidget() == f.box.get());
        f.press(f.items[1]);
        // X's section is still a child of the box, so its digit is cut off and only Y and Z are
        // compared. Their indexes have moved down by one, to 0 and 1.
        QCOMPARE(f.open().mid(1), QStringLiteral("10"));
        QCOMPARE(f.box->currentIndex(), 0);
        f.press(f.items[2]);
        QCOMPARE(f.open().mid(1), QStringLiteral("01"));
        QCOMPARE(f.box->currentIndex(), 1);
    }

    void removingCurrentClearsIt()
    {
        Fixture f;
        f.press(f.items[1]);
        f.box->removeItem(f.items[1]);
        QCOMPARE(f.box->currentIndex(), -1);
        f.clearSpies();
        f.press(f.items[0]);
        // The removed item must not be reported as the one being left: the next change starts from
        // null and -1, as in a fresh box.
        QVERIFY(!itemArg(f.changingItem, 0));
        QCOMPARE(f.changingIndex.at(0).at(0).toInt(), -1);
        QCOMPARE(f.box->currentIndex(), 0);
    }

    void indexSlot_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("signalCount");
        QTest::addColumn<int>("current");
        // Each row starts with Y current, that is "010" and index 1. A negative index closes the
        // section, yet Y stays the current item.
        QTest::newRow("negative closes without signals") << -1 << "000" << 0 << 1;
        QTest::newRow("valid opens") << 2 << "001" << 4 << 2;
        // With three items the last valid index is 2, so 3 is the nearest value that has to be
        // refused.
        QTest::newRow("past the end ignored") << 3 << "010" << 0 << 1;
        QTest::newRow("far past the end ignored") << 1000 << "010" << 0 << 1;
    }

    void indexSlot()
    {
        QFETCH(int, index);
        QFETCH(QString, open);
        QFETCH(int, signalCount);
        QFETCH(int, current);
        Fixture f;
        f.box->setCurrentItem(1);
        // Making Y current has signalled too; without this the counts below would include those
        // signals.
        f.clearSpies();
        f.box->setCurrentItem(index);
        QCOMPARE(f.open(), open);
        QCOMPARE(f.changingItem.count() + f.changingIndex.count() + f.changedItem.count() + f.changedIndex.count(),
                 signalCount);
        QCOMPARE(f.box->currentIndex(), current);
    }

    void multiSelectionTogglesEachSection()
    {
        Fixture f;
        f.box->setMultiSelectionEnable(true);
        f.press(f.items[0]);
        f.press(f.items[1]);
        QCOMPARE(f.open(), QStringLiteral("110"));
        // A second press closes X's section and leaves Y's open, whereas in single selection a
        // repeated press keeps the section open.
        f.press(f.items[0]);
        QCOMPARE(f.open(), QStringLiteral("010"));
        // In this mode presses neither emit the item signals nor set a current index, and a
        // negative index closes nothing.
        QCOMPARE(f.changingItem.count() + f.changedItem.count(), 0);
        QCOMPARE(f.box->currentIndex(), -1);
        f.box->setCurrentItem(-1);
        QCOMPARE(f.open(), QStringLiteral("010"));
    }

    // Each item stands directly above its section in the layout; the section stretches vertically
    // and starts hidden; the title bar is 25 px high at scale 1.
    void layoutPairsItemAndSection()
    {
        Fixture f;
        QLayout* layout = f.box->layout();
        QCOMPARE(layout->count(), 6);
        for (int i = 0; i < 3; ++i) {
            // Pair i takes layout positions 2i and 2i + 1, so Z (i = 2) is at 4 with its section
            // at 5, six entries in all.
            QVERIFY(layout->itemAt(2 * i)->widget() == f.items[i]);
            QVERIFY(layout->itemAt(2 * i + 1)->widget() == f.sections[i]);
            QCOMPARE(f.sections[i]->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(f.sections[i]->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        }
        QCOMPARE(f.items[0]->height(), 25);
        QCOMPARE(f.box->objectName(), QStringLiteral("CDrawerBox"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->alignment(), Qt::Alignment(Qt::AlignTop));
    }

    // An item already in the box is not added a second time (it would stand twice in the list and
    // shift every later position); an item of no box, or none, never becomes current.
    void foreignAndRepeatedItemsIgnored()
    {
        Fixture f;
        // The item is already in the box, so both the item count and the layout must stay as they
        // were.
        f.box->addItem(f.items[1]);
        QCOMPARE(f.box->count(), 3);
        QCOMPARE(f.box->layout()->count(), 6);
        CDrawerBoxItem stray(QStringLiteral("stray"), nullptr);
        f.box->setCurrentItem(&stray);
        f.box->setCurrentItem(static_cast<CDrawerBoxItem*>(nullptr));
        QCOMPARE(f.changingItem.count() + f.changedItem.count(), 0);
        QCOMPARE(f.box->currentIndex(), -1);
        QVERIFY(!stray.isChecked());
        // An existing item with its own section is taken in like one made by the box.
        auto* label = new QLabel(QStringLiteral("own"));
        auto* own = new CDrawerBoxItem(QStringLiteral("own"), label);
        f.box->addItem(own);
        QCOMPARE(f.box->count(), 4);
        QVERIFY(label->isHidden());
        f.press(own);
        QVERIFY(label->isVisibleTo(f.box.get()));
        QCOMPARE(f.changedIndex.at(0).at(0).toInt(), 3);
    }

    void textAlignmentAppliesToLaterItems()
    {
        Fixture f;
        f.box->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        CDrawerBoxItem* later = f.box->addItem(QStringLiteral("later"), new QLabel);
        // Items made before the call keep their centred text; the new alignment reaches only those
        // added afterwards.
        QCOMPARE(f.items[0]->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(later->alignment(), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }

    // The title is written in the palette's button text colour, not in the bar's outline colour
    // (which would leave it nearly invisible on the bar's own shade).
    void titleInButtonTextColour()
    {
        CDrawerBoxItem item(QStringLiteral("WWWWWWWW"), nullptr);
        QPalette palette = item.palette();
        // An even grey for the bar and pure red for the text, so that red pixels in the grabbed
        // image can only come from the title.
        palette.setColor(QPalette::Button, QColor(60, 60, 60));
        palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        item.setPalette(palette);
        QFont font = item.font();
        // Large bold letters give enough fully covered pixels; thin strokes would mostly be
        // blended at their edges.
        font.setPixelSize(20);
        font.setBold(true);
        item.setFont(font);
        item.resize(300, 25);
        const QImage image = item.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Edge pixels count only when mostly text: three quarters red over this grey gives
                // about (206, 15, 15) and passes, half gives about (158, 30, 30) and does not.
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
    }
};

KESTO_TEST(TestDrawerBox)
#include "tst_drawerbox.moc"
