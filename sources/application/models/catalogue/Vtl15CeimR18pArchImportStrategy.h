#pragma once

#include "Vtl15CeimR18ArchImportStrategy.h"

namespace Vtl15 {

// The import of a recording of the OQT-R18P simulator: the R18 steps under the name its identity
// gives ("OQT-R18P", the R18 record with the variant letter "P").
class Vtl15CeimR18pArchImportStrategy final : public Vtl15CeimR18ArchImportStrategy
{
public:
    Vtl15CeimR18pArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                    const Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl15
