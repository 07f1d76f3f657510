#include "BirchKeys.h"

#include <QtCore/QtAlgorithms>

namespace Vtl15 {

int grainLevel(quint64 key, quint64 previousKey, bool hasPrevious)
{
    constexpr int kTopLevel = 63;
    if (!hasPrevious)
        return kTopLevel;
    // The highest bit in which the keys differ; bit 0 (or none) gives 0.
    const quint64 difference = (key ^ previousKey) & ~quint64(1);
    if (difference == 0)
        return 0;
    return kTopLevel - int(qCountLeadingZeroBits(difference));
}

} // namespace Vtl15
