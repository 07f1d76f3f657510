/*
 * Supplies the rule set of this model to the inherited validator: WA is the one prefix both
 * matched and listed, a PIN has three digits and malformed input is logged.
 */
#include "Vtl15CcgR69pAnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR69pAnalyzerValidator::Vtl15CcgR69pAnalyzerValidator()
    : Vtl15CcgR69pAnalyzerValidator(Rules{{QStringLiteral("WA")},
                                          {QStringLiteral("WA")},
                                          3,
                                          QStringLiteral(""),
                                          true,
                                          QStringLiteral("")})
{
}

} // namespace Vtl15
