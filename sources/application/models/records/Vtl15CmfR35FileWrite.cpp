/*
 * Empties the name and data and puts a default write window in place.
 */
#include "Vtl15CmfR35FileWrite.h"

namespace Vtl15 {

Vtl15CmfR35FileWrite::~Vtl15CmfR35FileWrite() = default;

void Vtl15CmfR35FileWrite::clear()
{
    m_fileName.clear();
    m_data.clear();
    m_seekInfo = Vtl15CmsR26FileSeekInfoWrite();
}

} // namespace Vtl15
