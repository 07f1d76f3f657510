/*
 * Supplies the rule set of this model to the inherited validator: XA is the one prefix both
 * matched and listed, a PIN has three digits and malformed input is logged.
 */
#include "Vtl15CcgR82AnalyzerValidator.h"

namespace Vtl15 {

Vtl15CcgR82AnalyzerValidator::Vtl15CcgR82AnalyzerValidator()
    : Vtl15CcgR82AnalyzerValidator(Rules{{QStringLiteral("XA")},
                                         {QStringLiteral("XA")},
                                         3,
                                         QStringLiteral(""),
                                         true,
                                         QStringLiteral("")})
{
}

} // namespace Vtl15
