#include "Vtl15CmsR26FileSeekInfoRead.h"

namespace Vtl15 {

Vtl15CmsR26FileSeekInfoRead::~Vtl15CmsR26FileSeekInfoRead() = default;

bool Vtl15CmsR26FileSeekInfoRead::isValid(quint32 offset, quint32 size) const
{
    // Compared without the sum, which a count near 2^32 would wrap.
    return size <= kBlockBytes && offset % kSectorBytes <= kBlockBytes - size;
}

} // namespace Vtl15
