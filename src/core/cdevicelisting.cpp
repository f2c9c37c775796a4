#include "core/cdevicelisting.h"

#include "core/cdevicepasswords.h"

#include <QtGlobal>

#include <cstring>
#include <new>

namespace {

// Sites larger than this are not believed: a count past it is taken as a fault of the library.
constexpr int kMostRecords = 1 << 20;

template <typename Record, typename List>
std::vector<Record> listAll(int nFirstCapacity, List list)
{
    std::vector<Record> records;
    int capacity = nFirstCapacity;
    for (;;) {
        // Zeroed, then each record takes its own defaults (a device record its user, port and
        // type; a group record stays zero) before the library fills it.
        records.resize(size_t(capacity));
        std::memset(static_cast<void*>(records.data()), 0, records.size() * sizeof(Record));
        for (Record& record : records)
            new (&record) Record();
        int count = capacity;
        list(records.data(), &count);
        if (count <= capacity || count > kMostRecords) {
            records.resize(size_t(qBound(0, count, capacity)));
            return records;
        }
        capacity = count; // more than the array held: again, with room for all
    }
}

} // namespace

std::vector<Tavu_DeviceGroupInfo> CDeviceListing::groups()
{
    return listAll<Tavu_DeviceGroupInfo>(kFirstGroupCapacity, [](Tavu_DeviceGroupInfo* pArray, int* pCount) {
        Tavu_Client_GetGroupList(pArray, pCount);
    });
}

std::vector<Tavu_DeviceInfo> CDeviceListing::devices(long lGroupID)
{
    std::vector<Tavu_DeviceInfo> devices =
        listAll<Tavu_DeviceInfo>(kFirstDeviceCapacity, [lGroupID](Tavu_DeviceInfo* pArray, int* pCount) {
            Tavu_Client_GetLocalDeviceList(lGroupID, pArray, pCount);
        });
    CDevicePasswords::withholdAll(devices.data(), int(devices.size()));
    return devices;
}
