#include "Vtl15CcgR35bAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR35bAnalyzerValidator::Vtl15CcgR35bAnalyzerValidator()
    : Vtl15CcgR35bAnalyzerValidator(Rules{{QStringLiteral("PC")},
                                          {QStringLiteral("PC")},
                                          3,
                                          QStringLiteral(""),
                                          true,
                                          QStringLiteral("B")})
{
}

} // namespace Vtl15
