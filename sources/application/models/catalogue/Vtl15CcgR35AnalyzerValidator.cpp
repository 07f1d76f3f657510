#include "Vtl15CcgR35AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR35AnalyzerValidator::Vtl15CcgR35AnalyzerValidator()
    : Vtl15CcgR35AnalyzerValidator(Rules{{QStringLiteral("PA"), QStringLiteral("PB")},
                                         {QStringLiteral("PA"), QStringLiteral("PB")},
                                         3,
                                         QStringLiteral(""),
                                         true,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
