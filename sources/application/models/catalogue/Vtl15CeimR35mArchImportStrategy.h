#pragma once

#include "Vtl15CeimR35ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R35M recording folder: the steps of the R35 strategy under its own model
// name (and minimum version).
class Vtl15CeimR35mArchImportStrategy final : public Vtl15CeimR35ArchImportStrategy
{
public:
    Vtl15CeimR35mArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                    const Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl15
