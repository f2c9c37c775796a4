#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace Ui {
class COtherToolFunctionConfig;
}

// The device's maintenance (configuration type 68): automatic reboot, deletion of old files and
// automatic upgrade; the firmware upgrade from a local file or the newest online version; the
// import and export of the device's configuration file and the export of camera log archives.
//
// Files move in blocks of their own: each import, export or camera-log request gets a block that
// the page owns until its answer came (answers are matched by that block). One transfer runs at a
// time; a transfer that gets no answer within the time-out, or whose device is no longer bound,
// is given up and its blocks kept aside until a late answer or the page's end frees them.
class COtherToolFunctionConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxFirmwarePath = 256, MaxFileData = 65536, TransferTimeoutMs = 60000 };

    explicit COtherToolFunctionConfig(QWidget* parent = nullptr);
    ~COtherToolFunctionConfig() override;

    // The online version's shown name: from the "V" of its first "_V" on, else the whole name.
    static QString onlineVersionText(const tagTavu_OnlineUpgradeInfo& info);
    // The button that installs the online version (shown only for a newer one).
    QAbstractButton* onlineUpgradeButton() const;
    // Whether a transfer is awaiting answers.
    bool transferRunning() const { return !m_pending.empty(); }

    // Reads at most MaxFileData bytes of a file opened read-only; false when it cannot be opened.
    static bool FileRead(const QString& strPath, char* pBuffer, int& nLength);
    // Writes a new file whole; false when it cannot be written.
    static bool FileWrite(const QString& strPath, const char* pData, int nLength);

signals:
    void startUpgrade(char* pData, int nLength, int nMode);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onAutoRebootDayChanged(int nIndex);
    void onAutoDeleteChanged(int nIndex);
    void onDaysAgoChanged(const QString& strText);
    void onBtnImportConfig();
    void onBtnExportConfig();
    void onUpdateExportDeviceConfig(long lDeviceID, int nChannel, int nType, char* pConfig, int nResult);
    void onUpdateExportIpcLog(long lDeviceID, int nChannel, int nType, char* pConfig, int nResult);
    void onUpdateDeviceImportConfigResult(long lDeviceID, int nChannel, int nType, int nResult);
    void onBtnLocalUpgradeBrowse();
    void onBtnLocalUpgradeUpgrade();
    void onBtnOnlineUpgradeUpgrade();
    void onBtnExportIpcLog();

private:
    struct Pending {
        int nType = 0;
        long lDeviceID = 0;
        int nChannel = 0;
        std::unique_ptr<tagTavu_ConfigFileBlock> block;
    };

    void limitUi();
    void onEnableAllControl(bool bEnable);
    void showOnlineState();
    bool byPath() const;
    bool askOverwrite(const QString& strPath);
    // A new zeroed block registered as awaiting its answer.
    tagTavu_ConfigFileBlock* newTransfer(int nType, long lDeviceID, int nChannel);
    // Takes the transfer a block belongs to; empty when it is none of the page's.
    Pending takeTransfer(const char* pBlock);
    // Gives up every transfer still awaited.
    void abandonTransfers(const QString& strWhy);
    bool startTransfer();
    // Looks at the immediate answer to a transfer's request: a refusal for a missing right (told to
    // the operator) ends the transfer, as no answer will come.
    void endIfRefused(tagTavu_ConfigFileBlock* pBlock, int nResult);
    // Frees a block once the answer that carried it has been handled everywhere (the frame still
    // reads an answer's data after the page's slot returned).
    void release(std::unique_ptr<tagTavu_ConfigFileBlock> block);
    void finishCameraLog();
    // Writes the file of a finished export by data; shows the outcome, a refusal's too.
    void writeExport(const Pending& done, int nResult);

    Ui::COtherToolFunctionConfig* ui;
    tagTavu_AutoMaintainConfig* m_pRecord = nullptr;
    std::array<char, sizeof(tagTavu_OnlineUpgradeInfo)> m_online{};
    QString m_strExportFolder;
    int m_nCameraLogPending = 0;
    int m_nCameraLogFailed = 0;
    std::map<const char*, Pending> m_pending;
    std::vector<std::unique_ptr<tagTavu_ConfigFileBlock>> m_abandoned;
    std::vector<std::unique_ptr<tagTavu_ConfigFileBlock>> m_released;
    QTimer* m_pTimeout = nullptr;
};
