#include "Vtl15CcgR18AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR18AnalyzerValidator::Vtl15CcgR18AnalyzerValidator()
    : Vtl15CcgR18AnalyzerValidator(Rules{{QStringLiteral("RA"), QStringLiteral("RB")},
                                         {QStringLiteral("RA"), QStringLiteral("RB")},
                                         3,
                                         QStringLiteral(""),
                                         false,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
