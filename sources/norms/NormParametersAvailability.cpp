/*
 * Wraps availability data in a QObject that signals when a write really changes it. Reads and
 * writes go through one pointer, which leads either to the object's own data or to data supplied
 * by a norm.
 */
#include "NormParametersAvailability.h"

namespace Vtl {

NormParametersAvailability::NormParametersAvailability(QObject* parent)
    : Vtl15::Vtl15Ipg(parent)
{
}

// The supplied data is not owned: it must be non-null and outlive this object.
NormParametersAvailability::NormParametersAvailability(Norms::NormParametersAvailabilityData* data,
                                                       QObject* parent)
    : Vtl15::Vtl15Ipg(parent)
    , m_data(data)
{
}

NormParametersAvailability&
NormParametersAvailability::operator=(const NormParametersAvailability& other)
{
    if (this != &other && *m_data != *other.m_data) {
        *m_data = *other.m_data;
        emit signalDataChanged();
    }
    return *this;
}

Vtl15::Vtl15Ipg& NormParametersAvailability::operator=(const Vtl15::Vtl15Ipg& other)
{
    // An object of another type is ignored without a signal.
    if (const auto* availability = qobject_cast<const NormParametersAvailability*>(&other))
        *this = *availability;
    return *this;
}

void NormParametersAvailability::setAvailable(Norms::NormParameters::Type type, bool available)
{
    if (m_data->setAvailable(type, available))
        emit signalDataChanged();
}

} // namespace Vtl
