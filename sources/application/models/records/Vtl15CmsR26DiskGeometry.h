#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The memory card of an R26 analyzer as it reports it: block size, capacity, and per point the
// reserved and the used space (in the unit of the capacity).
class Vtl15CmsR26DiskGeometry : public Vtl15Ims
{
public:
    static constexpr int kPointCount = 4;
    static constexpr quint32 kDefaultBlockSizeBytes = 4096;
    static constexpr quint32 kDefaultDiskSize = 262144;
    static constexpr qint32 kDefaultAllocation = 65536;

    Vtl15CmsR26DiskGeometry();
    Vtl15CmsR26DiskGeometry(const Vtl15CmsR26DiskGeometry&) = default;
    Vtl15CmsR26DiskGeometry& operator=(const Vtl15CmsR26DiskGeometry&) = default;
    ~Vtl15CmsR26DiskGeometry() override;

    quint32 blockSize() const { return m_blockSize; }
    void setBlockSize(quint32 bytes) { m_blockSize = bytes; }
    quint32 diskSize() const { return m_diskSize; }
    void setDiskSize(quint32 size) { m_diskSize = size; }

    QVector<qint32> allocations() const { return m_allocations; }
    QVector<qint32> usages() const { return m_usages; }
    // The entry of the point's index; 0 for a point that addresses no entry.
    qint32 allocation(const Vtl15CmgMeasurementPointNumber& pointNumber) const;
    qint32 usage(const Vtl15CmgMeasurementPointNumber& pointNumber) const;

    // Four non-negative entries whose sum, taken in 64 bits, does not exceed the disk size; each
    // failure is logged.
    bool checkAllocations(const QVector<qint32>& allocations) const;
    // Four entries. A usage above its point's (non-zero) allocation is logged but accepted.
    bool checkUsages(const QVector<qint32>& usages) const;
    // Store the list when its check passes; otherwise the warning "Invalid argument" and no
    // change. They answer whether the list was stored.
    bool setAllocations(const QVector<qint32>& allocations);
    bool setUsages(const QVector<qint32>& usages);

    friend bool operator==(const Vtl15CmsR26DiskGeometry& a, const Vtl15CmsR26DiskGeometry& b)
    {
        return a.m_blockSize == b.m_blockSize && a.m_diskSize == b.m_diskSize
            && a.m_allocations == b.m_allocations && a.m_usages == b.m_usages;
    }
    friend bool operator!=(const Vtl15CmsR26DiskGeometry& a, const Vtl15CmsR26DiskGeometry& b)
    {
        return !(a == b);
    }

private:
    quint32 m_blockSize = kDefaultBlockSizeBytes;
    quint32 m_diskSize = kDefaultDiskSize;
    QVector<qint32> m_allocations;
    QVector<qint32> m_usages;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26DiskGeometry)
