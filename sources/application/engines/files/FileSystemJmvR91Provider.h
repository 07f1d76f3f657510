#pragma once

#include "IFileSystemProvider.h"
#include "LinuxMeterModelNames.h"

namespace Vtl {

// Names the JMV-R91 model for the code that handles its card or recordings.
class FileSystemJmvR91Provider final : public IFileSystemProvider
{
public:
    QString modelName() const override { return Vtl15::modelNameJmvR91(); }
};

} // namespace Vtl
