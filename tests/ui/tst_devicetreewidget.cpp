/*
 * Checks the device picker against a simulated site, using models that CModelManager keeps for the
 * whole application. Ticks are set on the items of the check tree or by mouse, and come back from
 * the picker through getSelectedChannels or its signals, compared as "device:channel" text. Ticks
 * live in the model and can outlive the picker that showed them, so they are cleared before each
 * test. The saved-view test replaces the function that runs context menus, which lets it choose an
 * entry without a user, and puts the real one back afterwards.
 */
#include "testregistry.h"

#include "clientsite.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "models/cdevicetreewidget.h"
#include "widgets/cmylistview.h"

#include <QAction>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolButton>

using namespace KestoTest;

namespace {

// Writes each channel as "id:channel", so device 12 with channel 2 gives "12:2" and a failed
// comparison prints readable values. Order and duplicates are kept.
QStringList pairs(const QList<SELECT_CHANNEL>& list)
{
    QStringList out;
    for (const SELECT_CHANNEL& c : list)
        out << QString("%1:%2").arg(c.lDeviceID).arg(c.nChannel);
    return out;
}

// Reads the first two arguments of each recorded signal as device id and channel, then empties the
// spy, so the next call sees only later signals.
QStringList spyPairs(QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << QString("%1:%2").arg(args.at(0).toLongLong()).arg(args.at(1).toInt());
    spy.clear();
    return out;
}

} // namespace

class TestDeviceTreeWidget : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // The menu runner in place before the tests, kept so that it can be put back.
    std::function<QAction*(QMenu*, const QPoint&)> m_runMenu;

    static void setChecked(QStandardItem* item, bool on)
    {
        // A failed QVERIFY returns from this helper only: the null item is not touched and the
        // test is marked failed, but the calling test runs on.
        QVERIFY(item);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // Channels count from 0, so a count of 8 gives "id:0" to "id:7".
    QStringList allOf(long id, int count) const
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString("%1:%2").arg(id).arg(i);
        return out;
    }

    // Unticks everything, groups included.
    void clearAll()
    {
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
        for (int g = 0; g < model->rowCount(); ++g)
            model->item(g)->setCheckState(Qt::Unchecked);
    }

private slots:
    void initTestCase()
    {
        m_runMenu = CSeams::get().runMenu;
        QVERIFY(m_site.start() && m_site.addSiteDevices());
    }

    void cleanupTestCase()
    {
        // Needed although viewProjects restores the runner itself: a failed check there returns
        // early and would leave the replacement in place.
        CSeams::get().runMenu = m_runMenu;
        m_site.stop();
    }

    void init() { clearAll(); }

    void panels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("buttons");
        // The types are given as numbers; this loop and the next cover 0 to 9 once each.
        for (int t : {0, 4, 5, 6, 7})
            QTest::newRow(qPrintable(QString::number(t))) << t << true;
        for (int t : {1, 2, 3, 8, 9})
            QTest::newRow(qPrintable(QString::number(t))) << t << false;
    }

    void panels()
    {
        QFETCH(int, type);
        QFETCH(bool, buttons);
        CDeviceTreeWidget picker(nullptr, DeviceTreeType(type));
        QCOMPARE(picker.objectName(), QString("DeviceTreeWidget"));
        QCOMPARE(picker.deviceTree()->objectName(), QString("DeviceProjectTable"));
        // isHidden, not isVisible: the picker is never shown here, so isVisible would be false for
        // every child whatever the type.
        QCOMPARE(picker.devicesButton()->isHidden(), !buttons);
        QCOMPARE(picker.viewButton()->isHidden(), !buttons);
        QVERIFY(picker.viewList()->isHidden());
        // The "Devices" strip is scaled, the "View" strip is not; a double click opens a view, so it
        // does not edit one.
        QCOMPARE(picker.devicesButton()->text(), QString("Devices"));
        QCOMPARE(picker.viewButton()->text(), QString("View"));
        // The cast cuts off the fraction: a scale of 1.5 gives 37.5 and so a height of 37.
        QCOMPARE(picker.devicesButton()->maximumHeight(), int(25 * CMainIni::GetGuiScale()));
        QCOMPARE(picker.viewButton()->maximumHeight(), 25);
        QCOMPARE(picker.viewList()->objectName(), QString("ViewProjectTable"));
        QCOMPARE(picker.viewList()->editTriggers(),
                 QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                     | QAbstractItemView::AnyKeyPressed);
        // The two buttons switch between tree and list, so exactly one of them is shown after each
        // click.
        if (buttons) {
            picker.viewButton()->click();
            QVERIFY(picker.deviceTree()->isHidden());
            QVERIFY(!picker.viewList()->isHidden());
            picker.devicesButton()->click();
            QVERIFY(!picker.deviceTree()->isHidden());
            QVERIFY(picker.viewList()->isHidden());
        }
    }

    void selectedChannels()
    {
        CDeviceTreeWidget picker(nullptr, DeviceTree_PlaybackDevice);
        QCOMPARE(pairs(picker.getSelectedChannels()), QStringList{});

        // One channel of a recorder.
        setChecked(CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_site.dvr, 2, 2), true);
        QCOMPARE(pairs(picker.getSelectedChannels()), QStringList{QString("%1:2").arg(m_site.dvr)});

        // A ticked camera counts as its channel 0.
        setChecked(ClientSite::checkDevice(m_site.ipc), true);
        // Uses contains because the recorder's channel 2 is still ticked from the step above.
        QVERIFY(pairs(picker.getSelectedChannels()).contains(QString("%1:0").arg(m_site.ipc)));

        // A ticked recorder ticks all its channels.
        setChecked(ClientSite::checkDevice(m_site.dvr), true);
        // The recorder has 8 channels, so "id:0" to "id:7" must be there; the camera's entry stays
        // in the list too, which rules out an exact comparison.
        const QStringList all = pairs(picker.getSelectedChannels());
        for (const QString& p : allOf(m_site.dvr, 8))
            QVERIFY2(all.contains(p), qPrintable(p));

        picker.clearSelectedChannels();
        QCOMPARE(pairs(picker.getSelectedChannels()), QStringList{});
        // Clearing reaches the shared model: the recorder's own item is unticked, not just the
        // picker's answer emptied.
        QCOMPARE(ClientSite::checkDevice(m_site.dvr)->checkState(), Qt::Unchecked);
    }

    void selectionSignals()
    {
        CDeviceTreeWidget picker(nullptr, DeviceTree_PlaybackLocal);
        QSignalSpy selected(&picker, &CDeviceTreeWidget::channelSelected);
        QSignalSpy notice(&picker, &CDeviceTreeWidget::noticeHasSelectedChannels);
        // An old message would otherwise satisfy the check of the text below.
        clearToast();
        picker.onGetSelectedChannels();
        QCOMPARE(toast(), QString("Select Some Channels Please!"));
        QCOMPARE(selected.count(), 0);
        // With nothing ticked the notice is not sent at all, so a receiver must not wait for one
        // carrying false.
        QCOMPARE(notice.count(), 0);

        setChecked(CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_site.dvr, 5, 2), true);
        picker.onGetSelectedChannels();
        QCOMPARE(spyPairs(selected), QStringList{QString("%1:5").arg(m_site.dvr)});
        QCOMPARE(notice.count(), 1);
        QCOMPARE(notice.at(0).at(0).toBool(), true);
    }

    // A ticked group reports all its channels on a check change, even one unticked afterwards, while
    // the selection leaves that one out.
    void groupTickOnCheckChange()
    {
        CDeviceTreeWidget picker(nullptr, DeviceTree_AlarmPlan);
        QSignalSpy changed(&picker, &CDeviceTreeWidget::changedChannelCheck);
        // This group holds both the recorder and the camera, as the channels reported below show.
        QStandardItem* group = CModelManager::Instance()->findGroupItem(ModelType_CheckDeviceTree, 0);
        setChecked(group, true);
        QStandardItem* ch3 = CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_site.dvr, 3, 2);
        setChecked(ch3, false);
        // The group keeps its full tick after one channel is unticked. This is what lets the
        // report and the selection differ.
        QCOMPARE(group->checkState(), Qt::Checked);

        // The index is that of channel 3, yet the whole group is reported: channel 3 and the
        // camera's channel 0 are both in it, while the selection has channel 4 but not 3.
        picker.onChangedCheck(ch3->index());
        const QStringList reported = spyPairs(changed);
        QVERIFY(reported.contains(QString("%1:3").arg(m_site.dvr)));
        QVERIFY(reported.contains(QString("%1:0").arg(m_site.ipc)));
        const QStringList selected = pairs(picker.getSelectedChannels());
        QVERIFY(!selected.contains(QString("%1:3").arg(m_site.dvr)));
        QVERIFY(selected.contains(QString("%1:4").arg(m_site.dvr)));
    }

    // In an alarm-plan picker a click on a check box clears the receiver's table first and then
    // reports the ticked channels; unticking the last one asks for a selection.
    void alarmPlanCheckByMouse()
    {
        CDeviceTreeWidget picker(nullptr, DeviceTree_AlarmPlan);
        picker.resize(300, 700);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker, kWaitMs));
        CDeviceTreeView* view = picker.deviceTree()->treeView();
        // A row under a collapsed parent has no visual rectangle, so the tree is opened before a
        // channel is looked up.
        view->expandAll();
        // Both signals append to this one list, which makes their order relative to each other
        // visible.
        QStringList order;
        connect(&picker, &CDeviceTreeWidget::clearSourcetable, this, [&order] { order << "clear"; });
        connect(&picker, &CDeviceTreeWidget::changedChannelCheck, this,
                [&order](long id, int ch) { order << QString("%1:%2").arg(id).arg(ch); });

        QStandardItem* ch1 = CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_site.dvr, 1, 2);
        view->scrollTo(ch1->index());
        // Taken after scrollTo, because the rectangle is relative to the viewport and scrolling
        // moves it. The second click can reuse it as nothing scrolls in between.
        const QRect rect = view->visualRect(ch1->index());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
        QCOMPARE(ch1->checkState(), Qt::Checked);
        QCOMPARE(order, (QStringList{"clear", QString("%1:1").arg(m_site.dvr)}));

        order.clear();
        clearToast();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
        QCOMPARE(ch1->checkState(), Qt::Unchecked);
        // The clear signal is sent even when no channel follows, so the receiver's table ends up
        // empty instead of keeping the unticked channel.
        QCOMPARE(order, QStringList{"clear"});
        QCOMPARE(toast(), QString("Select Some Channels Please!"));
    }

    void selectDeviceChannel()
    {
        CDeviceTreeWidget picker(nullptr, DeviceTree_RealPlay);
        CDeviceTreeView* view = picker.deviceTree()->treeView();
        picker.onSelectDeviceChannel(m_site.dvr, 4);
        QCOMPARE(view->currentIndex(), ClientSite::channel(m_site.dvr, 4)->index());
        picker.onSelectDeviceChannel(m_site.ipc, 3);
        // Asking for channel 3 of the camera selects the camera's own row.
        QCOMPARE(view->currentIndex(), ClientSite::device(m_site.ipc)->index());
        picker.onSelectDeviceChannel(987654, 0);
        // An unknown device id leaves the current row where it was.
        QCOMPARE(view->currentIndex(), ClientSite::device(m_site.ipc)->index());

        QSignalSpy clicked(&picker, &CDeviceTreeWidget::channelClicked);
        picker.seleteDevice(m_site.dvr);
        QCOMPARE(view->currentIndex(), ClientSite::device(m_site.dvr)->index());
        // Channel -1 stands for the device as a whole; receivers of channelClicked have to expect
        // it.
        QCOMPARE(spyPairs(clicked), QStringList{QString("%1:-1").arg(m_site.dvr)});
    }

    void viewProjects()
    {
        CGlobalLogic* logic = CGlobalLogic::Instance();
        // Views are saved from pages that show video.
        QVERIFY(Tavu_Client_StartPreview(m_site.dvr, 0, 0, 1, 0) > 0);
        const int first = logic->createViewProject("Lobby view", 0, 4);
        const int second = logic->createViewProject("Yard view", 0, 9);
        QVERIFY(first > 0 && second > 0);
        QCoreApplication::processEvents();
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_ViewProjects);
        QVERIFY(model->rowCount() >= 2);
        // Looks the row up afresh by project id, since rows shift as others come and go. The
        // invalid index it returns for a missing project is what the tests below use as proof of
        // removal.
        auto rowOf = [model](int id) {
            for (int r = 0; r < model->rowCount(); ++r)
                if (model->index(r, 0).data(CModelManager::Role_ProjectID).toInt() == id)
                    return model->index(r, 0);
            return QModelIndex();
        };

        CDeviceTreeWidget picker(nullptr, DeviceTree_RealPlay);
        QSignalSpy opened(&picker, &CDeviceTreeWidget::doubleClickedView);
        picker.onViewRowDoubleClicked(rowOf(first));
        QCOMPARE(opened.count(), 1);
        // The signal carries the project's id, not its row number.
        QCOMPARE(opened.at(0).at(0).toInt(), first);

        // The library refuses: the row stays.
        CSeams::get().runMenu = [](QMenu* menu, const QPoint&) {
            QAction* remove = menu->actions().value(0);
            if (remove)
                remove->trigger();
            return remove;
        };
        const int rows = model->rowCount();
        // The forced result covers one call only, so the same right click succeeds the second
        // time.
        TavuTest_FixNextResult("Tavu_Client_RemoveViewProject", -1);
        picker.onViewRightClicked(rowOf(second));
        QCOMPARE(model->rowCount(), rows);

        picker.onViewRightClicked(rowOf(second));
        QCOMPARE(model->rowCount(), rows - 1);
        QVERIFY(!rowOf(second).isValid());
        tagTavu_ViewProjectInfo info;
        // The project must be gone from the library too, not just from the list; a result above 0
        // would mean it was still found.
        QVERIFY(logic->getViewProjectInfo(second, &info) <= 0);
        CSeams::get().runMenu = m_runMenu;

        // Without a remembered row the command does nothing.
        CDeviceTreeWidget fresh(nullptr, DeviceTree_RealPlay);
        // Command 0 is the removal, as its use on the third project below shows. This picker has
        // had no row clicked yet.
        fresh.onViewCommand(0);
        QCOMPARE(model->rowCount(), rows - 1);

        // The remembered row follows the list: a row put in above it meanwhile does not change
        // which project is removed.
        const int third = logic->createViewProject("Gate view", 0, 4);
        QVERIFY(third > 0);
        QCoreApplication::processEvents();
        QVERIFY(rowOf(third).isValid());
        // The click is what makes the picker remember the row for the command that follows.
        fresh.onViewRowClicked(rowOf(third));
        // Moves every row down by one. A remembered row number would now point at the row above
        // the third project, and the wrong one would be removed.
        model->insertRow(0, new QStandardItem("placeholder"));
        fresh.onViewCommand(0);
        QVERIFY(!rowOf(third).isValid());
        QCOMPARE(model->index(0, 0).data().toString(), QString("placeholder"));
        QVERIFY(logic->getViewProjectInfo(third, &info) <= 0);
        // The model outlives the test, so the extra row has to be taken out again.
        model->removeRow(0);
    }
};

KESTO_TEST(TestDeviceTreeWidget)
#include "tst_devicetreewidget.moc"
