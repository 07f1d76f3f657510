#include "Vtl15CcgR26kxMainModule.h"

namespace Vtl15 {

Vtl15CcgR26kxMainModule::Vtl15CcgR26kxMainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
