/*
 * Compares unlock requests by PUK and new PIN and describes them with both masked.
 */
#include "Vtl15CmotSimCardUnlock.h"

#include "SecretText.h"

namespace Vtl15 {

bool Vtl15CmotSimCardUnlock::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotSimCardUnlock>(*this, other);
}

bool Vtl15CmotSimCardUnlock::equals(const Vtl15CmotSimCardUnlock& other) const
{
    // Both must match: the same PUK with another new PIN is a different request.
    return type() == other.type() && m_puk == other.m_puk && m_newPin == other.m_newPin;
}

QString Vtl15CmotSimCardUnlock::toString() const
{
    return QStringLiteral("\noperation:    %1\npuk:          %2\nnew pin:      %3")
        .arg(operationName(type()), secretText(), secretText());
}

} // namespace Vtl15
