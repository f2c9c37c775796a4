#pragma once

#include "widgets/cdropwidget.h"

class CAlarmGlobalConfigWidget;
class QTabWidget;

// The alarm configuration function page: a tab widget whose only tab, "Global Config", holds the
// client's alarm prompts.
class CAlarmConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CAlarmConfigWidget(QWidget* parent = nullptr);
    ~CAlarmConfigWidget() override;

    CAlarmGlobalConfigWidget* globalConfig() const { return m_pGlobal; }

private:
    QTabWidget* m_pTabWidget = nullptr;
    CAlarmGlobalConfigWidget* m_pGlobal = nullptr;
};
