#include "Vtl15CmdRnxCollectedData.h"

namespace Vtl15 {

bool Vtl15CmdRnxCollectedData::isPointPresent(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_present.value(point, false);
}

void Vtl15CmdRnxCollectedData::setPointPresent(const Vtl15CmgMeasurementPointNumber& point,
                                               bool present)
{
    m_present.insert(point, present);
}

float Vtl15CmdRnxCollectedData::pointQuota(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_quota.value(point, 0.0f);
}

void Vtl15CmdRnxCollectedData::setPointQuota(const Vtl15CmgMeasurementPointNumber& point,
                                             float percent)
{
    m_quota.insert(point, percent);
}

float Vtl15CmdRnxCollectedData::pointFill(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_fill.value(point, 0.0f);
}

void Vtl15CmdRnxCollectedData::setPointFill(const Vtl15CmgMeasurementPointNumber& point,
                                            float percent)
{
    m_fill.insert(point, percent);
}

quint64 Vtl15CmdRnxCollectedData::pointUsedBytes(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_usedBytes.value(point, 0);
}

void Vtl15CmdRnxCollectedData::setPointUsedBytes(const Vtl15CmgMeasurementPointNumber& point,
                                                 quint64 bytes)
{
    m_usedBytes.insert(point, bytes);
}

void Vtl15CmdRnxCollectedData::reset()
{
    m_progress = 0.0f;
    m_total = 0;
    m_startTime = QDateTime();
}

} // namespace Vtl15
