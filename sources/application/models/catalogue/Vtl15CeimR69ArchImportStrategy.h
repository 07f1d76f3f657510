#pragma once

#include "Vtl15CeimR43ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R69 recording folder: the steps of the R43 strategy under its own model
// name (and minimum version).
class Vtl15CeimR69ArchImportStrategy : public Vtl15CeimR43ArchImportStrategy
{
public:
    Vtl15CeimR69ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);

protected:
    Vtl15CeimR69ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                                   const QString& archivePath, const Vtl15CmtDateTimeRange& range,
                                   int point)
        : Vtl15CeimR43ArchImportStrategy(modelName, sourcePath, archivePath, range, point)
    {
    }
};

} // namespace Vtl15
