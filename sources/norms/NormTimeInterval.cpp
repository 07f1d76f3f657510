#include "NormTimeInterval.h"

#include "NormData.h"

namespace Vtl15 {

NormTimeInterval::NormTimeInterval(QObject* parent)
    : Vtl15Ipg(parent)
    , m_own(Norms::NormData().timeIntervals())
{
}

NormTimeInterval::NormTimeInterval(Norms::NormTimeIntervalData* data, QObject* parent)
    : Vtl15Ipg(parent)
    , m_data(data)
{
}

NormTimeInterval& NormTimeInterval::operator=(const NormTimeInterval& other)
{
    if (this != &other && *m_data != *other.m_data) {
        *m_data = *other.m_data;
        emit signalDataChanged();
    }
    return *this;
}

Vtl15Ipg& NormTimeInterval::operator=(const Vtl15Ipg& other)
{
    if (const auto* interval = qobject_cast<const NormTimeInterval*>(&other))
        *this = *interval;
    return *this;
}

void NormTimeInterval::setTimeInterval(int type, double value)
{
    if (m_data->setTimeInterval(type, value))
        emit signalDataChanged();
}

} // namespace Vtl15
