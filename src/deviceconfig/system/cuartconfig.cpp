/*
 * Shows and edits a device's serial port settings through one record, m_pRecord. An accepted
 * answer is loaded from the record into the boxes, and saving copies the boxes back before
 * trySaveConfig is called. CSerialLineBoxes handles the four line settings, while its static
 * helpers handle the function name.
 */
#include "deviceconfig/system/cuartconfig.h"
#include "ui_cuartconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/system/cseriallineboxes.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

namespace {

// Registers the page's factory during static initialisation; the flag itself is not read here.
const bool cSerialLineBoxesRegistered = CConfigPageRegistry::add({ConfigFunction_UARTConfig},
                                                 [](QWidget* parent) { return new cuartconfig(parent); });

} // namespace

cuartconfig::cuartconfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::cuartconfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_cuartconfig"));
    m_pRecord = initRecord<tagTavu_UartConfig>(Tavu_Cfg_UART);
    ui->setupUi(this);
    limitUi();
    // Must follow setupUi, which creates the four boxes handed over here. They are filled once,
    // before an answer can select a value in them.
    m_pLine = std::make_unique<CSerialLineBoxes>(ui->comboBoxBaud, ui->comboBoxDataBits, ui->comboBoxStopBits,
                                                 ui->comboBoxParity);
    m_pLine->fill();
    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
}

// The form object has no QObject parent and is deleted by hand. m_pLine is released after this
// body but before the base class destroys the child widgets it was given.
cuartconfig::~cuartconfig()
{
    delete ui;
}

void cuartconfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 20, 10, 10, 10);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->comboBoxFunction, ui->comboBoxBaud, ui->comboBoxDataBits, ui->comboBoxStopBits,
                      ui->comboBoxParity},
                     100, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

void cuartconfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

void cuartconfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update UartConfig";
    onEnableAllControl(nResult != 0);
    // The offered names and the current one both come from the record; pConfig is not read here.
    CSerialLineBoxes::loadNames(ui->comboBoxFunction, m_pRecord->szFunctionName, m_pRecord->nFunctionNum,
                                m_pRecord->szFunction, -1);
    m_pLine->load(m_pRecord->nBaudRate, m_pRecord->nDataBits, m_pRecord->nStopBits, m_pRecord->nParity);
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void cuartconfig::onSaveConfig()
{
    // A disabled page, or one without a loaded configuration, must not write its box contents over
    // the record. trySaveConfig is still called in that case.
    if (isEnabled() && isConfigLoaded()) {
        // The device gets back its own bytes of the chosen name; with no choice its first name.
        CSerialLineBoxes::saveName(ui->comboBoxFunction, m_pRecord->szFunctionName, m_pRecord->szFunction);
        m_pLine->save(&m_pRecord->nBaudRate, &m_pRecord->nDataBits, &m_pRecord->nStopBits, &m_pRecord->nParity);
    }
    trySaveConfig();
}
