// Operations of the device configuration pages that a client user's right guards, reached through
// the control an operator clicks, as a user who lacks that right: the operator is told once ("No
// Power!"), the page is left as it was before the click (buttons, waiting overlay, progress, the page
// shown) and nothing of the operation reaches the library. The same control, clicked by a user who
// holds the right, reaches the library: each row is shown to lead to its operation.
#include "testregistry.h"

#include "clientsite.h"
#include "operatorinput.h"

#include "core/crightstable.h"
#include "deviceconfig/accounts/cusermanageradduser.h"
#include "deviceconfig/accounts/cusermanagerconfig.h"
#include "deviceconfig/accounts/cusermanagersafequestion.h"
#include "deviceconfig/analysis/cdomecamerapresetpoint.h"
#include "deviceconfig/analysis/cregulationdomecamera.h"
#include "deviceconfig/analysis/cvideoanalyseconfig.h"
#include "ui_cvideoanalyseconfig.h"
#include "deviceconfig/channels/caibox.h"
#include "deviceconfig/channels/cremotechanneldlg.h"
#include "deviceconfig/channels/cremotenetsetdlg.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdiskconfig.h"
#include "deviceconfig/network/cnetddnsconfig.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "deviceconfig/plate/clprautoconrolgatewidget.h"
#include "deviceconfig/plate/clprblackwhitelistconfigwidget.h"
#include "deviceconfig/plate/clprblackwhitelistimportorexportwidget.h"
#include "deviceconfig/plate/clprentryexitsetwidget.h"
#include "deviceconfig/plate/clprledshowconfigwidget.h"
#include "deviceconfig/plate/clprledshowwidget.h"
#include "deviceconfig/plate/clprrealplayconfigwidget.h"
#include "deviceconfig/system/cothertoolfunctionconfig.h"
#include "widgets/cloadingtableview.h"
#include "widgets/crightcheck.h"

#include "TavuTestControl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <algorithm>
#include <initializer_list>
#include <vector>

using namespace KestoTest;

namespace {

// Sets the bits 0 up to and including Tavu_Right_Record: were that enumerator 3, the mask would be
// (1 << 4) - 1 = 15. A right numbered above it would be missing from the "full" user, so the mask
// has to follow the last enumerator. The refused runs clear one bit of it.
constexpr unsigned kAllClientRights = (1u << (Tavu_Right_Record + 1)) - 1;

// A control of a page or dialog: by object name, or by its text.
template <typename T>
T* childNamed(const QObject* owner, const char* name)
{
    // Searches the whole tree below the owner, not just direct children, and gives null when no
    // object has both the name and the type. Several callers dereference the result at once, so a
    // renamed control stops the test there.
    return owner->findChild<T*>(QLatin1String(name));
}

// Takes the first button whose text is exactly the one given, so it suits texts that occur once
// below the owner; localUpgrade() exists because "Upgrade" occurs twice.
QAbstractButton* labelledButton(const QObject* owner, const QString& text)
{
    for (QAbstractButton* b : owner->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Clicks a control where the screen shows it; false when something else is shown there.
bool pressShown(QWidget* control)
{
    if (!control)
        return false;
    // The widget that clickAt() reports is compared with the control: the control itself or
    // something inside it counts, while an overlay or another window lying over it gives false.
    // Callers use this as proof that the operator could really reach the control.
    QWidget* hit = clickAt(control, control->rect().center());
    return hit && (hit == control || control->isAncestorOf(hit));
}

// Ticks a check box by a click on its box (a box laid out wide has its centre beyond its text).
bool tick(QCheckBox* box)
{
    if (!box)
        return false;
    // A box already ticked is left alone, since a click would untick it. The x position is half
    // the indicator's width plus one: an indicator 13 pixels wide is clicked at x = 7, at half the
    // height of the box.
    if (!box->isChecked())
        clickAt(box, QPoint(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) / 2 + 1,
                            box->height() / 2));
    // Reads the state back instead of assuming the click worked, so a disabled or covered box
    // gives false.
    return box->isChecked();
}

// Clicks a cell of a table where the screen shows it.
bool pressCell(QAbstractItemView* view, const QModelIndex& index)
{
    // Lets pending layout and model changes through first, or the rectangle read next could be
    // that of an older layout.
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(index);
    // The rectangle is in viewport coordinates, hence the click on the viewport. It is empty for
    // an index the view does not show. The hit must be the viewport itself: a widget lying over
    // the cell makes the press fail.
    return !cell.isEmpty() && clickAt(view->viewport(), cell.center()) == view->viewport();
}

// What the operator sees of a control: enabled and shown or not.
QString asSeen(const char* name, const QWidget* w)
{
    // A missing control becomes a text of its own, so a snapshot taken without it still compares
    // and shows the difference instead of crashing.
    if (!w)
        return QStringLiteral("%1: none").arg(QLatin1String(name));
    // Qt counts the ancestors in both properties: a button of a disabled page reads as disabled
    // and one on a hidden page as hidden. A page left waiting therefore shows up in its buttons
    // too, for example as "Apply: disabled, shown".
    return QStringLiteral("%1: %2, %3")
        .arg(QLatin1String(name), QLatin1String(w->isEnabled() ? "enabled" : "disabled"),
             QLatin1String(w->isVisible() ? "shown" : "hidden"));
}

// What a configuration page shows of its waiting: enabled or not, its loading overlay.
QStringList pageAsSeen(const char* name, const CLoadingWidget* page)
{
    if (!page)
        return {QStringLiteral("%1: none").arg(QLatin1String(name))};
    // Gives two entries, the page and its overlay, so that a page enabled again under an overlay
    // left standing still differs from the state before the click.
    return {asSeen(name, page), QStringLiteral("%1 overlay: %2")
                                  .arg(QLatin1String(name),
                                       QLatin1String(page->overlay()->isVisible() ? "shown" : "hidden"))};
}

// Takes an operator's steps in a dialog each time it is shown (a modal run: once it is open), then
// closes it when the steps left it open; notes whether it was shown at all.
class StepsWhenShown : public QObject
{
public:
    // The dialog is the parent, yet the tests also hold the object in a unique_ptr. That pointer
    // has to end before the dialog does; deleting the object then takes it off the parent's child
    // list.
    StepsWhenShown(QDialog* dialog, std::function<void()> steps = nullptr)
        : QObject(dialog), m_pDialog(dialog), m_steps(std::move(steps))
    {
        dialog->installEventFilter(this);
    }
    // The steps may refer to locals of the caller. With the filter gone and the timer bound to
    // this object, nothing runs them once the object is destroyed.
    ~StepsWhenShown() override { m_pDialog->removeEventFilter(this); }
    bool shown = false;

protected:
    // Returns false in every case, so the dialog still handles its own events; this object just
    // watches.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pDialog && event->type() == QEvent::Show) {
            shown = true;
            // The Show event arrives while the dialog is still being shown. A timer of zero
            // milliseconds puts the steps off until an event loop runs again, which for a modal
            // dialog is the dialog's own loop.
            QTimer::singleShot(0, this, [this] {
                // Mapped first: the window system's focus requests would find no window otherwise.
                QVERIFY(QTest::qWaitForWindowExposed(m_pDialog, kWaitMs));
                // Without steps the object merely notes that the dialog was shown and closes it.
                if (m_steps)
                    m_steps();
                // Ends a modal run that the steps left open; otherwise the click that opened the
                // dialog would not return and the test would hang.
                if (m_pDialog->isVisible())
                    m_pDialog->reject();
            });
        }
        return false;
    }

private:
    QDialog* m_pDialog;
    std::function<void()> m_steps;
};

} // namespace

// The cases form a table built by rows(). The data functions register each row's name and index,
// the two table-driven tests rebuild the table and pick their row, and run() carries it out: log
// in, open, snapshot, act, snapshot. In between, the hooks installed by initTestCase() collect
// toasts and questions in members and answer questions and dialogs, so no box waits for a person.
// Two further tests drive the frame directly, without a row.
class TestRefusedConfigActions : public QObject
{
    Q_OBJECT

public:
    // One guarded operation and the control that leads to it.
    struct Row {
        // Kept as a bare pointer and used as the tag of the test row; the table fills it with
        // string literals, which outlive the row.
        const char* name;
        tagTavu_UserRight right;       // the right the operation needs
        // Used twice: to pick the operation out of the recorded calls, and to make the library
        // fail its next call of that name in a run with the right.
        const char* call;              // the library function of the operation
        // The operation's configuration types (the call's third argument); -1: any call counts.
        struct Commands {
            // Not explicit, so a row can simply write a type or -1 in this place. A negative value
            // leaves the list empty, which matches() takes as "any".
            Commands(int nCommand) { if (nCommand >= 0) list.push_back(nCommand); }
            Commands(std::initializer_list<int> commands) : list(commands) {}
            bool matches(int nCommand) const
            {
                // With the list {60}, a call of type 60 matches and one of type 55 does not; with
                // an empty list both match.
                return list.empty() || std::find(list.begin(), list.end(), nCommand) != list.end();
            }
            std::vector<int> list;
        };
        Commands command;
        // Returns false as soon as the control cannot be brought into a usable state, and run()
        // then fails the row instead of clicking on something else.
        std::function<bool()> open;    // shows the page or dialog, as the user logged in
        // Called once before and once after the steps, and the two lists are compared as they are.
        // It must therefore change nothing and leave out whatever varies by itself.
        std::function<QStringList()> state; // what the operator sees of it
        // A QVERIFY in here leaves just this function, not the test. The failure is noticed later
        // through QTest::currentTestFailed().
        std::function<void(bool)> act; // the operator's steps to the operation; true: the user holds the right
        // The full list in the order shown, the refusal included. Needed where the operation
        // starts from the result of an earlier step that shows toasts of its own.
        std::function<QStringList()> toasts; // told to a user without the right; default: "No Power!" alone
        const char* alsoNot = nullptr;  // a call that follows the operation, not made when it is refused
        // The library fails the operation for a user with the right, so that the site stays as it is;
        // false where the operation changes nothing on the site and a failure would leave the page
        // waiting past the row.
        bool failWithTheRight = true;
    };

private:
    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_nvr = 0;     // a network video recorder with digital channels
    long m_camera = 0;  // a dome camera
    long m_plate = 0;   // the plate camera
    long m_box = 0;     // the AI box
    // Holds the configuration file written at the start and serves as the folder chosen for
    // exports; it is removed together with the test object.
    QTemporaryDir m_files;
    QStringList m_toasts;
    QStringList m_questions;
    // Zero is the answer that lets an operation go on; the import row picks 1 to decline the
    // restart. Both run() and init() put it back to zero.
    int m_nAnswer = 0; // the button the operator picks in a question box
    // Stands in for running a modal dialog and returns its result. While it is empty, a dialog
    // passed to the hook counts as rejected without being shown.
    std::function<int(QDialog*)> m_dialog;
    std::unique_ptr<CRemoteChannelDlg> m_remote;
    std::unique_ptr<QWidget> m_platePanel;
    // Belongs to the widget in m_platePanel, so it is valid only until that is replaced. A row's
    // open step sets both together.
    QAbstractButton* m_plateApply = nullptr;
    // Made by the first live panel row and kept for the later ones, together with its stream,
    // until cleanupTestCase().
    std::unique_ptr<CLPRRealPlayConfigWidget> m_live;
    static constexpr int kLiveWindow = 7;

    // Users are named after their mask, for example "rights14" for 14, and an existing one is used
    // again, so the many rows share a few accounts. The administrator logs in first, because the
    // account may have to be added before the last login switches to it.
    bool login(unsigned rights)
    {
        if (m_site.logic->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        const QString name = QStringLiteral("rights%1").arg(rights);
        if (!m_site.logic->CheckUserExist(name.toLocal8Bit().data())
            && m_site.logic->addUser(name, QStringLiteral("secret1"), int(rights)) <= 0)
            return false;
        return m_site.logic->userLogin(name, QStringLiteral("secret1"), 0, nullptr) == 1;
    }

    // The frame bound to a device and channel with a function's page shown, as the panel's button
    // shows it.
    template <typename Page>
    Page* page(long device, int nChannel, int nFunction)
    {
        // The order matters: back to the main panel, then bind both the frame and its panel to the
        // device, let that settle, and only then select the function. Selecting earlier could show
        // the page for the device bound by the row before.
        m_frame->onReturnMainPanel();
        m_frame->onBindDeviceChannel(device, nChannel);
        m_frame->panel()->onBindDeviceChannel(device, nChannel);
        settle();
        m_frame->onFunctionSelected(nFunction);
        settle();
        // Null when the page made for this function is of another class, which the rows treat as
        // "cannot be opened".
        return qobject_cast<Page*>(m_frame->page(nFunction));
    }

    QWidget* current() const { return m_frame->pageStack()->currentWidget(); }
    // The class name of the page on top of the stack goes into the snapshots, so an operation that
    // navigated away despite the refusal is seen as a difference.
    QString currentName() const
    {
        QWidget* w = current();
        return QStringLiteral("shown: ") + (w ? QString::fromLatin1(w->metaObject()->className()) : QString());
    }

    CNetworkConfig* network() const
    {
        return qobject_cast<CNetworkConfig*>(m_frame->madePage(ConfigFunction_Network));
    }
    template <typename Tab>
    Tab* networkTab(long device, int nOrder)
    {
        // Opens the network page first and then looks up the tab by its order number. The result
        // is null when the page, the tab or the expected class is missing, and also when the tab
        // exists but is not in the tab widget for this device.
        CNetworkConfig* container = page<CNetworkConfig>(device, -1, ConfigFunction_Network);
        if (!container)
            return nullptr;
        auto* tab = qobject_cast<Tab*>(container->page(nOrder));
        if (!tab || container->tabWidget()->indexOf(tab) < 0)
            return nullptr;
        container->tabWidget()->setCurrentWidget(tab);
        // Gives the newly shown tab time to load; the rows check isConfigLoaded() right after this
        // returns.
        settle();
        return tab;
    }

    COtherToolFunctionConfig* maintenance() const
    {
        return qobject_cast<COtherToolFunctionConfig*>(m_frame->madePage(ConfigFunction_More));
    }
    // The local half's "Upgrade" (the online half has one of the same text).
    QAbstractButton* localUpgrade() const
    {
        for (QAbstractButton* b : maintenance()->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Upgrade") && b != maintenance()->onlineUpgradeButton())
                return b;
        return nullptr;
    }
    CDiskConfig* disks() const { return qobject_cast<CDiskConfig*>(m_frame->madePage(ConfigFunction_DiskManager)); }
    CUserManagerConfig* accounts() const
    {
        return qobject_cast<CUserManagerConfig*>(m_frame->madePage(ConfigFunction_UserManager));
    }
    CVideoAnalyseConfig* analysis() const
    {
        return qobject_cast<CVideoAnalyseConfig*>(m_frame->madePage(ConfigFunction_VideoAnalysis));
    }
    CAIBox* aiBox() const { return qobject_cast<CAIBox*>(m_frame->madePage(ConfigFunction_AIBox)); }

    // A configuration page with its Apply or OK, as the operator sees it.
    QStringList configPageSeen(CConfigPageBase* p)
    {
        // Accepts null: callers pass a cast of the page currently shown, which fails if some other
        // kind of page is there. The list is then shorter and the comparison fails with a readable
        // text.
        QStringList out = pageAsSeen("page", p);
        out << currentName();
        if (p)
            out << asSeen("Apply", p->applyButton()) << asSeen("OK", p->okButton());
        return out;
    }

    // Selects the first partition of the recorder's first disk in the disk table.
    bool selectPartition(CDiskConfig* p)
    {
        auto* view = childNamed<QTableView>(p, "tableViewDisk");
        // The loop also ends at once when the view was not found. Rows without an item in the
        // first column are passed over.
        for (int r = 0; view && r < p->model()->rowCount(); ++r)
            if (p->model()->item(r, 0) && p->model()->item(r, 0)->text() == QLatin1String("1-1"))
                return pressCell(view, p->model()->index(r, 2)) && p->selectedDiskNo() == 0;
        return false;
    }

    QString configFile() const { return m_files.filePath(QStringLiteral("device.cfg")); }

    // A configuration file of the recorder, as it exports one: the device takes no other.
    bool writeConfigFile()
    {
        // Zeroed and exactly as large as the structure, since its size is passed to the library as
        // the room available.
        std::vector<char> block(sizeof(tagTavu_ConfigFileBlock), '\0');
        if (Tavu_Client_GetDeviceConfig_V2(m_site.dvr, -1, Tavu_Cfg_ExportImportConfig, block.data(),
                                           int(block.size()), -1)
            <= 0)
            return false;
        long long length = 0;
        // The length of the file stands at the very start of the block. It is copied out with
        // memcpy because the block is a plain char buffer, not an object of the structure's type.
        std::memcpy(&length, block.data(), sizeof length);
        QFile file(configFile());
        // Writes only the bytes the length covers, beginning at szData, and not the whole block:
        // the length field and the unused rest are not part of the file. A short write makes the
        // result false.
        return file.open(QIODevice::WriteOnly)
               && file.write(block.data() + offsetof(tagTavu_ConfigFileBlock, szData), length) == length;
    }

    // The texts a save result and a restart question leave, before the refusal.
    static QString saveText(int nType, int nResult)
    {
        // Puts the expected toast together from the application's own text functions, as kind,
        // "Save Config" and error text with blanks between, so the test follows a change in those
        // texts.
        return CConfigPageBase::saveKindText(nType) + QLatin1Char(' ') + QStringLiteral("Save Config")
               + QLatin1Char(' ') + CGlobalLogic::parseError(nResult);
    }

    std::vector<Row> rows();
    // Hands its results out through pointers because QVERIFY leaves a function with a plain
    // return, which requires void. After an early failure the lists may be unfilled, so callers
    // check for a failure first.
    void run(const Row& row, bool bAllowed, QStringList* pBefore, QStringList* pAfter, QStringList* pCalls);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refusedOnceAndLeftAsItWas_data();
    void refusedOnceAndLeftAsItWas();
    void reachesTheLibraryWithTheRight_data();
    void reachesTheLibraryWithTheRight();
    void frameForwardsLookAtTheRefusal_data();
    void frameForwardsLookAtTheRefusal();
    void anotherBuffersRefusalLeavesAWaitingPage();
};

// Prepares the site once for the whole class: the devices, the frame, then the hooks. Later rows
// share all of it, which is why a run with the right normally has its operation failed by the
// library.
void TestRefusedConfigActions::initTestCase()
{
    // Signals with a char* argument can cross a queued connection only if Qt knows the type by
    // this name.
    qRegisterMetaType<char*>("char*");
    QVERIFY(m_files.isValid());
    QVERIFY(m_site.start());
    QVERIFY(m_site.addRecorder("Front DVR") > 0);
    // Has to follow the two steps above it: the file is read from the recorder just added and
    // written into the temporary folder.
    QVERIFY(writeConfigFile());
    m_nvr = m_site.addDevice(QStringLiteral("192.168.1.12"), QStringLiteral("NVR"), 8, Tavu_DevType_NVR, 0,
                             QStringLiteral("Lobby#2024"));
    m_camera = m_site.addDevice(QStringLiteral("192.168.1.20"), QStringLiteral("Dome"), 1, Tavu_DevType_IPC, 0,
                                QStringLiteral("admin"));
    m_plate = m_site.addDevice(QStringLiteral("192.168.1.21"), QStringLiteral("parking camera"), 1, Tavu_DevType_IPC);
    m_box = m_site.addDevice(QStringLiteral("192.168.1.40"), QStringLiteral("Analytics Box"), 8, Tavu_DevType_AIBox, 0,
                             QStringLiteral("admin"));
    // Checked together after the four calls: an identifier that is not positive means the device
    // was not added.
    QVERIFY(m_nvr > 0 && m_camera > 0 && m_plate > 0 && m_box > 0);
    m_frame = ClientSite::showConfigFrame();
    QVERIFY(m_frame);

    // Every toast shown restarts its fade.
    FancyMessageBox* box = FancyMessageBox::Instance();
    // The box is a single shared instance whose text is replaced by the next toast, so the text is
    // copied the moment its animation starts running. Each start adds one entry, which lets the
    // tests count toasts as well as compare them.
    connect(box->fadeAnimation(), &QAbstractAnimation::stateChanged, this, [this, box](QAbstractAnimation::State s) {
        if (s == QAbstractAnimation::Running)
            m_toasts << box->text();
    });
    // Answers a question at once and keeps its text, so no message box opens and a row can check
    // that it was asked.
    CSeams::get().ask = [this](const CQuestion& question) {
        m_questions << question.strText;
        return m_nAnswer;
    };
    CSeams::get().runDialog = [this](QDialog* dialog) { return m_dialog ? m_dialog(dialog) : int(QDialog::Rejected); };
    // Tells the configuration import apart by its filter; any other choice gets the path of
    // fw.bin. That file is not created by this test: the rows using it need just a path that is
    // not empty.
    CSeams::get().chooseFile = [this](QWidget*, const QString&, const QString&, const QString& filter, bool) {
        return filter.contains(QLatin1String(".cfg")) ? configFile() : m_files.filePath(QStringLiteral("fw.bin"));
    };
    CSeams::get().chooseFolder = [this](QWidget*, const QString&, const QString&) { return m_files.path(); };
    // Switched on last, so the calls made while the site was being set up are not recorded.
    TavuTest_RecordCalls(true);
}

// Widgets go before the site they talk to. The live panel is destroyed before its stream is
// stopped, and settle() lets what is still pending finish while the site is running.
void TestRefusedConfigActions::cleanupTestCase()
{
    TavuTest_RecordCalls(false);
    m_remote.reset();
    m_platePanel.reset();
    if (m_live) {
        m_live.reset();
        m_site.logic->stopRealPlayByWnd(kLiveWindow, 0);
    }
    settle();
    m_site.stop();
}

// Qt Test runs this before each data row, so a row that failed halfway leaves no answer, question
// or dialog handler to the next. It also returns to the administrator, whatever user the last row
// logged in.
void TestRefusedConfigActions::init()
{
    m_nAnswer = 0;
    m_questions.clear();
    m_dialog = nullptr;
    QVERIFY(m_site.logic->userLogin("admin", "admin", 0, nullptr) == 1);
    // A window of its own left open by a row would cover the frame for the next.
    if (accounts() && accounts()->safeQuestionWindow())
        accounts()->safeQuestionWindow()->hide();
}

// Builds the whole table anew on each call, and a test finds its row by index alone. The order
// must therefore be the same each time. The functions stored in a row run after this one has
// returned, so they capture by value or through the object, never a local by reference.
std::vector<TestRefusedConfigActions::Row> TestRefusedConfigActions::rows()
{
    // Copied into a local so that the functions below can capture the identifier by value.
    const long dvr = m_site.dvr;
    std::vector<Row> out;

    // ---- device configuration: the saves of the pages, through the frame and straight from a page
    out.push_back(
        {"system page Apply", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_SystemGeneral,
         [this, dvr] {
             auto* p = page<CConfigPageBase>(dvr, -1, ConfigFunction_SystemConfig);
             return p && p->isConfigLoaded();
         },
         [this] { return configPageSeen(qobject_cast<CConfigPageBase*>(current())); },
         [this](bool) { QVERIFY(pressShown(qobject_cast<CConfigPageBase*>(current())->applyButton())); }, nullptr});
    // The OK button belongs to the container and not to the tab, so the snapshot covers both: the
    // button itself and the waiting state of the tab whose settings it saves.
    out.push_back(
        {"network tab OK", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_NetCommon,
         [this, dvr] {
             auto* tab = networkTab<CConfigPageBase>(dvr, 1);
             return tab && tab->isConfigLoaded();
         },
         [this] {
             CNetworkConfig* container = network();
             QStringList out{currentName(), asSeen("OK", container->okButton())};
             return out + pageAsSeen("tab", qobject_cast<CConfigPageBase*>(container->currentPage()));
         },
         [this](bool) { QVERIFY(pressShown(network()->okButton())); }, nullptr});
    // The operator is asked for confirmation before the right is looked at: the steps expect one
    // question in both runs. The answer stays 0, which lets the format go ahead.
    out.push_back({"disk format", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_Storage,
                   [this, dvr] {
                       CDiskConfig* p = page<CDiskConfig>(dvr, -1, ConfigFunction_DiskManager);
                       return p && p->isConfigLoaded() && selectPartition(p);
                   },
                   [this] {
                       return pageAsSeen("page", disks()) << currentName()
                                                        << asSeen("Format", labelledButton(disks(), "Format"));
                   },
                   [this](bool) {
                       QVERIFY(pressShown(labelledButton(disks(), "Format")));
                       QCOMPARE(m_questions.size(), 1);
                   },
                   nullptr});
    // The Test button can be used only once e-mail is enabled, so opening includes the tick. The
    // status label is in the snapshot because a text about a running test would otherwise stay
    // behind unnoticed.
    out.push_back(
        {"e-mail test", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_NetEmailTest,
         [this, dvr] {
             auto* tab = networkTab<CConfigPageBase>(dvr, 5);
             if (!tab || !tab->isConfigLoaded())
                 return false;
             return tick(childNamed<QCheckBox>(tab, "checkBoxEnable")) && labelledButton(tab, "Test")->isEnabled();
         },
         [this] {
             QWidget* tab = network()->currentPage();
             return QStringList{asSeen("Test", labelledButton(tab, "Test")),
                                QStringLiteral("status: ") + childNamed<QLabel>(tab, "labelStatus")->text()}
                    + pageAsSeen("tab", qobject_cast<CConfigPageBase*>(tab));
         },
         [this](bool) { QVERIFY(pressShown(labelledButton(network()->currentPage(), "Test"))); }, nullptr});
    out.push_back(
        {"free DDNS registration", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_NetDDNSRegister,
         [this] {
             auto* tab = networkTab<CNetDDNSConfig>(m_camera, 7);
             if (!tab || !tab->isConfigLoaded())
                 return false;
             if (!tick(childNamed<QCheckBox>(tab, "checkBoxEnable")))
                 return false;
             auto* domain = childNamed<QLineEdit>(tab, "lineEditDomain");
             // Focus, selection and real key presses replace the old name the way an operator
             // does, so whatever the field does on editing happens too. Without selectAll() the
             // typed text would be added to the old one.
             domain->setFocus();
             domain->selectAll();
             QTest::keyClicks(domain, QStringLiteral("lobby7"));
             return domain->text() == QLatin1String("lobby7");
         },
         [this] {
             auto* tab = qobject_cast<CNetDDNSConfig*>(network()->currentPage());
             // The page's configuration buffer goes into the snapshot as hex, so a refused
             // registration that had already altered the settings held by the page would be found
             // even though nothing visible changed.
             return pageAsSeen("tab", tab) << asSeen("register", labelledButton(tab, "APPly"))
                                         << QString::fromLatin1(
                                                QByteArray(tab->configBuffer(), tab->configLength()).toHex());
         },
         [this](bool) { QVERIFY(pressShown(labelledButton(network()->currentPage(), "APPly"))); }, nullptr});
    out.push_back(
        {"device account added", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", 55,
         [this, dvr] {
             auto* p = page<CUserManagerConfig>(dvr, -1, ConfigFunction_UserManager);
             return p && p->isConfigLoaded();
         },
         [this] { return configPageSeen(accounts()) << asSeen("Add", accounts()->toolButtonAddUser); },
         [this](bool bAllowed) {
             CUserManagerAddUser* dlg = accounts()->pAddUserDlg;
             auto dialogSeen = [dlg] {
                 return asSeen("dialog", dlg) + QLatin1Char(' ') + asSeen("dialog OK", dlg->toolButtonOK);
             };
             QString before;
             QString after;
             QString typed;
             // Refers to locals of this step by reference. That holds because the dialog is run
             // during the click below, and run() drops the handler once the row's steps are over.
             m_dialog = [&](QDialog* dialog) {
                 if (dialog != dlg)
                     return int(QDialog::Rejected);
                 dialog->setResult(QDialog::Rejected);
                 // Shown without a modal loop, so the typing and clicking can follow in line
                 // before the handler returns.
                 dlg->show();
                 if (!QTest::qWaitForWindowExposed(dlg, kWaitMs))
                     return int(QDialog::Rejected);
                 QTest::keyClicks(dlg->lineEditUserName, QStringLiteral("night"));
                 QTest::keyClicks(dlg->lineEditUserPassword, QStringLiteral("secret"));
                 QTest::keyClicks(dlg->lineEditConfirmPassword, QStringLiteral("secret"));
                 before = dialogSeen();
                 pressShown(dlg->toolButtonOK);
                 after = dialogSeen();
                 // Read before the dialog is closed, so it is what the operator still saw after
                 // pressing OK.
                 typed = dlg->lineEditUserName->text();
                 dlg->reject();
                 return dialog->result();
             };
             QVERIFY(pressShown(accounts()->toolButtonAddUser));
             // Filled only by the dialog handler, so this proves that the Add button really led to
             // the dialog.
             QVERIFY(!before.isEmpty());
             if (!bAllowed) {
                 // Refused: the dialog stays open, its OK usable, what was typed kept.
                 QCOMPARE(after, before);
                 QCOMPARE(typed, QStringLiteral("night"));
             }
         },
         nullptr});
    out.push_back({"device account deleted", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", 60,
                   [this, dvr] {
                       auto* p = page<CUserManagerConfig>(dvr, -1, ConfigFunction_UserManager);
                       if (!p || !p->isConfigLoaded())
                           return false;
                       for (int r = 0; r < p->userModel()->rowCount(); ++r)
                           if (p->userModel()->item(r, 1)->text() == QLatin1String("guest"))
                               return pressCell(p->tableViewUser, p->userModel()->index(r, 1))
                                      && p->tableViewUser->selectionModel()->selectedRows() == QModelIndexList{
                                             p->userModel()->index(r, 0)};
                       return false;
                   },
                   [this] {
                       QStringList rows;
                       for (int r = 0; r < accounts()->userModel()->rowCount(); ++r)
                           rows << accounts()->userModel()->item(r, 1)->text();
                       // The joined account names show whether the entry was taken out of the
                       // table although the deletion had been refused.
                       return configPageSeen(accounts()) << rows.join(QLatin1Char(','));
                   },
                   [this](bool) {
                       QVERIFY(pressShown(accounts()->toolButtonDeleteUser));
                       QCOMPARE(m_questions, QStringList{QStringLiteral("Are you sure to delete this User?")});
                   },
                   nullptr});
    // The questions are edited in a window of their own beside the page, so both are in the
    // snapshot. Opening waits until that window has loaded and holds a first answer, which gives
    // the comparison a real text to keep.
    out.push_back(
        {"security questions OK", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_UserGroup,
         [this, dvr] {
             auto* p = page<CUserManagerConfig>(dvr, -1, ConfigFunction_UserManager);
             if (!p || !p->isConfigLoaded() || !pressShown(p->btnSafeQuestion))
                 return false;
             settle();
             CUserManagerSafeQuestion* w = p->safeQuestionWindow();
             return w && QTest::qWaitForWindowExposed(w, kWaitMs) && w->isConfigLoaded()
                    && !w->lineEditAnswer1->text().isEmpty();
         },
         [this] {
             CUserManagerSafeQuestion* w = accounts()->safeQuestionWindow();
             return configPageSeen(accounts()) + pageAsSeen("window", w)
                    << asSeen("window OK", w->btnOK) << QStringLiteral("answer: ") + w->lineEditAnswer1->text();
         },
         [this](bool) { QVERIFY(pressShown(accounts()->safeQuestionWindow()->btnOK)); }, nullptr});
    out.push_back(
        {"camera re-addressed through the recorder", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig",
         Tavu_Cfg_RemoteModifyIP,
         [this] {
             m_frame->onReturnMainPanel();
             m_frame->onBindDeviceChannel(m_nvr, -1);
             m_frame->panel()->onBindDeviceChannel(m_nvr, -1);
             settle();
             // Replaces the dialog of an earlier run; its connections to the frame end with it.
             m_remote.reset(new CRemoteChannelDlg(nullptr, 0));
             // The dialog is created here and not by the frame's own pages, so the test makes the
             // three connections that bring it the frame's results. Without them neither the
             // configuration nor the search would arrive.
             connect(m_frame, &CDeviceConfigWidget::updateDigRemoteChannelConfig, m_remote.get(),
                     &CRemoteChannelDlg::onUpdateDeviceCofnig);
             connect(m_frame, &CDeviceConfigWidget::updateDigRemoteChannelSearchDevice, m_remote.get(),
                     &CRemoteChannelDlg::onUpdateSearchDevice);
             connect(m_frame, &CDeviceConfigWidget::updateDigitalChannelModifyDeviceIP, m_remote.get(),
                     &CRemoteChannelDlg::onUpdateModifyDeviceIP);
             m_remote->setDigitalInfo(nullptr, 0, 0, m_nvr, 0);
             m_remote->show();
             if (!QTest::qWaitForWindowExposed(m_remote.get(), kWaitMs))
                 return false;
             settle();
             if (!pressShown(labelledButton(m_remote.get(), "Search")))
                 return false;
             settle();
             // A camera has to be found and picked before NetConfig can be used. The snapshot
             // reads row 0 of the results without a check and relies on this condition.
             return m_remote->resultModel()->rowCount() > 0
                    && pressCell(m_remote->table(), m_remote->resultModel()->index(0, 1))
                    && labelledButton(m_remote.get(), "NetConfig")->isEnabled();
         },
         [this] {
             return QStringList{asSeen("dialog", m_remote.get()),
                                asSeen("NetConfig", labelledButton(m_remote.get(), "NetConfig")),
                                QStringLiteral("address: ") + m_remote->resultModel()->item(0, 3)->text()};
         },
         [this](bool bAllowed) {
             // Plays the address dialog: enters a new address, presses OK and passes on the result
             // that OK left. Any other dialog is rejected, and nothing local is captured.
             m_dialog = [](QDialog* dialog) {
                 auto* set = qobject_cast<CRemoteNetSetDlg*>(dialog);
                 if (!set)
                     return int(QDialog::Rejected);
                 set->show();
                 if (!QTest::qWaitForWindowExposed(set, kWaitMs))
                     return int(QDialog::Rejected);
                 auto* address = childNamed<QLineEdit>(set, "lineEditIPAddress");
                 address->setText(QStringLiteral("192.168.1.140"));
                 pressShown(labelledButton(set, "OK"));
                 set->hide();
                 return set->result();
             };
             QVERIFY(pressShown(labelledButton(m_remote.get(), "NetConfig")));
             if (!bAllowed) {
                 // Nothing awaits an answer: one arriving now is not taken for this change.
                 emit m_frame->updateDigitalChannelModifyDeviceIP(m_nvr, 0, Tavu_Cfg_RemoteModifyIP, 1);
             }
         },
         nullptr});
    out.push_back(
        {"AI box source removed", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", Tavu_Cfg_Json,
         [this] {
             CAIBox* p = page<CAIBox>(m_box, -1, ConfigFunction_AIBox);
             if (!p)
                 return false;
             auto* sources = childNamed<QTableWidget>(p, "tableWidget_Dest");
             // Opening needs a source in the first slot and a click that makes it the current row;
             // with an empty slot there would be nothing to delete.
             return sources && sources->item(0, 1) && !sources->item(0, 1)->text().isEmpty()
                    && pressCell(sources, sources->model()->index(0, 1)) && sources->currentRow() == 0;
         },
         [this] {
             auto* sources = childNamed<QTableWidget>(aiBox(), "tableWidget_Dest");
             return QStringList{currentName(), asSeen("Delete", labelledButton(aiBox(), "Delete")),
                                QStringLiteral("slot 1: ") + sources->item(0, 1)->text(),
                                QStringLiteral("awaited: %1").arg(aiBox()->outstandingRequests())};
         },
         [this](bool) { QVERIFY(pressShown(labelledButton(aiBox(), "Delete"))); }, nullptr});
    // Each record panel of a plate camera, made anew with its Apply.
    const struct {
        const char* name;
        // Returns the new panel with its Apply button. The panels have different classes, so each
        // entry casts nothing and hands back plain base pointers; the caller takes ownership of
        // the panel.
        std::function<std::pair<QWidget*, QAbstractButton*>(long)> make;
    } platePanels[] = {
        {"plate camera's entry and exit Apply", [](long device) -> std::pair<QWidget*, QAbstractButton*> {
             auto* p = new CLPREntryExitSetWidget;
             p->initData(device, 0);
             return {p, p->applyButton()};
         }},
        {"plate camera's gate automation Apply", [](long device) -> std::pair<QWidget*, QAbstractButton*> {
             auto* p = new CLPRAutoConrolGateWidget;
             p->initData(device, 0);
             return {p, p->applyButton()};
         }},
        {"plate camera's list mode Apply", [](long device) -> std::pair<QWidget*, QAbstractButton*> {
             auto* p = new CLprBlackWhiteListConfigWidget;
             p->initData(device, 0);
             return {p, p->applyButton()};
         }},
        {"plate camera's LED show Apply", [](long device) -> std::pair<QWidget*, QAbstractButton*> {
             auto* p = new CLPRLedShowWidget;
             p->initData(device, 0);
             return {p, p->applyButton()};
         }},
        {"plate camera's LED texts Apply", [](long device) -> std::pair<QWidget*, QAbstractButton*> {
             auto* p = new CLPRLedShowConfigWidget;
             p->initData(device, 0);
             return {p, p->applyButton()};
         }},
    };
    for (const auto& panel : platePanels) {
        // Copied out of the array because the array ends with this function while the row's
        // functions are called later.
        auto make = panel.make;
        out.push_back({panel.name, Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfigByFunction", -1,
                       [this, make] {
                           const auto made = make(m_plate);
                           // The previous panel is destroyed here, and m_plateApply with it if it
                           // was the old one's button; the next statement sets it to the new
                           // panel's.
                           m_platePanel.reset(made.first);
                           m_plateApply = made.second;
                           m_platePanel->show();
                           settle();
                           return QTest::qWaitForWindowExposed(m_platePanel.get(), kWaitMs) && m_plateApply->isEnabled();
                       },
                       [this] {
                           return QStringList{asSeen("panel", m_platePanel.get()), asSeen("Apply", m_plateApply)};
                       },
                       [this](bool) { QVERIFY(pressShown(m_plateApply)); }, nullptr});
    }

    // A list imported into a plate camera replaces the device's list.
    for (const bool black : {false, true}) {
        // Completes the object names: with "White" the buttons looked up below are
        // toolButtonImportWhite and toolButtonImportBrowseWhite.
        const QByteArray list = black ? "Black" : "White";
        // The list operation goes through the library's Get function, so that is the call watched
        // here; its type keeps other reads by the same function from counting.
        out.push_back({black ? "plate camera's black list imported" : "plate camera's white list imported",
                       Tavu_Right_DeviceConfig, "Tavu_Client_GetDeviceConfigByFunction", Tavu_PlateFn_ListOperation,
                       [this, black, list] {
                           auto* p = new CLPRBlackWhiteListImportOrExportWidget;
                           p->initData(m_plate, 0);
                           m_platePanel.reset(p);
                           m_plateApply = childNamed<QAbstractButton>(p, ("toolButtonImport" + list).constData());
                           p->show();
                           settle();
                           return QTest::qWaitForWindowExposed(p, kWaitMs)
                                  && pressShown(childNamed<QWidget>(p, ("toolButtonImportBrowse" + list).constData()))
                                  && !p->importPath(black)->text().isEmpty();
                       },
                       [this, black] {
                           // The cast is sound because this row's own open step put exactly this
                           // type into m_platePanel, and nothing replaces it before the snapshots.
                           auto* p = static_cast<CLPRBlackWhiteListImportOrExportWidget*>(m_platePanel.get());
                           return QStringList{asSeen("panel", p), asSeen("Import", m_plateApply),
                                              QStringLiteral("file: ") + p->importPath(black)->text()};
                       },
                       [this](bool) { QVERIFY(pressShown(m_plateApply)); }, nullptr});
    }

    // ---- the live panel of a plate camera: recognition now, light, LED show, the barrier gate
    auto livePanel = [this] {
        // The stream and the panel are made once, for the first live row; later rows skip this and
        // use them again.
        if (!m_live) {
            m_live.reset(new CLPRRealPlayConfigWidget);
            if (m_site.logic->startRealPlay(m_plate, 0, kLiveWindow, 0) != 1)
                return false;
            settle();
            m_live->show();
            if (!QTest::qWaitForWindowExposed(m_live.get(), kWaitMs))
                return false;
        }
        // Done for each row, so the panel is bound to the streaming window again under the user
        // who has just logged in. The checks after it make sure that it shows the plate camera and
        // can be operated.
        m_live->SetActiveWnd(kLiveWindow);
        settle();
        return m_live->deviceID() == m_plate && m_live->lightModeCombo()->isEnabled();
    };
    auto liveSeen = [this] {
        // Holds the chosen entries besides the enabled states: a combo box changes before the
        // operation is refused, so it has to go back to its old entry for the snapshots to match.
        return QStringList{asSeen("panel", m_live.get()), asSeen("light", m_live->lightModeCombo()),
                           QStringLiteral("light: ") + m_live->lightModeCombo()->currentText(),
                           QStringLiteral("recognition: ") + m_live->recognizeModeCombo()->currentText(),
                           asSeen("level", m_live->lightLevelCombo()),
                           asSeen("Recognize", childNamed<QWidget>(m_live.get(), "toolButtonRecognize")),
                           asSeen("open gate", m_live->openGateButton()), asSeen("LED Save", m_live->saveButton())};
    };
    out.push_back({"live plate panel: recognise now", Tavu_Right_DeviceConfig,
                   "Tavu_Client_SetDeviceConfigByFunction", -1, livePanel, liveSeen,
                   [this](bool) { QVERIFY(pressShown(childNamed<QWidget>(m_live.get(), "toolButtonRecognize"))); },
                   nullptr});
    out.push_back({"live plate panel: fill light mode", Tavu_Right_DeviceConfig,
                   "Tavu_Client_SetDeviceConfigByFunction", -1, livePanel, liveSeen,
                   [this](bool) {
                       QComboBox* mode = m_live->lightModeCombo();
                       const int before = mode->currentIndex();
                       mode->setFocus();
                       // Picks a direction that really changes the entry. With three entries,
                       // index 1 goes down to 2, while index 2 goes up to 1, as Down on the last
                       // entry would change nothing and no operation would start.
                       QTest::keyClick(mode, before + 1 < mode->count() ? Qt::Key_Down : Qt::Key_Up);
                   },
                   nullptr});
    out.push_back({"live plate panel: recognition mode", Tavu_Right_DeviceConfig,
                   "Tavu_Client_SetDeviceConfigByFunction", -1, livePanel, liveSeen,
                   [this](bool) {
                       QComboBox* mode = m_live->recognizeModeCombo();
                       // livePanel vouches for the light mode box alone, so this one is checked
                       // here before the key is sent.
                       QVERIFY(mode->isEnabled());
                       const int before = mode->currentIndex();
                       mode->setFocus();
                       QTest::keyClick(mode, before + 1 < mode->count() ? Qt::Key_Down : Qt::Key_Up);
                   },
                   nullptr});
    out.push_back({"live plate panel: LED show saved", Tavu_Right_DeviceConfig,
                   "Tavu_Client_SetDeviceConfigByFunction", -1, livePanel, liveSeen,
                   [this](bool) { QVERIFY(pressShown(m_live->saveButton())); }, nullptr});
    out.push_back({"live plate panel: barrier gate opened", Tavu_Right_DeviceConfig,
                   "Tavu_Client_SetDeviceConfigByFunction", -1, livePanel, liveSeen,
                   [this](bool) { QVERIFY(pressShown(m_live->openGateButton())); }, nullptr});
    // Taking a picture is guarded by the configuration right here, as it serves to set the plate
    // area, so the call watched is the capture and not a save.
    out.push_back({"live plate panel: snapshot for the plate area", Tavu_Right_DeviceConfig,
                   "Tavu_Client_CaptureByChannel", -1, livePanel, liveSeen,
                   [this](bool) { QVERIFY(pressShown(childNamed<QWidget>(m_live.get(), "toolButtonSetArea"))); },
                   nullptr});

    // ---- the configuration file
    auto maintenancePage = [this, dvr] {
        auto* p = page<COtherToolFunctionConfig>(dvr, -1, ConfigFunction_More);
        return p && p->isConfigLoaded();
    };
    auto maintenanceSeen = [this] {
        COtherToolFunctionConfig* p = maintenance();
        // Adds the transfer flag and the chosen file to the buttons: a refused import, export or
        // upgrade must neither leave a transfer marked as running nor lose the file picked.
        return configPageSeen(p) << QStringLiteral("transfer: %1").arg(p->transferRunning())
                                 << asSeen("ImportConfig", labelledButton(p, "ImportConfig"))
                                 << asSeen("ExportConfig", labelledButton(p, "ExportConfig"))
                                 << QStringLiteral("file: ") + childNamed<QLineEdit>(p, "lineEditUpgradeFile")->text()
                                 << asSeen("local Upgrade", localUpgrade())
                                 << asSeen("online Upgrade", p->onlineUpgradeButton());
    };
    out.push_back({"configuration file imported", Tavu_Right_DeviceConfig, "Tavu_Client_SetDeviceConfig", -1,
                   maintenancePage, maintenanceSeen,
                   [this](bool) {
                       m_nAnswer = 1; // the import takes effect at a restart: not now
                       QVERIFY(pressShown(labelledButton(maintenance(), "ImportConfig")));
                   },
                   nullptr});
    // A read of the device's abilities that comes meanwhile is not the export.
    out.push_back({"configuration file exported", Tavu_Right_DeviceConfig, "Tavu_Client_GetDeviceConfig",
                   {Tavu_Cfg_ExportConfig, Tavu_Cfg_ExportImportConfig},
                   maintenancePage, maintenanceSeen,
                   [this](bool) { QVERIFY(pressShown(labelledButton(maintenance(), "ExportConfig"))); }, nullptr,
                   nullptr, false});

    // ---- firmware upgrades
    auto withFile = [maintenancePage, this] {
        if (!maintenancePage() || !pressShown(labelledButton(maintenance(), "Browse")))
            return false;
        return !childNamed<QLineEdit>(maintenance(), "lineEditUpgradeFile")->text().isEmpty();
    };
    // The upgrades and the restarts below need the device manager's right. The refused user still
    // holds the configuration right here, so a refusal cannot come from that one.
    out.push_back({"local firmware upgrade", Tavu_Right_DeviceManager, "Tavu_Client_StartDeviceUpgrade", -1, withFile,
                   maintenanceSeen,
                   [this](bool) { QVERIFY(pressShown(localUpgrade())); }, nullptr});
    out.push_back({"online firmware upgrade", Tavu_Right_DeviceManager, "Tavu_Client_StartDeviceUpgrade", -1,
                   [maintenancePage, this] {
                       return maintenancePage() && maintenance()->onlineUpgradeButton()->isVisible();
                   },
                   maintenanceSeen, [this](bool) { QVERIFY(pressShown(maintenance()->onlineUpgradeButton())); },
                   nullptr});

    // ---- restarts a result asks for
    out.push_back(
        {"restart after a save", Tavu_Right_DeviceManager, "Tavu_Client_RebootDevice", -1,
         [this, dvr] {
             auto* p = page<CConfigPageBase>(dvr, -1, ConfigFunction_SystemConfig);
             return p && p->isConfigLoaded();
         },
         [this] { return configPageSeen(qobject_cast<CConfigPageBase*>(current())); },
         [this](bool) {
             // The save itself is allowed; its faked result asks for a restart, and that is the
             // operation under test. The question is answered with 0, which agrees. In the run
             // with the right the reboot call has been set to fail, so the recorder is not
             // restarted.
             TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_NeedReboot);
             QVERIFY(pressShown(qobject_cast<CConfigPageBase*>(current())->applyButton()));
             // The result of the save comes back later, and the question with it, so it can be
             // counted only after settling.
             settle();
             QCOMPARE(m_questions.size(), 1);
         },
         [] {
             // The toast about the save comes first and the refusal of the restart second; the
             // test compares the order too.
             return QStringList{saveText(Tavu_Cfg_SystemGeneral, Tavu_Result_NeedReboot), CRightCheck::text()};
         }});
    out.push_back({"restart after an import", Tavu_Right_DeviceManager, "Tavu_Client_RebootDevice", -1,
                   maintenancePage, maintenanceSeen,
                   [this](bool) {
                       TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_NeedReboot);
                       QVERIFY(pressShown(labelledButton(maintenance(), "ImportConfig")));
                       settle();
                       QCOMPARE(m_questions.size(), 1);
                   },
                   [] { return QStringList{QStringLiteral("Import Config Success!"), CRightCheck::text()}; }});
    out.push_back({"restart after a format", Tavu_Right_DeviceManager, "Tavu_Client_RebootDevice", -1,
                   [this, dvr] {
                       CDiskConfig* p = page<CDiskConfig>(dvr, -1, ConfigFunction_DiskManager);
                       return p && p->isConfigLoaded() && selectPartition(p);
                   },
                   [this] { return pageAsSeen("page", disks()) << currentName(); },
                   [this](bool) {
                       // The format goes through with a result asking for a restart. Its progress
                       // and completion toasts are shown as usual, so the refusal is expected as
                       // the fourth and last text.
                       TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_NeedReboot);
                       QVERIFY(pressShown(labelledButton(disks(), "Format")));
                       settle();
                   },
                   [] {
                       return QStringList{QStringLiteral("During formatting, please be patient and do not perform "
                                                         "other operations"),
                                          saveText(Tavu_Cfg_Storage, Tavu_Result_NeedReboot),
                                          QStringLiteral("Format has finished!"), CRightCheck::text()};
                   }});

    // ---- the dome turned to its preset for the shelter areas
    out.push_back(
        {"dome turned for its shelter areas", Tavu_Right_PTZ, "Tavu_Client_SendPTZCtrl", -1,
         [this] {
             CVideoAnalyseConfig* p = page<CVideoAnalyseConfig>(m_camera, 0, ConfigFunction_VideoAnalysis);
             if (!p || !p->isConfigLoaded())
                 return false;
             auto* kinds = childNamed<QComboBox>(p, "comboBoxArithmetic");
             // findData() gives -1 when the device offers no dome analysis; the index is then set
             // to none and the check of dome >= 0 below fails the opening.
             const int dome = kinds->findData(int(CVideoAnalyseConfig::KindDome));
             kinds->setCurrentIndex(dome);
             return dome >= 0 && tick(childNamed<QCheckBox>(p, "checkBoxEnable"))
                    && p->selectedKind() == CVideoAnalyseConfig::KindDome
                    && p->form()->toolButtonRegulationSetting->isEnabled();
         },
         [this] {
             return configPageSeen(analysis()) << asSeen("Setting", analysis()->form()->toolButtonRegulationSetting);
         },
         [this](bool bAllowed) {
             CRegulationDomeCamera* dome = analysis()->domeDialog();
             // Has no steps: it notes whether the areas dialog came up and closes it again. It is
             // declared before the other helper, whose steps read it, and so outlives it.
             const std::unique_ptr<StepsWhenShown> areas(new StepsWhenShown(dome->presetPointDialog()));
             bool checked = false;
             const std::unique_ptr<StepsWhenShown> steps(new StepsWhenShown(dome, [&] {
                 const QString before = asSeen("dome", dome) + QLatin1Char(' ')
                                        + asSeen("Regional Block", childNamed<QWidget>(dome, "pushButton"));
                 pressShown(childNamed<QWidget>(dome, "pushButton"));
                 if (!bAllowed) {
                     QCOMPARE(asSeen("dome", dome) + QLatin1Char(' ')
                                  + asSeen("Regional Block", childNamed<QWidget>(dome, "pushButton")),
                              before);
                     // The shelter areas are drawn at the preset only: nothing opened.
                     QVERIFY(!areas->shown);
                 }
                 // Reached only if the checks above passed, as a failed QCOMPARE leaves the lambda
                 // early. The check after the click therefore catches both a dialog that never
                 // opened and steps that broke off.
                 checked = true;
             }));
             QVERIFY(pressShown(analysis()->form()->toolButtonRegulationSetting));
             QVERIFY(checked);
             // With the right the areas dialog is expected although run() has made the library
             // fail the turn: it is the refusal that keeps it closed, not a failed order.
             QCOMPARE(areas->shown, bAllowed);
         },
         nullptr, "Tavu_Client_CaptureByChannel"});
    return out;
}

// One run of a row: the user logs in, opens the page, then takes the steps; the library's answers
// that would change the site are failures in a run with the right.
void TestRefusedConfigActions::run(const Row& row, bool bAllowed, QStringList* pBefore, QStringList* pAfter,
                                   QStringList* pCalls)
{
    // Takes away exactly the bit of the row's right: a right numbered 2 clears the value 4 from
    // the full mask. Anything else the steps need stays allowed, so a refusal can be traced to
    // this right.
    const unsigned right = 1u << unsigned(row.right);
    QVERIFY(login(bAllowed ? kAllClientRights : kAllClientRights & ~right));
    QVERIFY2(row.open(), "the control cannot be reached");
    settle();
    *pBefore = row.state();
    // Opening a page may itself show toasts, ask questions and read from the library. These are
    // dropped here, so what is collected from now on comes from the operator's steps.
    m_questions.clear();
    m_toasts.clear();
    TavuTest_TakeCalls();
    // Set after the page is open, since it applies to the next call of that name and opening could
    // have used it up.
    if (bAllowed && row.failWithTheRight)
        TavuTest_FixNextResult(row.call, Tavu_Result_Unknown);
    row.act(bAllowed);
    // Delivers events already queued, so a call made from one is still recorded. The calls are
    // then taken before settle(), which keeps out whatever the page does while it comes to rest.
    QCoreApplication::processEvents();
    *pCalls = TavuTest_TakeCalls();
    // The second snapshot is taken once the page is at rest; before that, a wait that is about to
    // end would look like a page left waiting.
    settle();
    *pAfter = row.state();
    // Nothing was left behind to reach a later row.
    m_dialog = nullptr;
    m_nAnswer = 0;
}

void TestRefusedConfigActions::refusedOnceAndLeftAsItWas_data()
{
    // Only the index travels through the data table, because a row holds functions; the test
    // rebuilds the table and looks the row up.
    QTest::addColumn<int>("index");
    const std::vector<Row> all = rows();
    for (size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << int(i);
}

// A user without the right: one "No Power!" (after what the Part shows before it), the page as it
// was, and not one call of the operation.
void TestRefusedConfigActions::refusedOnceAndLeftAsItWas()
{
    QFETCH(int, index);
    const Row row = rows()[size_t(index)];
    QStringList before;
    QStringList after;
    QStringList calls;
    run(row, false, &before, &after, &calls);
    // A failed check inside run() or the row's steps has left just that function, so the test has
    // to stop here itself before it compares lists that may be empty.
    if (QTest::currentTestFailed())
        return;
    const QStringList expected = row.toasts ? row.toasts() : QStringList{CRightCheck::text()};
    QCOMPARE(m_toasts, expected);
    // Guards the table as well: a row with a toast list of its own that left the refusal out, or
    // listed it twice, would pass the comparison above.
    QCOMPARE(m_toasts.count(CRightCheck::text()), 1);
    QCOMPARE(after, before);
    QStringList sent;
    // The recorded arguments are one text separated by ", ", and section 2 counted from zero is
    // the third: "5, -1, 60, 0" gives 60. Calls of the same function with another type are left
    // out, as a page may make those for other reasons.
    for (const QString& args : callsOf(calls, QString::fromLatin1(row.call)))
        if (row.command.matches(args.section(QStringLiteral(", "), 2, 2).toInt()))
            sent << args;
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QStringLiteral("; "))));
    // Catches a follow-up call made as if the refused operation had taken place.
    if (row.alsoNot)
        QVERIFY2(callsOf(calls, QString::fromLatin1(row.alsoNot)).isEmpty(),
                 qPrintable(calls.join(QStringLiteral("; "))));
}

void TestRefusedConfigActions::reachesTheLibraryWithTheRight_data()
{
    // Uses the same rows, so each refusal has its counterpart. A row whose steps missed the
    // operation would pass the refusal test for the wrong reason, and it fails here.
    refusedOnceAndLeftAsItWas_data();
}

// The same steps by a user who holds the right reach the operation's library call, and are not
// told "No Power!".
void TestRefusedConfigActions::reachesTheLibraryWithTheRight()
{
    QFETCH(int, index);
    const Row row = rows()[size_t(index)];
    QStringList before;
    QStringList after;
    QStringList calls;
    run(row, true, &before, &after, &calls);
    if (QTest::currentTestFailed())
        return;
    QStringList sent;
    for (const QString& args : callsOf(calls, QString::fromLatin1(row.call)))
        if (row.command.matches(args.section(QStringLiteral(", "), 2, 2).toInt()))
            sent << args;
    // One matching call is enough. On failure the message lists everything that was recorded,
    // which shows where the steps led instead.
    QVERIFY2(!sent.isEmpty(), qPrintable(calls.join(QStringLiteral("; "))));
    // Other toasts are allowed, since the failure forced by run() may be reported to the operator.
    QVERIFY(!m_toasts.contains(CRightCheck::text()));
}

void TestRefusedConfigActions::frameForwardsLookAtTheRefusal_data()
{
    // The right is passed as an int, which the data table can hold without registering the enum
    // type.
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("call");
    QTest::newRow("upgrade") << int(Tavu_Right_DeviceManager) << "Tavu_Client_StartDeviceUpgrade";
    QTest::newRow("PTZ order of a rule editor") << int(Tavu_Right_PTZ) << "Tavu_Client_SendPTZCtrl";
    QTest::newRow("clear of the parking system's phone count")
        << int(Tavu_Right_DeviceConfig) << "Tavu_Client_SetDeviceConfig";
}

// The frame's forwards that no page control reaches refused (its pages ask first): told once, and
// a PTZ order that moved nothing asks for no picture, a clear that was not sent relays no result.
void TestRefusedConfigActions::frameForwardsLookAtTheRefusal()
{
    QFETCH(int, right);
    QFETCH(QString, call);
    QVERIFY(login(kAllClientRights & ~(1u << unsigned(right))));
    m_frame->onReturnMainPanel();
    // Binds the frame alone and selects no function, so the main panel stays on top; the check
    // near the end relies on that.
    m_frame->onBindDeviceChannel(m_camera, 0);
    settle();
    m_toasts.clear();
    TavuTest_TakeCalls();
    // A named array, as the forward takes a writable char pointer. The file need not exist,
    // because the refusal has to come before anything is sent.
    QByteArray path("/nowhere/fw.bin");
    int cleared = 0;
    QObject relay; // ends the connection with the test function
    connect(m_frame, &CDeviceConfigWidget::updateNetPMSClearPhoneInfoNum, &relay, [&cleared] { ++cleared; });
    char clear[8] = {};
    // The right chooses the forward to call: PTZ and configuration are named, and the remaining
    // row falls to the upgrade.
    if (right == Tavu_Right_PTZ)
        m_frame->onPtzControllOrder(19, 3, 0, 2, 4);
    else if (right == Tavu_Right_DeviceConfig)
        m_frame->onClearPboneInfoNum(25, clear, int(sizeof clear));
    else
        m_frame->onStartUpgrade(path.data(), path.size(), 0);
    // Settled before the calls are taken, unlike in run(): a picture asked for a little after the
    // order would be recorded as well.
    settle();
    const QStringList calls = TavuTest_TakeCalls();
    QCOMPARE(m_toasts, QStringList{CRightCheck::text()});
    QVERIFY2(callsOf(calls, call).isEmpty(), qPrintable(calls.join(QStringLiteral("; "))));
    QVERIFY2(callsOf(calls, QStringLiteral("Tavu_Client_CaptureByChannel")).isEmpty(),
             qPrintable(calls.join(QStringLiteral("; "))));
    QCOMPARE(current(), static_cast<QWidget*>(m_frame->panel()));
    // Nothing was sent: no result is relayed as if one had come.
    QCOMPARE(cleared, 0);
}

// A refusal names the buffer whose save was not sent: a page waiting for the result of its own save
// is not given back by another's.
void TestRefusedConfigActions::anotherBuffersRefusalLeavesAWaitingPage()
{
    // The user holds the right, so the save is really sent and the page really waits; the refusal
    // below is the only one in this test.
    QVERIFY(login(kAllClientRights));
    auto* p = page<CConfigPageBase>(m_site.dvr, -1, ConfigFunction_SystemConfig);
    // The page must be enabled at the start, or finding it disabled after the click would not show
    // that it is waiting.
    QVERIFY(p && p->isConfigLoaded() && p->isEnabled());
    m_toasts.clear();
    QVERIFY(pressShown(p->applyButton()));
    QVERIFY(!p->isEnabled()); // its result is on its way
    // Its address differs from that of the page's own buffer, and the address is what the signal
    // carries; the content plays no part.
    char other[8] = {};
    emit m_frame->saveRefused(other);
    QVERIFY(!p->isEnabled());
    settle();
    QVERIFY(p->isEnabled()); // given back by its own result
    // The page's own result was reported, and it was not a refusal: the signal for the other
    // buffer gave the operator no message here.
    QVERIFY(!m_toasts.isEmpty());
    QVERIFY(!m_toasts.contains(CRightCheck::text()));
}

KESTO_TEST(TestRefusedConfigActions)
#include "tst_refusedconfigactions.moc"
