#pragma once

#include "Vtl15IasR35.h"

namespace Vtl15 {

class Vtl15CmsR35DiskInfo;
class Vtl15CmsR35DiskQuota;

// Moves the memory section of a settings document to and from the R35 card records: the share
// of the card given to each of the four points, and the card size and the space each point uses.
class Vtl15CasR35aMemory : public Vtl15IasR35
{
public:
    static constexpr int kMebibyteShift = 20;
    static constexpr double kWholePercent = 100.0;

    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15CasR35aMemory() override = default;

    // The share of each point; a point the quota has no entry for gets 0.
    virtual void readDiskQuota(const Vtl15CmsR35DiskQuota& quota) const;
    // Card size in MiB, and per point the used MiB and the usage in percent of the space given to
    // it (never less than the used space, so never above 100 %). A point with neither allocated
    // nor used clusters is 0 % used.
    virtual void readDiskInfo(const Vtl15CmsR35DiskInfo& info) const;
    // The shares of the four points replace the quota's.
    virtual void writeDiskQuota(Vtl15CmsR35DiskQuota& quota) const;
};

} // namespace Vtl15
