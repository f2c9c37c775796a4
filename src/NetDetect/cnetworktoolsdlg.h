#pragma once

#include "widgets/cdialogwidget.h"

class CNetworkTools;

// The "Network Tools" dialog: the remote ping page alone, aimed at one channel's device.
class CNetworkToolsDlg : public CDialogWidget
{
    Q_OBJECT

public:
    explicit CNetworkToolsDlg(QWidget* parent = nullptr);

    void initDlg(long lDeviceID, const QString& strAddress, const QString& strGateway);
    void clearData();
    CNetworkTools* page() const { return m_pPage; }

private:
    CNetworkTools* m_pPage = nullptr;
};
