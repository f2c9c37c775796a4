#pragma once

#include "widgets/cboxdialog.h"

#include "TavuClient.h"

#include <QVector>

class QCheckBox;

namespace Ui {
class CRegulationdiagnosis;
}

// The video diagnosis rule of a channel: a sensitivity and nine detection switches. The reduced
// form shows the sensitivity and scene change only; the other switches keep what the device sent.
// After OK (getStrRuleAVD) the caller takes what it keeps from workingRule().
class CRegulationdiagnosis : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CRegulationdiagnosis(QWidget* parent = nullptr);
    ~CRegulationdiagnosis() override;

    void setGainDataValue(tagTavu_AVD_RULE_S* pRule, bool bFull);
    const tagTavu_AVD_RULE_S& workingRule() const { return m_rule; }
    Ui::CRegulationdiagnosis* form() const { return ui; }

signals:
    void getStrRuleAVD();

public slots:
    void onbtnOK();
    void onbtnCancel();

private:
    void limitUi();
    struct Switch {
        QCheckBox* box;
        int tagTavu_AVD_RULE_S::*field;
    };
    QVector<Switch> switches() const;

    Ui::CRegulationdiagnosis* ui;
    tagTavu_AVD_RULE_S m_rule;
};
