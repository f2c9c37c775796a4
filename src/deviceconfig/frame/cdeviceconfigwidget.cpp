#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "core/kestologging.h"

#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cconfigtypes.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "models/cdevicetreewidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/cdeviceselection.h"
#include "core/cconfigsecrets.h"
#include "core/cgloballogic.h"
#include "core/cidlework.h"
#include "widgets/cfileiconengine.h"
#include "widgets/cmessagebox.h"
#include "widgets/crightcheck.h"
#include "models/cmodelmanager.h"
#include "core/cstylemanager.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPixmap>
#include <QStackedLayout>

#include <cstring>

// The read requests still waiting for their answer. The library writes into their buffers from its
// own thread until it answers, so they are freed only on their answer or once the library is down.
struct CDeviceConfigWidget::Pending {
    std::vector<std::unique_ptr<Request>> requests;
};

namespace {

// The panel's buttons in the order they are added.
struct ButtonRow {
    int nId;
    int nGroup;
    const char* text;
    const char* whatsThis;
    const char* icon;
    const char* name;
};

const ButtonRow kButtons[] = {
    {33, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"), "/buttons/SystemConfig.png", "SystemConfig"},
    {17, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"), "/buttons/Network.png", "Network"},
    {18, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"), "/buttons/EncodeConfig.png", "EncodeConfig"},
    {20, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"), "/buttons/CameraParam.png", "CameraParam"},
    {44, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"), "/buttons/OutputMode.png", "OutputMode"},
    {19, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"), "/buttons/PTZConfig.png", "PTZConfig"},
    {21, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "UART Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "UART Config"), "/buttons/Network.png", "Network"},
    {34, 3, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"), "/buttons/VersionInfo.png", "VersionInfo"},
    {23, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"), "/buttons/VideoDetect.png", "VideoDetect"},
    {52, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Smart alert"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Smart alert"), "/buttons/VideoDetect.png", "VideoDetect"},
    {22, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Abnormality"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Exception Handling"), "/buttons/ExceptionHandling.png",
     "ExceptionHandling"},
    {24, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Analysis"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Analysis"), "/buttons/AlarmInfoVideoAnalyse.png",
     "AlarmInfoVideoAnalyse"},
    {55, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Human Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Human Detect"), "/buttons/HumanMotionDetect.png", "HumanMotionDetect"},
    {25, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Face Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Face Detect"), "/buttons/FaceMotionDetect.png", "FaceMotionDetect"},
    {26, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "License Plate Detect"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "License Plate Detect"), "/buttons/LicensePlateDetect.png",
     "LicensePlateDetect"},
    {27, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"), "/buttons/AlarmIn.png", "AlarmIn"},
    {28, 4, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"), "/buttons/AlarmOut.png", "AlarmOut"},
    {30, 5, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"), "/buttons/DiskManager.png", "DiskManager"},
    {31, 5, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"), "/buttons/RecordSettings.png", "RecordSettings"},
    {32, 5, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"), "/buttons/Pictures.png", "Pictures"},
    {53, 5, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"), "/buttons/Pictures.png", "Pictures"},
    {40, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"), "/buttons/DigitalChannel.png", "DigitalChannel"},
    {41, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"), "/buttons/ChannelMode.png", "ChannelMode"},
    {42, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"), "/buttons/ChannelStatus.png", "ChannelStatus"},
    {36, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"), "/buttons/DeviceUserManager.png", "DeviceUserManager"},
    {37, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"), "/buttons/Default.png", "Default"},
    {38, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"), "/buttons/MoreFunction.png", "MoreFunction"},
    {43, 6, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "AIBOX"),
     QT_TRANSLATE_NOOP("CDeviceConfigWidget", "AIBOX"), "/buttons/AIBOX.png", "AIBOX"},
};

// Requests of a page that the frame carries to the library (page signal, frame slot).
const struct {
    const char* signal;
    const char* slot;
} kPageRequests[] = {
    {"returnToMainPanel()", "onReturnMainPanel()"},
    {"updateConfigByChannelChanged(long,int)", "onChangeChannelUpdatePage(long,int)"},
    {"getConfigByRefush(int,char*,int)", "onGetDeviceConfig(int,char*,int)"},
    {"catchPicture()", "onCatchPicture()"},
    {"capture()", "onCatchPicture()"},
    {"saveBuf(int,char*,int)", "onSaveDeviceConfig(int,char*,int)"},
    {"catchRulePicture(int)", "onCatchRulePicture(int)"},
    {"ptzControllOrder(int,int,int,int,int)", "onPtzControllOrder(int,int,int,int,int)"},
    {"startUpgrade(char*,int,int)", "onStartUpgrade(char*,int,int)"},
    {"getCodeStearmValue(char*,int,int,int*)", "ongetCodeStearmValue(char*,int,int,int*)"},
    {"getCodeStreamValueByFrameChanged(char*,int,char*,int,int*)",
     "ongetCodeStearmValueByFrameChanged(char*,int,char*,int,int*)"},
    {"emitSearchWifiDevices(char*)", "onSearchWifiDevices(char*)"},
    {"emitclearPhoneInfoNum(int,char*,int)", "onClearPboneInfoNum(int,char*,int)"},
};

// Answers the frame hands to one page (frame signal, page slot or signal that takes it).
const struct {
    const char* signal;
    const char* member;
    const char* altMember;
} kPageAnswers[] = {
    {"updateCapturePic(QString)", "onUpdateCapturePic(QString)", "updateCapturePic(QString)"},
    {"updateRuleCapturePic(QString,int)", "updateRuleCapturePic(QString,int)", nullptr},
    {"updateSaveOpertionStorageInfoResult(long,int,int,int)", "onUpdateSaveOpertionStorageInfoResult(long,int,int,int)",
     nullptr},
    {"getSeviceWifiDevices(char*)", "getSeviceWifiDevices(char*)", nullptr},
    {"updateNetPMSClearPhoneInfoNum(int)", "updateNetPMSClearPhoneInfoNum(int)", nullptr},
    {"updateDDNSStatus(long,int,int,char*,int)", "updateDDNSStatus(long,int,int,char*,int)", nullptr},
    {"updateNetEmailTestResult(long,int,int)", "updateNetEmailTestResult(long,int,int)", nullptr},
    {"updateNetFtpTestResult(long,int,int)", "updateNetFtpTestResult(long,int,int)", nullptr},
    {"updateEncodeBitRateValue(int,char*,int)", "updateEncodeBitRateValue(int,char*,int)", nullptr},
    {"updateQualifiedRate(int,char*)", "updateQualifiedRate(int,char*)", nullptr},
    {"updateUserManagerResult(long,int,int,int)", "onUpdateUserManagerResult(long,int,int,int)", nullptr},
    {"updateUserManagerInfo(long,int,int,char*,int)", "onUpdateUserManagerInfo(long,int,int,char*,int)", nullptr},
    {"updateDeviceExportConfig(long,int,int,char*,int)", "onUpdateExportDeviceConfig(long,int,int,char*,int)",
     nullptr},
    {"updateDeviceExportIpcLog(long,int,int,char*,int)", "onUpdateExportIpcLog(long,int,int,char*,int)", nullptr},
    {"updateDeviceImportConfigResult(long,int,int,int)", "onUpdateDeviceImportConfigResult(long,int,int,int)",
     nullptr},
    {"updateDigRemoteChannelConfig(long,int,int,char*,int)", "updateDigRemoteChannelConfig(long,int,int,char*,int)",
     nullptr},
    {"updateDigRemoteChannelSearchDevice(long,int,int,char*,int,int)",
     "updateDigRemoteChannelSearchDevice(long,int,int,char*,int,int)", nullptr},
    {"updateDigitalChannelModifyDeviceIP(long,int,int,int)", "updateDigitalChannelModifyDeviceIP(long,int,int,int)",
     nullptr},
};

// Bytes of the six bit rates of a bit-rate answer.
constexpr int kBitRateBytes = 6 * int(sizeof(int));

// The signal or slot of an object by its normalized signature, invalid when it has none.
QMetaMethod member(const QObject* object, const char* signature)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
    return index >= 0 ? meta->method(index) : QMetaMethod();
}

} // namespace

void CDeviceConfigWidget::registerFunctionPage()
{
    CFuncWidgetManager::setPageFactory(FunctionWidget_DeviceConfig,
                                       [](int) -> QWidget* { return new CDeviceConfigWidget(nullptr); });
    CDeviceSelection::setSelector(FunctionWidget_DeviceConfig, [](QWidget* page, long lDeviceID) {
        if (auto* frame = qobject_cast<CDeviceConfigWidget*>(page))
            frame->selectDevice(lDeviceID);
    });
}

QStringList CDeviceConfigWidget::tilePicturePaths()
{
    QStringList paths;
    const QString folder = CStyleManager::styleDir() + QStringLiteral("/buttons/");
    for (const ButtonRow& row : kButtons)
        for (const char* state : {"_normal.png", "_press.png", "_dis.png"})
            paths << folder + QLatin1String(row.name) + QLatin1String(state);
    return paths;
}

namespace {
// Decoding the tiles' pictures is most of a first open's time: done while the client is idle, one
// picture at a time (the skin's folder is known only when this runs).
void addTilePicturesToIdleWork()
{
    CIdleWork::add([] {
        for (const QString& path : CDeviceConfigWidget::tilePicturePaths())
            CIdleWork::add([path] {
                const QPixmap picture(path); // kept by the pixmap cache, where the style sheet finds it
                Q_UNUSED(picture)
            });
    });
}

// The frame is the registry's page of function 13 from the moment the library is loaded; its
// pictures are prepared once per run.
const bool cDeviceConfigWidgetRegistered =
    (CDeviceConfigWidget::registerFunctionPage(), addTilePicturesToIdleWork(), true);
} // namespace

int CDeviceConfigWidget::expectedLength(int nType)
{
    return CConfigTypes::answerLength(nType);
}

CDeviceConfigWidget::CDeviceConfigWidget(QWidget* parent)
    : CDropWidget(parent), m_pPending(std::make_shared<Pending>())
{
    Q_UNUSED(cDeviceConfigWidgetRegistered)
    setObjectName(QStringLiteral("MainWidget_CDeviceConfigWidget"));
    CGlobalLogic* bridge = CGlobalLogic::Instance();
    m_pBridge = bridge;

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(10);
    m_pTree = new CDeviceTreeWidget(this, DeviceTree_DeviceConfig);
    m_pTree->setMinimumSize(200, 200);
    m_pTree->setMaximumSize(200, 65535);
    m_pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pTree);
    m_pStack = new QStackedLayout;
    m_pLayout->addLayout(m_pStack);
    m_pPanel = new CDeviceConfigPanel(this);
    m_pPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pStack->addWidget(m_pPanel);

    // Every page registered by the configuration subsystems' own sources, with its function ids;
    // the page itself is made when it is first asked for.
    const std::vector<CConfigPageRegistry::Entry>& entries = CConfigPageRegistry::entries();
    for (size_t e = 0; e < entries.size(); ++e) {
        for (int id : entries[e].ids)
            m_pageEntries.insert(id, int(e));
    }

    addButtons();

    connect(m_pTree, &CDeviceTreeWidget::channelClicked, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(m_pTree, &CDeviceTreeWidget::channelClicked, m_pPanel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, this, &CDeviceConfigWidget::onBindDeviceChannel);
    connect(this, &CDeviceConfigWidget::bindDeviceChannel, m_pPanel, &CDeviceConfigPanel::onBindDeviceChannel);
    connect(m_pPanel, &CDeviceConfigPanel::functionSelected, this, &CDeviceConfigWidget::onFunctionSelected);
    connect(bridge, &CGlobalLogic::updateDeviceUpgradeProgress, m_pPanel,
            &CDeviceConfigPanel::onUpdateDeviceUpgradeProgress);
    connect(bridge, &CGlobalLogic::deviceConfigUpdated, this, &CDeviceConfigWidget::onDeviceConfigUpdate);
    connect(bridge, &CGlobalLogic::deviceConfigSaved, this, &CDeviceConfigWidget::onDeviceConfigSaved);
    connect(bridge, &CGlobalLogic::deviceConfigGetEncodeBitRateValue, this,
            &CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue);
    connect(bridge, &CGlobalLogic::getQualifiedRate, this, &CDeviceConfigWidget::onUpdateQualifiedRate);
    connect(bridge, &CGlobalLogic::updateDeviceDisconnectStatus, this,
            &CDeviceConfigWidget::onUpdateDeviceDisconnectStatus);
    connect(bridge, &CGlobalLogic::capturePictureByDeviceConfig, this,
            &CDeviceConfigWidget::onCapturePictureByDeviceConfig);

    qCDebug(lcConfig) << "CDeviceConfigWidget    end";
}

CDeviceConfigWidget::~CDeviceConfigWidget()
{
    // Buffers of unanswered reads stay with the library until it is shut down.
    if (m_pBridge && !m_pPending->requests.empty()) {
        std::shared_ptr<Pending> pending = m_pPending;
        QObject::connect(m_pBridge.data(), &QObject::destroyed, [pending] { pending->requests.clear(); });
    }
}

QWidget* CDeviceConfigWidget::page(int nFunctionId)
{
    if (QWidget* made = madePage(nFunctionId))
        return made;
    const int e = m_pageEntries.value(nFunctionId, -1);
    if (e < 0)
        return nullptr;
    const CConfigPageRegistry::Entry& entry = CConfigPageRegistry::entries()[size_t(e)];
    QWidget* made = entry.create(this);
    m_pStack->addWidget(made);
    for (int id : entry.ids)
        m_pages.insert(id, made);
    wirePage(made);
    return made;
}

void CDeviceConfigWidget::wirePage(QWidget* page)
{
    for (const auto& row : kPageRequests) {
        const QMetaMethod signal = member(page, row.signal);
        if (signal.isValid() && signal.methodType() == QMetaMethod::Signal)
            connect(page, signal, this, member(this, row.slot));
    }
    // A page base sends its saves through the connection it makes on show; other pages (tab
    // containers) hand theirs over here.
    if (!qobject_cast<CConfigPageBase*>(page)) {
        const QMetaMethod save = member(page, "saveConfig(int,char*,int)");
        if (save.isValid() && save.methodType() == QMetaMethod::Signal)
            connect(page, save, this, member(this, "onSaveDeviceConfig(int,char*,int)"));
    }
    for (const auto& row : kPageAnswers) {
        QMetaMethod target = member(page, row.member);
        if (!target.isValid() && row.altMember)
            target = member(page, row.altMember);
        if (target.isValid())
            connect(this, member(this, row.signal), page, target);
    }
}

void CDeviceConfigWidget::addButtons()
{
    for (const ButtonRow& row : kButtons) {
        // A function without a registered page gets no button.
        if (!hasPage(row.nId))
            continue;
        m_pPanel->appendButton(row.nGroup, tr(row.text), tr(row.whatsThis),
                               CFileIconEngine::icon(CStyleManager::styleDir() + QLatin1String(row.icon)), row.nId,
                               QLatin1String(row.name));
    }
}

int CDeviceConfigWidget::pendingRequestCount() const
{
    return int(m_pPending->requests.size());
}

void CDeviceConfigWidget::selectDevice(long lDeviceID)
{
    m_pTree->seleteDevice(lDeviceID);
}

bool CDeviceConfigWidget::isPageVisible(int nFunctionId) const
{
    // A page not made yet is not shown.
    QWidget* p = madePage(nFunctionId);
    return p && p->isVisible();
}

// ---- binding -------------------------------------------------------------------------------

void CDeviceConfigWidget::onBindDeviceChannel(long lDeviceID, int nChannel)
{
    if (lDeviceID != m_lCurDeviceID || nChannel != m_nCurChannel) {
        Tavu_DeviceInfo previous;
        const int previousType =
            CGlobalLogic::Instance()->getDeviceInfo(m_lCurDeviceID, &previous) > 0 ? previous.nDevType : 0;
        m_lCurDeviceID = lDeviceID;
        m_nCurChannel = nChannel;
        if (nChannel == -1) {
            onReturnMainPanel();
        } else {
            Tavu_DeviceInfo info;
            if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) <= 0 || !CDeviceConfigPanel::configurableVendor(info.nVendor)) {
                onReturnMainPanel();
            } else {
                if (info.nChannelNum + info.nExtChannelNum > 2 && nChannel >= 0)
                    onReturnMainPanel();
                const bool channelPages = isPageVisible(ConfigFunction_DigitalChannel)
                                          || isPageVisible(ConfigFunction_ChannelStatus)
                                          || isPageVisible(ConfigFunction_ChannelMode);
                if ((info.nDevType != previousType && channelPages) || isPageVisible(ConfigFunction_SnapConfig)
                    || isPageVisible(ConfigFunction_SnapSchedule)) {
                    onReturnMainPanel();
                } else {
                    m_pPanel->onBindDeviceChannel(lDeviceID, nChannel);
                    onUpdateCurrentConfigPage();
                }
            }
        }
    }
    m_lCurDeviceID = lDeviceID;
    m_nCurChannel = nChannel;
    emit deviceChanged(lDeviceID, nChannel);
}

void CDeviceConfigWidget::onChangeChannelUpdatePage(long lDeviceID, int nChannel)
{
    if (lDeviceID != m_lCurDeviceID || nChannel != m_nCurChannel) {
        m_lCurDeviceID = lDeviceID;
        m_nCurChannel = nChannel;
        Tavu_DeviceInfo info;
        if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0 && CDeviceConfigPanel::configurableVendor(info.nVendor)) {
            m_pPanel->onBindDeviceChannel(lDeviceID, nChannel);
            onUpdateCurrentConfigPage();
        }
    }
    m_lCurDeviceID = lDeviceID;
    m_nCurChannel = nChannel;
    emit deviceChanged(lDeviceID, nChannel);
}

void CDeviceConfigWidget::onUpdateDeviceDisconnectStatus(long lDeviceID, int nStatus)
{
    if (lDeviceID != m_lCurDeviceID)
        return;
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) != 0 && nStatus == 1)
        emit bindDeviceChannel(lDeviceID, m_nCurChannel);
    else
        emit bindDeviceChannel(0, 0);
}

// ---- page selection ------------------------------------------------------------------------

void CDeviceConfigWidget::onFunctionSelected(int nId)
{
    if (QWidget* p = page(nId))
        m_pStack->setCurrentWidget(p);
}

void CDeviceConfigWidget::onReturnMainPanel()
{
    m_pStack->setCurrentWidget(m_pPanel);
}

void CDeviceConfigWidget::showEvent(QShowEvent* event)
{
    onReturnMainPanel();
    CDropWidget::showEvent(event);
}

void CDeviceConfigWidget::onUpdateCurrentConfigPage()
{
    if (QWidget* current = m_pStack->currentWidget()) {
        current->hide();
        current->show();
    }
}

// ---- requests ------------------------------------------------------------------------------

bool CDeviceConfigWidget::deviceBound(const QString& strWhat)
{
    if (m_lCurDeviceID > 0)
        return true;
    FancyMessageBox::showMessage(strWhat + QLatin1Char(' ') + CGlobalLogic::parseError(Tavu_Result_DeviceNotExist));
    return false;
}

char* CDeviceConfigWidget::sendRequest(int nType, char* pTarget, int nLen)
{
    auto request = std::make_unique<Request>();
    request->lDeviceID = m_lCurDeviceID;
    request->nChannel = m_nCurChannel;
    request->nType = nType;
    request->pTarget = pTarget;
    request->nLen = nLen;
    request->buffer.reset(new char[size_t(nLen)]);
    // The record travels as the page holds it: some requests carry their parameters in it.
    std::memcpy(request->buffer.get(), pTarget, size_t(nLen));
    char* buffer = request->buffer.get();
    request->reads.reset(buffer);
    m_pPending->requests.push_back(std::move(request));
    return buffer;
}

std::unique_ptr<CDeviceConfigWidget::Request> CDeviceConfigWidget::takeRequest(const char* pData)
{
    if (!pData)
        return nullptr;
    auto& list = m_pPending->requests;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->buffer.get() == pData) {
            std::unique_ptr<Request> request = std::move(*it);
            list.erase(it);
            return request;
        }
    }
    return nullptr;
}

void CDeviceConfigWidget::onGetDeviceConfig(int nType, char* pConfig, int nLen)
{
    if (!pConfig || nLen <= 0)
        return;
    if (m_lCurDeviceID <= 0) {
        // Nothing to read from: the page is told instead of waiting. The function panel waits
        // quietly for the next binding.
        if (nType != Tavu_Cfg_Ability)
            emit notifyUpdateConfigResult(nType, Tavu_Result_DeviceNotExist);
        return;
    }
    Tavu_DeviceInfo info;
    const int found = CGlobalLogic::Instance()->getDeviceInfo(m_lCurDeviceID, &info);
    if (found < 0) {
        emit notifyUpdateConfigResult(nType, found);
        return;
    }
    int extra = -1;
    if (nType == Tavu_Cfg_AlarmInput) {
        if (info.nAlarmInNum != 0)
            extra = 0;
        else if (info.nExtChannelNum > 0 && m_nCurChannel >= info.nChannelNum)
            extra = 1;
    }
    char* buffer = sendRequest(nType, pConfig, nLen);
    const int result = CGlobalLogic::Instance()->getDeviceConfig(m_lCurDeviceID, m_nCurChannel, nType, buffer, nLen,
                                                                 extra);
    if (result == Tavu_Result_InvalidParam) {
        // Refused before it was queued: no answer will come.
        takeRequest(buffer);
        readFailed(m_lCurDeviceID, m_nCurChannel, nType, result);
    }
}

void CDeviceConfigWidget::onSaveDeviceConfig(int nType, char* pConfig, int nLen)
{
    if (m_lCurDeviceID <= 0 || !pConfig || nLen <= 0) {
        emit notifySaveConfigResult(nType, m_lCurDeviceID <= 0 ? Tavu_Result_DeviceNotExist
                                                               : Tavu_Result_InvalidParam);
        return;
    }
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lCurDeviceID, m_nCurChannel, nType, pConfig, nLen);
    // A refusal gets no answer: the page must not wait for one.
    if (CRightCheck::refused(result))
        emit saveRefused(pConfig);
    else if (result == Tavu_Result_InvalidParam)
        emit notifySaveConfigResult(nType, result);
}

void CDeviceConfigWidget::onClearPboneInfoNum(int nType, char* pConfig, int nLen)
{
    if (m_lCurDeviceID <= 0) {
        emit notifySaveConfigResult(nType, Tavu_Result_DeviceNotExist);
        emit updateNetPMSClearPhoneInfoNum(Tavu_Result_DeviceNotExist);
        return;
    }
    const int result = CGlobalLogic::Instance()->saveDeviceConfig(m_lCurDeviceID, m_nCurChannel, nType, pConfig, nLen);
    CRightCheck::refused(result);
}

void CDeviceConfigWidget::ongetCodeStearmValue(char* pConfig, int a, int b, int* pResult)
{
    if (!deviceBound(tr("Encode")))
        return;
    CGlobalLogic::Instance()->getCodeStreamValue(m_lCurDeviceID, m_nCurChannel, pConfig, a, b, pResult);
}

void CDeviceConfigWidget::ongetCodeStearmValueByFrameChanged(char* pConfig, int a, char* pOldConfig, int b,
                                                             int* pResult)
{
    if (!deviceBound(tr("Encode")))
        return;
    CGlobalLogic::Instance()->getCodeStreamValueByFrameChanged(m_lCurDeviceID, m_nCurChannel, pConfig, a, pOldConfig,
                                                               b, pResult);
}

void CDeviceConfigWidget::onSearchWifiDevices(char* pBuffer)
{
    if (!pBuffer || !deviceBound(tr("Wifi")))
        return;
    // The scan is answered like a read of type 22: into a buffer of the frame, copied to the page's
    // buffer when it passes the filters.
    const int nLen = expectedLength(Tavu_Cfg_NetWifiSearch);
    char* buffer = sendRequest(Tavu_Cfg_NetWifiSearch, pBuffer, nLen);
    if (CGlobalLogic::Instance()->searchWifiDevices(m_lCurDeviceID, m_nCurChannel, buffer) == Tavu_Result_InvalidParam)
        takeRequest(buffer);
}

void CDeviceConfigWidget::onStartUpgrade(char* pData, int nLen, int nMode)
{
    if (!deviceBound(tr("Upgrade")))
        return;
    CRightCheck::refused(CGlobalLogic::Instance()->startDeviceUpgrade(m_lCurDeviceID, pData, nLen, nMode));
}

void CDeviceConfigWidget::onGetCurrentDeviceID(long& out)
{
    out = m_lCurDeviceID;
}

void CDeviceConfigWidget::capture(int nRuleKind)
{
    const int before = m_nRulePicType;
    m_nRulePicType = nRuleKind;
    if (m_lCurDeviceID <= 0)
        return;
    const int result = CGlobalLogic::Instance()->captureByChannel(m_lCurDeviceID,
                                                                  m_nCurChannel < 0 ? 0 : m_nCurChannel, 0, 0);
    // Refused for a missing right: no picture comes, and one asked for before still goes where it
    // was meant to.
    if (CRightCheck::refused(result))
        m_nRulePicType = before;
}

void CDeviceConfigWidget::onCatchPicture()
{
    // A plain snapshot goes to the picture pages, whatever rule snapshot went unanswered before.
    capture(0);
}

void CDeviceConfigWidget::onCatchRulePicture(int nKind)
{
    capture(nKind);
}

void CDeviceConfigWidget::onPtzControllOrder(int nCommand, int nStartStop, int nWnd, int nValue, int nKind)
{
    // The order is for the camera being configured: the bound device and channel (the target a
    // page names is no play window of the live view). As in the live view, the speed goes as the
    // command's value and the preset as its action.
    Q_UNUSED(nWnd)
    if (m_lCurDeviceID <= 0)
        return;
    const int result = CGlobalLogic::Instance()->ptzAlarmControl(m_lCurDeviceID, m_nCurChannel < 0 ? 0 : m_nCurChannel,
                                                                 nCommand, nValue, nStartStop);
    // A camera that was not moved gives no new picture to ask for.
    if (CRightCheck::refused(result))
        return;
    onCatchRulePicture(nKind);
}

// ---- answers -------------------------------------------------------------------------------

void CDeviceConfigWidget::readFailed(long lDeviceID, int nChannel, int nType, int nResult)
{
    emit notifyUpdateConfigResult(nType, nResult);
    char empty[1] = {0};
    emit updateConfig(nType, lDeviceID, nChannel, empty, 0);
}

void CDeviceConfigWidget::onDeviceConfigUpdate(long lDeviceID, int nChannel, int nType, const char* pData, int nLen,
                                               int nResult)
{
    qCDebug(lcConfig) << "CDeviceConfigWidget----->>> before";
    // The request this answer fills, if the frame made it; its buffer is freed when this returns.
    const std::unique_ptr<Request> request = takeRequest(pData);
    // What the read showed is from now on the page record's last read: its saves are judged by it.
    if (request)
        CConfigSecrets::keepReads(pData, request->pTarget);

    if (lDeviceID <= 0 || lDeviceID != m_lCurDeviceID)
        return;
    const bool channelMatches = nChannel == m_nCurChannel || nType == Tavu_Cfg_RemoteChannelAbility
                                // the camera search asks for a digital channel of the whole device; the
                                // dialog that asked takes only answers in its own buffer
                                || nType == Tavu_Cfg_RemoteSearch
                                || nType == Tavu_Cfg_ExportIpcLog || nType == Tavu_Cfg_ExportConfig;
    if (!channelMatches)
        return;
    // An answer in a buffer of the frame belongs to the request made for that buffer alone.
    if (request && (request->lDeviceID != lDeviceID || request->nType != nType))
        return;

    // The data handed on: for a request of the frame, the page's own buffer once the answer is
    // copied into it; otherwise the library's data as it came.
    char* data = const_cast<char*>(pData);
    auto deliverToPage = [&](int nBytes) {
        if (request && request->pTarget && nBytes > 0) {
            std::memcpy(request->pTarget, request->buffer.get(), size_t(qMin(nBytes, request->nLen)));
            data = request->pTarget;
        }
    };

    switch (nType) {
    case Tavu_Cfg_NetDDNSStatus:
        deliverToPage(request ? request->nLen : 0);
        emit updateDDNSStatus(lDeviceID, nChannel, Tavu_Cfg_NetDDNSStatus, data, nResult);
        return;
    case Tavu_Cfg_ExportIpcLog:
        deliverToPage(request ? request->nLen : 0);
        emit updateDeviceExportIpcLog(lDeviceID, nChannel, Tavu_Cfg_ExportIpcLog, data, nResult);
        return;
    case Tavu_Cfg_ExportConfig:
        deliverToPage(request ? request->nLen : 0);
        emit updateDeviceExportConfig(lDeviceID, nChannel, Tavu_Cfg_ExportConfig, data, nResult);
        return;
    case Tavu_Cfg_ExportImportConfig:
        // An export by data the device refused brings no file, but the page that waits for it
        // hears the result in its block all the same.
        if (nResult <= 0) {
            emit updateDeviceExportConfig(lDeviceID, nChannel, Tavu_Cfg_ExportImportConfig, data, nResult);
            return;
        }
        break;
    default:
        break;
    }

    if (nResult <= 0 && !(nType == Tavu_Cfg_AlarmInput && nResult == Tavu_Result_InvalidParam)) {
        readFailed(lDeviceID, nChannel, nType, nResult);
        return;
    }
    // A read that brought no record, or a record of the wrong length, is a failed read.
    if (!pData) {
        readFailed(lDeviceID, nChannel, nType, Tavu_Result_Unknown);
        return;
    }
    if (nType == Tavu_Cfg_RemoteSearch) {
        deliverToPage(request ? request->nLen : 0);
        emit updateDigRemoteChannelSearchDevice(lDeviceID, nChannel, Tavu_Cfg_RemoteSearch, data, nResult,
                                                nLen);
        return;
    }
    const int expected = expectedLength(nType);
    if (nLen < 0 || (expected > 0 && nLen != expected) || (request && nLen != request->nLen)) {
        readFailed(lDeviceID, nChannel, nType, Tavu_Result_Unknown);
        return;
    }

    switch (nType) {
    case Tavu_Cfg_NetWifiSearch:
        deliverToPage(nLen);
        emit getSeviceWifiDevices(data);
        return;
    case Tavu_Cfg_UserInfo:
        deliverToPage(nLen);
        emit updateUserManagerInfo(lDeviceID, nChannel, Tavu_Cfg_UserInfo, data, nResult);
        return;
    case Tavu_Cfg_RemoteChannelAbility:
        deliverToPage(nLen);
        emit updateDigRemoteChannelConfig(lDeviceID, nChannel, Tavu_Cfg_RemoteChannelAbility, data, nResult);
        return;
    case Tavu_Cfg_ExportImportConfig:
        deliverToPage(nLen);
        emit updateDeviceExportConfig(lDeviceID, nChannel, Tavu_Cfg_ExportImportConfig, data, nResult);
        break;
    default:
        deliverToPage(nLen);
        break;
    }

    // Every page sees a copy of the record, valid during the call only.
    QByteArray copy(pData, nLen);
    emit updateConfig(nType, lDeviceID, nChannel, copy.data(), 1);
}

void CDeviceConfigWidget::onDeviceConfigSaved(long lDeviceID, int nChannel, int nType, int nResult)
{
    // The pages hear only results for the bound device: another device's result would enable a page
    // and show its toast. The restart question concerns the device that answered, so it is still asked
    // when the operator has bound another device since that save.
    const bool bPages = lDeviceID > 0 && lDeviceID == m_lCurDeviceID;
    if (bPages)
        emit notifySaveConfigResult(nType, nResult);

    if (nType == Tavu_Cfg_NetPMSClearPhone) {
        if (bPages)
            emit updateNetPMSClearPhoneInfoNum(nResult);
        return;
    }
    if (nType == Tavu_Cfg_CameraDebugText) {
        if (bPages && nResult > 0)
            FancyMessageBox::showMessage(tr("Send Success"));
        return;
    }
    if (nType == Tavu_Cfg_CameraDebugSave) {
        if (bPages && nResult > 0)
            FancyMessageBox::showMessage(tr("Save Success"));
        return;
    }
    if (nType == Tavu_Cfg_NetEmailTest) {
        if (bPages)
            emit updateNetEmailTestResult(lDeviceID, nChannel, nResult);
        return;
    }
    if (nType == Tavu_Cfg_NetFtpTest) {
        if (bPages)
            emit updateNetFtpTestResult(lDeviceID, nChannel, nResult);
        return;
    }
    if (bPages && nType >= Tavu_Cfg_UserOperationFirst && nType <= Tavu_Cfg_UserOperationLast)
        emit updateUserManagerResult(lDeviceID, nChannel, nType, nResult);
    if (nType == Tavu_Cfg_NetDDNSRegister) {
        if (bPages)
            emit updateDDNSStatus(lDeviceID, nChannel, Tavu_Cfg_NetDDNSRegister, nullptr, nResult);
        return;
    }
    if (nType == Tavu_Cfg_RemoteModifyIP) {
        // Every address change's result, also one for a device left since: the remote channel
        // dialog matches each to the change it answers, which a lost answer would shift.
        emit updateDigitalChannelModifyDeviceIP(lDeviceID, nChannel, Tavu_Cfg_RemoteModifyIP, nResult);
        return;
    }
    if (nType == Tavu_Cfg_ChannelTitle && nResult == -40) {
        if (bPages)
            FancyMessageBox::showMessage(tr("channel name is too long"));
        return;
    }
    if (nType == Tavu_Cfg_Storage) {
        if (bPages)
            emit updateSaveOpertionStorageInfoResult(lDeviceID, nChannel, Tavu_Cfg_Storage, nResult);
        return;
    }
    if (nType == Tavu_Cfg_ExportImportConfig || nType == Tavu_Cfg_ImportConfig) {
        if (bPages)
            emit updateDeviceImportConfigResult(lDeviceID, nChannel, nType, nResult);
        return;
    }
    if (nType == Tavu_Cfg_DigitalChannels && nResult > 0) {
        // The device list's status of that device's digital channels, not a page.
        CModelManager::Instance()->getDecoderStatusByDevice(lDeviceID);
        return;
    }
    if (nResult == Tavu_Result_NeedReboot) {
        const QString text = tr("Save Config") + CGlobalLogic::parseError(Tavu_Result_NeedReboot) + QLatin1Char(',')
                             + tr("Whether to restart immediately?");
        const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), text, tr("Yes"), tr("No"),
                                                 QString(), 0, -1);
        // The device whose save asked for it restarts, also when another one was bound meanwhile.
        if (answer == 0)
            CRightCheck::refused(CGlobalLogic::Instance()->rebootDevice(lDeviceID));
    }
}

void CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue(long lDeviceID, int nChannel, int nStream,
                                                              QByteArray values, int nCurrent)
{
    Q_UNUSED(nChannel)
    if (lDeviceID <= 0 || lDeviceID != m_lCurDeviceID)
        return;
    // The pages read six rates: an answer without them carries none.
    emit updateEncodeBitRateValue(nStream, values.size() >= kBitRateBytes ? values.data() : nullptr, nCurrent);
}

void CDeviceConfigWidget::onUpdateQualifiedRate(long lDeviceID, int nChannelID, int nStreamType,
                                                QByteArray qualifiedRate)
{
    Q_UNUSED(nChannelID)
    if (lDeviceID <= 0 || lDeviceID != m_lCurDeviceID)
        return;
    emit updateQualifiedRate(nStreamType, qualifiedRate.size() >= kBitRateBytes ? qualifiedRate.data() : nullptr);
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long lDeviceID, int nChannel, int nCode,
                                                         const QString& strPath)
{
    Q_UNUSED(nChannel)
    Q_UNUSED(nCode)
    if (lDeviceID <= 0 || lDeviceID != m_lCurDeviceID)
        return;
    if (m_nRulePicType != 0)
        emit updateRuleCapturePic(strPath, m_nRulePicType);
    else
        emit updateCapturePic(strPath);
    m_nRulePicType = 0;
}
