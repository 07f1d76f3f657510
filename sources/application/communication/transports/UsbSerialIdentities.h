#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The USB identity under which the serial converter of each model family shows up. The values
// are the maker's; these are the program's placeholders, kept in this one table so that the
// transports and the simulator's port registry agree.
struct UsbSerialIdentity final
{
    const char* family;
    quint16 vendorId;
    quint16 productId;
};

// The row of a family ("R35", "R43", "R57", "R64", "HQZR57", "R18", "R26", and "XR9" for the XR-9 radio receiver); null for another.
const UsbSerialIdentity* usbSerialIdentity(const QString& family);

} // namespace Vtl15
