#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QLayout;

// A horizontal bar of fancy tool buttons, one per action, with nothing painted behind them.
class FancyActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit FancyActionBar(QWidget* parent = nullptr);

    // A negative index appends.
    void insertAction(int index, QAction* action);
    void addProjectSelector(QAction* action);
    QLayout* actionsLayout() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_actionsLayout;
};
