#pragma once

#include "TavuClient.h"

#include <QWidget>

#include <memory>

class CAlarmLinkWidget;
class CDeviceTreeWidget;
class CTabWidget;
class QFrame;

// The client's reactions per alarm type of one device channel: a channel picker on the left and a
// tab per alarm type on the right. Picking a channel reads its AlarmSettings record into every tab;
// "Apply" on a tab writes that tab into the record and stores the whole record.
class CALarmSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CALarmSetWidget(QWidget* parent = nullptr);
    ~CALarmSetWidget() override;

    CDeviceTreeWidget* picker() const { return m_pTree; }
    QFrame* frame() const { return m_pFrame; }
    CTabWidget* tabs() const { return m_pTabs; }
    CAlarmLinkWidget* tabOfType(int nType) const;
    long deviceID() const { return m_lDeviceID; }
    int channel() const { return m_nChannel; }

public slots:
    void onClickedDeviceChannel(long lDeviceID, int nChannel);
    void onSaveAlarmUnit(int type);

private:
    CDeviceTreeWidget* m_pTree = nullptr;
    QFrame* m_pFrame = nullptr;
    CTabWidget* m_pTabs = nullptr;
    std::unique_ptr<AlarmSettings> m_pSettings;
    // Whether the record holds what the library returned for the picked channel.
    bool m_bLoaded = false;
    long m_lDeviceID = 0;
    int m_nChannel = -1;
};
