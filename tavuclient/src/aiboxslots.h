// The named JSON configurations (command 361) a device makes from its digital channels and the
// site's camera network rather than keeps: the AI box's source slots, each a view of the binding of
// the digital channel of its number (command 63), so that a slot saved is the channel's binding and
// a binding saved shows in its slot (what the slot says beyond the binding, such as the source's
// stream addresses, is kept with its text while the binding reaches the same source); the slots' states, those of the channels (command 70); and the
// search of the network ("NetLocalSearch"), the cameras every device of the site finds.
#pragma once

#include "simcore.h"
#include "storechange.h"

#include <QJsonValue>
#include <QString>

#include <functional>

namespace tavusim {

// The value a device answers for a named configuration it makes itself; false for a name it keeps
// as saved (or answers by its defaults). stored(name) is the text last saved under a name (null
// when none): a slot answers what it was saved with beyond its channel's binding (the source's
// serial number, MAC and stream addresses) while the binding still reaches the source of that save.
bool madeJsonValue(const DeviceState& device, const QString& strName,
                   const std::function<QJsonValue(const QString&)>& stored, QJsonValue* value);

enum class MadeSave {
    NotMade, // a name the device keeps as saved
    Kept,    // a source slot: its channel took the source (the text is kept beside the binding)
    Refused, // no slot of the device's, no source it can take, not kept; or a report, not a setting
};
// The save of a named configuration the device makes itself, added to a change: a source slot's
// channel takes the source.
MadeSave keepMadeJson(StoreChange& change, const DeviceState& device, const QString& strName, const QJsonValue& value);

} // namespace tavusim
