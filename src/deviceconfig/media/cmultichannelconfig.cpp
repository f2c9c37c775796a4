/*
 * Edits one stream format in place and derives its bit rate from the chosen resolution, quality,
 * codec, frame rate and GOP. The opener fills batch() and limits() and calls InitResolutoinData;
 * showing the dialog then runs fill(), which builds the lists from those blocks. Each later choice
 * goes straight into m_batch and ends in onUpdateBitRate, so the block and the displayed rate move
 * together. m_bReady keeps the signals raised while the lists are being filled from being taken
 * for choices of the operator.
 */
#include "deviceconfig/media/cmultichannelconfig.h"
#include "ui_cmultichannelconfig.h"

#include "widgets/cboxdialoglook.h"
#include "core/cstylemanager.h"
#include "deviceconfig/media/cmediatables.h"
#include "widgets/cfixedsize.h"

#include <QBitmap>
#include <QIcon>

#include <climits>

#include <cstring>

namespace {

// Rows follows the shared resolution table, so a resolution added there needs a rate row at the
// same position in each table below, or its rates are zero.
enum { Rows = CMediaTables::ResolutionCount, Qualities = 6, CodecH265 = CMediaTables::CodecH265 };

// Bit rates in kb/s by resolution row and quality 1..6.
const int kTable1[Rows][Qualities] = {
    {384, 576, 768, 1152, 1536, 1920},   {384, 512, 768, 1024, 1536, 2048},   {384, 512, 768, 1024, 1536, 2048},
    {48, 144, 288, 384, 576, 768},       {48, 96, 144, 288, 336, 384},        {512, 768, 896, 1280, 1536, 2048},
    {256, 384, 512, 640, 768, 1024},     {512, 768, 896, 1280, 1536, 2048},   {64, 128, 192, 384, 448, 512},
    {64, 128, 256, 448, 512, 768},       {896, 1024, 1536, 2048, 3072, 4096}, {768, 1152, 1536, 1920, 2304, 3072},
    {1024, 1536, 2048, 3072, 4096, 5120}, {1024, 2048, 3072, 4096, 6144, 8192}, {1024, 2048, 3072, 4096, 6144, 8192},
    {640, 1024, 1536, 2048, 3072, 4096}, {640, 1024, 1536, 2048, 3072, 4096}, {640, 1024, 1536, 2048, 3072, 4096},
    {720, 1024, 1536, 2048, 3072, 5120}, // rows 19..31 have no rates in this table
};

// The zero rows 21..24 are placeholders: they keep the rates of rows 25 and 26 at their own
// resolution index.
const int kTable2[Rows][Qualities] = {
    {512, 768, 1024, 1536, 2048, 2560},  {384, 512, 768, 1024, 1536, 2048},   {384, 512, 768, 1024, 1536, 2048},
    {64, 192, 384, 512, 768, 1024},      {64, 128, 192, 384, 448, 512},       {512, 768, 896, 1280, 1536, 2048},
    {256, 384, 512, 640, 768, 1024},     {512, 768, 896, 1280, 1536, 2048},   {64, 128, 192, 384, 448, 512},
    {64, 128, 256, 448, 512, 768},       {896, 1024, 1536, 2048, 3072, 4096}, {1536, 2048, 2560, 3072, 4096, 6096},
    {1024, 1536, 2048, 3072, 4096, 5120}, {1024, 2048, 3072, 4096, 6144, 8192}, {1024, 2048, 3072, 4096, 6144, 8192},
    {1177, 2355, 3532, 4710, 7065, 10240}, {1280, 2560, 3840, 5120, 7680, 10240}, {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 3072, 4096, 6144, 8192, 10240}, {1024, 1536, 2048, 2560, 3072, 4096}, {1536, 3072, 4096, 6144, 8192, 10240},
    {0, 0, 0, 0, 0, 0},                  {0, 0, 0, 0, 0, 0},                  {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},                  {512, 768, 1024, 1536, 2048, 2560},  {1024, 1536, 2048, 2560, 3072, 4096},
    // rows 27..31 have no rates in this table
};

// Used for H.265 when neither table 1 nor table 2 is selected. Its values are lower than the
// default ones: row 0 at quality 1 has 332 where the default table has 512. They are stored, not
// calculated, so a change to the default table does not carry over.
const int kTableH265[Rows][Qualities] = {
    {332, 499, 665, 998, 1331, 1664},   {249, 332, 499, 665, 998, 1331},    {249, 332, 499, 665, 998, 1331},
    {41, 124, 249, 332, 499, 665},      {41, 83, 124, 249, 291, 332},       {332, 499, 582, 832, 998, 1331},
    {166, 249, 332, 416, 499, 665},     {332, 499, 582, 832, 998, 1331},    {41, 83, 124, 249, 291, 332},
    {41, 83, 166, 291, 332, 499},       {582, 665, 998, 1331, 1996, 2662},  {665, 998, 1331, 1664, 1996, 2662},
    {665, 998, 1331, 1996, 2662, 3328}, {665, 1331, 1996, 2662, 3993, 5324}, {665, 1331, 1996, 2662, 3993, 5324},
    {765, 1530, 2295, 3061, 4592, 6656}, {832, 1664, 2496, 3328, 4992, 6656}, {998, 1996, 2662, 3993, 5324, 6656},
    {1331, 1996, 2662, 3993, 5324, 6656}, {665, 998, 1331, 1664, 1996, 2662}, {998, 1996, 2662, 3993, 5324, 6656},
    {998, 1996, 2662, 3993, 5324, 6656}, {998, 1996, 2662, 3993, 5324, 6656}, {998, 1996, 2662, 3993, 5324, 6656},
    {1331, 2662, 3993, 5324, 7321, 8652}, {332, 499, 665, 998, 1331, 1664},  {582, 665, 998, 1331, 1996, 2662},
    {332, 499, 582, 832, 998, 1327},    {665, 998, 1331, 1996, 2662, 3328}, {665, 1331, 1996, 2662, 3993, 5324},
    {832, 1664, 2496, 3328, 4992, 6656}, {1331, 1996, 2665, 3993, 5324, 6656},
};

// The fallback for other codecs when no numbered table is selected; it has rates for all 32 rows.
const int kTableDefault[Rows][Qualities] = {
    {512, 768, 1024, 1536, 2048, 2560},  {384, 512, 768, 1024, 1536, 2048},   {384, 512, 768, 1024, 1536, 2048},
    {64, 192, 384, 512, 768, 1024},      {64, 128, 192, 384, 448, 512},       {512, 768, 896, 1280, 1536, 2048},
    {256, 384, 512, 640, 768, 1024},     {512, 768, 896, 1280, 1536, 2048},   {64, 128, 192, 384, 448, 512},
    {64, 128, 256, 448, 512, 768},       {896, 1024, 1536, 2048, 3072, 4096}, {1024, 1536, 2048, 2560, 3072, 4096},
    {1024, 1536, 2048, 3072, 4096, 5120}, {1024, 2048, 3072, 4096, 6144, 8192}, {1024, 2048, 3072, 4096, 6144, 8192},
    {1177, 2355, 3532, 4710, 7065, 10240}, {1280, 2560, 3840, 5120, 7680, 10240}, {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 3072, 4096, 6144, 8192, 10240}, {1024, 1536, 2048, 2560, 3072, 4096}, {1536, 3072, 4096, 6144, 8192, 10240},
    {1536, 3072, 4096, 6144, 8192, 10240}, {1536, 3072, 4096, 6144, 8192, 10240}, {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 4096, 6144, 8192, 11264, 13312}, {512, 768, 1024, 1536, 2048, 2560}, {1024, 1536, 2048, 2560, 3072, 4096},
    {512, 768, 896, 1280, 1536, 2048},   {1024, 1536, 2048, 3072, 4096, 5120}, {1024, 2048, 3072, 4096, 6144, 8192},
    {1280, 2560, 3840, 5120, 7680, 10240}, {1536, 3072, 4096, 6144, 8192, 10240},
};

// Row 31 is named "4K_N" here as in the shared table.
const char* const kQualities[Qualities] = {QT_TRANSLATE_NOOP("CMultiChannelConfig", "Worst"),
                                           QT_TRANSLATE_NOOP("CMultiChannelConfig", "Worse"),
                                           QT_TRANSLATE_NOOP("CMultiChannelConfig", "General"),
                                           QT_TRANSLATE_NOOP("CMultiChannelConfig", "Good"),
                                           QT_TRANSLATE_NOOP("CMultiChannelConfig", "Better"),
                                           QT_TRANSLATE_NOOP("CMultiChannelConfig", "Best")};

} // namespace

CMultiChannelConfig::CMultiChannelConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::CMultiChannelConfig)
{
    // The structures have no initial values of their own, so they are cleared here; until the
    // opener fills them, the masks are zero and offer no codec and no resolution.
    std::memset(&m_batch, 0, sizeof m_batch);
    std::memset(&m_limits, 0, sizeof m_limits);
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CFixedSize::margins(ui->gridLayout, 40, 60, 40, 20);
    CFixedSize::size({ui->checkBoxEnable}, 20, 20);
    CFixedSize::size({ui->comboBoxCompression, ui->comboBoxResolution, ui->comboBoxFrameRate, ui->comboBoxQuality,
                      ui->comboBoxBitRate},
                     100, 22);
    CFixedSize::size({ui->btnOK, ui->btnCancel}, 75, 25);
    adjustSize();
    // setupUi has already connected on_btnOK_clicked and on_btnCancel_clicked by object name.
    // Giving both buttons this common name any earlier would leave those slots unconnected.
    ui->btnOK->setObjectName(QStringLiteral("CommonToolButton"));
    ui->btnCancel->setObjectName(QStringLiteral("CommonToolButton"));
    setWindowTitle(tr("Remote Preview"));
    setWindowIcon(QIcon(CStyleManager::styleDir() + QStringLiteral("/icons/kesto.png")));
    // Added in table order, so the list position is the stored quality minus 1. This list does not
    // depend on the limits and is therefore not rebuilt by fill().
    for (const char* q : kQualities)
        ui->comboBoxQuality->addItem(tr(q));
    // The bit rate is a result and not a choice; onCheckEnabledChanged leaves this box out so that
    // it stays disabled.
    ui->comboBoxBitRate->setEnabled(false);

    using Self = CMultiChannelConfig;
    using Index = void (QComboBox::*)(int);
    // The typed pointer selects the int overload of the signal, which would otherwise be ambiguous
    // where Qt also has a QString one.
    const Index changed = &QComboBox::currentIndexChanged;
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &Self::onCheckEnabledChanged);
    connect(ui->comboBoxCompression, changed, this, &Self::onChangeCurrentIndexCompression);
    connect(ui->comboBoxFrameRate, changed, this, &Self::onChangeCurrentIndexFrameRate);
    connect(ui->comboBoxQuality, changed, this, &Self::onChangeCurrentIndexQuality);
    connect(ui->comboBoxResolution, changed, this, &Self::onChangeCurrentIndexResolution);
}

CMultiChannelConfig::~CMultiChannelConfig()
{
    delete ui;
}

// Only stores the values; fill() and onUpdateBitRate read them later. Without this call
// m_nStandard stays -1, which counts as a 30-frame standard because it is not 0.
void CMultiChannelConfig::InitResolutoinData(int nVideoStandard, bool bTable1, bool bTable2, bool bH265X)
{
    m_nStandard = nVideoStandard;
    m_bTable1 = bTable1;
    m_bTable2 = bTable2;
    m_bH265X = bH265X;
}

int CMultiChannelConfig::maxFrameRate() const
{
    return CMediaTables::maxFrameRate(m_nStandard);
}

int CMultiChannelConfig::tableBitRate(int nRow, int nQuality, bool bTable1, bool bTable2, bool bH265)
{
    if (nRow < 0 || nRow >= Rows || nQuality < 1 || nQuality > Qualities)
        return 0;
    const int(*table)[Qualities] = bTable1 ? kTable1 : (bTable2 ? kTable2 : (bH265 ? kTableH265 : kTableDefault));
    return table[nRow][nQuality - 1];
}

// At the full frame rate the result is the base rate itself. With base 1024, GOP 100 and 10 of 25
// frames it is 1024 x 1009 / 2509 = 411, the fraction being dropped. The constant 9 keeps the
// divisor above zero for a GOP of 0, which also yields the base rate.
int CMultiChannelConfig::bitRate(int nBase, int nGop, int nFps, int nMaxFps)
{
    // 64-bit arithmetic: GOP and frame rate come from the device and may be anything.
    const long long divisor = (long long)nGop * nMaxFps + 9;
    if (divisor == 0)
        return 0;
    return int(qBound<long long>(INT_MIN, (long long)nBase * ((long long)nGop * nFps + 9) / divisor, INT_MAX));
}

void CMultiChannelConfig::showEvent(QShowEvent* event)
{
    // Runs at each showing and before the base handler, so the lists reflect whatever the opener
    // has put into the blocks by then.
    fill();
    QDialog::showEvent(event);
}

void CMultiChannelConfig::fill()
{
    // Clearing and filling a combo box raises currentIndexChanged. With the flag down the handlers
    // ignore it; otherwise the first item added would overwrite the stream's own value in m_batch.
    m_bReady = false;
    tagTavu_VIDEO_FORMAT& v = m_batch.stVideo;
    ui->checkBoxEnable->setChecked(m_batch.bEnable != 0);

    ui->comboBoxCompression->clear();
    for (int n = 0; n < CMediaTables::CodecCount; ++n)
        if (m_limits.dwCodecMask >> n & 1u)
            ui->comboBoxCompression->addItem(CMediaTables::codecName(n, m_bH265X), n);
    // A codec the mask does not offer is not found and leaves the box without a selection, while
    // the block keeps its value until the operator picks another.
    ui->comboBoxCompression->setCurrentIndex(ui->comboBoxCompression->findData(v.nCompression));
    m_bH265 = v.nCompression == CodecH265;

    // Both are passed in and changed: bound starts as the stream's own row and maxFps as the
    // standard's maximum. With no budget they stay so, and nothing larger than the current
    // resolution is offered. A budget too small for the current row turns both into -1, which also
    // leaves the frame rate list empty.
    int maxFps = maxFrameRate();
    int bound = v.nResolution;
    CMediaTables::maxResolAndRate(bound, maxFps, m_limits.nEncodePower, m_nStandard);

    // A bound outside the table (the budget does not fit the stream's resolution) offers nothing.
    const unsigned int boundPixels = CMediaTables::pixels(bound, m_nStandard);
    ui->comboBoxResolution->clear();
    m_rows.clear();
    for (int r = 0; r < Rows; ++r) {
        // Compares pixel counts and not row numbers, because the table is not ordered by size:
        // with 1080P (row 14) as the bound, 720N (row 25) still qualifies if its mask bit is set.
        if (boundPixels == 0 || CMediaTables::pixels(r, m_nStandard) > boundPixels || !(m_limits.dwResolutionMask >> r & 1u))
            continue;
        // Grows in step with the list. If rows 0, 3 and 11 are offered, list position 2 leads back
        // to row 11.
        m_rows << r;
        ui->comboBoxResolution->addItem(CMediaTables::resolutionName(r));
        if (r == v.nResolution)
            ui->comboBoxResolution->setCurrentIndex(ui->comboBoxResolution->count() - 1);
    }

    ui->comboBoxQuality->setCurrentIndex(v.nQuality >= 1 && v.nQuality <= Qualities ? v.nQuality - 1 : -1);

    ui->comboBoxFrameRate->clear();
    for (int f = 1; f <= maxFps; ++f)
        ui->comboBoxFrameRate->addItem(QString::number(f));
    // A rate above the maximum selects the maximum; a rate below 1 selects nothing.
    ui->comboBoxFrameRate->setCurrentIndex(qMin(v.nFrameRate, maxFps) - 1);

    // Raised before the update, which also runs when the operator changes nothing: where
    // resolution and quality have a table cell, the bit rate that came with the block is replaced
    // as soon as the dialog opens.
    m_bReady = true;
    onUpdateBitRate();
}

void CMultiChannelConfig::onUpdateBitRate()
{
    tagTavu_VIDEO_FORMAT& v = m_batch.stVideo;
    // A resolution or quality without a table cell leaves the bit rate as it was.
    if (CMediaTables::validResolution(v.nResolution) && v.nQuality >= 1 && v.nQuality <= Qualities) {
        // Reads the block and not the widgets, so a handler must store its choice, and m_bH265 for
        // a codec, before calling this method.
        const int base = tableBitRate(v.nResolution, v.nQuality, m_bTable1, m_bTable2, m_bH265);
        v.nBitRate = bitRate(base, v.nIFrameInterval, v.nFrameRate, maxFrameRate());
    }
    ui->comboBoxBitRate->clear();
    ui->comboBoxBitRate->addItem(QString::number(v.nBitRate));
    ui->comboBoxBitRate->setCurrentIndex(0);
}

void CMultiChannelConfig::onChangeCurrentIndexCompression(int nIndex)
{
    if (!m_bReady || nIndex < 0)
        return;
    // The code is taken from the item's data, since codecs missing from the mask make list
    // positions differ from codec numbers.
    m_batch.stVideo.nCompression = ui->comboBoxCompression->itemData(nIndex).toInt();
    m_bH265 = m_batch.stVideo.nCompression == CodecH265;
    onUpdateBitRate();
}

void CMultiChannelConfig::onChangeCurrentIndexFrameRate(int nIndex)
{
    if (!m_bReady || nIndex < 0)
        return;
    // The list runs from 1 without gaps, so position 14 means 15 frames per second.
    m_batch.stVideo.nFrameRate = nIndex + 1;
    onUpdateBitRate();
}

void CMultiChannelConfig::onChangeCurrentIndexQuality(int nIndex)
{
    if (!m_bReady || nIndex < 0)
        return;
    m_batch.stVideo.nQuality = nIndex + 1;
    onUpdateBitRate();
}

void CMultiChannelConfig::onChangeCurrentIndexResolution(int nIndex)
{
    if (!m_bReady || nIndex < 0 || nIndex >= m_rows.size())
        return;
    // List positions skip the rows that were not offered, hence the way back through m_rows. The
    // frame rate list stays as fill() built it.
    m_batch.stVideo.nResolution = m_rows.at(nIndex);
    onUpdateBitRate();
}

// Reaches nested widgets too, labels included. OK and Cancel stay usable so that a switched-off
// stream can still be confirmed, and the check box itself so that it can be switched on again.
void CMultiChannelConfig::onCheckEnabledChanged(int nState)
{
    const bool on = nState != Qt::Unchecked;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w != ui->checkBoxEnable && w != ui->comboBoxBitRate && w != ui->btnOK && w != ui->btnCancel)
            w->setEnabled(on);
    }
}

void CMultiChannelConfig::on_btnOK_clicked()
{
    // The enable flag enters the block only here, unlike the video fields, which are stored as
    // they are chosen.
    m_batch.bEnable = ui->checkBoxEnable->isChecked() ? 1 : 0;
    accept();
}

// Edits already made stay in m_batch, so the opener must go by the dialog result before copying
// the block back.
void CMultiChannelConfig::on_btnCancel_clicked()
{
    reject();
}

// The window has no system frame to drag it by; the offset noted here is what mouseMoveEvent uses
// to move it.
void CMultiChannelConfig::mousePressEvent(QMouseEvent* event)
{
    CBoxDialogLook::pressed(this, event, &m_dragOffset);
}

void CMultiChannelConfig::mouseMoveEvent(QMouseEvent* event)
{
    CBoxDialogLook::moved(this, event, m_dragOffset);
}

void CMultiChannelConfig::paintEvent(QPaintEvent* event)
{
    CBoxDialogLook::paintTitle(this, CBoxDialogLook::fixedGradientEnd());
    QDialog::paintEvent(event);
}

void CMultiChannelConfig::resizeEvent(QResizeEvent* event)
{
    // These editing dialogs keep corners of their own, whatever the skin's box dialogs use.
    setMask(CBoxDialogLook::roundedMask(size(), CornerRadius));
    QDialog::resizeEvent(event);
}
