// The named JSON configurations (command 361) a device answers before anything was saved under a
// name: its system description, work state and functions. (What a device makes itself rather than
// keeps, such as the AI box's source slots, is aiboxslots.h.)
#pragma once

#include "simcore.h"

#include <QJsonValue>
#include <QString>

namespace tavusim {

// The value a device holds for a named JSON configuration before anything was saved.
QJsonValue configJsonDefault(const DeviceState& device, const QString& strName);

} // namespace tavusim
