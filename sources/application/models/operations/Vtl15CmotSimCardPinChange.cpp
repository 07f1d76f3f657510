#include "Vtl15CmotSimCardPinChange.h"

#include "OperationEquality.h"
#include "SecretText.h"

namespace Vtl15 {

bool Vtl15CmotSimCardPinChange::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotSimCardPinChange>(*this, other);
}

bool Vtl15CmotSimCardPinChange::equals(const Vtl15CmotSimCardPinChange& other) const
{
    return type() == other.type() && m_oldPin == other.m_oldPin && m_newPin == other.m_newPin;
}

QSet<Status> Vtl15CmotSimCardPinChange::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_OperationError};
    return kTolerated;
}

QString Vtl15CmotSimCardPinChange::toString() const
{
    return QStringLiteral("\noperation:    %1\nold pin:      %2\nnew pin:      %3")
        .arg(operationName(type()), secretText(), secretText());
}

} // namespace Vtl15
