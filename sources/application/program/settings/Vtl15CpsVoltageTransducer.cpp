/*
 * Adds only the availability rule to the common transducer; construction and assignment pass
 * straight to the base class.
 */
#include "Vtl15CpsVoltageTransducer.h"

#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CpsVoltageTransducer::Vtl15CpsVoltageTransducer(const Vtl15CpsGeneral* general,
                                                     QObject* parent)
    : Vtl15IpsTransducer(general, parent)
{
}

Vtl15CpsVoltageTransducer&
Vtl15CpsVoltageTransducer::operator=(const Vtl15CpsVoltageTransducer& other)
{
    Vtl15IpsTransducer::operator=(other);
    return *this;
}

bool Vtl15CpsVoltageTransducer::isAvailable() const
{
    if (general() == nullptr) {
        qWarning() << "m_pGeneral not set";
        return false;
    }
    // Asked anew on each call, so the answer follows a later change between AC and DC in the
    // general section.
    return !general()->isDc();
}

} // namespace Vtl15
