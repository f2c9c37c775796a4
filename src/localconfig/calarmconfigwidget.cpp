/*
 * Registers a factory for the alarm configuration page during static initialisation and builds the
 * page around one tab. The page only hosts: loading, applying and playing sounds all happen in the
 * CAlarmGlobalConfigWidget inside the tab.
 */
#include "localconfig/calarmconfigwidget.h"

#include "localconfig/calarmglobalconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"

#include <QGridLayout>
#include <QTabWidget>

namespace {

// The registry makes this page for function 14.
const bool cAlarmConfigWidgetRegistered = [] {
    CFuncWidgetManager::setPageFactory(FunctionWidget_AlarmConfig,
                                       [](int) -> QWidget* { return new CAlarmConfigWidget(nullptr); });
    return true;
}();

} // namespace

CAlarmConfigWidget::CAlarmConfigWidget(QWidget* parent)
    : CDropWidget(parent)
{
    Q_UNUSED(cAlarmConfigWidgetRegistered);
    setObjectName("MainWidget_AlarmConfigWidget");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 10, 20, 10);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pGlobal = new CAlarmGlobalConfigWidget(this);
    m_pGlobal->setObjectName("AlarmGlobal");
    // The selector names the object, so the transparent background applies to this widget alone
    // and is not passed on to its child controls.
    m_pGlobal->setStyleSheet("#AlarmGlobal{background:transparent;}");
    m_pGlobal->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget->addTab(m_pGlobal, tr("Global Config"));
    layout->addWidget(m_pTabWidget, 0, 0);
}

CAlarmConfigWidget::~CAlarmConfigWidget() = default;
