#include "DvxR91psArchImportStrategy.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

DvxR91psArchImportStrategy::DvxR91psArchImportStrategy(const QString& sourcePath,
                                                       const QString& archivePath,
                                                       const Vtl15::Vtl15CmtDateTimeRange& range,
                                                       int point)
    : DvxR91ArchImportStrategy(Vtl15::modelNameDvxR91ps(), sourcePath, archivePath, range, point)
{
}

} // namespace Vtl
