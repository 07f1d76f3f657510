/*
 * Hands the model's rule values to the R35 validator through the protected constructor, which
 * derived classes can call with rules of their own. The values are positional, so their order
 * matters.
 */
#include "Vtl15CcgHQZR57AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgHQZR57AnalyzerValidator::Vtl15CcgHQZR57AnalyzerValidator()
    : Vtl15CcgHQZR57AnalyzerValidator(Rules{{QStringLiteral("Q7")},
                                            {QStringLiteral("Q7")},
                                            0,
                                            QStringLiteral(""),
                                            true,
                                            QStringLiteral("")})
{
}

} // namespace Vtl15
