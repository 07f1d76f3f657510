#pragma once

#include "DvxR91ArchImportStrategy.h"

namespace Vtl {

// The import of a recording of the JMV-R91: the DVX-R91 steps under its own model name.
class JmvR91ArchImportStrategy final : public DvxR91ArchImportStrategy
{
public:
    JmvR91ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                             const Vtl15::Vtl15CmtDateTimeRange& range, int point);
};

} // namespace Vtl
