#include "Vtl15CplMeasurementsData.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

Vtl15CplMeasurementsData::Vtl15CplMeasurementsData(QObject* parent)
    : Vtl15Ipg(parent)
{
    m_values.fill(invalidFloat());
}

Vtl15CplMeasurementsData::Vtl15CplMeasurementsData(const Vtl15CplMeasurementsData& other)
    : Vtl15Ipg(other)
    , m_values(other.m_values)
{
}

Vtl15CplMeasurementsData& Vtl15CplMeasurementsData::operator=(const Vtl15CplMeasurementsData& other)
{
    m_values = other.m_values;
    return *this;
}

void Vtl15CplMeasurementsData::clear()
{
    m_values.fill(invalidFloat());
    emit signalDataChanged();
}

bool Vtl15CplMeasurementsData::isPosition(int measure, int phase)
{
    if (measure >= 0 && measure < kMeasureCount && phase >= 0 && phase < kPhaseCount)
        return true;
    qWarning() << "Wrong position" << measure << phase;
    return false;
}

float Vtl15CplMeasurementsData::value(int measure, int phase) const
{
    if (!isPosition(measure, phase))
        return 0.0f;
    return m_values[static_cast<size_t>(measure * kPhaseCount + phase)];
}

void Vtl15CplMeasurementsData::setValue(int measure, int phase, float value)
{
    if (!isPosition(measure, phase))
        return;
    float& stored = m_values[static_cast<size_t>(measure * kPhaseCount + phase)];
    if (stored == value || (std::isnan(stored) && std::isnan(value)))
        return;
    stored = value;
    emit signalDataChanged();
}

} // namespace Vtl15
