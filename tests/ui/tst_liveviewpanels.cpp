/*
 * Presses, resizes and fades the controls around the live view and checks the signals, sizes and
 * messages that result. Pointer moves and leaves are hand-made events sent straight to the
 * widgets, so no real pointer is needed and a fade can be interrupted at a chosen moment. Some
 * state is shared beyond a single widget: the message box, the forbid setting, the tour groups and
 * the side bar's static panels. Tests therefore blank, reset or remove what they touch, or a later
 * test would see it.
 */
#include "VideoWnd/caddviewprojectdlg.h"
#include "core/cappfolder.h"
#include "VideoWnd/cfancytabbar.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "VideoWnd/ccolorcontrolwidget.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "VideoWnd/cvtoolbtnpanel.h"
#include "VideoWnd/sidebar.h"
#include "widgets/fancymessagebox.h"
#include "testregistry.h"
#include "clientsite.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QToolButton>

#include <cstring>

using namespace KestoTest;

// The live view's tool panel, its view naming dialog and the animated tab strip.
class TestLiveViewPanels : public QObject
{
    Q_OBJECT

    ClientSite m_site;

    static QList<QAbstractButton*> splitButtons(CVToolBtnPanel& panel)
    {
        QList<QAbstractButton*> out;
        for (QButtonGroup* group : panel.findChildren<QButtonGroup*>())
            if (!group->buttons().isEmpty() && group->id(group->buttons().first()) != CVToolBtnPanel::Function_SaveView)
                out = group->buttons();
        return out;
    }

private slots:
    // One site serves the whole class. If it fails to start, Qt Test runs none of the test
    // functions.
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
    }

    void cleanupTestCase()
    {
        m_site.stop();
    }

    // The message box is a single shared instance. Without blanking it, a refusal from an earlier
    // row would still be there when an accepted view name expects no message.
    void init() { FancyMessageBox::Instance()->setText(QString()); }

    // The decoder box's nine splits: ids are the split values and a press reports the split.
    void splitButtonsReportTheirSplit()
    {
        int splits[] = {1, 4, 6, 8, 9, 16, 25, 36, 64};
        // The array is passed as a bare pointer, so the count must match its length. The last
        // argument picks the form: 2 gives the split buttons alone, while 0 in
        // tourGroupsAndState() gives the full panel.
        CVToolBtnPanel panel(splits, 9, nullptr, 2);
        QButtonGroup* group = nullptr;
        // Keeps the last group found, which is unambiguous because the end of the test verifies
        // that there is exactly one.
        for (QButtonGroup* g : panel.findChildren<QButtonGroup*>())
            group = g;
        QVERIFY(group);
        QList<int> ids;
        for (QAbstractButton* button : group->buttons())
            ids << group->id(button);
        // buttons() lists them in the order they were added, so this checks the order as well as
        // the ids.
        QCOMPARE(ids, QList<int>({1, 4, 6, 8, 9, 16, 25, 36, 64}));
        QCOMPARE(group->button(4)->toolTip(), QString("4 Split"));
        QSignalSpy changed(&panel, &CVToolBtnPanel::changeWindowMode);
        // Looked up by id, not by position: 36 is the split itself, and the signal must carry the
        // same number.
        group->button(36)->click();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 36);

        // Only the split buttons: no tour choice, no function buttons.
        QVERIFY(panel.tourGroupChoice()->isHidden());
        QVERIFY(!panel.tourButton());
        QCOMPARE(panel.findChildren<QButtonGroup*>().size(), 1);
    }

    // With GUI/ForbidChange the split stays.
    void forbidChange()
    {
        int splits[] = {1, 4};
        CVToolBtnPanel panel(splits, 2, nullptr, 1);
        QSignalSpy changed(&panel, &CVToolBtnPanel::changeWindowMode);
        CMainIni::SetForbidChange(true);
        panel.onGroupBtnClicked(4);
        // Switched off before the checks, because a failing QCOMPARE returns at once and would
        // leave the setting on for the tests after it.
        CMainIni::SetForbidChange(false);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(toast(), QString("Cannot change window mode"));
        // The same call goes through once the setting is off, which shows that the setting alone
        // stopped the first one.
        panel.onGroupBtnClicked(4);
        QCOMPARE(changed.size(), 1);
    }

    // The full form: function buttons, tour groups read from the library, the chosen index kept.
    void tourGroupsAndState()
    {
        int splits[] = {1, 4, 6, 8, 9, 16, 25};
        CVToolBtnPanel panel(splits, 7, nullptr, 0);
        QSignalSpy functions(&panel, &CVToolBtnPanel::triggerFunction);
        QVERIFY(panel.tourButton());
        panel.tourButton()->click();
        QCOMPARE(functions.size(), 1);
        QCOMPARE(functions.first().first().toInt(), int(CVToolBtnPanel::Function_Tour));

        CGlobalLogic* logic = CGlobalLogic::Instance();
        QList<int> ids;
        for (const char* name : {"North", "South", "Garage"}) {
            Tavu_TourGroupInfo group;
            // Zeroing the whole structure gives the fields not set here a defined value before it
            // goes to the library.
            std::memset(&group, 0, sizeof group);
            std::strcpy(group.szGroupName, name);
            QVERIFY(logic->appendTourGroup(&group) > 0);
            // The id is read after the append because the call fills it in; the structure held 0
            // before.
            ids << group.nGroupID;
        }
        panel.updateTourTask();
        // Three groups plus the leading "ALL" entry, which stands for no particular group and
        // gives the id -1.
        QCOMPARE(panel.tourGroupChoice()->count(), 4);
        QCOMPARE(panel.tourGroupChoice()->itemText(0), QString("ALL"));
        QCOMPARE(panel.getTourGroupID(), -1);
        // "ALL" takes index 0, so entries run one ahead of the ids list: index 2 is "South", whose
        // id is ids.at(1).
        panel.tourGroupChoice()->setCurrentIndex(2);
        QCOMPARE(panel.tourGroupChoice()->currentText(), QString("South"));
        // Reading the groups again must not throw the operator's choice back to "ALL".
        panel.updateTourTask();
        QCOMPARE(panel.tourGroupChoice()->currentIndex(), 2);
        QCOMPARE(panel.getTourGroupID(), ids.at(1));

        // Leaves "ALL" and "North". The chosen index 2 no longer exists, so the choice falls back
        // to index 0.
        logic->removeTourGroup(ids.at(1));
        logic->removeTourGroup(ids.at(2));
        panel.updateTourTask();
        QCOMPARE(panel.tourGroupChoice()->count(), 2);
        QCOMPARE(panel.tourGroupChoice()->currentIndex(), 0);
        // The groups live in the shared logic object, not in the panel, so the last one is removed
        // here as well.
        logic->removeTourGroup(ids.at(0));

        // The test emits the panel's own signal in place of whoever reports a tour. While one
        // runs, the group cannot be changed.
        emit panel.updateTourStatus(true);
        QVERIFY(!panel.tourGroupChoice()->isEnabled());
        emit panel.updateTourStatus(false);
        QVERIFY(panel.tourGroupChoice()->isEnabled());
    }

    // View names: not empty, at most 64 bytes of the local encoding, no single quote.
    void viewNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        const QString tooLong = "View name Maximum character limit is 64";
        QTest::newRow("empty") << QString() << "Input view name!";
        // Blanks are not trimmed: three spaces count as a name and are accepted.
        QTest::newRow("spaces") << QString("   ") << QString();
        QTest::newRow("64 bytes") << QString(64, 'a') << QString();
        // The limit is inclusive: 64 bytes pass and 65 are refused.
        QTest::newRow("65 bytes") << QString(65, 'a') << tooLong;
        QTest::newRow("apostrophe") << QString("Kim's view") << "View name can't contains American single quotes!";
        QTest::newRow("double quote") << QString("The \"big\" view") << QString();
        const QTextCodec* codec = QTextCodec::codecForLocale();
        const QString wide(22, QChar(0x4E2D));
        // The limit counts encoded bytes, so these rows hold only where the local codec needs
        // three bytes for the character, as UTF-8 does: 22 characters make 66 bytes and are
        // refused, 21 make 63 and pass. With a two-byte encoding 22 would make 44, so the row is
        // left out.
        if (codec->fromUnicode(wide).size() == 66)
            QTest::newRow("22 three-byte characters") << wide << tooLong;
        const QString wide21(21, QChar(0x4E2D));
        if (codec->fromUnicode(wide21).size() == 63)
            QTest::newRow("21 three-byte characters") << wide21 << QString();
    }
    // An empty refusal marks a name that must be accepted: one signal with the name unchanged, and
    // the dialog closes. A refused name emits nothing and stays in the open dialog, so the
    // operator can correct it.
    void viewNameRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        CAddViewProjectDlg dialog;
        QSignalSpy saved(&dialog, &CAddViewProjectDlg::viewSaved);
        dialog.show();
        dialog.nameEdit()->setText(name);
        dialog.onSave();
        QCOMPARE(toast(), refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(saved.size(), 1);
            QCOMPARE(saved.first().first().toString(), name);
            QVERIFY(!dialog.isVisible());
        } else {
            QCOMPARE(saved.size(), 0);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.nameEdit()->text(), name);
        }
    }

    void viewDialogCancel()
    {
        CAddViewProjectDlg dialog;
        QSignalSpy saved(&dialog, &CAddViewProjectDlg::viewSaved);
        dialog.show();
        dialog.nameEdit()->setText("Lobby");
        // Even a valid name typed before cancelling must not be reported.
        dialog.onCancel();
        QCOMPARE(saved.size(), 0);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.objectName(), QString("BoxDialog_CAddViewProjectDlg"));
        QCOMPARE(dialog.windowTitle(), QString("Add View"));
    }

    // The strip expands at once on a mouse move, fades out when left and then collapses; floated it
    // stays.
    void tabStripFades()
    {
        CFancyTabBar strip;
        QCOMPARE(strip.sizeHint(), QSize(12, 200));
        QSignalSpy entered(&strip, &CFancyTabBar::mouseEnter);
        // sendEvent() delivers synchronously and does not take ownership, so this one event on the
        // stack can be sent repeatedly.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&strip, &move);
        QCOMPARE(entered.size(), 1);
        QVERIFY(!strip.isShrink());
        QCOMPARE(strip.size(), QSize(80, 200));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&strip, &leave);
        // Leaving only starts the fade; the strip keeps its expanded state until the animation
        // ends.
        QCOMPARE(strip.fadeAnimation()->state(), QAbstractAnimation::Running);
        QVERIFY(!strip.isShrink());
        QCoreApplication::sendEvent(&strip, &move); // back in time: the fade stops
        QCOMPARE(strip.fadeAnimation()->state(), QAbstractAnimation::Stopped);
        // An interrupted fade must restore the full value, or the expanded strip would stay partly
        // faded.
        QCOMPARE(strip.fader(), 1.0f);

        QCoreApplication::sendEvent(&strip, &leave);
        // Here the fade runs to its end. The macro keeps the event loop turning, which the
        // animation needs; 5000 ms is just the upper bound.
        QTRY_VERIFY_WITH_TIMEOUT(strip.isShrink(), 5000);
        // The value returns to 1.0 after the collapse too, so the narrow strip does not remain
        // faded out.
        QCOMPARE(strip.fader(), 1.0f);
        QCOMPARE(strip.size(), QSize(12, 200));

        strip.setFloated(true);
        QCoreApplication::sendEvent(&strip, &move);
        QCoreApplication::sendEvent(&strip, &leave);
        QCOMPARE(strip.fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!strip.isShrink());
    }

    // The side bar: its two actions size it, "PTZ" shows and hides the shared PTZ panel, and a
    // hidden panel unchecks its action.
    void sideBarActions()
    {
        QWidget host;
        host.resize(400, 300);
        auto* bar = new SideBar(&host);
        QCOMPARE(bar->actions().size(), 2);
        QCOMPARE(bar->actions().at(0)->text(), QString("PTZ"));
        QCOMPARE(bar->actions().at(1)->text(), QString("VideoColor"));
        // Collapsed, the bar is 12 wide, and its two actions take 60 pixels of height apiece, 120
        // in all.
        QCOMPARE(bar->sizeHint(), QSize(12, 120));
        bar->setPiker(&host);
        QWidget low;
        low.resize(100, 90);
        bar->setPiker(&low);
        // The height is capped by the widget given to setPiker(): 120 wanted, 90 available.
        QCOMPARE(bar->sizeHint(), QSize(12, 90));
        bar->setPiker(&host);
        bar->setShrink(false, false);
        QCOMPARE(bar->size(), QSize(40, 120));
        // x is 400 - 40 = 360 and y is (300 - 120) / 2 = 90.
        QCOMPARE(bar->pos(), QPoint(360, 90)); // inside the right edge, centred

        CPtzCtrlPanel* ptz = SideBar::m_ptzContral;
        CColorControlWidget* color = SideBar::m_colorContral;
        QVERIFY(ptz && color);
        QVERIFY(ptz->isHidden());
        // With 60 pixels per action, y 5 hits the first and y 65 the second; y 125 lies past the
        // end and must give null.
        QCOMPARE(bar->actionAt(QPoint(5, 5)), bar->actions().at(0));
        QCOMPARE(bar->actionAt(QPoint(5, 65)), bar->actions().at(1));
        QVERIFY(!bar->actionAt(QPoint(5, 125)));

        // QSignalSpy can record arguments of this pointer type only once it is registered, so this
        // comes before the spies are created.
        qRegisterMetaType<QAction*>();
        QSignalSpy pressed(bar, &SideBar::itemPressed);
        QSignalSpy clicked(bar, &SideBar::itemClicked);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(clicked.size(), 1);
        QVERIFY(bar->actions().at(0)->isChecked());
        QVERIFY(!ptz->isHidden());
        // The link works in both directions: hiding the panel itself, not through the bar, must
        // clear the check mark, or the next click would uncheck the action instead of showing the
        // panel.
        ptz->hide();
        QVERIFY(!bar->actions().at(0)->isChecked());

        bar->actions().at(1)->setChecked(true);
        QVERIFY(!color->isHidden());
        color->hide();
        QVERIFY(!bar->actions().at(1)->isChecked());

        // A second bar shares the panels; they go with the bar that made them.
        auto* second = new SideBar(&host);
        QCOMPARE(SideBar::m_ptzContral, ptz);
        // ptz and color dangle from here on. The static pointers must be null, because the second
        // bar still goes through them.
        delete bar;
        QVERIFY(!SideBar::m_ptzContral);
        QVERIFY(!SideBar::m_colorContral);
        second->actions().at(0)->setChecked(true); // nothing left to show, nothing breaks
    }

    // Leaving starts the fade; a move during it expands at once; the end of the fade collapses; a
    // floated bar stays.
    void sideBarFades()
    {
        QWidget host;
        host.resize(400, 300);
        auto* bar = new SideBar(&host);
        bar->setPiker(&host);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bar, &move);
        QVERIFY(!bar->isShrink());
        QCoreApplication::sendEvent(bar, &leave);
        QCOMPARE(bar->fadeAnimation()->state(), QAbstractAnimation::Running);
        // Sent while the animation is running, so it takes the interrupting path; the first move
        // expanded a collapsed bar.
        QCoreApplication::sendEvent(bar, &move);
        QCOMPARE(bar->fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!bar->isShrink());
        QCOMPARE(bar->fader(), 1.0f);
        QCoreApplication::sendEvent(bar, &leave);
        QTRY_VERIFY_WITH_TIMEOUT(bar->isShrink(), 5000);
        QCOMPARE(bar->size(), QSize(12, 120));
        QCOMPARE(bar->fader(), 1.0f);

        // Floated, the bar still receives the leave, but no fade starts and it stays expanded.
        bar->setFloated(true);
        QCoreApplication::sendEvent(bar, &move);
        QCoreApplication::sendEvent(bar, &leave);
        QCOMPARE(bar->fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!bar->isShrink());
        // Deleted while host, which the bar was given through setPiker(), is still a complete
        // widget, instead of being left to host's destructor.
        delete bar;
    }
};

KESTO_TEST(TestLiveViewPanels)
#include "tst_liveviewpanels.moc"
