#pragma once

#include <QWidget>

class QTabWidget;

// The "Linkage" step of a new alarm plan: the "Channel" and "Alarm Output" tabs.
class CNewPlanLinkage : public QWidget
{
    Q_OBJECT

public:
    explicit CNewPlanLinkage(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_pTabs; }

private:
    QTabWidget* m_pTabs = nullptr;
};
