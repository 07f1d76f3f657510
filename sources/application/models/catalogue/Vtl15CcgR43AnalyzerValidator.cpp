#include "Vtl15CcgR43AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR43AnalyzerValidator::Vtl15CcgR43AnalyzerValidator()
    : Vtl15CcgR43AnalyzerValidator(Rules{{QStringLiteral("TA"), QStringLiteral("TB")},
                                         {QStringLiteral("TA"), QStringLiteral("TB")},
                                         3,
                                         QStringLiteral(""),
                                         true,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
