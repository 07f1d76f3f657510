#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR18ModuleId.h"

namespace Vtl {

// Names the OQT-R18 model for the code that handles its card or recordings.
class FileSystemR18Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR18ModuleId::name(); }
};

} // namespace Vtl
