#include "Vtl15CmotGsmApnConfigWrite.h"

#include "SecretText.h"

namespace Vtl15 {

QSet<Status> Vtl15CmotGsmApnConfigWrite::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_ArgumentInvalid};
    return kTolerated;
}

QString Vtl15CmotGsmApnConfigWrite::toString() const
{
    return Vtl15ImotGsmApnConfig::toString()
        + QStringLiteral("\npassword:     %1").arg(secretText());
}

} // namespace Vtl15
