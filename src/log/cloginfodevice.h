#pragma once

#include "TavuClient.h"
#include "core/tavumetatypes.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class CLogStorage;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QStandardItemModel;
class QTableView;
class QToolButton;

// The "Device" tab of the log page: the log that a device keeps, asked from the device a page at a
// time through the library, exported whole into a GBK CSV file and cleared after a confirmation;
// on devices that allow it, "Set" opens the device's log storage settings. The log page fills the
// device combo with the online devices and announces each refill (onUpdateDevicesInfo).
class CLogInfoDevice : public QWidget
{
    Q_OBJECT
public:
    enum { ColumnCount = 5 };

    explicit CLogInfoDevice(QWidget* parent = nullptr);
    ~CLogInfoDevice() override;

    // Converts one record's main type, sub type and content into m_strType, m_strSubType and
    // m_strRemark (GUI thread).
    void getStrType(int nMainType, int nSubType, QString strContent);

    QComboBox* deviceCombo() const { return m_pDeviceCombo; }
    QComboBox* typeCombo() const { return m_pTypeCombo; }
    QDateTimeEdit* beginEdit() const { return m_pBeginEdit; }
    QDateTimeEdit* endEdit() const { return m_pEndEdit; }
    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    QToolButton* searchButton() const { return m_pSearchBtn; }
    QToolButton* clearButton() const { return m_pClearBtn; }
    QToolButton* setButton() const { return m_pSetBtn; }
    QToolButton* exportButton() const { return m_pExportBtn; }
    QToolButton* previousButton() const { return m_pPreviousBtn; }
    QToolButton* nextButton() const { return m_pNextBtn; }
    CLogStorage* storageDialog() const { return m_pStorageDlg; }
    long currentDeviceId() const { return m_lCurrentDevice; }
    // The file of the export started last.
    QString exportPath() const { return m_strExportPath; }
    // Shown while an export runs: the records written so far.
    QLabel* exportState() const { return m_pExportState; }

    QString m_strType;
    QString m_strSubType;
    QString m_strRemark;

public slots:
    void onSearchDeviceLogInfo();
    void onExportDeiceLogInfo();
    void onDeviceLogInfoSearch(Tavu_LogInfo info, int nFlag);
    void onSetBtnState(long lDeviceID, int nPrevious, int nNext);
    void onCurrenIndexDeviceName(int index);
    void onCurrenIndexType(int index);
    void onDateTimeChangedEnd(const QDateTime& dateTime);
    void onDateTimeChangedBegin(const QDateTime& dateTime);
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    void onUpdateDevicesInfo(int nFlag);
    void onClearDevLog();
    void onGetDevLogFunction();
    void onGetDevLogConfig();
    void onDeviceConfigUpdate(long lDeviceID, int nChannel, int nType, const char* pData, int nSize, int nResult);
    void onDeviceConfigSaved(long lDeviceID, int nChannel, int nType, int nResult);
    void onExportResult(int nCode, const QString& strError, const QString& strPath);
    void onExportProgress(int nCount);

public:
    void onClearLogInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The name under which the library knows the current device: its name now, read by its id.
    QString currentDeviceName() const;
    // True when another device in the list carries the same name as the current one.
    bool currentNameAmbiguous() const;
    void storeLastQuery();
    void filtersChanged();
    void setPaging(bool bPrevious, bool bNext);
    void queryPage(int nPage);
    void reportCall(int nResult);

    QTableView* m_pTable = nullptr;
    QDateTimeEdit* m_pBeginEdit = nullptr;
    QDateTimeEdit* m_pEndEdit = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QComboBox* m_pDeviceCombo = nullptr;
    QToolButton* m_pPreviousBtn = nullptr;
    QToolButton* m_pNextBtn = nullptr;
    int m_nLastType = -1;
    int m_nLastDevice = -1;
    QDateTime m_lastBegin;
    QDateTime m_lastEnd;
    bool m_bPrevious = false;
    bool m_bNext = false;
    QString m_strExportName;
    QString m_strExportPath;
    QStandardItemModel* m_pModel = nullptr;
    QToolButton* m_pSearchBtn = nullptr;
    QToolButton* m_pExportBtn = nullptr;
    QLabel* m_pExportState = nullptr;
    int m_nRunningExports = 0;
    QToolButton* m_pClearBtn = nullptr;
    QToolButton* m_pSetBtn = nullptr;
    Tavu_LogStorage m_storage{0, 0};
    tagTavu_DeviceAbility m_ability{};
    CLogStorage* m_pStorageDlg = nullptr;
    long m_lCurrentDevice = -1;
    bool m_bDeviceSettled = true;
};
