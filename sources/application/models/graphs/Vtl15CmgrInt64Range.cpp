/*
 * Defines the value constructor and the destructor; both ends are stored as given.
 */
#include "Vtl15CmgrInt64Range.h"

namespace Vtl15 {

Vtl15CmgrInt64Range::Vtl15CmgrInt64Range(qint64 begin, qint64 end)
    : m_begin(begin)
    , m_end(end)
{
}

Vtl15CmgrInt64Range::~Vtl15CmgrInt64Range() = default;

} // namespace Vtl15
