// The network cameras of the site: the one list of cameras that every device of the site finds on
// its network (a recorder's, the decoder's or the AI box's search for remote devices) and that the
// digital channels of every device bind; where each of them answers now; and the port and account
// each answers with. A camera moved to another address through any recorder answers there for
// every device: the move is kept under the camera.
#pragma once

#include "simcore.h"
#include "site.h"

#include <QByteArray>

#include <vector>

namespace tavusim {

// A camera of the site's network, as a search lists it and as a digital channel reaches it.
struct NetworkCamera {
    int index = 0;       // its place in the site's list (the test control names cameras by it)
    QByteArray name;
    QByteArray mac;      // as a search reports it (either case); empty when it reports none
    QByteArray serial;   // likewise
    int connKind = 0;    // as a search reports it: 0 private, 1 ONVIF, 2 reached by MAC, 128 ONVIF only
    int port = 0;        // the one port it answers at
    QByteArray user;     // its account
    QByteArray password;
    Tavu_IPAddress ip{}; // where it answers now
    Tavu_IPAddress mask{};
    Tavu_IPAddress gateway{};
};

// The cameras of the site's network in the order a search lists them, each where it answers now.
std::vector<NetworkCamera> networkCameras();
// The cameras as the site ships them, at their first addresses: what the devices' first bindings
// name.
std::vector<NetworkCamera> shippedCameras();

// The address a.b.c.d, and an address as text.
Tavu_IPAddress siteAddress(int a, int b, int c, int d);
QByteArray addressText(const Tavu_IPAddress& ip);

// How the site answers a digital channel's source configuration, which looks for a device by
// address, MAC or serial number as its protocol says: no device answers there; one does, but not
// at the configuration's port (a source reached by its serial number through a relay has none);
// one answers there and refuses the configuration's account; one takes it.
enum class SourceReply { NoDevice, NoService, LoginRefused, Accepted };
// cameras and site are the lists of now (networkCameras(), Site::devices()), read once by a caller
// that asks for many sources.
SourceReply sourceReply(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                        const std::vector<SiteDevice>& site);
// The serial number and MAC of the device a source configuration reaches (empty when none does).
void sourceIdentity(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                    const std::vector<SiteDevice>& site, QByteArray* serial, QByteArray* mac);

// The address the device a source configuration reaches answers at now; when none answers, the
// address the source names (empty for a source that names its device by MAC or serial number).
QByteArray sourceAddress(const tagTavu_NetDecorderConfigV3& source, const std::vector<NetworkCamera>& cameras,
                         const std::vector<SiteDevice>& site);

// Whether a camera of the network answers at an address (dotted text).
bool networkCameraAt(const QByteArray& ip);

// The save of an address change (66): the camera the request names answers at the request's
// address, mask and gateway from then on, for every device of the site. Returns the result the
// save answers with: nResult; a failure when the request names no camera the recorder sees or the
// new address is another camera's or a site device's (nothing moves then), or when the move could
// not be kept.
int remoteModifyAddress(long lDeviceID, const QByteArray& record, int nResult);
// Sends the answer of an address change through the callback, or holds it back while a test asks.
void remoteModifyAnswer(long lDeviceID, int nChannel, int nResult);

// Takes over the moves of a store that kept them per recorder: each camera's newest move becomes
// its place for every device, unless this store keeps a later one; the old table goes. False when
// a step failed (nothing is taken over then: the caller rolls back).
bool takeOverCameraPlaces(sqlite3* db);

} // namespace tavusim
