#include "Vtl15CcgR57AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR57AnalyzerValidator::Vtl15CcgR57AnalyzerValidator()
    : Vtl15CcgR57AnalyzerValidator(
        Rules{{QStringLiteral("QA"), QStringLiteral("QB"), QStringLiteral("Q7")},
              {QStringLiteral("QA"), QStringLiteral("QB"), QStringLiteral("Q7")},
              0,
              QStringLiteral(""),
              true,
              QStringLiteral("")})
{
}

} // namespace Vtl15
