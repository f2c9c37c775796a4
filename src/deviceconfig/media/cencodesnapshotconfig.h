#pragma once

#include "deviceconfig/frame/cconfigpagebase.h"

#include "TavuClient.h"

#include <QVector>

class QComboBox;

namespace Ui {
class CEncodeSnapShotConfig;
}

// The snapshot encoding page (configuration type 43, the stream encoding layout): resolution,
// quality and interval of the snapshots of the bound channel. A channel without settings of its own
// shows and edits the first channel's entry. Only those three fields of the entry shown are
// written; every other byte goes back as the device sent it. The encode container makes the page
// and relays its save to the frame, but offers only its stream encoding tab: nothing shows it.
class CEncodeSnapShotConfig : public CConfigPageBase
{
    Q_OBJECT

public:
    enum { MaxSnapPixels = 2073600 }; // 1080P: snapshots are never larger

    explicit CEncodeSnapShotConfig(QWidget* parent = nullptr);
    ~CEncodeSnapShotConfig() override;

    Ui::CEncodeSnapShotConfig* form() const { return ui; }
    tagTavu_EncodeConfigAll* record() const { return m_pRecord; }

    // Resolution rows offered, in order: allowed by the mask, no larger than the main stream's row
    // nMainResolution and no larger than 1080P, for a video standard (0: the 576-line counts).
    static QVector<int> offeredResolutions(unsigned int dwMask, int nMainResolution, int nStandard);
    // The interval list of a device type: (text, stored code); a negative code is seconds per
    // picture, a positive one pictures per second.
    static QVector<QPair<QString, int>> intervals(int nDevType);

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    void onEnableAllControl(bool bEnable);
    int channelIndex() const; // the bound channel (0 for the device), -1 beyond the record's entries

    Ui::CEncodeSnapShotConfig* ui;
    tagTavu_EncodeConfigAll* m_pRecord = nullptr;
    int m_nEntry = -1; // the encode entry the form shows and saves into
};
