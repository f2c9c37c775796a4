/*
 * Exercises the registry that builds, keeps and hands out pages by numeric id, together with the
 * rights, live-view flags, tray menu and snapshot review it looks after. One client site is
 * started for the whole class, while tests that need a clean registry replace the single instance
 * through fresh(), because pages and flags would otherwise carry over. Page factories are static
 * and survive that replacement, so the stubs set at the start serve every test until cleanup. The
 * rights test changes the logged-in user and ends with the administrator logged in again.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cappfolder.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include "models/csearchdevicethread.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace KestoTest;

namespace {

// Stands in for the page of a subsystem in these tests; it records the play-window base it got.
class StubPage : public QWidget
{
public:
    // Has no Q_OBJECT, so qobject_cast could not tell it from a plain QWidget; oneInstancePerId
    // uses static_cast instead, which is valid only for ids in kStubIds.
    explicit StubPage(int firstWnd) : firstWnd(firstWnd) {}
    int firstWnd;
};

// Ids 15 and 45 must stay out of this list: builtPagesHaveTheirClass checks the class of the real
// page, which a stub would not have.
const int kStubIds[] = {2, 3, 4, 5, 7, 12, 13};

// Gives false when the file cannot be opened or fewer than the 4 bytes are accepted. The file is
// closed, and so written out, when the QFile goes out of scope.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("jpeg") == 4;
}

} // namespace

class TestFuncWidgetManager : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_bridge = nullptr;

    // Pointers to the previous registry must not be used after this call, which is why
    // liveViewFlags assigns its variable again.
    static CFuncWidgetManager* fresh()
    {
        CFuncWidgetManager::Uninstance();
        return CFuncWidgetManager::Instance();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_bridge = m_site.logic;
        // The factory receives the id it is asked to build for, so one lambda serves all the ids
        // and each stub keeps the window base of its own id.
        for (int id : kStubIds)
            CFuncWidgetManager::setPageFactory(
                id, [](int functionId) { return new StubPage(CFuncWidgetManager::firstPlayWindow(functionId)); });
    }

    void cleanupTestCase()
    {
        m_site.stop();
        // The factories and the review hook are static and would outlive this class, so each is
        // cleared here; a null factory counts as none.
        for (int id : kStubIds)
            CFuncWidgetManager::setPageFactory(id, nullptr);
        CFunctionPages::s_fnReviewCapture = nullptr;
    }

    // An empty class name means the id has no page, and -1 means no right is required. The two are
    // independent: id 1 has no page but needs right 0, while id 10 has a page and needs no right.
    void table_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("right");
        QTest::newRow("home") << 0 << "" << -1;
        QTest::newRow("monitor button") << 1 << "" << 0;
        QTest::newRow("live view 1") << 2 << "CRealPlayWidget" << 0;
        QTest::newRow("live view 4") << 5 << "CRealPlayWidget" << 0;
        QTest::newRow("device manager") << 6 << "CDeviceManagerWidget" << 4;
        QTest::newRow("playback") << 7 << "CPlaybackWidget" << 1;
        QTest::newRow("record settings") << 8 << "CRecordSettings" << 9;
        QTest::newRow("log") << 9 << "CLogInfoWidget" << 5;
        QTest::newRow("tour config") << 10 << "CTourInfoList" << -1;
        QTest::newRow("system config") << 11 << "CSystemConfigWidget" << 8;
        QTest::newRow("alarm info") << 12 << "CAlarmInfoWidget" << -1;
        QTest::newRow("device config") << 13 << "CDeviceConfigWidget" << 3;
        QTest::newRow("alarm config") << 14 << "CAlarmConfigWidget" << 6;
        QTest::newRow("user manager") << 15 << "CUserManageWidget" << -1;
        QTest::newRow("cloud") << 16 << "CMyCloudWidget" << -1;
        // 17 and 44 are the ends of the gap between ids 16 and 45; the rows 51 and -1 below lie
        // just outside the range 0 to 50.
        QTest::newRow("no page 17") << 17 << "" << -1;
        QTest::newRow("no page 44") << 44 << "" << -1;
        QTest::newRow("alarm tip") << 45 << "CDesktopInfoTipWidget" << -1;
        QTest::newRow("backup") << 46 << "CBackupWidget" << -1;
        QTest::newRow("decoder") << 47 << "CDecCofingPanel" << -1;
        QTest::newRow("batch upgrade") << 48 << "CBatchUpgradeWidget" << -1;
        QTest::newRow("record plan") << 49 << "CRecordPlanWidget" << -1;
        QTest::newRow("map") << 50 << "CEMapWidget" << 7;
        QTest::newRow("above") << 51 << "" << -1;
        QTest::newRow("negative") << -1 << "" << -1;
    }

    void table()
    {
        QFETCH(int, id);
        QFETCH(QString, className);
        QFETCH(int, right);
        QCOMPARE(CFuncWidgetManager::pageClassName(id), className);
        QCOMPARE(CFuncWidgetManager::requiredRight(id), right);
        // Only rows without a class go on to request a page, which must be null. The others stop
        // at the name, so this test builds no real page.
        if (className.isEmpty())
            QVERIFY(!fresh()->getFuncWidget(id));
    }

    void builtPagesHaveTheirClass_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("user manager") << 15;
        QTest::newRow("alarm tip") << 45;
    }

    void builtPagesHaveTheirClass()
    {
        QFETCH(int, id);
        QWidget* page = fresh()->getFuncWidget(id);
        QVERIFY(page);
        // inherits() compares against the meta-object's class name, so a page class needs Q_OBJECT
        // to pass. The temporary byte array lives until the end of the full expression, long
        // enough for the pointer taken from it.
        QVERIFY(page->inherits(CFuncWidgetManager::pageClassName(id).toLatin1().constData()));
        QCOMPARE(page->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(page->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void unbuiltSubsystemGivesNull()
    {
        // A function whose subsystem registered no page yields null, as an unknown id does.
        const CFuncWidgetManager::PageFactory saved = CFuncWidgetManager::pageFactory(16);
        // The factory was read before being cleared so that the last line can put it back for
        // later tests. fresh() follows the clearing, so a page 16 built earlier cannot be handed
        // out in place of null.
        CFuncWidgetManager::setPageFactory(16, nullptr);
        QVERIFY(!CFuncWidgetManager::hasPageFactory(16));
        QVERIFY(!fresh()->getFuncWidget(16));
        CFuncWidgetManager::setPageFactory(16, saved);
    }

    void oneInstancePerId()
    {
        CFuncWidgetManager* registry = fresh();
        QWidget* config = registry->getFuncWidget(13);
        QVERIFY(config);
        QCOMPARE(registry->getFuncWidget(13), config);
        QVERIFY(registry->getFuncWidget(7) != config);
        // The base is tied to the id, not to the order of building: playback starts at 256, and id
        // 4, the live view with index 2, at 128.
        QCOMPARE(static_cast<StubPage*>(registry->getFuncWidget(7))->firstWnd, 256);
        QCOMPARE(static_cast<StubPage*>(registry->getFuncWidget(4))->firstWnd, 128);
        QCOMPARE(registry->getFuncWidget(4), registry->getFuncWidget(4));
    }

    void destroyedPageIsNotHandedOut()
    {
        // A page dies with a torn-off window that adopted it; the registry must not hand out the
        // dead pointer but make a new page.
        CFuncWidgetManager* registry = fresh();
        QPointer<QWidget> page = registry->getFuncWidget(13);
        auto* window = new QWidget;
        // Reparenting makes the window the owner, so deleting the window deletes the page as well;
        // the QPointer turning null proves it.
        page->setParent(window);
        delete window;
        QVERIFY(page.isNull());
        QWidget* again = registry->getFuncWidget(13);
        QVERIFY(again);
        QCOMPARE(registry->existingFuncWidget(13), again);
        QCOMPARE(registry->getFuncWidget(13), again);
    }

    void liveViewFlags()
    {
        CFuncWidgetManager* registry = fresh();
        // Live views have ids 2 to 5 and their flags are indexed from 0, so id 4 is flag 2. Asking
        // for the page is enough to set the flag.
        registry->getFuncWidget(4);
        QVERIFY(registry->IsRealPlayWidgetShowed(2));
        // Clears the flag only: the page remains in the registry, and asking for it again below
        // sets the flag once more.
        registry->resetFuncWidget(4);
        QVERIFY(!registry->IsRealPlayWidgetShowed(2));
        registry->resetFuncWidget(13); // not a live view: nothing happens, the page stays
        QVERIFY(registry->existingFuncWidget(4));
        registry->getFuncWidget(4);
        QVERIFY(registry->IsRealPlayWidgetShowed(2));

        registry = fresh();
        // Marks views 0 and 1 as taken without building a page. getUserfulFuncWidget(1) then
        // returns the lowest free index, not a page id, and marks it as taken: 2, then 3, then -1
        // when none of the four is left.
        registry->SetRealPlayWidgetShowed(0, true);
        registry->SetRealPlayWidgetShowed(1, true);
        QCOMPARE(registry->getUserfulFuncWidget(1), 2);
        QVERIFY(registry->IsRealPlayWidgetShowed(2));
        QCOMPARE(registry->getUserfulFuncWidget(1), 3);
        QCOMPARE(registry->getUserfulFuncWidget(1), -1);
        QCOMPARE(registry->getUserfulFuncWidget(2), -1);
    }

    void alarmTipMakesHiddenAlarmInfo()
    {
        CFuncWidgetManager* registry = fresh();
        QWidget* tip = registry->getFuncWidget(45);
        QVERIFY(tip);
        // Looked up with existingFuncWidget because getFuncWidget would build the page itself and
        // so hide whether the tip had made it.
        QWidget* info = registry->existingFuncWidget(12);
        QVERIFY(info);
        QVERIFY(info->isHidden());
        QCOMPARE(registry->getFuncWidget(12), info);
        QCOMPARE(registry->getFuncWidget(45), tip);
    }

    void rights_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("operatorMay");
        QTest::addColumn<QString>("asked"); // the library call the test makes, if any
        // The operator holds Playback (1) and DeviceManger (4). Pages without a right of their own
        // open for anyone without asking the library; the user manager is offered by the main
        // window to the administrator alone.
        QTest::newRow("playback") << 7 << true << "Tavu_Client_GetUserPower(1)";
        QTest::newRow("device config") << 13 << false << "Tavu_Client_GetUserPower(3)";
        QTest::newRow("record settings asks right 9") << 8 << false << "Tavu_Client_GetUserPower(9)";
        QTest::newRow("tour config") << 10 << true << "";
        QTest::newRow("alarm info") << 12 << true << "";
        QTest::newRow("user manager") << 15 << true << "";
        QTest::newRow("cloud") << 16 << true << "";
        QTest::newRow("backup") << 46 << true << "";
        QTest::newRow("decoder") << 47 << true << "";
        QTest::newRow("batch upgrade") << 48 << true << "";
        QTest::newRow("record plan") << 49 << true << "";
        QTest::newRow("home") << 0 << true << "";
        QTest::newRow("no page") << 30 << true << "";
    }

    void rights()
    {
        QFETCH(int, id);
        QFETCH(bool, operatorMay);
        QFETCH(QString, asked);
        const QString name = QStringLiteral("op%1").arg(id);
        // The rights are a bit mask, here 2 + 16 = 18. Id 7 needs right 1, whose bit is set, so it
        // opens; id 13 needs right 3, whose bit 8 is not in 18, so it is refused. The name carries
        // the id, giving each row a user of its own.
        QVERIFY(m_bridge->addUser(name, "secret", (1 << 1) | (1 << 4)) > 0);
        QCOMPARE(m_bridge->userLogin(name, "secret", 0, nullptr), 1);
        CFuncWidgetManager* registry = fresh();
        TavuTest_RecordCalls(true);
        // Taking the calls also empties the record, so whatever was noted before this point does
        // not count as a question asked by GetUserPower below.
        TavuTest_TakeCalls();
        QCOMPARE(registry->GetUserPower(id), operatorMay);
        // Only the rights questions: the bridge's own device poll may call the library meanwhile.
        const QStringList calls = TavuTest_TakeCalls().filter(QStringLiteral("Tavu_Client_GetUserPower"));
        QVERIFY2(calls == (asked.isEmpty() ? QStringList() : QStringList{asked}), qPrintable(calls.join(", ")));
        TavuTest_RecordCalls(false);

        // The administrator may open everything.
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        QVERIFY(registry->GetUserPower(id));
        QVERIFY(m_bridge->removeUser(name));
    }

    void trayMenu_data()
    {
        QTest::addColumn<bool>("alarmTips");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("alarm tip on") << true << QStringList{"Hide alarm tip", "Quit"};
        QTest::newRow("alarm tip off") << false << QStringList{"Quit"};
    }

    void trayMenu()
    {
        QFETCH(bool, alarmTips);
        QFETCH(QStringList, entries);
        const bool saved = CMainIni::isShowAlarmTips();
        CMainIni::setShowAlarmTips(alarmTips);
        CFuncWidgetManager* registry = fresh();
        // The saved setting is put back before the menu is read, so the expected entries hold only
        // if the menu is built while the instance is created.
        CMainIni::setShowAlarmTips(saved);
        QStringList texts;
        for (QAction* action : registry->trayMenu()->actions())
            texts << action->text();
        QCOMPARE(texts, entries);

        // Called in both rows, so it also has to cope with a menu that lacks the alarm tip entry.
        // The text is checked only when that entry exists, since otherwise the first action is
        // Quit.
        registry->onSetActionText("Show alarm tip");
        if (alarmTips)
            QCOMPARE(registry->trayMenu()->actions().first()->text(), QString("Show alarm tip"));
        QSignalSpy quit(registry, &CFuncWidgetManager::closeAllWidget);
        registry->trayMenu()->actions().last()->trigger();
        QCOMPARE(quit.count(), 1);
    }

    void snapshotReview()
    {
        const QString captures = m_site.dir.path() + "/captures";
        QVERIFY(QDir().mkpath(captures));
        QVERIFY(m_bridge->setCapturePath(captures) > 0);
        const QString kept = captures + "/kept.jpg";
        const QString cancelled = captures + "/cancelled.jpg";
        const QString broken = captures + "/broken.jpg";
        // Lies in the parent of the capture folder. Its review is answered 0 like that of
        // cancelled.jpg, so its location alone decides that it is kept.
        const QString outside = m_site.dir.path() + "/outside.jpg";
        for (const QString& path : {kept, cancelled, broken, outside})
            QVERIFY(touch(path));

        CFuncWidgetManager* registry = fresh();
        QStringList reviewed;
        int depth = 0;
        int maxDepth = 0;
        int pendingDuringFirst = -1;
        // The answer decides what happens to the file: 1 keeps it, while 0 and -1 delete it. The
        // lambda holds references to locals of this test, so the hook has to be cleared before
        // they go out of scope.
        CFunctionPages::s_fnReviewCapture = [&](long, int, int, const QString& path, QString*) -> int {
            ++depth;
            maxDepth = qMax(maxDepth, depth);
            reviewed << QFileInfo(path).fileName();
            // Only the first review adds snapshots; without this condition each review would queue
            // three more and the queue would never empty.
            if (reviewed.size() == 1) {
                // Snapshots arriving while a review runs wait for it.
                registry->onPictureCaptured(1, 0, 1, cancelled);
                registry->onPictureCaptured(1, 0, 1, broken);
                registry->onPictureCaptured(1, 0, 1, outside);
                // Gives 3, not 4: the snapshot under review no longer counts as pending.
                pendingDuringFirst = registry->pendingCaptureCount();
            }
            --depth;
            if (path == kept)
                return 1;
            if (path == broken)
                return -1;
            return 0;
        };
        // This one call has to work through all four reviews before it returns, as the hook is
        // cleared right after it and no event loop runs in between. A maxDepth of 1 shows that
        // they ran one after another, not nested.
        registry->onPictureCaptured(1, 0, 1, kept);
        CFunctionPages::s_fnReviewCapture = nullptr;

        QCOMPARE(reviewed, (QStringList{"kept.jpg", "cancelled.jpg", "broken.jpg", "outside.jpg"}));
        QCOMPARE(maxDepth, 1);
        QCOMPARE(pendingDuringFirst, 3);
        QCOMPARE(registry->pendingCaptureCount(), 0);
        QVERIFY(QFile::exists(kept));
        QVERIFY(!QFile::exists(cancelled));
        QVERIFY(!QFile::exists(broken));
        // The client deletes only in its own capture folder.
        QVERIFY(QFile::exists(outside));
    }

    void searchThreadIsOne()
    {
        CFuncWidgetManager* registry = fresh();
        CSearchDeviceThread* thread = registry->getSearchThread();
        QCOMPARE(registry->getSearchThread(), thread);
        // Being a child of the registry, the thread object is deleted along with it, so the
        // pointer must not be kept past the next fresh().
        QCOMPARE(thread->parent(), registry);
    }
};

KESTO_TEST(TestFuncWidgetManager)
#include "tst_funcwidgetmanager.moc"
