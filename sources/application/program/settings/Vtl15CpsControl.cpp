/*
 * Holds two control values and signals when a setter really changes one; assignment copies both
 * silently, so whoever assigns has to tell listeners itself.
 */
#include "Vtl15CpsControl.h"

namespace Vtl15 {

Vtl15CpsControl::Vtl15CpsControl(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpsControl& Vtl15CpsControl::operator=(const Vtl15CpsControl& other)
{
    m_measurementPoint = other.m_measurementPoint;
    m_action = other.m_action;
    return *this;
}

void Vtl15CpsControl::setMeasurementPoint(const Vtl15CmgMeasurementPointNumber& point)
{
    if (m_measurementPoint.index() == point.index())
        return;
    // Stored before the signal, so listeners already read the new point.
    m_measurementPoint = point;
    emit signalDataChanged();
}

void Vtl15CpsControl::setAction(int action)
{
    if (m_action == action)
        return;
    m_action = action;
    emit signalDataChanged();
}

} // namespace Vtl15
