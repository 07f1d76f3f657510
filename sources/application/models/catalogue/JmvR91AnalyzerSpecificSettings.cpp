#include "JmvR91AnalyzerSpecificSettings.h"

namespace Vtl {

JmvR91AnalyzerSpecificSettings::JmvR91AnalyzerSpecificSettings()
    : JmvR91AnalyzerSpecificSettings(Rules{{QStringLiteral("DC")},
                                           {QStringLiteral("DC")},
                                           0,
                                           QStringLiteral(""),
                                           true,
                                           QStringLiteral("")})
{
}

} // namespace Vtl
