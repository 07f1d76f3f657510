#include "JmvR91ArchImportStrategy.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

JmvR91ArchImportStrategy::JmvR91ArchImportStrategy(const QString& sourcePath,
                                                   const QString& archivePath,
                                                   const Vtl15::Vtl15CmtDateTimeRange& range,
                                                   int point)
    : DvxR91ArchImportStrategy(Vtl15::modelNameJmvR91(), sourcePath, archivePath, range, point)
{
}

} // namespace Vtl
