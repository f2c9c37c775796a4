/*
 * Edits a working copy of a video diagnosis rule. setGainDataValue copies the caller's rule into
 * m_rule and sets the widgets from it; OK writes the widgets back to m_rule and then signals. The
 * caller's own structure is not written here, so the result has to be fetched after the signal.
 * Loading and storing both walk the list from switches(), which ties a check box to its field.
 */
#include "deviceconfig/analysis/cregulationdiagnosis.h"
#include "ui_cregulationdiagnosis.h"

#include "widgets/cfixedsize.h"

#include <QVector>

#include <cstring>

CRegulationdiagnosis::CRegulationdiagnosis(QWidget* parent) : CBoxDialog(parent), ui(new Ui::CRegulationdiagnosis)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("BoxDialog_RegulationSettingDiagnosis"));
    setBandTitle(tr("Regulation diagnosis")); // the window title stays the form's
    setDraggable(false); // placed once, never moved by the mouse
    std::memset(&m_rule, 0, sizeof m_rule);
    // Items in the order of the levels 5, 4, 3.
    ui->comboBoxSensitivity->addItem(tr("hight"), 0);
    ui->comboBoxSensitivity->addItem(tr("mid"), 1);
    ui->comboBoxSensitivity->addItem(tr("lower"), 2);
    ui->pushButtonOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    limitUi();
    centreOnScreen();
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CRegulationdiagnosis::onbtnOK);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CRegulationdiagnosis::onbtnCancel);
}

CRegulationdiagnosis::~CRegulationdiagnosis()
{
    delete ui;
}

void CRegulationdiagnosis::limitUi()
{
    CFixedSize::size({ui->label, ui->comboBoxSensitivity}, 100, 22);
    CFixedSize::size({ui->pushButtonOK, ui->pushButtonCancel}, 75, 25);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({this}, 600, 400);
}

// A pair holds a check box and a pointer to the rule member it stands for. Adding a pair here
// covers both loading and storing.
QVector<CRegulationdiagnosis::Switch> CRegulationdiagnosis::switches() const
{
    return {{ui->checkBoxIntensity, &tagTavu_AVD_RULE_S::bIntensityAnomaly},
            {ui->checkBoxSharpness, &tagTavu_AVD_RULE_S::bSharpness},
            {ui->checkBoxNoise, &tagTavu_AVD_RULE_S::bNoise},
            {ui->checkBoxPartial, &tagTavu_AVD_RULE_S::bPartialColor},
            {ui->checkBoxScreen, &tagTavu_AVD_RULE_S::bScreenFreeze},
            {ui->checkBoxlack, &tagTavu_AVD_RULE_S::bSignalLack},
            {ui->checkBoxScene, &tagTavu_AVD_RULE_S::bSceneChange},
            {ui->checkBoxDisturbance, &tagTavu_AVD_RULE_S::bHumanDisturbance},
            {ui->checkBoxPTZ, &tagTavu_AVD_RULE_S::bPtzControl}};
}

// A null rule loads as all zeros: no switch is ticked and, as level 0 is out of range, no
// sensitivity is chosen.
void CRegulationdiagnosis::setGainDataValue(tagTavu_AVD_RULE_S* pRule, bool bFull)
{
    if (pRule)
        m_rule = *pRule;
    else
        std::memset(&m_rule, 0, sizeof m_rule);
    // The index runs against the level: 5 gives index 0, 4 gives 1 and 3 gives 2.
    const int level = m_rule.nSensitivity;
    // A level outside 3 to 5 shows no choice.
    ui->comboBoxSensitivity->setCurrentIndex(level >= 3 && level <= 5 ? 5 - level : -1);
    for (const Switch& s : switches()) {
        // Boxes about to be hidden are set too, because onbtnOK reads them all back whether
        // visible or not.
        s.box->setChecked(m_rule.*(s.field) != 0);
        if (s.box != ui->checkBoxScene)
            s.box->setVisible(bFull);
    }
}

void CRegulationdiagnosis::onbtnOK()
{
    // Without a choice the index is −1, which stores 6.
    m_rule.nSensitivity = 5 - ui->comboBoxSensitivity->currentIndex();
    for (const Switch& s : switches())
        m_rule.*(s.field) = s.box->isChecked() ? 1 : 0;
    accept();
    // Emitted once m_rule is complete, so a directly connected slot already reads the new values.
    emit getStrRuleAVD();
}

// m_rule is left as it was loaded, since edits reach it in onbtnOK and not while the user clicks.
void CRegulationdiagnosis::onbtnCancel()
{
    reject();
}
