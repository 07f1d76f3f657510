#include "Vtl15CcgR18MainModule.h"

namespace Vtl15 {

Vtl15CcgR18MainModule::Vtl15CcgR18MainModule(const Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl15
