#pragma once

#include <QtCore/QString>

namespace Vtl {

// Names the analyzer model whose card or recording is being handled, for code that needs the
// model's card layout without holding its module. Providers are stateless and cheap to create.
class IFileSystemProvider
{
public:
    IFileSystemProvider() = default;
    IFileSystemProvider(const IFileSystemProvider&) = default;
    IFileSystemProvider& operator=(const IFileSystemProvider&) = default;
    virtual ~IFileSystemProvider() = default;

    // The module name of the model ("OQT-R35" ...).
    virtual QString modelName() const = 0;
};

} // namespace Vtl
