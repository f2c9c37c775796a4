#pragma once

// Turns the PTZ panel's command codes into the device library's PTZ commands and sends them for one
// play window. The live-view page keeps one of these: it holds the PTZ speed (1 to 8, 5 at start),
// which the speed code changes without sending anything.
//
// Codes 0 to 13 (directions, zoom, focus, iris) go out as the same library command with argument 0
// for a start (panel value 1) and 1 for a stop (panel value 0); presets 14, 15, 16 become 19, 17, 18
// and cruises 17, 18 become 28, 29 with the number as argument; the cruise editing codes 19, 20, 21
// become 26, 27, 30 with tour, preset and stay packed into one argument; code 23 becomes 24 or 25.
class CPtzCommand
{
public:
    // Library command and argument for a panel code and value; false for codes that send nothing.
    static bool translate(int nCode, int nValue, int* pCommand, int* pArgument);
    // One argument for the cruise editing commands: tour | preset << 8 | stay << 16.
    static int packCruise(int nTour, int nPreset, int nStay);

    int speed() const { return m_nSpeed; }
    // Speeds outside 1 to 8 are ignored.
    void setSpeed(int nSpeed)
    {
        if (nSpeed >= 1 && nSpeed <= 8)
            m_nSpeed = nSpeed;
    }

    // Handles a code of ptzContral for the play window nWndNo. Returns the library's result, or 0
    // when nothing was sent (the speed code, unknown codes). A refusal is shown to the operator.
    int control(int nWndNo, int nCode, int nValue);
    // Handles a code of cruiseControl; tells the operator whether the camera took the command.
    int cruise(int nWndNo, int nCode, int nTour, int nPreset, int nStay);

private:
    int send(int nWndNo, int nCode, int nValue);

    int m_nSpeed = 5;
};
