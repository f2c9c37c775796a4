/*
 * Keeps the open function pages as a row of tabs and moves those that do not fit into a menu.
 * m_tabs finds a tab by id, and each tab in it is also in either m_visibleTabs or m_hiddenTabs;
 * m_nUsedWidth tracks the width taken in the row. addTab, setCurrentIndex, closeTab and
 * resizeEvent move tabs between the lists and have to keep lists, layout and width in step.
 * Checking a tab does not switch the page: that is up to the receivers of selectedFunction. Skin
 * changes, the window buttons and tab drops are handled here too.
 */
#include "shell/cmaintabbar.h"

#include "shell/caboutdialog.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "widgets/cdesktopinfotipwidget.h"
#include "widgets/cdropwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "shell/cmaintab.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "VideoWnd/crealplaywidget.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/cuserfolder.h"
#include "core/globaldata.h"
#include "shell/savedpreview.h"

#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QCursor>
#include <QDesktopWidget>
#include <QDir>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QSignalMapper>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// The drags of item views and video channels; a tab drop never carries one of them.
bool isChannelDrag(const QMimeData* mime)
{
    if (!mime)
        return false;
    static const char* const formats[] = {"application/x-qabstractitemmodeldatalist", "recordChannel_id",
                                          "realplayChannel_id", "exchangeChannel_id"};
    for (const char* format : formats) {
        if (mime->hasFormat(QLatin1String(format)))
            return true;
    }
    return false;
}

// The standard skin folder's name, shown translated in the skin menu.
const char* const kDefaultSkinName = QT_TRANSLATE_NOOP("CMainTabBar", "default");

} // namespace

CMainTabBar::CMainTabBar(QWidget* parent)
    : CTitleBar(parent)
{
    const double scale = CMainIni::GetGuiScale();
    m_strSkinFolder = CStyleManager::styleDir();

    m_pButtonGroup = new QButtonGroup(this);
    // Checking one tab unchecks the previous one, which setCurrentIndex relies on.
    m_pButtonGroup->setExclusive(true);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 5, int(90 * scale), 0);
    m_pLayout->setSpacing(0);
    // The bar follows its window's width and hides the tabs that do not fit; the tabs must not hold
    // the window at their own width.
    m_pLayout->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());

    // Logo: a frame of the picture's own size, painted with the picture and cut to its outline.
    const QPixmap logo(m_strSkinFolder + QStringLiteral("/logos/logo_top_main.png"));
    auto* logoFrame = new QFrame(this);
    // Named for the style sheet, whose background rule would otherwise paint over the picture.
    logoFrame->setObjectName(QStringLiteral("MainTabLogo"));
    // A picture that fails to load has the size 0 x 0; the frame still holds position 0 of the
    // layout, from which addTab counts its insert positions.
    logoFrame->setFixedSize(logo.size());
    if (!logo.isNull()) {
        QPalette palette = logoFrame->palette();
        palette.setBrush(logoFrame->backgroundRole(), QBrush(logo));
        logoFrame->setPalette(palette);
        logoFrame->setAutoFillBackground(true);
        // A picture without transparency has no mask, and the frame then stays a full rectangle.
        const QBitmap mask = logo.mask();
        if (!mask.isNull())
            logoFrame->setMask(mask);
    }
    m_pLayout->addWidget(logoFrame);

    // The stretch stands behind the tabs and takes the free width, which pushes the buttons after
    // it to the right.
    m_pStretch = new QWidget(this);
    m_pStretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pLayout->addWidget(m_pStretch);

    m_pHiddenTabsButton = new QToolButton(this);
    m_pHiddenTabsButton->setFixedSize(int(20 * scale), int(40 * scale));
    m_pHiddenTabsButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/arrowdown.png")));
    m_pHiddenTabsButton->setIconSize(QSize(int(20 * scale), int(20 * scale)));
    m_pHiddenTabsButton->setObjectName(QStringLiteral("BtnHidenTabs"));
    m_pLayout->addWidget(m_pHiddenTabsButton);

    auto* updateButton = new QToolButton(this);
    updateButton->setFixedSize(int(22 * scale), int(22 * scale));
    updateButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/update.png")));
    updateButton->setIconSize(QSize(int(20 * scale), int(20 * scale)));
    updateButton->setObjectName(QStringLiteral("BtnUpdate"));
    updateButton->setToolTip(tr("Application of a new version is released, click to download"));
    m_pLayout->addWidget(updateButton);
    updateButton->hide();

    auto* spacer = new QFrame(this);
    spacer->setFixedSize(15, 20);
    m_pLayout->addWidget(spacer);

    auto* alarmTip = new CDesktopInfoTipWidget(this);
    m_pLayout->addWidget(alarmTip);
    alarmTip->setVisible(CMainIni::isShowAlarmTips());
    connect(alarmTip, &CDesktopInfoTipWidget::showFunction, this, &CMainTabBar::selectedFunction);
    connect(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum, alarmTip,
            &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);

    auto* skinButton = new QToolButton(this);
    skinButton->setFixedSize(int(20 * scale), int(20 * scale));
    skinButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/skin.png")));
    skinButton->setIconSize(QSize(int(18 * scale), int(18 * scale)));
    skinButton->setObjectName(QStringLiteral("BtnSkin"));
    skinButton->setToolTip(tr("Change skin"));
    skinButton->setAutoRaise(true);
    m_pLayout->addWidget(skinButton);
    skinButton->setVisible(CMainIni::isShowTheme());

    auto* aboutButton = new QToolButton(this);
    aboutButton->setObjectName(QStringLiteral("BtnAbout"));
    aboutButton->setText(tr("About"));
    CAppVersionInfo* version = CAppVersionInfo::Instance();
    // Without version information the button stays out of the layout, yet its width still counts
    // in the reserved width below.
    if (version->hasVersionInfo()) {
        m_pLayout->addWidget(aboutButton);
        connect(aboutButton, &QToolButton::clicked, this, &CMainTabBar::onAbout);
    } else {
        aboutButton->hide();
    }

    m_buttonSize = QSize(int(18 * scale), int(18 * scale));
    for (QToolButton* button : {m_pMinButton, m_pMaxButton, m_pCloseButton}) {
        button->setAutoRaise(true);
        button->setIconSize(m_buttonSize);
    }
    initUI(m_strSkinFolder);
    setObjectName(QStringLiteral("MainTabBar"));
    // The window buttons are the bar's only way to minimise or close a window without the window
    // system's frame; a framed window has its own.
    const bool bOwnButtons = parent && parent->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pMinButton->setVisible(bOwnButtons);
    m_pMaxButton->setVisible(bOwnButtons);
    m_pCloseButton->setVisible(bOwnButtons);

    // One mapper serves both menus: hidden tabs are mapped to an int and skins to a string, so an
    // action reaches just the slots of its own menu.
    m_pSignalMapper = new QSignalMapper(this);
    // idClicked follows a click by the user, not a setChecked from the code, so setCurrentIndex
    // alone does not emit selectedFunction.
    connect(m_pButtonGroup, &QButtonGroup::idClicked, this, &CMainTabBar::selectedFunction);
    connect(m_pHiddenTabsButton, &QToolButton::clicked, this, &CMainTabBar::onShowHidenTab);
    // The two slots run in the order of their connection: the tab is brought into the row before
    // its page is asked for.
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CMainTabBar::setCurrentIndex);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CMainTabBar::selectedFunction);
    connect(m_pSignalMapper, &QSignalMapper::mappedString, this, &CMainTabBar::onSelectSkin);
    connect(updateButton, &QToolButton::clicked, this, &CMainTabBar::updateApp);
    connect(updateButton, &QToolButton::clicked, this, &CMainTabBar::onUpdate);
    connect(skinButton, &QToolButton::clicked, this, &CMainTabBar::onSkin);
    // Queued, so the button changes from its own event loop, wherever the signal was emitted.
    connect(version, &CAppVersionInfo::appUpdated, updateButton, &QWidget::setVisible, Qt::QueuedConnection);

    // Everything in the row that is not a tab, hidden or not (the alarm tip aside), plus one tab.
    m_nReservedWidth = logoFrame->width() + m_pHiddenTabsButton->width() + updateButton->width()
                       + spacer->width() + skinButton->width() + aboutButton->width() + m_pMinButton->width()
                       + m_pMaxButton->width() + m_pCloseButton->width() + functionButtonSize();
}

int CMainTabBar::functionButtonSize() const
{
    return CMainIni::currentMainTabBarFunctionButtonSize();
}

QString CMainTabBar::wrapTabName(const QString& strName, QToolButton* pButton, int* pWrapped) const
{
    // A long name breaks before its first whitespace from the sixth character on; so does a
    // shorter one that the tab's font cannot write on one line within the tab's width.
    *pWrapped = 0;
    // The style sheet's font is in force only after polishing; measured earlier, the width could
    // belong to another font.
    pButton->ensurePolished();
    const bool tooWide = pButton->fontMetrics().horizontalAdvance(strName) > functionButtonSize() - 6;
    if (strName.length() <= 14 && !tooWide)
        return strName;
    // The line feed goes in front of the whitespace, which stays in the text. "Electronic Map
    // Viewer" has 21 characters and breaks at index 10. "Live View 1" breaks only when it is too
    // wide, and then at index 9, because the space at index 4 lies before the start of the search.
    // A name without whitespace from index 5 on stays on one line and counts as not wrapped.
    for (int i = 5; i < strName.length(); ++i) {
        if (strName.at(i).isSpace()) {
            *pWrapped = 1;
            return QString(strName).insert(i, QLatin1Char('\n'));
        }
    }
    return strName;
}

// An id that is already open gets no second tab: the existing one is selected and the other
// arguments are ignored. The returned id is the one to pass to closeTab, which matters when -1
// asked for an automatic id.
int CMainTabBar::addTab(QString tabName, QIcon icon, bool bClose, QWidget* grabWidget, int id)
{
    if (id == -1) {
        // The counter falls with every closed tab, so it may point at a tab that is still open:
        // an automatic id always names a new tab.
        do {
            // With the automatic tabs 0, 1 and 2 open the counter is 3; closing 0 lowers it to 2.
            // The next call tries 2, finds it taken, and settles on 3.
            id = m_nNextId++;
        } while (m_tabs.contains(id));
    }

    if (!m_tabs.contains(id)) {
        auto* tab = new CMainTab(this);
        tab->setFixedWidth(functionButtonSize());
        int wrapped = 0;
        // The tab is already a child of the bar, so the style sheets that reach it through the bar
        // count in the measurement. The outcome in wrapped then picks the icon size in setTabInfo.
        const QString text = wrapTabName(tabName, tab->button(), &wrapped);
        connect(tab, &CMainTab::dropWidget, this, &CMainTabBar::dropWidget);
        sTabInfo info;
        info.id = id;
        info.name = text;
        info.icon = icon;
        info.closable = bClose;
        info.widget = grabWidget;
        tab->setTabInfo(info, wrapped);
        tab->show();
        m_pButtonGroup->addButton(tab->button(), id);
        m_tabs.insert(id, tab);
        // The logo is at position 0. A tab that cannot be closed goes straight behind it, a
        // closable one behind the first tab: with A fixed, adding B and then C gives A, C, B. The
        // insert into m_visibleTabs below follows the same order, so the last entries are the ones
        // to give way.
        m_pLayout->insertWidget(bClose ? 2 : 1, tab);

        // Before the bar is shown its width says little, so a new tab simply counts as visible and
        // resizeEvent sorts the row out later. When there is no room, the last visible tab gives
        // up its place and the used width stays the same.
        if (m_nUsedWidth < width() - m_nReservedWidth || !isVisible()) {
            m_nUsedWidth += functionButtonSize();
        } else if (!m_visibleTabs.isEmpty()) {
            CMainTab* last = m_visibleTabs.takeLast();
            m_hiddenTabs.append(last);
            last->hide();
        }
        m_visibleTabs.insert(bClose ? qMin(1, m_visibleTabs.size()) : 0, tab);
        connect(tab, &CMainTab::closed, this, &CMainTabBar::onClosed);
    }

    setCurrentIndex(id);
    updateHiddenTabsButton();
    return id;
}

void CMainTabBar::setCurrentIndex(int id)
{
    CMainTab* tab = m_tabs.value(id, nullptr);
    if (!tab)
        return;
    // A tab chosen from the menu has to come into the row. With 0, 4, 3 visible and 1 hidden,
    // choosing the closable 1 gives 0, 1, 4 visible and 3 hidden.
    if (m_hiddenTabs.contains(tab)) {
        const bool bClose = tab->tabInfo().closable;
        // Hiding a tab leaves it in the layout at its old place, so it is taken out before it is
        // inserted at the front.
        m_pLayout->removeWidget(tab);
        m_pLayout->insertWidget(bClose ? 2 : 1, tab);
        tab->show();
        m_hiddenTabs.removeAll(tab);
        m_visibleTabs.insert(bClose ? qMin(1, m_visibleTabs.size()) : 0, tab);
        // Swap it with the last visible tab, so that the number of visible tabs stays the same.
        if (m_visibleTabs.size() > 1) {
            CMainTab* last = m_visibleTabs.takeLast();
            last->hide();
            m_hiddenTabs.append(last);
        }
    }
    tab->setChecked(true);
}

void CMainTabBar::onClosed(QToolButton* btn)
{
    if (!btn)
        return;
    // The group answers -1 for a button it does not hold.
    const int id = m_pButtonGroup->id(btn);
    if (id == -1 && !m_tabs.contains(-1))
        return;
    closeTab(id, true);
}

void CMainTabBar::closeTab(int id, bool bReset)
{
    // With bReset false the page is left alone and just the tab goes, along with the videos
    // stopped below.
    if (bReset)
        CFuncWidgetManager::Instance()->resetFuncWidget(FunctionWidget(id));

    CMainTab* tab = m_tabs.value(id, nullptr);
    if (tab) {
        // Ids 2 to 5 are the four live views, which number their windows in steps of 64: id 4
        // passes 128.
        if (id >= 2 && id <= 5)
            CGlobalLogic::Instance()->closeAllVideo((id - 2) * 64);
        else if (id == 7)
            CGlobalLogic::Instance()->closeAllPlayBackVideo();

        // The call may come from the tab's own closed signal, which is still being delivered, so
        // the tab is hidden and not deleted here. It remains a child of the bar.
        tab->hide();
        m_tabs.remove(id);
        if (m_hiddenTabs.removeAll(tab) > 0) {
            // A tab that was only in the hidden-tabs menu took no width in the row: the visible
            // tabs stay as they are.
        } else {
            m_visibleTabs.removeAll(tab);
            // With tabs waiting in the menu, the one hidden last takes the free place, so the used
            // width does not change. It shrinks only when nothing can move up.
            if (m_hiddenTabs.isEmpty()) {
                m_nUsedWidth -= functionButtonSize();
            } else {
                CMainTab* back = m_hiddenTabs.takeLast();
                back->show();
                m_visibleTabs.append(back);
            }
        }

        // Whichever tab was closed, the first visible one becomes current, and the signal switches
        // the page along with it. When no tab remains, tabIsEmpty goes out instead.
        if (m_tabs.isEmpty()) {
            emit tabIsEmpty();
        } else if (!m_visibleTabs.isEmpty()) {
            const int firstId = m_visibleTabs.first()->tabInfo().id;
            setCurrentIndex(firstId);
            emit selectedFunction(firstId);
        }
        --m_nNextId;
    }
    updateHiddenTabsButton();
}

bool CMainTabBar::dropedTab(int id)
{
    // setCurrentIndex only checks the tab; the signal after it switches the page.
    setCurrentIndex(id);
    emit selectedFunction(id);
    return true;
}

void CMainTabBar::setDropOnMine(bool bDropOnMine)
{
    // dropEvent raises the flag when a tab of another bar is dropped here. Nothing in this class
    // lowers it by itself, so that is up to the caller.
    m_bDropOnMine = bDropOnMine;
}

bool CMainTabBar::isDropOnMine() const
{
    return m_bDropOnMine;
}

int CMainTabBar::tabCount() const
{
    return m_tabs.size();
}

bool CMainTabBar::hasTab(int id) const
{
    return m_tabs.contains(id);
}

QList<int> CMainTabBar::visibleTabIds() const
{
    QList<int> ids;
    for (CMainTab* tab : m_visibleTabs)
        ids << tab->tabInfo().id;
    return ids;
}

QList<int> CMainTabBar::hiddenTabIds() const
{
    QList<int> ids;
    for (CMainTab* tab : m_hiddenTabs)
        ids << tab->tabInfo().id;
    return ids;
}

CMainTab* CMainTabBar::tab(int id) const
{
    return m_tabs.value(id, nullptr);
}

void CMainTabBar::updateHiddenTabsButton()
{
    m_pHiddenTabsButton->setVisible(!m_hiddenTabs.isEmpty());
}

void CMainTabBar::resizeEvent(QResizeEvent* event)
{
    // The first loop hides tabs until the used width is below the limit, the second brings them
    // back until it reaches the limit again. With tabs of 100, four of them visible and 350
    // available, one is hidden (300) and comes straight back (400). The 50 beyond the limit are
    // covered by the spare tab in m_nReservedWidth. With 250 available the row ends at 300, with
    // three tabs visible.
    const int available = width() - m_nReservedWidth;
    while (m_nUsedWidth >= available && !m_visibleTabs.isEmpty()) {
        CMainTab* last = m_visibleTabs.takeLast();
        last->hide();
        m_nUsedWidth -= functionButtonSize();
        m_hiddenTabs.append(last);
    }
    while (m_nUsedWidth < available && !m_hiddenTabs.isEmpty()) {
        // The tab hidden last returns first, in the reverse order of the hiding, so the row keeps
        // its order.
        CMainTab* back = m_hiddenTabs.takeLast();
        back->show();
        m_visibleTabs.append(back);
        m_nUsedWidth += functionButtonSize();
    }
    updateHiddenTabsButton();
    CTitleBar::resizeEvent(event);
}

QMenu* CMainTabBar::createHiddenTabsMenu()
{
    auto* menu = new QMenu(this);
    for (CMainTab* tab : m_hiddenTabs) {
        const sTabInfo info = tab->tabInfo();
        QAction* action = menu->addAction(info.icon, info.name);
        // Mapped by id and not by position, since choosing a tab rearranges m_hiddenTabs. The
        // mapping ends with the action when the menu is deleted.
        m_pSignalMapper->setMapping(action, info.id);
        connect(action, &QAction::triggered, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
    }
    return menu;
}

void CMainTabBar::onShowHidenTab()
{
    std::unique_ptr<QMenu> menu(createHiddenTabsMenu());
    const QPoint pos = m_pHiddenTabsButton->mapToGlobal(m_pHiddenTabsButton->rect().bottomLeft());
    // exec returns once the menu has closed, so the menu can be deleted at the end of this
    // function.
    menu->exec(QPoint(pos.x() - int(40 * CMainIni::GetGuiScale()), pos.y()));
}

QMenu* CMainTabBar::createSkinMenu()
{
    auto* menu = new QMenu(this);
    const QString current = CMainIni::currentThemeName();
    const QStringList folders =
        QDir(CAppFolder::path() + QStringLiteral("/skin/")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : folders) {
        // A folder with "_" holds a scaled icon set of a skin, not a skin of its own.
        if (name.contains(QLatin1Char('_')))
            continue;
        const QByteArray key = name.toUtf8();
        // The folder name serves as the translation key; a name without a translation is shown as
        // it is.
        QAction* action = menu->addAction(key == kDefaultSkinName ? tr(kDefaultSkinName) : tr(key.constData()));
        if (name == current) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // The folder name is mapped and not the shown text, because onSelectSkin compares it with
        // the current theme name and stores it.
        m_pSignalMapper->setMapping(action, name);
        connect(action, &QAction::triggered, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
    }
    return menu;
}

void CMainTabBar::onSkin()
{
    std::unique_ptr<QMenu> menu(createSkinMenu());
    menu->exec(QCursor::pos());
}

void CMainTabBar::storeLiveViewState()
{
    CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
    CGlobalData* data = CGlobalData::Instance();
    // Live view i has the function id i + 2, which gives the ids 2 to 5 that closeTab also treats
    // as live views. For a closed view only the flag is written, and the split stored earlier
    // stays.
    for (int i = 0; i < 4; ++i) {
        const bool bOpen = registry->IsRealPlayWidgetShowed(i);
        data->SetRealWidgetShowed(i, bOpen);
        if (!bOpen)
            continue;
        // The live view tells its window split; a page of another kind tells nothing.
        if (auto* live = qobject_cast<CRealPlayWidget*>(registry->getFuncWidget(FunctionWidget(i + 2))))
            data->SetRealWidgetPlayWndCount(i, live->GetRealPreviewWndCount());
    }
}

void CMainTabBar::onSelectSkin(QString strName)
{
    if (strName == CMainIni::currentThemeName())
        return;
    // Stored before the question, so the choice is kept even when the operator does not want to
    // restart now.
    CMainIni::setThemeName(strName);
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to restart this application immediately?"), tr("Yes"),
                                             tr("No"), QString(), 0, -1);
    // 0 is the first button, Yes; any other answer leaves the application running.
    if (answer != 0)
        return;

    // Has to come before save_resume_preview, which writes what is in the global data.
    storeLiveViewState();

    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    CGlobalLogic::Instance()->getCurrentUser(&user);
    const QString folder = CUserFolder::path(CRecordText::read(user.szUserName));
    const QString settings = CUserFolder::settingsFile(folder);
    // The preview is saved only for a user with a settings file in which ResumePreview is on; a
    // missing key counts as off.
    if (!settings.isEmpty()
        && QSettings(settings, QSettings::IniFormat)
               .value(QStringLiteral("Monitor/ResumePreview"), false)
               .toBool())
        save_resume_preview(folder);

    // exit asks the event loop to end with this code; the function itself still returns to its
    // caller.
    QCoreApplication::exit(799);
}

void CMainTabBar::onUpdate()
{
    CAppVersionInfo::Instance()->startUpdateApp();
}

void CMainTabBar::onAbout()
{
    CAboutDialog dialog(nullptr);
    dialog.exec();
}

void CMainTabBar::onMaxNormal(bool)
{
    // m_bMaximized decides the direction, not the argument. Maximising sets the geometry by hand
    // to the screen's available area, so the old rectangle has to be saved first: a window of 800
    // x 600 gets exactly that back on the next call. Icon and tooltip name the action that the
    // next click performs.
    if (m_bMaximized) {
        if (m_pWindow)
            m_pWindow->setGeometry(m_rcRestore);
        m_pMaxButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/sys_max.png")));
        m_pMaxButton->setToolTip(tr("Max"));
    } else {
        if (m_pWindow) {
            m_rcRestore = m_pWindow->geometry();
            m_pWindow->setGeometry(QApplication::desktop()->availableGeometry(m_pWindow));
        }
        m_pMaxButton->setIcon(QIcon(m_strSkinFolder + QStringLiteral("/buttons/sys_normal.png")));
        m_pMaxButton->setToolTip(tr("Normal"));
    }
    m_bMaximized = !m_bMaximized;
    m_pMaxButton->setChecked(m_bMaximized);
}

void CMainTabBar::onMinimal()
{
    if (m_pWindow)
        m_pWindow->showMinimized();
}

void CMainTabBar::onClose()
{
    if (m_pWindow)
        m_pWindow->close();
}

void CMainTabBar::setMaxWindow(bool b)
{
    m_pMaxButton->setChecked(b);
    onMaxNormal(b);
}

void CMainTabBar::onCloseKestoMainWidget(int nType, int)
{
    // Types 0 and 2 close the window and other types do nothing. Type 2 also stops all recording
    // and closes the sub windows.
    if (!m_pWindow || (nType != 0 && nType != 2))
        return;
    if (nType == 2)
        CGlobalLogic::Instance()->stopAllRecord();
    // The open views and their splits are read from the live pages, so this has to run before the
    // loop resets the pages.
    storeLiveViewState();
    for (QAbstractButton* button : m_pButtonGroup->buttons())
        CFuncWidgetManager::Instance()->resetFuncWidget(FunctionWidget(m_pButtonGroup->id(button)));
    if (nType == 2)
        CFuncWidgetManager::Instance()->closeAllSubKestoMainWidget();
    m_pWindow->close();
}

void CMainTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Built anew for each paint, because the lower end of the gradient follows the bar's height.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, CStyleManager::color(MainTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(MainTitleBackEnd));
    painter.fillRect(rect(), gradient);
}

void CMainTabBar::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    CTitleBar::enterEvent(event);
}

void CMainTabBar::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags are let in whatever they carry, except the bar's own; dropEvent decides what is taken.
    if (event->source() != this)
        event->accept();
}

void CMainTabBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this)
        event->accept();
}

void CMainTabBar::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (event->source() == this || !CDropWidget::dragId(mime).isEmpty() || isChannelDrag(mime))
        return;
    event->accept();
    // The source is null for a drag from another process, and the cast gives null for a widget
    // that is not a tab, so neither goes further.
    auto* tab = qobject_cast<CMainTab*>(event->source());
    if (!tab)
        return;
    if (tab->parentWidget() == this) {
        // A tab dropped on its own bar stays where it is: the link action reports no move and no
        // signal goes out.
        event->setDropAction(Qt::LinkAction);
        return;
    }
    event->setDropAction(Qt::TargetMoveAction);
    // Set before the signal, so that directly connected receivers already find it true.
    m_bDropOnMine = true;
    emit dropWidget(tab->tabInfo(), 1);
}
