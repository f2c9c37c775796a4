// Records of the intelligent video analysis (configuration type 76) and the ability byte of dome
// tracking.
#pragma once
#include "TavuClient.h"
#include <cstddef>
enum { Tavu_Ability_DomeTracking = 183 };
// ---- Intelligent video analysis (configuration type 76) -------------------------------------
// Points of the rules are picture coordinates: 0 to 8192 per axis of the channel's picture.

struct tagTavu_PicPoint {
    short sX;
    short sY;
};
static_assert(sizeof(tagTavu_PicPoint) == 4, "tagTavu_PicPoint");

// Alert area of a perimeter rule: a polygon of 3 to 8 vertices and the forbidden crossing side.
struct tagTavu_PEA_AREA_S {
    int nAreaReserved[3];
    int nAreaDirection; // 0 both ways; 1 the right of vertex 0 -> 1; 2 the other side
    int nAreaReserved2[4];
    int nPointCount;
    tagTavu_PicPoint stPoint[8];
};
static_assert(sizeof(tagTavu_PEA_AREA_S) == 68, "tagTavu_PEA_AREA_S");
static_assert(offsetof(tagTavu_PEA_AREA_S, nAreaDirection) == 12, "nAreaDirection");
static_assert(offsetof(tagTavu_PEA_AREA_S, nPointCount) == 32, "nPointCount");
static_assert(offsetof(tagTavu_PEA_AREA_S, stPoint) == 36, "stPoint");

struct tagTavu_PEA_LINE_ENTRY_S {
    int nLineFlag;
    int nLineDirection; // 1 both ways; 0 one way, the right of the travel first -> second end
    int nLineEntryReserved;
    short sX1;
    short sY1;
    short sX2;
    short sY2;
};
static_assert(sizeof(tagTavu_PEA_LINE_ENTRY_S) == 20, "tagTavu_PEA_LINE_ENTRY_S");

struct tagTavu_PEA_LINE_S {
    int nLineReserved[3];
    tagTavu_PEA_LINE_ENTRY_S stLineEntry[8]; // the client edits entry 0
    unsigned char nLineTail[8];
};
static_assert(sizeof(tagTavu_PEA_LINE_S) == 180, "tagTavu_PEA_LINE_S");
static_assert(offsetof(tagTavu_PEA_LINE_S, stLineEntry) == 12, "stLineEntry");

// Perimeter rule: a cordon line or an alert area.
struct tagTavu_PEA_RULE_S {
    int nShowTrace;
    int nShowRule;
    int nPeaReserved;
    int bAreaEnable;
    tagTavu_PEA_AREA_S stArea;
    int bLineEnable;
    tagTavu_PEA_LINE_S stLine;
};
static_assert(sizeof(tagTavu_PEA_RULE_S) == 268, "tagTavu_PEA_RULE_S");
static_assert(offsetof(tagTavu_PEA_RULE_S, bAreaEnable) == 12, "bAreaEnable");
static_assert(offsetof(tagTavu_PEA_RULE_S, stArea) == 16, "stArea");
static_assert(offsetof(tagTavu_PEA_RULE_S, bLineEnable) == 84, "bLineEnable");
static_assert(offsetof(tagTavu_PEA_RULE_S, stLine) == 88, "stLine");

// Region of an object rule.
struct tagTavu_OSC_REGION_S {
    int nRegionReserved;
    int nPointCount;
    tagTavu_PicPoint stPoint[8];
};
static_assert(sizeof(tagTavu_OSC_REGION_S) == 40, "tagTavu_OSC_REGION_S");

struct tagTavu_URP_OSC_RULE_PARA_S {
    unsigned char byParaReserved[28];
    tagTavu_OSC_REGION_S stRegion;
    unsigned char byParaTail[672];
};
static_assert(sizeof(tagTavu_URP_OSC_RULE_PARA_S) == 740, "tagTavu_URP_OSC_RULE_PARA_S");
static_assert(offsetof(tagTavu_URP_OSC_RULE_PARA_S, stRegion) == 28, "stRegion");

// Object rules: goods left behind, goods taken away, illegal parking.
struct tagTavu_OSC_RULE_S {
    int nShowTrace;
    int nShowRule;
    int nOscReserved;
    int bGoodsStrandedEnable;
    tagTavu_URP_OSC_RULE_PARA_S stGoodsStranded;
    int bMoveStolenEnable;
    tagTavu_URP_OSC_RULE_PARA_S stMoveStolen;
    int bIllegalParkEnable;
    tagTavu_URP_OSC_RULE_PARA_S stIllegalPark;
};
static_assert(sizeof(tagTavu_OSC_RULE_S) == 2244, "tagTavu_OSC_RULE_S");
static_assert(offsetof(tagTavu_OSC_RULE_S, stGoodsStranded) == 16, "stGoodsStranded");
static_assert(offsetof(tagTavu_OSC_RULE_S, bMoveStolenEnable) == 756, "bMoveStolenEnable");
static_assert(offsetof(tagTavu_OSC_RULE_S, stMoveStolen) == 760, "stMoveStolen");
static_assert(offsetof(tagTavu_OSC_RULE_S, bIllegalParkEnable) == 1500, "bIllegalParkEnable");
static_assert(offsetof(tagTavu_OSC_RULE_S, stIllegalPark) == 1504, "stIllegalPark");

// Video diagnosis: sensitivity 3 to 5 and nine detection switches.
struct tagTavu_AVD_RULE_S {
    int nSensitivity;
    int bIntensityAnomaly;
    int bSharpness;
    int bNoise;
    int bPartialColor;
    int bScreenFreeze;
    int bSignalLack;
    int bSceneChange;
    int bHumanDisturbance;
    int bPtzControl;
};
static_assert(sizeof(tagTavu_AVD_RULE_S) == 40, "tagTavu_AVD_RULE_S");
static_assert(offsetof(tagTavu_AVD_RULE_S, bSceneChange) == 28, "bSceneChange");

// One preset point of a dome cruise line.
struct tagTavu_BCT_CRUISE_POINT_S {
    signed char cPreset;   // 1 to 32; 0 an empty slot
    signed char cInterval; // minutes, 5 to 120
};
static_assert(sizeof(tagTavu_BCT_CRUISE_POINT_S) == 2, "tagTavu_BCT_CRUISE_POINT_S");

// Dome-camera tracking.
struct tagTavu_BCT_RULE_S {
    int nShowTrace;
    int nEnable;
    int nTrackType; // 0 preset tracking, 1 cruise tracking
    int nTrackSpeed; // 0 quick, 1 mid, 2 slow
    int nTargetSize; // 0 big, 1 mid, 2 small
    int nChangedLimit; // 1 to 18
    int nKeepWatchPreset; // 1 to 32
    int nPresetOverTime; // 10 to 29
    unsigned char reserved32[24];
    int nCruiseOverTime; // 10 to 29
    unsigned char reserved60[4];
    int nCruiseLine; // 0 to 5
    tagTavu_BCT_CRUISE_POINT_S stCruiseLine[8][20];
};
static_assert(sizeof(tagTavu_BCT_RULE_S) == 388, "tagTavu_BCT_RULE_S");
static_assert(offsetof(tagTavu_BCT_RULE_S, nPresetOverTime) == 28, "nPresetOverTime");
static_assert(offsetof(tagTavu_BCT_RULE_S, nCruiseOverTime) == 56, "nCruiseOverTime");
static_assert(offsetof(tagTavu_BCT_RULE_S, nCruiseLine) == 64, "nCruiseLine");
static_assert(offsetof(tagTavu_BCT_RULE_S, stCruiseLine) == 68, "stCruiseLine");

struct tagTavu_CoverRect {
    int nX;
    int nY;
    int nWidth;
    int nHeight;
};
static_assert(sizeof(tagTavu_CoverRect) == 16, "tagTavu_CoverRect");

// Shelter areas of a dome camera at its keep-watch preset.
struct Tavu_BALLCAMERA_COVER_S {
    int nEnable;        // 1 on, 2 off
    int nAreaEnable[6]; // 1 used, 2 not used
    tagTavu_CoverRect stArea[6];
};
static_assert(sizeof(Tavu_BALLCAMERA_COVER_S) == 124, "Tavu_BALLCAMERA_COVER_S");
static_assert(offsetof(Tavu_BALLCAMERA_COVER_S, stArea) == 28, "stArea");

// Video analysis of one channel (configuration type 76). Bytes 0 to 695 are the device's offer.
struct tagTavu_VideoAnalyseCfg {
    unsigned char bShowPhoneReport;
    unsigned char bShowSnapshot;
    unsigned char reserved2;
    unsigned char bShowPtz;
    unsigned char bShowWriteLog;
    unsigned char reserved5[3];
    int nChannelCount1;
    int nChannelCount2;
    int nAlarmOutCount;
    unsigned char byPeaSupport[128];
    unsigned char reserved148[4];
    unsigned char byOscSupport[128];
    int nOscAbility; // 4 or more: the illegal parking rule is offered
    unsigned char byAvdSupport[128];
    unsigned char reserved412[284];
    unsigned char bEnable;
    unsigned char reserved697[3];
    int nRuleType; // 0 perimeter, 1 objects, 2 video diagnosis, 4 dome tracking
    tagTavu_AlarmLinkage stLinkage;
    tagTavu_PEA_RULE_S stPeaRule;
    tagTavu_OSC_RULE_S stOscRule;
    tagTavu_AVD_RULE_S stAvdRule;
    unsigned char reserved5816[40];
    tagTavu_BCT_RULE_S stBctRule;
    Tavu_BALLCAMERA_COVER_S stCover[64];
};
static_assert(sizeof(tagTavu_VideoAnalyseCfg) == 14180, "tagTavu_VideoAnalyseCfg");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bShowPtz) == 3, "bShowPtz");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nChannelCount1) == 8, "nChannelCount1");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nAlarmOutCount) == 16, "nAlarmOutCount");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, byPeaSupport) == 20, "byPeaSupport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, byOscSupport) == 152, "byOscSupport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nOscAbility) == 280, "nOscAbility");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, byAvdSupport) == 284, "byAvdSupport");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, bEnable) == 696, "bEnable");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, nRuleType) == 700, "nRuleType");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stLinkage) == 704, "stLinkage");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stPeaRule) == 3264, "stPeaRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stOscRule) == 3532, "stOscRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stAvdRule) == 5776, "stAvdRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stBctRule) == 5856, "stBctRule");
static_assert(offsetof(tagTavu_VideoAnalyseCfg, stCover) == 6244, "stCover");

