/*
 * Compares three identity values, so descriptors that differ elsewhere still match.
 */
#include "FoundAnalyzers.h"

#include "Vtl15Imd.h"

namespace Vtl15 {

bool sameAnalyzer(const Vtl15Imd& a, const Vtl15Imd& b)
{
    return a.module() == b.module() && a.medium() == b.medium() && a.serial() == b.serial();
}

} // namespace Vtl15
