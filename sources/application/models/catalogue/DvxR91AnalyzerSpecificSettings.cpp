#include "DvxR91AnalyzerSpecificSettings.h"

namespace Vtl {

DvxR91AnalyzerSpecificSettings::DvxR91AnalyzerSpecificSettings()
    : DvxR91AnalyzerSpecificSettings(
        Rules{{QStringLiteral("DA"), QStringLiteral("DB"), QStringLiteral("DC")},
              {QStringLiteral("DA"), QStringLiteral("DB"), QStringLiteral("DC")},
              0,
              QStringLiteral(""),
              true,
              QStringLiteral("")})
{
}

} // namespace Vtl
