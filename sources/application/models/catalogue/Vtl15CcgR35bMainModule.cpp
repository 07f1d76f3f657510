#include "Vtl15CcgR35bMainModule.h"

namespace Vtl15 {

Vtl15CcgR35bMainModule::Vtl15CcgR35bMainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
