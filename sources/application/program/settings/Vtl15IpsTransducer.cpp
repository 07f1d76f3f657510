#include "Vtl15IpsTransducer.h"

#include "Vtl15NumericUtilities.h"

#include <cmath>

namespace Vtl15 {

namespace {

// Equal, or both missing: storing NaN over NaN is no change.
bool sameRating(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

Vtl15IpsTransducer::Vtl15IpsTransducer(const Vtl15CpsGeneral* general, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
    , m_primary(invalidDouble())
    , m_secondary(invalidDouble())
{
}

Vtl15IpsTransducer& Vtl15IpsTransducer::operator=(const Vtl15IpsTransducer& other)
{
    m_used = other.m_used;
    m_primary = other.m_primary;
    m_secondary = other.m_secondary;
    return *this;
}

bool Vtl15IpsTransducer::isChecked() const
{
    return isAvailable() && m_used;
}

void Vtl15IpsTransducer::setChecked(bool checked)
{
    if (!isAvailable() || m_used == checked)
        return;
    m_used = checked;
    emit signalDataChanged();
}

void Vtl15IpsTransducer::setPrimary(double value)
{
    if (sameRating(m_primary, value))
        return;
    m_primary = value;
    emit signalDataChanged();
}

void Vtl15IpsTransducer::setSecondary(double value)
{
    if (sameRating(m_secondary, value))
        return;
    m_secondary = value;
    emit signalDataChanged();
}

double Vtl15IpsTransducer::ratio() const
{
    if (!isChecked())
        return 1.0;
    if (!std::isfinite(m_primary) || !std::isfinite(m_secondary) || m_secondary == 0.0)
        return invalidDouble();
    return m_primary / m_secondary;
}

} // namespace Vtl15
