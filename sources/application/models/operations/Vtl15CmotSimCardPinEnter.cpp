#include "Vtl15CmotSimCardPinEnter.h"

#include "OperationEquality.h"
#include "SecretText.h"

namespace Vtl15 {

bool Vtl15CmotSimCardPinEnter::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotSimCardPinEnter>(*this, other);
}

bool Vtl15CmotSimCardPinEnter::equals(const Vtl15CmotSimCardPinEnter& other) const
{
    return type() == other.type() && m_pin == other.m_pin;
}

QSet<Status> Vtl15CmotSimCardPinEnter::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_OperationError};
    return kTolerated;
}

QString Vtl15CmotSimCardPinEnter::toString() const
{
    return QStringLiteral("\noperation:    %1\npin:          %2")
        .arg(operationName(type()), secretText());
}

} // namespace Vtl15
