#include "deviceconfig/intelligent/ccarparkingconfig.h"
#include "ui_ccarparkingconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/intelligent/cdistrictsetdisplay.h"
#include "deviceconfig/plate/cplateprefixtable.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>

#include <algorithm>

namespace {

const bool cCarParkingConfigRegistered = CConfigPageRegistry::add({ConfigFunction_LicensePlateDetect},
                                                 [](QWidget* parent) { return new CCarParkingConfig(parent); });

// The province list: nationwide, the provinces the plate dialogs offer (by their short names, in
// the order of the plate prefix table), then police, Hong Kong, Macao and learner plates.
const char* const kParkingNationwide = "\u5168\u56fd";
const char* const kParkingSpecialPrefixes[] = {"\u8b66", "\u6e2f", "\u6fb3", "\u5b66"};

} // namespace

CCarParkingConfig::CCarParkingConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CCarParkingConfig)
{
    Q_UNUSED(cCarParkingConfigRegistered)
    setObjectName(QStringLiteral("DeviceConfig_PARKING_LOT_DETECT"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_ParkingLotDetectCfg>(Tavu_Cfg_CarParking);
    // A window of its own, owned by the page.
    m_pEditor = new CDistrictSetDisplay;
    ui->comboBoxProvince->addItem(QString::fromUtf8(kParkingNationwide));
    for (int code = Province_First; code <= Province_LastOffered; ++code)
        ui->comboBoxProvince->addItem(QString::fromUtf8(CPlatePrefixTable::shortName(code)));
    for (const char* prefix : kParkingSpecialPrefixes)
        ui->comboBoxProvince->addItem(QString::fromUtf8(prefix));
    for (char c = 'A'; c <= 'Z'; ++c)
        ui->comboBoxCity->addItem(QString(QLatin1Char(c)));
    ui->comboBoxCity->setEnabled(false);
    ui->btnSet->setObjectName(QStringLiteral("CommonToolButton"));
    wireButtons(ui->btnApply, ui->btnOK, ui->btnCancel);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CCarParkingConfig::onCheckEnabledChanged);
    connect(ui->btnSet, &QPushButton::clicked, this, &CCarParkingConfig::onAreaSet);
}

CCarParkingConfig::~CCarParkingConfig()
{
    delete m_pEditor;
    delete ui;
}

void CCarParkingConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 10, 10);
    CFixedSize::size({ui->checkBoxEnable, ui->checkBoxSaveLog, ui->label_2}, 140, 22);
    CFixedSize::size({ui->comboBoxProvince, ui->comboBoxCity, ui->lineEditMax, ui->lineEditMin}, 100, 22);
    CFixedSize::size({ui->btnSet}, 280, 22);
    CFixedSize::size({ui->btnApply, ui->btnOK, ui->btnCancel}, 75, 25);
}

int CCarParkingConfig::entry() const
{
    return std::max(0, std::min(_commonInfo.nChannel, int(Channels) - 1));
}

void CCarParkingConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->btnCancel});
    ui->comboBoxCity->setEnabled(false);
}

void CCarParkingConfig::onCheckEnabledChanged(int nState)
{
    enableInputs(nState == Qt::Checked, {ui->checkBoxEnable, ui->btnOK, ui->btnApply, ui->btnCancel});
    ui->comboBoxCity->setEnabled(false);
}

void CCarParkingConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "update CCarParkingConfig";
    // A failed read shows what the buffer holds, with the page disabled but for the enable rule.
    const tagTavu_ParkingLotChannel& e = m_pRecord->stChannel[entry()];
    const bool on = CRecordFields::flag(e.bEnable);
    onEnableAllControl(nResult != 0);
    onCheckEnabledChanged(on ? Qt::Checked : Qt::Unchecked);
    {
        QSignalBlocker block(ui->checkBoxEnable);
        ui->checkBoxEnable->setChecked(on);
    }
    const tagTavu_PgsDetectParam& p = e.stPgsDetect;
    // An index outside its list shows no choice and goes back as it came.
    ui->comboBoxCity->setCurrentIndex(p.nCityIndex >= 0 && p.nCityIndex < ui->comboBoxCity->count() ? p.nCityIndex : -1);
    ui->comboBoxProvince->setCurrentIndex(
        p.nProvinceIndex >= 0 && p.nProvinceIndex < ui->comboBoxProvince->count() ? p.nProvinceIndex : -1);
    ui->lineEditMax->setText(QString::number(p.nMaxPlate));
    ui->lineEditMin->setText(QString::number(p.nMinPlate));
    ui->checkBoxSaveLog->setChecked(CRecordFields::flag(e.bSaveLog));
    m_pEditor->initPlateInfo(&p, QString());
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CCarParkingConfig::onSaveConfig()
{
    if (!beginSave())
        return;
    // The spaces confirmed in the editor since the last load or opening, else those loaded.
    tagTavu_ParkingLotChannel& e = m_pRecord->stChannel[entry()];
    m_pEditor->getPlateInfo(&e.stPgsDetect);
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    e.bSaveLog = CRecordFields::flagByte(ui->checkBoxSaveLog->isChecked());
    if (ui->comboBoxCity->currentIndex() >= 0)
        e.stPgsDetect.nCityIndex = ui->comboBoxCity->currentIndex();
    if (ui->comboBoxProvince->currentIndex() >= 0)
        e.stPgsDetect.nProvinceIndex = ui->comboBoxProvince->currentIndex();
    // Plate sizes as typed; text that is no whole number saves 0.
    e.stPgsDetect.nMinPlate = ui->lineEditMin->text().toInt();
    e.stPgsDetect.nMaxPlate = ui->lineEditMax->text().toInt();
    trySaveConfig();
}

void CCarParkingConfig::onAreaSet()
{
    emit catchPicture();
}

void CCarParkingConfig::onUpdateCapturePic(const QString& strPath)
{
    if (!isVisible() || m_pEditor->isVisible() || !isConfigLoaded())
        return;
    // Every opening starts from the stored spaces: spaces confirmed before and not applied go.
    m_pEditor->initPlateInfo(&m_pRecord->stChannel[entry()].stPgsDetect, strPath);
    m_pEditor->exec();
}
