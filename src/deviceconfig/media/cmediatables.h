#pragma once

#include <QString>

// The resolution, video codec and audio codec tables of the encoding pages and dialogs. Indexes are
// the values the device records use.
class CMediaTables
{
public:
    enum { ResolutionCount = 32, CodecCount = 9, AudioCodecCount = 18, CodecH264 = 7, CodecH265 = 8, Res5M = 18 };

    struct Resolution {
        const char* name;      // shown through tr() in the "CMediaTables" context
        unsigned int nPixels;  // 25-frame standard
        unsigned int nPixels30; // 30-frame standard
        unsigned int dwExtraMask; // extra resolutions allowed while the main stream uses this one
    };

    static const Resolution& resolution(int nIndex); // nIndex is cut into 0..31
    static bool validResolution(int nIndex) { return nIndex >= 0 && nIndex < ResolutionCount; }
    // Pixel count of a resolution for a video standard (0: 25 frames, nonzero: 30 frames); 0 for an
    // index outside the table.
    static unsigned int pixels(int nIndex, int nStandard);
    static QString resolutionName(int nIndex);
    // Codec names; codec 7 reads "H.265X" on devices that name it so.
    static QString codecName(int nIndex, bool bH265X);
    static QString audioCodecName(int nIndex);
    // Highest frame rate of a video standard: 25 or 30.
    static int maxFrameRate(int nStandard) { return nStandard == 0 ? 25 : 30; }
    // Pixel-rate budget step (pixels x frames per second; 0 or less: no budget, nothing changes):
    // the frame rate row nRow can have (capped at nMaxFps, or by the standard when it is 0 or
    // less) and the first row of the largest pixel count within the budget (nRow stays when none
    // is larger); -1 for both when row nRow alone exceeds the budget or lies outside the table.
    static void maxResolAndRate(int& nRow, int& nFps, long long llBudget, int nStandard, int nMaxFps = 0);
};
