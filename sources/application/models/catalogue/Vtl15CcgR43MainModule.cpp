#include "Vtl15CcgR43MainModule.h"

namespace Vtl15 {

Vtl15CcgR43MainModule::Vtl15CcgR43MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
