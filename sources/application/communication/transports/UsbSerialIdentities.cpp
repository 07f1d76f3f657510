#include "UsbSerialIdentities.h"

#include <iterator>

namespace Vtl15 {

namespace {

constexpr quint16 kMakerVendorId = 0x0403;

constexpr UsbSerialIdentity kIdentities[] = {
    {"R35", kMakerVendorId, 0xA135},    {"R43", kMakerVendorId, 0xA143},
    {"R57", kMakerVendorId, 0xA157},    {"R64", kMakerVendorId, 0xA164},
    {"HQZR57", kMakerVendorId, 0xA257}, {"R18", kMakerVendorId, 0xA118},
    {"R26", kMakerVendorId, 0xA126},
};

} // namespace

const UsbSerialIdentity* usbSerialIdentity(const QString& family)
{
    for (const UsbSerialIdentity& row : kIdentities) {
        if (family == QLatin1String(row.family))
            return &row;
    }
    return nullptr;
}

} // namespace Vtl15
