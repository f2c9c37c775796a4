#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QMap>
#include <QStringList>

class CChnDAModeWnd;
class QButtonGroup;
class QGridLayout;
class QModelIndex;
class QStandardItemModel;

namespace Ui {
class CChannelModeConfig;
}

// The channel mode page of hybrid recorders (configuration type 71): the device's channel modes
// (mixes of analog and digital channels per resolution) as a table with the mode in force checked,
// the playback channel counts of the chosen mode and, for devices with the custom-module ability,
// a module of 1 to 64 channels laid out as tiles whose analog block at the start and digital block
// after it the operator moves one border channel at a time.
class CChannelModeConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxModes = 32, MaxModuleChannels = 64 };

    explicit CChannelModeConfig(QWidget* parent = nullptr);
    ~CChannelModeConfig() override;

    Ui::CChannelModeConfig* form() const { return ui; }
    const tagTavu_ChannelModeInfo* record() const { return m_pConfig; }
    QStandardItemModel* model() const { return m_pModel; }
    QButtonGroup* sizeButtons() const { return m_pButtonGroup; }
    QGridLayout* moduleLayout() const { return m_pModuleLayout; }
    CChnDAModeWnd* tile(int nChannel) const { return m_mapChnWnd.value(nChannel, nullptr); }
    int tileCount() const { return m_mapChnWnd.size(); }
    int selectedMode() const { return m_nSelMode; }
    int moduleSize() const { return m_nModuleNum; }
    int analogCount() const { return m_nAnalogNum; }
    const QStringList& headerLabels() const { return m_listHeader; }

    // Places tiles 1 to n on the module grid.
    void updateLayout(int n);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;
    void onClickedDevicesTable(const QModelIndex& index);
    void onCheckBoxCustomClicked();
    void onButtonGroupClicked(int id);
    void SetChannelMode(int nChnNum);
    void RefushAllChannelMode();
    void RefushChannelMode(int nChm);
    // Whether the tile of a channel (1 up) may switch now: only the border between the analog
    // block and the digital block moves, and only while the target kind has room.
    bool CheckChannelModule(int nChannel);
    void onUpdateChannelMode(int nId);
    void ChangeChannelMode(int nChm);

private:
    void limitUi();
    void setTableViewInfo();
    void showPlaybackInfo(int nMode);
    void CustomInit();
    void SetChannelView(int nMode);
    void onEnableAllControl(bool bEnable);
    void setModuleVisible(bool bVisible);
    void uncheckSizeButtons();
    CChnDAModeWnd* addTile(int nChannel);

    bool customAbility() const;
    int modeCount() const;   // listed modes, cut to the table
    // The module rules of the selected mode, or null when it has none.
    const tagTavu_ChannelModuleItem* selectedModule() const;

    Ui::CChannelModeConfig* ui;
    tagTavu_ChannelModeInfo* m_pConfig = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QStringList m_listHeader;
    int m_nSelMode = -1;
    QButtonGroup* m_pButtonGroup = nullptr;
    bool m_bHasModule = false;
    int m_nModuleNum = 0;
    int m_nAnalogNum = 0;
    QGridLayout* m_pModuleLayout = nullptr;
    QMap<int, CChnDAModeWnd*> m_mapChnWnd;
};
