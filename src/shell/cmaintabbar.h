#pragma once

#include "widgets/ctitlebar.h"
#include "shell/stabinfo.h"

#include <QIcon>
#include <QList>
#include <QMap>

class CMainTab;
class QButtonGroup;
class QHBoxLayout;
class QMenu;
class QSignalMapper;
class QToolButton;

// The title bar of every main window: the logo, one tab per open function page, the menu button of
// the tabs that do not fit, the update button, the desktop alarm tip, the skin button and the About
// button. Dragging the bar moves the window and a double-click maximises or restores it.
class CMainTabBar : public CTitleBar
{
    Q_OBJECT

public:
    explicit CMainTabBar(QWidget* parent);

    void closeTab(int id, bool bReset);
    bool dropedTab(int id);
    void setDropOnMine(bool bDropOnMine);
    bool isDropOnMine() const;
    int tabCount() const;
    bool hasTab(int id) const;
    void setMaxWindow(bool b);
    void onCloseKestoMainWidget(int nType, int nUnused);

    // The ids of the tabs shown in the bar and of those only in the hidden-tabs menu, in list order.
    QList<int> visibleTabIds() const;
    QList<int> hiddenTabIds() const;
    CMainTab* tab(int id) const;
    int usedWidth() const { return m_nUsedWidth; }
    int reservedWidth() const { return m_nReservedWidth; }
    QToolButton* hiddenTabsButton() const { return m_pHiddenTabsButton; }
    // The menus of the hidden tabs and of the skins, as the buttons open them (the caller owns them).
    QMenu* createHiddenTabsMenu();
    QMenu* createSkinMenu();
    // Copies the open flags of the four live views, and the window split of each open one, into the
    // global data from which the saved preview is written.
    static void storeLiveViewState();

public slots:
    int addTab(QString tabName, QIcon icon = QIcon(), bool bClose = false, QWidget* grabWidget = nullptr,
               int id = -1);
    void setCurrentIndex(int id);
    void onClosed(QToolButton* btn);
    void onClose() override;
    void onMaxNormal(bool b = false) override;
    void onMinimal() override;
    void onShowHidenTab();
    void onSkin();
    void onSelectSkin(QString strName);
    void onUpdate();
    void onAbout();

signals:
    void dropWidget(sTabInfo info, int type);
    void selectedFunction(int id);
    void tabIsEmpty();
    void updateApp();
    void appUpdate(bool bUpdate);
    void closeKestoMainWidget(int nType);

protected:
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The tab's text: the name, broken into two lines when it is long or wider than a tab.
    QString wrapTabName(const QString& strName, QToolButton* pButton, int* pWrapped) const;
    void updateHiddenTabsButton();
    int functionButtonSize() const;

    int m_nNextId = 0;
    QButtonGroup* m_pButtonGroup = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    QWidget* m_pStretch = nullptr;
    QMap<int, CMainTab*> m_tabs;
    int m_nUsedWidth = 0;
    int m_nReservedWidth = 0;
    QList<CMainTab*> m_visibleTabs;
    QList<CMainTab*> m_hiddenTabs;
    bool m_bDropOnMine = false;
    QToolButton* m_pHiddenTabsButton = nullptr;
    QSignalMapper* m_pSignalMapper = nullptr;
    QString m_strSkinFolder;
};
