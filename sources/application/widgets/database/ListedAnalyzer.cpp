/*
 * Builds a descriptor by position from neighbouring strings, so swapped arguments would still
 * compile.
 */
#include "ListedAnalyzer.h"

namespace Vtl15 {

Vtl15Imd listedDescriptor(const QString& name, const QString& serial, const QString& module)
{
    return Vtl15Imd(name, serial, QStringLiteral(""), QStringLiteral(""), module,
                    QStringLiteral(""), Vtl15Imd::Medium_Undefined);
}

} // namespace Vtl15
