/*
 * Builds log entries stamped with the local time of their construction.
 */
#include "Vtl15ImlR26Entry.h"

namespace Vtl15 {

Vtl15ImlR26Entry::Vtl15ImlR26Entry(int kind)
    : m_kind(kind)
    , m_timeStamp(QDateTime::currentDateTime())
{
}

Vtl15ImlR26Entry::~Vtl15ImlR26Entry() = default;

} // namespace Vtl15
