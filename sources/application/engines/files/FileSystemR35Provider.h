#pragma once

#include "IFileSystemProvider.h"
#include "Vtl15CmgR35ModuleId.h"

namespace Vtl {

// Names the OQT-R35 model for the code that handles its card or recordings.
class FileSystemR35Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::Vtl15CmgR35ModuleId::name(); }
};

} // namespace Vtl
