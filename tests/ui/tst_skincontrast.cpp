// What every shipped skin actually paints, read back from the pixels: the texts of menus, edit fields,
// item views, title bars and tab bars stand out from what they are written on (4.5 to 1), and the
// arrows of combo boxes, spin boxes and time edits from their field (3 to 1). Each control is a real
// widget of the client or of Qt with the skin's sheet applied as start-up applies it.
#include "clientsite.h"
#include "rendercontrast.h"
#include "testpaths.h"
#include "testregistry.h"

#include "alarm/calarminfowidget.h"
#include "core/cmainini.h"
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

#include <memory>

using namespace KestoTest;

namespace {

// An arrow is this many pixels at least.
constexpr int kArrowPixels = 6;

// The mouse over a point of an item view: the view takes the row under it as hovered.
void hover(QAbstractItemView* view, const QPoint& at)
{
    QHoverEvent event(QEvent::HoverMove, at, QPoint(-1, -1));
    QCoreApplication::sendEvent(view->viewport(), &event);
    view->viewport()->repaint();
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
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QCoreApplication::processEvents();
    }

    static void checkText(const QString& what, QWidget* widget, const QRect& area)
    {
        const InkOnGround seen = inkOnGround(widget, area);
        QVERIFY2(seen.ratio >= kTextContrast, qPrintable(what + ": " + seen.describe()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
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
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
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

    // The alarm list colours its status cells itself: a processed alarm's cell keeps a readable text
    // in the list and under the mouse; an untreated one under the mouse too.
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
        auto statusCell = [&](int row) {
            return table->visualRect(model->index(row, 1)).translated(table->viewport()->mapTo(&page, QPoint(0, 0)));
        };
        checkText("processed", &page, statusCell(0).adjusted(1, 1, -1, -1));
        for (int row = 0; row < 2; ++row) {
            hover(table, table->visualRect(model->index(row, 1)).center());
            checkText(QString("row %1 under the mouse").arg(row), &page, statusCell(row).adjusted(1, 1, -1, -1));
        }
        models->onClearList();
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
