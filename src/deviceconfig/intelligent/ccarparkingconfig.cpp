#include "deviceconfig/intelligent/ccarparkingconfig.h"
#include "ui_ccarparkingconfig.h"

#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/intelligent/cdistrictsetdisplay.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QIntValidator>

#include <algorithm>

namespace {

const bool registered = CConfigPageRegistry::add({ConfigFunction_LicensePlateDetect},
                                                 [](QWidget* parent) { return new CCarParkingConfig(parent); });

// Plate prefixes: nationwide, then the provinces by their abbreviation.
const char* const kProvinces[] = {"\u5168\u56fd", "\u4eac", "\u6d25", "\u6caa", "\u6e1d", "\u743c", "\u7696", "\u7ca4",
                                  "\u5180", "\u8c6b", "\u4e91", "\u8fbd", "\u9ed1", "\u6e58", "\u9c81", "\u65b0",
                                  "\u82cf", "\u6d59", "\u8d63", "\u9102", "\u6842", "\u7518", "\u664b", "\u8499",
                                  "\u9655", "\u5409", "\u95fd", "\u8d35", "\u9752", "\u85cf", "\u5ddd", "\u5b81",
                                  "\u8b66", "\u6e2f", "\u6fb3", "\u5b66"};

// Plate sizes: a whole number; the edits take nothing else.
const int kPlateMax = 99999;

} // namespace

CCarParkingConfig::CCarParkingConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CCarParkingConfig)
{
    Q_UNUSED(registered)
    setObjectName(QStringLiteral("DeviceConfig_PARKING_LOT_DETECT"));
    ui->setupUi(this);
    limitUi();
    m_pRecord = initRecord<tagTavu_ParkingLotDetectCfg>(Tavu_Cfg_CarParking);
    m_pEditor = new CDistrictSetDisplay(this);
    m_pEditor->hide();
    for (const char* province : kProvinces)
        ui->comboBoxProvince->addItem(QString::fromUtf8(province));
    for (char c = 'A'; c <= 'Z'; ++c)
        ui->comboBoxCity->addItem(QString(QLatin1Char(c)));
    ui->comboBoxCity->setEnabled(false);
    for (QLineEdit* e : {ui->lineEditMax, ui->lineEditMin})
        e->setValidator(new QIntValidator(0, kPlateMax, e));
    ui->btnSet->setObjectName(QStringLiteral("CommonToolButton"));
    wireButtons(ui->btnApply, ui->btnOK, ui->btnCancel);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CCarParkingConfig::onCheckEnabledChanged);
    connect(ui->btnSet, &QPushButton::clicked, this, &CCarParkingConfig::onAreaSet);
}

CCarParkingConfig::~CCarParkingConfig()
{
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
    onEnableAllControl(nResult == 1);
    if (nResult == 1) {
        qCDebug(lcConfig) << "update CCarParkingConfig";
        const tagTavu_ParkingLotChannel& e = m_pRecord->stChannel[entry()];
        const bool on = CRecordFields::flag(e.bEnable);
        {
            QSignalBlocker block(ui->checkBoxEnable);
            ui->checkBoxEnable->setChecked(on);
        }
        onCheckEnabledChanged(on ? Qt::Checked : Qt::Unchecked);
        const tagTavu_PgsDetectParam& p = e.stPgsDetect;
        // An index outside its list shows no choice and goes back as it came.
        ui->comboBoxCity->setCurrentIndex(p.nCityIndex >= 0 && p.nCityIndex < ui->comboBoxCity->count() ? p.nCityIndex : -1);
        ui->comboBoxProvince->setCurrentIndex(
            p.nProvinceIndex >= 0 && p.nProvinceIndex < ui->comboBoxProvince->count() ? p.nProvinceIndex : -1);
        ui->lineEditMax->setText(QString::number(p.nMaxPlate));
        ui->lineEditMin->setText(QString::number(p.nMinPlate));
        ui->checkBoxSaveLog->setChecked(CRecordFields::flag(e.bSaveLog));
        // The editor takes the spaces once per load: spaces confirmed in it stay until the next
        // load, also when it is opened again before a save.
        m_pEditor->initPlateInfo(&p, QString());
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CCarParkingConfig::onSaveConfig()
{
    if (!isEnabled() || !isConfigLoaded())
        return void(trySaveConfig()); // tells the operator why nothing is sent
    int maxPlate = 0;
    int minPlate = 0;
    if (!CRecordFields::rangedValue(ui->lineEditMax, 0, kPlateMax, tr("Please input the max license plate!"), &maxPlate))
        return;
    if (!CRecordFields::rangedValue(ui->lineEditMin, 0, kPlateMax, tr("Please input the min license plate!"), &minPlate))
        return;
    tagTavu_ParkingLotChannel& e = m_pRecord->stChannel[entry()];
    m_pEditor->getPlateInfo(&e.stPgsDetect);
    e.bEnable = CRecordFields::flagByte(ui->checkBoxEnable->isChecked());
    e.bSaveLog = CRecordFields::flagByte(ui->checkBoxSaveLog->isChecked());
    if (ui->comboBoxCity->currentIndex() >= 0)
        e.stPgsDetect.nCityIndex = ui->comboBoxCity->currentIndex();
    if (ui->comboBoxProvince->currentIndex() >= 0)
        e.stPgsDetect.nProvinceIndex = ui->comboBoxProvince->currentIndex();
    e.stPgsDetect.nMaxPlate = maxPlate;
    e.stPgsDetect.nMinPlate = minPlate;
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
    m_pEditor->onUpdateCapturePic(strPath);
    m_pEditor->exec();
}
