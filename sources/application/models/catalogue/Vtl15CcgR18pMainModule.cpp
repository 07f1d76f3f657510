#include "Vtl15CcgR18pMainModule.h"

namespace Vtl15 {

Vtl15CcgR18pMainModule::Vtl15CcgR18pMainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
