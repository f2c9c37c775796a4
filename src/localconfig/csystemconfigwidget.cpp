/*
 * Registers a factory for the settings page during static initialization and builds that page: a
 * tab widget in a grid layout, with CSysBaseConfig as its content.
 */
#include "localconfig/csystemconfigwidget.h"

#include "localconfig/csysbaseconfig.h"
#include "shell/cfuncwidgetmanager.h"

#include <QGridLayout>
#include <QTabWidget>

namespace {

// The registry makes this page for function 11.
const bool cSystemConfigWidgetRegistered = [] {
    // The int argument is ignored and the page is created without a parent, so the caller of the
    // factory has to give it an owner.
    CFuncWidgetManager::setPageFactory(FunctionWidget_SystemConfig,
                                       [](int) -> QWidget* { return new CSystemConfigWidget(nullptr); });
    return true;
}();

} // namespace

CSystemConfigWidget::CSystemConfigWidget(QWidget* parent)
    : CDropWidget(parent)
{
    Q_UNUSED(cSystemConfigWidgetRegistered);
    setObjectName("SystemConfigWidget");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pBaseConfig = new CSysBaseConfig(this);
    m_pBaseConfig->setObjectName("BasicConfig");
    // The selector matches the object name set above, which keeps the transparent background from
    // spreading to child widgets.
    m_pBaseConfig->setStyleSheet("#BasicConfig{background:transparent;}");
    m_pBaseConfig->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget->addTab(m_pBaseConfig, tr("Basic Config"));
    layout->addWidget(m_pTabWidget, 0, 0);
}

CSystemConfigWidget::~CSystemConfigWidget() = default;
