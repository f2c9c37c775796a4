#pragma once

#include "shell/ckestomainbackwidget.h"
#include "shell/stabinfo.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QSystemTrayIcon>

#include "shell/cfuncwidgetmanager.h"

class CHomeWidget;
class CMainTabBar;
class QStackedLayout;

// The application's main window: the tab bar across the top, the stack of function pages below it
// and the home page as the first tab. Opening a function checks the user's right, fetches the page
// from the page registry, gives it a tab and shows it. A page belongs to one window at a time:
// opening it in another window moves it there, and the window that lost it closes its tab.
class CKestoMainWidget : public CKestoMainBackWidget
{
    Q_OBJECT

public:
    CKestoMainWidget(QWidget* parent, Qt::WindowFlags flags, Kesto_MainWidgetType type);
    ~CKestoMainWidget() override;

    int addFunction(FunctionWidget id, const QString& strText, const QIcon& icon, bool bTab, bool bClose,
                    int nUnused = 0);
    int addFunctionWidget(QWidget* page, const QString& strText, const QIcon& icon, bool bTab, bool bClose,
                          int id);
    void showWndStatus(int nStatus);
    int getCurrentWidgetType() const;
    int isMainWidgetAndNeedClose();
    // The five-pixel edge hit-test: stores and returns the edge code (8 for none) and sets the cursor.
    int region(const QPoint& globalPos);

    CMainTabBar* tabBar() const { return m_pTabBar; }
    CHomeWidget* homeWidget() const { return m_pHomeWidget; }
    QStackedLayout* pageStack() const { return m_pStack; }
    bool hasFunction(int id) const { return m_functions.contains(id); }
    sTabInfo functionInfo(int id) const { return m_functions.value(id); }
    // The function whose tab shows the page, or -1.
    int functionOfPage(QWidget* page) const { return m_pageFunctions.value(page, -1); }
    int edgeCode() const { return m_nEdge; }

public slots:
    void onSelectedFuction(int id);
    void onWidgetRemoved(int index);
    void onDropWidget(sTabInfo tab, int type);
    void onConfig(long lDeviceID);
    void OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onCommand(int nCommand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onPageDestroyed(QObject* page);

private:
    void adoptPage(QWidget* page);

    CMainTabBar* m_pTabBar = nullptr;
    QStackedLayout* m_pStack = nullptr;
    QMap<int, sTabInfo> m_functions;
    CHomeWidget* m_pHomeWidget = nullptr;
    // The stack map, kept by page rather than by position: removing a page from the stack shifts the
    // positions of the pages after it. The list mirrors the stack's order, so that a removal reported
    // by position names the page that left.
    QHash<QWidget*, int> m_pageFunctions;
    QList<QWidget*> m_stackPages;
    bool m_bEdgePressed = false;
    bool m_bPainted = false;
    QPoint m_ptEdge;
    int m_nEdge = 8;
    Kesto_MainWidgetType m_nType;
};
