#include "Vtl15CcgR26MainModule.h"

namespace Vtl15 {

Vtl15CcgR26MainModule::Vtl15CcgR26MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
