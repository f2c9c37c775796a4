#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include <QHash>
#include <QIcon>
#include <QString>

class CButtonPanel;

// The first page of the configuration frame: four titled groups of icon buttons, one button per
// configuration function. Binding the frame to a device or channel decides which buttons exist
// (from the device's record and its ability record), and a click asks the frame for the page of the
// function. The panel is a configuration page of type 0: its 229-byte record is the bound device's
// ability record, which every page reads through _commonInfo.pAbility. It is also the only writer
// of _commonInfo.
class CDeviceConfigPanel : public CConfigPageBase
{
    Q_OBJECT

public:
    // The button groups (the home page numbers its own groups below these).
    enum {
        PanelType_GeneralConfig = 3,
        PanelType_AlarmConfig = 4,
        PanelType_StorageConfig = 5,
        PanelType_SystemTool = 6,
    };
    static constexpr int kAbilityLength = 229;

    explicit CDeviceConfigPanel(QWidget* parent = nullptr);
    ~CDeviceConfigPanel() override;

    // Adds a button to a group; returns its id, or -1 when nType names no group.
    int appendButton(int nType, const QString& strText, const QString& strWhatsThis, QIcon icon, int nId,
                     const QString& strName);
    void setButtonHiden(int nType, int nId, bool bHide);

    // The group of a type (null for any other value), and whether a button is hidden (true when no
    // group has it).
    CButtonPanel* group(int nType) const;
    bool isButtonHidden(int nId) const;
    long lastBoundDevice() const { return m_lLastDeviceID; }

    // Whether ability byte n of a record is set (bit 0).
    static bool ability(const unsigned char* pAbility, int n);
    // Whether devices of this maker code can be configured remotely.
    static bool configurableVendor(int nVendor);

signals:
    void functionSelected(int nId);

public slots:
    void onBindDeviceChannel(long lDeviceID, int nChannel);
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onUpdateDeviceUpgradeProgress(long lDeviceID, long lUpgradeID, int nKind, int nProgress, int nState,
                                       int nResult);
    void updateButtonPanel();

private:
    struct Facts;
    void setButton(int nId, bool bShow);
    void bindingPass(const Facts& f);
    void answerPass(const Facts& f);
    void setGroupsEnabled(bool bEnabled);

    CButtonPanel* m_pGroups[4] = {nullptr, nullptr, nullptr, nullptr};
    QHash<int, int> m_buttonGroup; // button id -> group type
    long m_lLastDeviceID = 0;
};
