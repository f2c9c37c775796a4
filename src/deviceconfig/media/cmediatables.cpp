/*
 * Fixed lookup tables for resolutions, video codecs and audio codecs, plus the arithmetic that
 * fits a stream into a pixel-rate budget. A record's value is used directly as the position in its
 * table, so the entry order is part of the data format and entries must not be moved. Name and
 * pixel lookups answer an index outside the table with an empty string or 0, and maxResolAndRate
 * relies on that 0 to reject a bad row.
 */
#include "deviceconfig/media/cmediatables.h"

#include <QCoreApplication>

namespace {

// Name, pixels (25-frame standard), pixels (30-frame standard), extra mask. The resolutions without
// an extra mask of their own (WSVGA, NHD) allow the extra resolutions no larger than a D1.
const CMediaTables::Resolution kResolutions[CMediaTables::ResolutionCount] = {
    {QT_TRANSLATE_NOOP("CMediaTables", "D1"), 405504, 337920, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "HD1"), 202752, 168960, 0x1a},
    {QT_TRANSLATE_NOOP("CMediaTables", "BCIF"), 202752, 168960, 0x1c},
    {QT_TRANSLATE_NOOP("CMediaTables", "CIF"), 101376, 84480, 0x18},
    {QT_TRANSLATE_NOOP("CMediaTables", "QCIF"), 25344, 21120, 0x10},
    {QT_TRANSLATE_NOOP("CMediaTables", "VGA"), 307200, 307200, 0x60},
    {QT_TRANSLATE_NOOP("CMediaTables", "QVGA"), 76800, 76800, 0x40},
    {QT_TRANSLATE_NOOP("CMediaTables", "SVCD"), 230400, 230400, 0x80},
    {QT_TRANSLATE_NOOP("CMediaTables", "QQVGA"), 20480, 20480, 0x100},
    {QT_TRANSLATE_NOOP("CMediaTables", "ND1"), 46080, 46080, 0x200},
    {QT_TRANSLATE_NOOP("CMediaTables", "960H"), 534528, 445440, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "720P"), 921600, 921600, 0x487b},
    {QT_TRANSLATE_NOOP("CMediaTables", "960P"), 1228800, 1228800, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "UXGA"), 1920000, 1920000, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "1080P"), 2073600, 2073600, 0x487b},
    {QT_TRANSLATE_NOOP("CMediaTables", "WUXGA"), 2304000, 2304000, 0x85b},
    {QT_TRANSLATE_NOOP("CMediaTables", "2.5M"), 2635776, 2635776, 0x85b},
    {QT_TRANSLATE_NOOP("CMediaTables", "3M"), 3145728, 3145728, 0x85b},
    {QT_TRANSLATE_NOOP("CMediaTables", "5M"), 4915200, 4915200, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "1080N"), 1019520, 1019520, 0xc59},
    {QT_TRANSLATE_NOOP("CMediaTables", "4M"), 3686400, 3686400, 0x85b},
    {QT_TRANSLATE_NOOP("CMediaTables", "6M"), 6291456, 6291456, 0x4841},
    {QT_TRANSLATE_NOOP("CMediaTables", "8M"), 7990272, 7990272, 0x4841},
    {QT_TRANSLATE_NOOP("CMediaTables", "12M"), 12000000, 12000000, 0x4841},
    {QT_TRANSLATE_NOOP("CMediaTables", "4K"), 8294400, 8294400, 0x4849},
    {QT_TRANSLATE_NOOP("CMediaTables", "720N"), 460800, 460800, 0x18},
    {QT_TRANSLATE_NOOP("CMediaTables", "WSVGA"), 589824, 589824, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "NHD"), 230400, 230400, 0x5b},
    {QT_TRANSLATE_NOOP("CMediaTables", "3M_N"), 1572864, 1572864, 0x49},
    {QT_TRANSLATE_NOOP("CMediaTables", "4M_N"), 1843200, 1843200, 0x49},
    {QT_TRANSLATE_NOOP("CMediaTables", "5M_N"), 2457600, 2457600, 0x49},
    {QT_TRANSLATE_NOOP("CMediaTables", "4K_N"), 4147200, 4147200, 0x49},
};

// Positions 7 and 8 must stay H.264 and H.265, because CodecH264 and CodecH265 name them by
// number.
const char* const kCodecs[CMediaTables::CodecCount] = {"DIVX MPEG4", "MS MPEG4", "MPEG2", "MPEG1", "H.263",
                                                        "MJPG", "FCC MPEG4", "H.264", "H.265"};

const char* const kAudioCodecs[CMediaTables::AudioCodecCount] = {
    "NONE",  "G729_8K",   "G726_16K",  "G726_24K",    "G726_32K",   "G726_40K",        "PCM_8K16b",
    "PCM_A", "PCM_U",     "ADPCM_8K16b", "ADPCM_16K16b", "G711A_8K16b", "MPEG2",        "AMR_8K16b",
    "G711U_8K16b", "IMA_ADPCM_8K16b", "AAC_8K16b", "AAC_44100Hz"};

} // namespace

// Returns a reference, so there must always be an entry to give: -1 yields row 0 and 40 yields row
// 31. Check validResolution first where a bad index must be told apart.
const CMediaTables::Resolution& CMediaTables::resolution(int nIndex)
{
    return kResolutions[nIndex < 0 ? 0 : (nIndex >= ResolutionCount ? ResolutionCount - 1 : nIndex)];
}

unsigned int CMediaTables::pixels(int nIndex, int nStandard)
{
    if (!validResolution(nIndex))
        return 0;
    return nStandard == 0 ? kResolutions[nIndex].nPixels : kResolutions[nIndex].nPixels30;
}

QString CMediaTables::resolutionName(int nIndex)
{
    if (!validResolution(nIndex))
        return QString();
    return QCoreApplication::translate("CMediaTables", kResolutions[nIndex].name);
}

QString CMediaTables::codecName(int nIndex, bool bH265X)
{
    if (nIndex < 0 || nIndex >= CodecCount)
        return QString();
    // Only codec 7 has a second name; bH265X has no effect on the other indexes, H.265 at 8
    // included.
    if (nIndex == CodecH264 && bH265X)
        return QStringLiteral("H.265X");
    return QString::fromLatin1(kCodecs[nIndex]);
}

QString CMediaTables::audioCodecName(int nIndex)
{
    if (nIndex < 0 || nIndex >= AudioCodecCount)
        return QString();
    return QString::fromLatin1(kAudioCodecs[nIndex]);
}

// For example, D1 (row 0, 405504 pixels) with a budget of 10137600 at the 25-frame standard gets
// 10137600 / 405504 = 25 frames. The scan then moves nRow to 24 (4K, 8294400 pixels), since 12M at
// 12000000 is over the budget.
void CMediaTables::maxResolAndRate(int& nRow, int& nFps, long long llBudget, int nStandard, int nMaxFps)
{
    if (llBudget <= 0)
        return;
    const long long cur = pixels(nRow, nStandard);
    // An index outside the table has 0 pixels and ends here, which also keeps the division below
    // from dividing by zero.
    if (cur <= 0 || cur > llBudget) {
        nRow = -1;
        nFps = -1;
        return;
    }
    // Worked out before the scan, so the rate belongs to the row passed in and not to the row that
    // nRow may end on. It is at least 1, because cur fits the budget.
    nFps = int(qMin<long long>(llBudget / cur, nMaxFps > 0 ? nMaxFps : maxFrameRate(nStandard)));
    long long best = cur;
    for (int r = 0; r < ResolutionCount; ++r) {
        const long long q = pixels(r, nStandard);
        // Rows are not sorted by size, so all of them are compared. The strict test keeps the
        // first of equal rows: SVCD (7) wins over NHD (27), both 230400 pixels.
        if (q <= llBudget && q > best) {
            nRow = r;
            best = q;
        }
    }
}
