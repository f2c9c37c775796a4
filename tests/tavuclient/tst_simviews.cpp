// The simulator's view projects and tours.
#include "simsite.h"
#include "testregistry.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Drives the client library's saved views and tours against a simulated site, checking results
// both from return codes and from the messages the library sends back. Each test gets a site of
// its own: init() starts it, cleanup() stops it, and whatever a test saves is made within that
// test. Views need video running in their windows first, so those tests add a device and call
// showVideo() before saving. Tours need a group, then projects that carry its id, and only then a
// start. Positive returns are ids or success, and refusals are compared with named result codes.
class TestSimViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimSite> rec;

    QStringList viewNames()
    {
        // The same record goes into the first call and each following one, and the walk ends at
        // the first result that is not positive. With no views saved the list comes back empty.
        QStringList names;
        tagTavu_ViewProjectInfo info;
        std::memset(&info, 0, sizeof info);
        for (int r = Tavu_Client_GetFirstViewProject(&info); r > 0; r = Tavu_Client_GetNextViewProject(&info))
            names << QString::fromLocal8Bit(info.szName);
        return names;
    }

    static Tavu_TourGroupInfo group(const char* name)
    {
        // The id stays zero here; appending the group fills it in. A name longer than the field is
        // cut and still terminated by qstrncpy.
        Tavu_TourGroupInfo g;
        std::memset(&g, 0, sizeof g);
        qstrncpy(g.szGroupName, name, sizeof g.szGroupName);
        return g;
    }

    static tagTavu_ProjectInfo project(int groupId, const char* name, int windows, int stay)
    {
        // The group id must come from an appended group, or the append is refused. The project's
        // own id stays zero until the append writes it.
        tagTavu_ProjectInfo p;
        std::memset(&p, 0, sizeof p);
        p.nGroupID = groupId;
        qstrncpy(p.szProjectName, name, sizeof p.szProjectName);
        p.nWndNum = windows;
        p.nStayTime = stay;
        return p;
    }

private slots:
    void init()
    {
        // Qt Test calls this before every test function, so counts and names start from a new
        // site.
        rec.reset(new SimSite);
        QVERIFY(rec->start());
    }

    void cleanup()
    {
        rec->stop();
        rec.reset();
    }

    // Views are saved only from pages that show video.
    void showVideo(long device, int wnd)
    {
        // Qt Test runs only slots without parameters as tests, so this one serves purely as a
        // helper.
        QVERIFY(Tavu_Client_StartPreview(device, wnd, 0, 1, 0) > 0);
    }

    void viewProjectLifecycle()
    {
        // This must come before showVideo(): the same call succeeds once window 0 has video.
        QCOMPARE(Tavu_Client_CreateViewProject("Lobby", 0, 4), int(Tavu_Result_ViewNoVideo));
        SIM_NEED_DEVICE(*rec, device);
        showVideo(device, 0);
        showVideo(device, 64);
        const int a = Tavu_Client_CreateViewProject("Lobby", 0, 4);
        const int b = Tavu_Client_CreateViewProject("Gate", 64, 9);
        QVERIFY(a > 0);
        QVERIFY(b > 0 && b != a);
        // The name alone decides: a different window mode does not make a second "Lobby"
        // acceptable.
        QCOMPARE(Tavu_Client_CreateViewProject("Lobby", 0, 16), int(Tavu_Result_ViewNameExist));
        QCOMPARE(Tavu_Client_CreateViewProject("", 0, 4), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_CreateViewProject("Bad", 400, 4), int(Tavu_Result_InvalidParam));
        // The refused calls left nothing behind, and the walk follows the order of creation.
        QCOMPARE(viewNames(), QStringList() << "Lobby" << "Gate");

        tagTavu_ViewProjectInfo info;
        std::memset(&info, 0, sizeof info);
        QCOMPARE(Tavu_Client_GetViewProject(b, &info), 1);
        QCOMPARE(info.nID, b);
        QCOMPARE(info.nWndMode, 9);
        QCOMPARE(QByteArray(info.szName), QByteArray("Gate"));

        // Kept over a restart.
        QVERIFY(rec->restart());
        QCOMPARE(viewNames(), QStringList() << "Lobby" << "Gate");

        // The id was handed out before the restart and must still name the same view.
        QCOMPARE(Tavu_Client_RemoveViewProject(a), 1);
        // The removal is reported from another thread, so the message may arrive after the call
        // has returned. The first() below relies on this wait having found it.
        QTRY_COMPARE_WITH_TIMEOUT(rec->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_ViewRemoved), 1, 5000);
        SimMessage removed = rec->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_ViewRemoved).first();
        QVERIFY(removed.thread != std::this_thread::get_id());
        tagTavu_ViewProjectInfo gone;
        // The message text holds the raw bytes of the removed record, not a string. It is the way
        // to learn the name of a view that can no longer be looked up.
        std::memcpy(&gone, removed.text.constData(), sizeof gone);
        QCOMPARE(gone.nID, a);
        QCOMPARE(QByteArray(gone.szName), QByteArray("Lobby"));
        QCOMPARE(viewNames(), QStringList() << "Gate");
        QCOMPARE(Tavu_Client_RemoveViewProject(a), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_GetViewProject(a, &info), int(Tavu_Result_InvalidParam));
    }

    void viewProjectLimit()
    {
        SIM_NEED_DEVICE(*rec, device);
        showVideo(device, 0);
        // Names must differ because duplicates are refused, while all the views may share window
        // 0. "View 0" to "View 63" fill the 64 places.
        for (int i = 0; i < 64; ++i)
            QVERIFY(Tavu_Client_CreateViewProject(QByteArray("View ").append(QByteArray::number(i)).constData(), 0, 1) > 0);
        // An unused name, so the refusal comes from the count and not from a duplicate.
        QCOMPARE(Tavu_Client_CreateViewProject("One too many", 0, 1), int(Tavu_Result_ViewCountLimit));
    }

    void longNameIsCut()
    {
        SIM_NEED_DEVICE(*rec, device);
        showVideo(device, 0);
        const QByteArray name(200, 'x');
        const int id = Tavu_Client_CreateViewProject(name.constData(), 0, 1);
        QVERIFY(id > 0);
        tagTavu_ViewProjectInfo info;
        QCOMPARE(Tavu_Client_GetViewProject(id, &info), 1);
        // The record was not zeroed, so the terminator found here is one the library wrote. The
        // name fills the field except for that last byte.
        QCOMPARE(int(qstrlen(info.szName)), int(sizeof info.szName) - 1);
    }

    void tourGroupsAndProjects()
    {
        Tavu_TourGroupInfo day = group("Day");
        Tavu_TourGroupInfo night = group("Night");
        const int dayId = Tavu_Client_AppendTourGroup(&day);
        const int nightId = Tavu_Client_AppendTourGroup(&night);
        QVERIFY(dayId > 0);
        QVERIFY(nightId > 0 && nightId != dayId);
        QCOMPARE(day.nGroupID, dayId); // the library writes the new id into the record
        QCOMPARE(Tavu_Client_GetTourGroupCount(), 2);

        tagTavu_ProjectInfo p1 = project(dayId, "Entrance", 4, 10);
        tagTavu_ProjectInfo p2 = project(dayId, "Yard", 9, 10);
        tagTavu_ProjectInfo p3 = project(nightId, "Fence", 1, 10);
        QVERIFY(Tavu_Client_AppendTourProject(&p1) > 0);
        QVERIFY(Tavu_Client_AppendTourProject(&p2) > 0);
        QVERIFY(Tavu_Client_AppendTourProject(&p3) > 0);
        // No group has this id, and the counts below show that the refused project was not kept: 2
        // in one group and 1 in the other make 3.
        tagTavu_ProjectInfo orphan = project(9999, "Nowhere", 1, 10);
        QCOMPARE(Tavu_Client_AppendTourProject(&orphan), int(Tavu_Result_GroupNotExist));
        QCOMPARE(Tavu_Client_GetTourProjectsCountByGroupID(dayId), 2);
        QCOMPARE(Tavu_Client_GetTourProjectsCountByGroupID(nightId), 1);
        QCOMPARE(Tavu_Client_GetTourProjectsCount(), 3);

        // Edit keeps the id; the walk lists every project.
        qstrncpy(p2.szProjectName, "Back yard", sizeof p2.szProjectName);
        // The append wrote nProjectID into p2, which is why the record can be used to address its
        // own edit.
        QCOMPARE(Tavu_Client_EditTourProject(p2.nProjectID, &p2), 1);
        tagTavu_ProjectInfo read;
        QCOMPARE(Tavu_Client_GetTourProject(p2.nProjectID, &read), 1);
        QCOMPARE(QByteArray(read.szProjectName), QByteArray("Back yard"));
        QStringList names;
        std::memset(&read, 0, sizeof read);
        for (int r = Tavu_Client_GetFirstTourProject(&read); r > 0; r = Tavu_Client_GetNextTourProject(&read))
            names << QString::fromLocal8Bit(read.szProjectName);
        // The edited project keeps its place between the other two.
        QCOMPARE(names, QStringList() << "Entrance" << "Back yard" << "Fence");

        qstrncpy(night.szGroupName, "Late", sizeof night.szGroupName);
        QCOMPARE(Tavu_Client_EditTourGroup(nightId, &night), 1);
        Tavu_TourGroupInfo g;
        QCOMPARE(Tavu_Client_GetTourGroup(nightId, &g), 1);
        QCOMPARE(QByteArray(g.szGroupName), QByteArray("Late"));

        // Kept over a restart; removing a group removes its projects.
        QVERIFY(rec->restart());
        QCOMPARE(Tavu_Client_GetTourProjectsCountByGroupID(dayId), 2);
        QCOMPARE(Tavu_Client_RemoveTourProject(p1.nProjectID), 1);
        QCOMPARE(Tavu_Client_RemoveTourProject(p1.nProjectID), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_RemoveTourGroup(dayId), 1);
        QCOMPARE(Tavu_Client_GetTourGroupCount(), 1);
        // Of three projects, "Entrance" was removed singly and "Back yard" went with its group,
        // which leaves "Fence".
        QCOMPARE(Tavu_Client_GetTourProjectsCount(), 1);
        QCOMPARE(Tavu_Client_RemoveTourGroup(dayId), int(Tavu_Result_GroupNotExist));
    }

    void tourShowsProjectsInTurn()
    {
        Tavu_TourGroupInfo g = group("Loop");
        const int groupId = Tavu_Client_AppendTourGroup(&g);
        // Different window counts let the mode messages tell which project is on show.
        tagTavu_ProjectInfo p1 = project(groupId, "Four", 4, 1);
        tagTavu_ProjectInfo p2 = project(groupId, "Nine", 9, 1);
        QVERIFY(Tavu_Client_AppendTourProject(&p1) > 0);
        QVERIFY(Tavu_Client_AppendTourProject(&p2) > 0);
        QCOMPARE(Tavu_Client_IsTouring(), 0);
        QCOMPARE(Tavu_Client_StartTour(0, groupId), 1);
        QCOMPARE(Tavu_Client_IsTouring(), 1);
        // Two messages would only show both projects; the third proves that the tour wraps round,
        // giving 4, 9, 4. More may have arrived by then, as the tour is still running.
        QTRY_VERIFY_WITH_TIMEOUT(rec->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode) >= 3, 5000);
        QList<SimMessage> modes = rec->take(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode);
        QCOMPARE(modes.at(0).b, 4);
        QCOMPARE(modes.at(1).b, 9);
        QCOMPARE(modes.at(2).b, 4);
        QCOMPARE(Tavu_Client_StopTour(), 1);
        QCOMPARE(Tavu_Client_IsTouring(), 0);
        // Messages already on their way must arrive before the clear, or they would be counted as
        // coming from a stopped tour.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        rec->clear();
        QTest::qWait(1300);
        QCOMPARE(rec->count(Tavu_Msg_PlayWnd, Tavu_WndMsg_TourMode), 0);
    }

    void tourRefusals()
    {
        QCOMPARE(Tavu_Client_StartTour(0, -1), int(Tavu_Result_InvalidParam)); // nothing to show
        QCOMPARE(Tavu_Client_StartTour(0, 77), int(Tavu_Result_GroupNotExist));
        Tavu_TourGroupInfo g = group("Empty");
        const int groupId = Tavu_Client_AppendTourGroup(&g);
        // An existing group without projects gets a different code from an unknown group.
        QCOMPARE(Tavu_Client_StartTour(0, groupId), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_StartTour(420, groupId), int(Tavu_Result_InvalidParam));
        QCOMPARE(Tavu_Client_IsTouring(), 0);
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a source file and the
// generated code needs the full definition.
KESTO_TEST(TestSimViews)
#include "tst_simviews.moc"
