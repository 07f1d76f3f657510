/*
 * Holds the values of one time line entry and reports changes. Each setter compares first, then
 * stores, then emits signalDataChanged(), so a directly connected slot already reads the new value
 * and writing the same value back ends there.
 */
#include "Vtl15CpaTimelinePoint.h"

namespace Vtl15 {

Vtl15CpaTimelinePoint::Vtl15CpaTimelinePoint(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpaTimelinePoint::Vtl15CpaTimelinePoint(const Vtl15CpaTimelinePoint& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

// The copy constructor relies on this function too, so a new field has to be added here to be
// copied at all. Connections of the target stay in place, but its listeners hear nothing of the
// new values.
Vtl15CpaTimelinePoint& Vtl15CpaTimelinePoint::operator=(const Vtl15CpaTimelinePoint& other)
{
    m_periods = other.m_periods;
    m_configurations = other.m_configurations;
    m_configurationNumber = other.m_configurationNumber;
    m_selected = other.m_selected;
    m_available = other.m_available;
    m_dataMode = other.m_dataMode;
    m_name = other.m_name;
    m_pointNumber = other.m_pointNumber;
    return *this;
}

void Vtl15CpaTimelinePoint::setPeriods(const RecordingPeriods& periods)
{
    if (periods == m_periods)
        return;
    m_periods = periods;
    emit signalDataChanged();
}

void Vtl15CpaTimelinePoint::setConfigurations(const QList<int>& configurations)
{
    // Order and duplicates count in this comparison: 1, 2 replaced by 2, 1 is a change.
    if (configurations == m_configurations)
        return;
    m_configurations = configurations;
    emit signalDataChanged();
}

void Vtl15CpaTimelinePoint::setConfigurationNumber(int number)
{
    if (number == m_configurationNumber)
        return;
    m_configurationNumber = number;
    emit signalDataChanged();
}

void Vtl15CpaTimelinePoint::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit signalDataChanged();
}

void Vtl15CpaTimelinePoint::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit signalDataChanged();
}

void Vtl15CpaTimelinePoint::setDataMode(int mode)
{
    if (mode == m_dataMode)
        return;
    m_dataMode = mode;
    emit signalDataChanged();
}

void Vtl15CpaTimelinePoint::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit signalDataChanged();
}

// Renaming a point while its index stays 2 passes the first comparison as equal; only the name
// test lets the new value through.
void Vtl15CpaTimelinePoint::setPointNumber(const Vtl15CmgMeasurementPointNumber& point)
{
    // Point numbers compare by index; the number and name are part of the value here.
    if (point == m_pointNumber && point.number() == m_pointNumber.number()
        && point.name() == m_pointNumber.name())
        return;
    m_pointNumber = point;
    emit signalDataChanged();
}

} // namespace Vtl15
