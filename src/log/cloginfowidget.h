#pragma once

#include "widgets/cdropwidget.h"

#include <QMap>
#include <QString>

class CLogInfoClient;
class CLogInfoDevice;
class QTabWidget;

// The log function page: the "Client" tab with the client's own operation log and the "Device" tab
// with the logs kept in the devices. The page keeps the list of online devices that the device tab
// chooses from, rebuilt from the library each time the page is shown and each time the tab changes.
class CLogInfoWidget : public CDropWidget
{
    Q_OBJECT
public:
    explicit CLogInfoWidget(QWidget* parent = nullptr);
    ~CLogInfoWidget() override;

    // Rebuilds the online-device map: device id to name, ascending by id.
    void getDeviceInfo();

    QTabWidget* tabWidget() const { return m_pTabs; }
    CLogInfoClient* clientTab() const { return m_pClientTab; }
    CLogInfoDevice* deviceTab() const { return m_pDeviceTab; }
    const QMap<long, QString>& onlineDevices() const { return m_devices; }

signals:
    // 0 just before the device combo of the device tab is refilled, 1 right after.
    void updateDevicesInfo(int nFlag);

public slots:
    void ontabShowChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshDevices();

    QTabWidget* m_pTabs = nullptr;
    CLogInfoClient* m_pClientTab = nullptr;
    CLogInfoDevice* m_pDeviceTab = nullptr;
    QMap<long, QString> m_devices;
};
