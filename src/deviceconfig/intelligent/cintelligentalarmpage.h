#pragma once

#include "deviceconfig/alarm/calarmlinkagepanel.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/crecordfields.h"

#include <QList>

class QCheckBox;

// What the intelligent alarm pages share: an "Enable" box that switches every other control (but
// the ones a page spares), and a linkage panel fed from the offer header at the head of their
// records (bytes 0 to 5 say which rows the device offers, then the two channel counts and the
// number of alarm outputs).
class CIntelligentAlarmPage : public CConfigPageBase
{
    Q_OBJECT

public:
    explicit CIntelligentAlarmPage(QWidget* parent = nullptr);

    // The panel policy of a record with the offer header, with the switches the device kind and its
    // ability record allow.
    template <typename Record>
    static CAlarmLinkagePanel::Policy offerPolicy(const Record* r)
    {
        CAlarmLinkagePanel::Policy p;
        p.nChannels = channelCount(r->nChannelCount1, r->nChannelCount2);
        p.nAlarmOuts = r->nAlarmOutCount;
        p.bRecord = CRecordFields::flag(r->bShowRecord);
        p.bSnapshot = CRecordFields::flag(r->bShowSnapshot);
        p.bPtz = CRecordFields::flag(r->bShowPtz);
        p.bFtp = CRecordFields::flag(r->bShowFtp);
        p.bWriteLog = CRecordFields::flag(r->bShowWriteLog);
        p.bPhoneReport = CRecordFields::flag(r->bShowPhoneReport);
        p.bBuzzer = !abilityFlag(Tavu_Ability_NoBuzzer);
        p.bShowMessage = _commonInfo.nDevType != Tavu_DevType_IPC;
        return p;
    }
    // The two channel counts of a header added, each cut to the 128 channels of a block.
    static int channelCount(int nCount1, int nCount2);
    // Bit 0 of a byte of the bound device's ability record; false without one.
    static bool abilityFlag(int nByte);

public slots:
    virtual void onEnableCheckStatusChanged(int nState);

protected:
    // The page's enable box and panel, the widgets that the enable box leaves as they are, and
    // those that stay usable after a failed read (a Cancel button); call once from the constructor
    // after the form.
    void setupIntelligentPage(QCheckBox* enable, CAlarmLinkagePanel* panel, const QList<QWidget*>& spared = {},
                              const QList<QWidget*>& keptOnFailure = {});
    // The start of an accepted answer: the inputs follow the read's success. The record is drawn
    // either way: after a failed read the buffer shows what it holds (the last record read, or
    // zeros) with the enable box disabled, and no save is sent.
    void beginLoad(int nResult);
    // Enable box from the record's flag, and the gating that follows it.
    void loadEnable(unsigned char byEnable);
    // Enables or disables every child widget but those given.
    void enableAllBut(bool bEnable, const QList<QWidget*>& keep);

    QCheckBox* m_pEnable = nullptr;
    CAlarmLinkagePanel* m_pLinkage = nullptr;
    QList<QWidget*> m_spared;
    QList<QWidget*> m_keptOnFailure;
};
