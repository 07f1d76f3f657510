#include "JmvR91MainModuleComponents.h"

namespace Vtl {

JmvR91MainModuleComponents::JmvR91MainModuleComponents(const Vtl15::Vtl15IasAnalyzerLookup* lookup)
    : MainModuleParts(lookup)
{
}

} // namespace Vtl
