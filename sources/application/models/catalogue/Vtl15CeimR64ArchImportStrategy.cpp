/*
 * Runs the R35 import steps as OQT-R64; the name given here is all that sets this model apart, as
 * the constructor body is empty and nothing is overridden.
 */
#include "Vtl15CeimR64ArchImportStrategy.h"

namespace Vtl15 {

Vtl15CeimR64ArchImportStrategy::Vtl15CeimR64ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR35ArchImportStrategy(QStringLiteral("OQT-R64"), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
