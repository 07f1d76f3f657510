#pragma once

#include "Vtl15CeimR35ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R43 recording folder: the steps of the R35 strategy under its own model
// name (and minimum version).
class Vtl15CeimR43ArchImportStrategy : public Vtl15CeimR35ArchImportStrategy
{
public:
    Vtl15CeimR43ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);

protected:
    Vtl15CeimR43ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                                   const QString& archivePath, const Vtl15CmtDateTimeRange& range,
                                   int point)
        : Vtl15CeimR35ArchImportStrategy(modelName, sourcePath, archivePath, range, point)
    {
    }
};

} // namespace Vtl15
