#pragma once

#include "TavuClient.h"

#include <QFrame>
#include <QModelIndex>

#include <memory>

namespace Ui {
class CAlarmLinkPanel;
}
class QTableWidget;

// The videos linked to one alarm type of one device channel: up to nine channels, each with a
// window, a PTZ preset and a stay time. The panel edits the arming record its owner hands it; the
// table is a working copy that reaches the record only through saveData(). Channels are added by a
// double click in the device tree beside the table.
class CAlarmLinkPanel : public QFrame
{
    Q_OBJECT

public:
    // Item data of the "Device" cell.
    enum Role {
        Role_Key = Qt::UserRole + 2,      // "device-channel"
        Role_DeviceID = Qt::UserRole + 25, // qlonglong
        Role_Channel = Qt::UserRole + 26,
    };
    static constexpr int kMaxLinks = 9;

    explicit CAlarmLinkPanel(QWidget* parent = nullptr);
    ~CAlarmLinkPanel() override;

    // Takes the record of a channel (kind 1 an alarm input, any other a video channel) and shows its
    // first alarm type. A null record detaches the panel: it then neither reads nor writes one.
    void setChannel(long lDeviceID, int nKind, int nChannel, Tavu_AlarmArmConfig* pConfig);
    // Writes the table into the block of the alarm type shown.
    void saveData();
    // Shows the links of the alarm type selected.
    void updateLinkinfo();
    void appandLinkChannel(Tavu_LinkVideoPolicy policy);

    Tavu_AlarmArmConfig* record() const { return m_pConfig; }
    int shownAlarmType() const { return m_nAlarmType; }
    QTableWidget* linkList() const;
    Ui::CAlarmLinkPanel* form() const { return m_ui.get(); }

signals:
    void configureChanged(int);

public slots:
    void changeAlarmTypeCmb(int nKind);
    void onPolicyAlarmType(int nIndex);
    void onTreeDoubleClicked(const QModelIndex& index);
    void onDeletePolicy();

private:
    std::unique_ptr<Ui::CAlarmLinkPanel> m_ui;
    Tavu_AlarmArmConfig* m_pConfig = nullptr;
    int m_nAlarmType = -1;
    long m_lDeviceID = 0;
    int m_nChannel = 0;
    // Set while setChannel refills the alarm-type choice, which must write into no record.
    bool m_bFilling = false;
};
