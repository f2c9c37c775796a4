#pragma once

#include <QStringList>

// The devices' time-zone list: the stored value is the index. "GMT+00:00" up to "GMT+13:00", then
// "GMT-01:00" down to "GMT-12:00"; translated in the context CNetNTPConfig.
class CNetTimeZones
{
public:
    static constexpr int kCount = 33;
    static QStringList texts();
};
