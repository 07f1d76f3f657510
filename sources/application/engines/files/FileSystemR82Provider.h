#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR82ModuleId.h"

namespace Vtl {

// Names the OQT-R82 model for the code that handles its card or recordings.
class FileSystemR82Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR82ModuleId::name(); }
};

} // namespace Vtl
