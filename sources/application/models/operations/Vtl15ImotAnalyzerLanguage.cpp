#include "Vtl15ImotAnalyzerLanguage.h"

#include "OperationEquality.h"

namespace Vtl15 {

bool Vtl15ImotAnalyzerLanguage::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15ImotAnalyzerLanguage>(*this, other);
}

} // namespace Vtl15
