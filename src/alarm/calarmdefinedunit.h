#pragma once

#include "TavuClient.h"

#include <QFrame>

class CMyComboBox;
class QLabel;

// One arm switch of a channel row: the alarm's name and a "Disarm"/"Arm" choice bound to one entry
// of the row's arming record.
class CAlarmDefinedUnit : public QFrame
{
    Q_OBJECT

public:
    CAlarmDefinedUnit(int nType, QWidget* parent = nullptr);

    // The label of an arm type: 0 motion detection, 1 camera masking, 2 video loss, 3 alarm input.
    static QString convertTypeToString(int nType);

    // Binds the switch to an entry and shows its arm flag (bit 0 of its first byte).
    void setConfig(Tavu_ArmConfig* pConfig);
    void updateDefined(int nIndex);

    int armType() const { return m_nType; }
    QLabel* label() const { return m_pLabel; }
    CMyComboBox* comboBox() const { return m_pCombo; }

public slots:
    void onCmbCurrentChanged(int nIndex);

private:
    QLabel* m_pLabel = nullptr;
    CMyComboBox* m_pCombo = nullptr;
    Tavu_ArmConfig* m_pConfig = nullptr;
    int m_nType = 0;
};
