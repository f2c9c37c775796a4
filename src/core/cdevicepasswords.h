#pragma once

#include "TavuClient.h"

// The bridge's one rule for device passwords: a device's password reaches only a user who may
// manage devices (the one right to add and edit them, and so to set their passwords). Every path
// that hands out device records (CGlobalLogic's look-ups, iterations and lists, its device signals,
// CDeviceListing, the CSeams look-up) passes them through withhold. Where a user who may not see a
// password still acts with the device (binding it to a decoder's channel), the password is put in
// here, out of the caller's sight. Everything asks the library only, never the bridge's instance,
// and may run on any thread.
class CDevicePasswords
{
public:
    static bool mayRead();
    // Empties the whole password field of the records unless the logged-in user may read it.
    static void withhold(Tavu_DeviceInfo* pInfo);
    static void withholdAll(Tavu_DeviceInfo* pArray, int nCount);

    // Saves a decoder's digital channel configuration (type 63, the whole record in pBuffer) after
    // binding digital channel nChannel to the device lSourceID: the channel's connected source entry
    // gets the source's address, port, user and password from the source's own record (whatever
    // the buffer held there), is sent, and its password is wiped from the buffer again. Needs the
    // device configuration right, as every configuration save; the library's result, or
    // Tavu_Result_InvalidParam for a wrong record or channel, Tavu_Result_DeviceNotExist for an
    // unknown source.
    static int saveDecoderBinding(long lDecoderID, int nChannel, char* pBuffer, int nSize, long lSourceID);
};
