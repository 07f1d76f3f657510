#include "Vtl15CasR35aMemory.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"

#include <algorithm>

namespace Vtl15 {

void Vtl15CasR35aMemory::readDiskQuota(const Vtl15CmsR35DiskQuota& quota) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        settings->memory().setSize(point, double(quota.quota(point)));
}

void Vtl15CasR35aMemory::readDiskInfo(const Vtl15CmsR35DiskInfo& info) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    Vtl15CpsMemory& memory = settings->memory();
    // 32-bit cluster size times 32-bit count: the 64-bit product cannot overflow, and the MiB
    // figure fits the document's signed 64-bit size.
    memory.setDiskSize(qint64(info.diskSize() >> kMebibyteShift));

    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        const quint64 usedBytes = info.usedSize(point);
        const quint64 allocatedBytes = std::max(info.allocatedSize(point), usedBytes);
        // Nothing allocated and nothing used is an empty point: 0 %, not the 0/0 no-value.
        const double usage =
            allocatedBytes == 0 ? 0.0 : double(usedBytes) / double(allocatedBytes) * kWholePercent;
        memory.setUsage(point, usage);
        memory.setUsedBytes(point, qint64(usedBytes));
    }
}

void Vtl15CasR35aMemory::writeDiskQuota(Vtl15CmsR35DiskQuota& quota) const
{
    const Vtl15Cps* settings = document();
    if (!settings)
        return;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        quota.setQuota(point, float(settings->memory().size(point)));
}

} // namespace Vtl15
