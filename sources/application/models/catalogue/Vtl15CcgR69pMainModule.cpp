/*
 * Builds the simulator's module by passing the lookup pointer to MainModuleParts.
 */
#include "Vtl15CcgR69pMainModule.h"

namespace Vtl15 {

Vtl15CcgR69pMainModule::Vtl15CcgR69pMainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
