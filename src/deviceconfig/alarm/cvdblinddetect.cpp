/*
 * Edits the camera masking record through the form and the linkage panel. onUpdateConfig copies
 * the record into the widgets, and onSaveConfig writes them back before trySaveConfig. The record
 * is set up in the constructor before the common page setup, and both directions use that one
 * buffer.
 */
#include "deviceconfig/alarm/cvdblinddetect.h"
#include "ui_cvdblinddetect.h"

#include "deviceconfig/alarm/cvideodetectconfig.h"
#include "widgets/cfixedsize.h"

namespace {

// Initialising this constant registers the tab with its container name, a number, a title, an
// ability and a factory. The title is only marked for translation here.
const bool cVDBlindDetectTab = CConfigTabContainer::registerTab("CVideoDetectConfig", 2,
                                                  QT_TRANSLATE_NOOP("CVideoDetectConfig", "Camera Masking"),
                                                  Tavu_Ability_BlindDetect,
                                                  [](QWidget* parent) { return new CVDBlindDetect(parent); });

} // namespace

CVDBlindDetect::CVDBlindDetect(QWidget* parent) : CAlarmPageBase(parent), ui(new Ui::CVDBlindDetect)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVDBlindDetect"));
    ui->setupUi(this);
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxCho}, 130, 22);
    ui->linkage->alignLabelColumn({ui->label_3});
    CFixedSize::size({ui->label}, 90, 22);
    CFixedSize::height({ui->checkBoxEnable}, 22);
    m_pRecord = initRecord<tagTavu_BlindDetectConfig>(Tavu_Cfg_BlindDetect);
    fillSensitivity(ui->comboBoxSensitivity);
    setupAlarmPage(ui->comboBoxCho, ui->checkBoxEnable, ui->linkage);
}

CVDBlindDetect::~CVDBlindDetect()
{
    delete ui;
}

void CVDBlindDetect::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    CAlarmLinkagePanel::Policy policy = headerPolicy(m_pRecord);
    beginLoad(nResult, policy.nChannels);
    // A level outside 1 to 6 shows no selection (and is saved as level 0).
    const int level = m_pRecord->nLevel;
    // Levels count from 1 and list positions from 0, so level 3 selects position 2.
    ui->comboBoxSensitivity->setCurrentIndex(level >= 1 && level <= 6 ? level - 1 : -1);
    policy.bStoreAsRead = true;
    ui->linkage->load(&m_pRecord->stLinkage, policy);
    loadEnable(m_pRecord->bEnable);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CVDBlindDetect::onSaveConfig()
{
    if (!beginSave())
        return;
    m_pRecord->bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    // Reverses the mapping used on load: position 2 is stored as level 3.
    m_pRecord->nLevel = ui->comboBoxSensitivity->currentIndex() + 1;
    // The panel writes its part into the record and can refuse, so it comes before the record is
    // sent.
    if (!ui->linkage->save())
        return; // a refused delay: what was written before it stays in the record, nothing is sent
    trySaveConfig();
}
