#pragma once

#include "Vtl15CeimR26ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R26K card folder: the steps of the R26 strategy under its own model name.
class Vtl15CeimR26kArchImportStrategy final : public Vtl15CeimR26ArchImportStrategy
{
public:
    Vtl15CeimR26kArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                    const Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl15
