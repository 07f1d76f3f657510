#include "Vtl15CpsGps.h"

namespace Vtl15 {

Vtl15CpsGps::Vtl15CpsGps(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpsGps& Vtl15CpsGps::operator=(const Vtl15CpsGps& other)
{
    m_threshold = other.m_threshold;
    m_factor = other.m_factor;
    return *this;
}

void Vtl15CpsGps::setResynchronisationThreshold(quint16 threshold)
{
    if (m_threshold == threshold)
        return;
    m_threshold = threshold;
    emit signalDataChanged();
}

void Vtl15CpsGps::setResynchronisationFactor(double factor)
{
    if (m_factor == factor)
        return;
    m_factor = factor;
    emit signalDataChanged();
}

} // namespace Vtl15
