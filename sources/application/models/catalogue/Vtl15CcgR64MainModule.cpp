#include "Vtl15CcgR64MainModule.h"

namespace Vtl15 {

Vtl15CcgR64MainModule::Vtl15CcgR64MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
