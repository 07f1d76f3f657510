/*
 * Compares access-point operations field by field and prints them for the log.
 */
#include "Vtl15ImotGsmApnConfig.h"

namespace Vtl15 {

bool Vtl15ImotGsmApnConfig::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotGsmApnConfig>(*this, other);
}

bool Vtl15ImotGsmApnConfig::equals(const Vtl15ImotGsmApnConfig& other) const
{
    return type() == other.type() && m_address == other.m_address && m_port == other.m_port
        && m_apn == other.m_apn && m_userName == other.m_userName;
}

QString Vtl15ImotGsmApnConfig::toString() const
{
    // Passing all texts to a single arg call replaces the markers in one pass, so a "%1" inside
    // the APN or user name stays plain text.
    return QStringLiteral("\noperation:    %1\naddress:      %2\nport:         %3\napn:          "
                          "%4\nuser name:    %5")
        .arg(operationName(type()), m_address.toString(), QString::number(m_port), m_apn,
             m_userName);
}

} // namespace Vtl15
