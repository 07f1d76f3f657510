#pragma once

#include <QtCore/QStringList>

namespace Vtl15 {

// Root paths of the mounted volumes that hold a medium, where an analyzer in mass-storage mode
// or its memory card shows up. Stateless; any thread.
class Vtl15CesDriveEnumerator
{
public:
    virtual ~Vtl15CesDriveEnumerator() = default;

    // The system's valid and ready volumes in its order, then every folder named in the
    // environment variable VTL_CARD_ROOTS (separated by the platform's list separator) that
    // exists: a folder there acts as a memory card.
    static QStringList drives();
};

} // namespace Vtl15
