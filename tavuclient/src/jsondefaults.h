// The named JSON configurations (command 361) a device answers before anything was saved under a
// name: its system description, work state, functions, the AI box's camera slots and their status,
// and the cameras it finds on its network.
#pragma once

#include "simcore.h"

#include <QJsonValue>
#include <QString>

#include <functional>

namespace tavusim {

// The value a device holds for a named JSON configuration before anything was saved.
// stored(name) gives the value saved under another name of the same device (null when none).
QJsonValue configJsonDefault(const DeviceState& device, const QString& strName,
                             const std::function<QJsonValue(const QString&)>& stored);

} // namespace tavusim
