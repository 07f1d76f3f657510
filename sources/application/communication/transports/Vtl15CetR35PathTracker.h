#pragma once

#include "Vtl15CtoR35Transport.h"
#include "Vtl15Status.h"

#include <QtCore/QStringList>

namespace Vtl15 {

class Vtl15Ict;
class Vtl15ItgR35;

// Follows the directory changes that an R35 link carried (alone, in transport containers or in
// packets) so that the link can enter the same directory again after it was re-established.
// A plain value, used by the one link that owns it, on that link's thread.
class Vtl15CetR35PathTracker
{
public:
    // Called after each telegram the link processed: an accepted change to the root empties the
    // path, one to the parent drops its last name, any other name is appended; a refused change
    // ("Directory change error:") and other telegrams change nothing.
    void track(const Vtl15ItgR35* telegram);
    // One transport container with a change to the root and then to each tracked name, in order,
    // exchanged on the transport. Status_ArgumentInvalid ("Transfer is NULL") without one.
    Status restore(Vtl15Ict* transport) const;
    // The container restore() sends.
    Vtl15CtoR35Transport restoreTelegram() const;

    // The names entered below the root, outermost first.
    const QStringList& path() const { return m_path; }

private:
    void trackOne(const Vtl15ItgR35* telegram);

    QStringList m_path;
};

} // namespace Vtl15
