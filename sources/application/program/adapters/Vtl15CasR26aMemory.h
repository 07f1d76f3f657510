#pragma once

#include "Vtl15IasR26.h"

namespace Vtl15 {

class Vtl15CmsR26DiskGeometry;
class Vtl15CmsR26MemoryAllocation;

// Moves the memory section of a settings document to and from the R26 memory records: the
// card shares of the four points, and the card size and the space each point uses.
class Vtl15CasR26aMemory : public Vtl15IasR26
{
public:
    static constexpr int kMebibyteShift = 20;
    static constexpr double kWholePercent = 100.0;

    using Vtl15IasR26::Vtl15IasR26;
    ~Vtl15CasR26aMemory() override = default;

    // The share of each point; a point the record has no share for gets 0.
    void readAllocation(const Vtl15CmsR26MemoryAllocation& allocation) const;
    // Card size and per point the used MiB and the usage in percent of the space allocated to it
    // (never less than the used space). A point with neither allocated nor used space is 0 %
    // used.
    void readGeometry(const Vtl15CmsR26DiskGeometry& geometry) const;
    // The shares of the four points replace the record's.
    void write(Vtl15CmsR26MemoryAllocation& allocation) const;
};

} // namespace Vtl15
