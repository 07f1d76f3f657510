#include "Vtl15CmsR26DiskGeometry.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26DiskGeometry::Vtl15CmsR26DiskGeometry()
    : m_allocations(kPointCount, kDefaultAllocation)
    , m_usages(kPointCount, 0)
{
}

Vtl15CmsR26DiskGeometry::~Vtl15CmsR26DiskGeometry() = default;

qint32 Vtl15CmsR26DiskGeometry::allocation(const Vtl15CmgMeasurementPointNumber& pointNumber) const
{
    const int index = pointNumber.index();
    return (index >= 0 && index < m_allocations.size()) ? m_allocations.at(index) : 0;
}

qint32 Vtl15CmsR26DiskGeometry::usage(const Vtl15CmgMeasurementPointNumber& pointNumber) const
{
    const int index = pointNumber.index();
    return (index >= 0 && index < m_usages.size()) ? m_usages.at(index) : 0;
}

bool Vtl15CmsR26DiskGeometry::checkAllocations(const QVector<qint32>& allocations) const
{
    if (allocations.size() != kPointCount) {
        qWarning() << "Invalid argument size."
                   << "A:" << allocations.size() << "E:" << kPointCount;
        return false;
    }
    // A negative allocation has no meaning on the card; read as unsigned it would be huge and, in
    // a 32-bit sum, wrap around to make room instead of taking it.
    for (int index = 0; index < kPointCount; ++index) {
        if (allocations.at(index) < 0) {
            qWarning() << "Point" << index << "Negative allocation."
                       << "A:" << allocations.at(index);
            return false;
        }
    }
    // Four non-negative 32-bit entries cannot overflow a 64-bit sum.
    qint64 sum = 0;
    for (qint32 allocation : allocations)
        sum += allocation;
    if (sum > qint64(m_diskSize)) {
        qWarning() << "Allocation exceeds disk size."
                   << "A:" << sum << "E<=" << m_diskSize;
        return false;
    }
    return true;
}

bool Vtl15CmsR26DiskGeometry::checkUsages(const QVector<qint32>& usages) const
{
    if (usages.size() != kPointCount) {
        qWarning() << "Invalid argument size."
                   << "A:" << usages.size() << "E:" << kPointCount;
        return false;
    }
    for (int index = 0; index < kPointCount; ++index) {
        const quint32 allocated = quint32(m_allocations.at(index));
        const quint32 used = quint32(usages.at(index));
        // Reported only: the analyzer may hold more than was reserved after a change of shares.
        if (allocated != 0 && allocated < used)
            qWarning() << "Point" << index << "Usage exceeds allocation size."
                       << "A:" << used << "E<=" << allocated;
    }
    return true;
}

bool Vtl15CmsR26DiskGeometry::setAllocations(const QVector<qint32>& allocations)
{
    if (!checkAllocations(allocations)) {
        qWarning() << "Invalid argument";
        return false;
    }
    m_allocations = allocations;
    return true;
}

bool Vtl15CmsR26DiskGeometry::setUsages(const QVector<qint32>& usages)
{
    if (!checkUsages(usages)) {
        qWarning() << "Invalid argument";
        return false;
    }
    m_usages = usages;
    return true;
}

} // namespace Vtl15
