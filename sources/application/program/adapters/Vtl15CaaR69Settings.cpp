#include "Vtl15CaaR69Settings.h"

#include "Vtl15CmgR69ModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR69Settings::controlSignalsVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR69Settings::generalFlagVersion() const
{
    return QStringLiteral("0.17");
}

QString Vtl15CaaR69Settings::eventFlagVersion() const
{
    return QStringLiteral("1.01");
}

QString Vtl15CaaR69Settings::moduleName() const
{
    return Vtl15CmgR69ModuleId::name();
}

} // namespace Vtl15
