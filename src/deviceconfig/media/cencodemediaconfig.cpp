/*
 * Shows and edits the main and extra stream encoding of one channel and keeps the extra stream
 * within the encoding power left for it. An accepted answer binds the channel, finds its entry in
 * the record through workingEntry and fills the widgets while m_bLoaded is false, which holds back
 * the slots that write the entry. After that, edits of codec, resolution, quality, frame rate and
 * stream control go straight into the entry and send a bit-rate request. The answer fills the
 * bit-rate list and, after a resolution change, recalculates what the extra stream may use. Bit
 * rate, I-frame interval, stream switches and smart modes are read from the widgets on saving.
 */
#include "deviceconfig/media/cencodemediaconfig.h"
#include "ui_cencodemediaconfig.h"

#include "deviceconfig/frame/cconfigtabcontainer.h"
#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/media/cmediatables.h"
#include "deviceconfig/media/cmultichannelconfig.h"
#include "widgets/cfixedsize.h"
#include "core/kestologging.h"

#include <QDebug>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

namespace {

// The constant exists for the side effect of its initialiser: the tab and its page factory are
// registered while the program's statics are set up. QT_TRANSLATE_NOOP only marks the text for
// translation.
const bool cEncodeMediaConfigTab = CConfigTabContainer::registerTab("CEncodeConfig", 0, QT_TRANSLATE_NOOP("CEncodeConfig", "Media"), -1,
                                                  [](QWidget* parent) { return new CEncodeMediaConfig(parent); });

enum { ChannelCapacity = 64, MaxFrameRate = 60 };

bool flag(unsigned char byte)
{
    return CRecordFields::flag(byte);
}

// The fallback is returned when the box yields no number. onUpdateConfig passes -1, so an empty
// codec list cannot be taken for codec 0.
int comboInt(const QComboBox* box, int nFallback)
{
    int value = 0;
    return CRecordFields::comboValue(box, &value) ? value : nFallback;
}

} // namespace

CEncodeMediaConfig::CEncodeMediaConfig(QWidget* parent) : CConfigPageBase(parent), ui(new Ui::CEncodeMediaConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeMediaConfig"));
    ui->setupUi(this);
    limitUi();
    ui->checkBoxSmartH264Enable->hide();
    ui->labRemark->hide();
    ui->comboBoxCompressionExtra->hide();
    m_pRecord = initRecord<tagTavu_EncodeConfigAll>(Tavu_Cfg_Encode);
    // The addresses of the request buffers, and of parts of m_reference, leave with the bit-rate
    // signals. They are members, so they stay valid after the slot that emitted the signal has
    // returned.
    std::memset(&m_reference, 0, sizeof m_reference);
    std::memset(m_nBuffer, 0, sizeof m_nBuffer);
    std::memset(m_nRequest, 0, sizeof m_nRequest);

    // The order of these texts is the record's coding. Quality is stored as position + 1, so Worst
    // is 1 and Best is 6; stream control is stored as the position itself, CBR 0 and VBR 1.
    // Reordering or inserting a text would change what gets saved.
    const QStringList quality = {tr("Worst"), tr("Worse"), tr("General"), tr("Good"), tr("Better"), tr("Best")};
    const QStringList control = {tr("CBR"), tr("VBR")};
    QStringList frames;
    // The I-frame interval is stored as position + 1 as well, so the items have to run from 1
    // without gaps.
    for (int i = 1; i <= 12; ++i)
        frames << QString::number(i);
    for (QComboBox* box : {ui->comboBoxQualityMain, ui->comboBoxQualityExtra})
        box->addItems(quality);
    for (QComboBox* box : {ui->comboBoxStreamCtrlMain, ui->comboBoxStreamCtrlExtra})
        box->addItems(control);
    for (QComboBox* box : {ui->comboBoxIFrameInterMain, ui->comboBoxIFrameInterExtra})
        box->addItems(frames);

    using Self = CEncodeMediaConfig;
    using Index = void (QComboBox::*)(int);
    // The typed pointer picks the int overload of currentIndexChanged, which in Qt 5 exists with a
    // string argument too. The connections are made after the fixed lists are filled, so that
    // filling them runs no slot.
    const Index changed = &QComboBox::currentIndexChanged;
    connect(ui->checkBoxVideoExtra, &QCheckBox::stateChanged, this, &Self::onExtraVideoCheckStateChanged);
    connect(ui->comboBoxSmartH264V2Main, changed, this, &Self::onChangeCurrentIndexSmartH264Main);
    connect(ui->comboBoxSmartH264V2Extra, changed, this, &Self::onChangeCurrentIndexSmartH264Extra);
    connect(ui->comboBoxCompressionMain, changed, this, &Self::onChangeCurrentIndexCompressionMain);
    // The extra codec list is hidden, so the main list drives both streams. Qt calls the slots in
    // the order they were connected: the main codec is stored and its request sent before the
    // extra one.
    connect(ui->comboBoxCompressionMain, changed, this, &Self::onChangeCurrentIndexCompressionExtra);
    connect(ui->comboBoxResolutionMain, changed, this, &Self::onChangeCurrentIndexResolutionMain);
    connect(ui->comboBoxQualityMain, changed, this, &Self::onChangeCurrentIndexQualityMain);
    connect(ui->comboBoxFPSMain, changed, this, &Self::onChangeCurrentIndexFPSMain);
    connect(ui->comboBoxStreamCtrlMain, changed, this, &Self::onChangeCurrentIndexStreamCtrlMain);
    connect(ui->comboBoxResolutionExtra, changed, this, &Self::onChangeCurrentIndexResolutionExtra);
    connect(ui->comboBoxQualityExtra, changed, this, &Self::onChangeCurrentIndexQualityExtra);
    connect(ui->comboBoxFPSExtra, changed, this, &Self::onChangeCurrentIndexFPSExtra);
    connect(ui->comboBoxStreamCtrlExtra, changed, this, &Self::onChangeCurrentIndexStreamCtrlExtra);
    connect(ui->checkBoxSmartH264Enable, &QCheckBox::stateChanged, this, &Self::onChangedSmartH264Enable);
}

// Just the form object is deleted here; the widgets it points to are children of the page and go
// with it.
CEncodeMediaConfig::~CEncodeMediaConfig()
{
    delete ui;
}

void CEncodeMediaConfig::limitUi()
{
    CFixedSize::margins(ui->gridLayout, 40, 40, 40, 40);
    CFixedSize::spacing(ui->gridLayout, 15, 15);
    for (QComboBox* box : findChildren<QComboBox*>())
        CFixedSize::size({box}, 150, 22);
    CFixedSize::size({ui->btnSet}, 150, 22);
    CFixedSize::size({ui->checkBoxVideoMain, ui->checkBoxAudioMain, ui->checkBoxVideoExtra, ui->checkBoxAudioExtra},
                     20, 20);
}

void CEncodeMediaConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable, {ui->comboBoxCho});
}

void CEncodeMediaConfig::showEvent(QShowEvent* event)
{
    // Cleared before the base class handles the show, so that values left from an earlier visit
    // can neither be edited into the record nor saved until a new answer has filled the page.
    m_bLoaded = false;
    CConfigPageBase::showEvent(event);
}

// The standard decides how many pixels a resolution counts for, so it has to be set before
// pixels() or the power calculation is used for a channel.
void CEncodeMediaConfig::InitResolutoinData(int nStandard)
{
    m_nStandard = nStandard;
}

unsigned int CEncodeMediaConfig::pixels(int nResolution) const
{
    return CMediaTables::pixels(nResolution, m_nStandard);
}

// True from the first channel after the local ones, and only if the record has bDigitalEncode set.
// With 8 local channels, channel 7 gives 7 - 8 + 1 = 0 and is local; channel 8 gives 1 and is
// digital.
bool CEncodeMediaConfig::isDigital() const
{
    return m_nChannel - m_pRecord->nLocalChannels + 1 > 0 && m_pRecord->bDigitalEncode != 0;
}

// Returns a pointer into the record itself, so whatever is written through it is part of the next
// save. It depends on m_nChannel, m_nDigital and m_nSub, which onUpdateConfig sets. Callers must
// expect null.
tagTavu_CHANNEL_ENCODE* CEncodeMediaConfig::workingEntry() const
{
    // Every index below comes from the record or the bound channel: an entry outside the record's
    // arrays is no entry.
    if (m_nChannel < 0 || m_nChannel >= ChannelCapacity)
        return nullptr;
    if (isDigital()) {
        if (m_nDigital < 0 || m_nDigital >= ChannelCapacity || m_nSub < 0 || m_nSub >= ChannelCapacity)
            return nullptr;
        return &m_pRecord->stRemoteEncode[m_nDigital][m_nSub];
    }
    return &m_pRecord->stLocalEncode[m_nChannel];
}

// Returns false when the bound channel is not among those offered and another one has been asked
// for instead. The caller must then stop, as the answer in hand belongs to a channel that will not
// be shown.
bool CEncodeMediaConfig::updateChannelList(long lDeviceID)
{
    QComboBox* box = ui->comboBoxCho;
    // Taken off first so that the connect at the end cannot leave the slot connected twice. After
    // a return of false it stays off until a later answer finds its channel in the list.
    disconnect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(onChannelNoChanged(int)));
    const int analog = qMax(0, _commonInfo.nChannelNum);
    const int digital = qMax(0, _commonInfo.nExtChannelNum);
    // Built again for the same device too once its channels changed (a channel mode taken up): the
    // list of its former channels would offer channels it no longer has and miss those it has now.
    if (lDeviceID != m_lDeviceID || analog != m_nListedAnalog || digital != m_nListedDigital) {
        m_lDeviceID = lDeviceID;
        m_nListedAnalog = analog;
        m_nListedDigital = digital;
        const QSignalBlocker blocker(box);
        box->clear();
        // Only channels whose entries the record can hold are offered.
        const int count = qMin(analog + digital, int(ChannelCapacity));
        for (int i = 0; i < count; ++i) {
            // Digital channels follow the analog ones. Status and state are indexed from the first
            // digital channel, the enable byte from the first channel of all: with 4 analog
            // channels, i = 6 reads stChannelStatus[2], stDigitalChannel[2] and
            // byChannelEnable[6], and is offered as "7".
            if (i >= analog) {
                const int j = i - analog;
                const QString status =
                    CRecordFields::text(m_pRecord->stChannelStatus[j].szStatus);
                if (status != QLatin1String("Connected") || m_pRecord->stDigitalChannel[j].nState != 0
                    || m_pRecord->byChannelEnable[i] == 0)
                    continue;
            }
            box->addItem(QString::number(i + 1), i);
        }
        // Offered just for devices with several channels and no digital ones. Its value is -1, and
        // an answer for a negative channel is shown through the entry of channel 0.
        if (analog + digital > 1 && digital == 0)
            box->addItem(tr("ALL"), -1);
    }
    int index = -1;
    {
        const QSignalBlocker blocker(box);
        index = setComboBoxIndex(m_nChannel, box);
    }
    // This happens, for example, when the bound digital channel is no longer connected. The first
    // channel offered is requested in its place; an empty list has nothing to request and lets the
    // caller go on.
    if (index < 0 && box->count() > 0) {
        emit updateConfigByChannelChanged(m_lDeviceID, box->itemData(0).toInt());
        return false;
    }
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(onChannelNoChanged(int)));
    return true;
}

void CEncodeMediaConfig::onChannelNoChanged(int nIndex)
{
    if (nIndex < 0 || m_lDeviceID <= 0 || !isVisible())
        return;
    emit updateConfigByChannelChanged(m_lDeviceID, ui->comboBoxCho->itemData(nIndex).toInt());
}

// The item values, not the positions, are what smartValue and smartFields work with: 0 is off, 1
// and 2 are the smart modes. Without bSmartCodec an H.265 list holds just 0 and 2, so value 2 then
// sits at position 1.
void CEncodeMediaConfig::fillSmartList(QComboBox* box, int nCodec) const
{
    box->clear();
    box->addItem(tr("Close"), 0);
    if (nCodec == CMediaTables::CodecH265) {
        if (flag(m_pRecord->bSmartCodec))
            box->addItem(QStringLiteral("H265+"), 1);
        if (m_bH265X)
            box->addItem(QStringLiteral("H265AI"), 2);
        else
            box->addItem(QStringLiteral("H265++"), 2);
    } else {
        if (flag(m_pRecord->bSmartCodec))
            box->addItem(QStringLiteral("H264+"), 1);
        if (!m_bH265X)
            box->addItem(QStringLiteral("H265x"), 1);
    }
}

// For devices with one smart switch for both streams. There are exactly two items, so the position
// is the stored bit.
void CEncodeMediaConfig::fillSingleSmartList(int nCodec)
{
    QComboBox* box = ui->comboBoxSmartH264V2Main;
    box->clear();
    box->addItem(tr("Close"), 0);
    if (nCodec == CMediaTables::CodecH265)
        box->addItem(QStringLiteral("H265+"), 1);
    else
        box->addItem(m_bH265X ? QStringLiteral("H265X") : QStringLiteral("H264+"), 1);
}

// Folds flag and mode into one list value: mode 0 gives the flag itself, mode 1 with the flag
// clear gives 2, and any other pair counts as off.
int CEncodeMediaConfig::smartValue(bool bSmart, int nMode)
{
    if (nMode == 0)
        return bSmart ? 1 : 0;
    if (nMode == 1 && !bSmart)
        return 2;
    return 0;
}

// The way back from smartValue: 0 becomes flag 0 and mode 0, 1 becomes flag 1 and mode 0, 2
// becomes flag 0 and mode 1.
void CEncodeMediaConfig::smartFields(int nValue, unsigned char* pSmart, int* pMode)
{
    *pSmart = nValue == 1 ? 1 : 0;
    *pMode = (nValue == 0 || nValue == 1) ? 0 : 1;
}

// Each of the three low bits stands for a profile: a mask of 5 gives baseline and high profile. An
// empty result, for 0 or a mask above 7, makes the page hide the profile list.
QStringList CEncodeMediaConfig::profileNames(unsigned int dwMask)
{
    if (dwMask == 0 || dwMask > 7)
        return {};
    QStringList names;
    if (dwMask & 1)
        names << tr("baseline");
    if (dwMask & 2)
        names << tr("main profile");
    if (dwMask & 4)
        names << tr("high profile");
    return names;
}

// Fills the page from the record for one channel. The order matters: the channel is bound and
// listed first, then m_nSub, the standard and m_nDigital are set, and then workingEntry can be
// asked for the entry. m_bLoaded turns true once all widgets agree with it.
void CEncodeMediaConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    m_nChannel = nChannel < 0 ? 0 : nChannel;
    if (!updateChannelList(lDeviceID))
        return;

    qCDebug(lcConfig) << "Update Encode Media Config";
    // Filling the lists fires their change signals. With the mark cleared, the edit slots neither
    // write half-filled values back into the entry nor send bit-rate requests.
    m_bLoaded = false;
    onEnableAllControl(nResult != 0);
    // Comes after the general enabling to overrule it: the operator cannot switch the main video
    // stream on or off here.
    ui->checkBoxVideoMain->setEnabled(false);

    tagTavu_EncodeConfigAll& r = *m_pRecord;
    const int c = m_nChannel;
    const unsigned char* ability = _commonInfo.pAbility;
    // Bit 0 of the ability byte counts; a device without an ability table is treated as lacking
    // it.
    m_bH265X = ability && (ability[Tavu_Ability_H265X] & 1);
    m_nSub = 0;
    // The second index of a remote entry is the channel number if the entry [c][c] has its main
    // video on, and 0 otherwise.
    if (c < ChannelCapacity && flag(r.stRemoteEncode[c][c].stMain[0].bVideoEnable))
        m_nSub = c;
    int standard = r.nVideoStandard;
    // A device without local channels takes the standard from the remote device behind the
    // channel.
    if (r.nLocalChannels <= 0 && c < ChannelCapacity)
        standard = r.stRemoteDevice[c].nVideoStandard;
    InitResolutoinData(standard);
    // With 8 local channels, channel 10 gives 2. The value is negative for a local channel, but
    // workingEntry does not use it then.
    m_nDigital = c - r.nLocalChannels;
    ui->labelRemote->setVisible(flag(r.bRemotePreview));
    ui->btnSet->setVisible(flag(r.bRemotePreview));

    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (!entry) {
        // A channel the record holds no entry for: nothing to show or save.
        onEnableAllControl(false);
        // The base class still has to see the answer. The controls are disabled again after it, so
        // that its handling cannot leave them enabled, and m_bLoaded stays false, which keeps
        // onSaveConfig from sending.
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
        onEnableAllControl(false);
        return;
    }
    // A copy of the entry as it came. The frame-rate requests pass it on as the format before the
    // change, so it must be taken before any edit reaches the entry.
    m_reference = *entry;
    tagTavu_STREAM_FORMAT& main = entry->stMain[0];
    tagTavu_STREAM_FORMAT& extra = entry->stExtra[0];

    ui->comboBoxCompressionMain->clear();
    ui->comboBoxCompressionExtra->clear();
    // The lists hold just the codecs the device offers, so a position is not a codec number; the
    // number travels as item data. If codecs 1 and 2 are available, position 0 stands for codec 1.
    for (int i = 0; i < CMediaTables::CodecCount; ++i) {
        if (r.nMainCodecAvail[i] != 0)
            ui->comboBoxCompressionMain->addItem(CMediaTables::codecName(i, m_bH265X), i);
        if (r.nExtraCodecAvail[i] != 0)
            ui->comboBoxCompressionExtra->addItem(CMediaTables::codecName(i, m_bH265X), i);
    }
    setComboBoxIndex(m_reference.stMain[0].stVideo.nCompression, ui->comboBoxCompressionMain);
    setComboBoxIndex(m_reference.stExtra[0].stVideo.nCompression, ui->comboBoxCompressionExtra);

    ui->comboBoxResolutionMain->clear();
    ui->comboBoxResolutionExtra->clear();
    for (int k = 0; k < CMediaTables::ResolutionCount; ++k) {
        // Resolutions are added in ascending number, one item for each non-zero entry. The
        // resolution slots count through the same array to turn a position back into a number, so
        // list and array must stay in step.
        if (r.nMainResAvail[k] != 0) {
            ui->comboBoxResolutionMain->addItem(CMediaTables::resolutionName(k), k);
            if (k == main.stVideo.nResolution)
                ui->comboBoxResolutionMain->setCurrentIndex(ui->comboBoxResolutionMain->count() - 1);
        }
        if (r.nExtraResAvail[k] != 0) {
            ui->comboBoxResolutionExtra->addItem(CMediaTables::resolutionName(k), k);
            if (k == extra.stVideo.nResolution)
                ui->comboBoxResolutionExtra->setCurrentIndex(ui->comboBoxResolutionExtra->count() - 1);
        }
    }

    // Stored quality starts at 1. A stored 0 gives position -1, which leaves nothing chosen.
    ui->comboBoxQualityMain->setCurrentIndex(main.stVideo.nQuality - 1);
    ui->comboBoxQualityExtra->setCurrentIndex(extra.stVideo.nQuality - 1);

    rebuildFrameRates(ui->comboBoxFPSMain, qBound(0, r.nMaxMainFPS, int(MaxFrameRateList)));
    rebuildFrameRates(ui->comboBoxFPSExtra, qBound(0, r.nMaxExtraFPS, int(MaxFrameRateList)));
    // The rate is capped to what the list offers: a stored 30 in a list of 25 gives min(30, 25) -
    // 1 = 24, the item "25". An empty list gives -1.
    ui->comboBoxFPSMain->setCurrentIndex(qMin(main.stVideo.nFrameRate, ui->comboBoxFPSMain->count()) - 1);
    ui->comboBoxFPSExtra->setCurrentIndex(qMin(extra.stVideo.nFrameRate, ui->comboBoxFPSExtra->count()) - 1);

    ui->comboBoxStreamCtrlMain->setCurrentIndex(main.stVideo.nStreamControl);
    ui->comboBoxStreamCtrlExtra->setCurrentIndex(extra.stVideo.nStreamControl);
    // CBR leaves the bit rate to the operator, VBR the quality. This is done by hand here because
    // the stream-control slots return early while the page is loading.
    ui->comboBoxBitRateMain->setEnabled(ui->comboBoxStreamCtrlMain->currentIndex() == 0);
    ui->comboBoxQualityMain->setEnabled(ui->comboBoxStreamCtrlMain->currentIndex() == 1);
    ui->comboBoxBitRateExtra->setEnabled(ui->comboBoxStreamCtrlExtra->currentIndex() == 0);
    ui->comboBoxQualityExtra->setEnabled(ui->comboBoxStreamCtrlExtra->currentIndex() == 1);

    // The bit-rate lists are filled by the device library's answers only. The rates another channel
    // or device was offered must not stay: a save would write them into this channel.
    ui->comboBoxBitRateMain->clear();
    ui->comboBoxBitRateExtra->clear();

    ui->comboBoxIFrameInterMain->setCurrentIndex(main.stVideo.nIFrameInterval - 1);
    ui->comboBoxIFrameInterExtra->setCurrentIndex(extra.stVideo.nIFrameInterval - 1);

    ui->checkBoxVideoMain->setChecked(flag(main.bVideoEnable));
    ui->checkBoxAudioMain->setChecked(flag(main.bAudioEnable));
    ui->checkBoxVideoExtra->setChecked(flag(extra.bVideoEnable));
    // Set after the video box, because unchecking extra video runs a slot that also clears this
    // box. In the other order a stored audio flag could be lost.
    ui->checkBoxAudioExtra->setChecked(flag(extra.bAudioEnable));
    EnableExpandVideo(flag(extra.bVideoEnable));

    ui->comboBoxStaticEncodeMain->clear();
    m_bProfileShown = false;
    // IP cameras keep a profile per channel, stored as position + 1 together with the item's
    // value. Other devices share one nProfile, a plain position in the list made from the profile
    // mask.
    if (_commonInfo.nDevType == Tavu_DevType_IPC) {
        if (flag(r.bProfileSupport) && c < ChannelCapacity) {
            ui->comboBoxStaticEncodeMain->addItem(tr("baseline"), 51);
            ui->comboBoxStaticEncodeMain->addItem(tr("main profile"), 41);
            ui->comboBoxStaticEncodeMain->addItem(tr("high profile"), 40);
            m_bProfileShown = true;
            ui->comboBoxStaticEncodeMain->setCurrentIndex(r.stProfile[c].nProfileIndex - 1);
        }
    } else {
        const QStringList names = profileNames(r.dwProfileMask);
        if (!names.isEmpty()) {
            ui->comboBoxStaticEncodeMain->addItems(names);
            // With a single profile there is no choice, so the stored position is ignored; it
            // could lie outside the list.
            ui->comboBoxStaticEncodeMain->setCurrentIndex(names.size() == 1 ? 0 : r.nProfile);
            m_bProfileShown = true;
        }
    }
    ui->comboBoxStaticEncodeMain->setVisible(m_bProfileShown);
    ui->labelStaticEncode->setVisible(m_bProfileShown);

    ui->checkBoxSmartH264Enable->setChecked(false);
    ui->checkBoxSmartH264Enable->hide();

    const int codec = comboInt(ui->comboBoxCompressionMain, -1);
    // The smart slots do not check m_bLoaded: choosing a smart mode here already moves the covered
    // streams to I-frame interval 2 and VBR and locks those lists. So this has to follow the
    // filling of these lists, or the stored values would replace the forced ones.
    if (flag(r.bSmartPerStream)) {
        ui->labelSmartH264Enable->show();
        ui->comboBoxSmartH264V2Main->show();
        ui->comboBoxSmartH264V2Extra->show();
        fillSmartList(ui->comboBoxSmartH264V2Main, codec);
        fillSmartList(ui->comboBoxSmartH264V2Extra, codec);
        const tagTavu_SMART_CODEC& smart = r.stSmartCodec[c];
        setComboBoxIndex(smartValue(flag(smart.bMainSmart), smart.nMainSmartMode), ui->comboBoxSmartH264V2Main);
        setComboBoxIndex(smartValue(flag(smart.bExtraSmart), smart.nExtraSmartMode), ui->comboBoxSmartH264V2Extra);
    } else if (flag(r.bSmartCodec)) {
        ui->labelSmartH264Enable->show();
        ui->comboBoxSmartH264V2Main->show();
        ui->comboBoxSmartH264V2Extra->hide();
        fillSingleSmartList(codec);
        ui->comboBoxSmartH264V2Main->setCurrentIndex(r.bySmartOn[c] & 1);
    } else {
        ui->labelSmartH264Enable->hide();
        ui->checkBoxSmartH264Enable->hide();
        ui->comboBoxSmartH264V2Main->hide();
        ui->comboBoxSmartH264V2Extra->hide();
    }

    const bool audio = flag(r.bAudioCodecSelect);
    ui->labelAudioEncodeMode->setVisible(audio);
    ui->comboBoxAudioEncodeMode->setVisible(audio);
    ui->comboBoxAudioEncodeMode->clear();
    if (audio) {
        for (int n = 0; n < CMediaTables::AudioCodecCount; ++n) {
            // Bit n of the mask offers audio codec n: a mask of 5 offers codecs 0 and 2.
            if (r.dwAudioMask & (1u << n))
                ui->comboBoxAudioEncodeMode->addItem(CMediaTables::audioCodecName(n), n);
        }
        setComboBoxIndex(r.nAudioFormat, ui->comboBoxAudioEncodeMode);
    }

    // Run a second time because the result depends on the smart choice, which the first call above
    // could see only as the previous channel left it.
    EnableExpandVideo(ui->checkBoxVideoExtra->isChecked());
    m_bLoaded = true;
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CEncodeMediaConfig::rebuildFrameRates(QComboBox* list, int nCount)
{
    list->clear();
    for (int i = 1; i <= nCount; ++i)
        list->addItem(QString::number(i));
}

// Off disables the whole extra stream. On, a smart mode keeps I-frame interval and stream control
// locked, and the rest follows CBR or VBR. The smart choice comes from the extra list if the
// device has one per stream, else from the main list, which covers both.
void CEncodeMediaConfig::EnableExpandVideo(bool bOn)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->checkBoxAudioExtra, ui->comboBoxFPSExtra, ui->comboBoxIFrameInterExtra, ui->comboBoxQualityExtra,
             ui->comboBoxResolutionExtra, ui->comboBoxStreamCtrlExtra, ui->comboBoxSmartH264V2Extra})
        w->setEnabled(bOn);
    if (bOn) {
        const int smart = flag(m_pRecord->bSmartPerStream) ? ui->comboBoxSmartH264V2Extra->currentIndex()
                                                            : ui->comboBoxSmartH264V2Main->currentIndex();
        ui->comboBoxIFrameInterExtra->setEnabled(smart <= 0);
        ui->comboBoxStreamCtrlExtra->setEnabled(smart <= 0);
        const bool cbr = ui->comboBoxStreamCtrlExtra->currentIndex() == 0;
        ui->comboBoxBitRateExtra->setEnabled(cbr);
        ui->comboBoxQualityExtra->setEnabled(!cbr);
    } else {
        ui->comboBoxBitRateExtra->setEnabled(false);
        ui->comboBoxQualityExtra->setEnabled(false);
    }
}

// Acts while loading too. It changes widgets only; the switches themselves reach the record in
// onSaveConfig.
void CEncodeMediaConfig::onExtraVideoCheckStateChanged(int nState)
{
    if (nState <= 0)
        ui->checkBoxAudioExtra->setChecked(false);
    EnableExpandVideo(nState != 0);
    ui->checkBoxAudioExtra->setEnabled(nState > 0);
}

// On devices without a smart mode per stream the main list governs both streams, so the extra
// stream's lists are locked and unlocked along with the main ones. An index of -1, which comes
// from clearing the list, counts as off.
void CEncodeMediaConfig::onChangeCurrentIndexSmartH264Main(int nIndex)
{
    const bool perStream = flag(m_pRecord->bSmartPerStream);
    struct Stream {
        QComboBox* iframe;
        QComboBox* control;
        QComboBox* bitRate;
    };
    QVector<Stream> streams = {{ui->comboBoxIFrameInterMain, ui->comboBoxStreamCtrlMain, ui->comboBoxBitRateMain}};
    if (!perStream)
        streams.append({ui->comboBoxIFrameInterExtra, ui->comboBoxStreamCtrlExtra, ui->comboBoxBitRateExtra});
    for (const Stream& s : streams) {
        if (nIndex <= 0) {
            s.iframe->setEnabled(true);
            s.control->setEnabled(true);
            // Leaving smart mode just unlocks the lists. The forced VBR stays chosen, so the bit
            // rate remains locked until the operator picks CBR.
            s.bitRate->setEnabled(s.control->currentIndex() != 1);
        } else {
            s.iframe->setEnabled(false);
            s.control->setEnabled(false);
            s.bitRate->setEnabled(false);
            s.iframe->setCurrentIndex(1);
            // If this changes the position on a loaded page, the stream-control slot runs, stores
            // VBR in the entry and asks for bit rates. The I-frame list has no slot of its own;
            // its value is picked up on saving.
            s.control->setCurrentIndex(1);
        }
    }
}

void CEncodeMediaConfig::onChangeCurrentIndexSmartH264Extra(int nIndex)
{
    if (nIndex <= 0) {
        ui->comboBoxIFrameInterExtra->setEnabled(true);
        ui->comboBoxStreamCtrlExtra->setEnabled(true);
        ui->comboBoxBitRateExtra->setEnabled(ui->comboBoxStreamCtrlExtra->currentIndex() != 1);
    } else {
        ui->comboBoxIFrameInterExtra->setEnabled(false);
        ui->comboBoxStreamCtrlExtra->setEnabled(false);
        ui->comboBoxBitRateExtra->setEnabled(false);
        ui->comboBoxIFrameInterExtra->setCurrentIndex(1);
        ui->comboBoxStreamCtrlExtra->setCurrentIndex(1);
    }
}

void CEncodeMediaConfig::onChangedSmartH264Enable(int nState)
{
    const auto lists = {ui->comboBoxIFrameInterMain, ui->comboBoxIFrameInterExtra, ui->comboBoxStreamCtrlMain,
                        ui->comboBoxStreamCtrlExtra};
    for (QComboBox* box : lists) {
        box->setEnabled(nState == 0);
        if (nState != 0)
            box->setCurrentIndex(1);
    }
    if (nState != 0) {
        ui->comboBoxBitRateExtra->setEnabled(false);
        ui->checkBoxAudioMain->setEnabled(false);
    }
}

// ---- edits: written into the working entry at once, then the library is asked for bit rates ----

void CEncodeMediaConfig::mirror(bool bExtra)
{
    // Copies a digital channel's video format to the entry [channel][channel] as well. With 8
    // local channels, channel 10 may work in stRemoteEncode[2][0] and is then mirrored to
    // stRemoteEncode[10][10].
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (!entry || !isDigital() || m_nChannel < 0 || m_nChannel >= ChannelCapacity)
        return;
    tagTavu_CHANNEL_ENCODE& mirrorEntry = m_pRecord->stRemoteEncode[m_nChannel][m_nChannel];
    // Without local channels the digital index equals the channel, so both can be the same entry.
    if (&mirrorEntry == entry)
        return;
    if (bExtra)
        mirrorEntry.stExtra[0].stVideo = entry->stExtra[0].stVideo;
    else
        mirrorEntry.stMain[0].stVideo = entry->stMain[0].stVideo;
}

void CEncodeMediaConfig::request(int nStream, int* pBuffer)
{
    // A buffer passed in has been prepared by the caller and is left as it is. Otherwise the
    // page's own buffer for the stream is used; each stream has its own, so a request for one does
    // not overwrite the other's.
    if (!pBuffer) {
        pBuffer = m_nRequest[nStream == 0 ? 0 : 1];
        std::memset(pBuffer, 0, sizeof(int) * RequestInts);
    }
    // The receiver gets the record itself and not the single change, so a slot has to write its
    // edit into the entry before it calls this.
    emit getCodeStearmValue(reinterpret_cast<char*>(m_pRecord), m_nChannel, nStream, pBuffer);
}

void CEncodeMediaConfig::frameChangeRequest(int nStream)
{
    int* buffer = m_nRequest[nStream == 0 ? 0 : 1];
    std::memset(buffer, 0, sizeof(int) * RequestInts);
    // Hands over the stream's format from before the change next to the record that already holds
    // the new frame rate.
    char* previous = reinterpret_cast<char*>(nStream == 0 ? &m_reference.stMain[0] : &m_reference.stExtra[0]);
    emit getCodeStreamValueByFrameChanged(reinterpret_cast<char*>(m_pRecord), m_nChannel, previous, nStream, buffer);
}

void CEncodeMediaConfig::onChangeCurrentIndexCompressionMain(int nIndex)
{
    m_bH265X = _commonInfo.pAbility && (_commonInfo.pAbility[Tavu_Ability_H265X] & 1);
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    const int codec = ui->comboBoxCompressionMain->itemData(nIndex).toInt();
    m_pRecord->bH265Chosen = m_pRecord->bH265Chosen2 = codec == CMediaTables::CodecH265 ? 1 : 0;
    // The names of the smart modes depend on the codec, so the lists are built again, with the
    // choice noted before and made again after. Clearing and choosing also runs the smart slots,
    // which unlock or lock the dependent lists to match.
    if (flag(m_pRecord->bSmartPerStream)) {
        for (QComboBox* box : {ui->comboBoxSmartH264V2Main, ui->comboBoxSmartH264V2Extra}) {
            int noted = box->currentData().toInt();
            fillSmartList(box, codec);
            if (noted >= box->count())
                noted = 0;
            setComboBoxIndex(noted, box);
        }
    } else if (flag(m_pRecord->bSmartCodec)) {
        int noted = ui->comboBoxSmartH264V2Main->currentIndex();
        fillSingleSmartList(codec);
        if (noted < 0 || noted >= ui->comboBoxSmartH264V2Main->count())
            noted = 0;
        ui->comboBoxSmartH264V2Main->setCurrentIndex(noted);
    }
    // Entry first, then its mirror, then the request, which sends the record with both in place.
    entry->stMain[0].stVideo.nCompression = codec;
    mirror(false);
    request(0);
}

// The index is a position in the main codec list. If the extra list is shorter, the extra codec
// stays as it is, but its bit rates are still asked for again.
void CEncodeMediaConfig::onChangeCurrentIndexCompressionExtra(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    // The hidden extra list holds the extra codecs; the main list's position picks one of them.
    if (nIndex < ui->comboBoxCompressionExtra->count()) {
        const int codec = ui->comboBoxCompressionExtra->itemData(nIndex).toInt();
        entry->stExtra[0].stVideo.nCompression = codec;
        // This slot runs after the main one, so the flags end up following the extra codec.
        m_pRecord->bH265Chosen = m_pRecord->bH265Chosen2 = codec == CMediaTables::CodecH265 ? 1 : 0;
    }
    mirror(true);
    request(1);
}

void CEncodeMediaConfig::onChangeCurrentIndexResolutionMain(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    m_bRatePending = false;
    // Turns the list position back into a resolution number by counting the available ones: if 2,
    // 5 and 7 are available, position 1 means resolution 5.
    int position = 0;
    for (int k = 0; k < CMediaTables::ResolutionCount; ++k) {
        if (m_pRecord->nMainResAvail[k] == 0)
            continue;
        if (position++ == nIndex) {
            entry->stMain[0].stVideo.nResolution = k;
            request(0);
            // Tells the next bit-rate answer to recalculate the extra stream's choices. It is set
            // after the request, so an answer delivered during the request itself fills the
            // bit-rate list and does no more.
            m_bRatePending = true;
            return;
        }
    }
}

void CEncodeMediaConfig::onChangeCurrentIndexQualityMain(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    entry->stMain[0].stVideo.nQuality = nIndex + 1;
    mirror(false);
    request(0);
}

void CEncodeMediaConfig::onChangeCurrentIndexFPSMain(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    // For a digital channel the reference moves along with each change, so the request compares
    // with the rate in force until now. A local channel keeps comparing with the format last
    // loaded or saved.
    if (isDigital())
        m_reference.stMain[0] = entry->stMain[0];
    entry->stMain[0].stVideo.nFrameRate = nIndex + 1;
    frameChangeRequest(0);
}

void CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlMain(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    ui->comboBoxBitRateMain->setEnabled(nIndex == 0);
    ui->comboBoxQualityMain->setEnabled(nIndex != 0);
    entry->stMain[0].stVideo.nStreamControl = nIndex;
    request(0);
}

void CEncodeMediaConfig::onChangeCurrentIndexResolutionExtra(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    // Cleared before the request, which matters when GetSelectResolutionInfo makes the choice: an
    // answer that arrives within the request then cannot start the recalculation again from inside
    // itself.
    m_bRatePending = false;
    int position = 0;
    // Only the first 19 resolutions can be chosen for the extra stream: an item beyond them
    // changes nothing and asks nothing.
    for (int k = 0; k < ExtraChoosable; ++k) {
        if (m_pRecord->nExtraResAvail[k] == 0)
            continue;
        if (position++ == nIndex) {
            entry->stExtra[0].stVideo.nResolution = k;
            std::memset(m_nBuffer, 0, sizeof m_nBuffer);
            // Marks in the request that the page chose the resolution while recalculating, not the
            // operator.
            if (m_bProgrammatic)
                m_nBuffer[7] = 1;
            request(1, m_nBuffer);
            m_bRatePending = true;
            return;
        }
    }
}

void CEncodeMediaConfig::onChangeCurrentIndexQualityExtra(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    entry->stExtra[0].stVideo.nQuality = nIndex + 1;
    mirror(true);
    request(1);
}

void CEncodeMediaConfig::onChangeCurrentIndexFPSExtra(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    if (isDigital())
        m_reference.stExtra[0] = entry->stExtra[0];
    entry->stExtra[0].stVideo.nFrameRate = nIndex + 1;
    frameChangeRequest(1);
}

void CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlExtra(int nIndex)
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (nIndex < 0 || !m_bLoaded || !entry)
        return;
    ui->comboBoxBitRateExtra->setEnabled(nIndex == 0);
    ui->comboBoxQualityExtra->setEnabled(nIndex != 0);
    entry->stExtra[0].stVideo.nStreamControl = nIndex;
    request(1);
}

// ---- bit-rate answers and the encoding power ----

void CEncodeMediaConfig::getBitRateControl(QComboBox** list, tagTavu_VIDEO_FORMAT& format, int nStream) const
{
    // Without an entry the format is left untouched, so a caller that reads it must check the
    // entry first, as onUpdateQualifiedRate does. The list is set in either case.
    const tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (entry)
        format = nStream == 0 ? entry->stMain[0].stVideo : entry->stExtra[0].stVideo;
    if (list)
        *list = nStream == 0 ? ui->comboBoxBitRateMain : ui->comboBoxBitRateExtra;
}

// The values end at the first one below 1 or after BitRateChoices. The first rate not below the
// current one is chosen: with 512, 1024 and 2048, a current 800 selects 1024. If none is large
// enough the last is taken, and with no values nothing is chosen.
void CEncodeMediaConfig::addBitRateComb(QComboBox* list, int* values, int nCurrent)
{
    if (!list || !values)
        return;
    list->clear();
    int select = -1;
    for (int i = 0; i < BitRateChoices; ++i) {
        const int value = values[i];
        if (value < 1)
            break;
        list->addItem(QString::number(value));
        if (select < 0 && value >= nCurrent)
            select = i;
    }
    list->setCurrentIndex(select >= 0 ? select : list->count() - 1);
}

void CEncodeMediaConfig::onUpdateEncodeBitRateValue(int nStream, char* pValues, int nCurrent)
{
    if (!pValues)
        return;
    QComboBox* list = nullptr;
    tagTavu_VIDEO_FORMAT format;
    getBitRateControl(&list, format, nStream);
    addBitRateComb(list, reinterpret_cast<int*>(pValues), nCurrent);
    // Set by a change of resolution, which shifts the power left for the extra stream; answers to
    // other edits just refresh the list.
    if (m_bRatePending) {
        GetSelectResolutionInfo();
        // Cleared after the recalculation, not before: that step chooses the extra resolution
        // again, and its slot sets the mark once more. Left set, it would make the following
        // answer start another round.
        m_bRatePending = false;
    }
}

// Unlike the other answer, this one brings no current rate, so the rate to select is read from the
// entry.
void CEncodeMediaConfig::onUpdateQualifiedRate(int nStream, char* pValues)
{
    if (!pValues || !workingEntry())
        return;
    QComboBox* list = nullptr;
    tagTavu_VIDEO_FORMAT format;
    getBitRateControl(&list, format, nStream);
    addBitRateComb(list, reinterpret_cast<int*>(pValues), format.nBitRate);
}

// Keeps the position if the list still has it and takes the last item otherwise: position 24 in a
// list shortened to 15 rates becomes 14, the item "15".
void CEncodeMediaConfig::setCurrentFPSIndex(QComboBox* list, int nPosition)
{
    if (nPosition >= list->count() - 1)
        list->setCurrentIndex(list->count() - 1);
    else
        list->setCurrentIndex(nPosition);
}

// Resolution and frame rate go in as wanted and come out as what the power allows. The callers
// pass copies, so the calculation does not change the entry by itself.
void CEncodeMediaConfig::GetMaxResolAndRate(int& nResolution, int& nFrameRate, long lPower) const
{
    // The pixel counts are those of the channel's standard; the frame-rate cap is the device's.
    CMediaTables::maxResolAndRate(nResolution, nFrameRate, lPower, m_nStandard,
                                  CMediaTables::maxFrameRate(m_pRecord->nVideoStandard));
}

// Works out what the extra stream may use and rebuilds its lists. Power is counted in pixels times
// frames per second: the device total, less the other local channels, capped by the channel's own
// limit, less the main stream, and on some devices capped by an even share. Besides the widgets it
// changes the extra stream's format and nExtraResAvail in the record.
void CEncodeMediaConfig::GetSelectResolutionInfo()
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (!entry)
        return;
    tagTavu_EncodeConfigAll& r = *m_pRecord;
    const int c = m_nChannel;
    const int local = qBound(0, r.nLocalChannels, int(ChannelCapacity));
    // A stream that is off or has no frame rate costs nothing. The sum needs 64 bits: 3840 x 2160
    // at 30 frames is 248,832,000, and nine such streams already exceed a signed 32-bit number.
    auto use = [this](const tagTavu_STREAM_FORMAT& s) -> long long {
        if (!flag(s.bVideoEnable) || s.stVideo.nFrameRate <= 0)
            return 0;
        return static_cast<long long>(pixels(s.stVideo.nResolution)) * s.stVideo.nFrameRate;
    };

    // The budget left by the other local channels, never below 0.
    long long budget = r.nTotalEncodePower;
    for (int v = 0; v < local; ++v) {
        if (v != c)
            budget -= use(r.stLocalEncode[v].stMain[0]) + use(r.stLocalEncode[v].stExtra[0]);
    }
    budget = qMax(0LL, budget);
    // A limit of 0 means that the channel has none of its own.
    if (r.nChannelMaxPower[c] != 0)
        budget = qMin<long long>(budget, r.nChannelMaxPower[c]);

    tagTavu_VIDEO_FORMAT& wm = entry->stMain[0].stVideo;
    tagTavu_VIDEO_FORMAT& wx = entry->stExtra[0].stVideo;
    // The resolution is used as an array index and as a table key below, so an unknown one ends
    // the calculation here.
    if (!CMediaTables::validResolution(wm.nResolution))
        return;
    // The extra stream may not be larger than the largest extra resolution the device allows
    // beside the main one.
    const unsigned int deviceMask = r.dwExtraResMask[c][wm.nResolution];
    int ceiling = -1;
    for (int k = 0; k < CMediaTables::ResolutionCount; ++k) {
        // Bit k of the mask allows resolution k. The largest is found by pixel count, since a
        // higher number need not mean a larger picture. An empty mask leaves -1, and the extra
        // resolution is then not lowered.
        if ((deviceMask & (1u << k)) && (ceiling < 0 || pixels(k) > pixels(ceiling)))
            ceiling = k;
    }
    if (ceiling >= 0 && CMediaTables::validResolution(wx.nResolution) && pixels(ceiling) < pixels(wx.nResolution))
        wx.nResolution = ceiling;

    // The device's mask is narrowed further by the built-in table for the main resolution, except
    // at 5M, where the device's mask alone decides.
    unsigned int mask = deviceMask;
    if (wm.nResolution != CMediaTables::Res5M)
        mask &= CMediaTables::resolution(wm.nResolution).dwExtraMask;

    int mainRes = wm.nResolution;
    int mainFps = wm.nFrameRate;
    GetMaxResolAndRate(mainRes, mainFps, budget);
    // m_bLoaded is still true here, so choosing the position again runs the frame-rate slot and
    // stores the capped rate in the entry. That has to happen before the main stream's use is
    // taken off the budget below.
    if (mainFps > 0 && ui->comboBoxFPSMain->count() != mainFps) {
        const int noted = ui->comboBoxFPSMain->currentIndex();
        rebuildFrameRates(ui->comboBoxFPSMain, qMin(mainFps, int(MaxFrameRateList)));
        setCurrentFPSIndex(ui->comboBoxFPSMain, noted);
    }

    long long extraBudget = budget;
    if (flag(entry->stMain[0].bVideoEnable))
        extraBudget -= use(entry->stMain[0]);
    extraBudget = qMax(0LL, extraBudget);
    // The extra stream may also not exceed an even share of the total. With a total of 1000, 200
    // used by extra streams and 4 local channels, the share is (1000 - 200) / 4 = 200. The check
    // on local also guards the division.
    if (r.bEvenShare != 0 && local > 0) {
        long long used = 0;
        if (flag(r.bShareCountsExtra)) {
            for (int v = 0; v < local; ++v)
                used += use(v == c && !isDigital() ? entry->stExtra[0] : r.stLocalEncode[v].stExtra[0]);
        }
        const long long share = qMax(0LL, (static_cast<long long>(r.nTotalEncodePower) - used) / local);
        extraBudget = qMin(extraBudget, share);
    }
    int extraRes = wx.nResolution;
    int extraFps = wx.nFrameRate;
    GetMaxResolAndRate(extraRes, extraFps, extraBudget);

    EnableExpandVideo(flag(entry->stExtra[0].bVideoEnable));
    // A copy, not a reference: choosing items in the lists below runs slots that write into wx,
    // and the former values are needed after that.
    const tagTavu_VIDEO_FORMAT noted = wx;
    // A stream that does not fit at all keeps its lists and values: there is nothing to offer.
    if (!CMediaTables::validResolution(noted.nResolution) || !CMediaTables::validResolution(extraRes)
        || extraFps < 1)
        return;

    // Held back while the lists are rebuilt, as adding the first item to an empty list already
    // makes it current and would store it through the slot.
    m_bLoaded = false;
    ui->comboBoxResolutionExtra->clear();
    for (int k = 0; k < CMediaTables::ResolutionCount; ++k) {
        const bool allowed = pixels(k) <= pixels(extraRes) && (mask & (1u << k));
        if (allowed)
            ui->comboBoxResolutionExtra->addItem(CMediaTables::resolutionName(k), k);
        // Kept in step with the list, because the resolution slot finds the number behind a
        // position by counting these entries.
        r.nExtraResAvail[k] = allowed ? 1 : 0;
    }
    if (ui->comboBoxFPSExtra->count() != extraFps) {
        const int position = ui->comboBoxFPSExtra->currentIndex();
        rebuildFrameRates(ui->comboBoxFPSExtra, qMin(extraFps, int(MaxFrameRateList)));
        setCurrentFPSIndex(ui->comboBoxFPSExtra, position);
    }
    m_bLoaded = true;

    // Adding items has made position 0 current, and choosing the current position again emits
    // nothing. Going to -1 first makes sure the choice below runs the slot, which asks for the bit
    // rates.
    ui->comboBoxResolutionExtra->setCurrentIndex(-1);
    int position = 0;
    bool found = false;
    for (int k = 0; k < CMediaTables::ResolutionCount && !found; ++k) {
        if (r.nExtraResAvail[k] == 0)
            continue;
        if (k == noted.nResolution) {
            m_bProgrammatic = true;
            ui->comboBoxResolutionExtra->setCurrentIndex(position);
            m_bProgrammatic = false;
            wx.nResolution = noted.nResolution;
            found = true;
        }
        ++position;
    }
    // The former resolution is no longer offered. The first one in the list is taken, and its slot
    // stores it like a choice of the operator.
    if (!found)
        ui->comboBoxResolutionExtra->setCurrentIndex(0);

    // With 15 frames allowed, a former 10 stays at position 9, while a former 30 becomes 15 at
    // position 14. The rate is also written directly, since the slot does not run when the
    // position stays the same.
    if (noted.nFrameRate < extraFps) {
        ui->comboBoxFPSExtra->setCurrentIndex(noted.nFrameRate - 1);
        wx.nFrameRate = noted.nFrameRate;
    } else {
        ui->comboBoxFPSExtra->setCurrentIndex(extraFps - 1);
        wx.nFrameRate = extraFps;
    }
    wx.nStreamControl = noted.nStreamControl;
    wx.nQuality = noted.nQuality;
    wx.nIFrameInterval = noted.nIFrameInterval;
    ui->comboBoxStreamCtrlExtra->setCurrentIndex(noted.nStreamControl);
    ui->comboBoxQualityExtra->setCurrentIndex(noted.nQuality - 1);
    ui->comboBoxIFrameInterExtra->setCurrentIndex(noted.nIFrameInterval - 1);
}

// ---- save ----

void CEncodeMediaConfig::onSaveConfig()
{
    tagTavu_CHANNEL_ENCODE* entry = workingEntry();
    if (!beginSave())
        return;
    if (!m_bLoaded || !entry)
        return; // a channel the record holds no entry for: nothing was shown, nothing is sent
    tagTavu_EncodeConfigAll& r = *m_pRecord;
    const int c = m_nChannel;
    // A list with nothing chosen writes its position (-1) and the value of no item (0).
    if (ui->comboBoxStaticEncodeMain->isVisibleTo(this)) {
        // isVisibleTo asks whether the list would show if the page did, so the profile is also
        // written while the page itself is hidden.
        r.stProfile[c].nProfileIndex = ui->comboBoxStaticEncodeMain->currentIndex() + 1;
        r.stProfile[c].nProfileValue = getComboBoxValue(ui->comboBoxStaticEncodeMain);
    }
    if (m_bProfileShown)
        r.nProfile = ui->comboBoxStaticEncodeMain->currentIndex();

    struct Stream {
        tagTavu_STREAM_FORMAT& format;
        QComboBox* control;
        QComboBox* bitRate;
        QComboBox* iframe;
        QCheckBox* video;
        QCheckBox* audio;
        QComboBox* codec;
    };
    const Stream streams[] = {
        {entry->stMain[0], ui->comboBoxStreamCtrlMain, ui->comboBoxBitRateMain, ui->comboBoxIFrameInterMain,
         ui->checkBoxVideoMain, ui->checkBoxAudioMain, ui->comboBoxCompressionMain},
        {entry->stExtra[0], ui->comboBoxStreamCtrlExtra, ui->comboBoxBitRateExtra, ui->comboBoxIFrameInterExtra,
         ui->checkBoxVideoExtra, ui->checkBoxAudioExtra, ui->comboBoxCompressionExtra}};
    for (const Stream& s : streams) {
        tagTavu_VIDEO_FORMAT& video = s.format.stVideo;
        video.nStreamControl = s.control->currentIndex();
        // An empty bit-rate list (no answer of the device yet) keeps the rate that came.
        bool ok = false;
        const int rate = s.bitRate->currentText().toInt(&ok);
        if (ok)
            video.nBitRate = rate;
        video.nIFrameInterval = s.iframe->currentIndex() + 1;
        s.format.bVideoEnable = CRecordFields::flagByte(s.video->isChecked());
        s.format.bAudioEnable = CRecordFields::flagByte(s.audio->isChecked());
        video.nCompression = getComboBoxValue(s.codec);
    }
    // From here on the saved format is the one that later frame-rate requests give as the previous
    // one.
    m_reference = *entry;

    if (flag(r.bSmartPerStream)) {
        smartFields(getComboBoxValue(ui->comboBoxSmartH264V2Main), &r.stSmartCodec[c].bMainSmart,
                    &r.stSmartCodec[c].nMainSmartMode);
        smartFields(getComboBoxValue(ui->comboBoxSmartH264V2Extra), &r.stSmartCodec[c].bExtraSmart,
                    &r.stSmartCodec[c].nExtraSmartMode);
    } else if (flag(r.bSmartCodec)) {
        r.bySmartOn[c] = ui->comboBoxSmartH264V2Main->currentIndex() != 0 ? 1 : 0;
    }
    if (flag(r.bAudioCodecSelect))
        r.nAudioFormat = getComboBoxValue(ui->comboBoxAudioEncodeMode);
    // Comes last, when the record holds all values read from the widgets.
    trySaveConfig();
}

void CEncodeMediaConfig::on_btnSet_clicked()
{
    // Made on first use and kept for later ones; as a child of the page it is deleted with it.
    if (!m_pMultiChannel)
        m_pMultiChannel = new CMultiChannelConfig(this);
    // Copied in afresh at each opening, so edits from a cancelled round do not show up again.
    m_pMultiChannel->batch() = m_pRecord->stPreview;
    m_pMultiChannel->limits() = m_pRecord->stPreviewAbility;
    m_pMultiChannel->InitResolutoinData(m_nStandard, flag(m_pRecord->bRateTableA), flag(m_pRecord->bRateTableB),
                                        m_bH265X);
    // Taken back only after OK; the stream goes to the device with the page's next save.
    if (m_pMultiChannel->exec() == QDialog::Accepted)
        m_pRecord->stPreview = m_pMultiChannel->batch();
}
