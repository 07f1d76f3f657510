#include "Vtl15CaaR64Settings.h"

#include "Vtl15CmgR64ModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR64Settings::controlSignalsVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR64Settings::generalFlagVersion() const
{
    return QStringLiteral("0.17");
}

QString Vtl15CaaR64Settings::eventFlagVersion() const
{
    return QStringLiteral("1.01");
}

QString Vtl15CaaR64Settings::moduleName() const
{
    return Vtl15CmgR64ModuleId::name();
}

} // namespace Vtl15
