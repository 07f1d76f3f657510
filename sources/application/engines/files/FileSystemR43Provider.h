#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR43ModuleId.h"

namespace Vtl {

// Names the OQT-R43 model for the code that handles its card or recordings.
class FileSystemR43Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR43ModuleId::name(); }
};

} // namespace Vtl
