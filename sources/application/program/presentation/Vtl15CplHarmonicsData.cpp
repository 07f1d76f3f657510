#include "Vtl15CplHarmonicsData.h"

#include "Vtl15CplValues.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CplHarmonicsData::Vtl15CplHarmonicsData(QObject* parent)
    : Vtl15Ipg(parent)
    , m_voltageThdRms(invalidFloat())
    , m_voltageThdFundamental(invalidFloat())
    , m_currentThdRms(invalidFloat())
    , m_currentThdFundamental(invalidFloat())
    , m_kFactor(invalidFloat())
{
    m_lists.fill(emptyLiveSpectrum());
}

Vtl15CplHarmonicsData::Vtl15CplHarmonicsData(const Vtl15CplHarmonicsData& other)
    : Vtl15CplHarmonicsData(other.parent())
{
    *this = other;
}

Vtl15CplHarmonicsData& Vtl15CplHarmonicsData::operator=(const Vtl15CplHarmonicsData& other)
{
    m_lists = other.m_lists;
    m_voltageThdRms = other.m_voltageThdRms;
    m_voltageThdFundamental = other.m_voltageThdFundamental;
    m_currentThdRms = other.m_currentThdRms;
    m_currentThdFundamental = other.m_currentThdFundamental;
    m_kFactor = other.m_kFactor;
    return *this;
}

void Vtl15CplHarmonicsData::clear()
{
    m_lists.fill(emptyLiveSpectrum());
    m_voltageThdRms = invalidFloat();
    m_voltageThdFundamental = invalidFloat();
    m_currentThdRms = invalidFloat();
    m_currentThdFundamental = invalidFloat();
    m_kFactor = invalidFloat();
    emit signalDataChanged();
}

QVector<float> Vtl15CplHarmonicsData::select(List absolute, List ofFundamental, List ofRms,
                                             int unit, int base) const
{
    if (unit == kUnitAbsolute)
        return m_lists[absolute];
    if (unit == kUnitPercent && base == kBaseFundamental)
        return m_lists[ofFundamental];
    if (unit == kUnitPercent && base == kBaseRms)
        return m_lists[ofRms];
    qWarning() << "Invalid argument" << unit << base;
    return QVector<float>();
}

QVector<float> Vtl15CplHarmonicsData::voltageHarmonics(int unit, int base) const
{
    return select(VoltageValues, VoltagePercentOfFundamental, VoltagePercentOfRms, unit, base);
}

QVector<float> Vtl15CplHarmonicsData::currentHarmonics(int unit, int base) const
{
    return select(CurrentValues, CurrentPercentOfFundamental, CurrentPercentOfRms, unit, base);
}

float Vtl15CplHarmonicsData::thdU(int base) const
{
    if (base == kBaseFundamental)
        return m_voltageThdFundamental;
    if (base == kBaseRms)
        return m_voltageThdRms;
    qWarning() << "Invalid argument" << base;
    return 0.0f;
}

float Vtl15CplHarmonicsData::thdI(int base) const
{
    if (base == kBaseFundamental)
        return m_currentThdFundamental;
    if (base == kBaseRms)
        return m_currentThdRms;
    qWarning() << "Invalid argument" << base;
    return 0.0f;
}

void Vtl15CplHarmonicsData::setList(List list, const QVector<float>& values)
{
    if (storeLiveSpectrum(m_lists[list], values))
        emit signalDataChanged();
}

void Vtl15CplHarmonicsData::setValue(float& field, float value)
{
    if (storeLiveValue(field, value))
        emit signalDataChanged();
}

} // namespace Vtl15
