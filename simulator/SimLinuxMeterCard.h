#pragma once

#include "SimR35Identity.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl {

// The memory card of a simulated Linux-based meter (OQT-R57, HQZ-R57, DVX-R91, JMV-R91,
// DVX-R91-PS) as a folder: the identification file "REG/ID.OQT" holding the meter's 112-byte
// identity block, coded with the identity key. Recordings are not written yet.
class SimLinuxMeterCard
{
public:
    static constexpr int kIdentityBlockBytes = 112;

    // Writes the card into folder (created when missing); an existing file is replaced. False
    // with a warning when the key is not 16 bytes or a file cannot be written.
    static bool generate(const QString& folder, const SimR35Identity& identity,
                         const QByteArray& identityKey);

    // The identity block before coding: the model name (at most 7 characters; a name ending in
    // "-PS" is written without it and with the variant letter 'P' at byte 9) from byte 2, the
    // markers "FW" at 10 and "HW" at 16, the first letter of the hardware version at 18, the
    // serial number (6 characters) at 19 and the firmware version as two numbers at 29 and 30.
    static QByteArray identityBlock(const SimR35Identity& identity);
};

} // namespace Vtl
