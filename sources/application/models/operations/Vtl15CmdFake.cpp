#include "Vtl15CmdFake.h"

namespace Vtl15 {

Vtl15CmdFake::Vtl15CmdFake(const QString& name, const QString& serial, const QString& module)
    : Vtl15Imd(name, serial, QStringLiteral(""), QStringLiteral(""), module, QStringLiteral(""),
               Medium_Undefined)
{
}

} // namespace Vtl15
