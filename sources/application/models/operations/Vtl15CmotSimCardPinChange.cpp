/*
 * Compares PIN changes by both PINs and describes them without showing either.
 */
#include "Vtl15CmotSimCardPinChange.h"

#include "SecretText.h"

namespace Vtl15 {

bool Vtl15CmotSimCardPinChange::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotSimCardPinChange>(*this, other);
}

bool Vtl15CmotSimCardPinChange::equals(const Vtl15CmotSimCardPinChange& other) const
{
    return type() == other.type() && m_oldPin == other.m_oldPin && m_newPin == other.m_newPin;
}

QString Vtl15CmotSimCardPinChange::toString() const
{
    // secretText() takes no argument, so the text cannot reveal a PIN's length or whether the old
    // and new PINs match.
    return QStringLiteral("\noperation:    %1\nold pin:      %2\nnew pin:      %3")
        .arg(operationName(type()), secretText(), secretText());
}

} // namespace Vtl15
