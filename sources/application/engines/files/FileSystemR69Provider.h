#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR69ModuleId.h"

namespace Vtl {

// Names the OQT-R69 model for the code that handles its card or recordings.
class FileSystemR69Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR69ModuleId::name(); }
};

} // namespace Vtl
