#include "Vtl15CegcR35FileNameSizeDateTime.h"

namespace Vtl15 {

Vtl15CegcR35FileNameSizeDateTime::~Vtl15CegcR35FileNameSizeDateTime() = default;

bool Vtl15CegcR35FileNameSizeDateTime::isEqual(const Vtl15CmsR26FileNameSizeDateTime& one,
                                               const Vtl15CmsR26FileNameSizeDateTime& two)
{
    return one == two;
}

} // namespace Vtl15
