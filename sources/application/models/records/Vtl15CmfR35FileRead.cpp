/*
 * Empties the name and data and puts a default read window in place.
 */
#include "Vtl15CmfR35FileRead.h"

namespace Vtl15 {

Vtl15CmfR35FileRead::~Vtl15CmfR35FileRead() = default;

void Vtl15CmfR35FileRead::clear()
{
    m_fileName.clear();
    m_data.clear();
    m_seekInfo = Vtl15CmsR26FileSeekInfoRead();
}

} // namespace Vtl15
