#include "Vtl15CcgR69AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR69AnalyzerValidator::Vtl15CcgR69AnalyzerValidator()
    : Vtl15CcgR69AnalyzerValidator(Rules{{QStringLiteral("WA"), QStringLiteral("WB")},
                                         {QStringLiteral("WA"), QStringLiteral("WB")},
                                         3,
                                         QStringLiteral(""),
                                         true,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
