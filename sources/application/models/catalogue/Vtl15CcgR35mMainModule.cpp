#include "Vtl15CcgR35mMainModule.h"

namespace Vtl15 {

Vtl15CcgR35mMainModule::Vtl15CcgR35mMainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
