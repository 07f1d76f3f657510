/*
 * Checks a value against kind and option: (3, 1) refuses 1, accepts 2.
 */
#include "SchemaGate.h"

namespace Vtl15 {

bool SchemaGate::accepts(int x) const
{
    return m_kind == kKindGated && !(x < kFirstValueWithOption && m_option != 0);
}

} // namespace Vtl15
