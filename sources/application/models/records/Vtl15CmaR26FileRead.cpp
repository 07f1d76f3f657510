/*
 * Clears the base class's part first, then puts a default read window in place.
 */
#include "Vtl15CmaR26FileRead.h"

namespace Vtl15 {

Vtl15CmaR26FileRead::~Vtl15CmaR26FileRead() = default;

void Vtl15CmaR26FileRead::clear()
{
    Vtl15ImaR26FileReadWrite::clear();
    m_seekInfo = Vtl15CmsR26FileSeekInfoRead();
}

} // namespace Vtl15
