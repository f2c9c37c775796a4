#pragma once

#include "deviceconfig/intelligent/cintelligentalarmpage.h"

namespace Ui {
class CFaceMotionDetectConfig;
}

// The face detection alarm of a recorder channel (configuration type 344, the frame's "Face
// Detect"): switch, week plan, a tour over chosen channels, one PTZ action per channel and the
// alarm switches. The alarm-output, record and snapshot parts of its linkage are not offered and go
// back as the device sent them.
class CFaceMotionDetectConfig : public CIntelligentAlarmPage
{
    Q_OBJECT

public:
    explicit CFaceMotionDetectConfig(QWidget* parent = nullptr);
    ~CFaceMotionDetectConfig() override;

    Ui::CFaceMotionDetectConfig* form() const { return ui; }

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult) override;
    void onSaveConfig() override;

private:
    Ui::CFaceMotionDetectConfig* ui;
    tagTavu_FaceMotionDetectCfg* m_pRecord = nullptr;
};
