/*
 * Builds the R82 module by passing the lookup pointer to MainModuleParts.
 */
#include "Vtl15CcgR82MainModule.h"

namespace Vtl15 {

Vtl15CcgR82MainModule::Vtl15CcgR82MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
