/*
 * Runs the tour project editor, the project grid and the tour group page through their own methods
 * and compares the widgets, the stored records and the toast texts that result. initTestCase
 * starts one device site, and its logic object and two device ids are shared until cleanupTestCase
 * stops it. Groups and projects stored by one test therefore stay for the next ones, so tests that
 * count projects add a group of their own, and tests that compare the whole group list empty it
 * first. Process-wide settings, namely the locale codec and the seconds per tour window, are
 * replaced at the start and put back at the end.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cappfolder.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "VideoWnd/ctourconfigwidget.h"
#include "VideoWnd/ctourinfolist.h"
#include "VideoWnd/ctournodewidget.h"
#include "VideoWnd/ctournodewnd.h"
#include "VideoWnd/ctourprojectconfig.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvideowidget.h"
#include "VideoWnd/qsubwidget.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// Builds a record that can be appended straight to the library, without the editor's checks.
// Windows start unbound, and nProjectID stays 0 until appendTourProject fills it in; several tests
// read the id from the same record afterwards.
std::unique_ptr<tagTavu_ProjectInfo> projectRecord(int nGroupID, const QString& strName, int nWindows = 4)
{
    std::unique_ptr<tagTavu_ProjectInfo> record(new tagTavu_ProjectInfo);
    // Plain new leaves the fields indeterminate, so without this the bValid flags of the windows
    // could hold stray values and count as bindings.
    std::memset(record.get(), 0, sizeof *record);
    record->nGroupID = nGroupID;
    CRecordText::write(record->szProjectName, strName);
    // 20 is what 4 windows need at 5 seconds each. It is not scaled with nWindows, so a record of
    // 16 windows also carries 20.
    record->nStayTime = 20;
    record->nWndNum = nWindows;
    return record;
}

} // namespace

// The tour pages against the device library stand-in: the project editor's rules, the project grid
// and the group list.
class TestTourPages : public QObject
{
    Q_OBJECT

private:
    // Owns the running client; m_bridge points into it and must not be used after stop().
    ClientSite m_site;
    CGlobalLogic* m_bridge = nullptr;
    long m_dvr = 0;
    long m_camera = 0;
    // Holds the configured seconds per window while the tests run with 5, so that cleanupTestCase
    // can restore it.
    int m_nOneWndTourTime = 5;
    // The codec to restore. Qt owns codec objects, so this pointer is never deleted here.
    QTextCodec* m_localCodec = nullptr;

    // Returns the id that the library writes into info during the append, or -1 if the group is
    // refused.
    int addGroup(const QString& strName)
    {
        Tavu_TourGroupInfo info;
        std::memset(&info, 0, sizeof info);
        CRecordText::write(info.szGroupName, strName);
        return m_bridge->appendTourGroup(&info) > 0 ? info.nGroupID : -1;
    }

    // Used by tests that compare the complete group list, which would otherwise contain the groups
    // of earlier tests.
    void removeAllGroups()
    {
        Tavu_TourGroupInfo info;
        std::memset(&info, 0, sizeof info);
        QList<int> ids;
        // The ids are gathered first and removed in a second loop, so the first/next walk is
        // finished before the list under it changes.
        for (bool ok = m_bridge->getTourGroupFirst(&info); ok; ok = m_bridge->getTourGroupNext(&info))
            ids << info.nGroupID;
        for (int id : ids)
            m_bridge->removeTourGroup(id);
    }

    // A group holding n projects.
    int groupWithProjects(const QString& strName, int n)
    {
        const int group = addGroup(strName);
        for (int i = 0; i < n; ++i) {
            // Names run P0, P1 and so on, which keeps them apart from the "Project n" names the
            // editor proposes. The records have no bound window; the editor would refuse them, the
            // direct append does not.
            auto record = projectRecord(group, QString("P%1").arg(i));
            if (m_bridge->appendTourProject(record.get()) <= 0)
                return -1;
        }
        return group;
    }

private slots:
    void initTestCase()
    {
        // Must come first: m_site.logic is read on the next line and both devices are added
        // through the started site.
        QVERIFY(m_site.start());
        m_bridge = m_site.logic;
        m_dvr = m_site.addDevice("192.168.1.10", "Yard DVR", 1, 0, 0, QString(), 1);
        // Added without its password: it stays offline.
        m_camera = m_bridge->addDevice(0, 0, "192.168.1.20", 34567, "", "admin", "", "Dome", 0, 1, 0, 1);
        QVERIFY(m_dvr > 0);
        QVERIFY(m_camera > 0);
        CMainIni::GetGuiScale();
        // The expected stay times below rest on 5 seconds a window: 4 windows give 20, 9 give 45.
        // The old value has to be saved before it is overwritten.
        m_nOneWndTourTime = CMainIni::_nOneWndTourTime;
        CMainIni::_nOneWndTourTime = 5;
        // Names are limited in bytes of the local encoding; make it a multi-byte one.
        m_localCodec = QTextCodec::codecForLocale();
        // The codec is global to the process. In UTF-8 the character U+4E2D used by nameRules
        // takes 3 bytes, so 21 of them fill 63 bytes.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    }

    void cleanupTestCase()
    {
        // If initTestCase ended before saving a codec this passes null, which makes Qt go back to
        // its default locale codec.
        QTextCodec::setCodecForLocale(m_localCodec);
        CMainIni::_nOneWndTourTime = m_nOneWndTourTime;
        m_site.stop();
    }

    // QTest calls this before each test function and each data row, so a message left by an
    // earlier case cannot be taken for one of the current case.
    void init() { clearToast(); }

    // The stay time must give every bound window of the split Local/OneWndTourTime seconds.
    void stayTimeRule_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("stay");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");
        // 3 bound windows need 3 * 5 = 15 seconds, so 14 is one short and 15 in the next row is
        // just enough. The fourth, unbound window of the split adds nothing.
        QTest::newRow("3 bound, 14 s") << 3 << "14" << false << "stay time max more than 15 seconds";
        QTest::newRow("3 bound, 15 s") << 3 << "15" << true << "";
        QTest::newRow("1 bound, 5 s") << 1 << "5" << true << "";
        // An empty field is refused like a time that is too short, with the minimum of 4 * 5 = 20
        // in the message.
        QTest::newRow("4 bound, empty text") << 4 << "" << false << "stay time max more than 20 seconds";
        // With no binding the minimum time would be 0, so even 100 seconds has to be refused by a
        // rule of its own with a separate message.
        QTest::newRow("none bound") << 0 << "100" << false << "Bind at least one camera !";
    }

    void stayTimeRule()
    {
        QFETCH(int, bound);
        QFETCH(QString, stay);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        // Groups outlive a data row, so each row gets its own; otherwise the project counts and
        // the proposed name would depend on the rows before it.
        const int group = addGroup(QString("Stay %1").arg(QTest::currentDataTag()));
        CTourProjectConfig editor(nullptr, group);
        // Id -1 starts a new project. Its split is 4, which is why the rows bind at most 4
        // windows.
        QVERIFY(editor.initProject(-1, group));
        for (int i = 0; i < bound; ++i)
            QVERIFY(editor.bindWindowChannel(i, m_dvr, i, 0));
        editor.stayTimeEdit()->setText(stay);
        QSignalSpy edited(&editor, &CTourProjectConfig::projectEdited);
        QSignalSpy added(m_bridge, &CGlobalLogic::projectAdded);

        editor.onSave();

        // A successful save is silent: the stored rows expect an empty toast.
        QCOMPARE(toast(), message);
        QCOMPARE(edited.count(), stored ? 1 : 0);
        QCOMPARE(added.count(), stored ? 1 : 0);
        // Checks the library itself, so a signal without a stored record, or a record without its
        // signal, fails the test.
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), stored ? 1 : 0);
        if (stored) {
            const auto record = edited.first().first().value<tagTavu_ProjectInfo>();
            QCOMPARE(record.nStayTime, stay.toInt());
            // nWndNum is the split, not the number of bindings: it is 4 in the rows with 3 bound
            // windows and with 1.
            QCOMPARE(record.nWndNum, 4);
            QCOMPARE(record.nGroupID, group);
            // The signal carries the id given by the library, not the -1 of a new project. The
            // name below is the proposed one: no projects in the group yet, so number 0 + 1.
            QVERIFY(record.nProjectID > 0);
            QCOMPARE(CRecordText::read(record.szProjectName), QString("Project 1"));
        }
    }

    // A channel bound to one window cannot be bound to another, whatever the stream; binding it
    // again to its own window replaces the stream.
    void duplicateChannel()
    {
        CTourProjectConfig editor(nullptr, 0);
        QVERIFY(editor.initProject(-1, 0));
        QVERIFY(editor.bindWindowChannel(0, m_dvr, 2, 0));
        // Stream 1 instead of 0 makes no difference: channel 2 is already held by window 0.
        QVERIFY(!editor.bindWindowChannel(1, m_dvr, 2, 1));
        QCOMPARE(toast(), QString("Channel has been binded!"));
        // A refused binding must leave the target window as it was, not half filled.
        QCOMPARE(int(editor.project().stWnd[1].bValid), 0);
        clearToast();
        QVERIFY(editor.bindWindowChannel(0, m_dvr, 2, 1));
        QVERIFY(toast().isEmpty());
        QCOMPARE(editor.project().stWnd[0].nStream, 1);
        QVERIFY(editor.bindWindowChannel(1, m_dvr, 3, 0)); // another channel of the device
        QVERIFY(!editor.bindWindowChannel(2, 999999, 0, 0)); // an unknown device, silently
        QVERIFY(toast().isEmpty());
        // The method takes a non-const pointer while project() gives a const reference, hence the
        // cast. Windows 0 and 1 are bound at this point, so the count is 2.
        QCOMPARE(editor.isHasSetChannel(const_cast<tagTavu_ProjectInfo*>(&editor.project())), 2);

        // The close button of a window unbinds it.
        editor.onVideoOpration(editor.videoWnd()->HandleFromeIndex(0), BTN_STOP);
        QCOMPARE(int(editor.project().stWnd[0].bValid), 0);
        // Channel 2 was held by window 0 until it was unbound just above; that it can now go to
        // window 2 shows the duplicate check looks at current bindings only.
        QVERIFY(editor.bindWindowChannel(2, m_dvr, 2, 0));
    }

    // Reads the text a window displays, going from index to handle to widget. A window that does
    // not exist gives a marker text, so the comparison fails with a readable message instead of a
    // null dereference.
    static QString windowText(CTourProjectConfig& editor, int nWindow)
    {
        CVideoWnd* wnd = editor.videoWnd();
        CVideoWidget* window = wnd->GetVideoWidget(wnd->HandleFromeIndex(nWindow));
        return window ? window->subWidget()->message() : QString("<no window %1>").arg(nWindow);
    }

    // The editor makes the windows its split needs, and a window made later shows what the project
    // binds to it: after a larger split, and when a stored project of 16 windows is loaded.
    void windowsFollowTheSplit()
    {
        Tavu_DeviceInfo dvr;
        QVERIFY(m_bridge->getDeviceInfo(m_dvr, &dvr) > 0);
        CTourProjectConfig editor(nullptr, 0);
        QVERIFY(editor.initProject(-1, 0));
        // Only the 4 windows of the starting split exist; the rest are made when a larger split
        // asks for them.
        QCOMPARE(editor.videoWnd()->GetCreatedCount(), 4);

        QVERIFY(editor.bindWindowChannel(2, m_dvr, 3, 0));
        // The panel's signal is emitted directly in place of a click. Going down to 1 and then up
        // to 9 checks that the binding of window 2 survives while the window is hidden.
        emit editor.toolPanel()->changeWindowMode(1);
        emit editor.toolPanel()->changeWindowMode(9);
        QCOMPARE(editor.videoWnd()->GetCreatedCount(), 9);
        QCOMPARE(windowText(editor, 2), CTourProjectConfig::channelLabel(dvr, 3, 0));
        // Window 8 was made by the change to 9 and has no binding, so it must show the unbound
        // text rather than nothing.
        QCOMPARE(windowText(editor, 8), QString("Unbinding Channel"));
        QCOMPARE(editor.videoWnd()->currentIndex(), 0);

        const int group = addGroup("Sixteen");
        auto record = projectRecord(group, "Wall", 16);
        record->stWnd[15].bValid = 1;
        record->stWnd[15].lDeviceID = m_dvr;
        record->stWnd[15].nChannel = 7;
        record->stWnd[15].nStream = 1;
        QVERIFY(m_bridge->appendTourProject(record.get()) > 0);
        // Loading replaces the unsaved project. Windows 9 to 15 are made here for the first time,
        // so index 15 checks a new window with a binding and 12 a new one without.
        QVERIFY(editor.initProject(record->nProjectID, group));
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 16);
        QCOMPARE(windowText(editor, 15), CTourProjectConfig::channelLabel(dvr, 7, 1));
        // Window 2 showed a channel of the previous project; its old label must not remain after
        // the load.
        QCOMPARE(windowText(editor, 2), QString("Unbinding Channel"));
        QCOMPARE(windowText(editor, 12), QString("Unbinding Channel"));
    }

    // The editor's windows show bindings, never video: shown, at its largest split, none of them makes
    // a GL surface (each would be a native window and a GL context of its own).
    void editorMakesNoGLSurface()
    {
        QWidget parent;
        // The parent owns the editor and deletes it when it goes out of scope, so there is no
        // delete here.
        auto* editor = new CTourProjectConfig(&parent, 0);
        QVERIFY(editor->initProject(-1, 0));
        parent.show();
        editor->show();
        // Checking before the editor is really on screen would prove little, since surfaces are
        // normally created on showing.
        QVERIFY(QTest::qWaitForWindowExposed(editor, kWaitMs));
        QVERIFY(editor->bindWindowChannel(0, m_dvr, 0, 0));
        emit editor->toolPanel()->changeWindowMode(16);
        // Lets the show and layout events of the windows added by the larger split arrive before
        // the frames are examined.
        QCoreApplication::processEvents();
        const QList<CVideoFrame*> frames = editor->findChildren<CVideoFrame*>();
        QCOMPARE(frames.size(), 16);
        for (CVideoFrame* frame : frames) {
            QVERIFY(!frame->isValid());
            // internalWinId() only reports an existing native handle. winId() would create one and
            // so cause the very thing this test rules out.
            QVERIFY(!frame->internalWinId());
        }
    }

    void channelLabels()
    {
        Tavu_DeviceInfo camera;
        QVERIFY(m_bridge->getDeviceInfo(m_camera, &camera) > 0);
        Tavu_DeviceInfo dvr;
        QVERIFY(m_bridge->getDeviceInfo(m_dvr, &dvr) > 0);
        // The camera, of type 2, is labelled without a channel number. The recorder's label shows
        // the channel one above its zero-based index, so index 5 reads as 6. Stream 0 is the main
        // stream and 1 the sub stream.
        QCOMPARE(camera.nDevType, 2);
        QCOMPARE(CTourProjectConfig::channelLabel(camera, 0, 0), QString("Dome - Main Stream"));
        QCOMPARE(CTourProjectConfig::channelLabel(dvr, 0, 1), QString("Yard DVR - 1 - Sub Stream"));
        QCOMPARE(CTourProjectConfig::channelLabel(dvr, 5, 0), QString("Yard DVR - 6 - Main Stream"));
    }

    void newProjectDefaults()
    {
        const int group = groupWithProjects("Defaults", 2);
        QVERIFY(group > 0);
        CTourProjectConfig editor(nullptr, group);
        QVERIFY(editor.initProject(-1, group));
        QCOMPARE(editor.projectId(), -1);
        // The proposed number is the group's project count plus one: 2 + 1 = 3.
        QCOMPARE(editor.nameEdit()->text(), QString("Project 3"));
        QCOMPARE(editor.stayTimeEdit()->text(), QString("20"));
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 4);

        emit editor.toolPanel()->changeWindowMode(9);
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 9);
        // Changing the split rewrites the stay time to what the full split needs: 9 * 5 = 45,
        // although nothing is bound yet.
        QCOMPARE(editor.stayTimeEdit()->text(), QString("45"));
        QCOMPARE(editor.videoWnd()->currentIndex(), 0);

        // Binding from the tree goes to the active window and moves to the next one.
        editor.onBindChannel(m_dvr, 1, 0, 0);
        editor.onBindChannel(m_dvr, 2, 1, 1);
        QCOMPARE(editor.project().stWnd[0].nChannel, 1);
        QCOMPARE(editor.project().stWnd[1].nChannel, 2);
        // Two bindings from the tree moved the active window from 0 to 1 and then to 2.
        QCOMPARE(editor.videoWnd()->currentIndex(), 2);
    }

    // Windows 1 to 3 are bound and window 0 is left free. At split 1 only window 0 counts, so the
    // save is refused although three bindings were made.
    void reducedSplitHidesBindings()
    {
        CTourProjectConfig editor(nullptr, 0);
        QVERIFY(editor.initProject(-1, 0));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(editor.bindWindowChannel(i, m_dvr, i, 0));
        emit editor.toolPanel()->changeWindowMode(1);
        editor.onSave();
        QCOMPARE(toast(), QString("Bind at least one camera !"));
    }

    // A refused store keeps the editor open with what the operator entered.
    void saveFailureKeepsEditorOpen()
    {
        const int group = addGroup("Failing");
        QWidget parent;
        auto* editor = new CTourProjectConfig(&parent, group);
        QVERIFY(editor->initProject(-1, group));
        // isVisible() is true only if the ancestors are visible too, so the parent has to be shown
        // for the checks below to tell an open editor from a closed one.
        parent.show();
        editor->show();
        QVERIFY(editor->bindWindowChannel(0, m_dvr, 0, 0));
        editor->nameEdit()->setText("Night");
        QSignalSpy edited(editor, &CTourProjectConfig::projectEdited);

        // The forced result applies to one call only. It is set again before onContinue, and the
        // last onSave runs without it and succeeds.
        TavuTest_FixNextResult("Tavu_Client_AppendTourProject", -1);
        editor->onSave();
        QVERIFY(editor->isVisible());
        QCOMPARE(edited.count(), 0);
        QVERIFY2(toast().startsWith("Save Failed!"), qPrintable(toast()));
        QCOMPARE(editor->nameEdit()->text(), QString("Night"));
        QCOMPARE(int(editor->project().stWnd[0].bValid), 1);
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), 0);

        clearToast();
        TavuTest_FixNextResult("Tavu_Client_AppendTourProject", -1);
        // After a refused store, onContinue must not move on to a fresh project, which would
        // replace "Night" with a proposed name and drop the binding.
        editor->onContinue();
        QCOMPARE(edited.count(), 0);
        QCOMPARE(editor->nameEdit()->text(), QString("Night"));

        editor->onSave();
        QVERIFY(!editor->isVisible());
        QCOMPARE(edited.count(), 1);
        // Exactly one project: neither of the two refused attempts left a record behind.
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), 1);
    }

    // "Save And Continue" stores and starts the next project; the group's 30-project limit is the
    // grid's, asked only when the editor opens, so continuing goes past it.
    void continueGoesPastTheLimit()
    {
        // Starting at 28, the three saves bring the group to 29, 30 and 31, so the last one
        // crosses the limit.
        const int group = groupWithProjects("Nearly full", 28);
        QVERIFY(group > 0);
        CTourProjectConfig editor(nullptr, group);
        QVERIFY(editor.initProject(-1, group));
        QVERIFY(editor.bindWindowChannel(0, m_dvr, 0, 0));
        editor.onContinue();
        QVERIFY(toast().isEmpty());
        QCOMPARE(editor.projectId(), -1);
        // 29 projects are stored now, so the next proposal is number 30. The new project also
        // starts with no bindings.
        QCOMPARE(editor.nameEdit()->text(), QString("Project 30"));
        QCOMPARE(editor.stayTimeEdit()->text(), QString("20"));
        QCOMPARE(int(editor.project().stWnd[0].bValid), 0);

        // Needed before every further save: the project just started has no binding and would be
        // refused.
        QVERIFY(editor.bindWindowChannel(0, m_dvr, 0, 0));
        editor.onContinue();
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), 30);
        QVERIFY(editor.bindWindowChannel(0, m_dvr, 0, 0));
        editor.onContinue();
        QVERIFY(toast().isEmpty());
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), 31);
        QCOMPARE(editor.nameEdit()->text(), QString("Project 32"));
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // 21 characters of 3 bytes are 63 bytes, the longest name that is stored whole; 22
        // characters, 66 bytes, are cut back to this one.
        const QString wide21(21, QChar(0x4E2D));
        const QString wide20(20, QChar(0x4E2D));
        QTest::newRow("63 bytes") << wide21 << "" << wide21;
        QTest::newRow("66 bytes: cut to 63") << QString(22, QChar(0x4E2D)) << "" << wide21;
        // 20 * 3 + 2 + 3 = 65 bytes. A cut at byte 63 would fall inside the last character, so
        // that character goes entirely and 62 bytes remain.
        QTest::newRow("65 bytes: cut on a whole character")
            << wide20 + "ab" + QChar(0x4E2D) << "" << wide20 + "ab";
        // Only the single quote is refused; the next row stores double quotes unchanged. The last
        // column is not read for refused names.
        QTest::newRow("single quote") << "Gate's" << "name can't contains American single quotes!" << "";
        QTest::newRow("double quote") << "Gate \"A\"" << "" << "Gate \"A\"";
        QTest::newRow("taken") << "Taken" << "Tour name already exist !" << "";
    }

    void nameRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        const int group = groupWithProjects(QString("Names %1").arg(QTest::currentDataTag()), 0);
        // Every row's group already holds this project, so the count is 2 after a stored name and
        // 1 after a refused one.
        auto taken = projectRecord(group, "Taken");
        QVERIFY(m_bridge->appendTourProject(taken.get()) > 0);
        CTourProjectConfig editor(nullptr, group);
        QVERIFY(editor.initProject(-1, group));
        QVERIFY(editor.bindWindowChannel(0, m_dvr, 0, 0));
        editor.nameEdit()->setText(name);
        // The field itself keeps the full text; the cut to 63 bytes happens in the save, not while
        // typing.
        QCOMPARE(editor.nameEdit()->text(), name);
        QSignalSpy edited(&editor, &CTourProjectConfig::projectEdited);
        editor.onSave();
        QCOMPARE(toast(), message);
        QCOMPARE(edited.count(), message.isEmpty() ? 1 : 0);
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), message.isEmpty() ? 2 : 1);
        if (message.isEmpty()) {
            QCOMPARE(m_bridge->isExistTourProjectName(stored, group), true);
            const auto record = edited.at(0).at(0).value<tagTavu_ProjectInfo>();
            QCOMPARE(CRecordText::read(record.szProjectName), stored);
            // With at most 63 bytes of text, index 63 is left for the terminating zero.
            QCOMPARE(int(record.szProjectName[63]), 0);
        }
    }

    // An existing project may keep or take a name of its group; a project that cannot be read is
    // not offered for editing.
    void editExisting()
    {
        const int group = addGroup("Existing");
        auto first = projectRecord(group, "First", 9);
        first->stWnd[4].bValid = 1;
        first->stWnd[4].lDeviceID = m_dvr;
        first->stWnd[4].nChannel = 6;
        // Differs from the 45 that a split of 9 would propose, so the check below shows that the
        // stored time is loaded and not computed again.
        first->nStayTime = 50;
        QVERIFY(m_bridge->appendTourProject(first.get()) > 0);
        auto second = projectRecord(group, "Second");
        QVERIFY(m_bridge->appendTourProject(second.get()) > 0);

        CTourProjectConfig editor(nullptr, group);
        QVERIFY(editor.initProject(first->nProjectID, group));
        QCOMPARE(editor.projectId(), first->nProjectID);
        QCOMPARE(editor.nameEdit()->text(), QString("First"));
        QCOMPARE(editor.stayTimeEdit()->text(), QString("50"));
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 9);
        QCOMPARE(editor.project().stWnd[4].nChannel, 6);

        editor.nameEdit()->setText("Second");
        QSignalSpy edited(&editor, &CTourProjectConfig::projectEdited);
        editor.onSave();
        // "Second" is taken in this group, but that check does not apply when an existing project
        // is saved, so no message appears.
        QVERIFY(toast().isEmpty());
        QCOMPARE(edited.count(), 1);
        tagTavu_ProjectInfo stored;
        QVERIFY(m_bridge->getTourProjectInfo(first->nProjectID, &stored) > 0);
        QCOMPARE(CRecordText::read(stored.szProjectName), QString("Second"));
        // Still 2: the save changed the first project in place and did not append another.
        QCOMPARE(m_bridge->getTourProjectCountByGroupID(group), 2);

        // The stored split is handed to the window manager as it is: one the editor cannot show
        // leaves the split it had, one of 0 windows shows none.
        auto wide = projectRecord(group, "Wide", 25);
        QVERIFY(m_bridge->appendTourProject(wide.get()) > 0);
        QVERIFY(editor.initProject(wide->nProjectID, group));
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 9);
        auto empty = projectRecord(group, "Empty", 0);
        QVERIFY(m_bridge->appendTourProject(empty.get()) > 0);
        QVERIFY(editor.initProject(empty->nProjectID, group));
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 0);

        // An id the library does not know makes initProject fail, and the editor falls back to id
        // -1 instead of keeping the project loaded before.
        QVERIFY(!editor.initProject(987654, group));
        QCOMPARE(toast(), QString("Read tour project failed"));
        QCOMPARE(editor.projectId(), -1);
    }

    void gridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("columns");
        // The figures agree with 80 px of margins and 160 px per column, rounded down: (1040 - 80)
        // / 160 = 6, while 1039 gives 5.99 and so 5. 240 is the first width with room for one real
        // column.
        QTest::newRow("1040 px") << 1040 << 1.0f << 6;
        QTest::newRow("1039 px") << 1039 << 1.0f << 5;
        QTest::newRow("240 px") << 240 << 1.0f << 1;
        QTest::newRow("narrow: floor of one") << 239 << 1.0f << 1;
        QTest::newRow("below the margins") << 50 << 1.0f << 1;
        // Scale 2 doubles both margins and columns: (2000 - 160) / 320 = 5.75, so 5.
        QTest::newRow("scale 2") << 2000 << 2.0f << 5;
    }

    void gridColumns()
    {
        QFETCH(int, width);
        QFETCH(float, scale);
        QFETCH(int, columns);
        QCOMPARE(CTourConfigWidget::columnsForWidth(width, scale), columns);
    }

    void gridPlacement()
    {
        QWidget holder; // a child takes any size its owner gives it
        // The holder owns the grid and deletes it; the reference only saves writing pointer
        // syntax.
        CTourConfigWidget& grid = *new CTourConfigWidget(&holder);
        holder.resize(1100, 700);
        holder.show();
        grid.setGeometry(0, 0, 1040, 600); // 6 columns at style scale 1
        QCOMPARE(grid.columnCount(), 6);
        // Group -5 has no projects in the library, so the grid starts empty and holds just the
        // tiles that the slots below give it.
        grid.initProjectData(-5, "Empty");
        QCOMPARE(grid.groupBox()->title(), QString("Empty"));
        for (int id : {3, 5, 4}) {
            auto record = projectRecord(-5, QString("T%1").arg(id));
            record->nProjectID = id;
            grid.onProjectAdded(*record);
        }
        // Returns the layout cell as a point with the column in x and the row in y.
        auto position = [&grid](QWidget* w) {
            int row, column, rowSpan, columnSpan;
            grid.gridLayout()->getItemPosition(grid.gridLayout()->indexOf(w), &row, &column, &rowSpan, &columnSpan);
            return QPoint(column, row);
        };
        // In order of arrival until the next full layout, then in ascending id.
        QCOMPARE(position(grid.tile(5)), QPoint(1, 0));
        QCOMPARE(position(grid.tile(4)), QPoint(2, 0));
        // There is no project 42, yet the call lays out the whole grid again, which puts 4 before
        // 5.
        grid.onProjectRemoved(42);
        QCOMPARE(position(grid.tile(4)), QPoint(1, 0));
        QCOMPARE(position(grid.tile(5)), QPoint(2, 0));
        QCOMPARE(position(grid.addButton()), QPoint(3, 0));

        for (int id = 10; id < 14; ++id) {
            auto record = projectRecord(-5, QString("T%1").arg(id));
            record->nProjectID = id;
            grid.onProjectAdded(*record);
        }
        // Tile rows are two layout rows apart. Tile 13 is the seventh tile, index 6, so with 6
        // columns it starts the second line of tiles, at layout row 2.
        QCOMPARE(position(grid.tile(13)), QPoint(0, 2));
        QCOMPARE(position(grid.addButton()), QPoint(1, 2));

        grid.setGeometry(0, 0, 100, 600); // narrower than one column: one column, no division by zero
        QCOMPARE(grid.columnCount(), 1);
        // With one column, index 6 stands at layout row 6 * 2 = 12.
        QCOMPARE(position(grid.tile(13)), QPoint(0, 12));

        auto edited = projectRecord(-5, "Renamed", 9);
        edited->nProjectID = 4;
        grid.onProjectEdited(*edited);
        QCOMPARE(grid.tile(4)->nameLabel()->text(), QString("Renamed"));
        QCOMPARE(grid.tile(4)->thumbnail()->windowMode(), 9);
        grid.initProjectData(-6, "Other");
        // Switching to another group must drop the tiles of the previous one, including those that
        // only arrived through the slots.
        QVERIFY(grid.tiles().isEmpty());
    }

    // A project that arrives again takes the cell of its earlier tile, wherever that is; no two
    // tiles share a cell and the add tile stays after the last one.
    void gridProjectArrivesTwice_data()
    {
        QTest::addColumn<int>("again");
        QTest::addColumn<QPoint>("cell");
        // The cells follow the order of arrival 3, 5, 4, not the ids; a repeated arrival must not
        // trigger sorting or move a tile.
        QTest::newRow("first tile") << 3 << QPoint(0, 0);
        QTest::newRow("middle tile") << 5 << QPoint(1, 0);
        QTest::newRow("last tile") << 4 << QPoint(2, 0);
    }

    void gridProjectArrivesTwice()
    {
        QFETCH(int, again);
        QFETCH(QPoint, cell);
        QWidget holder;
        CTourConfigWidget& grid = *new CTourConfigWidget(&holder);
        holder.resize(1100, 700);
        holder.show();
        grid.setGeometry(0, 0, 1040, 600);
        grid.initProjectData(-5, "Twice");
        for (int id : {3, 5, 4, again}) {
            auto record = projectRecord(-5, QString("T%1").arg(id));
            record->nProjectID = id;
            grid.onProjectAdded(*record);
        }
        // Delivers pending show and layout events, since isVisible() is checked for each tile
        // below.
        QCoreApplication::processEvents();
        QCOMPARE(grid.tiles().size(), 3);
        QMap<QPair<int, int>, QWidget*> cells;
        QGridLayout* layout = grid.gridLayout();
        // Each occupied cell is entered in a map, so a second widget in the same cell is noticed
        // and reported with its position.
        for (QWidget* w : QList<QWidget*>{grid.tile(3), grid.tile(5), grid.tile(4), grid.addButton()}) {
            int row, column, rowSpan, columnSpan;
            layout->getItemPosition(layout->indexOf(w), &row, &column, &rowSpan, &columnSpan);
            const QPair<int, int> at(column, row);
            QVERIFY2(!cells.contains(at), qPrintable(QString("two in cell %1,%2").arg(column).arg(row)));
            cells.insert(at, w);
            QVERIFY(w->isVisible());
        }
        QCOMPARE(cells.value(qMakePair(cell.x(), cell.y())), static_cast<QWidget*>(grid.tile(again)));
        QCOMPARE(cells.value(qMakePair(3, 0)), static_cast<QWidget*>(grid.addButton()));
        // Only the tiles of the map are shown in the group box.
        int shownTiles = 0;
        // findChildren also finds a replaced tile that is still a child of the box. If one stayed
        // visible the sum would be 4.
        for (CTourNodeWidget* t : grid.groupBox()->findChildren<CTourNodeWidget*>())
            shownTiles += t->isVisible() ? 1 : 0;
        QCOMPARE(shownTiles, 3);
    }

    void gridAddLimit()
    {
        // The two groups lie on either side of the limit: with 30 projects adding is refused and
        // no editor is made, with 29 the editor opens.
        const int full = groupWithProjects("Full", 30);
        const int almost = groupWithProjects("Almost", 29);
        CTourConfigWidget grid;
        grid.initProjectData(full, "Full");
        QCOMPARE(grid.tiles().size(), 30);
        grid.onAddProject();
        QCOMPARE(toast(), QString("the tour project cann't more the 30"));
        QVERIFY(!grid.editor());

        clearToast();
        grid.initProjectData(almost, "Almost");
        grid.onAddProject();
        QVERIFY(toast().isEmpty());
        QVERIFY(grid.editor());
        // The grid itself is never shown, so isVisible() would be false here; isVisibleTo() asks
        // whether the editor would show along with the grid.
        QVERIFY(grid.editor()->isVisibleTo(&grid));
        QCOMPARE(grid.editor()->nameEdit()->text(), QString("Project 30"));

        // Deleting a tile goes to the library at once; the tile goes when the library reports it.
        const int id = grid.tiles().first()->projectId();
        // The id is read beforehand because the click removes the tile. 29 tiles become 28.
        grid.tiles().first()->deleteButton()->click();
        QVERIFY(!grid.tile(id));
        QCOMPARE(grid.tiles().size(), 28);
    }

    void thumbnail_data()
    {
        QTest::addColumn<int>("split");
        QTest::addColumn<QPoint>("onLine");
        // The points are for a 90 px square. Three columns put the first line at 30 and two
        // columns at 45; in the split of 6 the large window takes two thirds, so its edge is at
        // 60.
        QTest::newRow("9: 3 x 3") << 9 << QPoint(30, 10);
        QTest::newRow("4: 2 x 2") << 4 << QPoint(45, 10);
        QTest::newRow("6: large window") << 6 << QPoint(60, 10);
        QTest::newRow("1: no lines") << 1 << QPoint();
    }

    void thumbnail()
    {
        QFETCH(int, split);
        QFETCH(QPoint, onLine);
        CTourNodeWnd wnd;
        // 90 divides evenly by 2 and by 3, so the lines fall on whole pixels.
        wnd.resize(90, 90);
        wnd.setWindowMode(split);
        const QImage image = wnd.grab().toImage();
        const QColor fill(160, 169, 185);
        const QColor line(196, 203, 213);
        // (10, 10) lies inside the first window in each of these splits, so it must have the fill
        // colour.
        QCOMPARE(image.pixelColor(10, 10), fill);
        // A null point stands for a split without lines; then the centre, where a 2 x 2 split has
        // its lines, must be plain fill.
        if (!onLine.isNull())
            QCOMPARE(image.pixelColor(onLine), line);
        else
            QCOMPARE(image.pixelColor(45, 45), fill);
    }

    void groupList()
    {
        removeAllGroups();
        // Number 3 is left out so that the naming of new groups can be tested: it starts from the
        // group count plus one and does not fill gaps.
        for (const char* name : {"Tour Task 1", "Tour Task 2", "Tour Task 4"})
            QVERIFY(addGroup(name) > 0);
        // The registry makes this page for function 10.
        QVERIFY(CFuncWidgetManager::hasPageFactory(FunctionWidget_TourConfig));
        std::unique_ptr<QWidget> made(CFuncWidgetManager::pageFactory(FunctionWidget_TourConfig)(10));
        QVERIFY(qobject_cast<CTourInfoList*>(made.get()));
        // The page made by the factory is destroyed before another is built, so only one page
        // reacts to the group changes that follow.
        made.reset();

        CTourInfoList page;
        QCOMPARE(page.groupNames(), (QStringList{"Tour Task 1", "Tour Task 2", "Tour Task 4"}));
        QVERIFY(page.projectGrid()->isHidden()); // no group has id 0

        page.onAddGroup();
        // Three groups exist, so "Tour Task 4" is tried first; it is taken, and 5 is the next free
        // number.
        QCOMPARE(page.groupNames().last(), QString("Tour Task 5"));
        QCOMPARE(page.treeView()->currentIndex().data().toString(), QString("Tour Task 5"));

        // Renaming: 63 bytes are stored, 64 are refused and the old name comes back.
        const QString ok(63, QLatin1Char('a'));
        const QString tooLong(64, QLatin1Char('b'));
        QVERIFY(page.renameGroupRow(0, ok));
        QCOMPARE(toast(), QString("Group name edit success"));
        QVERIFY(m_bridge->isExistTourGroupName(ok));
        page.treeView()->setCurrentIndex(page.rootItem()->child(1)->index());
        page.onEditClicked(page.rootItem()->child(1)->index());
        QVERIFY(!page.renameGroupRow(1, tooLong));
        QCOMPARE(toast(), QString("Group Name length mast less than 64"));
        QCOMPARE(page.rootItem()->child(1)->text(), QString("Tour Task 2"));
        // A name used by another group is refused, and so is the empty one after it; in both cases
        // the row keeps its old text.
        QVERIFY(!page.renameGroupRow(1, "Tour Task 4"));
        QCOMPARE(toast(), QString("Group name is already exist"));
        QVERIFY(!page.renameGroupRow(1, ""));
        QCOMPARE(page.rootItem()->child(1)->text(), QString("Tour Task 2"));

        // Deleting the current group drops its row.
        page.treeView()->setCurrentIndex(page.rootItem()->child(0)->index());
        page.onCurrentChanged(page.rootItem()->child(0)->index());
        QVERIFY(page.deleteButton()->isEnabled());
        QVERIFY(!page.projectGrid()->isHidden());
        page.onGroupRemoved();
        // The deleted row 0 was the one renamed to 63 letters, so "Tour Task 2" comes first now.
        QCOMPARE(page.groupNames(), (QStringList{"Tour Task 2", "Tour Task 4", "Tour Task 5"}));
        // The "Tour List" row is current now and Delete keeps its state: a second Delete hands the
        // row's -1 to the library, which removes nothing.
        QCOMPARE(page.treeView()->currentIndex(), page.rootItem()->index());
        QVERIFY(page.deleteButton()->isEnabled());
        // Empties the call list before recording starts, so that it holds only what the click
        // below causes.
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        page.deleteButton()->click();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY2(calls.contains("Tavu_Client_RemoveTourGroup(-1)"), qPrintable(calls.join(' ')));
        QCOMPARE(page.groupNames(), (QStringList{"Tour Task 2", "Tour Task 4", "Tour Task 5"}));

        // Renaming a row to the text it has changes nothing and tells nothing.
        clearToast();
        page.onEditClicked(page.rootItem()->child(0)->index());
        QLineEdit sameName("Tour Task 2");
        sameName.setPlaceholderText("0");
        page.onCloseEditGroupName(&sameName, QAbstractItemDelegate::NoHint);
        QCOMPARE(toast(), QString());
        QCOMPARE(page.rootItem()->child(0)->text(), QString("Tour Task 2"));
        page.onAddGroup(); // count 3: tries Tour Task 4, then 5, creates Tour Task 6
        QCOMPARE(page.groupNames().last(), QString("Tour Task 6"));
    }

    // A saved view replaces every binding and gives its split and the stay time it needs; a view of
    // more than 16 windows changes nothing.
    void bindView()
    {
        // The views created below take over what is playing: window 0 later gets this device and
        // stream from "Nine".
        QVERIFY(m_bridge->startRealPlay(m_dvr, 0, 0, 0) > 0);
        // Playback starts in the background, so the views are created only after the library has
        // settled.
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const int nine = Tavu_Client_CreateViewProject("Nine", 0, 9);
        const int wide = Tavu_Client_CreateViewProject("Wide", 0, 25);
        const int none = Tavu_Client_CreateViewProject("None", 0, 0);
        m_bridge->closeAllVideo(0);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QVERIFY(nine > 0 && wide > 0 && none > 0);

        const int group = addGroup("Views");
        CTourProjectConfig editor(nullptr, group);
        QVERIFY(editor.initProject(-1, group));
        // Serves as a marker: it must survive the refused view of 25 windows and be gone after the
        // view of 9, which leaves window 2 empty.
        QVERIFY(editor.bindWindowChannel(2, m_dvr, 0, 1));

        editor.onBindView(wide);
        QCOMPARE(toast(), QString("Max Window Num is 16"));
        QVERIFY(editor.project().stWnd[2].bValid);
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 4);

        clearToast();
        editor.onBindView(nine);
        QCOMPARE(toast(), QString());
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 9);
        QCOMPARE(editor.stayTimeEdit()->text(), QString::number(9 * CMainIni::_nOneWndTourTime));
        QVERIFY(editor.project().stWnd[0].bValid);
        QCOMPARE(editor.project().stWnd[0].lDeviceID, m_dvr);
        QCOMPARE(editor.project().stWnd[0].nStream, 0);
        QVERIFY(!editor.project().stWnd[2].bValid);

        // A view of no windows unbinds everything and leaves no window to bind.
        editor.onBindView(none);
        QVERIFY(!editor.project().stWnd[0].bValid);
        QCOMPARE(editor.videoWnd()->GetWndCount(0), 0);
        // The stay time follows the split here too: 0 windows * 5 = 0.
        QCOMPARE(editor.stayTimeEdit()->text(), QString("0"));
        // The views live in the shared library, so they are removed to keep them out of later
        // tests.
        for (int id : {nine, wide, none})
            Tavu_Client_RemoveViewProject(id);
    }

    // While a tour runs the page is disabled, with the message, each time it is shown, and a group
    // is not deleted; once the tour has stopped the next showing enables it again.
    void touringLocksTheGroupList()
    {
        removeAllGroups();
        const int group = groupWithProjects("Touring", 1);
        QVERIFY(group >= 0);
        CTourInfoList page;
        page.resize(900, 600);
        // The tour is started in the library directly; the page has to learn of it through the
        // shared logic object.
        QVERIFY(Tavu_Client_StartTour(0, group) > 0);
        QVERIFY(m_bridge->isTouring());
        // Shown twice because the check belongs to each showing; a check made only once would
        // leave the second round without its message.
        for (int showing = 0; showing < 2; ++showing) {
            clearToast();
            page.show();
            QVERIFY(!page.isEnabled());
            QCOMPARE(toast(), QString("please stop tour first"));
            page.hide();
        }
        page.treeView()->setCurrentIndex(page.rootItem()->child(0)->index());
        clearToast();
        // Called directly because a button on a disabled page ignores clicks. The slot must
        // therefore refuse by itself while the tour runs.
        page.onGroupRemoved();
        QCOMPARE(toast(), QString("please stop tour first"));
        QCOMPARE(page.groupNames(), QStringList{"Touring"});
        QVERIFY(m_bridge->getTourGroupCount() == 1);

        // Stopping first is what lets the next show() enable the page, and it leaves no tour
        // running for other tests.
        Tavu_Client_StopTour();
        QVERIFY(!m_bridge->isTouring());
        clearToast();
        page.show();
        QVERIFY(page.isEnabled());
        QCOMPARE(toast(), QString());
        // The same call that was refused above now deletes the group, so the running tour was the
        // only obstacle.
        page.onGroupRemoved();
        QCOMPARE(page.groupNames(), QStringList());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it;
// without that the meta-object code would be missing at link time.
KESTO_TEST(TestTourPages)
#include "tst_tourpages.moc"
