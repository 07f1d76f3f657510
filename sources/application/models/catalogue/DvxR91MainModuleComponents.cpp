#include "DvxR91MainModuleComponents.h"

namespace Vtl {

DvxR91MainModuleComponents::DvxR91MainModuleComponents(const Vtl15::Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl
