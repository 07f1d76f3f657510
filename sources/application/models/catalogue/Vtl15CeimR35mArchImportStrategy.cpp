/*
 * Supplies OQT-R35M to the base constructor and adds no state or steps; the text must match the
 * model's row exactly, since a name without one gets minimum version 0.00.
 */
#include "Vtl15CeimR35mArchImportStrategy.h"

namespace Vtl15 {

Vtl15CeimR35mArchImportStrategy::Vtl15CeimR35mArchImportStrategy(const QString& sourcePath,
                                                                 const QString& archivePath,
                                                                 const Vtl15CmtDateTimeRange& range,
                                                                 int point)
    : Vtl15CeimR35ArchImportStrategy(QStringLiteral("OQT-R35M"), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
