/*
 * Stamps a new log entry with its code and local time.
 */
#include "Vtl15ImlR35Entry.h"

namespace Vtl15 {

Vtl15ImlR35Entry::Vtl15ImlR35Entry(int code)
    : m_code(code)
    , m_timeStamp(QDateTime::currentDateTime())
{
}

Vtl15ImlR35Entry::~Vtl15ImlR35Entry() = default;

} // namespace Vtl15
