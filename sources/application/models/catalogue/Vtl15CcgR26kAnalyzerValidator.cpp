#include "Vtl15CcgR26kAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR26kAnalyzerValidator::Vtl15CcgR26kAnalyzerValidator()
    : Vtl15CcgR26kAnalyzerValidator(Rules{{QStringLiteral("27")},
                                          {QStringLiteral("27")},
                                          3,
                                          QStringLiteral("FW"),
                                          true,
                                          QStringLiteral("K")})
{
}

} // namespace Vtl15
