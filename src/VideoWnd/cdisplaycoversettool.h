#pragma once

#include <QWidget>

namespace Ui {
class CDisplayCoverSetTool;
}

// The cover-setting tool form of the display grid: a plain widget with a title and a size.
class CDisplayCoverSetTool : public QWidget
{
    Q_OBJECT
public:
    explicit CDisplayCoverSetTool(QWidget* parent = nullptr);
    ~CDisplayCoverSetTool() override;

private:
    Ui::CDisplayCoverSetTool* ui;
};
