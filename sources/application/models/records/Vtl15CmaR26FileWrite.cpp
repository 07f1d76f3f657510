/*
 * Clears the base class's part first, then puts a default write window in place.
 */
#include "Vtl15CmaR26FileWrite.h"

namespace Vtl15 {

Vtl15CmaR26FileWrite::~Vtl15CmaR26FileWrite() = default;

void Vtl15CmaR26FileWrite::clear()
{
    Vtl15ImaR26FileReadWrite::clear();
    m_seekInfo = Vtl15CmsR26FileSeekInfoWrite();
}

} // namespace Vtl15
