#include "Vtl15CpsMemory.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

Vtl15CpsMemory::Vtl15CpsMemory(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpsMemory& Vtl15CpsMemory::operator=(const Vtl15CpsMemory& other)
{
    m_sizePercent = other.m_sizePercent;
    m_usagePercent = other.m_usagePercent;
    m_usedSizeMiB = other.m_usedSizeMiB;
    m_usedBytes = other.m_usedBytes;
    m_diskSizeMiB = other.m_diskSizeMiB;
    return *this;
}

int Vtl15CpsMemory::slotOf(const Vtl15CmgMeasurementPointNumber& point)
{
    if (point.index() < 0 || point.index() >= kPointCount) {
        qWarning() << "Invalid measurement point index:" << point.index();
        return -1;
    }
    return point.index();
}

double Vtl15CpsMemory::size(const Vtl15CmgMeasurementPointNumber& point) const
{
    const int slot = slotOf(point);
    return slot < 0 ? std::numeric_limits<double>::quiet_NaN() : m_sizePercent[std::size_t(slot)];
}

void Vtl15CpsMemory::setSize(const Vtl15CmgMeasurementPointNumber& point, double percent)
{
    const int slot = slotOf(point);
    if (slot < 0)
        return;
    double& stored = m_sizePercent[std::size_t(slot)];
    if (stored == percent)
        return;
    stored = percent;
    emit signalDataChanged();
}

double Vtl15CpsMemory::usage(const Vtl15CmgMeasurementPointNumber& point) const
{
    const int slot = slotOf(point);
    return slot < 0 ? std::numeric_limits<double>::quiet_NaN() : m_usagePercent[std::size_t(slot)];
}

void Vtl15CpsMemory::setUsage(const Vtl15CmgMeasurementPointNumber& point, double percent)
{
    const int slot = slotOf(point);
    if (slot >= 0)
        m_usagePercent[std::size_t(slot)] = percent;
}

qint64 Vtl15CpsMemory::usedSize(const Vtl15CmgMeasurementPointNumber& point) const
{
    const int slot = slotOf(point);
    return slot < 0 ? 0 : m_usedSizeMiB[std::size_t(slot)];
}

void Vtl15CpsMemory::setUsedSize(const Vtl15CmgMeasurementPointNumber& point, qint64 mib)
{
    const int slot = slotOf(point);
    if (slot < 0)
        return;
    m_usedSizeMiB[std::size_t(slot)] = mib;
    m_usedBytes[std::size_t(slot)] = mib * (qint64(1) << 20);
}

qint64 Vtl15CpsMemory::usedBytes(const Vtl15CmgMeasurementPointNumber& point) const
{
    const int slot = slotOf(point);
    return slot < 0 ? 0 : m_usedBytes[std::size_t(slot)];
}

void Vtl15CpsMemory::setUsedBytes(const Vtl15CmgMeasurementPointNumber& point, qint64 bytes)
{
    const int slot = slotOf(point);
    if (slot < 0)
        return;
    m_usedBytes[std::size_t(slot)] = bytes;
    m_usedSizeMiB[std::size_t(slot)] = bytes >> 20;
}

void Vtl15CpsMemory::setDiskSize(qint64 mib)
{
    if (m_diskSizeMiB == mib)
        return;
    m_diskSizeMiB = mib;
    emit signalDataChanged();
}

} // namespace Vtl15
