#pragma once

#include "IFileSystemProvider.h"
#include "LinuxMeterModelNames.h"

namespace Vtl {

// Names the OQT-R57 model for the code that handles its card or recordings.
class FileSystemR57Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::modelNameOqtR57(); }
};

} // namespace Vtl
