// Controls an operator reaches that end in an operation the rights table guards, pressed by a user
// who holds every right but the one the operation needs: the operator is told once, "No Power!",
// nothing is sent to the library, the page shows what it showed before the press, and an answer
// the refused request would have had does not move the page when it comes late. One row per
// operation and control; rows whose pages show video run in the OpenGL tests. The table of stops:
// the same user stops what runs on a page, which the press ends without a word, as it does for the
// administrator.
#include "testregistry.h"
#include "clientsite.h"
#include "mapfixture.h"
#include "operatorinput.h"
#include "refusalprobe.h"

#include "NetDetect/cnetdetectdialog.h"
#include "NetDetect/cnetlostconetloginfo.h"
#include "NetDetect/cnettrafficdetection.h"
#include "NetDetect/cnetworktools.h"
#include "NetDetect/cnetworktoolsdlg.h"
#include "VideoWnd/ctourconfigwidget.h"
#include "VideoWnd/ctourinfolist.h"
#include "VideoWnd/ctournodewidget.h"
#include "VideoWnd/ctourprojectconfig.h"
#include "VideoWnd/cvideocolordlg.h"
#include "E-Map/cmappreviewframe.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cseams.h"
#include "core/cuserfolder.h"
#include "devicemanager/cbatchupgradewidget.h"
#include "log/clogstorage.h"
#include "models/cdevicetreeview.h"
#include "models/cdevicetreewidget.h"
#include "recordplan/crecordplandevicesetitem.h"
#include "recordplan/crecordplandevicesetwidget.h"
#include "recordplan/crecordplanperiodwidget.h"
#include "recordplan/crecordplantimesetwidget.h"
#include "recordplan/crecordplanwidget.h"
#include "recordplan/cscrollarea.h"
#include "shell/cwizarddlg.h"
#include "widgets/csliderwithlabel.h"
#include "widgets/ctimeperiodweekdaywidget.h"
#include "widgets/cvcenterbutton.h"
#include "widgets/cwaitingwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace KestoTest;

// Named, not anonymous: the names stay apart from other test files of a unity batch.
namespace RefusedUi {

using Scene = RefusalScene;

// Compares the whole caption, case included, so "Ok" of the wizard and "OK" of the colour dialog
// are different buttons. Hidden buttons are passed over, because a dialog can hold the same
// caption on a part that is not on screen. Gives null when nothing visible matches.
QAbstractButton* buttonWithText(QWidget* w, const QString& text)
{
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// Questions put to the operator while a scene runs: the answer is "Yes".
struct Questions {
    // Scenes print this count in their state, so a question put to the operator before the refusal
    // shows up as a difference between the state before and after the press.
    int asked = 0;
    Questions()
    {
        // The seam keeps a pointer to this object, so it must stay where it was built while the
        // seam is in place. Scenes hold it as a member, which installs it before open() runs and
        // takes it out when the scene goes.
        CSeams::get().ask = [this](const CQuestion&) {
            ++asked;
            // The value 0 is what stands for "Yes" here, so a control that asks first goes on to
            // the guarded operation instead of ending at the question.
            return 0;
        };
    }
    ~Questions() { CSeams::restore(&CSeams::ask); }
};

// The lost-connection history of a recorder: one camera on channel 0 with a drop, logging on or off.
void storeLostLog(long device, bool enabled)
{
    auto all = std::make_unique<tagTavu_LostConetLogInfoAll>();
    std::memset(all.get(), 0, sizeof *all);
    all->bEnable = enabled ? 1 : 0;
    // The drop is spread over two places of the record: the channel entry holds the count and the
    // addresses, and the list of lost times holds the moment it happened. Both are filled for the
    // same single drop, so a change to nLostNum needs as many times below.
    tagTavu_LostConetLogInfo& e = all->stChannel[0];
    e.nLostNum = 1;
    qstrncpy(e.szIP, "192.168.1.101", sizeof e.szIP);
    qstrncpy(e.szGateway, "192.168.1.1", sizeof e.szGateway);
    qstrncpy(e.szExtInfo, "IPC", sizeof e.szExtInfo);
    qstrncpy(all->stLostTime[0].szTime, "2024-05-14 08:00:01", sizeof all->stLostTime[0].szTime);
    // Written with channel -1, for the recorder as a whole. LostLogScene::answerLate() names the
    // same channel and type when it plays the answer to a save.
    Tavu_Client_SetDeviceConfig_V2(device, -1, Tavu_Cfg_LostConnectLog, reinterpret_cast<char*>(all.get()),
                                   int(sizeof *all));
}

// --- Net detect ---------------------------------------------------------------------------------

// The Net Detect dialog of a recorder shown on one of its pages, chosen with its button; false when
// it did not come up there.
bool openNetDetect(std::unique_ptr<CNetDetectDialog>* pDialog, long lDevice, int nPage)
{
    // The caller's pointer owns the dialog from here on, also when false is returned later, so a
    // scene that did not open still destroys it with itself.
    pDialog->reset(new CNetDetectDialog(nullptr));
    CNetDetectDialog* dialog = pDialog->get();
    dialog->initDlg(lDevice);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog, kWaitMs))
        return false;
    settle();
    // Page 0 is not clicked, since the dialog is expected to come up on it; the comparison at the
    // end proves that for page 0 as well as for a page chosen by its button.
    if (nPage != 0 && !clickOn(dialog->button(nPage)))
        return false;
    settle();
    // Checks the stack and not the button, so a click that was taken but did not turn the page
    // makes the scene fail to open instead of testing the wrong page.
    return dialog->stack()->currentWidget() == dialog->page(nPage);
}

// The Net Detect dialog of a recorder, on one of its pages.
class NetDetectScene : public Scene
{
public:
    explicit NetDetectScene(int nPage) : m_nPage(nPage) {}
    bool open(ClientSite& site) override
    {
        // Kept before the dialog is opened, because answerLate() of the derived scenes must name
        // the same recorder the dialog was set up for.
        m_lDevice = site.dvr;
        return openNetDetect(&m_dialog, m_lDevice, m_nPage);
    }

protected:
    // The cast is not checked at run time: Page has to be the class that sits at m_nPage.
    // PingScene uses it with page 1 and LostLogScene with page 0; a scene that needs another page
    // has to fetch it from the dialog itself.
    template <typename Page> Page* page() const { return static_cast<Page*>(m_dialog->page(m_nPage)); }
    int m_nPage;
    long m_lDevice = 0;
    std::unique_ptr<CNetDetectDialog> m_dialog;
};

// "Remote Net Detect": "Start" or "Ping Gateway" saves the address to ping first.
class PingScene : public NetDetectScene
{
public:
    explicit PingScene(bool bGateway) : NetDetectScene(1), m_bGateway(bGateway) {}
    void act() override
    {
        CNetworkTools* tools = page<CNetworkTools>();
        // Both buttons lead to the same guarded save of the address, so one scene serves two rows
        // and differs only in the button it presses.
        clickOn(m_bGateway ? tools->gatewayButton() : tools->startButton());
    }
    // Besides the captions and the address, this takes in the log text and the uploading flag, so
    // a page that wrote a line or switched to its running look before the refusal is caught.
    QStringList state() const override
    {
        CNetworkTools* tools = page<CNetworkTools>();
        return {buttonState(tools->startButton()), buttonState(tools->gatewayButton()), tools->addressEdit()->text(),
                tools->logEdit()->toPlainText(), onOff(tools->isUploading())};
    }
    void answerLate(ClientSite& site) override
    {
        // Plays a successful answer (result 1) for the recorder, with the channel and type a save
        // of the ping address has. The page sent nothing, so it must not take this as the go-ahead
        // to start pinging.
        emit site.logic->deviceConfigSaved(m_lDevice, -1, Tavu_Cfg_PingAddress, 1);
    }

private:
    bool m_bGateway;
};

// The "Network Tools" dialog the lost-connection detail opens for one channel.
class NetworkToolsScene : public Scene
{
public:
    bool open(ClientSite& site) override
    {
        m_lDevice = site.dvr;
        m_dialog.reset(new CNetworkToolsDlg(nullptr));
        m_dialog->initDlg(m_lDevice, QStringLiteral("192.168.1.101"), QStringLiteral("192.168.1.1"));
        m_dialog->show();
        // The address box is checked too, because "Start" works on the address handed to
        // initDlg(); an empty box could stop the press before it reached the guarded save.
        return QTest::qWaitForWindowExposed(m_dialog.get(), kWaitMs)
               && m_dialog->page()->addressEdit()->text() == QLatin1String("192.168.1.101");
    }
    void act() override { clickOn(m_dialog->page()->startButton()); }
    // Reads the same things as PingScene except the log text, which is not compared for this
    // dialog.
    QStringList state() const override
    {
        CNetworkTools* tools = m_dialog->page();
        return {buttonState(tools->startButton()), buttonState(tools->gatewayButton()), tools->addressEdit()->text(),
                onOff(tools->isUploading())};
    }
    void answerLate(ClientSite& site) override
    {
        emit site.logic->deviceConfigSaved(m_lDevice, -1, Tavu_Cfg_PingAddress, 1);
    }

private:
    long m_lDevice = 0;
    std::unique_ptr<CNetworkToolsDlg> m_dialog;
};

// "Local Net Detect": the "Enable" box switched on or off, or "Reset Log" for a ticked channel.
class LostLogScene : public NetDetectScene
{
public:
    enum Control { EnableOn, EnableOff, Reset };
    explicit LostLogScene(Control control) : NetDetectScene(0), m_control(control) {}
    bool open(ClientSite& site) override
    {
        // The stored switch is the opposite of what the press asks for. For EnableOn the record is
        // saved with bEnable 0, so the box comes up clear and the click would tick it; for
        // EnableOff and Reset it is saved with 1. The record must be stored before the dialog
        // opens, since the page is checked against it right after.
        storeLostLog(site.dvr, m_control != EnableOn);
        if (!NetDetectScene::open(site))
            return false;
        CNetLostConetLogInfo* log = page<CNetLostConetLogInfo>();
        // One row per channel of the recorder: the device counts the rows itself.
        if (log->model()->rowCount() != 8)
            return false;
        // Ticks the row of channel 0, the one storeLostLog() gave a drop, so "Reset Log" has a
        // channel to work on.
        if (m_control == Reset)
            log->model()->item(0, 0)->setCheckState(Qt::Checked);
        // Confirms both starting points: the box agrees with the stored switch, and the first row
        // is ticked only for Reset. Without this a row could pass because the control was already
        // in the state the press asks for.
        return log->enableBox()->isChecked() == (m_control != EnableOn)
               && log->model()->item(0, 0)->checkState() == (m_control == Reset ? Qt::Checked : Qt::Unchecked);
    }
    void act() override
    {
        CNetLostConetLogInfo* log = page<CNetLostConetLogInfo>();
        // The cast gives both arms of the conditional a common type, as the two controls are of
        // different widget classes.
        clickOn(m_control == Reset ? static_cast<QWidget*>(log->resetButton()) : log->enableBox());
    }
    QStringList state() const override
    {
        CNetLostConetLogInfo* log = page<CNetLostConetLogInfo>();
        // The box is compared together with bEnable of the page's own record, since a click flips
        // a check box by itself: after a refusal both the box and the record have to stand as
        // before.
        QStringList out{buttonState(log->enableBox()), buttonState(log->resetButton()),
                        QString::number(log->record()->bEnable), QString::number(m_questions.asked)};
        // Each row adds its tick and the texts of columns 2 and 3, so a reset that cleared the
        // shown history, or only took the tick away, changes the state.
        for (int r = 0; r < log->model()->rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3")
                       .arg(int(log->model()->item(r, 0)->checkState()))
                       .arg(log->model()->item(r, 2)->text(), log->model()->item(r, 3)->text());
        return out;
    }
    void answerLate(ClientSite& site) override
    {
        // Both possible answers are played whatever control was pressed: the switch is saved for
        // the whole recorder (channel -1), the reset for channel 0, the row that was ticked.
        emit site.logic->deviceConfigSaved(m_lDevice, -1, Tavu_Cfg_LostConnectLog, 1);
        emit site.logic->deviceConfigSaved(m_lDevice, 0, Tavu_Cfg_LostConnectReset, 1);
    }

private:
    Control m_control;
    Questions m_questions;
};

// "Net Traffic Detect": choosing the page starts the device's traffic stream, which sets the device
// to work and is for a user who may configure it.
class TrafficScene : public NetDetectScene
{
public:
    // Opens on page 0, because choosing the traffic page is the press under test and must not
    // happen while the scene is being set up.
    TrafficScene() : NetDetectScene(0) {}
    void act() override { clickOn(m_dialog->button(2)); }
    QStringList state() const override
    {
        // Fetched by its number, since page() would give page 0 here. The state covers the stream
        // and the two rates, not which page is in front.
        auto* traffic = static_cast<CNetTrafficDetection*>(m_dialog->page(2));
        return {onOff(traffic->isUploading()), traffic->findChild<QLabel*>(QStringLiteral("labelSendRate"))->text(),
                traffic->findChild<QLabel*>(QStringLiteral("labelRecvRate"))->text()};
    }
};

// --- First-run wizard -----------------------------------------------------------------------------

class WizardScene : public Scene
{
public:
    explicit WizardScene(bool bAutomatic) : m_bAutomatic(bAutomatic) {}
    bool open(ClientSite&) override
    {
        m_wizard.reset(new CWizardDlg(nullptr));
        // The spy needs the wizard to exist first. It is declared after the wizard in the class,
        // so it is also destroyed before it.
        m_actions.reset(new QSignalSpy(m_wizard.get(), &CWizardDlg::sig_action));
        m_wizard->show();
        if (!QTest::qWaitForWindowExposed(m_wizard.get(), kWaitMs))
            return false;
        // The operator picks the way on its round mark: the button is laid out as wide as the
        // dialog, and a click beyond its text does not check it.
        auto* automatic = m_wizard->findChild<QRadioButton*>(QStringLiteral("radioButtonAutoAdd"));
        auto* manual = m_wizard->findChild<QRadioButton*>(QStringLiteral("radioButtonManualAdd"));
        QRadioButton* way = m_bAutomatic ? automatic : manual;
        // The mark's width comes from the style, so the click fits whatever style the tests run
        // with. With a mark 13 pixels wide the click lands at x = 13 / 2 + 1 = 7, inside the mark.
        const int mark = way->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, way);
        // Both buttons are looked at, not just the one clicked, so the choice is known to be
        // exclusive before "Ok" is pressed.
        return clickAt(way, QPoint(mark / 2 + 1, way->height() / 2)) == way && automatic->isChecked() == m_bAutomatic
               && manual->isChecked() == !m_bAutomatic;
    }
    void act() override { clickOn(buttonWithText(m_wizard.get(), QStringLiteral("Ok"))); }
    QStringList state() const override
    {
        // The settings file belongs to the user logged in at the moment of the call, so its path
        // is worked out anew on each call. Reading the value from the file shows whether the press
        // wrote the choice there although the operation was refused.
        Tavu_UserInfo user;
        std::memset(&user, 0, sizeof user);
        CGlobalLogic::Instance()->getCurrentUser(&user);
        const QString settings = CUserFolder::settingsFile(CUserFolder::path(CRecordText::read(user.szUserName)));
        // A refused "Ok" has to leave the wizard open with the same choice, with no question
        // asked, no sig_action sent and no countdown running; each of these is one entry here.
        return {onOff(m_wizard->isVisible()),
                buttonState(m_wizard->findChild<QRadioButton*>(QStringLiteral("radioButtonAutoAdd"))),
                buttonState(m_wizard->findChild<QRadioButton*>(QStringLiteral("radioButtonManualAdd"))),
                QString::number(m_questions.asked), QString::number(m_actions->count()),
                onOff(m_wizard->countdown()->isCounting()),
                QSettings(settings, QSettings::IniFormat).value(QStringLiteral("System/automodifyip")).toString()};
    }

private:
    bool m_bAutomatic;
    Questions m_questions;
    std::unique_ptr<CWizardDlg> m_wizard;
    std::unique_ptr<QSignalSpy> m_actions;
};

// --- Batch upgrade -------------------------------------------------------------------------------

class BatchUpgradeScene : public Scene
{
public:
    bool open(ClientSite& site) override
    {
        const QString firmware = site.dir.path() + QStringLiteral("/firmware.bin");
        QFile file(firmware);
        // write() returns the number of bytes it took, so a short write fails the scene here
        // instead of leaving a truncated file for the page to judge.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, '\x5a')) != 4096)
            return false;
        // Closing flushes the bytes to disk before the page is given the path.
        file.close();
        m_page.reset(new CBatchUpgradeWidget(nullptr));
        m_page->resize(900, 500);
        m_page->pathEdit()->setText(firmware);
        // The rows live in a model that CModelManager keeps and not the page, so the recorder is
        // found and ticked there. The tick therefore outlives the page and has to be taken away by
        // the destructor.
        QStandardItem* row = CModelManager::Instance()->findDeviceItem(ModelType_BatchUpgrade, site.dvr);
        if (!row)
            return false;
        row->setCheckState(Qt::Checked);
        m_page->show();
        return QTest::qWaitForWindowExposed(m_page.get(), kWaitMs);
    }
    void act() override { clickOn(m_page->upgradeButton()); }
    QStringList state() const override
    {
        QStringList out{buttonState(m_page->upgradeButton()), onOff(m_page->isUpgrading()),
                        QString::number(m_page->upgradeID())};
        // The whole table is compared, cell by cell, so a progress or status text put into any
        // column is noticed. A cell without an item counts as empty text, which keeps the columns
        // in step.
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_BatchUpgrade);
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << (model->item(r, c) ? model->item(r, c)->text() : QString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Clears the tick of every row in the shared model, so a scene that runs later does not start
    // with this recorder chosen. The page is still alive at this point, as members go after the
    // destructor's body.
    ~BatchUpgradeScene() override
    {
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_BatchUpgrade);
        for (int r = 0; r < model->rowCount(); ++r)
            model->item(r, 0)->setCheckState(Qt::Unchecked);
    }

private:
    std::unique_ptr<CBatchUpgradeWidget> m_page;
};

// --- Live view dialogs ---------------------------------------------------------------------------

// "Video Color" of a live window: "OK" saves the camera's colours.
class VideoColorScene : public Scene
{
public:
    bool open(ClientSite& site) override
    {
        m_dialog.reset(new CVideoColorDlg(nullptr));
        m_dialog->show();
        // The camera's values are asked for after the dialog is shown and arrive later, hence the
        // wait for isLoaded(): a slider moved before that could be overwritten by the loaded
        // values.
        m_dialog->initDevInfo(site.dvr, 0);
        if (!QTest::qWaitForWindowExposed(m_dialog.get(), kWaitMs) || !QTest::qWaitFor([this] { return m_dialog->isLoaded(); }, kWaitMs))
            return false;
        // The operator has moved a slider.
        auto* light = m_dialog->findChild<CSliderWithLabel*>(QStringLiteral("sliderLight1"));
        light->setValue(80);
        // A slider clamps to its range, so reading the value back proves that 80 was accepted.
        return light->value() == 80;
    }
    void act() override { clickOn(buttonWithText(m_dialog.get(), QStringLiteral("OK"))); }
    QStringList state() const override
    {
        // After a refused "OK" the dialog must still be open with no result set, the slider must
        // keep the operator's 80, and the record behind it must be byte for byte the same.
        return {onOff(m_dialog->isVisible()), QString::number(m_dialog->result()),
                QString::number(m_dialog->findChild<CSliderWithLabel*>(QStringLiteral("sliderLight1"))->value()),
                QString::fromLatin1(m_dialog->record().toHex())};
    }
    void answerLate(ClientSite& site) override
    {
        // Uses the dialog's own config type, so the late answer matches the one its save would
        // have had. The dialog must not close on it.
        emit site.logic->deviceConfigSaved(site.dvr, 0, CVideoColorDlg::kConfigType, 1);
    }

private:
    std::unique_ptr<CVideoColorDlg> m_dialog;
};

// --- Log page ------------------------------------------------------------------------------------

// The device log storage dialog of the log page: "Save" keeps the choice on the device.
class LogStorageScene : public Scene
{
public:
    bool open(ClientSite& site) override
    {
        Tavu_LogStorage storage;
        std::memset(&storage, 0, sizeof storage);
        // Only the memory choice is set in the record, which leaves "Flash" for the operator's
        // click to tick.
        storage.bMemory = 1;
        m_dialog.reset(new CLogStorage(nullptr));
        m_dialog->initLogStorageSet(site.dvr, &storage);
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get(), kWaitMs))
            return false;
        // The operator ticks "Flash", on its box (the row is wider than its text).
        QCheckBox* flash = m_dialog->flashBox();
        // Half the height is used for both coordinates, which lands on the box at the left end of
        // the row: for a row 20 pixels high, at (10, 10). isChecked() then proves that the click
        // turned it on.
        return clickAt(flash, QPoint(flash->height() / 2, flash->height() / 2)) && flash->isChecked();
    }
    void act() override { clickOn(m_dialog->saveButton()); }
    QStringList state() const override
    {
        // The dialog must stay open with both ticks as the operator left them, so the choice is
        // neither lost nor taken as saved.
        return {onOff(m_dialog->isVisible()), QString::number(m_dialog->result()), buttonState(m_dialog->memoryBox()),
                buttonState(m_dialog->flashBox())};
    }

private:
    std::unique_ptr<CLogStorage> m_dialog;
};

// --- Tour configuration --------------------------------------------------------------------------

// The tour page with one group of one project, the group chosen.
class TourScene : public Scene
{
public:
    enum Control { AddGroup, DeleteGroup, RenameGroup, AddProject, EditProject, DeleteProject };
    explicit TourScene(Control control) : m_control(control) {}
    ~TourScene() override
    {
        // The page goes first, while the group it shows still exists.
        m_page.reset();
        CGlobalLogic* logic = CGlobalLogic::Instance();
        // The scene may end with the limited user logged in, who may not remove a group, so the
        // administrator is logged in first. The login comes before the test of m_nGroup, so it is
        // tried even when open() failed before making a group; in that case nothing is removed.
        if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("admin"), 0, nullptr) == 1 && m_nGroup > 0)
            logic->removeTourGroup(m_nGroup);
    }
    bool open(ClientSite& site) override
    {
        CGlobalLogic* logic = site.logic;
        Tavu_TourGroupInfo group;
        std::memset(&group, 0, sizeof group);
        CRecordText::write(group.szGroupName, QStringLiteral("Night Round"));
        if (logic->appendTourGroup(&group) <= 0)
            return false;
        // The id is read from the record after the append: it was cleared to zero before, and the
        // library fills it in. The destructor relies on it to remove exactly this group.
        m_nGroup = group.nGroupID;
        auto project = std::make_unique<tagTavu_ProjectInfo>();
        std::memset(project.get(), 0, sizeof *project);
        project->nGroupID = m_nGroup;
        project->nStayTime = 20;
        project->nWndNum = 4;
        CRecordText::write(project->szProjectName, QStringLiteral("Gate"));
        // The project is stored before the page is built, so the page finds the group and its tile
        // when it loads.
        if (logic->appendTourProject(project.get()) <= 0)
            return false;
        m_page.reset(new CTourInfoList(nullptr));
        m_page->resize(1000, 700);
        m_page->show();
        if (!QTest::qWaitForWindowExposed(m_page.get(), kWaitMs))
            return false;
        // The first row is taken as the new group, and the check of GroupIdRole below proves it: a
        // group left behind by something else makes the scene fail to open instead of being edited
        // or deleted.
        const QModelIndex row = m_page->rootItem()->child(0)->index();
        return clickAt(m_page->treeView()->viewport(), m_page->treeView()->visualRect(row).center())
            && m_page->treeView()->currentIndex() == row && row.data(CTourInfoList::GroupIdRole).toInt() == m_nGroup
            && QTest::qWaitFor([this] {
                   // The grid is waited for, as it need not be filled when the click returns.
                   // Exactly one tile is required, because act() uses the first tile without
                   // looking whether there is one.
                   return m_page->projectGrid()->isVisible() && m_page->projectGrid()->tiles().size() == 1;
               }, kWaitMs);
    }
    void act() override
    {
        CTourConfigWidget* grid = m_page->projectGrid();
        switch (m_control) {
        case AddGroup: clickOn(m_page->addButton()); break;
        case DeleteGroup: clickOn(m_page->deleteButton()); break;
        case RenameGroup: {
            QTreeView* tree = m_page->treeView();
            // An item view puts its inline editor into the viewport, where it is searched for. The
            // refusal may come at either point: if the double click is already refused there is no
            // editor and the press ends here; otherwise the new name is typed and Return sends it.
            doubleClickAt(tree->viewport(), tree->visualRect(m_page->rootItem()->child(0)->index()).center());
            auto* editor = tree->viewport()->findChild<QLineEdit*>();
            if (!editor)
                return;
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Day Round"));
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        }
        case AddProject: clickOn(grid->addButton()); break;
        case EditProject: clickOn(grid->tiles().first()->editButton()); break;
        case DeleteProject: clickOn(grid->tiles().first()->deleteButton()); break;
        }
    }
    QStringList state() const override
    {
        CTourConfigWidget* grid = m_page->projectGrid();
        // editor() can be null before a project editor was ever made, which counts as not visible.
        // An editor that opened for "Add" or "Edit" in spite of the refusal turns this entry over.
        return {m_page->groupNames().join(QLatin1Char('|')), buttonState(m_page->deleteButton()),
                QString::number(grid->tiles().size()), onOff(grid->editor() && grid->editor()->isVisible())};
    }

private:
    Control m_control;
    int m_nGroup = 0;
    std::unique_ptr<CTourInfoList> m_page;
};

// --- Electronic map --------------------------------------------------------------------------------

// A map with a camera of the recorder's channel 0: a double click, or "Preview" of the view's menu,
// opens the camera's live video in a window of its own.
class MapPreviewScene : public Scene
{
public:
    enum Control { DoubleClick, Menu };
    explicit MapPreviewScene(Control control) : m_control(control) {}
    ~MapPreviewScene() override { CSeams::restore(&CSeams::runMenu); }
    bool open(ClientSite& site) override
    {
        // The camera's key is the device id and the channel joined by an underscore, so channel 0
        // of device 3 is "3_0". The same key goes into the map content and is used to find the
        // camera's item later.
        m_key = QStringLiteral("%1_0").arg(site.dvr);
        const QByteArray content = "<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%MAPS%/Lobby.png\">"
                                   "<Camera id=\"" + m_key.toLatin1() + "\" type=\"1\" direction=\"0\" pos=\"100:120\" />"
                                   "</Map></Maps><NextMap id=\"2\" /></MapInfo>";
        if (!m_map.open(content, {QStringLiteral("Lobby.png")}))
            return false;
        m_map.view->show();
        // Takes the place of running the menu, which would wait for the operator. It picks
        // "Preview" by its text and gives null when the menu has no such entry, as a menu closed
        // without a choice does.
        CSeams::get().runMenu = [](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Preview"))
                    return a;
            return nullptr;
        };
        // The camera's item has to be on the map before the press; without it cameraPoint() gives
        // a point that hits nothing known.
        return QTest::qWaitForWindowExposed(m_map.view, kWaitMs) && m_map.point(QStringLiteral("1"), m_key);
    }
    void act() override
    {
        const QPoint at = cameraPoint();
        switch (m_control) {
        case DoubleClick: doubleClickAt(m_map.view->viewport(), at); break;
        case Menu:
            clickAt(m_map.view->viewport(), at);
            clickAt(m_map.view->viewport(), at, Qt::RightButton);
            break;
        }
    }
    QStringList state() const override
    {
        QStringList out;
        // Slots without a window add nothing, so the list is empty until a preview opens and gains
        // an entry as soon as one does, even one that is created but not visible.
        for (int slot = 0; slot < CMapPreviewFrame::SlotCount; ++slot)
            if (CMapPreviewFrame* frame = m_map.view->findPreviewWnd(slot)) {
                out << QStringLiteral("%1 %2").arg(frame->getStrID(), onOff(frame->isVisible()));
            }
        return out;
    }

private:
    // Takes the middle of the camera's item from scene to viewport coordinates, worked out at the
    // time of the press, since the view may have scrolled or scaled after it was shown.
    QPoint cameraPoint() const
    {
        CMapLabelItem* camera = m_map.point(QStringLiteral("1"), m_key);
        return camera ? m_map.view->mapFromScene(camera->sceneBoundingRect().center()) : QPoint();
    }

    Control m_control;
    QString m_key;
    MapFixture m_map;
};

// --- Record plan ------------------------------------------------------------------------------------

// The record plan's slots in the library, "slot:device:channel", and every slot cleared.
QStringList planSlots()
{
    // Holds as many entries as the plan has slots, the same 36 that clearPlanSlots() walks
    // through.
    tagTavu_RecordPlanDevice devices[36];
    std::memset(devices, 0, sizeof devices);
    const int n = Tavu_Client_GetAllRecordPlanDevices(devices, 0);
    QStringList out;
    // The plan made by planFirstChannel() for device 5 comes out as the single text "1:5:0". A
    // count of zero or less gives an empty list.
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("%1:%2:%3").arg(devices[i].lIndex).arg(devices[i].lDeviceID).arg(devices[i].nChannel);
    return out;
}

void clearPlanSlots()
{
    // Slots are numbered from 1 to 36. A slot is emptied by writing an entry with device and
    // channel -1 over it, so this works on used and unused slots alike.
    for (long slot = 1; slot <= 36; ++slot) {
        tagTavu_RecordPlanDevice cleared;
        std::memset(&cleared, 0, sizeof cleared);
        cleared.lIndex = slot;
        cleared.lDeviceID = -1;
        cleared.nChannel = -1;
        Tavu_Client_AddRecordPlanDevice(cleared);
    }
}

// The recorder's channel 0 in slot 1 of the plan, with a week of its own.
bool planFirstChannel(long device)
{
    // Whatever an earlier scene left in the plan goes first; the scenes count the tiles or
    // channels they find and rely on slot 1 being the only one in use.
    clearPlanSlots();
    tagTavu_RecordPlanDevice entry;
    std::memset(&entry, 0, sizeof entry);
    entry.lIndex = 1;
    entry.lDeviceID = device;
    entry.nChannel = 0;
    entry.nFixedA = 10;
    entry.nFixedB = 60;
    CRecordText::write(entry.szDevName, QStringLiteral("Front DVR"));
    CRecordText::write(entry.szChannelName, QStringLiteral("Hall"));
    tagTavu_RecordPlanTime week;
    std::memset(&week, 0, sizeof week);
    week.lDeviceID = device;
    week.nChannel = 0;
    // Day 0 is Sunday and the times are seconds of the day. The begin time stays 0 from the
    // memset, so the stored section runs from 00:00 to 01:00, unlike the period typeSundayPeriod()
    // types later.
    week.stDayInfo[0].nCount = 1;
    week.stDayInfo[0].stSection[0].nTypeMask = 4;
    week.stDayInfo[0].stSection[0].nEndTime = 3600;
    // Both records are needed: the first puts the channel into the plan, the second gives it a
    // week. If the first is not taken, the second is not tried.
    return Tavu_Client_AddRecordPlanDevice(entry) > 0 && Tavu_Client_AddRecordPlanTime(&week) > 0;
}

// The week stored for a channel, as bytes.
QString storedWeek(long device, int channel)
{
    tagTavu_RecordPlanTime week;
    // Cleared before the call, so bytes the library does not write compare equal from one call to
    // the next.
    std::memset(&week, 0, sizeof week);
    const int result = Tavu_Client_GetRecordPlanTimeByIDandChannel(&week, device, channel);
    // The call's result stands in front of the bytes, so a channel without a stored week can be
    // told from one whose week is all zeros.
    return QStringLiteral("%1 %2").arg(result).arg(
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&week), int(sizeof week)).toHex()));
}

// The record plan's "Device Set": a channel double-clicked or a whole recorder dropped from the tree,
// a tile's close button, "Save".
class PlanDevicesScene : public Scene
{
public:
    enum Control { DoubleClick, DropDevice, Remove, Save };
    explicit PlanDevicesScene(Control control) : m_control(control) {}
    ~PlanDevicesScene() override
    {
        // The drag seam holds a pointer to the page's drop area, so it is taken out before the
        // page is destroyed. The slots are cleared last, when no page shows them any more.
        CSeams::restore(&CSeams::runDrag);
        m_page.reset();
        clearPlanSlots();
    }
    bool open(ClientSite& site) override
    {
        m_lDevice = site.dvr;
        if (!planFirstChannel(m_lDevice))
            return false;
        m_page.reset(new CRecordPlanDeviceSetWidget(nullptr));
        m_page->resize(1000, 640);
        m_page->show();
        // One tile proves that the page has read the plan and shows slot 1, the tile that Remove
        // closes.
        if (!QTest::qWaitForWindowExposed(m_page.get(), kWaitMs) || m_page->items().size() != 1)
            return false;
        // Rows under a collapsed recorder have no place on screen, and the double click needs the
        // rectangle of a channel's row.
        m_page->deviceTree()->deviceTree()->treeView()->expandAll();
        return true;
    }
    void act() override
    {
        CDeviceTreeView* view = m_page->deviceTree()->deviceTree()->treeView();
        switch (m_control) {
        case DoubleClick:
        case DropDevice: {
            // Channel 2 is not in the plan, which holds only channel 0, so the double click asks
            // for a new entry rather than for one already there.
            QStandardItem* item = m_control == DoubleClick ? ClientSite::channel(m_lDevice, 2)
                                                           : ClientSite::device(m_lDevice);
            if (!item)
                return;
            // The row is brought into view and pending events are handled before its rectangle is
            // read; otherwise the point could lie outside the viewport or belong to the old scroll
            // position.
            view->scrollTo(item->index());
            QCoreApplication::processEvents();
            const QRect rect = view->visualRect(item->index());
            const QPoint at(rect.left() + 30, rect.center().y());
            if (m_control == DoubleClick) {
                doubleClickAt(view->viewport(), at);
                return;
            }
            // The operator drags the recorder's row and lets go over the middle of the drop area.
            auto* area = m_page->findChild<CScrollArea*>();
            // Stands in for running the drag, which would wait for real mouse events. The data the
            // tree packed is dropped on the area at once. It must be in place before the mouse
            // moves, since the move is what starts the drag.
            CSeams::get().runDrag = [area](QDrag* drag) { dropOn(area, drag->mimeData()); };
            QWidget* pressed = pressAt(view->viewport(), at);
            // A view starts a drag only after the mouse has gone farther than the start distance
            // with the button held, so the move goes two pixels beyond it: with a distance of 10
            // it covers 12. It is sent straight to the widget that took the press.
            QMouseEvent move(QEvent::MouseMove, at + QPoint(QApplication::startDragDistance() + 2, 0), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pressed, &move);
            pressAt(view->viewport(), at, Qt::LeftButton, true);
            return;
        }
        case Remove: clickOn(m_page->items().first()->closeButton()); return;
        case Save: clickOn(m_page->saveButton()); return;
        }
    }
    QStringList state() const override
    {
        // The library's plan and the page's tiles are both listed: a tile added or closed without
        // being stored changes only the tiles, a change that slipped past the rights only the
        // library. Channel 0's week is included, as removing a channel could take it along.
        QStringList out{QString::number(m_questions.asked), planSlots().join(QLatin1Char(' ')),
                        storedWeek(m_lDevice, 0)};
        for (CRecordPlanDeviceSetItem* item : m_page->items())
            out << QStringLiteral("%1 %2").arg(item->label()->text(), onOff(item->isVisible()));
        return out;
    }

private:
    Control m_control;
    long m_lDevice = 0;
    Questions m_questions;
    std::unique_ptr<CRecordPlanDeviceSetWidget> m_page;
};

// Sunday from 01:10 to 02:50 typed in the period dialog of the week page: an edit not yet saved,
// which the bars can show only in half-hour cells (01:00 to 02:30). True when the page holds it.
bool typeSundayPeriod(CRecordPlanTimeSetWidget* page)
{
    // Any dialog run through the seam is treated as the period dialog, so nothing else may be
    // opened while it is in place. It stays installed after this function returns; the scenes that
    // call it restore it in their destructors.
    CSeams::get().runDialog = [](QDialog* d) {
        auto* dialog = static_cast<CRecordPlanPeriodWidget*>(d);
        dialog->show();
        dialog->startTimes()[0]->setTime(QTime(1, 10));
        dialog->endTimes()[0]->setTime(QTime(2, 50));
        // Called directly as the dialog's own OK, so the page takes the times over the same way as
        // from an operator, and the result tells it that they were accepted.
        dialog->onBtnOK();
        return dialog->result();
    };
    // Refers into the page's own week, not to a copy. It is bound before the click and read after
    // it, so it sees the new times: 01:10 is 4200 seconds and 02:50 is 10200.
    const auto& typed = page->planTime().stDayInfo[0].stSection[0];
    return clickOn(page->periodButton(0)) && page->isHasChanged() && typed.nBeginTime == 4200
           && typed.nEndTime == 10200;
}

// The record plan's week of the chosen channel, with times typed in the period dialog: "Save" or
// "Default".
class PlanWeekScene : public Scene
{
public:
    explicit PlanWeekScene(bool bDefault) : m_bDefault(bDefault) {}
    ~PlanWeekScene() override
    {
        // The dialog seam was set by typeSundayPeriod(). The page is destroyed before the slots it
        // reads are cleared.
        CSeams::restore(&CSeams::runDialog);
        m_page.reset();
        clearPlanSlots();
    }
    bool open(ClientSite& site) override
    {
        m_lDevice = site.dvr;
        if (!planFirstChannel(m_lDevice))
            return false;
        m_page.reset(new CRecordPlanTimeSetWidget(nullptr));
        m_page->resize(1200, 700);
        m_page->show();
        // The typing comes last and only when the plan's first channel is the one chosen, so the
        // edit belongs to the channel whose stored week is compared.
        return QTest::qWaitForWindowExposed(m_page.get(), kWaitMs) && m_page->currentIndex() == 0
               && typeSundayPeriod(m_page.get());
    }
    void act() override
    {
        clickOn(m_bDefault ? m_page->form().toolButtonDefault : m_page->form().toolButtonSave);
        // A run that was started ends on its own; the state is read after it.
        if (!QTest::qWaitFor([this] { return !m_page->isRunning(); }, kWaitMs))
            qWarning("the run did not end");
    }
    QStringList state() const override
    {
        const tagTavu_RecordPlanTime& shown = m_page->planTime();
        const tagTavu_RecordPlanTime& saved = m_page->savedPlanTime();
        // The page must be usable and idle, with no further calls made by a run. The shown week
        // has to keep the typed times, while the saved copy and the library's week have to stay
        // without them.
        return {onOff(m_page->isEnabled()), onOff(m_page->isRunning()),
                QString::number(m_page->lastRunCalls().size()),
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&shown), int(sizeof shown)).toHex()),
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&saved), int(sizeof saved)).toHex()),
                storedWeek(m_lDevice, 0)};
    }

private:
    bool m_bDefault;
    long m_lDevice = 0;
    std::unique_ptr<CRecordPlanTimeSetWidget> m_page;
};

// The record plan's week edited on one channel, then another channel chosen and the save question
// answered "Yes": the save of the edited week is what is refused.
class PlanWeekSwitchScene : public Scene
{
public:
    ~PlanWeekSwitchScene() override
    {
        CSeams::restore(&CSeams::runDialog);
        m_page.reset();
        clearPlanSlots();
    }
    bool open(ClientSite& site) override
    {
        m_lDevice = site.dvr;
        if (!planFirstChannel(m_lDevice))
            return false;
        // A second channel is needed so there is something to switch to. It gets a slot but no
        // week of its own, so storedWeek() for channel 1 also shows whether the edited week was
        // saved to the wrong channel.
        tagTavu_RecordPlanDevice second;
        std::memset(&second, 0, sizeof second);
        second.lIndex = 2;
        second.lDeviceID = m_lDevice;
        second.nChannel = 1;
        second.nFixedA = 10;
        second.nFixedB = 60;
        CRecordText::write(second.szDevName, QStringLiteral("Front DVR"));
        CRecordText::write(second.szChannelName, QStringLiteral("Yard"));
        if (Tavu_Client_AddRecordPlanDevice(second) <= 0)
            return false;
        m_page.reset(new CRecordPlanTimeSetWidget(nullptr));
        m_page->resize(1200, 700);
        m_page->show();
        // Two entries and index 0 are the starting point from which one Key_Down reaches the
        // second channel.
        return QTest::qWaitForWindowExposed(m_page.get(), kWaitMs) && m_page->currentIndex() == 0
               && m_page->form().comboBoxRecordChannel->count() == 2 && typeSundayPeriod(m_page.get());
    }
    void act() override
    {
        QComboBox* channels = m_page->form().comboBoxRecordChannel;
        // The key goes to the box as from an operator, so it reports a choice made by hand, which
        // setting the index in code would not do in full. It moves from entry 0 to entry 1.
        QTest::keyClick(channels, Qt::Key_Down);
        // The count is also in the state of other scenes, but here the question is expected, so it
        // is checked on its own and left out of state().
        if (m_questions.asked != 1)
            qWarning("the save question was not asked");
    }
    QStringList state() const override
    {
        const QComboBox* channels = m_page->form().comboBoxRecordChannel;
        const tagTavu_RecordPlanTime& shown = m_page->planTime();
        const tagTavu_RecordPlanTime& saved = m_page->savedPlanTime();
        // The box's index and the page's own index are listed separately. After the refused save
        // both have to be back on the first channel, or the box would name one channel while the
        // page edits another.
        QStringList out{QStringLiteral("%1 %2").arg(channels->currentIndex()).arg(channels->currentText()),
                        QString::number(m_page->currentIndex()), onOff(m_page->isHasChanged()),
                        onOff(m_page->isEnabled()), onOff(m_page->isRunning()),
                        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&shown), int(sizeof shown)).toHex()),
                        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&saved), int(sizeof saved)).toHex()),
                        storedWeek(m_lDevice, 0), storedWeek(m_lDevice, 1)};
        // The bars show the edited week of the channel selected.
        for (int day = 0; day < 7; ++day) {
            // The bars are read on their own, because they are drawn in half-hour cells and can
            // differ from planTime(): a page that went back to the first channel but redrew the
            // stored week would still hold the right times and show the wrong ones.
            tagTavu_RecordPlanTimeInfo bar;
            std::memset(&bar, 0, sizeof bar);
            m_page->weekDayWidget(day)->GetPlanTime(&bar);
            out << QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&bar), int(sizeof bar)).toHex());
        }
        return out;
    }

private:
    long m_lDevice = 0;
    Questions m_questions;
    std::unique_ptr<CRecordPlanTimeSetWidget> m_page;
};

// --- Stops -----------------------------------------------------------------------------------------

// "Remote Net Detect" pinging, started by the administrator with "Start"; the same button, showing
// "Stop", ends it.
class PingStop : public StopScene
{
public:
    bool open(ClientSite& site) override
    {
        if (!openNetDetect(&m_dialog, site.dvr, 1))
            return false;
        // This click is part of the setup and is made with full rights. The scene counts as open
        // only once the page reports that it runs, so act() presses the button as "Stop" and not
        // as a second "Start".
        clickOn(tools()->startButton());
        return QTest::qWaitFor([this] { return running(); }, kWaitMs);
    }
    // Asked both by the wait in open() and by whoever checks that the stop took effect, so it
    // reads the page's flag and not the button's caption.
    bool running() const override { return tools()->isUploading(); }
    void act() override { clickOn(tools()->startButton()); }
    QStringList state() const override
    {
        return {buttonState(tools()->startButton()), buttonState(tools()->gatewayButton()),
                tools()->addressEdit()->text(), onOff(tools()->isUploading())};
    }

private:
    CNetworkTools* tools() const { return static_cast<CNetworkTools*>(m_dialog->page(1)); }
    std::unique_ptr<CNetDetectDialog> m_dialog;
};

// "Net Traffic Detect" streaming the device's rates while it is the page shown, chosen by the
// administrator; choosing another page ends the stream.
class TrafficStop : public StopScene
{
public:
    bool open(ClientSite& site) override
    {
        // Opening the dialog on page 2 already starts the stream, so no further press is needed,
        // only the wait for it to run.
        if (!openNetDetect(&m_dialog, site.dvr, 2))
            return false;
        return QTest::qWaitFor([this] { return running(); }, kWaitMs);
    }
    bool running() const override { return traffic()->isUploading(); }
    // Any page other than 2 would end the stream; page 0 is used, and the index in state() shows
    // that the page was really left.
    void act() override { clickOn(m_dialog->button(0)); }
    QStringList state() const override
    {
        return {onOff(traffic()->isUploading()), onOff(traffic()->isVisible()),
                QString::number(m_dialog->stack()->currentIndex())};
    }

private:
    CNetTrafficDetection* traffic() const { return static_cast<CNetTrafficDetection*>(m_dialog->page(2)); }
    std::unique_ptr<CNetDetectDialog> m_dialog;
};

// --- Record plan recorder ------------------------------------------------------------------------------

// The recorder's run status as its status file holds it.
void writePlanStatus(int nValue)
{
    QSettings ini(CRecordPlanWidget::statusFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("RecordPlan/RunStatus"), nValue);
    // Written out at once, since the page under test reads the file by itself and must not meet
    // the old value.
    ini.sync();
}

int readPlanStatus()
{
    // Opens the file anew on each call to see what the page wrote in between. A file without the
    // key counts as status 0, the value the scenes leave behind.
    return QSettings(CRecordPlanWidget::statusFilePath(), QSettings::IniFormat)
        .value(QStringLiteral("RecordPlan/RunStatus"), 0)
        .toInt();
}

// The record plan page, shown over the recorder's status file holding nStatus; a start of the recorder
// is counted in *pStarts instead of run. The page goes with the scene, which puts the status back.
struct PlanPage {
    PlanPage() = default;
    // Not copyable, because the seam set in show() holds a pointer to this object and counts into
    // its member.
    PlanPage(const PlanPage&) = delete;
    PlanPage& operator=(const PlanPage&) = delete;
    ~PlanPage()
    {
        // The page goes before the real start function comes back, so nothing it still does can
        // launch the recorder. The status is reset last, when no page is left to write it again.
        page.reset();
        CSeams::restore(&CSeams::startDetached);
        writePlanStatus(0);
    }
    bool show(int nStatus)
    {
        // Set before the page is built, so the outside program cannot be launched from the page at
        // any moment. The start is counted and answered with false, as a start that failed.
        CSeams::get().startDetached = [this](const QString&, const QStringList&) {
            ++starts;
            return false;
        };
        // The page has to find this status when it is created, so the file is written first.
        writePlanStatus(nStatus);
        page.reset(new CRecordPlanWidget(nullptr));
        page->resize(1000, 640);
        page->show();
        return QTest::qWaitForWindowExposed(page.get(), kWaitMs);
    }
    int starts = 0;
    std::unique_ptr<CRecordPlanWidget> page;
};

// The record plan's recorder, stopped: the run button would start it.
class PlanRunStartScene : public Scene
{
public:
    bool open(ClientSite&) override
    {
        // Status 7 is one the page shows as stopped, which the label and shownRunning() confirm
        // before the press. The wait is needed because the page may read the file only some time
        // after it is shown.
        return m_plan.show(7) && QTest::qWaitFor([this] {
                   return m_plan.page->runLabel()->text() == QLatin1String("Run status has stopped");
               }, kWaitMs) && !m_plan.page->shownRunning();
    }
    void act() override { clickOn(m_plan.page->runButton()); }
    QStringList state() const override
    {
        const CRecordPlanWidget* page = m_plan.page.get();
        // The style sheet stands for the look of the run button and the tab widget for whether the
        // plan can be edited; a page that switched to its running look before the refusal changes
        // them. The count of starts has to stay at 0.
        return {QString::number(readPlanStatus()), onOff(page->shownRunning()), page->runLabel()->text(),
                page->runButton()->styleSheet(), onOff(page->tabWidget()->isEnabled()), QString::number(m_plan.starts)};
    }

private:
    PlanPage m_plan;
};

// The record plan's recorder, left running by an earlier session: the outside program outlives the
// client, and its status file says it runs. The page's run button asks it to stop through that file.
class PlanRunStop : public StopScene
{
public:
    bool open(ClientSite&) override
    {
        return m_plan.show(5) && QTest::qWaitFor([this] { return running(); }, kWaitMs);
    }
    bool running() const override
    {
        // Running as long as either the file or the page says so, so a stop counts as done only
        // when the page has written the new status and also shows it.
        return CRecordPlanWidget::isRunning(readPlanStatus()) || m_plan.page->shownRunning();
    }
    void act() override { clickOn(m_plan.page->runButton()); }
    QStringList state() const override
    {
        // The count of starts is included because the same button both starts and stops: a press
        // that was taken as a start would show here.
        return {QString::number(readPlanStatus()), onOff(m_plan.page->shownRunning()),
                onOff(m_plan.page->tabWidget()->isEnabled()), QString::number(m_plan.starts)};
    }

private:
    PlanPage m_plan;
};

// One stop to check: the single right the user lacks and a function that builds the scene. The
// function gives away a scene made with new, and whoever calls it owns it.
struct StopRow {
    const char* name;
    tagTavu_UserRight lacking;
    std::function<StopScene*()> make;
};

const std::vector<StopRow>& stopRows()
{
    // Built on the first call and kept for the whole run, so references to rows stay valid and the
    // index a test row carries means the same row each time.
    static const std::vector<StopRow> table = {
        {"net detect: remote Stop", Tavu_Right_DeviceConfig, [] { return new PingStop; }},
        {"net detect: traffic page left", Tavu_Right_DeviceConfig, [] { return new TrafficStop; }},
        {"record plan: run button, recorder of an earlier session", Tavu_Right_Record, [] { return new PlanRunStop; }},
    };
    return table;
}

// The same layout as StopRow, but for scenes whose press must be refused. The name becomes the
// name of the test row, so it should be unique in the table.
struct Row {
    const char* name;
    tagTavu_UserRight lacking;
    std::function<Scene*()> make;
};

const std::vector<Row>& rows()
{
    // A control is added to the tests by adding a row here; refused_data() takes the rows over by
    // itself. The right must be the one the operation behind the control needs, or the user would
    // still hold it and nothing would be refused.
    static const std::vector<Row> table = {
        {"net detect: remote Start", Tavu_Right_DeviceConfig, [] { return new PingScene(false); }},
        {"net detect: Ping Gateway", Tavu_Right_DeviceConfig, [] { return new PingScene(true); }},
        {"network tools: Start", Tavu_Right_DeviceConfig, [] { return new NetworkToolsScene; }},
        {"net detect: local Enable on", Tavu_Right_DeviceConfig, [] { return new LostLogScene(LostLogScene::EnableOn); }},
        {"net detect: local Enable off", Tavu_Right_DeviceConfig,
         [] { return new LostLogScene(LostLogScene::EnableOff); }},
        {"net detect: Reset Log", Tavu_Right_DeviceConfig, [] { return new LostLogScene(LostLogScene::Reset); }},
        {"net detect: traffic page", Tavu_Right_DeviceConfig, [] { return new TrafficScene; }},
        {"wizard: add automatically", Tavu_Right_DeviceManager, [] { return new WizardScene(true); }},
        {"wizard: add by hand", Tavu_Right_DeviceManager, [] { return new WizardScene(false); }},
        {"batch upgrade: Upgrade", Tavu_Right_DeviceManager, [] { return new BatchUpgradeScene; }},
        {"live window: Video Color OK", Tavu_Right_DeviceConfig, [] { return new VideoColorScene; }},
        {"device log: storage Save", Tavu_Right_DeviceConfig, [] { return new LogStorageScene; }},
        {"tours: add group", Tavu_Right_Monitor, [] { return new TourScene(TourScene::AddGroup); }},
        {"tours: delete group", Tavu_Right_Monitor, [] { return new TourScene(TourScene::DeleteGroup); }},
        {"tours: rename group", Tavu_Right_Monitor, [] { return new TourScene(TourScene::RenameGroup); }},
        {"tours: add project", Tavu_Right_Monitor, [] { return new TourScene(TourScene::AddProject); }},
        {"tours: edit project", Tavu_Right_Monitor, [] { return new TourScene(TourScene::EditProject); }},
        {"tours: delete project", Tavu_Right_Monitor, [] { return new TourScene(TourScene::DeleteProject); }},
        {"map: double click on a camera", Tavu_Right_Monitor,
         [] { return new MapPreviewScene(MapPreviewScene::DoubleClick); }},
        {"map: Preview of the menu", Tavu_Right_Monitor, [] { return new MapPreviewScene(MapPreviewScene::Menu); }},
        {"record plan: channel double-clicked", Tavu_Right_Record,
         [] { return new PlanDevicesScene(PlanDevicesScene::DoubleClick); }},
        {"record plan: recorder dropped", Tavu_Right_Record,
         [] { return new PlanDevicesScene(PlanDevicesScene::DropDevice); }},
        {"record plan: tile removed", Tavu_Right_Record, [] { return new PlanDevicesScene(PlanDevicesScene::Remove); }},
        {"record plan: channels Save", Tavu_Right_Record, [] { return new PlanDevicesScene(PlanDevicesScene::Save); }},
        {"record plan: week Save", Tavu_Right_Record, [] { return new PlanWeekScene(false); }},
        {"record plan: week Default", Tavu_Right_Record, [] { return new PlanWeekScene(true); }},
        {"record plan: week saved on choosing another channel", Tavu_Right_Record,
         [] { return new PlanWeekSwitchScene; }},
        {"record plan: run button, stopped recorder", Tavu_Right_Record, [] { return new PlanRunStartScene; }},
    };
    return table;
}

} // namespace RefusedUi

class TestRefusedActions : public QObject
{
    Q_OBJECT

    ClientSite m_site;

private slots:
    void initTestCase()
    {
        // The site must be running before the recorder is added, and the scenes in turn need the
        // recorder's id, so a failure of either ends the whole class here.
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        CMainIni::setWizardShownTime(1);
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::ask);
        m_site.stop();
    }

    void refused_data()
    {
        QTest::addColumn<int>("index");
        // Rows are passed as an int index, because a test column needs a type known to Qt's meta
        // type system, which the row struct with its function is not.
        for (size_t i = 0; i < RefusedUi::rows().size(); ++i)
            QTest::newRow(RefusedUi::rows()[i].name) << int(i);
    }

    void refused()
    {
        QFETCH(int, index);
        const RefusedUi::Row& row = RefusedUi::rows()[size_t(index)];
        // The scene lives until the end of this function, so its destructor has put back seams,
        // plan slots, ticks and tour groups before the next row starts, also when a check inside
        // failed.
        std::unique_ptr<RefusalScene> scene(row.make());
        checkRefused(m_site, row.lacking, scene.get());
    }

    void stopped_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < RefusedUi::stopRows().size(); ++i)
            QTest::newRow(RefusedUi::stopRows()[i].name) << int(i);
    }

    void stopped()
    {
        QFETCH(int, index);
        // Hands over the function and not a finished scene, so the probe decides when a scene is
        // built: it has to be opened with the administrator's rights before the limited user
        // presses the stop.
        checkStopped(m_site, RefusedUi::stopRows()[size_t(index)].lacking, RefusedUi::stopRows()[size_t(index)].make);
    }
};

KESTO_TEST(TestRefusedActions)
#include "tst_refusedactions.moc"
