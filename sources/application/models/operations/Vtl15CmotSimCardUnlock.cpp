#include "Vtl15CmotSimCardUnlock.h"

#include "OperationEquality.h"
#include "SecretText.h"

namespace Vtl15 {

bool Vtl15CmotSimCardUnlock::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotSimCardUnlock>(*this, other);
}

bool Vtl15CmotSimCardUnlock::equals(const Vtl15CmotSimCardUnlock& other) const
{
    return type() == other.type() && m_puk == other.m_puk && m_newPin == other.m_newPin;
}

QSet<Status> Vtl15CmotSimCardUnlock::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_OperationError};
    return kTolerated;
}

QString Vtl15CmotSimCardUnlock::toString() const
{
    return QStringLiteral("\noperation:    %1\npuk:          %2\nnew pin:      %3")
        .arg(operationName(type()), secretText(), secretText());
}

} // namespace Vtl15
