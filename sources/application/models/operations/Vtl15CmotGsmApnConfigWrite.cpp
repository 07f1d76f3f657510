/*
 * Extends the base's debug text by a password line that shows secretText() instead of m_password.
 */
#include "Vtl15CmotGsmApnConfigWrite.h"

#include "SecretText.h"

namespace Vtl15 {

QString Vtl15CmotGsmApnConfigWrite::toString() const
{
    return Vtl15ImotGsmApnConfig::toString()
        + QStringLiteral("\npassword:     %1").arg(secretText());
}

} // namespace Vtl15
