#pragma once

#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/crecordfields.h"

class CChannelSelector;
class QCheckBox;
class QComboBox;

// What the video detection pages (motion, camera masking, video loss) share: a channel box with
// "ALL", an "Enable" box that switches every other control, and a linkage panel fed from the
// support bytes and counts at the head of their records.
class CAlarmPageBase : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CAlarmPageBase(QWidget* parent = nullptr);

    // The panel policy of a record with the common alarm header (support bytes 0 to 5, channel and
    // output counts), with the switches the device kind and its ability record allow.
    template <typename Record>
    static CAlarmLinkagePanel::Policy headerPolicy(const Record* r)
    {
        CAlarmLinkagePanel::Policy p;
        p.nChannels = CRecordFields::clampCount(r->nChannelNum, CAlarmLinkagePanel::MaxChannel)
                      + CRecordFields::clampCount(r->nExtraChannelNum, CAlarmLinkagePanel::MaxChannel);
        p.nAlarmOuts = r->nAlarmOutNum;
        p.bRecord = CRecordFields::flag(r->bRecordSupport);
        p.bSnapshot = CRecordFields::flag(r->bSnapshotSupport);
        p.bPtz = CRecordFields::flag(r->bPtzSupport);
        p.bFtp = CRecordFields::flag(r->bFtpSupport);
        p.bWriteLog = CRecordFields::flag(r->bWriteLogSupport);
        p.bPhoneReport = CRecordFields::flag(r->bPhoneReportSupport);
        p.bBuzzer = !abilityFlag(Tavu_Ability_NoBuzzer);
        p.bShowMessage = _commonInfo.nDevType != Tavu_DevType_IPC;
        return p;
    }
    // Bit 0 of a byte of the bound device's ability record; false without one.
    static bool abilityFlag(int nByte);

public slots:
    virtual void onEnableCheckStatusChanged(int nState);
    void onChannelNoChanged(int nIndex);

protected:
    // The page's channel box, enable box and panel; call once from the constructor after the form.
    void setupAlarmPage(QComboBox* channel, QCheckBox* enable, CAlarmLinkagePanel* panel);
    // The start of an accepted answer: the channel box lists the nChannels channels the record
    // counts and selects the bound one, the inputs follow the read's success. The record is drawn
    // either way: after a failed read the buffer shows what it holds (the last record read, or
    // zeros), with the enable box disabled, and no save is sent. A page's Cancel button (kept)
    // stays usable whatever the read gave.
    void beginLoad(int nResult, int nChannels, QWidget* kept = nullptr);
    // Enable box from the record's flag, and the gating that follows it.
    void loadEnable(unsigned char byEnable);
    // Sensitivity items "Lowest" to "Highest" for levels 1 to 6.
    static void fillSensitivity(QComboBox* box);

    CChannelSelector* m_pChannels = nullptr;
    QComboBox* m_pChannelBox = nullptr;
    QCheckBox* m_pEnable = nullptr;
    CAlarmLinkagePanel* m_pLinkage = nullptr;
};
