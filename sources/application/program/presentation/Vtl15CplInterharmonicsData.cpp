#include "Vtl15CplInterharmonicsData.h"

#include "Vtl15CplValues.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CplInterharmonicsData::Vtl15CplInterharmonicsData(QObject* parent)
    : Vtl15Ipg(parent)
    , m_voltageTidRms(invalidFloat())
    , m_voltageTidFundamental(invalidFloat())
    , m_currentTidRms(invalidFloat())
    , m_currentTidFundamental(invalidFloat())
{
    m_lists.fill(emptyLiveSpectrum());
}

Vtl15CplInterharmonicsData::Vtl15CplInterharmonicsData(const Vtl15CplInterharmonicsData& other)
    : Vtl15CplInterharmonicsData(other.parent())
{
    *this = other;
}

Vtl15CplInterharmonicsData& Vtl15CplInterharmonicsData::operator=(
    const Vtl15CplInterharmonicsData& other)
{
    m_lists = other.m_lists;
    m_voltageTidRms = other.m_voltageTidRms;
    m_voltageTidFundamental = other.m_voltageTidFundamental;
    m_currentTidRms = other.m_currentTidRms;
    m_currentTidFundamental = other.m_currentTidFundamental;
    return *this;
}

void Vtl15CplInterharmonicsData::clear()
{
    m_lists.fill(emptyLiveSpectrum());
    m_voltageTidRms = invalidFloat();
    m_voltageTidFundamental = invalidFloat();
    m_currentTidRms = invalidFloat();
    m_currentTidFundamental = invalidFloat();
    emit signalDataChanged();
}

QVector<float> Vtl15CplInterharmonicsData::select(List absolute, List ofFundamental, List ofRms,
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

QVector<float> Vtl15CplInterharmonicsData::voltageInterharmonics(int unit, int base) const
{
    return select(VoltageValues, VoltagePercentOfFundamental, VoltagePercentOfRms, unit, base);
}

QVector<float> Vtl15CplInterharmonicsData::currentInterharmonics(int unit, int base) const
{
    return select(CurrentValues, CurrentPercentOfFundamental, CurrentPercentOfRms, unit, base);
}

float Vtl15CplInterharmonicsData::tidU(int base) const
{
    if (base == kBaseFundamental)
        return m_voltageTidFundamental;
    if (base == kBaseRms)
        return m_voltageTidRms;
    qWarning() << "Invalid argument" << base;
    return 0.0f;
}

float Vtl15CplInterharmonicsData::tidI(int base) const
{
    if (base == kBaseFundamental)
        return m_currentTidFundamental;
    if (base == kBaseRms)
        return m_currentTidRms;
    qWarning() << "Invalid argument" << base;
    return 0.0f;
}

void Vtl15CplInterharmonicsData::setList(List list, const QVector<float>& values)
{
    if (storeLiveSpectrum(m_lists[list], values))
        emit signalDataChanged();
}

void Vtl15CplInterharmonicsData::setValue(float& field, float value)
{
    if (storeLiveValue(field, value))
        emit signalDataChanged();
}

} // namespace Vtl15
