#pragma once

#include "widgets/cdropwidget.h"

class CSysBaseConfig;
class QTabWidget;

// The "System Config" function page: a tab widget with the single tab "Basic Config".
class CSystemConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CSystemConfigWidget(QWidget* parent = nullptr);
    ~CSystemConfigWidget() override;

    CSysBaseConfig* baseConfig() const { return m_pBaseConfig; }

private:
    QTabWidget* m_pTabWidget = nullptr;
    CSysBaseConfig* m_pBaseConfig = nullptr;
};
