/*
 * Gathers changes from two sources into one signal: the boolean settings arrive through
 * connections, while the code setters emit directly.
 */
#include "Vtl15CpsTimeSecurity.h"

namespace Vtl15 {

Vtl15CpsTimeSecurity::Vtl15CpsTimeSecurity(QObject* parent)
    : Vtl15Ipg(parent)
{
    connect(&m_sleepMode, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_keyboardLock, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_antiTheft, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpsTimeSecurity& Vtl15CpsTimeSecurity::operator=(const Vtl15CpsTimeSecurity& other)
{
    // Assigning into the existing members keeps the constructor's connections valid.
    m_sleepMode = other.m_sleepMode;
    m_keyboardLock = other.m_keyboardLock;
    m_antiTheft = other.m_antiTheft;
    m_securityCode1 = other.m_securityCode1;
    m_securityCode2 = other.m_securityCode2;
    return *this;
}

void Vtl15CpsTimeSecurity::setSecurityCode1(const QString& code)
{
    // Setting an equal code stays silent, so writing back an unchanged value does not report a
    // change.
    if (m_securityCode1 == code)
        return;
    m_securityCode1 = code;
    emit signalDataChanged();
}

void Vtl15CpsTimeSecurity::setSecurityCode2(const QString& code)
{
    if (m_securityCode2 == code)
        return;
    m_securityCode2 = code;
    emit signalDataChanged();
}

} // namespace Vtl15
