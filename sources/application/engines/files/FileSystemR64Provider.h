#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR64ModuleId.h"

namespace Vtl {

// Names the OQT-R64 model for the code that handles its card or recordings.
class FileSystemR64Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR64ModuleId::name(); }
};

} // namespace Vtl
