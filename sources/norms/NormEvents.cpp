/*
 * Reads and writes event settings through one pointer, which leads either to the object's own copy
 * or to the data of the norm that holds it. Assigning or binding copies values and leaves that
 * pointer alone.
 */
#include "NormEvents.h"

#include "Norm.h"

namespace Vtl15 {

NormEvents::NormEvents(QObject* parent)
    : Vtl15Ipg(parent)
    , m_own(Norms::NormData().events())
{
}

// The data is not owned and must outlive this object.
NormEvents::NormEvents(Norms::NormEventsData* data, QObject* parent)
    : Vtl15Ipg(parent)
    , m_data(data)
{
}

NormEvents& NormEvents::operator=(const NormEvents& other)
{
    // Comparing first keeps an assignment of equal values silent.
    if (this != &other && *m_data != *other.m_data) {
        *m_data = *other.m_data;
        emit signalDataChanged();
    }
    return *this;
}

Vtl15Ipg& NormEvents::operator=(const Vtl15Ipg& other)
{
    if (const auto* events = qobject_cast<const NormEvents*>(&other))
        *this = *events;
    return *this;
}

void NormEvents::bind(const Norm& norm)
{
    if (*m_data == norm.data().events())
        return;
    *m_data = norm.data().events();
    emit signalDataChanged();
}

void NormEvents::setThreshold(int type, double value)
{
    // The data object decides whether the value is stored; a refused value causes no signal.
    if (m_data->setThreshold(type, value))
        emit signalDataChanged();
}

void NormEvents::setInterruptionLimit(double value)
{
    if (m_data->setInterruptionThreshold(value))
        emit signalDataChanged();
}

void NormEvents::setClassLimit(int type, double value)
{
    if (m_data->setInterruptionTypeDuration(type, value))
        emit signalDataChanged();
}

} // namespace Vtl15
