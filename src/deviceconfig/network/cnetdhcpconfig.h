#pragma once

#include <QWidget>

namespace Ui {
class CNetDHCPConfig;
}

// An empty DHCP page kept beside the network pages; no container offers it.
class CNetDHCPConfig : public QWidget
{
    Q_OBJECT

public:
    explicit CNetDHCPConfig(QWidget* parent = nullptr);
    ~CNetDHCPConfig() override;

    void onEnableAllControl(bool bEnable);

private:
    Ui::CNetDHCPConfig* ui;
};
