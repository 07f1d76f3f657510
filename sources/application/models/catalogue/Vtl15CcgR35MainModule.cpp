#include "Vtl15CcgR35MainModule.h"

namespace Vtl15 {

Vtl15CcgR35MainModule::Vtl15CcgR35MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
