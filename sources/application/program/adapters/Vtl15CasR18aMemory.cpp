/*
 * Spreads the card figures of one recording over the document's measurement points. The figures
 * are computed once, from the point of index 0, and each point then gets either them or zero,
 * depending on whether the directory tree lists it.
 */
#include "Vtl15CasR18aMemory.h"

#include "Vtl15IasPointFolders.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kRecordingPointIndex = 0;

} // namespace

Vtl15CasR18aMemory::Vtl15CasR18aMemory(int documentIndex, Vtl15IasSettingsDocuments* documents,
                                       const Vtl15IasPointFolders* specs)
    : Vtl15CasR35aMemory(documentIndex, documents)
    , m_specs(specs)
{
}

void Vtl15CasR18aMemory::readDiskInfo(const Vtl15CmsR35DiskInfo& info) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    Vtl15CpsMemory& memory = settings->memory();
    // The shift rounds down: a started MiB is dropped.
    memory.setDiskSize(qint64(info.diskSize() >> kMebibyteShift));

    std::optional<QList<Vtl15CmgMeasurementPointNumber>> treePoints;
    if (m_specs)
        treePoints = m_specs->measurementPoints(Vtl15CmgR18ModuleId::name());
    const Vtl15CmgMeasurementPointNumber recording(kRecordingPointIndex);
    const quint64 usedBytes = info.usedSize(recording);
    // Raised to the used size at least, so the ratio below can't pass 1: 300 bytes used of 200
    // allocated counts as 300 of 300.
    const quint64 allocatedBytes = std::max(info.allocatedSize(recording), usedBytes);
    const double usage =
        allocatedBytes == 0 ? 0.0 : double(usedBytes) / double(allocatedBytes) * kWholePercent;
    // Points outside the tree are visited too, which clears figures left from an earlier read.
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        const bool inTree = treePoints && treePoints->contains(point);
        memory.setUsage(point, inTree ? usage : 0.0);
        memory.setUsedBytes(point, inTree ? qint64(usedBytes) : 0);
    }
}

void Vtl15CasR18aMemory::writeDiskQuota(Vtl15CmsR35DiskQuota&) const { }

} // namespace Vtl15
