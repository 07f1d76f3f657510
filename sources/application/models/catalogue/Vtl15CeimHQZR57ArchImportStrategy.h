#pragma once

#include "Vtl15CeimR57ArchImportStrategy.h"

namespace Vtl15 {

// The import of a recording of the HQZ-R57: the OQT-R57 steps under its own model name and with
// its own identity step.
class Vtl15CeimHQZR57ArchImportStrategy final : public Vtl15CeimR57ArchImportStrategy
{
public:
    Vtl15CeimHQZR57ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                      const Vtl15CmtDateTimeRange& range, int point);

    Status importAnalyzer() override;
};

} // namespace Vtl15
