#pragma once

#include "DvxR91ArchImportStrategy.h"

namespace Vtl {

// The import of a recording of the DVX-R91-PS: every DVX-R91 step under its own model name.
class DvxR91psArchImportStrategy final : public DvxR91ArchImportStrategy
{
public:
    DvxR91psArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                               const Vtl15::Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl
