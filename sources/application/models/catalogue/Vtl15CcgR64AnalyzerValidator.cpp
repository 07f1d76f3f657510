#include "Vtl15CcgR64AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR64AnalyzerValidator::Vtl15CcgR64AnalyzerValidator()
    : Vtl15CcgR64AnalyzerValidator(Rules{{QStringLiteral("SA"), QStringLiteral("SB")},
                                         {QStringLiteral("SA"), QStringLiteral("SB")},
                                         3,
                                         QStringLiteral(""),
                                         true,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
