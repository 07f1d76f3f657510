#pragma once

#include "IFileSystemProvider.h"
#include "LinuxMeterModelNames.h"
#include "Vtl15CmgHQZR57ModuleId.h"

namespace Vtl {

// Names the HQZ-R57 model for the code that handles its card or recordings.
class FileSystemHQZR57Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgHQZR57ModuleId::name(); }
};

} // namespace Vtl
