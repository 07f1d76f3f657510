/*
 * Fixes OQT-R43 as the model name for direct use, while models derived from this one go through
 * the protected constructor and pass their own name instead.
 */
#include "Vtl15CeimR43ArchImportStrategy.h"

namespace Vtl15 {

Vtl15CeimR43ArchImportStrategy::Vtl15CeimR43ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR35ArchImportStrategy(QStringLiteral("OQT-R43"), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
