#include "Vtl15CcgR26kxAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR26kxAnalyzerValidator::Vtl15CcgR26kxAnalyzerValidator()
    : Vtl15CcgR26kxAnalyzerValidator(Rules{{QStringLiteral("28")},
                                           {QStringLiteral("28")},
                                           3,
                                           QStringLiteral("FW"),
                                           true,
                                           QStringLiteral("Kx")})
{
}

} // namespace Vtl15
