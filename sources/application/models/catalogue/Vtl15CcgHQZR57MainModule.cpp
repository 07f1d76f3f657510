/*
 * Forwards the lookup to MainModuleParts; the import strategy factory is default-constructed.
 */
#include "Vtl15CcgHQZR57MainModule.h"

namespace Vtl15 {

Vtl15CcgHQZR57MainModule::Vtl15CcgHQZR57MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
