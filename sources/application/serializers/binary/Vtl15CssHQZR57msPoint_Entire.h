#pragma once

#include "Vtl15CssR57msPoint_Entire.h"

namespace Vtl15 {

// Codec of the HQZ-R57 point body: the R57's twin, the same 1744 bytes laid out the same way.
class Vtl15CssHQZR57msPoint_Entire final : public Vtl15CssR57msPoint_Entire
{
public:
    using Vtl15CssR57msPoint_Entire::Vtl15CssR57msPoint_Entire;
};

} // namespace Vtl15
