/*
 * Draws toolkit widgets, item delegates and painting helpers with sample data and saves a PNG for
 * each. initTestCase() loads the styles and creates the output folder before any slot draws. Most
 * slots build their widgets on the stack and pass them to save(); the fancy dialog and the style
 * helper compose their pictures with a painter instead. runGalleryToolkit() runs all of it through
 * Qt Test.
 */
#include "shotrun.h"

#include "core/cappfolder.h"
#include "widgets/cdrawerbox.h"
#include "widgets/cdrawerboxitem.h"
#include "widgets/cfancydialog.h"
#include "widgets/cfuntoolbutton.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cloadingtableview.h"
#include "widgets/cmylistview.h"
#include "widgets/cmytoolbutton.h"
#include "core/cstylemanager.h"
#include "widgets/ctabwidget.h"
#include "widgets/ctreegriddelegate.h"
#include "widgets/cvcenterbutton.h"
#include "widgets/cwindow.h"
#include "widgets/fancyactionbar.h"
#include "widgets/fancytoolbutton.h"
#include "widgets/filterwidget.h"
#include "widgets/flowlayout.h"
#include "widgets/freezetablewidget.h"
#include "widgets/hintlineedit.h"
#include "widgets/iconbutton.h"
#include "widgets/stylehelper.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

// Renders each widget of this part of the toolkit into <ClassName>.png in the gallery folder.
class GalleryToolkit : public QObject
{
    Q_OBJECT

    QDir m_out;

    // Returns false when the window is not exposed in time or the file cannot be written, so
    // callers wrap it in QVERIFY and stop at the first failure. Unlike a check made in here, that
    // ends the calling slot too.
    bool save(QWidget* widget, const char* name)
    {
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            return false;
        // Lets pending layout and paint events finish before the picture is taken.
        QCoreApplication::processEvents();
        return widget->grab().save(m_out.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }

    // The path has to begin with a slash, because it is joined to the style folder as it is.
    QString skin(const QString& path) const { return CStyleManager::styleDir() + path; }

    static std::unique_ptr<QStandardItemModel> deviceModel()
    {
        std::unique_ptr<QStandardItemModel> model(new QStandardItemModel(0, 5));
        model->setHorizontalHeaderLabels({"Name", "Address", "Port", "Type", "Channels"});
        const char* names[] = {"Gate NVR", "Lobby IPC", "Yard DVR", "Store IPC", "Office NVR", "Dock IPC"};
        for (int i = 0; i < 6; ++i) {
            QList<QStandardItem*> row;
            row << new QStandardItem(QString::fromLatin1(names[i]))
                << new QStandardItem(QStringLiteral("192.168.1.%1").arg(20 + i))
                << new QStandardItem(QStringLiteral("34567")) << new QStandardItem(i % 2 ? "IPC" : "NVR")
                << new QStandardItem(QString::number(i % 2 ? 1 : 16));
            model->appendRow(row);
        }
        return model;
    }

private slots:
    void initTestCase()
    {
        ShotRun::watchStyleSheets();
        CStyleManager::loadStyles();
        // The folder must exist before m_out is used, since saving an image does not create
        // directories.
        QVERIFY(QDir().mkpath(ShotRun::galleryFolder()));
        m_out = QDir(ShotRun::galleryFolder());
    }

    void cleanupTestCase()
    {
        CStyleManager::loadStyles();
    }

    void filterEdit()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* filled = new FilterWidget(&host, FilterWidget::LayoutFill);
        filled->setFixedHeight(25);
        filled->setText(QStringLiteral("Lobby"));
        // A second edit without text, to show the empty state next to the filled one.
        auto* empty = new FilterWidget(&host, FilterWidget::LayoutFill);
        empty->setFixedHeight(25);
        layout->addWidget(filled);
        layout->addWidget(empty);
        host.resize(260, 70);
        host.show();
        // The clear button fades in, so the test waits up to five seconds for full strength; a
        // picture taken earlier would show it half faded or not at all.
        QTRY_COMPARE_WITH_TIMEOUT(filled->clearButton()->fader(), 1.0f, 5000);
        QVERIFY(save(&host, "FilterWidget"));

        HintLineEdit edit;
        edit.setPlaceholderText(QStringLiteral("Filter"));
        edit.resize(200, 25);
        QVERIFY(save(&edit, "HintLineEdit"));

        IconButton button;
        // Borrows the icon from the edit above, which is still alive because host owns it.
        button.setIcon(filled->clearButton()->icon());
        // There is no text to trigger a fade on a lone button, so the fader is set by hand.
        button.setFader(1.0f);
        button.resize(24, 24);
        QVERIFY(save(&button, "IconButton"));
    }

    void flowLayout()
    {
        QWidget host;
        auto* layout = new FlowLayout(&host, 20, 30, 30);
        for (int i = 0; i < 7; ++i) {
            auto* tile = new QLabel(QStringLiteral("Device %1").arg(i + 1), &host);
            tile->setAlignment(Qt::AlignCenter);
            tile->setFixedSize(110, 60);
            tile->setStyleSheet(QStringLiteral("background:#3a5f8a;color:white;border-radius:4px;"));
            layout->addWidget(tile);
        }
        // Seven tiles of 110 pixels need 770 and cannot fit side by side in 460. The layout is
        // asked how high the wrapped rows get, so that no tile is cut off.
        host.resize(460, layout->heightForWidth(460));
        QVERIFY(save(&host, "FlowLayout"));
    }

    void drawerBox()
    {
        CDrawerBox box;
        auto* decoder = new QLabel(QStringLiteral("Decoder outputs 1 to 4"));
        decoder->setAlignment(Qt::AlignCenter);
        box.addItem(QStringLiteral("Decoder"), decoder);
        auto* cameras = new QLabel(QStringLiteral("Gate, Lobby, Yard"));
        cameras->setAlignment(Qt::AlignCenter);
        box.addItem(QStringLiteral("Cameras"), cameras);
        // Passes no content widget, to show a drawer with only its title.
        box.addItem(QStringLiteral("Empty"), nullptr);
        // Counts from 0, so this opens Cameras, the second drawer.
        box.setCurrentItem(1);
        box.resize(220, 200);
        QVERIFY(save(&box, "CDrawerBox"));

        CDrawerBoxItem item(QStringLiteral("Cameras"), nullptr);
        item.resize(220, 25);
        QVERIFY(save(&item, "CDrawerBoxItem"));
    }

    void tables()
    {
        // Declared before the two views that share it, so it is destroyed after them.
        auto model = deviceModel();
        FreezeTableWidget frozen;
        frozen.init(model.get(), true);
        frozen.resize(360, 220);
        QVERIFY(save(&frozen, "FreezeTableWidget"));

        CLoadingTableView loading(nullptr, nullptr, true);
        loading.init(model.get(), false);
        // Saves the view in its disabled state; the frozen table above shows the same data
        // enabled.
        loading.setEnabled(false);
        loading.resize(360, 220);
        QVERIFY(save(&loading, "CLoadingTableView"));

        QStandardItemModel list;
        for (const char* name : {"Gate NVR", "Lobby IPC", "Yard DVR"})
            list.appendRow(new QStandardItem(QString::fromLatin1(name)));
        CMyListView listView;
        listView.setModel(&list);
        // Makes Lobby IPC the current row, so that the picture includes a highlighted entry.
        listView.setCurrentIndex(list.index(1, 0));
        listView.resize(200, 100);
        QVERIFY(save(&listView, "CMyListView"));

        QStandardItemModel progress(4, 2);
        // A middling, a small and a large value plus a negative one, so each row shows the
        // delegate in a different case.
        const int values[] = {455, 10, 1000, -1000};
        for (int r = 0; r < 4; ++r) {
            progress.setData(progress.index(r, 0), QStringLiteral("record_%1.avi").arg(r + 1));
            // QStandardItemModel keeps edit and display text as one value, so this is also the
            // text shown. The number for the bar is stored apart from it under Qt::UserRole.
            progress.setData(progress.index(r, 1), QStringLiteral("ch%1").arg(r + 1), Qt::EditRole);
            progress.setData(progress.index(r, 1), values[r], Qt::UserRole);
        }
        QTableView progressView;
        progressView.setModel(&progress);
        CItemProcessbarDelegate bar;
        // The view does not take ownership of a delegate, so the one on the stack is never deleted
        // by it; the tree view further down works the same way.
        progressView.setItemDelegateForColumn(1, &bar);
        progressView.setColumnWidth(0, 120);
        progressView.setColumnWidth(1, 160);
        progressView.resize(330, 160);
        QVERIFY(save(&progressView, "CItemProcessbarDelegate"));

        QStandardItemModel tree;
        auto* recorder = new QStandardItem(QStringLiteral("Gate NVR"));
        // Three channels under one recorder give the grid delegate both parent and child rows to
        // draw.
        for (int c = 1; c <= 3; ++c)
            recorder->appendRow({new QStandardItem(QStringLiteral("D%1").arg(c)), new QStandardItem("Online")});
        tree.appendRow({recorder, new QStandardItem("Online")});
        QTreeView treeView;
        treeView.setModel(&tree);
        CTreeGridDelegate grid;
        treeView.setItemDelegate(&grid);
        // Rows start collapsed, so without this D1 to D3 would be missing from the picture. It has
        // to come after setModel().
        treeView.expandAll();
        treeView.resize(260, 140);
        QVERIFY(save(&treeView, "CTreeGridDelegate"));

        CTabWidget tabs;
        tabs.addTab(new QLabel(QStringLiteral("Record list")), QStringLiteral("Records"));
        tabs.addTab(new QLabel(QStringLiteral("Downloads")), QStringLiteral("Downloads"));
        tabs.getTabBar()->setUsesScrollButtons(false);
        tabs.resize(260, 100);
        QVERIFY(save(&tabs, "CTabWidget"));

        CItemOperationWidget strip;
        for (const char* tip : {"Play", "Config", "Delete"}) {
            auto* button = new QToolButton;
            button->setText(QString::fromLatin1(tip));
            button->setFixedSize(50, 22);
            strip.appendSubWidget(button, -1);
        }
        strip.resize(170, 28);
        QVERIFY(save(&strip, "CItemOperationWidget"));
    }

    void toolButtons()
    {
        CMyToolButton button(QStringLiteral("Live"));
        // The press image fills both the second and the third place.
        button.setImage(skin("/buttons/Monitor_normal.png"), skin("/buttons/Monitor_press.png"),
                        skin("/buttons/Monitor_press.png"), skin("/buttons/Monitor_dis.png"));
        // Sizes the button to its normal image, so the picture is shown unscaled.
        button.resize(QPixmap(skin("/buttons/Monitor_normal.png")).size());
        QVERIFY(save(&button, "CMyToolButton"));

        QWidget panel;
        panel.setStyleSheet(QStringLiteral("background:#202b38;color:white;"));
        panel.resize(180, 200);
        auto* tile = new CFunToolButton(&panel, QSize(140, 140));
        tile->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tile->setFixedSize(140, 140);
        tile->setConfigName(skin("/buttons/PlayBack_normal.png"), skin("/buttons/PlayBack_press.png"),
                            skin("/buttons/PlayBack_press.png"), skin("/buttons/PlayBack_dis.png"), 1);
        tile->setIndex(7, QStringLiteral("Playback"));
        panel.show();
        // Leaves 20 pixels at the left, top and right of the 140 pixel tile in the 180 pixel wide
        // panel. The panel is saved rather than the tile, to get the dark background behind it.
        tile->move(20, 20);
        QVERIFY(save(&panel, "CFunToolButton"));
    }

    void fancyWidgets()
    {
        const QIcon icon(skin("/buttons/Monitor_normal.png"));
        QWidget host;
        host.setStyleSheet(QStringLiteral("background:#2b3a4c;"));
        auto* layout = new QHBoxLayout(&host);
        auto* bar = new FancyActionBar(&host);
        QAction live(icon, QStringLiteral("Live"), nullptr);
        QAction titled(icon, QStringLiteral("Playback"), nullptr);
        // These are dynamic properties: a misspelt name would create a new property without an
        // error, and the action would simply lose its title.
        titled.setProperty("titledAction", true);
        titled.setProperty("heading", QStringLiteral("Playback"));
        titled.setProperty("subtitle", QStringLiteral("Gate NVR"));
        QAction off(icon, QStringLiteral("Off"), nullptr);
        // Shows how the bar draws a disabled action beside two enabled ones.
        off.setEnabled(false);
        bar->insertAction(-1, &live);
        bar->insertAction(-1, &titled);
        bar->insertAction(-1, &off);
        layout->addWidget(bar);
        host.resize(360, 150);
        QVERIFY(save(&host, "FancyActionBar"));

        FancyToolButton button;
        // Reuses the titled action from the bar, which therefore has to stay alive until this
        // button has been saved.
        button.setDefaultAction(&titled);
        button.setFader(1.0f);
        button.setStyleSheet(QStringLiteral("background:#2b3a4c;"));
        button.resize(110, 130);
        QVERIFY(save(&button, "FancyToolButton"));

        CWindow window;
        window.setWindowTitle(QStringLiteral("Network test"));
        window.resize(400, 300);
        QVERIFY(save(&window, "CWindow"));

        CFancyDialog dialog;
        dialog.frameWindow()->setWindowTitle(QStringLiteral("Network test"));
        dialog.resize(520, 400);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The veil and its window are two windows: compose them as they appear on screen.
        QPixmap composed = dialog.grab();
        QPainter painter(&composed);
        // Turns the window's screen position into one relative to the veil. With the veil at (100,
        // 100) and the window at (160, 150), the result is (60, 50).
        const QPoint at = dialog.frameWindow()->pos() - dialog.mapToGlobal(QPoint(0, 0));
        const QPixmap frame = dialog.frameWindow()->grab();
        // The mask is in the window's own coordinates, so it is moved along with the picture.
        // Without the clip, pixels outside the window's shape would cover the veil.
        painter.setClipRegion(dialog.frameWindow()->mask().translated(at));
        painter.drawPixmap(at, frame);
        // Painting must be finished before the pixmap is saved.
        painter.end();
        QVERIFY(composed.save(m_out.filePath(QStringLiteral("CFancyDialog.png"))));
    }

    void styleHelper()
    {
        // The base colour is static and so applies to every later gradient. The squares behind the
        // arrows use the same colour to match.
        Utils::StyleHelper::setBaseColor(QColor(0x4a, 0x6f, 0x9c));
        QImage canvas(360, 120, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the gaps between the samples have to be filled
        // first.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        Utils::StyleHelper::verticalGradient(&painter, QRect(0, 0, 40, 120), QRect(0, 0, 40, 120));
        Utils::StyleHelper::horizontalGradient(&painter, QRect(50, 0, 150, 24), QRect(50, 0, 150, 24));
        // The same gradient with its last argument set, placed below the default form for
        // comparison.
        Utils::StyleHelper::horizontalGradient(&painter, QRect(50, 30, 150, 30), QRect(50, 30, 150, 30), true);
        Utils::StyleHelper::menuGradient(&painter, QRect(50, 66, 150, 54), QRect(50, 66, 150, 54));
        QStyleOption option;
        // A fresh style option has no state flags, and the arrows are meant to be drawn as
        // enabled.
        option.state = QStyle::State_Enabled;
        int x = 210;
        for (auto element : {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown,
                             QStyle::PE_IndicatorArrowLeft, QStyle::PE_IndicatorArrowRight}) {
            painter.fillRect(QRect(x, 0, 32, 32), QColor(0x4a, 0x6f, 0x9c));
            option.rect = QRect(x, 0, 32, 32);
            Utils::StyleHelper::drawArrow(element, &painter, &option);
            // Starts the squares at 210, 246, 282 and 318; the last ends at 350, inside the 360
            // pixel canvas.
            x += 36;
        }
        Utils::StyleHelper::drawIconWithShadow(QIcon(skin("/buttons/Monitor_normal.png")), QRect(210, 40, 64, 64),
                                               &painter, QIcon::Normal);
        QImage tinted(skin("/buttons/Monitor_normal.png"));
        // Brings the image to 32-bit ARGB before its pixels are tinted in place, and to 64 x 64,
        // so that at x 285 it ends at 349 on the canvas.
        tinted = tinted.convertToFormat(QImage::Format_ARGB32).scaled(64, 64);
        Utils::StyleHelper::tintImage(tinted, QColor(200, 60, 40));
        painter.drawImage(QPoint(285, 40), tinted);
        painter.end();
        QVERIFY(canvas.save(m_out.filePath(QStringLiteral("StyleHelper.png"))));
    }

    void selectorButtons()
    {
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        const char* names[] = {"Lost connection", "Ping", "Traffic"};
        QList<CVCenterButton*> buttons;
        for (int i = 0; i < 3; ++i) {
            auto* button = new CVCenterButton(&host, i, QString::fromLatin1(names[i]), QSize(60, 60),
                                              skin("/buttons/Log_normal.png"), skin("/buttons/Log_press.png"), false);
            button->setFixedSize(160, 100);
            // Checks only Ping, so that one picture shows the checked and the unchecked look.
            button->setChecked(i == 1);
            layout->addWidget(button);
        }
        QVERIFY(save(&host, "CVCenterButton"));
    }
};

int runGalleryToolkit()
{
    GalleryToolkit gallery;
    // Passes only a program name, so options given to the real program do not reach Qt Test. The
    // return value is 0 when nothing failed.
    return QTest::qExec(&gallery, QStringList{QStringLiteral("kestoshot")});
}

#include "gallerytoolkit.moc"
