#pragma once

#include <QTabWidget>

// A tab widget that hands out its tab bar.
class CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr);

    QTabBar* getTabBar() const;
};
