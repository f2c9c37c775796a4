/*
 * Exercises the PTZ widgets as an operator would and checks what comes out at two borders: the
 * signals with which the pad, the panel and the cruise dialog report a code with its values, and
 * the PTZ calls the device library records when CPtzCommand translates such codes. Signal checks
 * read a QSignalSpy through takeSpy, which empties it for the next step. Library checks drop old
 * calls, switch recording on, act, and read the result through ptzCalls, which switches recording
 * off again. The cases share one client site, started once, and one message box, whose text init
 * empties before each case and data row.
 */
#include "testregistry.h"
#include "shownwindows.h"
#include "clientsite.h"

#include "core/cappfolder.h"
#include "VideoWnd/ccommandbutton.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "VideoWnd/cpointtourdialog.h"
#include "VideoWnd/cptzbuttons.h"
#include "VideoWnd/cptzcommand.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"
#include "VideoWnd/videowndtypes.h"

#include "TavuTestControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace KestoTest;

// The PTZ panel, its direction pad and cruise dialog, and the translation of their codes into the
// device library's PTZ commands.
class TestPtzPanel : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;

    // Copies the recorded emissions before it empties the spy, so a second comparison on the same
    // spy sees just what was emitted after the first.
    static QList<QVariantList> takeSpy(QSignalSpy& spy)
    {
        QList<QVariantList> out(spy.begin(), spy.end());
        spy.clear();
        return out;
    }
    // The tooltip is the key by which the tests find a panel button: the whole widget tree under
    // parent is searched and the first match wins. A tooltip changed in the panel therefore has to
    // be changed in the calls here too.
    static QToolButton* toolButton(QWidget* parent, const QString& tip)
    {
        for (QToolButton* b : parent->findChildren<QToolButton*>())
            if (b->toolTip() == tip)
                return b;
        return nullptr;
    }
    // Looks the field up by its object name, so the names the dialog gives its fields are part of
    // what these tests depend on.
    static QLineEdit* lineEdit(QWidget* dlg, const char* name) { return dlg->findChild<QLineEdit*>(name); }
    static QComboBox* presets(QWidget* dlg) { return dlg->findChild<QComboBox*>("m_cmbPreset"); }
    // Like toolButton, but by the caption; the buttons of the cruise dialog are found this way.
    static QToolButton* textButton(QWidget* parent, const QString& text)
    {
        for (QToolButton* b : parent->findChildren<QToolButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // The PTZ commands the library received since recording started; recording stops.
    static QStringList ptzCalls()
    {
        QStringList out;
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // Keeping one function name leaves out whatever else the library was asked meanwhile, so
        // the expected lists hold just the PTZ commands in the order they were sent.
        for (const QString& call : calls)
            if (call.startsWith("Tavu_Client_SendPTZCommand("))
                out << call;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_logic = m_site.logic;
    }

    void cleanupTestCase()
    {
        // A failed QCOMPARE leaves its case at once, possibly before ptzCalls has switched
        // recording off, so it is switched off here as well, ahead of the site's stop.
        TavuTest_RecordCalls(false);
        TavuTest_WaitIdle(kWaitMs);
        m_site.stop();
    }

    // The box outlives the cases. Without this the refusal text of the row "empty refused" would
    // still stand there when "5 accepted" expects an empty toast.
    void init() { FancyMessageBox::Instance()->setText(QString()); }

    // The ring points at scale 1: the top sector is the hexagon (28,4) (46,0) (64,4) (54,28) (46,26)
    // (38,28), the circles share the centre (46,46) whatever the radius.
    void padPointsAndSectors()
    {
        CPTZButtons pad;
        QCOMPARE(pad.objectName(), QString("PtzButtons"));
        // The radii are 46 and 20 times the GUI scale, cut to a whole number, and so can be
        // checked at whatever scale is set; the fixed points further down cannot.
        QCOMPARE(pad.outerRadius(), int(46 * CMainIni::GetGuiScale()));
        QCOMPARE(pad.innerRadius(), int(20 * CMainIni::GetGuiScale()));
        if (CMainIni::GetGuiScale() != 1.0f)
            QSKIP("geometry below is for a GUI scale of 1");
        QPoint o[16], i[16];
        pad.getPointFormCircle(46, 8, o);
        pad.getPointFormCircle(20, 8, i);
        QCOMPARE(o[0], QPoint(46, 0));
        // Point 1 lies 22.5 degrees clockwise from the top: 46 * sin is 17.6 to the right and 46 *
        // cos is 42.5 up from (46,46), which gives (63.6, 3.5), stored as (64,4).
        QCOMPARE(o[1], QPoint(64, 4));
        // The left neighbour of the top point, at 337.5 degrees, has index 13 and not 15, because
        // the fourth quarter is stored backwards.
        QCOMPARE(o[13], QPoint(28, 4));
        QCOMPARE(o[4], QPoint(92, 46));
        QCOMPARE(o[8], QPoint(46, 92));
        QCOMPARE(o[12], QPoint(0, 46));
        QCOMPARE(i[0], QPoint(46, 26));
        QCOMPARE(i[1], QPoint(54, 28));
        QCOMPARE(i[13], QPoint(38, 28));
        // The second and fourth quarters are stored backwards: P5 is at 157.5 degrees, P7 at 112.5.
        QVERIFY(o[5].y() > o[7].y());
        QVERIFY(o[13].x() < o[15].x() || o[13].y() < o[15].y());

        QCOMPARE(CPTZButtons::padSizeForZoom(0), QSize(94, 91));
        QCOMPARE(CPTZButtons::padSizeForZoom(2), QSize(140, 140));
        QCOMPARE(CPTZButtons::padSizeForZoom(4), QSize(188, 188));
        // A zoom outside the steps takes the size of the nearer end: 9 gives the same as 4, and -1
        // the same as 0.
        QCOMPARE(CPTZButtons::padSizeForZoom(9), QSize(188, 188));
        QCOMPARE(CPTZButtons::padSizeForZoom(-1), QSize(94, 91));
    }

    // A press lands on the sector under the cursor; the centre is disabled and sends nothing.
    void padSectorsReportTheirCommand_data()
    {
        // The sector positions lie between the radii 20 and 46 around (46,46). "top-right" at
        // (72,20), for instance, is 26 to the right and 26 up, a distance of about 36.8, and so in
        // the ring on its diagonal.
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("command");
        QTest::newRow("top") << QPoint(46, 10) << int(PTZ_UP);
        QTest::newRow("right") << QPoint(84, 46) << int(PTZ_RIGHT);
        QTest::newRow("bottom") << QPoint(46, 82) << int(PTZ_DOWN);
        QTest::newRow("left") << QPoint(8, 46) << int(PTZ_LEFT);
        QTest::newRow("top-right") << QPoint(72, 20) << int(PTZ_RIGHT_UP);
        QTest::newRow("top-left") << QPoint(20, 20) << int(PTZ_LEFT_UP);
        QTest::newRow("bottom-right") << QPoint(72, 72) << int(PTZ_RIGHT_DOWN);
        QTest::newRow("bottom-left") << QPoint(20, 72) << int(PTZ_LEFT_DOWN);
        // The -1 stands for "no signal"; the test then also checks that the centre button was the
        // one hit.
        QTest::newRow("centre") << QPoint(46, 46) << -1;
    }
    void padSectorsReportTheirCommand()
    {
        if (CMainIni::GetGuiScale() != 1.0f)
            QSKIP("positions are for a GUI scale of 1");
        QFETCH(QPoint, pos);
        QFETCH(int, command);
        CPTZButtons pad;
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad, kWaitMs));
        QSignalSpy spy(&pad, &CPTZButtons::clicked);
        // QTest hands the event straight to the widget it is given and does not look for a child
        // under the cursor. So the sector is looked up first, on the shown pad because childAt
        // passes over hidden children, and the position is then mapped into the sector's own
        // coordinates.
        QWidget* target = pad.childAt(pos);
        QVERIFY(target);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&pad, pos));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&pad, pos));
        if (command < 0) {
            // Comparing the target too shows that the silence comes from the centre button and not
            // from a point that missed it.
            QCOMPARE(target, static_cast<QWidget*>(pad.centerButton()));
            QCOMPARE(spy.count(), 0);
            return;
        }
        // The second value is 1 for the press, which starts the move, and 0 for the release, which
        // stops it.
        QCOMPARE(takeSpy(spy), (QList<QVariantList>{{command, 1}, {command, 0}}));
    }

    // Only a left press starts a move, and every start gets exactly one stop: also when the button
    // is disabled or hidden while it is held.
    void commandButtonStartIsAlwaysStopped()
    {
        QWidget host;
        CCommandButton button(&host);
        button.setCommand(PTZ_ZOOM_ADD);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kWaitMs));
        // The signal name is overloaded, so the variant with code and state has to be picked by
        // its argument types.
        QSignalSpy spy(&button, QOverload<int, int>::of(&CCommandButton::clicked));

        QTest::mousePress(&button, Qt::RightButton);
        QTest::mouseRelease(&button, Qt::RightButton);
        QCOMPARE(spy.count(), 0);

        QTest::mousePress(&button, Qt::LeftButton);
        QVERIFY(button.isMoving());
        // Disabling sends the stop while the mouse button is still down. The release that follows
        // must then add nothing, or the move would be stopped twice.
        button.setEnabled(false);
        QCOMPARE(takeSpy(spy), (QList<QVariantList>{{int(PTZ_ZOOM_ADD), 1}, {int(PTZ_ZOOM_ADD), 0}}));
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);

        button.setEnabled(true);
        QTest::mousePress(&button, Qt::LeftButton);
        // It is the parent that is hidden, not the button; the button has to notice this as well
        // and send its stop without a release.
        host.hide();
        QCOMPARE(takeSpy(spy), (QList<QVariantList>{{int(PTZ_ZOOM_ADD), 1}, {int(PTZ_ZOOM_ADD), 0}}));
    }

    void panelReportsCodes()
    {
        CPtzCtrlPanel panel;
        QCOMPARE(panel.objectName(), QString("PtzCtrlPanel"));
        QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
        QSignalSpy spy(&panel, &CPtzCtrlPanel::ptzContral);

        // The boxes count from index 0 but the codes carry numbers from 1: index 254 is reported
        // as preset 255, and index 2 of the tour box as tour 3.
        panel.presetBox()->setCurrentIndex(254);
        toolButton(&panel, "Jump Preset")->click();
        toolButton(&panel, "Add Preset")->click();
        toolButton(&panel, "Reduce Preset")->click();
        panel.tourBox()->setCurrentIndex(2);
        toolButton(&panel, "Start Tour")->click();
        toolButton(&panel, "Stop Tour")->click();
        QCOMPARE(takeSpy(spy), (QList<QVariantList>{{int(PTZ_PRESET_JUMP), 255},
                                                   {int(PTZ_PRESET_ADD), 255},
                                                   {int(PTZ_PRESET_REDUCE), 255},
                                                   {int(PTZ_TOUR_START), 3},
                                                   {int(PTZ_TOUR_STOP), 3}}));

        // The speed label already shows the value when the speed code goes out.
        QString labelAtSignal;
        // The label is read inside the slot. Read after setValue had returned, it would show 8
        // even if the panel updated it later than it sent the code.
        connect(&panel, &CPtzCtrlPanel::ptzContral, this,
                [&](int, int) { labelAtSignal = panel.speedValueLabel()->text(); });
        // A slider signals only a value that differs from the current one, so 8 must not be the
        // value the panel starts with.
        panel.speedSlider()->setValue(8);
        QCOMPARE(takeSpy(spy), (QList<QVariantList>{{int(PTZ_SPEED), 8}}));
        QCOMPARE(labelAtSignal, QString("8"));

        // Disabling leaves the preset and cruise rows working.
        panel.setEnabled(false);
        QVERIFY(!panel.directionPad()->isEnabled());
        QVERIFY(!panel.speedSlider()->isEnabled());
        for (CCommandButton* b : panel.lensButtons())
            QVERIFY(!b->isEnabled());
        // click() does nothing on a disabled button, so the one signal counted here proves that
        // the preset row stayed enabled while the pad, the slider and the lens buttons did not.
        toolButton(&panel, "Jump Preset")->click();
        QCOMPARE(spy.count(), 1);
        panel.setEnabled(true);
        // Enabling the panel must not carry the centre button along, since the pad's silence in
        // the middle rests on that button being disabled.
        QVERIFY(!panel.directionPad()->centerButton()->isEnabled());
    }

    void panelOpensTheCruiseDialog()
    {
        CPtzCtrlPanel panel;
        QSignalSpy ptz(&panel, &CPtzCtrlPanel::ptzContral);
        QSignalSpy cruise(&panel, &CPtzCtrlPanel::cruiseControl);
        CPointTourDialog* dlg = panel.tourDialog();
        presets(dlg)->setCurrentIndex(9);
        panel.tourBox()->setCurrentIndex(2);
        QString shownTour;
        // The click on "Set Tour" comes back only after the dialog is closed, so the steps inside
        // the dialog are queued beforehand and run from the event loop that the click keeps going.
        // The closing click at their end is what lets the test continue.
        QTimer::singleShot(0, dlg, [&] {
            KestoTest::waitShownWindowsExposed();
            shownTour = lineEdit(dlg, "m_leCruise")->text();
            textButton(dlg, "Add")->click();
            dlg->closeButton()->click();
        });
        toolButton(&panel, "Set Tour")->click();
        QCOMPARE(shownTour, QString("3"));
        // A cruise step leaves by cruiseControl alone; the same click must not also appear as a
        // plain code on ptzContral.
        QCOMPARE(ptz.count(), 0);
        // Tour 3 comes from index 2 and preset 10 from index 9, chosen before the dialog opened.
        // The stay time 5 was not entered here: it is what the dialog starts with.
        QCOMPARE(takeSpy(cruise), (QList<QVariantList>{{int(PTZ_TOUR_ADD_PRESET), 3, 10, 5}}));
        QVERIFY(!dlg->isVisible());
    }

    void cruiseDialogStayRule_data()
    {
        QTest::addColumn<QString>("stay");
        QTest::addColumn<bool>("sent");
        // The border lies between 4 and 5, and 99 is the largest number the two-digit field
        // accepts from the keyboard.
        QTest::newRow("4 refused") << "4" << false;
        QTest::newRow("empty refused") << "" << false;
        QTest::newRow("5 accepted") << "5" << true;
        QTest::newRow("99 accepted") << "99" << true;
    }
    void cruiseDialogStayRule()
    {
        QFETCH(QString, stay);
        QFETCH(bool, sent);
        CPointTourDialog dlg;
        dlg.initDlg(2);
        presets(&dlg)->setCurrentIndex(9);
        lineEdit(&dlg, "m_leStayTime")->setText(stay);
        QSignalSpy spy(&dlg, &CPointTourDialog::cruiseControl);
        // The slot is called directly; what counts is that a refused stay time emits nothing and
        // leaves its reason in the message box.
        dlg.onAddPreset();
        if (sent) {
            QCOMPARE(takeSpy(spy), (QList<QVariantList>{{int(PTZ_TOUR_ADD_PRESET), 2, 10, stay.toInt()}}));
            QCOMPARE(toast(), QString()); // nothing claims a success before the camera took it
        } else {
            QCOMPARE(spy.count(), 0);
            QCOMPARE(toast(), QString("Stay time must be more than 5 seconds"));
        }
    }

    void cruiseDialogRemoveAndClear()
    {
        CPointTourDialog dlg;
        QCOMPARE(dlg.objectName(), QString("BoxDialog_CPointTourDialog"));
        // The tour number is given by initDlg and cannot be edited in the dialog.
        QVERIFY(!lineEdit(&dlg, "m_leCruise")->isEnabled());
        dlg.initDlg(2);
        presets(&dlg)->setCurrentIndex(9);
        // Removing and clearing need no stay time, so an empty field must not block them as it
        // blocks adding. Both send 0 for it, and clearing sends 0 for the preset too, because it
        // concerns the whole tour.
        lineEdit(&dlg, "m_leStayTime")->clear();
        QSignalSpy spy(&dlg, &CPointTourDialog::cruiseControl);
        textButton(&dlg, "Remove")->click();
        textButton(&dlg, "Clear")->click();
        QCOMPARE(takeSpy(spy), (QList<QVariantList>{{int(PTZ_TOUR_DEL_PRESET), 2, 10, 0},
                                                   {int(PTZ_TOUR_CLEAR), 2, 0, 0}}));

        // The validator takes one or two digits, the first not 0.
        QLineEdit* edit = lineEdit(&dlg, "m_leStayTime");
        edit->clear();
        QTest::keyClicks(edit, "0");
        QCOMPARE(edit->text(), QString());
        // The keys arrive one by one, so "1" and "2" are taken and the "3" is refused by itself.
        QTest::keyClicks(edit, "123");
        QCOMPARE(edit->text(), QString("12"));
    }

    // What the page sends for each panel code: library command and argument, at the current speed.
    void translationTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("command"); // -1: nothing is sent
        QTest::addColumn<int>("argument");
        // For the movement and lens codes the number passes unchanged but the value is turned
        // round: the panel's 1 for start becomes argument 0, and its 0 for stop becomes argument
        // 1.
        QTest::newRow("up start") << 0 << 1 << 0 << 0;
        QTest::newRow("up stop") << 0 << 0 << 0 << 1;
        QTest::newRow("right-down start") << 7 << 1 << 7 << 0;
        QTest::newRow("zoom- stop") << 8 << 0 << 8 << 1;
        QTest::newRow("iris- start") << 13 << 1 << 13 << 0;
        // Preset and tour codes have other numbers in the library, here 14 becoming 19, and their
        // value passes on as it is: it is a preset or tour number, not a start or stop.
        QTest::newRow("jump preset 255") << 14 << 255 << 19 << 255;
        QTest::newRow("add preset") << 15 << 7 << 17 << 7;
        QTest::newRow("delete preset") << 16 << 7 << 18 << 7;
        QTest::newRow("start cruise") << 17 << 3 << 28 << 3;
        QTest::newRow("stop cruise") << 18 << 3 << 29 << 3;
        // One panel code splits into two library commands by its value: 4 gives command 24 with
        // argument 4, and 0 gives command 25.
        QTest::newRow("23 on") << 23 << 4 << 24 << 4;
        QTest::newRow("23 off") << 23 << 0 << 25 << 0;
        QTest::newRow("22") << 22 << 1 << -1 << 0;
        QTest::newRow("25") << 25 << 1 << -1 << 0;
        QTest::newRow("negative") << -1 << 1 << -1 << 0;
        // The speed is kept by the command object for later calls and causes none itself.
        QTest::newRow("speed") << int(PTZ_SPEED) << 3 << -1 << 0;
    }
    void translationTable()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(int, command);
        QFETCH(int, argument);
        CPtzCommand ptz;
        // Calls left over from an earlier case are dropped before recording begins, so the list
        // holds what this one code caused.
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        ptz.control(3, code, value);
        const QStringList calls = ptzCalls();
        if (command < 0) {
            QCOMPARE(calls, QStringList());
            return;
        }
        // The 3 is the first argument given to control, and the 5 is the speed a new CPtzCommand
        // starts with.
        QCOMPARE(calls, QStringList{QString("Tavu_Client_SendPTZCommand(3, %1, 5, %2)").arg(command).arg(argument)});
    }

    // Tour, preset and stay travel packed as tour | preset << 8 | stay << 16; the operator hears
    // of success only when the library took the command.
    void cruisePackingAndOutcome()
    {
        // Worked out, 2 + 2560 + 327680 = 330242. The next line fills tour and preset to 255, the
        // most that fits below the next field, to show that neither spills over.
        QCOMPARE(CPtzCommand::packCruise(2, 10, 5), 2 + 10 * 256 + 5 * 65536);
        QCOMPARE(CPtzCommand::packCruise(255, 255, 99), 255 + 255 * 256 + 99 * 65536);

        CPtzCommand ptz;
        ptz.control(3, PTZ_SPEED, 8);
        QCOMPARE(ptz.speed(), 8);
        ptz.control(3, PTZ_SPEED, 9); // outside the slider's range: kept
        QCOMPARE(ptz.speed(), 8);

        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        // The fixed result serves a single call, so it is set anew before each command whose
        // outcome matters.
        TavuTest_FixNextResult("Tavu_Client_SendPTZCommand", 1);
        QCOMPARE(ptz.cruise(3, PTZ_TOUR_ADD_PRESET, 2, 10, 5), 1);
        QCOMPARE(toast(), QString("Add preset succeed"));
        TavuTest_FixNextResult("Tavu_Client_SendPTZCommand", 1);
        ptz.cruise(3, PTZ_TOUR_DEL_PRESET, 2, 10, 0);
        QCOMPARE(toast(), QString("Delete preset succeed"));
        TavuTest_FixNextResult("Tavu_Client_SendPTZCommand", 1);
        ptz.cruise(3, PTZ_TOUR_CLEAR, 2, 0, 0);
        QCOMPARE(toast(), QString("Clear preset succeed"));
        // Emptied so that the text compared after the failure cannot be a leftover of the
        // successes before it.
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_FixNextResult("Tavu_Client_SendPTZCommand", Tavu_Result_Offline);
        QVERIFY(ptz.cruise(3, PTZ_TOUR_ADD_PRESET, 2, 10, 5) < 0);
        QCOMPARE(toast(), CGlobalLogic::parseError(Tavu_Result_Offline));
        QCOMPARE(ptz.cruise(3, PTZ_PRESET_JUMP, 2, 10, 5), 0); // not a cruise code
        // Four calls for five tries: the refused add did reach the library, while the preset jump
        // was turned away before it. The 8 is the speed stored above. Deleting carries stay 0, so
        // 2 + 2560 = 2562, and clearing carries the bare tour number 2.
        QCOMPARE(ptzCalls(), (QStringList{QString("Tavu_Client_SendPTZCommand(3, 26, 8, %1)").arg(2 + 10 * 256 + 5 * 65536),
                                          QString("Tavu_Client_SendPTZCommand(3, 27, 8, %1)").arg(2 + 10 * 256),
                                          "Tavu_Client_SendPTZCommand(3, 30, 8, 2)",
                                          QString("Tavu_Client_SendPTZCommand(3, 26, 8, %1)").arg(2 + 10 * 256 + 5 * 65536)}));
    }

    // Without the PTZ right nothing reaches the camera and the operator is told.
    void ptzNeedsTheRight()
    {
        CPtzCommand ptz;
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        // An answer of 0 means that the right is missing. The caller gets the error code back, and
        // no PTZ command may be sent after it.
        TavuTest_FixNextResult("Tavu_Client_GetUserPower", 0);
        QCOMPARE(ptz.control(3, PTZ_UP, 1), int(Tavu_Result_NoPower));
        QCOMPARE(ptzCalls(), QStringList());
        QCOMPARE(toast(), QString("No Power!"));
    }

    // The panel's whole road: a pad press and release become a start and a stop for the window.
    void panelToLibrary()
    {
        if (CMainIni::GetGuiScale() != 1.0f)
            QSKIP("positions are for a GUI scale of 1");
        CPtzCtrlPanel panel;
        CPtzCommand ptz;
        // The test takes the place of the window that normally joins panel and library, and passes
        // 5 as the first argument of control.
        connect(&panel, &CPtzCtrlPanel::ptzContral, this, [&](int code, int value) { ptz.control(5, code, value); });
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel, kWaitMs));
        // Set after the connection is made, so that the speed code reaches ptz and the 8 appears
        // in the calls below, but before recording starts.
        panel.speedSlider()->setValue(8);
        QWidget* top = panel.directionPad()->childAt(46, 10);
        QVERIFY(top);
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, QPoint(46, 10));
        QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, QPoint(46, 10));
        QCOMPARE(ptzCalls(), (QStringList{"Tavu_Client_SendPTZCommand(5, 0, 8, 0)",
                                          "Tavu_Client_SendPTZCommand(5, 0, 8, 1)"}));
    }

    void extendWidget()
    {
        CPtzCtrlPanel panel;
        // setExtendWidget makes the panel its parent, and the parent deletes it. That still holds
        // after the panel has been told to forget it, so the test deletes nothing.
        QWidget* extra = new QWidget;
        extra->resize(100, 40);
        panel.setExtendWidget(extra);
        QCOMPARE(extra->parentWidget(), static_cast<QWidget*>(&panel));
        QVERIFY(extra->isWindow());
        QCOMPARE(extra->width(), panel.width());
        QVERIFY(!extra->isVisible());
        // Checked while the panel is still hidden: the widget may appear only together with the
        // panel.
        panel.extendButton()->setChecked(true);
        panel.show();
        QTRY_VERIFY(extra->isVisible());
        // It hangs under the panel wherever the panel goes.
        QVERIFY(panel.screen());
        const QRect screen = panel.screen()->geometry();
        // The panel centres itself once it is shown. Waiting for that first keeps the centring
        // from overriding the move that follows.
        QTRY_COMPARE(panel.pos(), QPoint((screen.width() - panel.width()) / 2, (screen.height() - panel.height()) / 2));
        panel.move(40, 30);
        QTRY_COMPARE(panel.pos(), QPoint(40, 30));
        // QRect::bottom() is top + height - 1, so the widget starts on the panel's last pixel row:
        // a panel at y 30 that is 200 high puts it at y 229.
        QTRY_COMPARE(extra->pos(), QPoint(panel.geometry().left(), panel.geometry().bottom()));
        panel.hide();
        QVERIFY(!extra->isVisible());
        panel.setExtendWidget(nullptr);
        QCOMPARE(panel.extendWidget(), nullptr);
        QCOMPARE(extra->parentWidget(), static_cast<QWidget*>(&panel)); // forgotten, not reparented
    }
};

KESTO_TEST(TestPtzPanel)
#include "tst_ptzpanel.moc"
