#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

class QStandardItemModel;

namespace Ui {
class CDigitalChannelStatusConfig;
}

// The read-only page of the connection state of every digital channel of a recorder
// (configuration type 70): name, largest and current resolution of the source, and the state.
class CDigitalChannelStatusConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CDigitalChannelStatusConfig(QWidget* parent = nullptr);
    ~CDigitalChannelStatusConfig() override;

    Ui::CDigitalChannelStatusConfig* form() const { return ui; }
    QStandardItemModel* model() const { return m_pModel; }

    // The shown texts of a state keyword and of the two resolutions.
    static QString statusText(const QString& strStatus);
    static QString maxResolutionText(const QString& strResolution);
    static QString currentResolutionText(const QString& strResolution);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;

private:
    void limitUi();

    Ui::CDigitalChannelStatusConfig* ui;
    QStandardItemModel* m_pModel = nullptr;
};
