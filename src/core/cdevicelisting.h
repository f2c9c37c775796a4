#pragma once

#include "TavuClient.h"

#include <vector>

// Whole lists of groups and of a group's devices from the device library. Its list calls take the
// array's capacity in the count and give back how many records there are; when that is more than
// the array held, the list is asked for again with room for all of them (and again, should more
// have been added in between), so no group or device is left out whatever the site's size.
class CDeviceListing
{
public:
    // Every group, in the library's order.
    static std::vector<Tavu_DeviceGroupInfo> groups();
    // Every device of a group, in the library's order; empty for an unknown group. Their passwords
    // only for a user who may manage devices (CDevicePasswords).
    static std::vector<Tavu_DeviceInfo> devices(long lGroupID);

    // Room asked for on the first call; most sites fit.
    static constexpr int kFirstGroupCapacity = 128;
    static constexpr int kFirstDeviceCapacity = 512;
};
