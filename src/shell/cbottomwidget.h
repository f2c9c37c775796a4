#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CBottomWidget;
}

// A thin strip with two pairs of labels, "User:" with a name and "Time:" with a date and time, as its
// form gives them; it offers no operation to change them.
class CBottomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBottomWidget(QWidget* parent = nullptr);
    ~CBottomWidget() override;

private:
    std::unique_ptr<Ui::CBottomWidget> ui;
};
