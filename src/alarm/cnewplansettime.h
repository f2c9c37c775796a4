#pragma once

#include <QWidget>

// The "Time" step of a new alarm plan; the plan has no times to set yet.
class CNewPlanSetTime : public QWidget
{
    Q_OBJECT

public:
    explicit CNewPlanSetTime(QWidget* parent = nullptr);
};
