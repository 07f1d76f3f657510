#include "Vtl15CmotAnalyzerStatus.h"

namespace Vtl15 {

bool Vtl15CmotAnalyzerStatus::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotAnalyzerStatus>(*this, other);
}

bool Vtl15CmotAnalyzerStatus::equals(const Vtl15CmotAnalyzerStatus& other) const
{
    return type() == other.type();
}

} // namespace Vtl15
