#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QVector>

class CRemoteChannelDlg;
class QStandardItemModel;

namespace Ui {
class CDigitalChannelConfig;
}

// The digital (IP) channels of a recorder (configuration type 63): per digital channel the enable
// switch, time sync, decoding priority, link mode with its tour time, and the list of up to 32
// remote source configurations, added and edited through the remote channel dialog. The whole
// device entry offers "All", whose head settings go to every digital channel on save.
class CDigitalChannelConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxChannels = 64, MaxConfigs = 32, TourTimeMin = 10, TourTimeMax = 600 };

    explicit CDigitalChannelConfig(QWidget* parent = nullptr);
    ~CDigitalChannelConfig() override;

    Ui::CDigitalChannelConfig* form() const { return ui; }
    QStandardItemModel* model() const { return m_pModel; }
    CRemoteChannelDlg* dialog() const { return m_pDialog; }
    const tagTavu_NetDecorderConfigAll_V3* record() const { return m_pRecord; }
    // Digital channels of the record, brought into 0..64.
    int channelCount() const;
    // The digital channel that Add, Edit and Delete work on: the shown one ("All": 0), -1 none.
    int editedChannel() const;
    // Texts of a device type in the list.
    static QString deviceTypeText(int nDevType);

signals:
    void updateDigRemoteChannelConfig(long lDeviceID, int nChannel, int nType, char* pData, int nResult);
    void updateDigRemoteChannelSearchDevice(long lDeviceID, int nChannel, int nType, char* pData, int nResult,
                                            int nLen);
    void updateDigitalChannelModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onChangedChannel(int nIndex);
    void onChangedMode(int nMode);
    void onSetBtnEnable(int nState);
    void onTourTimeChanged(const QString& strText);
    void onTourTimeEditingFinished();
    void onBtnAdd();
    void onBtnDelete();
    void onDoubleClickedRow(const QModelIndex& index);
    void onClickedRow(const QModelIndex& index);

private:
    void limitUi();
    tagTavu_DigitalChannelBlock& block(int c) { return m_pRecord->stChannel[c]; }
    // Entries in use of a channel: the packed ones before the first free entry.
    int usedConfigs(int c) const;
    void showNetConfigInfo(int c);
    void saveNetConfigInfo(int c);
    void saveNetConfig(int nMode);
    // Rebuilds the table rows of channel c and their check boxes for the shown link mode.
    void fillRows(int c);
    void setRow(int nRow, const tagTavu_NetDecorderConfigV3& cfg);
    // Returns whether a checked entry of device type 3 locked the time-sync list.
    bool applyChecks(int c, int nMode);
    void lockTimeList();
    void isShowTimeBox(int nShow);
    bool rowChecked(int nRow) const;
    // Opens the dialog for entry nRow of the edited channel (-1: a new one) and stores what it gives.
    void editConfig(int nRow);

    Ui::CDigitalChannelConfig* ui;
    tagTavu_NetDecorderConfigAll_V3* m_pRecord = nullptr;
    CRemoteChannelDlg* m_pDialog = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    bool m_bLoaded = false;
    int m_nShowLinkMode = 0;
    bool m_bTimeListLocked = false;
    bool m_bShownOnce = false;
    bool m_bTimeSyncReadOnly = false;
    bool m_bTimeSyncMode = false;
    bool m_bPriorityEdited = false; // the operator picked a decoding priority for the shown channel
    int m_nCurrentChannel = -1;      // shown digital channel, channelCount() for "All", -1 none
    long m_lDeviceID = 0;
    int m_nSelectedRow = -1;
    QVector<bool> m_marks; // single link: which row of the shown channel is the connected one
};
