#pragma once

#include "IFileSystemProvider.h"
#include "LinuxMeterModelNames.h"

namespace Vtl {

// Names the DVX-R91-PS model for the code that handles its card or recordings.
class FileSystemR91psProvider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::modelNameDvxR91ps(); }
};

} // namespace Vtl
