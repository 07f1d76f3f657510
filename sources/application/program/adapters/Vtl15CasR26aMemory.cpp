/*
 * Exchanges per-point memory figures with two records: the shares go both ways, the disk geometry
 * is only read. Geometry figures are cluster counts, turned into bytes with the cluster size of
 * the same record.
 */
#include "Vtl15CasR26aMemory.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26DiskGeometry.h"
#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"

#include <QtCore/QVector>

#include <algorithm>

namespace Vtl15 {

void Vtl15CasR26aMemory::readAllocation(const Vtl15CmsR26MemoryAllocation& allocation) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        settings->memory().setSize(point, allocation.share(point));
}

void Vtl15CasR26aMemory::readGeometry(const Vtl15CmsR26DiskGeometry& geometry) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    Vtl15CpsMemory& memory = settings->memory();
    const quint64 clusterBytes = geometry.blockSize();
    // The product is formed in 64 bits before the shift: 1000000 clusters of 4096 bytes are
    // 4096000000 bytes, which gives 3906, the fraction being dropped.
    memory.setDiskSize(qint64((clusterBytes * geometry.diskSize()) >> kMebibyteShift));

    // The analyzer reports cluster counts as unsigned numbers.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        const quint64 usedBytes = quint64(quint32(geometry.usage(point))) * clusterBytes;
        // With 300 clusters used and 200 allocated, 300 counts as allocated, so the usage stops at
        // 100 % instead of showing 150 %.
        const quint64 allocatedBytes =
            std::max(quint64(quint32(geometry.allocation(point))) * clusterBytes, usedBytes);
        // Nothing allocated means nothing used: 0 %, not the 0/0 no-value.
        const double usage =
            allocatedBytes == 0 ? 0.0 : double(usedBytes) / double(allocatedBytes) * kWholePercent;
        memory.setUsage(point, usage);
        memory.setUsedBytes(point, qint64(usedBytes));
    }
}

void Vtl15CasR26aMemory::write(Vtl15CmsR26MemoryAllocation& allocation) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    // The list carries no point numbers: a share belongs to its point by position, in the order of
    // all().
    QVector<float> shares;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        shares.append(float(settings->memory().size(point)));
    allocation.setShares(shares);
}

} // namespace Vtl15
