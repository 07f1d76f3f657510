#include "Vtl15CcgR57MainModule.h"

namespace Vtl15 {

Vtl15CcgR57MainModule::Vtl15CcgR57MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
