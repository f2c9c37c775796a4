// What a device takes up when it starts again (a reboot, a firmware upgrade): the defaults a
// restore asked for (command 40), then a configuration file imported (configfile.h).
#pragma once

namespace tavusim {

// The added device starts again: called after it went offline, before it logs in again.
void deviceRestarting(long lDeviceID);

} // namespace tavusim
