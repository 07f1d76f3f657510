/*
 * Maps a family name to its USB vendor and product identity through a constant table searched from
 * the top.
 */
#include "UsbSerialIdentities.h"

#include <iterator>

namespace Vtl15 {

namespace {

constexpr quint16 kMakerVendorId = 0x0403;

// The simulator enters its pseudo-terminals under the same identities.
constexpr UsbSerialIdentity kIdentities[] = {
    {"R35", kMakerVendorId, 0xE735},   {"R43", kMakerVendorId, 0xE743},
    {"R57", kMakerVendorId, 0xE757},   {"HQZR57", kMakerVendorId, 0xE758},
    {"R64", kMakerVendorId, 0xE764},   {"R69", kMakerVendorId, 0xE769},
    {"R82", kMakerVendorId, 0xE782},   {"R18", kMakerVendorId, 0xE718},
    {"R26", kMakerVendorId, 0xE726},   {"XR9", kMakerVendorId, 0xE709},
    {"R91", kMakerVendorId, 0xE791},   {"JMVR91", kMakerVendorId, 0xE792},
    {"R91PS", kMakerVendorId, 0xE793},
};

} // namespace

// The name must match whole and in case: "R91" does not find "R91PS", and "r35" gives nullptr. The
// pointer leads into the static table, so the caller must not delete it.
const UsbSerialIdentity* usbSerialIdentity(const QString& family)
{
    for (const UsbSerialIdentity& row : kIdentities) {
        if (family == QLatin1String(row.family))
            return &row;
    }
    return nullptr;
}

} // namespace Vtl15
