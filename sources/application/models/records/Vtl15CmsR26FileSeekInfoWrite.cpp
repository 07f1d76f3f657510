/*
 * Accepts block-aligned writes only: offset 8192 with 4096 bytes passes, offset 512 fails.
 */
#include "Vtl15CmsR26FileSeekInfoWrite.h"

namespace Vtl15 {

Vtl15CmsR26FileSeekInfoWrite::~Vtl15CmsR26FileSeekInfoWrite() = default;

bool Vtl15CmsR26FileSeekInfoWrite::isValid(quint32 offset, quint32 size) const
{
    return offset % kBlockBytes == 0 && size <= kBlockBytes;
}

} // namespace Vtl15
