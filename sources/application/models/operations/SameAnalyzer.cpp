#include "SameAnalyzer.h"

namespace Vtl15 {

bool isSameAnalyzer(const Vtl15Imd& first, const Vtl15Imd& second)
{
    return first.module() == second.module() && first.medium() == second.medium()
        && first.serial() == second.serial();
}

} // namespace Vtl15
