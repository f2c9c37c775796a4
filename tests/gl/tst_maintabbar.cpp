#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "shell/cmaintab.h"
#include "shell/cmaintabbar.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace KestoTest;

class TestMainTabBar : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    int m_nQuestions = 0;
    int m_nAnswer = 0;

    // Every open tab is in exactly one list, hidden tabs are hidden widgets, the menu button shows
    // exactly when a tab is hidden, and each visible tab counts one function-button width.
    static void checkInvariants(CMainTabBar* bar)
    {
        const QList<int> visible = bar->visibleTabIds();
        const QList<int> hidden = bar->hiddenTabIds();
        QCOMPARE(visible.size() + hidden.size(), bar->tabCount());
        for (int id : visible) {
            QVERIFY(bar->hasTab(id));
            QVERIFY(!hidden.contains(id));
            QVERIFY(!bar->tab(id)->isHidden());
        }
        for (int id : hidden) {
            QVERIFY(bar->hasTab(id));
            QVERIFY(bar->tab(id)->isHidden());
        }
        QCOMPARE(bar->hiddenTabsButton()->isHidden(), hidden.isEmpty());
        QCOMPARE(bar->usedWidth(), visible.size() * CMainIni::currentMainTabBarFunctionButtonSize());
    }

    struct Fixture {
        QWidget window;
        CMainTabBar* bar;
        Fixture() : bar(new CMainTabBar(&window)) {}
    };

    // A shown bar wide enough for `fit` tabs, holding home (0) and the closable tabs in `ids`, added
    // in that order.
    static void fill(Fixture& f, const QList<int>& ids)
    {
        f.bar->addTab("Home", QIcon(), false, nullptr, 0);
        for (int id : ids)
            f.bar->addTab(QString("F%1").arg(id), QIcon(), true, nullptr, id);
    }
    // Shows the bar at a width that leaves `fit` tabs visible: a tab is shown while the width used
    // before it is less than the available width.
    static void showWithRoom(Fixture& f, int fit)
    {
        f.window.resize(2000, 100);
        f.bar->resize(f.bar->reservedWidth() + fit * CMainIni::currentMainTabBarFunctionButtonSize() - 50, 80);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window, kWaitMs));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        CSeams::get().ask = [this](const CQuestion&) {
            ++m_nQuestions;
            return m_nAnswer;
        };
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::ask);
        m_site.stop();
        CAppVersionInfo::Uninstance();
        CGlobalData::UnInstance();
    }

    void wrapsLongNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("iconSize");
        QTest::newRow("two words") << "Record Settings" << "Record\n Settings" << 35;
        QTest::newRow("exactly 14, narrow") << "Iiiiiii iiiiii" << "Iiiiiii iiiiii"
                                            << CMainIni::currentMainTabBarFunctionButtonIconSize();
        QTest::newRow("short but wider than a tab") << "WWWWWWW WWW" << "WWWWWWW\n WWW" << 35;
        QTest::newRow("space only before index 5") << "Tour ConfigurationX" << "Tour ConfigurationX"
                                                   << CMainIni::currentMainTabBarFunctionButtonIconSize();
        QTest::newRow("short") << "Log" << "Log" << CMainIni::currentMainTabBarFunctionButtonIconSize();
        QTest::newRow("15, first space at index 5") << "Iiiii iiiiiiiii" << "Iiiii\n iiiiiiiii" << 35;
        QTest::newRow("15, first space at index 4") << "Iiii iiiiiiiiii" << "Iiii iiiiiiiiii"
                                                    << CMainIni::currentMainTabBarFunctionButtonIconSize();
    }
    void wrapsLongNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(int, iconSize);
        Fixture f;
        const int id = f.bar->addTab(name, QIcon(), true, nullptr, 7);
        QCOMPARE(id, 7);
        QCOMPARE(f.bar->tab(7)->button()->text(), shown);
        QCOMPARE(f.bar->tab(7)->button()->iconSize(), QSize(iconSize, iconSize));
    }

    // A drop is taken unless it carries "id" text or one of the channel formats; one that does not
    // come from a tab is only accepted.
    void dropRules_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain text") << "text/plain" << QByteArray("x") << true;
        QTest::newRow("empty id") << "id" << QByteArray("\0z", 2) << true;
        QTest::newRow("id with text") << "id" << QByteArray("3") << false;
        QTest::newRow("item rows") << "application/x-qabstractitemmodeldatalist" << QByteArray() << false;
        QTest::newRow("record channel") << "recordChannel_id" << QByteArray() << false;
        QTest::newRow("live channel") << "realplayChannel_id" << QByteArray() << false;
        QTest::newRow("window exchange") << "exchangeChannel_id" << QByteArray() << false;
    }
    void dropRules()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        struct DropBar : CMainTabBar {
            using CMainTabBar::CMainTabBar;
            using CMainTabBar::dragEnterEvent;
            using CMainTabBar::dropEvent;
        };
        QWidget window;
        DropBar bar(&window);
        QVERIFY(!bar.acceptDrops());
        QSignalSpy dropped(&bar, &CMainTabBar::dropWidget);
        QMimeData data;
        data.setData(format, bytes);
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        bar.dragEnterEvent(&enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        const Qt::DropAction proposed = drop.dropAction();
        bar.dropEvent(&drop);
        QCOMPARE(drop.isAccepted(), accepted);
        QCOMPARE(drop.dropAction(), proposed);
        QCOMPARE(dropped.size(), 0);
        QVERIFY(!bar.isDropOnMine());
    }

    // Before the bar is shown every tab counts as visible; the first resize moves the oldest
    // closable tabs (rightmost) into the menu, and widening brings the most recently hidden back.
    void resizeMovesTabsBetweenLists()
    {
        Fixture f;
        fill(f, {6, 7, 8, 9, 12});
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 12, 9, 8, 7, 6}));
        QVERIFY(f.bar->hiddenTabIds().isEmpty());

        showWithRoom(f, 3);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 12, 9}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6, 7, 8}));
        checkInvariants(f.bar);

        f.bar->resize(f.bar->reservedWidth() + 5 * CMainIni::currentMainTabBarFunctionButtonSize() - 50, 80);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 12, 9, 8, 7}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6}));
        checkInvariants(f.bar);

        f.bar->resize(f.bar->reservedWidth() + 10 * CMainIni::currentMainTabBarFunctionButtonSize(), 80);
        QVERIFY(f.bar->hiddenTabIds().isEmpty());
        checkInvariants(f.bar);
    }

    // With the row full, a new tab pushes the last visible one into the menu; picking a hidden tab
    // swaps it with the last visible one.
    void addAndSelectKeepVisibleCount()
    {
        Fixture f;
        fill(f, {6, 7, 8});
        showWithRoom(f, 3);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 8, 7}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6}));

        f.bar->addTab("F9", QIcon(), true, nullptr, 9);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 9, 8}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6, 7}));
        f.bar->addTab("F10", QIcon(), true, nullptr, 10);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 10, 9}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6, 7, 8}));
        checkInvariants(f.bar);

        f.bar->setCurrentIndex(6);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 6, 10}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({7, 8, 9}));
        QVERIFY(f.bar->tab(6)->button()->isChecked());
        checkInvariants(f.bar);

        // An existing id adds nothing and only selects.
        const int before = f.bar->tabCount();
        QCOMPARE(f.bar->addTab("again", QIcon(), true, nullptr, 10), 10);
        QCOMPARE(f.bar->tabCount(), before);
        QVERIFY(f.bar->tab(10)->button()->isChecked());
        QCOMPARE(f.bar->tab(10)->button()->text(), QString("F10"));
    }

    // The menu button lists the hidden tabs in the order they were pushed out, from its bottom-left
    // corner moved left by 40 x scale; clicking an entry brings that tab into the row as the current
    // tab (the last visible one goes into the menu) and asks for its page.
    void hiddenTabPickedFromTheMenu()
    {
        Fixture f;
        fill(f, {6, 7, 8, 9});
        showWithRoom(f, 3);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 9, 8}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6, 7}));
        QSignalSpy selected(f.bar, &CMainTabBar::selectedFunction);
        QToolButton* button = f.bar->hiddenTabsButton();
        QVERIFY(button->isVisible());
        const QPoint corner = button->mapToGlobal(button->rect().bottomLeft());
        const QPoint expectedAt(corner.x() - int(40 * CMainIni::GetGuiScale()), corner.y());

        QStringList offered;
        QPoint shownAt;
        bool picked = false;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) {
                if (waited.elapsed() > 5000)
                    poll.stop();
                return;
            }
            poll.stop();
            shownAt = menu->pos();
            QAction* entry = nullptr;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == QStringLiteral("F6"))
                    entry = action;
            }
            if (!entry) {
                menu->close();
                return;
            }
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            picked = true;
        });
        poll.start(10);
        QTest::mouseClick(button, Qt::LeftButton); // returns when the menu has closed
        QVERIFY(picked);
        QCOMPARE(offered, QStringList({"F6", "F7"}));
        QCOMPARE(shownAt, expectedAt);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 6, 9}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({7, 8}));
        QVERIFY(f.bar->tab(6)->button()->isChecked());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 6);
        checkInvariants(f.bar);
    }

    void closeKeepsListsConsistent()
    {
        Fixture f;
        fill(f, {6, 7, 8, 9});
        showWithRoom(f, 3);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 9, 8}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6, 7}));
        QSignalSpy selected(f.bar, &CMainTabBar::selectedFunction);

        // A visible tab closes: the most recently hidden one comes back.
        f.bar->closeTab(8, false);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 9, 7}));
        QCOMPARE(f.bar->hiddenTabIds(), QList<int>({6}));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 0);
        checkInvariants(f.bar);

        // A tab only in the menu closes: it leaves the menu, the row stays as it is.
        f.bar->closeTab(6, false);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 9, 7}));
        QVERIFY(f.bar->hiddenTabIds().isEmpty());
        QVERIFY(!f.bar->hasTab(6));
        QVERIFY(f.bar->tab(7)->isVisible());
        checkInvariants(f.bar);

        // Nothing hidden: the row shrinks.
        f.bar->closeTab(9, false);
        QCOMPARE(f.bar->visibleTabIds(), QList<int>({0, 7}));
        checkInvariants(f.bar);

        // Unknown ids and buttons are ignored.
        f.bar->closeTab(42, false);
        f.bar->onClosed(nullptr);
        QCOMPARE(f.bar->tabCount(), 2);

        // The close button of a tab closes that tab.
        f.bar->tab(7)->closeButton()->click();
        QVERIFY(!f.bar->hasTab(7));
        checkInvariants(f.bar);

        // The last tab: tabIsEmpty and no selection.
        QSignalSpy empty(f.bar, &CMainTabBar::tabIsEmpty);
        selected.clear();
        f.bar->closeTab(0, false);
        QCOMPARE(empty.size(), 1);
        QCOMPARE(selected.size(), 0);
        QCOMPARE(f.bar->tabCount(), 0);
        checkInvariants(f.bar);

        // A closed tab can be opened again.
        f.bar->addTab("F8", QIcon(), true, nullptr, 8);
        QVERIFY(f.bar->hasTab(8));
        checkInvariants(f.bar);
    }

    // The counter falls with each closed tab; an automatic id never lands on a tab that exists.
    void automaticIdsStayDistinct()
    {
        Fixture f;
        QCOMPARE(f.bar->addTab("a"), 0);
        QCOMPARE(f.bar->addTab("b", QIcon(), true), 1);
        QCOMPARE(f.bar->addTab("c", QIcon(), true), 2);
        f.bar->closeTab(1, false);
        const int id = f.bar->addTab("d", QIcon(), true);
        QCOMPARE(id, 3);
        QCOMPARE(f.bar->tabCount(), 3);
        QCOMPARE(f.bar->tab(id)->button()->text(), QString("d"));
        QCOMPARE(f.bar->tab(2)->button()->text(), QString("c"));
    }

    // A skin change asks; "Yes" ends the event loop with 799, anything else keeps the new name for
    // the next start; the current skin neither asks nor restarts.
    void skinChangeRestarts()
    {
        Fixture f;
        const QString original = CMainIni::currentThemeName();
        m_nQuestions = 0;
        f.bar->onSelectSkin(original);
        QCOMPARE(m_nQuestions, 0);

        m_nAnswer = 1;
        f.bar->onSelectSkin("other");
        QCOMPARE(m_nQuestions, 1);
        QCOMPARE(CMainIni::currentThemeName(), QString("other"));

        m_nAnswer = 0;
        CFuncWidgetManager::Instance()->SetRealPlayWidgetShowed(1, true);
        QTimer::singleShot(0, f.bar, [&] { f.bar->onSelectSkin("third"); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(-5); });
        QCOMPARE(QCoreApplication::exec(), 799);
        QCOMPARE(m_nQuestions, 2);
        QVERIFY(CGlobalData::Instance()->IsRealWingetShowed(1));
        CFuncWidgetManager::Instance()->SetRealPlayWidgetShowed(1, false);
        CMainIni::setThemeName(original);
    }

    void skinMenuOffersSkinsOnly()
    {
        QDir skins(m_site.dir.path());
        QVERIFY(skins.mkpath("skin/default"));
        QVERIFY(skins.mkpath("skin/default_1.5"));
        QVERIFY(skins.mkpath("skin/dark"));
        Fixture f;
        std::unique_ptr<QMenu> menu(f.bar->createSkinMenu());
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->text();
        names.sort();
        QCOMPARE(names, QStringList({"dark", "default"}));
        for (QAction* action : menu->actions())
            QCOMPARE(action->isChecked(), action->text() == CMainIni::currentThemeName());
    }
};

KESTO_TEST(TestMainTabBar)
#include "tst_maintabbar.moc"
