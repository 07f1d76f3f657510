/*
 * Compares the names first and hands the size and time part to Vtl15CegcR35FileSizeDateTime, which
 * is not asked when the names differ.
 */
#include "Vtl15CegcR35FileNameSizeDateTime.h"

#include "Vtl15CegcR35FileSizeDateTime.h"

namespace Vtl15 {

Vtl15CegcR35FileNameSizeDateTime::~Vtl15CegcR35FileNameSizeDateTime() = default;

bool Vtl15CegcR35FileNameSizeDateTime::isEqual(const Vtl15CmsR26FileNameSizeDateTime& one,
                                               const Vtl15CmsR26FileNameSizeDateTime& two)
{
    return one.fileName() == two.fileName()
        && Vtl15CegcR35FileSizeDateTime::isEqual(one.sizeDateTime(), two.sizeDateTime());
}

} // namespace Vtl15
