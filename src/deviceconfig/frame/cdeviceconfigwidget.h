#pragma once

#include "core/cconfigreads.h"
#include "widgets/cdropwidget.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CDeviceConfigPanel;
class CDeviceTreeWidget;
class CGlobalLogic;
class QHBoxLayout;
class QStackedLayout;

// The configuration functions of the function panel (ids of its buttons and pages).
enum ConfigFunction {
    ConfigFunction_Network = 17,
    ConfigFunction_EncodeConfig = 18,
    ConfigFunction_PTZConfig = 19,
    ConfigFunction_CameraParam = 20,
    ConfigFunction_UARTConfig = 21,
    ConfigFunction_Abnormality = 22,
    ConfigFunction_VideoDetect = 23,
    ConfigFunction_VideoAnalysis = 24,
    ConfigFunction_FaceDetect = 25,
    ConfigFunction_LicensePlateDetect = 26,
    ConfigFunction_AlarmInput = 27,
    ConfigFunction_AlarmOutput = 28,
    ConfigFunction_IntelligentAlarm = 29,
    ConfigFunction_DiskManager = 30,
    ConfigFunction_RecordConfig = 31,
    ConfigFunction_SnapConfig = 32,
    ConfigFunction_SystemConfig = 33,
    ConfigFunction_VersionInfo = 34,
    ConfigFunction_UserManager = 36,
    ConfigFunction_Default = 37,
    ConfigFunction_More = 38,
    ConfigFunction_DigitalChannel = 40,
    ConfigFunction_ChannelMode = 41,
    ConfigFunction_ChannelStatus = 42,
    ConfigFunction_AIBox = 43,
    ConfigFunction_Overlay = 44,
    ConfigFunction_SmartAlert = 52,
    ConfigFunction_SnapSchedule = 53,
    ConfigFunction_HumanDetect = 55,
};

// The device configuration page (function 13): a device tree on the left; on the right a stack
// with the function panel and one instance of every configuration page, made the first time it is
// asked for (its function selected, or page() called), so that the frame opens quickly. Picking a device or
// channel in the tree binds the frame to it; the panel's buttons select a page, and each page reads
// and writes its record of the bound device and channel through the frame.
//
// The frame is the single road between the pages and the device library. For every read it hands
// the library a buffer of its own (a copy of the page's record, so that request fields travel) and
// copies the answer into the page's record on the GUI thread only when the answer passes the
// filters: the bound device and channel, the type and buffer of the request and the record length
// of the type. An answer for a device bound before changes nothing. A failed read, an answer of the
// wrong length or without data is told to the pages as a read failure.
class CDeviceConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CDeviceConfigWidget(QWidget* parent = nullptr);
    ~CDeviceConfigWidget() override;

    // Registers the frame as the page of function 13 with the function page registry.
    static void registerFunctionPage();
    // The skin pictures of the panel's tiles (normal, pressed, disabled), which the tiles' style
    // sheets load when the frame is made; the started client loads them while idle, so that the
    // first open finds them decoded.
    static QStringList tilePicturePaths();

    // The fixed record length of a configuration type that a read answer must have; 0 when the
    // type is passed on without a length check.
    static int expectedLength(int nType);

    void selectDevice(long lDeviceID);

    long currentDeviceID() const { return m_lCurDeviceID; }
    int currentChannel() const { return m_nCurChannel; }
    CDeviceConfigPanel* panel() const { return m_pPanel; }
    CDeviceTreeWidget* deviceTree() const { return m_pTree; }
    QStackedLayout* pageStack() const { return m_pStack; }
    // The page shown for a function id, made (and wired to the frame) when it does not exist yet;
    // null when no page is registered for the id.
    QWidget* page(int nFunctionId);
    // Whether a page is registered for the function id (its button is offered).
    bool hasPage(int nFunctionId) const { return m_pageEntries.contains(nFunctionId); }
    // The page of a function id if it has been made, else null.
    QWidget* madePage(int nFunctionId) const { return m_pages.value(nFunctionId).data(); }
    // Read requests whose answer has not arrived yet.
    int pendingRequestCount() const;

signals:
    void updateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult);
    void updateEncodeBitRateValue(int nStream, char* pValues, int nCurrent);
    void updateQualifiedRate(int nStreamType, char* pQualifiedRate);
    void notifySaveConfigResult(int nType, int nResult);
    void notifyUpdateConfigResult(int nType, int nResult);
    void getSeviceWifiDevices(char* pData);
    void updateCapturePic(QString strPath);
    void updateRuleCapturePic(QString strPath, int nKind);
    void updateNetPMSClearPhoneInfoNum(int nResult);
    void updateUserManagerResult(long lDeviceID, int nChannel, int nType, int nResult);
    void updateUserManagerInfo(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    void updateNetEmailTestResult(long lDeviceID, int nChannel, int nResult);
    void updateNetFtpTestResult(long lDeviceID, int nChannel, int nResult);
    void deviceChanged(long lDeviceID, int nChannel);
    void updateDigRemoteChannelConfig(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    void updateDigRemoteChannelSearchDevice(long lDeviceID, int nChannel, int nType, char* pData, int nResult,
                                            int nLen);
    void updateDigitalChannelModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult);
    void updateDeviceExportConfig(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    void updateDeviceExportIpcLog(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    void updateDeviceImportConfigResult(long lDeviceID, int nChannel, int nType, int nResult);
    void updateSaveOpertionStorageInfoResult(long lDeviceID, int nChannel, int nType, int nResult);
    void bindDeviceChannel(long lDeviceID, int nChannel);
    void updateDDNSStatus(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    // The bridge refused a page's save for a missing right of the client user: nothing was sent and
    // no result will come. The operator has been told; the page whose buffer it was takes itself
    // back from waiting.
    void saveRefused(const char* pConfig);

public slots:
    void onFunctionSelected(int nId);
    void onReturnMainPanel();
    void onGetDeviceConfig(int nType, char* pConfig, int nLen);
    void onSaveDeviceConfig(int nType, char* pConfig, int nLen);
    void onDeviceConfigUpdate(long lDeviceID, int nChannel, int nType, const char* pData, int nLen, int nResult);
    void onDeviceConfigSaved(long lDeviceID, int nChannel, int nType, int nResult);
    void onBindDeviceChannel(long lDeviceID, int nChannel);
    void onChangeChannelUpdatePage(long lDeviceID, int nChannel);
    void onDeviceConfigGetEncodeBitRateValue(long lDeviceID, int nChannel, int nStream, QByteArray values,
                                             int nCurrent);
    void onUpdateQualifiedRate(long lDeviceID, int nChannelID, int nStreamType, QByteArray qualifiedRate);
    void onUpdateCurrentConfigPage();
    void ongetCodeStearmValue(char* pConfig, int a, int b, int* pResult);
    void ongetCodeStearmValueByFrameChanged(char* pConfig, int a, char* pOldConfig, int b, int* pResult);
    void onSearchWifiDevices(char* pBuffer);
    void onClearPboneInfoNum(int nType, char* pConfig, int nLen);
    void onPtzControllOrder(int nCommand, int nStartStop, int nWnd, int nValue, int nKind);
    void onCatchRulePicture(int nKind);
    void onCatchPicture();
    void onCapturePictureByDeviceConfig(long lDeviceID, int nChannel, int nCode, const QString& strPath);
    void onGetCurrentDeviceID(long& out);
    void onStartUpgrade(char* pData, int nLen, int nMode);
    void onUpdateDeviceDisconnectStatus(long lDeviceID, int nStatus);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A request the library answers into a buffer the frame owns.
    struct Request {
        long lDeviceID = 0;
        int nChannel = 0;
        int nType = 0;
        char* pTarget = nullptr; // the page's buffer the answer is copied into
        int nLen = 0;
        std::unique_ptr<char[]> buffer;
        // What the buffer's read showed, until it is handed on to the page's record, goes with
        // the buffer: answered, refused or never answered.
        CConfigReads reads;
    };
    struct Pending;

    void wirePage(QWidget* page);
    void addButtons();
    char* sendRequest(int nType, char* pTarget, int nLen);
    std::unique_ptr<Request> takeRequest(const char* pData);
    void readFailed(long lDeviceID, int nChannel, int nType, int nResult);
    bool deviceBound(const QString& strWhat);
    bool isPageVisible(int nFunctionId) const;
    // A snapshot of the bound channel for the picture pages (nRuleKind 0) or for a rule of that kind.
    void capture(int nRuleKind);

    QHBoxLayout* m_pLayout = nullptr;
    CDeviceTreeWidget* m_pTree = nullptr;
    QStackedLayout* m_pStack = nullptr;
    CDeviceConfigPanel* m_pPanel = nullptr;
    QMap<int, QPointer<QWidget>> m_pages;
    QMap<int, int> m_pageEntries; // function id -> index of its page in the registry
    long m_lCurDeviceID = 0;
    int m_nCurChannel = 0;
    int m_nRulePicType = 0;
    // Held apart from the frame: buffers the library still writes into outlive the frame until the
    // library is shut down.
    std::shared_ptr<Pending> m_pPending;
    QPointer<CGlobalLogic> m_pBridge;
};
