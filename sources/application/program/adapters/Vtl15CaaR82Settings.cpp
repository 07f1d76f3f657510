#include "Vtl15CaaR82Settings.h"

#include "Vtl15CmgR82ModuleId.h"

namespace Vtl15 {

QString Vtl15CaaR82Settings::controlSignalsVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR82Settings::generalFlagVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR82Settings::eventFlagVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR82Settings::eventGroupVersion() const
{
    return QStringLiteral("0.00");
}

QString Vtl15CaaR82Settings::supportedVersion() const
{
    return QStringLiteral("1.17");
}

QString Vtl15CaaR82Settings::moduleName() const
{
    return Vtl15CmgR82ModuleId::name();
}

} // namespace Vtl15
