/*
 * Adds the availability rule for current transducers to the common transducer base, which keeps
 * and copies the values; the rule is evaluated from the general section on each call.
 */
#include "Vtl15CpsCurrentTransducer.h"

#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CpsCurrentTransducer::Vtl15CpsCurrentTransducer(const Vtl15CpsGeneral* general,
                                                     QObject* parent)
    : Vtl15IpsTransducer(general, parent)
{
}

Vtl15CpsCurrentTransducer&
Vtl15CpsCurrentTransducer::operator=(const Vtl15CpsCurrentTransducer& other)
{
    Vtl15IpsTransducer::operator=(other);
    return *this;
}

bool Vtl15CpsCurrentTransducer::isAvailable() const
{
    if (general() == nullptr) {
        qWarning() << "m_pGeneral not set";
        return false;
    }
    // Both conditions must hold, so a DC point has no current transducer even where clamps are
    // allowed.
    return general()->isClampsTypeAllowed() && !general()->isDc();
}

} // namespace Vtl15
