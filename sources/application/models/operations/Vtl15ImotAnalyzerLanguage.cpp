/*
 * Language operations are equal when both kind and language code match.
 */
#include "Vtl15ImotAnalyzerLanguage.h"

namespace Vtl15 {

bool Vtl15ImotAnalyzerLanguage::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15ImotAnalyzerLanguage>(*this, other);
}

} // namespace Vtl15
