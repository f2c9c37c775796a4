/*
 * Shows the image settings of a camera channel and writes them back into the device's record.
 * onUpdateConfig fills the controls from m_pRecord when an answer for this page arrives, and
 * onSaveCameraConfig copies them back into the same record and passes it to trySaveConfig. Both
 * pick the channel's blocks through blockIndex and use the record's support flags to choose which
 * controls take part, so a field added to one has to be added to the other. A separate pair of
 * buttons sends debug text to the device without touching the record.
 */
#include "deviceconfig/media/ccameraparamconfig.h"
#include "ui_ccameraparamconfig.h"

#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/csqllogmanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cconfigpageregistry.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/crecordfields.h"
#include "widgets/cfixedsize.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "core/kestologging.h"

#include <QDateTime>
#include <QDebug>
#include <QRegExpValidator>

#include <cstring>

namespace {

// Initialised while the program loads its statics, which puts a factory for this page in the
// registry. No other code here has to name the class to get it created.
const bool cCameraParamConfigRegistered = CConfigPageRegistry::add({ConfigFunction_CameraParam},
                                                 [](QWidget* parent) { return new CCameraParamConfig(parent); });

// Upper bound for the channel index into the record's per-channel blocks. Loading and saving both
// compare blockIndex against it before they use a block as channel data.
enum { ParamChannelCapacity = 64 };

// Tests bit 0 of one ability byte. A null table or an index outside 0 to Tavu_Ability_Length - 1
// reads as "not supported".
bool ability(int nByte)
{
    const unsigned char* p = CConfigPageBase::_commonInfo.pAbility;
    return p && nByte >= 0 && nByte < Tavu_Ability_Length && (p[nByte] & 1);
}

// Selects position nIndex, or nothing when the combo has no such item.
void selectIndex(QComboBox* box, int nIndex)
{
    box->setCurrentIndex(nIndex >= 0 && nIndex < box->count() ? nIndex : -1);
}

// Writes the label itself because QSlider emits valueChanged only on a real change: loading the
// value the slider already has would otherwise leave an old label. The text is read back from the
// slider, so a value of 70 on a 10 to 50 slider shows 50.
void setSlider(QSlider* slider, QLabel* label, int nValue)
{
    slider->setValue(nValue); // brought into the slider's range
    label->setText(QString::number(slider->value()));
}

} // namespace

// Builds the lists and input limits that do not depend on a device; onUpdateConfig later replaces
// the lists that do. Most signals are connected after the lists are filled, so filling them starts
// no handler.
CCameraParamConfig::CCameraParamConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CCameraParamConfig)
{
    // Set before setupUi, because uic's generated code names the form only when it has no name
    // yet.
    setObjectName(QStringLiteral("DeviceConfigWidget_CCameraParamConfig"));
    m_pRecord = initRecord<tagTavu_CameraParamAll>(Tavu_Cfg_CameraParam);
    ui->setupUi(this);
    limitUi();
    connect(ui->lineEditExposureModeTimeLower, &QLineEdit::textChanged, this,
            &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(ui->lineEditExposureModeTimeUpper, &QLineEdit::textChanged, this,
            &CCameraParamConfig::onLeExposureModeTimeChanged);

    // The position in this list is the mode number stored in the record. onUpdateConfig takes
    // names by that number, so the order must not change.
    m_dayNightNames = QStringList{tr("Star IR"),   tr("Full Color"),          tr("BlackAndWhiteMode"), tr("IntellMotionDetect"),
                       tr("WarmLight"), tr("IntelligentInfrared"), tr("LicensePlateMode")};
    for (int i = 0; i < m_dayNightNames.size(); ++i)
        ui->comboBoxDayNightMode->addItem(m_dayNightNames.at(i), i);

    // For these plain lists the position is the value stored in the record, so items may be added
    // at the end but not reordered. The slow shutter list is the exception: its record value is
    // twice the position.
    ui->comboBoxSceneMode->addItems({tr("Auto"), tr("Indoor"), tr("Outdoor")});
    ui->comboBoxVideoProfile->addItems({tr("Style1"), tr("Style2"), tr("Style3")});
    ui->comboBoxSlowShutter->addItems({tr("None"), tr("Low"), tr("Middle"), tr("Strong")});
    for (QComboBox* box : {ui->comboBoxDayNTLevel, ui->comboBoxNightNTLevel})
        box->addItems({"0", "1", "2", "3", "4", "5"});
    ui->comboBoxParamMode->addItems({tr("NormalMode"), tr("CorridorMode1"), tr("Reflection"), tr("CorridorMode2")});
    ui->comboBoxIRCUT->addItems({tr("SyncSwitch"), tr("AutoSwitch")});
    for (QComboBox* box : {ui->comboBoxAGC, ui->comboBoxWideDynamic, ui->comboBoxBlacklight, ui->comboBoxMirror,
                           ui->comboBoxAntiFlashing, ui->comboBoxAutoIris, ui->comboBoxFlip, ui->comboBoxIRSwap,
                           ui->comboBoxNoRedFaceExposure}) {
        box->addItem(tr("OFF"), 0);
        box->addItem(tr("ON"), 1);
    }
    ui->horizontalSliderDNCThreshold->setRange(10, 50);
    ui->horizontalSliderDNCThreshold->setValue(20);
    ui->horizontalSliderAESensitivity->setRange(1, 10);
    ui->horizontalSliderAESensitivity->setValue(5);

    // Accepts 100, or up to two digits, a point and one to three decimals: 12.5 passes, while
    // 123.4 cannot be typed. The real limits are checked in onSaveCameraConfig.
    const QRegExp time(QStringLiteral("100|([0-9]{0,2}[.][0-9]{1,3})"));
    // Covers 0 to 100. Empty text matches too, and is read as 0 on saving.
    const QRegExp percent(QStringLiteral("100|[0-9]{0,2}"));
    for (QLineEdit* e : {ui->lineEditExposureModeTimeLower, ui->lineEditExposureModeTimeUpper})
        e->setValidator(new QRegExpValidator(time, e));
    for (QLineEdit* e : {ui->lineEditAEReference, ui->lineEditAGCUpper, ui->lineEditWideDynamicUpper,
                         ui->lineEditClearFogLevel})
        e->setValidator(new QRegExpValidator(percent, e));
    for (QLineEdit* e : {ui->lineEditExposureModeTimeLower, ui->lineEditExposureModeTimeUpper,
                         ui->lineEditAEReference, ui->lineEditAGCUpper, ui->lineEditWideDynamicUpper})
        e->setContextMenuPolicy(Qt::NoContextMenu);

    ui->comboBoxClearFog->addItem(tr("OFF"), 0);
    ui->comboBoxClearFog->addItem(tr("ON"), 1);
    // Leaves nothing selected until a record arrives. The combo's handler is connected further
    // down, so it does not run here.
    ui->comboBoxClearFog->setCurrentIndex(-1);
    ui->comboBoxFisheyeApp->addItems({tr("Ceil"), tr("Tabl"), tr("Wall")});
    // The mounting is for display: it is loaded from the record, but saving does not write it
    // back.
    ui->comboBoxFisheyeApp->setEnabled(false);
    ui->comboBoxFisheyeApp->setCurrentIndex(0);
    // Placeholder entries without scene numbers; onUpdateConfig replaces them with entries that
    // carry the number as item data when the device supports fisheye.
    ui->comboBoxFisheyeSecene->addItems({"ORIG", "R", "P360_SEPE", "RRRR_R"});
    ui->SoftPhotoAdjustSlider->setMaximum(5);
    ui->SoftPhotoAdjustSlider->setPageStep(1);
    ui->SoftPhotoAdjustSlider->setValue(3);
    // Hidden at first, as showDayNightRows brings this row up for modes outside 0 to 2.
    for (QWidget* w : {static_cast<QWidget*>(ui->SoftPhotoAdjustLabel), static_cast<QWidget*>(ui->SoftPhotoAdjustSlider),
                       static_cast<QWidget*>(ui->SoftPhotoAdjustSliderValue)})
        w->hide();

    wireButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->horizontalSliderDNCThreshold, &QSlider::valueChanged, this,
            &CCameraParamConfig::onSliderValueChangedDNCT);
    connect(ui->horizontalSliderAESensitivity, &QSlider::valueChanged, this,
            &CCameraParamConfig::onSliderValueChangedAE);
    connect(ui->SoftPhotoAdjustSlider, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedSP);
    connect(ui->sliderLDC, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedLDC);
    using Index = void (QComboBox::*)(int);
    // currentIndexChanged is overloaded in Qt 5, and the typed member pointer picks the variant
    // that takes an int.
    const Index changed = &QComboBox::currentIndexChanged;
    connect(ui->comboBoxExposureMode, changed, this, &CCameraParamConfig::onCurrentIndexChangedScene);
    connect(ui->comboBoxAGC, changed, this, &CCameraParamConfig::onCurrentIndexAGC);
    connect(ui->comboBoxWideDynamic, changed, this, &CCameraParamConfig::onCurrentIndexWideDynamic);
    connect(ui->comboBoxClearFog, changed, this, &CCameraParamConfig::onCurrentIndexClearFogChanged);
    connect(ui->comboBoxDayNightMode, changed, this, &CCameraParamConfig::onCurrentIndexDayNightModeChanged);
    // on_btnSend_clicked and on_btnSave_clicked have no connect call here. The connectSlotsByName
    // call that uic places at the end of setupUi finds them through the names btnSend and btnSave,
    // so the buttons may be renamed only after it.
    ui->btnSend->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnSave->setObjectName(QStringLiteral("CommonToolButton"));
}

CCameraParamConfig::~CCameraParamConfig()
{
    delete ui;
}

// Works on the widgets that setupUi creates, so it has to be called after it.
void CCameraParamConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 20, 20, 20, 20);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    CFixedSize::size({ui->lineEditExposureModeTimeLower, ui->lineEditExposureModeTimeUpper}, 80, 22);
    CFixedSize::height({ui->SoftPhotoAdjustSlider, ui->horizontalSliderDNCThreshold}, 22);
    CFixedSize::size({ui->comboBoxExposureMode, ui->comboBoxDayNightMode, ui->comboBoxSceneMode,
                      ui->comboBoxVideoProfile, ui->comboBoxSlowShutter, ui->comboBoxDayNTLevel,
                      ui->comboBoxNightNTLevel, ui->comboBoxAGC, ui->comboBoxWideDynamic, ui->lineEditAGCUpper,
                      ui->lineEditWideDynamicUpper, ui->lineEditAEReference, ui->horizontalSliderAESensitivity,
                      ui->comboBoxParamMode, ui->comboBoxIRCUT, ui->sliderLDC, ui->comboBoxClearFog,
                      ui->lineEditClearFogLevel, ui->comboBoxFisheyeSecene, ui->comboBoxFisheyeApp,
                      ui->lineEditDebugInfo},
                     150, 22);
    CFixedSize::size({ui->comboBoxBlacklight, ui->comboBoxMirror, ui->comboBoxAntiFlashing, ui->comboBoxAutoIris,
                      ui->comboBoxFlip, ui->comboBoxIRSwap, ui->comboBoxNoRedFaceExposure},
                     50, 22);
    CFixedSize::size({ui->labelBlacklight, ui->labelMirror, ui->labelAntiFlashing, ui->labelAutoIris, ui->labelFlip,
                      ui->labelIRSwap},
                     110, 22);
    CFixedSize::size({ui->labelNoRedFaceExposure}, 140, 22);
    CFixedSize::size({ui->btnSend, ui->btnSave}, 75, 22);
    CFixedSize::size({ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel}, 75, 25);
}

void CCameraParamConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->toolButtonCancel});
}

// Maps a negative channel to block 0, so -1 gives 0 and 5 gives 5. There is no upper limit here:
// callers must compare the result with ParamChannelCapacity before using it as a channel's block.
int CCameraParamConfig::blockIndex() const
{
    const int c = _commonInfo.nChannel;
    return c < 0 ? 0 : c;
}

// Exchange sort in place, longest time first. After pass i the largest remaining value stands at
// position i: 100, 400, 200 becomes 400, 100, 200 after the first pass and 400, 200, 100 after the
// second. With a count of 0 or 1 nothing moves.
void CCameraParamConfig::sortShutters(unsigned int* pTimes, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        for (int j = i; j < nCount - 1; ++j) {
            if (pTimes[i] < pTimes[j + 1])
                std::swap(pTimes[i], pTimes[j + 1]);
        }
    }
}

// Turns an exposure time into a fraction of a second and drops the decimals: 40000 gives 1000000 /
// 40000 = 25, shown as 1/25. Zero is caught before the division and gives 1/0.
QString CCameraParamConfig::shutterText(unsigned int nMicroseconds)
{
    const float quotient = nMicroseconds ? 1000000.0f / float(nMicroseconds) : 0.0f;
    return QStringLiteral("1/") + QString::number(static_cast<long long>(quotient));
}

// Converts milliseconds to whole microseconds. The small offset makes up for float values that lie
// just under the typed number: 0.7 is held as about 0.69999999, which would be cut to 699, but
// with the offset it becomes 700.09 and gives 700.
int CCameraParamConfig::exposureMicroseconds(const QString& strMilliseconds)
{
    const float value = strMilliseconds.toFloat(); // empty or invalid text reads 0
    return int((double(value) + 0.0001) * 1000.0);
}

void CCameraParamConfig::showTimeWindow(bool bShow)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelTime, ui->labelTimeTo, ui->labelTimeMs,
                                                      ui->lineEditExposureModeTimeLower,
                                                      ui->lineEditExposureModeTimeUpper})
        w->setVisible(bShow);
}

void CCameraParamConfig::onSliderValueChangedDNCT(int nValue)
{
    ui->labelDNCThresholdValue->setText(QString::number(nValue));
}

void CCameraParamConfig::onSliderValueChangedAE(int nValue)
{
    ui->labelAESensitivityValue->setText(QString::number(nValue));
}

void CCameraParamConfig::onSliderValueChangedSP(int nValue)
{
    ui->SoftPhotoAdjustSliderValue->setText(QString::number(nValue));
}

void CCameraParamConfig::onSliderValueChangedLDC(int nValue)
{
    ui->labelLDCValue->setText(QString::number(nValue));
}

// Position 0 is OFF, where the upper limit has no use. Loading sets this field's state once more
// at its end, after the general enabling of the inputs.
void CCameraParamConfig::onCurrentIndexAGC(int nIndex)
{
    ui->lineEditAGCUpper->setEnabled(nIndex != 0);
}

void CCameraParamConfig::onCurrentIndexWideDynamic(int nIndex)
{
    ui->lineEditWideDynamicUpper->setEnabled(nIndex != 0);
}

void CCameraParamConfig::onCurrentIndexClearFogChanged(int nIndex)
{
    ui->lineEditClearFogLevel->setEnabled(nIndex != 0);
}

// Position 0 is Auto, the one mode that works with a time window; the other entries are fixed
// shutter times.
void CCameraParamConfig::onCurrentIndexChangedScene(int nIndex)
{
    showTimeWindow(nIndex == 0);
}

// Modes 0 to 2 use the threshold slider and other modes the soft photo slider, so exactly one of
// the two rows is shown. The argument is a mode number, not a list position, as the list may lack
// some modes.
void CCameraParamConfig::showDayNightRows(int nMode)
{
    const bool threshold = nMode >= 0 && nMode <= 2;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelDNCThreshold, ui->horizontalSliderDNCThreshold,
                                                      ui->labelDNCThresholdValue})
        w->setVisible(threshold);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->SoftPhotoAdjustLabel, ui->SoftPhotoAdjustSlider,
                                                      ui->SoftPhotoAdjustSliderValue})
        w->setVisible(!threshold);
}

void CCameraParamConfig::onCurrentIndexDayNightModeChanged(int nIndex)
{
    // With nothing selected the item data is invalid and reads 0, which shows the threshold row.
    showDayNightRows(ui->comboBoxDayNightMode->itemData(nIndex).toInt());
}

// Keeps the window ordered by raising the upper end to the lower one: with 20.0 and 10.0, the
// upper field becomes 20.0. That setText calls this slot again, but the values are then equal and
// it stops. Text that is not a number counts as 0.
void CCameraParamConfig::onLeExposureModeTimeChanged()
{
    const double lower = ui->lineEditExposureModeTimeLower->text().toDouble();
    const double upper = ui->lineEditExposureModeTimeUpper->text().toDouble();
    if (lower - upper > 0)
        ui->lineEditExposureModeTimeUpper->setText(ui->lineEditExposureModeTimeLower->text());
}

// Fills the page from m_pRecord; pConfig is merely passed on to the base class. A nonzero nResult
// means success. The order matters in several places: ranges come before values, lists before
// selections, and the enabled states of dependent fields come last.
void CCameraParamConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    // Answers that do not belong to this page's current request are dropped before a control is
    // touched.
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    qCDebug(lcConfig) << "Update CameraParam Config";
    onEnableAllControl(nResult != 0);
    const int c = blockIndex();
    if (c >= ParamChannelCapacity) {
        // A channel the record holds no blocks for: nothing to show or save.
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, 0);
        onEnableAllControl(false);
        return;
    }
    tagTavu_CameraParamAll& r = *m_pRecord;
    tagTavu_CameraParam& p = r.stCameraParam[c];
    tagTavu_CameraParamEx& e = r.stCameraParamEx[c];

    ui->comboBoxExposureMode->clear();
    ui->comboBoxExposureMode->addItem(tr("Auto"));
    // The count comes from the device, so it is limited to the array's capacity before it is used
    // for sorting and reading.
    const int shutters = CRecordFields::clampCount(r.nShutterCount, Tavu_CameraShutterCapacity);
    // Sorts the record itself, not a copy, so position n in the combo stays tied to
    // dwShutterTimes[n - 1]. With 10000 and 40000, entry 1 is 1/25 and entry 2 is 1/100, and
    // saving sends the times back in this order.
    sortShutters(r.dwShutterTimes, shutters);
    for (int i = 0; i < shutters; ++i)
        ui->comboBoxExposureMode->addItem(tr("HandOper") + shutterText(r.dwShutterTimes[i]));
    selectIndex(ui->comboBoxExposureMode, e.nExposureMode);
    // Set directly, because selecting the entry that is already current emits no signal.
    showTimeWindow(ui->comboBoxExposureMode->currentIndex() == 0);

    selectIndex(ui->comboBoxSceneMode, e.nSceneMode);
    // Both times at 0 mean that no window is stored, and the default of 0 to 80.0 ms is shown.
    // Otherwise the microseconds are shown as milliseconds, 12500 as 12.500.
    if (e.nExposureTimeMin != 0 || e.nExposureTimeMax != 0) {
        // The lower end has to be set first. If the fields still held a lower end of 20 and the
        // new window were 5 to 10, setting the upper end first would make
        // onLeExposureModeTimeChanged raise it to 20, and it would stay there.
        ui->lineEditExposureModeTimeLower->setText(QString::asprintf("%0.3f", e.nExposureTimeMin / 1000.0));
        ui->lineEditExposureModeTimeUpper->setText(QString::asprintf("%0.3f", e.nExposureTimeMax / 1000.0));
    } else {
        ui->lineEditExposureModeTimeLower->setText(QStringLiteral("0"));
        ui->lineEditExposureModeTimeUpper->setText(QStringLiteral("80.0"));
    }
    selectIndex(ui->comboBoxBlacklight, e.nBacklight);
    selectIndex(ui->comboBoxAutoIris, e.nAutoIris);

    {
        // Keeps the mode handler from running for each step of the rebuild; the rows are set once
        // below.
        const QSignalBlocker blocker(ui->comboBoxDayNightMode);
        ui->comboBoxDayNightMode->clear();
        // This ability takes the three basic modes off the list. Positions then no longer match
        // mode numbers, which is why each entry carries its number as data.
        if (!ability(Tavu_Ability_CameraImageC)) {
            for (int v = 0; v <= 2; ++v)
                ui->comboBoxDayNightMode->addItem(m_dayNightNames.at(v), v);
        }
        if (CRecordFields::flag(r.bIntellMotionSupport))
            ui->comboBoxDayNightMode->addItem(m_dayNightNames.at(3), 3);
        if (CRecordFields::flag(r.bWarmLightSupport)) {
            setSlider(ui->SoftPhotoAdjustSlider, ui->SoftPhotoAdjustSliderValue, p.nSoftPhotoAdjust);
            ui->comboBoxDayNightMode->addItem(m_dayNightNames.at(4), 4);
            ui->comboBoxDayNightMode->addItem(m_dayNightNames.at(5), 5);
        }
        if (ability(Tavu_Ability_CameraImageB))
            ui->comboBoxDayNightMode->addItem(m_dayNightNames.at(6), 6);
        // Adding to an empty combo selects the first entry, so the selection is dropped again
        // before the record's mode is looked up.
        ui->comboBoxDayNightMode->setCurrentIndex(-1);
    }
    const bool debug = _commonInfo.nDevType == Tavu_DevType_IPC && debugAllowed();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelDebugInfo, ui->lineEditDebugInfo, ui->btnSend,
                                                      ui->btnSave})
        w->setVisible(debug);
    // Uses the mode from the record, since the selection below is made with signals blocked and
    // would not update the rows.
    showDayNightRows(e.nDayNightMode);
    {
        const QSignalBlocker blocker(ui->comboBoxDayNightMode);
        setComboBoxIndex(e.nDayNightMode, ui->comboBoxDayNightMode);
    }

    selectIndex(ui->comboBoxAGC, e.nAGC);
    ui->lineEditAGCUpper->setText(QString::number(e.nAGCUpper));
    ui->lineEditAEReference->setText(QString::number(e.nAEReference));

    selectIndex(ui->comboBoxWideDynamic, p.nWideDynamic);
    const bool wide = CRecordFields::flag(r.bWideDynamicSupport);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelWideDynamic, ui->comboBoxWideDynamic,
                                                      ui->labelWideDynamicUpper, ui->lineEditWideDynamicUpper})
        w->setVisible(wide);

    const bool mode = CRecordFields::flag(r.bParamModeSupport);
    ui->labelParamMode->setVisible(mode);
    ui->comboBoxParamMode->setVisible(mode);
    if (mode)
        selectIndex(ui->comboBoxParamMode, p.nParamMode);

    const bool noRedFace = r.bNoRedFaceSupport != 0;
    ui->labelNoRedFaceExposure->setVisible(noRedFace);
    ui->comboBoxNoRedFaceExposure->setVisible(noRedFace);
    if (noRedFace)
        selectIndex(ui->comboBoxNoRedFaceExposure, p.nNoRedFaceExposure);

    const bool ldc = r.bLDCSupport != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelLDC, ui->sliderLDC, ui->labelLDCValue})
        w->setVisible(ldc);
    if (ldc) {
        // The range has to be set before the value, because the slider limits a value to the range
        // it has at that moment, which may come from another channel or device.
        ui->sliderLDC->setRange(r.sLDCMin, r.sLDCMax);
        setSlider(ui->sliderLDC, ui->labelLDCValue, p.nLDCValue);
    }
    ui->lineEditWideDynamicUpper->setText(QString::number(p.nWideDynamicUpper));

    // The record holds twice the list position: 4 gives position 2, Middle. Saving doubles the
    // position again.
    selectIndex(ui->comboBoxSlowShutter, e.nSlowShutter >> 1);
    selectIndex(ui->comboBoxIRCUT, e.nIRCut);
    selectIndex(ui->comboBoxDayNTLevel, e.nDayNTLevel);
    selectIndex(ui->comboBoxNightNTLevel, e.nNightNTLevel);
    setSlider(ui->horizontalSliderDNCThreshold, ui->labelDNCThresholdValue, e.nDNCThreshold);
    setSlider(ui->horizontalSliderAESensitivity, ui->labelAESensitivityValue, e.nAESensitivity);
    selectIndex(ui->comboBoxAntiFlashing, e.nAntiFlash);
    selectIndex(ui->comboBoxFlip, e.nFlip);
    selectIndex(ui->comboBoxMirror, e.nMirror);
    selectIndex(ui->comboBoxIRSwap, e.nIRSwap);
    selectIndex(ui->comboBoxVideoProfile, p.nVideoProfile);

    const bool fog = CRecordFields::flag(r.bClearFogSupport);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelClearFog, ui->comboBoxClearFog,
                                                      ui->labelClearFogLevel, ui->lineEditClearFogLevel})
        w->setVisible(fog);
    if (fog) {
        ui->comboBoxClearFog->setCurrentIndex(CRecordFields::flag(r.stClearFog[c].bEnable) ? 1 : 0);
        ui->lineEditClearFogLevel->setText(QString::number(r.stClearFog[c].nLevel));
    }

    const bool fisheye = CRecordFields::flag(r.bFisheyeSupport);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelFisheyeApp, ui->comboBoxFisheyeApp,
                                                      ui->labelFisheyeSecene, ui->comboBoxFisheyeSecene})
        w->setVisible(fisheye);
    if (fisheye) {
        selectIndex(ui->comboBoxFisheyeApp, r.nFisheyeMount);
        ui->comboBoxFisheyeSecene->clear();
        // The scenes on offer depend on the mounting, and their numbers have gaps: with mounting 0
        // the third entry is scene 6, and with mounting 2 ORIG is scene 3 instead of 0. Other
        // mountings leave the list empty.
        if (r.nFisheyeMount == 0) {
            ui->comboBoxFisheyeSecene->addItem(QStringLiteral("ORIG"), 0);
            ui->comboBoxFisheyeSecene->addItem(QStringLiteral("R"), 1);
            ui->comboBoxFisheyeSecene->addItem(QStringLiteral("P360_SEPE"), 6);
            ui->comboBoxFisheyeSecene->addItem(QStringLiteral("RRRR_R"), 10);
        } else if (r.nFisheyeMount == 2) {
            ui->comboBoxFisheyeSecene->addItem(QStringLiteral("ORIG"), 3);
        }
        setComboBoxIndex(r.nFisheyeScene, ui->comboBoxFisheyeSecene);
    }

    if (nResult != 0) {
        // Comes after onEnableAllControl, which set the inputs as a whole. A limit stays editable
        // only while its switch is at position 1, ON; an empty selection disables it as well.
        ui->lineEditAGCUpper->setEnabled(ui->comboBoxAGC->currentIndex() == 1);
        ui->lineEditWideDynamicUpper->setEnabled(ui->comboBoxWideDynamic->currentIndex() == 1);
        ui->lineEditClearFogLevel->setEnabled(ui->comboBoxClearFog->currentIndex() == 1);
        ui->comboBoxFisheyeApp->setEnabled(false);
    }
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CCameraParamConfig::onSaveConfig()
{
    onSaveCameraConfig();
}

// Copies the controls into the channel's blocks and sends the whole record. Fields of functions
// the device does not support are skipped, so they go back as they were read. Returns false when
// beginSave refuses or the time window is out of range.
bool CCameraParamConfig::onSaveCameraConfig()
{
    const int c = blockIndex();
    if (!beginSave())
        return false;
    if (c >= ParamChannelCapacity)
        return trySaveConfig(); // no block of this channel: the record goes back as it was read
    tagTavu_CameraParamAll& r = *m_pRecord;
    tagTavu_CameraParam& p = r.stCameraParam[c];
    tagTavu_CameraParamEx& e = r.stCameraParamEx[c];
    // A list's position is written as it stands: a value the list could not show comes back as -1.
    auto index = [](QComboBox* box, int* field) { *field = box->currentIndex(); };
    // Empty or invalid text gives 0.
    auto number = [](QLineEdit* edit) { return edit->text().toUInt(); };

    index(ui->comboBoxSceneMode, &e.nSceneMode);
    // A refused time window sends nothing; the scene already written is read anew with the record.
    if (ui->comboBoxExposureMode->currentIndex() == 0) {
        // The window is checked and stored in Auto mode only; with a fixed shutter the stored
        // times stay as they are. The limits are in microseconds, so the text is converted before
        // comparing.
        const int lower = exposureMicroseconds(ui->lineEditExposureModeTimeLower->text());
        const int upper = exposureMicroseconds(ui->lineEditExposureModeTimeUpper->text());
        if (lower < ExposureMin || lower > ExposureMax || upper < ExposureMin || upper > ExposureMax) {
            FancyMessageBox::showMessage(tr("The exposure time must be more than 0.1 ms and less than 80 ms"));
            return false;
        }
        e.nExposureTimeMin = lower;
        e.nExposureTimeMax = upper;
    }
    // Takes the mode number from the item data, because the position depends on which modes the
    // device offers: without the three basic modes, position 0 may be mode 3.
    const int dayNight = ui->comboBoxDayNightMode->currentData().toInt(); // 0 for an empty list
    e.nDayNightMode = dayNight;
    // Mode 3 also needs the channel's motion detection switched on. Other modes leave that flag as
    // it was read.
    if (dayNight == 3)
        r.stIntellMotion[c].bEnable = 1;
    index(ui->comboBoxAutoIris, &e.nAutoIris);
    index(ui->comboBoxAGC, &e.nAGC);
    e.nAGCUpper = number(ui->lineEditAGCUpper);
    index(ui->comboBoxBlacklight, &e.nBacklight);
    e.nAEReference = number(ui->lineEditAEReference);
    if (CRecordFields::flag(r.bWideDynamicSupport)) {
        index(ui->comboBoxWideDynamic, &p.nWideDynamic);
        p.nWideDynamicUpper = number(ui->lineEditWideDynamicUpper);
    }
    // The image mode is written only when its combo is shown.
    if (ability(Tavu_Ability_CameraImageA) && CRecordFields::flag(r.bParamModeSupport))
        index(ui->comboBoxParamMode, &p.nParamMode);
    if (r.bNoRedFaceSupport != 0)
        index(ui->comboBoxNoRedFaceExposure, &p.nNoRedFaceExposure);
    if (r.bLDCSupport != 0)
        p.nLDCValue = ui->sliderLDC->value();
    // Reverses the halving done on loading: positions 0 to 3 are stored as 0, 2, 4 and 6.
    e.nSlowShutter = ui->comboBoxSlowShutter->currentIndex() * 2;
    index(ui->comboBoxIRCUT, &e.nIRCut);
    index(ui->comboBoxDayNTLevel, &e.nDayNTLevel);
    index(ui->comboBoxNightNTLevel, &e.nNightNTLevel);
    e.nDNCThreshold = ui->horizontalSliderDNCThreshold->value();
    e.nAESensitivity = ui->horizontalSliderAESensitivity->value();
    index(ui->comboBoxAntiFlashing, &e.nAntiFlash);
    index(ui->comboBoxMirror, &e.nMirror);
    index(ui->comboBoxFlip, &e.nFlip);
    index(ui->comboBoxIRSwap, &e.nIRSwap);
    index(ui->comboBoxVideoProfile, &p.nVideoProfile);
    // Position 0 is Auto, and position n stands for entry n - 1 of the shutter times sorted on
    // loading.
    index(ui->comboBoxExposureMode, &e.nExposureMode);
    if (CRecordFields::flag(r.bClearFogSupport)) {
        r.stClearFog[c].bEnable = CRecordFields::flagByte(ui->comboBoxClearFog->currentIndex() != 0);
        r.stClearFog[c].nLevel = ui->lineEditClearFogLevel->text().toInt();
    }
    if (CRecordFields::flag(r.bFisheyeSupport)) {
        int scene = 0;
        CRecordFields::comboValue(ui->comboBoxFisheyeSecene, &scene);
        r.nFisheyeScene = scene;
    }
    if (CRecordFields::flag(r.bWarmLightSupport))
        p.nSoftPhotoAdjust = ui->SoftPhotoAdjustSlider->value();
    return trySaveConfig();
}

// ---- debug commands: free text straight to the device, for administrators only ----

bool CCameraParamConfig::debugAllowed() const
{
    // The user type that is allowed is 0, which is also what the cleared structure holds. The
    // result of getCurrentUser must therefore be tested as well, or a failed lookup would count as
    // an administrator.
    Tavu_UserInfo user;
    std::memset(&user, 0, sizeof user);
    return CGlobalLogic::Instance()->getCurrentUser(&user) > 0 && user.nUserType == 0;
}

// Gate for both debug buttons: checks the user again, whatever the visibility set on loading, then
// asks, then logs. It returns true only after the log call, so an entry stands for a confirmed
// command and says nothing about whether the device accepted it.
bool CCameraParamConfig::confirmDebug(const QString& strCommand)
{
    if (!debugAllowed())
        return false;
    const int answer = CMessageBox::question(this, tr("Prompt"),
                                             tr("Send the debug command \"%1\" to the device?").arg(strCommand),
                                             tr("Yes"), tr("No"), QString(), 0, 1);
    // 0 is the position of the Yes button.
    if (answer != 0)
        return false;
    // An operation entry of the client log: who sent what to which device.
    tagTavu_LogInfo info;
    // Clears the structure first, so that fields not set below hold zeros.
    std::memset(&info, 0, sizeof info);
    const QDateTime now = QDateTime::currentDateTime();
    info.nYear = now.date().year();
    info.nMonth = now.date().month();
    info.nDay = now.date().day();
    info.nHour = now.time().hour();
    info.nMinute = now.time().minute();
    info.nSecond = now.time().second();
    info.lDeviceID = _commonInfo.lDeviceID;
    // The command goes to the device as a whole, so no channel is named; both senders pass -1 too.
    info.nChannel = -1;
    info.nReserved = -1;
    CRecordText::write(info.szUserName, CGlobalData::_User);
    CRecordText::write(info.szInfo, QStringLiteral("Camera debug: ") + strCommand);
    CSqlLogManager::Instance()->writeLog(info);
    return true;
}

void CCameraParamConfig::on_btnSend_clicked()
{
    const QString text = ui->lineEditDebugInfo->text();
    // confirmDebug stands last because it opens a dialog and writes a log entry, which should not
    // happen for empty text or without a device.
    if (text.isEmpty() || _commonInfo.lDeviceID <= 0 || !confirmDebug(text))
        return;
    // Converted to the system's 8-bit encoding, so the length sent is in bytes and may exceed the
    // number of characters. It does not count a terminating zero.
    QByteArray bytes = text.toLocal8Bit();
    CGlobalLogic::Instance()->saveDeviceConfig(_commonInfo.lDeviceID, -1, Tavu_Cfg_CameraDebugText, bytes.data(),
                                               bytes.size());
}

void CCameraParamConfig::on_btnSave_clicked()
{
    if (_commonInfo.lDeviceID <= 0 || !confirmDebug(QStringLiteral("debugsave")))
        return;
    char command[] = "debugsave";
    // sizeof counts the terminating zero, so 10 bytes are sent for the 9 letters, unlike the free
    // text above, whose length leaves it out.
    CGlobalLogic::Instance()->saveDeviceConfig(_commonInfo.lDeviceID, -1, Tavu_Cfg_CameraDebugSave, command,
                                               int(sizeof command));
}
