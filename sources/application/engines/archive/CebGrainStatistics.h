#pragma once

#include "CebBirchKeySet.h"
#include "Vtl15Status.h"

#include <array>

namespace Vtl15 {

// First pass of the grain index: files every ascending key under the highest bit in which it
// differs from the key before it, then groups the levels so that only 3, 7, ..., 63 hold keys.
// Afterwards each level's key count and high-word count give N and S of its index entry.
class CebGrainStatistics
{
public:
    static constexpr int kLevels = 64;

    CebGrainStatistics() = default;
    virtual ~CebGrainStatistics() = default;

    // Status_OperationError after finish; Status_ArgumentInvalid for the invalid key or a key below
    // the previous one (both logged). A key equal to the previous one is ignored.
    Status add(quint64 key);
    // Groups the levels; Status_OperationError on a second call.
    Status finish();

    bool isFinished() const;
    // Keys of a level (0 for a level outside 0..63).
    quint64 count(int level) const;
    // Distinct high 32-bit words of a level's keys: its segment count.
    quint64 segmentCount(int level) const;
    // The keys of a level (an empty set for a level outside 0..63).
    CebBirchKeySet keySet(int level) const;

private:
    void merge(int from, int into);

    std::array<CebBirchKeySet, kLevels> m_levels;
    quint64 m_lastKey = ~quint64(0);
    bool m_hasLastKey = false;
    bool m_finished = false;
};

} // namespace Vtl15
