/*
 * Looks up the text of a power source number in a map that is filled on the first call and then
 * shared by later ones; a number without a row is logged and shown in a placeholder.
 */
#include "Vtl15PowerSource.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<int, const char*>& powerSourceNames()
{
    using Row = QPair<int, const char*>;
    static const Vtl15CmgMap<int, const char*> kNames = Vtl15CmgMap<int, const char*>()
        << Row(PowerSource_Mains, "Vtl15::PowerSource_Mains")
        << Row(PowerSource_Accumulator, "Vtl15::PowerSource_Accumulator");
    return kNames;
}

} // namespace

QString powerSourceName(int source)
{
    const auto found = powerSourceNames().constFind(source);
    if (found != powerSourceNames().constEnd())
        return QString::fromLatin1(found.value());
    qWarning().nospace() << "Unknown power source identifier: " << source;
    return QStringLiteral("??? [%1]").arg(source);
}

} // namespace Vtl15
