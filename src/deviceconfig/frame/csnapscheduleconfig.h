#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QTime>

class CChannelSelector;
class QButtonGroup;
class QStandardItemModel;
class QTimer;

namespace Ui {
class CSnapScheduleConfig;
}

// The timed snapshot page (configuration type 252): the snapshot plan of one channel of the bound
// device, by interval per destination (e-mail, FTP, picture storage) or at up to 256 times of day,
// and the device-wide "Breviary" switch. The record holds the plans of 64 channels; the page edits
// the block of the bound channel and sends the others back as received.
class CSnapScheduleConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxChannels = 64, MaxTimePoints = 256 };
    enum Column { ColumnNo, ColumnTime, ColumnEmail, ColumnFtp, ColumnStorage };

    explicit CSnapScheduleConfig(QWidget* parent = nullptr);
    ~CSnapScheduleConfig() override;

    Ui::CSnapScheduleConfig* form() const { return ui; }
    QStandardItemModel* model() const { return m_pModel; }
    const tagTavu_SnapSchedule* record() const { return m_pRecord; }
    int currentMode() const { return m_nMode; }
    int pageChannel() const { return m_nChannel; }

    // Mode group clicks: 0 interval, 1 uploading (times of day), 2 closed.
    void on_groupButton_clicked(int nId);
    static QTime getTimeFromString(const QString& strText);

public slots:
    void onSaveConfig() override;
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void on_checkBoxInEmail_stateChanged(int state);
    void on_checkBoxInFtp_stateChanged(int state);
    void on_checkBoxInStorage_stateChanged(int state);
    void onUpdateDateTime();
    void onChannelNoChanged(int nIndex);
    void on_btnAdd_clicked();
    void on_btnDelete_clicked();

private:
    void limitUi();
    void sortPointTime();
    void onEnableAllControl(bool bEnable);
    void appendPoint(int nNumber, const QString& strTime, bool bEmail, bool bFtp, bool bStorage);
    // Checks the form, writes the channel block and sends the record; false when nothing was sent.
    bool saveRecord();
    bool channelInRecord() const { return m_nChannel >= 0 && m_nChannel < MaxChannels; }

    Ui::CSnapScheduleConfig* ui;
    tagTavu_SnapSchedule* m_pRecord = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QTimer* m_pClock = nullptr;
    CChannelSelector* m_pChannels = nullptr;
    int m_nMode = 2;
    int m_nChannel = -1; // the channel whose block the page shows
};
