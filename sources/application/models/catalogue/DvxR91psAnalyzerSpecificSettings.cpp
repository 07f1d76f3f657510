#include "DvxR91psAnalyzerSpecificSettings.h"

namespace Vtl {

DvxR91psAnalyzerSpecificSettings::DvxR91psAnalyzerSpecificSettings()
    : DvxR91psAnalyzerSpecificSettings(Rules{{QStringLiteral("DA"), QStringLiteral("DP")},
                                             {QStringLiteral("DA"), QStringLiteral("DP")},
                                             0,
                                             QStringLiteral(""),
                                             true,
                                             QStringLiteral("-PS")})
{
}

} // namespace Vtl
