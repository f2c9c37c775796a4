/*
 * Passes construction on to QTabWidget and returns its own tab bar.
 */
#include "widgets/ctabwidget.h"

#include <QTabBar>

CTabWidget::CTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
}

QTabBar* CTabWidget::getTabBar() const
{
    return tabBar();
}
