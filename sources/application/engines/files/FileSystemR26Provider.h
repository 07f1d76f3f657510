#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR26ModuleId.h"

namespace Vtl {

// Names the OQT-R26 model for the code that handles its card or recordings.
class FileSystemR26Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR26ModuleId::name(); }
};

} // namespace Vtl
