#include "BirchKeys.h"

namespace Vtl15 {

int grainLevel(quint64 key, quint64 previousKey, bool hasPrevious)
{
    constexpr int kTopLevel = 63;
    if (!hasPrevious)
        return kTopLevel;
    const quint64 difference = key ^ previousKey;
    for (int bit = kTopLevel; bit > 0; --bit) {
        if (difference & (quint64(1) << bit))
            return bit;
    }
    return 0;
}

} // namespace Vtl15
