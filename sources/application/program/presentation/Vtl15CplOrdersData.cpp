#include "Vtl15CplOrdersData.h"

#include "LiveValues.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CplOrdersData::Vtl15CplOrdersData(int listCount, int valueCount, QObject* parent)
    : Vtl15Ipg(parent)
    , m_lists(listCount, emptyLiveSpectrum())
    , m_values(valueCount, invalidFloat())
{
}

void Vtl15CplOrdersData::assignValuesFrom(const Vtl15CplOrdersData& other)
{
    m_lists = other.m_lists;
    m_values = other.m_values;
}

void Vtl15CplOrdersData::clear()
{
    m_lists.fill(emptyLiveSpectrum());
    m_values.fill(invalidFloat());
    emit signalDataChanged();
}

QVector<float> Vtl15CplOrdersData::select(int absolute, int ofFundamental, int ofRms, int unit,
                                          int base) const
{
    if (unit == kUnitAbsolute)
        return m_lists.at(absolute);
    if (unit == kUnitPercent && base == kBaseFundamental)
        return m_lists.at(ofFundamental);
    if (unit == kUnitPercent && base == kBaseRms)
        return m_lists.at(ofRms);
    qWarning() << "Invalid argument" << unit << base;
    return QVector<float>();
}

QVector<float> Vtl15CplOrdersData::voltageSelection(int unit, int base) const
{
    return select(VoltageValues, VoltagePercentOfFundamental, VoltagePercentOfRms, unit, base);
}

QVector<float> Vtl15CplOrdersData::currentSelection(int unit, int base) const
{
    return select(CurrentValues, CurrentPercentOfFundamental, CurrentPercentOfRms, unit, base);
}

float Vtl15CplOrdersData::distortion(int ofFundamental, int ofRms, int base) const
{
    if (base == kBaseFundamental)
        return m_values.at(ofFundamental);
    if (base == kBaseRms)
        return m_values.at(ofRms);
    qWarning() << "Invalid argument" << base;
    return 0.0f;
}

float Vtl15CplOrdersData::voltageDistortion(int base) const
{
    return distortion(VoltageDistortionFundamental, VoltageDistortionRms, base);
}

float Vtl15CplOrdersData::currentDistortion(int base) const
{
    return distortion(CurrentDistortionFundamental, CurrentDistortionRms, base);
}

void Vtl15CplOrdersData::setList(int index, const QVector<float>& values)
{
    if (storeLiveSpectrum(m_lists[index], values))
        emit signalDataChanged();
}

void Vtl15CplOrdersData::setValue(int index, float value)
{
    if (storeLiveValue(m_values[index], value))
        emit signalDataChanged();
}

} // namespace Vtl15
