#pragma once

#include "Vtl15CeimR69ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R82 recording folder: the steps of the R69 strategy under its own model
// name (and minimum version).
class Vtl15CeimR82ArchImportStrategy final : public Vtl15CeimR69ArchImportStrategy
{
public:
    Vtl15CeimR82ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl15
