#include "DvxR91psMainModuleComponents.h"

namespace Vtl {

DvxR91psMainModuleComponents::DvxR91psMainModuleComponents(
    const Vtl15::Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl
