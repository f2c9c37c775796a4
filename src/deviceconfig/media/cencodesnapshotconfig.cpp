/*
 * Fills a form with the snapshot resolution, quality and interval of one channel and writes the
 * choices back into the shared encode record. An accepted answer makes onUpdateConfig rebuild the
 * three lists from m_pRecord, with pConfig only passed on to the base class, and remember the
 * displayed entry in m_nEntry. onSaveConfig copies the choices back only while m_nEntry is not
 * negative, so an update has to come first. Each list item carries the record's value as its data,
 * so neither direction parses the displayed text.
 */
#include "deviceconfig/media/cencodesnapshotconfig.h"
#include "ui_cencodesnapshotconfig.h"

#include "deviceconfig/frame/crecordfields.h"
#include "deviceconfig/media/cmediatables.h"
#include "widgets/cfixedsize.h"

namespace {

enum { SnapChannelCapacity = 64, IpCamera = 2 };

// A value missing from the list selects the first item, and a later save then stores that item's
// value. An empty list stays without a selection.
void select(QComboBox* box, int nValue)
{
    const int index = box->findData(nValue);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

CEncodeSnapShotConfig::CEncodeSnapShotConfig(QWidget* parent)
    : CConfigPageBase(parent), ui(new Ui::CEncodeSnapShotConfig)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeSnapShotConfig"));
    ui->setupUi(this);
    m_pRecord = initRecord<tagTavu_EncodeConfigAll>(Tavu_Cfg_EncodeSnap);
    CFixedSize::size({ui->comboBoxResolution, ui->comboBoxQuality, ui->comboBoxInterval}, 100, 22);
}

CEncodeSnapShotConfig::~CEncodeSnapShotConfig()
{
    delete ui;
}

void CEncodeSnapShotConfig::onEnableAllControl(bool bEnable)
{
    enableInputs(bEnable);
}

int CEncodeSnapShotConfig::channelIndex() const
{
    // Bound to the device itself: its first channel, as on the stream page.
    const int ch = _commonInfo.nChannel < 0 ? 0 : _commonInfo.nChannel;
    // Channel 63 is the last one with an entry; 64 and above give -1, which callers must test
    // before indexing the record.
    return ch < SnapChannelCapacity ? ch : -1;
}

QVector<int> CEncodeSnapShotConfig::offeredResolutions(unsigned int dwMask, int nMainResolution, int nStandard)
{
    // A main-stream row outside the table bounds nothing larger than its pixel count: 0.
    const unsigned int mainPixels = CMediaTables::pixels(nMainResolution, nStandard);
    QVector<int> rows;
    for (int r = 0; r < CMediaTables::ResolutionCount; ++r) {
        const unsigned int pixels = CMediaTables::pixels(r, nStandard);
        // Bit r of the mask allows row r: mask 0x6 admits rows 1 and 2, and each must still pass
        // both pixel limits.
        if ((dwMask >> r & 1u) && pixels <= mainPixels && pixels <= unsigned(MaxSnapPixels))
            rows << r;
    }
    return rows;
}

// The sign of the value tells its unit: positive is pictures per second, negative is seconds per
// picture. So "0.5" is stored as 2, "1" as 1 and "5" as -5.
QVector<QPair<QString, int>> CEncodeSnapShotConfig::intervals(int nDevType)
{
    QVector<QPair<QString, int>> list;
    if (nDevType == IpCamera) {
        for (int s = 5; s <= 120; ++s)
            list << qMakePair(QString::number(s), -s);
        for (int s = 300; s <= 3600; s += 300)
            list << qMakePair(QString::number(s), -s);
        return list;
    }
    list << qMakePair(tr("0.5"), 2) << qMakePair(tr("1"), 1);
    for (int s = 2; s <= 5; ++s)
        list << qMakePair(QString::number(s), -s);
    return list;
}

void CEncodeSnapShotConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult)
{
    if (!acceptsAnswer(nType, lDeviceID, nChannel))
        return;
    const int ch = channelIndex();
    // Cleared before the range check, so that an early return leaves no entry from a previous
    // channel behind.
    m_nEntry = -1;
    if (ch < 0) {
        // A channel beyond the record's entries: nothing to show or save.
        CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, 0);
        onEnableAllControl(false);
        return;
    }
    onEnableAllControl(nResult != 0);
    const tagTavu_EncodeConfigAll& r = *m_pRecord;
    // A channel mask of zero means the channel has none of its own, and the device-wide mask
    // applies.
    const unsigned int mask = r.dwSnapResMask[ch] != 0 ? r.dwSnapResMask[ch] : r.dwSnapDeviceResMask;
    // With the flag clear, channel 3 displays entry 0, yet saving writes to entry 3.
    const int c = CRecordFields::flag(r.stRemoteEncode[ch][ch].stSnap[0].bVideoEnable) ? ch : 0;
    m_nEntry = c;
    const tagTavu_CHANNEL_ENCODE& entry = r.stLocalEncode[c];
    const tagTavu_VIDEO_FORMAT& snap = entry.stSnap[0].stVideo;

    ui->comboBoxResolution->clear();
    for (int row : offeredResolutions(mask, entry.stMain[0].stVideo.nResolution, r.nVideoStandard))
        ui->comboBoxResolution->addItem(CMediaTables::resolutionName(row), row);
    select(ui->comboBoxResolution, snap.nResolution);

    ui->comboBoxQuality->clear();
    const char* const quality[] = {QT_TR_NOOP("Worst"), QT_TR_NOOP("Worse"), QT_TR_NOOP("General"),
                                   QT_TR_NOOP("Good"),  QT_TR_NOOP("Better"), QT_TR_NOOP("Best")};
    // Quality is stored from 1 (Worst) to 6 (Best), one above the array index.
    for (int q = 0; q < 6; ++q)
        ui->comboBoxQuality->addItem(tr(quality[q]), q + 1);
    select(ui->comboBoxQuality, snap.nQuality);

    ui->comboBoxInterval->clear();
    for (const auto& item : intervals(_commonInfo.nDevType))
        ui->comboBoxInterval->addItem(item.first, item.second);
    select(ui->comboBoxInterval, snap.nFrameRate);

    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, pConfig, nResult);
}

void CEncodeSnapShotConfig::onSaveConfig()
{
    const int ch = channelIndex();
    if (m_nEntry >= 0 && ch >= 0 && isEnabled() && isConfigLoaded()) {
        // Always the channel's own entry, also when the form showed entry 0. An empty resolution
        // list (no row allowed) stores row 0.
        tagTavu_VIDEO_FORMAT& snap = m_pRecord->stLocalEncode[ch].stSnap[0].stVideo;
        int value = 0;
        snap.nResolution = CRecordFields::comboValue(ui->comboBoxResolution, &value) ? value : 0;
        // Unlike the resolution, quality and interval keep the record's value when no choice can
        // be read.
        if (CRecordFields::comboValue(ui->comboBoxQuality, &value))
            snap.nQuality = value;
        if (CRecordFields::comboValue(ui->comboBoxInterval, &value))
            snap.nFrameRate = value;
    }
    trySaveConfig();
}
