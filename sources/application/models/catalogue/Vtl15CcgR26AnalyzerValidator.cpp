#include "Vtl15CcgR26AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR26AnalyzerValidator::Vtl15CcgR26AnalyzerValidator()
    : Vtl15CcgR26AnalyzerValidator(Rules{{QStringLiteral("26")},
                                         {QStringLiteral("26")},
                                         3,
                                         QStringLiteral("FW"),
                                         true,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
