/*
 * Checks how CDeviceTree answers clicks, drags, menus, renames, filters and sorting in its various
 * tree types, mostly by calling its handlers and comparing the signals it sends, written out as
 * text by SignalLog. Data rows name devices and rows by short words, which the helpers turn into
 * ids and model indexes once the site runs. The trees are built on first use and stand on models
 * shared by the whole program. A slot that changes a row, a hook or the login therefore has to put
 * it back, or later slots start from a different state.
 */
#include "testregistry.h"

#include "clientsite.h"
#include "signallog.h"

#include "core/cseams.h"
#include "models/cdevicetree.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QMenu>
#include <QStandardItemModel>
#include <QScopeGuard>
#include <QPointer>

using namespace KestoTest;

// Expected signals are written with placeholders, as in "realPlay({dvr},3,0,0)", because the ids
// are given out by the library at run time. Only the part in braces is replaced; the other
// arguments stand as the signal must carry them.
class TestDeviceTree : public QObject
{
    Q_OBJECT

    // The menu's rename opens the row's editor (checked here); the row's text is then set as the
    // delegate commits it, and the editor closes as it does after a commit, so that the next
    // rename opens one again.
    static auto renameEditorClosedLater(CDeviceTree* t, const QModelIndex& index)
    {
        // Both pointers are guarded because the view or the editor may be gone when the caller's
        // scope ends; the guard then does nothing. The result has to be kept in a named variable:
        // a dropped one would close the editor at once. Being a scope guard, it also runs when a
        // failed check leaves the slot early.
        QPointer<QAbstractItemView> view = t->treeView();
        QPointer<QWidget> editor = view->indexWidget(index);
        return qScopeGuard([view, editor] {
            if (view && editor)
                emit view->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
        });
    }

private:
    ClientSite m_site;
    // Indexed by the value of DeviceTreeType. The highest type used here is 9, so ten places
    // suffice; a larger type needs a larger array, as tree() does not check the range.
    std::unique_ptr<CDeviceTree> m_trees[10];
    // The hooks as they were before the first slot, kept so that a slot with its own lambda, and
    // cleanupTestCase, can put them back.
    std::function<bool(const QUrl&)> m_openUrl;
    std::function<QAction*(QMenu*, const QPoint&)> m_runMenu;

    // The tree is kept after its first use, so what it remembers, such as the stored row, passes
    // from one slot to the next. Slots that depend on the stored row click it first.
    CDeviceTree* tree(int type)
    {
        if (!m_trees[type])
            m_trees[type].reset(new CDeviceTree(nullptr, DeviceTreeType(type)));
        return m_trees[type].get();
    }

    long idOf(const QString& name) const
    {
        if (name == "dvr") return m_site.dvr;
        if (name == "ipc") return m_site.ipc;
        if (name == "foreign") return m_site.foreign;
        if (name == "cloudIpc") return m_site.cloudIpc;
        if (name == "relayIpc") return m_site.relayIpc;
        if (name == "offline") return m_site.offline;
        // A number in the text is taken as the id itself. A misspelt name ends here too and gives
        // 0, so the row is then most likely not found.
        return name.toLong();
    }

    // "group:0", "dev:dvr", "chan:dvr:3": the row in the tree's model.
    QModelIndex rowOf(CDeviceTree* t, const QString& where)
    {
        const QStringList p = where.split(':');
        QStandardItem* item = nullptr;
        // The find functions want the model's type, not the model. Comparing pointers tells which
        // of the two models the tree stands on, so the index returned belongs to that tree's own
        // model.
        ModelType type = t->treeModel() == CModelManager::Instance()->getModel(ModelType_DeviceTree)
                             ? ModelType_DeviceTree
                             : ModelType_CheckDeviceTree;
        if (p[0] == "group")
            item = CModelManager::Instance()->findGroupItem(type, p[1].toLong());
        else if (p[0] == "dev")
            item = CModelManager::Instance()->findDeviceItem(type, idOf(p[1]));
        else if (p[0] == "chan")
            item = CModelManager::Instance()->findChannelItem(type, idOf(p[1]), p[2].toInt(), 2);
        // An unknown prefix or a missing row gives an invalid index and no crash; the slots test
        // isValid() where they need a real row.
        return item ? item->index() : QModelIndex();
    }

    QString fill(QString text) const
    {
        // If the recorder had id 5, "realPlay({dvr},3,0,0)" would become "realPlay(5,3,0,0)". Text
        // without braces passes through unchanged.
        for (const char* n : {"dvr", "ipc", "foreign", "cloudIpc", "relayIpc", "offline"})
            text.replace(QString("{%1}").arg(n), QString::number(idOf(n)));
        return text;
    }

    QStringList fill(const QStringList& list) const
    {
        QStringList out;
        for (const QString& s : list)
            out << fill(s);
        return out;
    }

    // Sets the live video state that the model shows for a row, or clears it.
    void prepare(const QString& prep)
    {
        // Steps are parted by semicolons and their fields by colons: "play:dvr:1:1" marks channel
        // 1 of the recorder as playing stream 1. The state is set in the model directly; no video
        // is started.
        for (const QString& step : prep.split(';', Qt::SkipEmptyParts)) {
            const QStringList p = step.split(':');
            if (p[0] == "play") // play:device:channel:stream
                CModelManager::Instance()->onRealPlayStarted(idOf(p[1]), p[2].toInt(), p[3].toInt());
            else if (p[0] == "nosource") // nosource:device:channel
                ClientSite::channel(idOf(p[1]), p[2].toInt())->setData(0, CModelManager::Role_HasSource);
            else if (p[0] == "nodiagnostics") // the network diagnostics pages are not built in
                CDeviceTree::s_bNetDiagnostics = false;
            else if (p[0] == "nostream") // nostream:device:channel, the stream role never set
                ClientSite::channel(idOf(p[1]), p[2].toInt())->setData(QVariant(), CModelManager::Role_Stream);
        }
    }

    void unprepare(const QString& prep)
    {
        // Has to know each step that prepare() knows, since the models and the diagnostics flag
        // outlive the data row. The stream role goes back to 2 and not to 0, because 0 reads as
        // the main stream and would make an idle channel look as if it played.
        for (const QString& step : prep.split(';', Qt::SkipEmptyParts)) {
            const QStringList p = step.split(':');
            if (p[0] == "play")
                CModelManager::Instance()->onRealPlayStoped(idOf(p[1]), p[2].toInt());
            else if (p[0] == "nosource")
                ClientSite::channel(idOf(p[1]), p[2].toInt())->setData(1, CModelManager::Role_HasSource);
            else if (p[0] == "nodiagnostics")
                CDeviceTree::s_bNetDiagnostics = true;
            else if (p[0] == "nostream")
                ClientSite::channel(idOf(p[1]), p[2].toInt())->setData(2, CModelManager::Role_Stream);
        }
    }

    static QStringList entries(QMenu* menu)
    {
        QStringList out;
        for (QAction* a : menu->actions()) {
            // An entry reads "Text=code", and one that can be ticked gets its tick as well: "Extra
            // Stream=1[x]". Comparing these lists checks the captions, the codes, the ticks and
            // the order of the menu in one go.
            QString s = QString("%1=%2").arg(a->text()).arg(a->data().toInt());
            if (a->isCheckable())
                s += a->isChecked() ? "[x]" : "[ ]";
            out << s;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The hooks are saved before anything can replace them.
        m_openUrl = CSeams::get().openUrl;
        m_runMenu = CSeams::get().runMenu;
        CDeviceTree::s_bNetDiagnostics = true; // the menus as they are once every page exists
        QVERIFY(m_site.start() && m_site.addSiteDevices());
        // The offline device must really be offline, as the rows that expect loginDevice or the
        // short menu are about this state.
        QVERIFY(!ClientSite::online(m_site.offline));
        QVERIFY(CGlobalLogic::Instance()->addGroup("Yard") > 0);
        QVERIFY(CGlobalLogic::Instance()->addGroup("Gate") > 0);
        // Delivers what adding the devices and groups has queued, so that their rows are in the
        // models before the first slot looks for them.
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        // The trees are members and would otherwise live as long as the test object. Here they go
        // while the library and the site still run.
        for (auto& t : m_trees)
            t.reset();
        CSeams::get().openUrl = m_openUrl;
        CSeams::get().runMenu = m_runMenu;
        m_site.stop();
    }

    void construction()
    {
        CDeviceTree* live = tree(DeviceTree_RealPlay);
        QCOMPARE(live->objectName(), QString("DeviceTreeFrame"));
        QCOMPARE(live->treeModel(), CModelManager::Instance()->getModel(ModelType_DeviceTree));
        QCOMPARE(tree(DeviceTree_PlaybackDevice)->treeModel(),
                 CModelManager::Instance()->getModel(ModelType_CheckDeviceTree));
        QCOMPARE(tree(DeviceTree_AlarmPlanSource)->treeModel(),
                 CModelManager::Instance()->getModel(ModelType_CheckDeviceTree));
        // With no edit triggers a double click cannot open an editor, and playing or logging in
        // stays its only effect. The editor comes only through the rename commands.
        QCOMPARE(live->treeView()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(live->treeView()->isHeaderHidden());
        QCOMPARE(live->treeView()->focusPolicy(), Qt::NoFocus);
        // Rows are 20 pixels times the GUI scale high.
        const QModelIndex row = rowOf(live, "chan:dvr:0");
        // The product is cut to a whole number and not rounded: a scale of 1.25 gives 25 pixels,
        // and 1.33 gives 26 from 26.6.
        QCOMPARE(live->treeView()->itemDelegate()->sizeHint(QStyleOptionViewItem(), row).height(),
                 int(20 * CMainIni::GetGuiScale()));

        // A row that receives new rows opens.
        QStandardItem* dvr = ClientSite::device(idOf("dvr"));
        // The row may already be open from its construction. Closing it first, and checking that,
        // makes the arrival of the new row the only thing that can open it.
        live->treeView()->collapse(dvr->index());
        QVERIFY(!live->treeView()->isExpanded(dvr->index()));
        dvr->appendRow(new QStandardItem(QStringLiteral("extra")));
        QVERIFY(live->treeView()->isExpanded(dvr->index()));
        // The recorder's row belongs to the shared model, so the extra row must not remain for
        // other trees and slots.
        dvr->removeRow(dvr->rowCount() - 1);
    }

    void doubleClick_data()
    {
        // The type column holds the number of the tree type, and an empty expected list means that
        // no signal may be sent. The third argument of realPlay is the stream, 0 for main and 1
        // for extra: cameras reached by cloud ID or by relay start on the extra stream, the others
        // on the main one.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("prep");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("live: stopped channel, main stream") << 0 << "chan:dvr:3" << ""
                                                            << QStringList{"realPlay({dvr},3,0,0)"};
        QTest::newRow("live: playing channel stops") << 0 << "chan:dvr:2" << "play:dvr:2:0"
                                                     << QStringList{"stopRealPlay({dvr},2)"};
        QTest::newRow("live: channel without source") << 0 << "chan:dvr:4" << "nosource:dvr:4" << QStringList{};
        QTest::newRow("live: online recorder row") << 0 << "dev:dvr" << "" << QStringList{};
        QTest::newRow("live: offline device logs in") << 0 << "dev:offline" << ""
                                                      << QStringList{"loginDevice({offline})"};
        QTest::newRow("live: camera row") << 0 << "dev:ipc" << "" << QStringList{"realPlay({ipc},0,0,0)"};
        QTest::newRow("live: playing camera row") << 0 << "dev:ipc" << "play:ipc:0:1"
                                                  << QStringList{"stopRealPlay({ipc},0)"};
        QTest::newRow("live: cloud-id camera takes extra") << 0 << "dev:cloudIpc" << ""
                                                           << QStringList{"realPlay({cloudIpc},0,1,0)"};
        QTest::newRow("live: relayed camera takes extra") << 0 << "dev:relayIpc" << ""
                                                          << QStringList{"realPlay({relayIpc},0,1,0)"};
        QTest::newRow("live: group row") << 0 << "group:0" << "" << QStringList{};
        // The tour tree does not toggle: a channel that already plays gives realPlay again, where
        // the live tree would stop it. A group, which the live tree ignores, is passed on with
        // zeros.
        QTest::newRow("tour: playing channel still plays") << 7 << "chan:dvr:2" << "play:dvr:2:0"
                                                           << QStringList{"realPlay({dvr},2,0,0)"};
        QTest::newRow("tour: group row") << 7 << "group:0" << "" << QStringList{"realPlay(0,0,0,0)"};
        QTest::newRow("tour: offline device logs in") << 7 << "dev:offline" << ""
                                                      << QStringList{"loginDevice({offline})"};
        QTest::newRow("record plan: group row") << 9 << "group:0" << "" << QStringList{};
        QTest::newRow("record plan: camera row") << 9 << "dev:ipc" << ""
                                                 << QStringList{"addDeviceToRecordPlan({ipc},0,\"\")"};
        // The signal for a channel carries the channel's text, which only the model knows; "@name"
        // holds its place until the row runs. For a whole camera the name is passed empty.
        QTest::newRow("record plan: channel") << 9 << "chan:dvr:1" << ""
                                              << QStringList{"addDeviceToRecordPlan({dvr},1,\"@name\")"};
        QTest::newRow("alarm set: nothing") << 3 << "chan:dvr:1" << "" << QStringList{};
        QTest::newRow("device config: nothing") << 8 << "dev:ipc" << "" << QStringList{};
        QTest::newRow("playback: nothing") << 1 << "chan:dvr:1" << "" << QStringList{};
    }

    void doubleClick()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(QString, prep);
        QFETCH(QStringList, expected);
        CDeviceTree* t = tree(type);
        prepare(prep);
        const QModelIndex index = rowOf(t, row);
        QVERIFY(index.isValid());
        // The log starts after prepare(), so it holds nothing but the answer to the double click.
        SignalLog log(t, QFrame::staticMetaObject);
        t->onDoubleClicked(index);
        const QStringList got = log.take();
        // The state is put back after the signals are taken and before they are compared. A failed
        // QCOMPARE returns at once and would otherwise leave the channel playing for the next
        // rows.
        unprepare(prep);
        expected = fill(expected);
        if (!expected.isEmpty() && expected[0].contains("@name"))
            expected[0].replace("@name", index.data().toString());
        QCOMPARE(got, expected);
        // The tree remembers the row even when the double click sends nothing, as on a group.
        QCOMPARE(t->storedIndex(), index);
    }

    // The real double click reaches the same decision through the view.
    void doubleClickWithMouse()
    {
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        t->resize(300, 600);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t, kWaitMs));
        // A row under a closed parent has no rectangle to click on, and one outside the viewport
        // cannot be hit; hence the expanding and the scrolling before the position is read.
        t->treeView()->expandAll();
        const QModelIndex index = rowOf(t, "chan:dvr:0");
        t->treeView()->scrollTo(index);
        const QRect rect = t->treeView()->visualRect(index);
        QVERIFY(rect.isValid());
        SignalLog log(t, QFrame::staticMetaObject);
        const QPoint at(rect.left() + 30, rect.center().y());
        // A real double click begins with a single one, so the log may also hold the signals of
        // the plain clicks. That is why the check below looks for one entry and not for an exact
        // list.
        QTest::mouseClick(t->treeView()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->treeView()->viewport(), Qt::LeftButton, {}, at);
        const QStringList got = log.take();
        QVERIFY2(got.contains(fill("realPlay({dvr},0,0,0)")), qPrintable(got.join(' ') + fill(" dvr={dvr}")));
        t->hide();
    }

    // The view reports presses, drags in the live-view and record-plan trees only, and a right
    // release over empty space.
    void viewPressAndDrag_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        // The expected drag reads device, channel, tree type: "{dvr},2,9" is channel 2 dragged out
        // of the record-plan tree. A recorder as a whole has channel -1, a camera has 0. An empty
        // text means that no drag may start, as for offline devices, groups and the tour tree.
        QTest::addColumn<QString>("drag");
        QTest::newRow("live channel") << 0 << "chan:dvr:1" << "{dvr},1,0";
        QTest::newRow("live camera") << 0 << "dev:ipc" << "{ipc},0,0";
        QTest::newRow("live recorder") << 0 << "dev:dvr" << "{dvr},-1,0";
        QTest::newRow("live offline device") << 0 << "dev:offline" << "";
        QTest::newRow("live group") << 0 << "group:0" << "";
        QTest::newRow("record plan channel") << 9 << "chan:dvr:2" << "{dvr},2,9";
        QTest::newRow("tour channel") << 7 << "chan:dvr:1" << "";
    }

    void viewPressAndDrag()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(QString, drag);
        CDeviceTree* t = tree(type);
        t->resize(300, 600);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t, kWaitMs));
        CDeviceTreeView* view = t->treeView();
        view->expandAll();
        const QModelIndex index = rowOf(t, row);
        view->scrollTo(index);
        const QRect rect = view->visualRect(index);
        const QPoint at(rect.left() + 30, rect.center().y());
        QSignalSpy left(view, &CDeviceTreeView::leftClicked);
        QSignalSpy drags(view, &CDeviceTreeView::dragStart);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        // The press alone must report the row; the button is not released until after the drag.
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.at(0).at(0).value<QModelIndex>(), index);
        // The event is built by hand so that it carries the left button as held, and it goes two
        // pixels past the drag threshold: with a distance of 10 it lies 12 pixels to the right. A
        // shorter move would still count as a click.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(QApplication::startDragDistance() + 2, 0), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QStringList got;
        for (const QList<QVariant>& args : drags)
            got << QString("%1,%2,%3").arg(args.at(0).toLongLong()).arg(args.at(1).toInt()).arg(args.at(2).toInt());
        QCOMPARE(got, drag.isEmpty() ? QStringList{} : QStringList{fill(drag)});

        QSignalSpy back(view, &CDeviceTreeView::triggerBackContext);
        // The point lies 3 pixels above the lower edge and must be below the last row. This holds
        // as long as the expanded rows do not fill the 600 pixels, so a much larger site would
        // need a taller tree.
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, QPoint(5, view->viewport()->height() - 3));
        QCOMPARE(back.count(), 1);
        t->hide();
    }

    void leftClick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("live channel") << 0 << "chan:dvr:5" << QStringList{"channelClicked({dvr},5)"};
        QTest::newRow("live camera") << 0 << "dev:ipc" << QStringList{"channelClicked({ipc},0)"};
        QTest::newRow("live recorder") << 0 << "dev:dvr" << QStringList{"channelClicked({dvr},-1)"};
        // An offline device or a group still sends channelClicked, with 0 and -1, so that a
        // listener learns that no channel is chosen now. An online recorder keeps its id and has
        // only the channel at -1.
        QTest::newRow("live offline device") << 0 << "dev:offline" << QStringList{"channelClicked(0,-1)"};
        QTest::newRow("live group") << 0 << "group:0" << QStringList{"channelClicked(0,-1)"};
        QTest::newRow("playback device") << 1 << "chan:dvr:2" << QStringList{"GetRecordDevice({dvr},2)"};
        QTest::newRow("playback local") << 2 << "chan:dvr:2" << QStringList{"GetRecordLocal({dvr},2)"};
        // The record-plan tree sends the same signal as the tree for local playback, while type 1
        // asks for the recordings on the device.
        QTest::newRow("record plan") << 9 << "chan:dvr:6" << QStringList{"GetRecordLocal({dvr},6)"};
        QTest::newRow("device config") << 8 << "chan:dvr:1" << QStringList{"channelClicked({dvr},1)"};
    }

    void leftClick()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(QStringList, expected);
        CDeviceTree* t = tree(type);
        const QModelIndex index = rowOf(t, row);
        QVERIFY(index.isValid());
        SignalLog log(t, QFrame::staticMetaObject);
        t->onLeftClicked(index);
        QCOMPARE(log.take(), fill(expected));
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("prep");
        QTest::addColumn<QStringList>("expected");

        // The entries that both group menus end with. A group of the operator's own has removing
        // and renaming in front of them; the default group, with id 0, offers neither.
        const QStringList groupTail{"AscendingOrder=24", "DescendingOrder=25", "Sync all device System Time=18",
                                    "Auto Realplay Main Stream=20", "Auto Realplay Sub Stream=21"};
        QTest::newRow("default group") << 0 << "group:0" << "" << groupTail;
        // The id of the Yard group is known only at run time; contextMenu() looks it up and puts
        // it in place of "@yard".
        QTest::newRow("own group") << 0 << "group:@yard" << ""
                                   << QStringList{"Remove=12", "Edit Group Name=13"} + groupTail;
        QTest::newRow("channel not playing") << 0 << "chan:dvr:1" << ""
                                             << QStringList{"Main Stream=0[ ]", "Extra Stream=1[ ]"};
        // Close appears only while the channel plays, and the tick shows the running stream. An
        // idle channel has both streams without a tick.
        QTest::newRow("channel playing extra") << 0 << "chan:dvr:1" << "play:dvr:1:1"
                                               << QStringList{"Main Stream=0[ ]", "Extra Stream=1[x]", "Close=2"};
        QTest::newRow("channel playing main") << 0 << "chan:dvr:1" << "play:dvr:1:0"
                                              << QStringList{"Main Stream=0[x]", "Extra Stream=1[ ]", "Close=2"};
        // A stream role that was never set reads as 0, the main stream.
        QTest::newRow("channel without stream role") << 0 << "chan:dvr:1" << "nostream:dvr:1"
                                                     << QStringList{"Main Stream=0[x]", "Extra Stream=1[ ]", "Close=2"};
        QTest::newRow("channel without source") << 0 << "chan:dvr:4" << "nosource:dvr:4" << QStringList{};
        QTest::newRow("recorder of own vendor")
            << 0 << "dev:dvr" << ""
            << QStringList{"OpenAll By Main Stream=3", "OpenAll By Sub Stream=4", "CloseAll Channels=5",
                           "Stream Statistics=27",     "Net Detect=26",           "Edit Device Name=14",
                           "Reboot Device=9",          "Sync The System Time=11", "Config=17",
                           "Reset Config=8",           "Logout=23",               "Delete Device=10"};
        QTest::newRow("recorder without the diagnostics pages")
            << 0 << "dev:dvr" << "nodiagnostics"
            << QStringList{"OpenAll By Main Stream=3", "OpenAll By Sub Stream=4", "CloseAll Channels=5",
                           "Edit Device Name=14",      "Reboot Device=9",         "Sync The System Time=11",
                           "Config=17",                "Reset Config=8",          "Logout=23",
                           "Delete Device=10"};
        // A recorder of another vendor loses the same two entries as one without the diagnostics
        // pages, Stream Statistics and Net Detect; the rest of the menu and its order stay the
        // same.
        QTest::newRow("recorder of other vendor")
            << 0 << "dev:foreign" << ""
            << QStringList{"OpenAll By Main Stream=3", "OpenAll By Sub Stream=4", "CloseAll Channels=5",
                           "Edit Device Name=14",      "Reboot Device=9",         "Sync The System Time=11",
                           "Config=17",                "Reset Config=8",          "Logout=23",
                           "Delete Device=10"};
        QTest::newRow("camera of own vendor")
            << 0 << "dev:ipc" << ""
            << QStringList{"Main Stream=0[ ]",  "Extra Stream=1[ ]",      "Reboot Device=9",
                           "Edit Device Name=14", "Sync The System Time=11", "Stream Statistics=27",
                           "Config=17",          "Reset Config=8",          "Logout=23",
                           "Delete Device=10"};
        QTest::newRow("offline device") << 0 << "dev:offline" << ""
                                        << QStringList{"Login=22", "Delete Device=10"};
        // The tour menu takes no notice of what plays: even with the extra stream running there is
        // no tick and no Close.
        QTest::newRow("tour channel playing") << 7 << "chan:dvr:1" << "play:dvr:1:1"
                                              << QStringList{"Main Stream=0[ ]", "Extra Stream=1[ ]"};
        QTest::newRow("tour camera") << 7 << "dev:ipc" << ""
                                     << QStringList{"Main Stream=0[ ]", "Extra Stream=1[ ]"};
        QTest::newRow("tour recorder") << 7 << "dev:dvr" << "" << QStringList{};
        QTest::newRow("tour group") << 7 << "group:0" << "" << QStringList{};
        QTest::newRow("device config tree") << 8 << "dev:dvr" << "" << QStringList{};
    }

    void contextMenu()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(QString, prep);
        QFETCH(QStringList, expected);
        CDeviceTree* t = tree(type);
        if (row == "group:@yard") {
            Tavu_DeviceGroupInfo info;
            QVERIFY(CGlobalLogic::Instance()->getGroupInfo(QString("Yard"), &info) > 0);
            row = QString("group:%1").arg(info.lGroupID);
        }
        prepare(prep);
        QMenu menu;
        // The menu is only filled, not run, so nothing waits for a choice. Its entries are read
        // before unprepare() and the compare comes last, so a failure cannot leave a changed state
        // behind.
        t->buildContextMenu(&menu, rowOf(t, row));
        const QStringList got = entries(&menu);
        unprepare(prep);
        QCOMPARE(got, expected);
    }

    // The menu runs on the stored row; the command keeps the row's device and channel.
    void menuCommand()
    {
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        const QModelIndex index = rowOf(t, "chan:dvr:6");
        // Takes the operator's place: it triggers the entry with code 1, Extra Stream, and returns
        // it as a menu does with the entry chosen. The cast at the end is needed because both
        // returns must have the same type for the lambda's type to be deduced.
        CSeams::get().runMenu = [](QMenu* menu, const QPoint&) {
            for (QAction* a : menu->actions())
                if (a->data().toInt() == 1) {
                    a->trigger();
                    return a;
                }
            return static_cast<QAction*>(nullptr);
        };
        SignalLog log(t, QFrame::staticMetaObject);
        t->onRightClicked(index);
        // The values are device, channel 6, extra stream, and a last one that tells the source: 1
        // from the menu, where the double clicks above give 0.
        QCOMPARE(log.take(), fill(QStringList{"realPlay({dvr},6,1,1)"}));

        // Codes from 28 on switch alarm output code - 28.
        QAction out(nullptr);
        // Code 30 means output 30 - 28 = 2. The action names no device; that comes from the row
        // stored by the right click above.
        out.setData(30);
        t->onCommand(&out);
        QCOMPARE(log.take(), fill(QStringList{"devAlarmOut({dvr},2)"}));

        // A row that offers nothing still runs its (empty) menu.
        int menus = 0;
        // Starts at -1, so that a 0 afterwards proves that the hook saw a menu and found it empty.
        int actions = -1;
        CSeams::get().runMenu = [&menus, &actions](QMenu* menu, const QPoint&) {
            ++menus;
            actions = menu->actions().size();
            return static_cast<QAction*>(nullptr);
        };
        CDeviceTree* tour = tree(DeviceTree_Tour);
        tour->onRightClicked(rowOf(tour, "group:0"));
        QCOMPARE(menus, 1);
        QCOMPARE(actions, 0);
        QVERIFY(log.take().isEmpty());
        CSeams::get().runMenu = m_runMenu;
    }

    void deviceWebUrl_data()
    {
        // An address becomes a link only if it is a bare IPv4 or IPv6 address or a host name, with
        // blanks at its ends cut off. An IPv6 address gets brackets, since its colons would
        // otherwise read as a port. Anything that brings its own path, user, scheme, port or inner
        // blanks gives an empty URL.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("ipv4") << "192.168.1.11" << "http://192.168.1.11";
        QTest::newRow("ipv4 with blanks") << " 10.0.0.2 " << "http://10.0.0.2";
        QTest::newRow("ipv6") << "2001:db8::1" << "http://[2001:db8::1]";
        QTest::newRow("host name") << "cam-3.example.net" << "http://cam-3.example.net";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("path") << "10.0.0.2/../admin" << "";
        QTest::newRow("user info") << "user@10.0.0.2" << "";
        QTest::newRow("other scheme") << "javascript:alert(1)" << "";
        QTest::newRow("shell text") << "10.0.0.2 && reboot" << "";
        QTest::newRow("port") << "10.0.0.2:8080" << "";
    }

    void deviceWebUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(CDeviceTree::deviceWebUrl(address).toString(), url);
    }

    void configByVendor()
    {
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        QList<QUrl> opened;
        // Catches the address that would go to the browser, so no browser opens during the test.
        CSeams::get().openUrl = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        QSignalSpy config(CGlobalLogic::Instance(), &CGlobalLogic::config);
        t->onDeviceOperation(CDeviceTree::Op_Config, m_site.dvr, 0, Triggered_ContextMenu);
        QCOMPARE(config.count(), 1);
        QCOMPARE(config.at(0).at(0).toLongLong(), qlonglong(m_site.dvr));
        QVERIFY(opened.isEmpty());

        t->onDeviceOperation(CDeviceTree::Op_Config, m_site.foreign, 0, Triggered_ContextMenu);
        // The count is still 1: for a device of another vendor the tree opens its web page and
        // does not send the config signal as well.
        QCOMPARE(config.count(), 1);
        QCOMPARE(opened, QList<QUrl>{QUrl("http://192.168.1.11")});

        // An unknown device is configured by the client itself.
        t->onDeviceOperation(CDeviceTree::Op_Config, 987654, 0, Triggered_ContextMenu);
        QCOMPARE(config.count(), 2);
        CSeams::get().openUrl = m_openUrl;
    }

    void renameDevice_data()
    {
        // Names that begin with @ are placeholders resolved in renameDevice(). Lengths count in
        // bytes of the local 8-bit encoding, not in letters, and 63 is the longest accepted. A
        // name that differs only by blanks at its ends ends the rename without a message.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("renamed");
        const QString limit = "Device name Maximum character limit is 64";
        QTest::newRow("empty") << "   " << "Device name is Empty!" << false;
        QTest::newRow("64 bytes") << "@64" << limit << false;
        QTest::newRow("64 bytes of wide letters") << "@64w" << limit << false;
        QTest::newRow("63 bytes") << "@63" << "Device Name Eidt Success !" << true;
        QTest::newRow("63 bytes of wide letters") << "@63w" << "Device Name Eidt Success !" << true;
        QTest::newRow("unchanged but for blanks") << "@old" << "" << false;
        QTest::newRow("question mark") << "Cam?" << "Device name can't contains ?\\/*\"<>|'" << false;
        QTest::newRow("apostrophe") << "Cam's" << "Device name can't contains ?\\/*\"<>|'" << false;
        QTest::newRow("taken name") << "Front DVR" << "Device Name Is Exist !" << false;
        // Any refusal of the library reads as a taken name.
        QTest::newRow("refused by the library") << "@timeout" << "Device Name Is Exist !" << false;
        QTest::newRow("trimmed") << "  Parking West  " << "Device Name Eidt Success !" << true;
    }

    void renameDevice()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, renamed);
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        QStandardItem* item = ClientSite::device(m_site.ipc);
        QVERIFY(item);
        Tavu_DeviceInfo before;
        QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(m_site.ipc, &before) > 0);
        // Kept to tell whether a refused name has left the record alone, and to undo an accepted
        // one.
        const QString oldName = QString::fromLocal8Bit(before.szDevName);

        // Names of an exact local 8-bit length, of one-byte or of wider letters.
        auto sized = [](int bytes, bool wide) {
            QString s;
            const QString letter = wide ? QString(QChar(0x00E9)) : QString("a");
            // Adds letters as long as the next one still fits and fills the gap with b. In UTF-8
            // the accented letter takes two bytes, so 63 bytes are 31 such letters and one b, and
            // 64 bytes are 32 of them. With a one-byte encoding no filling is needed.
            while ((s + letter).toLocal8Bit().size() <= bytes)
                s += letter;
            while (s.toLocal8Bit().size() < bytes)
                s += 'b';
            return s;
        };
        if (name == "@64") name = sized(64, false);
        if (name == "@64w") name = sized(64, true);
        if (name == "@63") name = sized(63, false);
        if (name == "@63w") name = sized(63, true);
        if (name == "@old") name = " " + oldName + " ";
        if (name == "@timeout") {
            // The name itself would be accepted. The refusal has to come from the library, so the
            // result of its next edit call is fixed in advance.
            name = "Parking North";
            TavuTest_FixNextResult("Tavu_Client_EditDevice", int(Tavu_Result_Timeout));
        }

        // The order matters: the click stores the row, the command opens the editor on it, and the
        // guard can only be made once there is an editor to close.
        t->onLeftClicked(item->index());
        t->onDeviceOperation(CDeviceTree::Op_EditDeviceName, m_site.ipc, 0, Triggered_ContextMenu);
        QVERIFY(t->treeView()->indexWidget(item->index()));
        const auto closeEditor = renameEditorClosedLater(t, item->index());
        clearToast();
        // Setting the text takes the place of the editor's commit. The tree answers the change of
        // the row before setText() returns, so the toast can be compared at once.
        item->setText(name);
        QCOMPARE(toast(), message);

        Tavu_DeviceInfo after;
        QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(m_site.ipc, &after) > 0);
        const QString stored = QString::fromLocal8Bit(after.szDevName);
        if (renamed) {
            QCOMPARE(stored, name.trimmed());
            // Put the old name back for the next row.
            CRecordText::write(after.szDevName, oldName);
            QVERIFY(CGlobalLogic::Instance()->editDevice(m_site.ipc, &after) >= 0);
            // The library finishes the edit and its queued notices are delivered first. A late one
            // could otherwise write to the row after its text has been set back.
            TavuTest_WaitIdle(kWaitMs);
            QCoreApplication::processEvents();
            item->setText(oldName);
        } else {
            QCOMPARE(stored, oldName);
            // A refusal must undo the row too, not just leave the record alone; the tree would
            // otherwise show a name that the library does not have.
            QCOMPARE(item->text(), oldName);
        }
        // Every outcome ends the rename: a later change of the row is no rename.
        clearToast();
        // If the tree still waited for an answer, this change would be taken as a new name and
        // bring a toast. It touches the model only, so setting the text back is enough to undo it.
        item->setText(oldName + "x");
        QCOMPARE(toast(), QString());
        item->setText(oldName);
    }

    void renameGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("renamed");
        // The limit is 63 bytes as for devices, but the group's own name in blanks is handled
        // differently: it is refused as already existing, where the device rename passes over it
        // in silence.
        QTest::newRow("empty") << "" << "Group Name length can not be empty" << false;
        QTest::newRow("64 bytes") << QString(64, 'g') << "Group Name length mast less than 64" << false;
        QTest::newRow("63 bytes") << QString(63, 'g') << "Group name edit success" << true;
        QTest::newRow("wide letters over 63 bytes")
            << QString(40, QChar(0x00E9)) << "Group Name length mast less than 64" << false;
        QTest::newRow("quote") << "Ann's" << "Group name can't contains American single quotes!" << false;
        QTest::newRow("other group's name in blanks") << "  Gate " << "Group name is already exist" << false;
        QTest::newRow("own name in blanks") << " Yard " << "Group name is already exist" << false;
        QTest::newRow("new name") << "Back Yard" << "Group name edit success" << true;
    }

    void renameGroup()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, renamed);
        // The 40 letters are 80 bytes in UTF-8 and too long. In a one-byte encoding they are only
        // 40 bytes, a valid name, and the expected refusal would be wrong.
        if (QTest::currentDataTag() == QByteArray("wide letters over 63 bytes") && name.toLocal8Bit().size() < 64)
            QSKIP("the local encoding keeps these letters in one byte each");
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        Tavu_DeviceGroupInfo info;
        // The group is found by its name, so each row relies on the row before it having put
        // "Yard" back.
        QVERIFY(CGlobalLogic::Instance()->getGroupInfo(QString("Yard"), &info) > 0);
        const long id = info.lGroupID;
        QStandardItem* item = ClientSite::group(id);
        QVERIFY(item);

        t->onLeftClicked(item->index());
        t->onDeviceOperation(CDeviceTree::Op_EditGroupName, id, 0, Triggered_ContextMenu);
        QVERIFY(t->treeView()->indexWidget(item->index()));
        const auto closeEditor = renameEditorClosedLater(t, item->index());
        clearToast();
        item->setText(name);
        QCOMPARE(toast(), message);
        Tavu_DeviceGroupInfo after;
        QVERIFY(CGlobalLogic::Instance()->getGroupInfo(id, &after) > 0);
        const QString stored = QString::fromLocal8Bit(after.szGroupName);
        if (renamed) {
            QCOMPARE(stored, name.trimmed());
            QCOMPARE(item->toolTip(), name.trimmed());
            // The library call takes a writable character pointer, which a string literal cannot
            // give; the array provides it. The row's text is set back separately, after the rename
            // has ended, so the tree does not take it as another one.
            QByteArray old("Yard");
            QVERIFY(CGlobalLogic::Instance()->editGroupInfoByID(id, old.data()) > 0);
            item->setText("Yard");
        } else {
            QCOMPARE(stored, QString("Yard"));
            QCOMPARE(item->text(), QString("Yard"));
        }
    }

    // A change of another group's row while a group is renamed is no answer to the rename.
    void renameGroupIgnoresOtherRows()
    {
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        Tavu_DeviceGroupInfo yard, gate;
        QVERIFY(CGlobalLogic::Instance()->getGroupInfo(QString("Yard"), &yard) > 0);
        QVERIFY(CGlobalLogic::Instance()->getGroupInfo(QString("Gate"), &gate) > 0);
        QStandardItem* yardItem = ClientSite::group(yard.lGroupID);
        QStandardItem* gateItem = ClientSite::group(gate.lGroupID);
        t->onLeftClicked(yardItem->index());
        t->onDeviceOperation(CDeviceTree::Op_EditGroupName, yard.lGroupID, 0, Triggered_ContextMenu);
        QVERIFY(t->treeView()->indexWidget(yardItem->index()));
        const auto closeEditor = renameEditorClosedLater(t, yardItem->index());
        clearToast();
        // A new tooltip makes the model report a change of Gate's row without altering its text.
        // If the tree took this for the answer, it would check the name "Gate" and show a toast.
        gateItem->setToolTip("Gate");
        QCOMPARE(gateItem->text(), QString("Gate"));
        QCOMPARE(toast(), QString());
        // The rename of Yard must still be open after the change elsewhere, so the real answer has
        // to go through now.
        yardItem->setText("Orchard");
        QCOMPARE(toast(), QString("Group name edit success"));
        QByteArray old("Yard");
        QVERIFY(CGlobalLogic::Instance()->editGroupInfoByID(yard.lGroupID, old.data()) > 0);
        yardItem->setText("Yard");
    }

    void filter()
    {
        CDeviceTree* live = tree(DeviceTree_RealPlay);
        CDeviceTreeView* view = live->treeView();
        const QModelIndex dvr = rowOf(live, "dev:dvr");
        const QModelIndex ipc = rowOf(live, "dev:ipc");
        const QModelIndex foreign = rowOf(live, "dev:foreign");
        // The filter ignores case: "FRONT" finds "Front DVR". The channels of a matching device
        // stay visible below it, and the camera, whose name does not match, is hidden.
        live->onFliterChanged("FRONT");
        QVERIFY(!view->isRowHidden(dvr.row(), dvr.parent()));
        QVERIFY(view->isRowHidden(ipc.row(), ipc.parent()));
        QVERIFY(!view->isRowHidden(rowOf(live, "chan:dvr:0").row(), dvr));
        live->onFliterChanged("");
        QVERIFY(!view->isRowHidden(ipc.row(), ipc.parent()));
        QVERIFY(!view->isRowHidden(foreign.row(), foreign.parent()));

        // The configuration tree hides devices of other vendors once the filter has fired.
        CDeviceTree* config = tree(DeviceTree_DeviceConfig);
        // The text is empty, so a row hidden here is hidden for its vendor and not for its name.
        config->onFliterChanged("");
        QVERIFY(config->treeView()->isRowHidden(foreign.row(), foreign.parent()));
        QVERIFY(!config->treeView()->isRowHidden(dvr.row(), dvr.parent()));
        config->onFliterChanged(QString());
    }

    void sortGroup()
    {
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        QStandardItem* group = ClientSite::group(0);
        // With fewer than three rows a sort could hardly be told from an order that was right by
        // chance.
        QVERIFY(group && group->rowCount() > 2);
        t->onLeftClicked(group->index());
        // Made after the click, because the click on the group sends a signal of its own. The
        // sorts must add nothing: the tree orders the rows itself and tells nobody.
        SignalLog log(t, QFrame::staticMetaObject);
        t->onDeviceOperation(CDeviceTree::Op_Descending, 0, 0, Triggered_ContextMenu);
        // Neighbours are compared in pairs, starting with rows 0 and 1, and may be equal, so two
        // devices with one name do not fail the test.
        for (int i = 1; i < group->rowCount(); ++i)
            QVERIFY(group->child(i - 1)->text() >= group->child(i)->text());
        t->onDeviceOperation(CDeviceTree::Op_Ascending, 0, 0, Triggered_ContextMenu);
        for (int i = 1; i < group->rowCount(); ++i)
            QVERIFY(group->child(i - 1)->text() <= group->child(i)->text());
        QCOMPARE(log.take(), QStringList{});
    }

    // Operations without a code of their own emit exactly their signal; codes out of range nothing.
    void plainOperations_data()
    {
        // Each code is run with id 7 and channel 2, so the text shows which signals pass the
        // channel on: talk (15) and devAlarmOut (28) do, while 16 always gives -1. Codes 3 and 4,
        // like 20 and 21, differ only in the stream, 0 or 1.
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3") << 3 << "playDevice(7,0)";
        QTest::newRow("4") << 4 << "playDevice(7,1)";
        QTest::newRow("5") << 5 << "stopDevice(7)";
        QTest::newRow("6") << 6 << "";
        QTest::newRow("8") << 8 << "resetConfig(7)";
        QTest::newRow("9") << 9 << "rebootDevice(7)";
        QTest::newRow("11") << 11 << "synDeviceTime(7)";
        QTest::newRow("12") << 12 << "removeGroup(7)";
        QTest::newRow("15") << 15 << "talk(7,2)";
        QTest::newRow("16") << 16 << "talk(7,-1)";
        QTest::newRow("18") << 18 << "syncDeviceTimeByGroup(7)";
        QTest::newRow("20") << 20 << "autoRealPlayByGroup(7,0)";
        QTest::newRow("21") << 21 << "autoRealPlayByGroup(7,1)";
        QTest::newRow("23") << 23 << "logoutDevice(7)";
        QTest::newRow("26") << 26 << "netDetect(7)";
        QTest::newRow("27") << 27 << "streamStatistics(7)";
        QTest::newRow("28") << 28 << "devAlarmOut(7,2)";
        // As an operation 29 does nothing. Only onCommand() splits the menu codes above 28 into
        // the alarm operation and an output number.
        QTest::newRow("29") << 29 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void plainOperations()
    {
        QFETCH(int, op);
        QFETCH(QString, expected);
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        SignalLog log(t, QFrame::staticMetaObject);
        t->onDeviceOperation(op, 7, 2, Triggered_ContextMenu);
        QCOMPARE(log.take(), expected.isEmpty() ? QStringList{} : QStringList{expected});
    }

    void removeDeviceAsks()
    {
        CDeviceTree* t = tree(DeviceTree_RealPlay);
        QList<CQuestion> asked;
        // The hook reads this variable by reference, so changing it between the calls changes the
        // operator's mind. It is the index of the button: 0 is Yes and 1 is No.
        int answer = 1;
        CSeams::get().ask = [&](const CQuestion& ask) {
            asked << ask;
            return answer;
        };
        // Neither id 0 nor an unknown id belongs to a device, so the method has to return before
        // it asks anything.
        t->removeDevice(0);
        t->removeDevice(987654);
        QVERIFY(asked.isEmpty());

        t->onDeviceOperation(CDeviceTree::Op_DeleteDevice, m_site.offline, 0, Triggered_ContextMenu);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].strTitle, QString("Prompt"));
        QCOMPARE(asked[0].strText, QString("Are you sure to remove device:Lost Device ?"));
        QCOMPARE(asked[0].buttons, (QStringList{"Yes", "No"}));
        Tavu_DeviceInfo info;
        QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(m_site.offline, &info) > 0);

        // From here the offline device is gone for good, as nothing adds it again. A slot that
        // needs it has to stand above this one.
        answer = 0;
        t->onDeviceOperation(CDeviceTree::Op_DeleteDevice, m_site.offline, 0, Triggered_ContextMenu);
        QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(m_site.offline, &info) <= 0);
        // The library forgets the device at once, but its row may leave the model later, so this
        // is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!ClientSite::device(m_site.offline), 5000);
        CSeams::restore(&CSeams::ask);
    }

    // Without the rights the entries are not offered and the operations do not run.
    void rightsLimitMenuAndOperations()
    {
        CGlobalLogic* logic = CGlobalLogic::Instance();
        // The rights are a bit mask: shifting 1 by the number of a right sets that right alone.
        // The viewer may watch and do nothing else.
        QVERIFY(logic->addUser("viewer", "viewer1", 1 << Tavu_Right_Monitor) > 0);
        QCOMPARE(logic->userLogin("viewer", "viewer1", 0, nullptr), 1);
        CDeviceTree* t = tree(DeviceTree_RealPlay);

        QMenu menu;
        t->buildContextMenu(&menu, rowOf(t, "dev:dvr"));
        QCOMPARE(entries(&menu),
                 (QStringList{"OpenAll By Main Stream=3", "OpenAll By Sub Stream=4", "CloseAll Channels=5",
                              "Stream Statistics=27", "Net Detect=26"}));
        Tavu_DeviceGroupInfo yard;
        QVERIFY(logic->getGroupInfo(QString("Yard"), &yard) > 0);
        QMenu groupMenu;
        t->buildContextMenu(&groupMenu, ClientSite::group(yard.lGroupID)->index());
        // For a group of its own Remove and Edit Group Name would come first, so Ascending in
        // front proves that both are left out.
        QCOMPARE(groupMenu.actions().first()->data().toInt(), int(CDeviceTree::Op_Ascending));

        int asked = 0;
        CSeams::get().ask = [&](const CQuestion&) {
            ++asked;
            return 0;
        };
        QSignalSpy config(logic, &CGlobalLogic::config);
        SignalLog log(t, QFrame::staticMetaObject);
        // Calls the operations directly, past the menu, to show that each checks the rights
        // itself. The toast is cleared before each one, or the message of the previous code could
        // pass for that of the next.
        for (int op : {8, 9, 10, 11, 12, 17, 18, 22, 23}) {
            clearToast();
            t->onDeviceOperation(op, m_site.dvr, 0, Triggered_ContextMenu);
            QCOMPARE(toast(), QString("No Power!"));
        }
        t->removeDevice(m_site.dvr);
        QCOMPARE(log.take(), QStringList{});
        QCOMPARE(config.count(), 0);
        QCOMPARE(asked, 0);
        Tavu_DeviceInfo info;
        QVERIFY(logic->getDeviceInfo(m_site.dvr, &info) > 0);

        // A rename cannot start.
        QStandardItem* item = ClientSite::device(m_site.dvr);
        t->onLeftClicked(item->index());
        t->onDeviceOperation(CDeviceTree::Op_EditDeviceName, m_site.dvr, 0, Triggered_ContextMenu);
        // Without the right no editor opens and no rename is waiting, so the text set below is an
        // ordinary change of the row that shows no message.
        QVERIFY(!t->treeView()->indexWidget(item->index()));
        clearToast();
        item->setText("Renamed");
        QCOMPARE(toast(), QString());
        item->setText("Front DVR");
        CSeams::restore(&CSeams::ask);
        // The login is global to the client, so the administrator has to be back before anything
        // that runs after this slot.
        QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
    }
};

KESTO_TEST(TestDeviceTree)
#include "tst_devicetree.moc"
