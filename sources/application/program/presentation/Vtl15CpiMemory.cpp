#include "Vtl15CpiMemory.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

bool sameFloat(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

Vtl15CpiMemory::Vtl15CpiMemory(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpiMemory::Vtl15CpiMemory(const Vtl15CpiMemory& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CpiMemory& Vtl15CpiMemory::operator=(const Vtl15CpiMemory& other)
{
    m_totalSize = other.m_totalSize;
    m_points = other.m_points;
    return *this;
}

Vtl15CpiMemory::PointMemory* Vtl15CpiMemory::entry(const Vtl15CmgMeasurementPointNumber& point)
{
    if (!point.isValid()) {
        qWarning() << "invalid point" << point.index();
        return nullptr;
    }
    return &m_points[static_cast<size_t>(point.index())];
}

const Vtl15CpiMemory::PointMemory*
Vtl15CpiMemory::entry(const Vtl15CmgMeasurementPointNumber& point) const
{
    return const_cast<Vtl15CpiMemory*>(this)->entry(point);
}

void Vtl15CpiMemory::setTotalSize(quint64 bytes)
{
    if (bytes == m_totalSize)
        return;
    m_totalSize = bytes;
    emit signalDataChanged();
}

float Vtl15CpiMemory::quota(const Vtl15CmgMeasurementPointNumber& point) const
{
    const PointMemory* memory = entry(point);
    return memory ? memory->quota : 0.0f;
}

void Vtl15CpiMemory::setQuota(const Vtl15CmgMeasurementPointNumber& point, float percent)
{
    PointMemory* memory = entry(point);
    if (!memory || sameFloat(memory->quota, percent))
        return;
    memory->quota = percent;
    emit signalDataChanged();
}

double Vtl15CpiMemory::spaceUtilization(const Vtl15CmgMeasurementPointNumber& point) const
{
    const PointMemory* memory = entry(point);
    return memory ? static_cast<double>(memory->utilization) : 0.0;
}

int Vtl15CpiMemory::spaceUtilizationBarValue(const Vtl15CmgMeasurementPointNumber& point) const
{
    constexpr double kFullPercent = 100.0;
    const double share = spaceUtilization(point);
    return std::isnan(share) ? 0 : int(qBound(0.0, share, kFullPercent));
}

void Vtl15CpiMemory::setSpaceUtilization(const Vtl15CmgMeasurementPointNumber& point,
                                         double percent)
{
    PointMemory* memory = entry(point);
    // Kept in single precision, as the analyzers report it; compared after the conversion.
    const float stored = static_cast<float>(percent);
    if (!memory || sameFloat(memory->utilization, stored))
        return;
    memory->utilization = stored;
    emit signalDataChanged();
}

quint64 Vtl15CpiMemory::dataSize(const Vtl15CmgMeasurementPointNumber& point) const
{
    const PointMemory* memory = entry(point);
    return memory ? memory->dataSize : 0;
}

void Vtl15CpiMemory::setDataSize(const Vtl15CmgMeasurementPointNumber& point, quint64 bytes)
{
    PointMemory* memory = entry(point);
    if (!memory || memory->dataSize == bytes)
        return;
    memory->dataSize = bytes;
    emit signalDataChanged();
}

bool Vtl15CpiMemory::isPointPresent(const Vtl15CmgMeasurementPointNumber& point) const
{
    const PointMemory* memory = entry(point);
    return memory && memory->present;
}

void Vtl15CpiMemory::setPointPresent(const Vtl15CmgMeasurementPointNumber& point, bool present)
{
    PointMemory* memory = entry(point);
    if (!memory || memory->present == present)
        return;
    memory->present = present;
    emit signalDataChanged();
}

bool Vtl15CpiMemory::isPointSelected(const Vtl15CmgMeasurementPointNumber& point) const
{
    const PointMemory* memory = entry(point);
    return memory && memory->selected;
}

void Vtl15CpiMemory::setPointSelected(const Vtl15CmgMeasurementPointNumber& point, bool selected)
{
    PointMemory* memory = entry(point);
    if (!memory || memory->selected == selected)
        return;
    memory->selected = selected;
    emit signalDataChanged();
}

} // namespace Vtl15
