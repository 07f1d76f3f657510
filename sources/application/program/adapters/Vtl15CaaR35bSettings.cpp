#include "Vtl15CaaR35bSettings.h"

#include "Vtl15CmgR35bModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR35bSettings::controlSignalsVersion() const
{
    return QStringLiteral("1.01");
}

QString Vtl15CaaR35bSettings::generalFlagVersion() const
{
    return QStringLiteral("1.01");
}

QString Vtl15CaaR35bSettings::moduleName() const
{
    return Vtl15CmgR35bModuleId::name();
}

} // namespace Vtl15
