#include "Vtl15CcgR18pAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR18pAnalyzerValidator::Vtl15CcgR18pAnalyzerValidator()
    : Vtl15CcgR18pAnalyzerValidator(Rules{{QStringLiteral("RA")},
                                          {QStringLiteral("RA")},
                                          3,
                                          QStringLiteral(""),
                                          false,
                                          QStringLiteral("")})
{
}

} // namespace Vtl15
