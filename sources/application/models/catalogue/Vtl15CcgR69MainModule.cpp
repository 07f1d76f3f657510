/*
 * Builds the R69 module by passing the lookup pointer to MainModuleParts.
 */
#include "Vtl15CcgR69MainModule.h"

namespace Vtl15 {

Vtl15CcgR69MainModule::Vtl15CcgR69MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
