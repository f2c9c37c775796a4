/*
 * Registers a factory for the log page before main() runs, then builds the page as two tabs.
 * Showing the page and changing the tab take the same path: refreshDevices() has getDeviceInfo()
 * rebuild the map of online devices, then refills the device tab's combo from it between two
 * signals.
 */
#include "log/cloginfowidget.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "log/cloginfoclient.h"
#include "log/cloginfodevice.h"
#include "shell/cfuncwidgetmanager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTabWidget>

#include <cstring>
#include <vector>

namespace {

// The registry makes this page for function 9.
const bool cLogInfoWidgetRegistered = [] {
    CFuncWidgetManager::setPageFactory(FunctionWidget_Log,
                                       [](int) -> QWidget* { return new CLogInfoWidget(nullptr); });
    return true;
}();

} // namespace

CLogInfoWidget::CLogInfoWidget(QWidget* parent)
    : CDropWidget(parent)
{
    Q_UNUSED(cLogInfoWidgetRegistered);
    setObjectName("MainWidget_CLogInfoWidget");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setStyleSheet("QTabWidget{background:transparent;}");
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pTabs);

    m_pClientTab = new CLogInfoClient(this);
    m_pClientTab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->addTab(m_pClientTab, tr("Client"));
    m_pDeviceTab = new CLogInfoDevice(this);
    m_pDeviceTab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->addTab(m_pDeviceTab, tr("Device"));

    // Connected only after both tabs exist: adding the first tab already changes the current
    // index, and refreshDevices() would then use m_pDeviceTab while it is still null.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CLogInfoWidget::ontabShowChanged);
    connect(this, &CLogInfoWidget::updateDevicesInfo, m_pDeviceTab, &CLogInfoDevice::onUpdateDevicesInfo);
}

CLogInfoWidget::~CLogInfoWidget() = default;

void CLogInfoWidget::getDeviceInfo()
{
    m_devices.clear();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Every group of the device list, the default one included: a device's log can be read
    // whichever group it is filed in.
    std::vector<Tavu_DeviceGroupInfo> groups(128);
    std::memset(groups.data(), 0, groups.size() * sizeof(Tavu_DeviceGroupInfo));
    int count = int(groups.size());
    logic->getGroupList(groups.data(), &count);
    // The count comes back from the library, so it is held to the buffer: 200 would become 128,
    // and -1 would become 0.
    count = qBound(0, count, int(groups.size()));
    for (int g = 0; g < count; ++g) {
        const long group = groups[size_t(g)].lGroupID;
        Tavu_DeviceInfo device;
        for (int r = logic->GetFirstDeviceInfo(&device, group); r != 0; r = logic->GetNextDeviceInfo(&device, group)) {
            // A device met again in a later group is skipped, so the name read first stays.
            if (device.lOnline > 0 && !m_devices.contains(device.lDeviceID))
                m_devices.insert(device.lDeviceID, CRecordText::read(device.szDevName));
        }
    }
}

void CLogInfoWidget::refreshDevices()
{
    getDeviceInfo();
    // Must come before clear(), because clearing and refilling move the combo's current index.
    emit updateDevicesInfo(0);
    QComboBox* combo = m_pDeviceTab->deviceCombo();
    combo->clear();
    int index = 0;
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it, ++index) {
        combo->addItem(it.value());
        // The id travels as item data because names may repeat; index matches the new row since
        // the combo was just emptied.
        combo->setItemData(index, int(it.key()), Qt::UserRole);
    }
    emit updateDevicesInfo(1);
}

void CLogInfoWidget::showEvent(QShowEvent*)
{
    refreshDevices();
}

void CLogInfoWidget::ontabShowChanged(int)
{
    refreshDevices();
}
