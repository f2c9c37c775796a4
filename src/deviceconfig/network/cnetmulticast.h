#pragma once

#include <QWidget>

namespace Ui {
class CNetMultiCast;
}

// An empty multicast page kept beside the network pages; no container offers it.
class CNetMultiCast : public QWidget
{
    Q_OBJECT

public:
    explicit CNetMultiCast(QWidget* parent = nullptr);
    ~CNetMultiCast() override;

    void onEnableAllControl(bool bEnable);

private:
    Ui::CNetMultiCast* ui;
};
