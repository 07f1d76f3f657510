#include "Vtl15CcgR35mAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR35mAnalyzerValidator::Vtl15CcgR35mAnalyzerValidator()
    : Vtl15CcgR35mAnalyzerValidator(Rules{{QStringLiteral("PD")},
                                          {QStringLiteral("PD")},
                                          3,
                                          QStringLiteral(""),
                                          true,
                                          QStringLiteral("M")})
{
}

} // namespace Vtl15
