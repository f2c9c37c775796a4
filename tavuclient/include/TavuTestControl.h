// Test control of the simulated device library. For tests and benchmarks only: nothing in the
// client includes this header.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ctime>

#define TAVU_TEST_API __attribute__((visibility("default")))

// Folder of the library's state database and of the files it writes (captures, downloads).
// Call before Tavu_Client_Init; the default is the running program's folder + "/data".
TAVU_TEST_API void TavuTest_SetDataDir(const QString& strDir);
// A site file that replaces the built-in site; an empty path restores the built-in one.
// Call before Tavu_Client_Init.
TAVU_TEST_API void TavuTest_SetSiteFile(const QString& strPath);
// Deletes the state database of the data folder (the library must not be initialised).
TAVU_TEST_API void TavuTest_ResetState();
// How long the library waits for its state database while another connection writes it, in ms
// (default 2000; a negative value restores it). Takes effect at the next Tavu_Client_Init.
TAVU_TEST_API void TavuTest_SetStoreBusyTimeout(int nMs);
// The thread that copies the state database's journal back finds no store to open (as when a
// second connection cannot open it) from the next Tavu_Client_Init on; false restores it.
TAVU_TEST_API void TavuTest_SetStoreCopierRefused(bool bRefused);

// Rounds of the password hash of the client users whose password is set from now on (default
// 10000; 0 or less restores it); each account keeps the rounds its hash was made with. Tests that
// log users in many times lower it: under the sanitizers a login of 10000 rounds takes about 0.1 s.
TAVU_TEST_API void TavuTest_SetPasswordHashRounds(int nRounds);

// What the library knows of a configuration command: its record size (0 for a request of variable
// size), or -1 when it answers no such command; and the bytes of its record the device fills itself
// on every read whatever a save left there (its abilities, channel counts, status), as (offset, size).
TAVU_TEST_API int TavuTest_CommandSize(int nCommand);
TAVU_TEST_API QList<QPair<int, int>> TavuTest_DeviceOwnBytes(int nCommand);
// Makes an added device one whose own bytes of a command's record (its abilities, counts, status, or
// a whole report) are those of the record given, as if it had been made so; an empty record, or one
// of another size, makes it as it was. Kept while the library is loaded.
TAVU_TEST_API void TavuTest_SetDeviceOwnBytes(long lDeviceID, int nCommand, const QByteArray& record);
// The key the state of an added device is kept under in the state database (0 for no such device).
TAVU_TEST_API long long TavuTest_DeviceKey(long lDeviceID);

// Fixes the result of the next call of the named function (for example "Tavu_Client_AddUser").
// Asynchronous calls also answer with that result; but "Tavu_Client_SetDeviceConfig" fixed to
// Tavu_Result_InvalidParam turns the request away as an invalid one: nothing kept, no answer.
TAVU_TEST_API void TavuTest_FixNextResult(const char* szFunction, int nResult);
// Fixes the result that the next call of the named function answers with later through the
// callback, while the call itself is accepted as usual (the plate function exchange:
// "Tavu_Client_GetDeviceConfigByFunction" and "Tavu_Client_SetDeviceConfigByFunction"; and
// "Tavu_Client_SetDeviceConfig", whose save keeps nothing when that result is a failure).
TAVU_TEST_API void TavuTest_FixNextAnswer(const char* szFunction, int nResult);
// The library's clock: a fixed time, or 0 for the real clock.
TAVU_TEST_API void TavuTest_SetClock(time_t tNow);
TAVU_TEST_API time_t TavuTest_Now();
// LAN searches return as soon as the site is scanned instead of waiting for their time-out.
TAVU_TEST_API void TavuTest_SetInstantSearch(bool bInstant);
// LAN search answers leave the search id empty, as some devices answer: the client then tells the
// devices found apart by serial number, else by address. Device look-ups by search id still work.
TAVU_TEST_API void TavuTest_SetSearchWithoutIds(bool bOn);
// LAN searches from the nCall-th one after this call on (1: the next) scan the site only once
// TavuTest_HoldSearchFrom(0) lets them, however long after their time-out that comes (at most the
// longest search time): a test changes the site between two searches whatever the machine's load.
TAVU_TEST_API void TavuTest_HoldSearchFrom(int nCall);
// Interval of the site's alarm timer in ms, in place of the site's: every interval the whole site
// raises one alarm, the next of its round over every armed source of every online device. 0 stops
// the timer; a negative value returns to the site's interval.
TAVU_TEST_API void TavuTest_SetAlarmInterval(int nMs);
// The site's own interval of its alarm timer in ms, whatever a test set: the built-in site's 20 s
// (three alarms a minute, each with its stop), or what the site file says.
TAVU_TEST_API int TavuTest_SiteAlarmInterval();
// Interval in ms at which the devices look at their automatic maintenance (command 68: the deletion
// of old recordings, the reboot at its day and hour) by their clocks; default 1000, 0 stops it, a
// negative value restores the default. The setting stays for later starts of the library.
TAVU_TEST_API void TavuTest_SetMaintenanceInterval(int nMs);
// The disks of a device from now on as a disk record (command 36) describes them, its times the
// device's; the record's operation is not carried out.
TAVU_TEST_API void TavuTest_SetDisks(long lDeviceID, const QByteArray& record);
// Frames per second of every simulated stream at most (default 25): a live stream whose encode
// settings ask for fewer frames delivers those.
TAVU_TEST_API void TavuTest_SetFrameRate(int nFps);
// While on, the play windows get no memory for new pictures, as from a system out of mappings or
// memory: a window without a picture buffer skips its frames (logged once until one is delivered) and
// tries again at the next; what the windows show goes on once it is off.
TAVU_TEST_API void TavuTest_SetPictureMemoryRefused(bool bRefused);
// How an ended video is reported to its window's frame object: by default an empty picture first
// and then the end-of-video callback; on, through the end-of-video callback alone.
TAVU_TEST_API void TavuTest_SetEndByCallbackOnly(bool bOn);
// Interval in ms between two pieces of a running device data stream ("ping", "netflow"; default 1000).
TAVU_TEST_API void TavuTest_SetUploadInterval(int nMs);
// The cameras that every device of the site finds on its network from now on (a recorder's, the
// decoder's or the AI box's search), in the order a search for remote devices answers them. Each
// names a camera of the simulated network by its place in the built-in list (0 "IPC_Lobby",
// 1 "IPC_Stairs", 2 "IPC_Parking", 3 "IPC_Dock") and, in nHost, the last number of the address it
// now answers at (0: its usual one, or where an address change through a recorder moved it; a
// number forgets such a change of that camera). A camera named twice is one camera listed twice.
// nIdentity says what an entry reports of the camera: 0 its MAC (lower case) and serial number, 1
// its MAC in upper case, 2 neither. nConnKind and nPort give the entry another connection kind or
// port than the camera's own (-1: its own), and the camera answers at that port; its name and
// account stay its own. An empty list restores the usual answer: the four cameras in that order,
// at their usual addresses (address changes are forgotten).
struct TavuTest_RemoteCamera {
    int nCamera;
    int nHost;
    int nIdentity = 0;
    int nConnKind = -1;
    int nPort = -1;
};
TAVU_TEST_API void TavuTest_SetRemoteCameras(const QList<TavuTest_RemoteCamera>& cameras);
// While on, the answers to address changes through recorders (a save of configuration command 66)
// are held back; the changes themselves are made (or refused) at once. Switched off, the answers
// held are sent, in the order the changes were asked for.
TAVU_TEST_API void TavuTest_HoldRemoteAddressAnswers(bool bHold);

// Every library call is written to a log while recording is on: "Name(arg, arg, ...)".
TAVU_TEST_API void TavuTest_RecordCalls(bool bOn);
TAVU_TEST_API QStringList TavuTest_TakeCalls();

// Event injection. Each message goes through the library's callback thread like a real one.
TAVU_TEST_API void TavuTest_PostMessage(int nType, int nSubType, long lID, int a, int b, const QByteArray& text,
                                        const QByteArray& data, unsigned long n);
// The same where the text or data place may carry a plain number, as the library passes results
// there: a QByteArray is passed as a text, an integer as a number, an invalid QVariant as null.
TAVU_TEST_API void TavuTest_PostMessageMixed(int nType, int nSubType, long lID, int a, int b, const QVariant& text,
                                             const QVariant& data, unsigned long n);
TAVU_TEST_API void TavuTest_InjectAlarm(long lDeviceID, int nChannel, int nKind, int nState);
// Offline: the device drops; the library tries it again after the reconnect delay (default 10 s).
TAVU_TEST_API void TavuTest_SetDeviceOnline(long lDeviceID, bool bOnline);
TAVU_TEST_API void TavuTest_SetReconnectDelay(int nMs);
// How long a device takes to answer a login (default 300 ms; 0 or less restores it).
TAVU_TEST_API void TavuTest_SetLoginDelay(int nMs);
// How long a device takes to start again after a reboot or a firmware upgrade before it logs in
// (default 2000 ms; 0 or less restores it).
TAVU_TEST_API void TavuTest_SetRestartTime(int nMs);
TAVU_TEST_API void TavuTest_DropStream(long lDeviceID, int nChannel);
TAVU_TEST_API void TavuTest_SetDownloadProgress(int nDownloadID, int nPerMille);
TAVU_TEST_API void TavuTest_SetPlaybackPosition(int nWndNo, long lPosition);

// Waits until every message queued so far has been delivered; false after nTimeoutMs.
TAVU_TEST_API bool TavuTest_WaitIdle(int nTimeoutMs);
// The turns the site's alarm timer has run since the library started (each turn comes after an
// interval): an hour of the site's alarms is 3,600,000 / TavuTest_SiteAlarmInterval() turns.
TAVU_TEST_API long long TavuTest_AlarmTurns();
// Number of frames delivered so far to the frame object of a window.
TAVU_TEST_API long TavuTest_FramesDelivered(int nWndNo);
// Bytes the simulated decoder holds for pictures: the windows' picture buffers and the test patterns
// in use.
TAVU_TEST_API long long TavuTest_PictureBytesHeld();
