/*
 * Sends OQT-R82 up through the R69 and R43 constructors to the R35 strategy, which stores it; a
 * change to the steps of those bases also reaches this model.
 */
#include "Vtl15CeimR82ArchImportStrategy.h"

namespace Vtl15 {

Vtl15CeimR82ArchImportStrategy::Vtl15CeimR82ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR69ArchImportStrategy(QStringLiteral("OQT-R82"), sourcePath, archivePath, range,
                                     point)
{
}

} // namespace Vtl15
