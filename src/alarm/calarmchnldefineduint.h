#pragma once

#include "TavuClient.h"
#include "widgets/cdrawerboxitem.h"

#include <QMap>

class CAlarmDefinedUnit;

// One row of the arming list: a video channel (kind 0) or an alarm input (kind 1) of a device, with
// its arming record read when the row is built and an arm switch per alarm of the row.
class CAlarmChnlDefinedUint : public CDrawerBoxItem
{
    Q_OBJECT

public:
    CAlarmChnlDefinedUint(long lDeviceID, int nKind, int nChannel);

    // Writes the record to the device; true when the library accepted it.
    bool saveConfig();
    Tavu_AlarmArmConfig* getAlarmArmConfig() { return &m_config; }

    long deviceID() const { return m_lDeviceID; }
    int kind() const { return m_nKind; }
    int channel() const { return m_nChannel; }
    // Whether the record was read from the device; a row that could not be read is never written.
    bool isLoaded() const { return m_bLoaded; }
    QString title() const { return m_strTitle; }
    CAlarmDefinedUnit* unit(int nEntry) const { return m_units.value(nEntry); }
    int unitCount() const { return m_units.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMap<int, CAlarmDefinedUnit*> m_units;
    long m_lDeviceID = 0;
    int m_nKind = 0;
    int m_nChannel = 0;
    Tavu_AlarmArmConfig m_config;
    bool m_bLoaded = false;
    QString m_strTitle;
};
