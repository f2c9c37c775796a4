/*
 * Maps a panel code to a library command and argument, sends it to one play window at the stored
 * speed and turns a bad result into a message for the operator. Both control and cruise go through
 * send, which asks translate first, so a code that translate rejects gives 0 without reaching the
 * library.
 */
#include "VideoWnd/cptzcommand.h"

#include "core/cgloballogic.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "VideoWnd/videowndtypes.h"

#include <QCoreApplication>

bool CPtzCommand::translate(int nCode, int nValue, int* pCommand, int* pArgument)
{
    int nCommand = -1;
    int nArgument = nValue;
    // The range test relies on these codes being consecutive. Outside the range the value passes
    // through unchanged: preset code 14 with preset 7 gives command 19, argument 7.
    if (nCode >= PTZ_UP && nCode <= PTZ_IRIS_REDUCE) {
        nCommand = nCode;
        nArgument = nValue ? 0 : 1; // the library counts 0 as start, 1 as stop
    } else {
        switch (nCode) {
        case PTZ_PRESET_JUMP: nCommand = 19; break;
        case PTZ_PRESET_ADD: nCommand = 17; break;
        case PTZ_PRESET_REDUCE: nCommand = 18; break;
        case PTZ_TOUR_START: nCommand = 28; break;
        case PTZ_TOUR_STOP: nCommand = 29; break;
        case PTZ_TOUR_ADD_PRESET: nCommand = 26; break;
        case PTZ_TOUR_DEL_PRESET: nCommand = 27; break;
        case PTZ_TOUR_CLEAR: nCommand = 30; break;
        case 23: nCommand = nValue ? 24 : 25; break;
        default: return false;
        }
    }
    if (pCommand)
        *pCommand = nCommand;
    if (pArgument)
        *pArgument = nArgument;
    return true;
}

int CPtzCommand::packCruise(int nTour, int nPreset, int nStay)
{
    // The 15-bit mask on the stay keeps the result from going negative. Tour 1, preset 2 and stay
    // 10 give 1 + 512 + 655360 = 655873.
    return (nTour & 0xFF) | ((nPreset & 0xFF) << 8) | ((nStay & 0x7FFF) << 16);
}

int CPtzCommand::send(int nWndNo, int nCode, int nValue)
{
    int nCommand = 0;
    int nArgument = 0;
    if (!translate(nCode, nValue, &nCommand, &nArgument))
        return 0;
    return CGlobalLogic::Instance()->ptzControl(nWndNo, nCommand, m_nSpeed, nArgument);
}

int CPtzCommand::control(int nWndNo, int nCode, int nValue)
{
    if (nCode == PTZ_SPEED) {
        setSpeed(nValue);
        return 0;
    }
    const int nResult = send(nWndNo, nCode, nValue);
    // A stop follows its start whatever happened; only the start reports a refusal, once.
    const bool bStop = nCode >= PTZ_UP && nCode <= PTZ_IRIS_REDUCE && nValue == 0;
    // bStop is tested before refused, so a failed stop shows no message at all; refused tells the
    // operator itself, so no second message follows it.
    if (nResult < 0 && !bStop && !CRightCheck::refused(nResult))
        FancyMessageBox::showMessage(CGlobalLogic::parseError(nResult));
    return nResult;
}

int CPtzCommand::cruise(int nWndNo, int nCode, int nTour, int nPreset, int nStay)
{
    if (nCode != PTZ_TOUR_ADD_PRESET && nCode != PTZ_TOUR_DEL_PRESET && nCode != PTZ_TOUR_CLEAR)
        return 0;
    const int nResult = send(nWndNo, nCode, packCruise(nTour, nPreset, nStay));
    // Zero counts as a failure here, while control reports only negative results.
    if (nResult < 1) {
        if (!CRightCheck::refused(nResult))
            FancyMessageBox::showMessage(CGlobalLogic::parseError(nResult));
    } else if (nCode == PTZ_TOUR_ADD_PRESET) {
        // This class is no QObject and has no tr of its own, so the translation context is named
        // explicitly.
        FancyMessageBox::showMessage(QCoreApplication::translate("CPointTourDialog", "Add preset succeed"));
    } else if (nCode == PTZ_TOUR_DEL_PRESET) {
        FancyMessageBox::showMessage(QCoreApplication::translate("CPointTourDialog", "Delete preset succeed"));
    } else {
        FancyMessageBox::showMessage(QCoreApplication::translate("CPointTourDialog", "Clear preset succeed"));
    }
    return nResult;
}
