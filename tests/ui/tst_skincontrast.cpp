// What every shipped skin actually paints, read back from the pixels: the texts of menus, edit fields,
// item views, title bars and tab bars stand out from what they are written on (4.5 to 1), and the
// arrows of combo boxes, spin boxes and time edits from their field (3 to 1). Texts coloured by a
// state (a device's connection, an alarm's processing) read too, and keep their state's colour under
// the mouse. Each control is a real widget of the client or of Qt with the skin's sheet applied as
// start-up applies it.
#include "clientsite.h"
#include "rendercontrast.h"
#include "testpaths.h"
#include "testregistry.h"

#include "alarm/calarminfowidget.h"
#include "core/cmainini.h"
#include "devicemanager/cbatchupgradewidget.h"
#include "devicemanager/cdevicemanagerwidget.h"
#include "shell/cmaintab.h"
#include "shell/cmaintabbar.h"
#include "widgets/cdialogwidget.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "TavuTestControl.h"

#include <memory>

using namespace KestoTest;

namespace {

// An arrow is this many pixels at least.
constexpr int kArrowPixels = 6;

// The mouse moved onto a point of a shown window (at, in the window's coordinates), delivered as the
// window system delivers a move: to the window, which hands it to the widget shown there.
void moveMouse(QWidget* window, const QPoint& at)
{
    QTest::mouseMove(window->windowHandle(), at);
}

// The mouse over a point of an item view's visible viewport: the view takes the row under it as
// hovered.
void hover(QAbstractItemView* view, const QPoint& at)
{
    QWidget* window = view->window();
    const QPoint inWindow = view->viewport()->mapTo(window, at);
    QCOMPARE(window->childAt(inWindow), view->viewport());
    // From next to the point: a move to where the mouse already is moves nothing.
    moveMouse(window, inWindow + QPoint(1, 0));
    moveMouse(window, inWindow);
    view->viewport()->repaint();
}

// The mouse over a cell of an item view, and what the cell shows then, once it shows the hover
// colour: on the display the test classes share, another class's window shown over this one under
// the server's pointer takes the hover away again, so the move is repeated a few times until it
// holds.
InkOnGround hoveredCell(QAbstractItemView* view, const QModelIndex& index, QWidget* window, const QColor& hoverBack)
{
    const QRect area =
        view->visualRect(index).translated(view->viewport()->mapTo(window, QPoint(0, 0))).adjusted(1, 1, -1, -1);
    InkOnGround seen;
    for (int attempt = 0; attempt < 5; ++attempt) {
        hover(view, view->visualRect(index).center());
        seen = inkOnGround(window, area);
        if (seen.ground == hoverBack)
            break;
    }
    return seen;
}

// How far apart two colours are: the largest difference of their components.
int colourDistance(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// A point of a shown window away from a widget of it, where the mouse leaves nothing of the widget
// hovered: a corner of the window outside the widget.
QPoint awayFrom(QWidget* window, QWidget* widget)
{
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QPoint& corner : {QPoint(2, 2), QPoint(window->width() - 3, 2), QPoint(2, window->height() - 3),
                                 QPoint(window->width() - 3, window->height() - 3)})
        if (!inWindow.contains(corner))
            return corner;
    return QPoint(-1, -1);
}

// The room of an edit field's text and of its arrows, as the style lays them out.
struct FieldParts {
    QRect text;
    QList<QRect> arrows;
};

FieldParts fieldParts(QWidget* field)
{
    FieldParts parts;
    QStyle* style = field->style();
    auto* dateTime = qobject_cast<QDateTimeEdit*>(field);
    if (qobject_cast<QComboBox*>(field) || (dateTime && dateTime->calendarPopup())) {
        QStyleOptionComboBox option;
        option.initFrom(field);
        option.editable = dateTime != nullptr;
        option.frame = true;
        option.subControls = QStyle::SC_All;
        parts.text = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, field);
        parts.arrows << style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.frame = spin->hasFrame();
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_All;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        parts.text = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, field);
        parts.arrows << style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, field)
                     << style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, field);
    }
    return parts;
}

} // namespace

class TestSkinContrast : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    ClientLook m_look;

    // The shipped skin of that name, applied as start-up applies it.
    static void useSkin(const QString& theme)
    {
        CMainIni::_currentTheme = theme;
        CMainIni::_nZoomMultiple = 0;
        CStyleManager::m_styleMap.clear();
        CAppStartup::prepareApplication();
        QVERIFY(qApp->styleSheet().size() > 1000);
    }

    static void showAndWait(QWidget* widget)
    {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget, kWaitMs));
        QCoreApplication::processEvents();
    }

    static void checkText(const QString& what, QWidget* widget, const QRect& area)
    {
        const InkOnGround seen = inkOnGround(widget, area);
        QVERIFY2(seen.ratio >= kTextContrast, qPrintable(what + ": " + seen.describe()));
    }

    // A text written in the colour of its state, readably.
    static void checkStateText(const QString& what, const InkOnGround& seen, const QColor& state)
    {
        QVERIFY2(seen.ratio >= kTextContrast, qPrintable(what + ": " + seen.describe()));
        QVERIFY2(colourDistance(seen.ink, state) <= 40,
                 qPrintable(what + ": written in " + seen.ink.name() + ", not in the state's " + state.name()));
    }

    // The text of a device's connection state in the device list.
    static QString connectionText(long lDeviceID)
    {
        QStandardItem* first = CModelManager::Instance()->findDeviceItem(ModelType_DeviceList, lDeviceID);
        QStandardItem* cell = first ? CModelManager::Instance()->getModel(ModelType_DeviceList)->item(first->row(), 6)
                                    : nullptr;
        return cell ? cell->text() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_site.ipc = m_site.addDevice("192.168.1.21", "parking camera", 1, 2);
        QVERIFY(m_site.ipc > 0);
        // The skins as the source tree ships them.
        QVERIFY(QFile::link(KestoTest::sourceDir() + "/runtime/files/skin", m_site.dir.path() + "/skin"));
    }

    void cleanupTestCase() { m_site.stop(); }

    void skins_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : shippedSkins())
            QTest::newRow(qPrintable(theme)) << theme;
    }

    // The skin menu opens from the tab bar and is its child: it is the only way back to another
    // skin, so each entry reads, the one under the mouse too.
    void skinMenu_data() { skins_data(); }
    void skinMenu()
    {
        QFETCH(QString, theme);
        useSkin(theme);
        QWidget window;
        auto* bar = new CMainTabBar(&window);
        bar->setGeometry(0, 0, 1200, 50);
        window.resize(1200, 50);
        showAndWait(&window);
        std::unique_ptr<QMenu> menu(bar->createSkinMenu());
        QCOMPARE(menu->parentWidget(), bar);
        QVERIFY(menu->actions().size() >= 2);
        menu->popup(window.mapToGlobal(QPoint(100, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get(), kWaitMs));
        for (QAction* action : menu->actions()) {
            const QRect entry = menu->actionGeometry(action);
            // The text, right of the room the sheet leaves for the check mark.
            const QRect text = entry.adjusted(20, 0, 0, 0);
            menu->setActiveAction(nullptr);
            checkText(action->text(), menu.get(), text);
            menu->setActiveAction(action);
            checkText(action->text() + ", under the mouse", menu.get(), text);
        }
        menu->close();
    }

    // The arrows of the controls that drop down or step: an arrow the field swallows makes a combo
    // box look like a text field.
    void fieldArrows_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        for (const QString& theme : shippedSkins()) {
            for (const char* kind : {"combo box", "spin box", "time edit", "date-time edit with calendar"})
                QTest::newRow(qPrintable(theme + ": " + kind)) << theme << QString(kind);
        }
    }
    void fieldArrows()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        useSkin(theme);
        QWidget page;
        auto* layout = new QHBoxLayout(&page);
        QWidget* field = nullptr;
        if (kind == "combo box") {
            auto* combo = new QComboBox(&page);
            combo->addItems({"Operation Log", "Alarm Log"});
            field = combo;
        } else if (kind == "spin box") {
            auto* spin = new QSpinBox(&page);
            spin->setRange(0, 999);
            spin->setValue(250);
            field = spin;
        } else if (kind == "time edit") {
            auto* time = new QTimeEdit(QTime(12, 34, 56), &page);
            time->setDisplayFormat("hh:mm:ss");
            field = time;
        } else {
            // As the log pages' time span: a drop-down calendar instead of steps.
            auto* dateTime = new QDateTimeEdit(QDateTime(QDate(2026, 3, 4), QTime(12, 34, 56)), &page);
            dateTime->setDisplayFormat("yyyy-MM-dd hh:mm:ss");
            dateTime->setCalendarPopup(true);
            field = dateTime;
        }
        field->setMinimumWidth(160);
        layout->addWidget(field);
        showAndWait(&page);
        const FieldParts parts = fieldParts(field);
        QVERIFY(!parts.text.isEmpty() && !parts.arrows.isEmpty());
        checkText(kind + " text", field, parts.text);
        for (const QRect& button : parts.arrows) {
            QVERIFY(!button.isEmpty());
            // Inside the button, away from its edges: a bevel line is no arrow.
            const InkOnGround seen = inkOnGround(field, button.adjusted(2, 1, -2, -1), kArrowPixels);
            QVERIFY2(seen.ratio >= kMarkContrast, qPrintable(kind + " arrow: " + seen.describe()));
        }
    }

    // A table's rows as written, the selected one and the one under the mouse.
    void itemViewRows_data() { skins_data(); }
    void itemViewRows()
    {
        QFETCH(QString, theme);
        useSkin(theme);
        QStandardItemModel model(3, 2);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem(QString("Row %1 cell %2").arg(row).arg(column)));
        QTableView view;
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.resize(400, 200);
        view.setColumnWidth(0, 150);
        view.setColumnWidth(1, 150);
        showAndWait(&view);
        view.selectRow(1);
        hover(&view, view.visualRect(model.index(2, 0)).center());
        for (int row = 0; row < 3; ++row) {
            const QRect cell = view.visualRect(model.index(row, 0)).translated(view.viewport()->pos());
            checkText(QString("row %1").arg(row), &view, cell.adjusted(1, 1, -1, -1));
        }
    }

    // The alarm list colours its status cells itself: a processed alarm and an untreated one each
    // read (4.5 to 1), in the list and under the mouse, and keep their colours under the mouse: an
    // untreated alarm stays red there.
    void alarmListRows_data() { skins_data(); }
    void alarmListRows()
    {
        QFETCH(QString, theme);
        useSkin(theme);
        CModelManager* models = CModelManager::Instance();
        models->onClearList();
        Tavu_LogInfo info{};
        info.nLogType = 1;
        info.nYear = 2026;
        info.nMonth = 3;
        info.nDay = 4;
        info.nHour = 5;
        models->onAlarmInfo(info);
        models->onAlarmInfo(info);
        models->onProcessSatusChanged(0, true);
        CAlarmInfoWidget page(nullptr);
        page.resize(1000, 400);
        showAndWait(&page);
        auto* table = page.findChild<QTableView*>();
        QVERIFY(table);
        QStandardItemModel* model = models->getModel(ModelType_AlarmList);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 1).data().toString(), QString("Processed"));
        QCOMPARE(model->index(1, 1).data().toString(), QString("Unprocess"));
        auto cellAt = [&](int row, int column) {
            return table->visualRect(model->index(row, column))
                .translated(table->viewport()->mapTo(&page, QPoint(0, 0)))
                .adjusted(1, 1, -1, -1);
        };
        moveMouse(&page, awayFrom(&page, table));
        table->viewport()->repaint();
        QColor grounds[2];
        for (int row = 0; row < 2; ++row) {
            const InkOnGround seen = inkOnGround(&page, cellAt(row, 1));
            QVERIFY2(seen.ratio >= kTextContrast, qPrintable(QString("row %1: ").arg(row) + seen.describe()));
            grounds[row] = seen.ground;
        }
        QVERIFY2(colourDistance(grounds[1], Qt::red) <= 64, qPrintable("untreated on " + grounds[1].name()));
        const QColor hoverBack = CStyleManager::namedColor("#HoverBack");
        for (int row = 0; row < 2; ++row) {
            // The row's time under the mouse shows the hover colour; its status keeps its own.
            QCOMPARE(hoveredCell(table, model->index(row, 3), &page, hoverBack).ground.name(), hoverBack.name());
            hover(table, table->visualRect(model->index(row, 1)).center());
            const InkOnGround seen = inkOnGround(&page, cellAt(row, 1));
            QVERIFY2(seen.ratio >= kTextContrast,
                     qPrintable(QString("row %1 under the mouse: ").arg(row) + seen.describe()));
            QVERIFY2(seen.ground == grounds[row], qPrintable(QString("row %1 under the mouse: on %2 instead of %3")
                                                                 .arg(row)
                                                                 .arg(seen.ground.name(), grounds[row].name())));
        }
        models->onClearList();
    }

    // A device's connection state is written in a colour of its own in the device list and in the
    // batch upgrade's table: the skin's link colour when connected, its warning colour when offline.
    // Each reads on the rows (4.5 to 1) and keeps its colour under the mouse.
    void connectionStates_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("page");
        for (const QString& theme : shippedSkins())
            for (const char* page : {"device list", "batch upgrade"})
                QTest::newRow(qPrintable(theme + ": " + page)) << theme << QString(page);
    }
    void connectionStates()
    {
        QFETCH(QString, theme);
        QFETCH(QString, page);
        useSkin(theme);
        const QColor linkColour = CStyleManager::namedColor("#LinkText");
        const QColor warningColour = CStyleManager::namedColor("#WarningText");
        QVERIFY(linkColour.isValid() && warningColour.isValid());
        // The states arrive under this skin (a skin is chosen before the start): both devices drop,
        // the recorder comes back.
        for (long id : {m_site.dvr, m_site.ipc}) {
            if (connectionText(id) != QLatin1String("Connected")) {
                TavuTest_SetDeviceOnline(id, true);
                QVERIFY2(m_site.waitOnline(id), m_site.missingStep());
                QTRY_COMPARE(connectionText(id), QString("Connected"));
            }
            TavuTest_SetDeviceOnline(id, false);
            QTRY_COMPARE(connectionText(id), QString("Offline"));
        }
        TavuTest_SetDeviceOnline(m_site.dvr, true);
        QVERIFY2(m_site.waitOnline(m_site.dvr), m_site.missingStep());
        QTRY_COMPARE(connectionText(m_site.dvr), QString("Connected"));

        const bool deviceList = page == "device list";
        std::unique_ptr<QWidget> shown(deviceList ? static_cast<QWidget*>(new CDeviceManagerWidget(nullptr))
                                                  : new CBatchUpgradeWidget(nullptr));
        const ModelType type = deviceList ? ModelType_DeviceList : ModelType_BatchUpgrade;
        const int column = deviceList ? 6 : 2;
        QStandardItemModel* model = CModelManager::Instance()->getModel(type);
        QTableView* table = nullptr;
        for (QTableView* view : shown->findChildren<QTableView*>())
            if (view->model() == model)
                table = view;
        QVERIFY(table);
        shown->resize(1400, 700);
        showAndWait(shown.get());
        const struct {
            long id;
            QColor colour;
            const char* state;
        } states[] = {{m_site.dvr, linkColour, "connected"}, {m_site.ipc, warningColour, "offline"}};
        for (const auto& state : states) {
            QStandardItem* first = CModelManager::Instance()->findDeviceItem(type, state.id);
            QVERIFY(first);
            const QModelIndex index = model->index(first->row(), column);
            table->scrollTo(index);
            const QRect cell = table->visualRect(index).translated(table->viewport()->mapTo(shown.get(), QPoint(0, 0)));
            QVERIFY(!cell.isEmpty());
            moveMouse(shown.get(), awayFrom(shown.get(), table));
            table->viewport()->repaint();
            checkStateText(page + ", " + state.state, inkOnGround(shown.get(), cell.adjusted(1, 1, -1, -1)),
                           state.colour);
            const QColor hoverBack = CStyleManager::namedColor("#HoverBack");
            const InkOnGround hovered = hoveredCell(table, index, shown.get(), hoverBack);
            QCOMPARE(hovered.ground.name(), hoverBack.name());
            checkStateText(page + ", " + state.state + ", under the mouse", hovered, state.colour);
        }
    }

    // The title band of the frameless dialogs.
    void dialogTitle_data() { skins_data(); }
    void dialogTitle()
    {
        QFETCH(QString, theme);
        useSkin(theme);
        CDialogWidget dialog(nullptr, "Lost Info Detail");
        dialog.setWidgetSize(QSize(400, 200));
        showAndWait(&dialog);
        const QRect band = dialog.titleFrame()->geometry();
        // The middle of the band, where the centred title stands, away from the close button.
        checkText("dialog title", &dialog, band.adjusted(band.width() / 4, 2, -band.width() / 4, -2));
    }

    // The main window's tab bar writes the function names on its own gradient; page tab strips
    // write their names on the tab colours.
    void tabBars_data() { skins_data(); }
    void tabBars()
    {
        QFETCH(QString, theme);
        useSkin(theme);
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        auto* bar = new CMainTabBar(&window);
        window.resize(1200, 50);
        bar->setGeometry(0, 0, 1200, 50);
        bar->addTab("Home", QIcon(), false, nullptr, 0);
        bar->addTab("Device Manager", QIcon(), true, nullptr, 6);
        showAndWait(&window);
        for (int id : {0, 6}) {
            QToolButton* button = bar->tab(id)->button();
            checkText(button->text(), &window, QRect(button->mapTo(&window, QPoint(0, 0)), button->size()));
        }

        QTabWidget tabs;
        tabs.addTab(new QWidget, "TCP/IP");
        tabs.addTab(new QWidget, "Email");
        tabs.resize(400, 200);
        showAndWait(&tabs);
        for (int i = 0; i < 2; ++i) {
            const QRect tab = tabs.tabBar()->tabRect(i).translated(tabs.tabBar()->mapTo(&tabs, QPoint(0, 0)));
            checkText(tabs.tabText(i), &tabs, tab.adjusted(2, 2, -2, -1));
        }
    }
};

KESTO_TEST(TestSkinContrast)
#include "tst_skincontrast.moc"
