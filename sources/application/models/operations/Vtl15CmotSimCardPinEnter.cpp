/*
 * Compares PIN entries by the PIN and describes them without showing it.
 */
#include "Vtl15CmotSimCardPinEnter.h"

#include "SecretText.h"

namespace Vtl15 {

bool Vtl15CmotSimCardPinEnter::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotSimCardPinEnter>(*this, other);
}

bool Vtl15CmotSimCardPinEnter::equals(const Vtl15CmotSimCardPinEnter& other) const
{
    // Entering a corrected PIN is a different operation from the entry that was refused.
    return type() == other.type() && m_pin == other.m_pin;
}

QString Vtl15CmotSimCardPinEnter::toString() const
{
    return QStringLiteral("\noperation:    %1\npin:          %2")
        .arg(operationName(type()), secretText());
}

} // namespace Vtl15
