#pragma once

#include "Vtl15CasR35aMemory.h"

namespace Vtl15 {

class Vtl15IasPointFolders;

// Moves the memory section of a settings document to and from the R18's card records. The R18
// keeps one recording on its card: the space used is the first point's, shown on the points of
// the R18's directory tree, and the analyzer takes no quota.
class Vtl15CasR18aMemory : public Vtl15CasR35aMemory
{
public:
    // specs gives the R18's points (not owned, may be null: no point shows any usage).
    Vtl15CasR18aMemory(int documentIndex, Vtl15IasSettingsDocuments* documents,
                       const Vtl15IasPointFolders* specs);
    ~Vtl15CasR18aMemory() override = default;

    // Card size in MiB; the points of the directory tree show the first point's usage and used
    // MiB, every other point 0.
    void readDiskInfo(const Vtl15CmsR35DiskInfo& info) const override;
    // Leaves the quota as it is: the R18 has no quota to set.
    void writeDiskQuota(Vtl15CmsR35DiskQuota& quota) const override;

private:
    const Vtl15IasPointFolders* m_specs = nullptr;
};

} // namespace Vtl15
