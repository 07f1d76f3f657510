/*
 * Leaves the comparison to the equality operator of Vtl15CmsR26FileSizeDateTime, so what counts as
 * equal is decided there.
 */
#include "Vtl15CegcR35FileSizeDateTime.h"

namespace Vtl15 {

Vtl15CegcR35FileSizeDateTime::~Vtl15CegcR35FileSizeDateTime() = default;

bool Vtl15CegcR35FileSizeDateTime::isEqual(const Vtl15CmsR26FileSizeDateTime& one,
                                           const Vtl15CmsR26FileSizeDateTime& two)
{
    return one == two;
}

} // namespace Vtl15
