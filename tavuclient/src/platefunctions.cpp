#include "platefunctions.h"

#include "TavuClient.h"

#include <cstring>

namespace tavusim {

namespace {

template <typename Record>
QByteArray bytesOf(const Record& record, int nSize)
{
    QByteArray out(nSize, '\0');
    std::memcpy(out.data(), &record, std::min<size_t>(sizeof record, size_t(nSize)));
    return out;
}

void copyPlateText(char* pOut, size_t nWidth, const char* szText)
{
    std::strncpy(pOut, szText, nWidth - 1);
    pOut[nWidth - 1] = '\0';
}

tagTavu_LprLedShowSet ledItem(int nLine, int nKind, const char* szText = "")
{
    tagTavu_LprLedShowSet item;
    std::memset(&item, 0, sizeof item);
    item.byInUse = 1;
    item.nLine = static_cast<signed char>(nLine);
    item.nKind = static_cast<signed char>(nKind);
    copyPlateText(item.szText, sizeof item.szText, szText);
    return item;
}

// A camera watching the car park's gate: Beijing plates, the area in the lower middle of the
// picture with the gate line across it, plates of 90 to 200 pixels.
tagTavu_LPRAreaSetConfig areaDefault(const DeviceState& device)
{
    tagTavu_LPRAreaSetConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.reserved0[0] = 1; // detection on
    cfg.reserved0[4] = 5; // sensitivity
    tagTavu_PlateDetectCfg& p = cfg.stPlate;
    p.nProvince = 0;
    p.nCity = 0;
    p.byPlateTypeMask = 0x0E;     // blue, black and yellow plates
    p.byVehicleColorMask = 0x1F;  // every colour
    p.byVehicleSizeMask = 0x03;   // cars and minibuses
    p.nVehicleBrandMask = 0x7F;   // the first brands
    p.nAreaX = 1024;
    p.nAreaY = 3072;
    p.nAreaWidth = 6144;
    p.nAreaHeight = 4096;
    p.nGateLineX1 = p.nAreaX;
    p.nGateLineX2 = p.nAreaX + p.nAreaWidth;
    p.nGateLineY1 = p.nGateLineY2 = 5632;
    p.nMaxPlateWidth = 200;
    p.nMinPlateWidth = 90;
    p.reserved48[0] = static_cast<char>(deviceNumber(device.nKey) & 0x7F); // device-side state the client carries
    return cfg;
}

tagTavu_LPRLedSetConfig ledTextsDefault()
{
    tagTavu_LPRLedSetConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.byAudioEnable = 1;
    // In side: the time and the free places while idle, the plate and a welcome while busy.
    cfg.stItem[0][0][0] = ledItem(1, 0);
    cfg.stItem[0][0][1] = ledItem(2, 1);
    cfg.stItem[0][1][0] = ledItem(1, 2);
    cfg.stItem[0][1][1] = ledItem(2, 3);
    // Out side: the time and a greeting while idle, the plate and the amount to pay while busy.
    cfg.stItem[1][0][0] = ledItem(1, 0);
    cfg.stItem[1][0][1] = ledItem(2, 7, "Drive safely");
    cfg.stItem[1][1][0] = ledItem(1, 2);
    cfg.stItem[1][1][1] = ledItem(2, 4);
    return cfg;
}

} // namespace

bool plateFunctionsSupported(const DeviceState& device)
{
    return device.nDevType == Tavu_DevType_IPC;
}

QByteArray plateFunctionDefault(const DeviceState& device, int nChannel, int nFunction, int nSize)
{
    Q_UNUSED(nChannel);
    switch (nFunction) {
    case Tavu_PlateFn_LightControl: {
        tagTavu_LPRLightControl r;
        std::memset(&r, 0, sizeof r);
        r.nLightMode = 2; // automatic
        r.nLightLevel = 6;
        return bytesOf(r, nSize);
    }
    case Tavu_PlateFn_LedSetConfig:
        return bytesOf(ledTextsDefault(), nSize);
    case Tavu_PlateFn_RecognizeMode: {
        tagTavu_LPRRecognizeMode r;
        std::memset(&r, 0, sizeof r);
        r.nMode = 2; // automatic
        return bytesOf(r, nSize);
    }
    case Tavu_PlateFn_ListMode: {
        tagTavu_LPRBlackWhiteListMode r;
        std::memset(&r, 0, sizeof r);
        r.stList[0] = {0, 2, 0x01, 1}; // black list: always, exact match
        r.stList[1] = {1, 1, 0x0C, 2}; // white list: off-line, similar and plain characters, 2 may differ
        return bytesOf(r, nSize);
    }
    case Tavu_PlateFn_AutoControlGate: {
        tagTavu_LPRAutoControlGateConfig r = {1, 0};
        return bytesOf(r, nSize);
    }
    case Tavu_PlateFn_LedShowConfig: {
        tagTavu_LPRLedShowConfig r;
        std::memset(&r, 0, sizeof r);
        r.nShowType = 0;
        r.nLineNo = 2;
        r.nInterval = 10;
        r.nData = 120;
        return bytesOf(r, nSize);
    }
    case Tavu_PlateFn_EntryExit: {
        tagTavu_LPREntryExitSetConfig r;
        std::memset(&r, 0, sizeof r);
        r.nCameraMode = static_cast<signed char>(deviceNumber(device.nKey) % 2);
        copyPlateText(r.szCameraName, sizeof r.szCameraName, r.nCameraMode == 0 ? "North Entry" : "North Exit");
        return bytesOf(r, nSize);
    }
    case Tavu_PlateFn_AreaSet:
        return bytesOf(areaDefault(device), nSize);
    default:
        return QByteArray(nSize, '\0');
    }
}

bool plateFunctionRecordValid(int nFunction, const QByteArray& record)
{
    switch (nFunction) {
    case Tavu_PlateFn_LedShowConfig: {
        tagTavu_LPRLedShowConfig r;
        std::memcpy(&r, record.constData(), sizeof r);
        return (r.nShowType == 0 || r.nShowType == 1) && (r.nLineNo == 1 || r.nLineNo == 2);
    }
    case Tavu_PlateFn_EntryExit: {
        tagTavu_LPREntryExitSetConfig r;
        std::memcpy(&r, record.constData(), sizeof r);
        return (r.nCameraMode == 0 || r.nCameraMode == 1) && qstrnlen(r.szCameraName, sizeof r.szCameraName) < 24;
    }
    case Tavu_PlateFn_AreaSet: {
        tagTavu_LPRAreaSetConfig r;
        std::memcpy(&r, record.constData(), sizeof r);
        const tagTavu_PlateDetectCfg& p = r.stPlate;
        return p.nMinPlateWidth >= 50 && p.nMaxPlateWidth <= 250 && p.nMinPlateWidth <= p.nMaxPlateWidth;
    }
    default:
        return true;
    }
}

} // namespace tavusim
