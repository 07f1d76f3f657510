#pragma once

#include "IFileSystemProvider.h"
#include "LinuxMeterModelNames.h"

namespace Vtl {

// Names the DVX-R91 model for the code that handles its card or recordings.
class FileSystemR91Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::modelNameDvxR91(); }
};

} // namespace Vtl
