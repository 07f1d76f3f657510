#pragma once

#include "Vtl15CeimR69ArchImportStrategy.h"

namespace Vtl15 {

// The import of a recording of the OQT-R69P simulator: the R69 steps under the name its identity
// gives ("OQT-R69P", the R69 record with the variant letter "P"), which the R69 strategy refuses
// as another model.
class Vtl15CeimR69pArchImportStrategy final : public Vtl15CeimR69ArchImportStrategy
{
public:
    Vtl15CeimR69pArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                    const Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl15
