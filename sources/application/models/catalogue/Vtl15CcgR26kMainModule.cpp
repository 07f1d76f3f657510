#include "Vtl15CcgR26kMainModule.h"

namespace Vtl15 {

Vtl15CcgR26kMainModule::Vtl15CcgR26kMainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
