#include "Vtl15CmgPointUsage.h"

namespace Vtl15 {

bool operator==(const Vtl15CmgPointUsage& a, const Vtl15CmgPointUsage& b)
{
    // Plain float equality on purpose: it is false whenever either quota is NaN.
    return a.m_quota == b.m_quota && a.m_size == b.m_size && a.m_used == b.m_used;
}

} // namespace Vtl15
