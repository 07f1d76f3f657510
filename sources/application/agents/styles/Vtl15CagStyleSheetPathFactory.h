#pragma once

#include "Vtl15IagStyleSheetPathProvider.h"

#include <memory>

namespace Vtl15 {

// Chooses the style-sheet path provider of the form factor; this build knows the desktop only.
// A plain object, created on the stack and used at once.
class Vtl15CagStyleSheetPathFactory
{
public:
    virtual ~Vtl15CagStyleSheetPathFactory() = default;

    // A new desktop provider with code 0, owned by the caller.
    virtual std::unique_ptr<Vtl15IagStyleSheetPathProvider> create() const;
};

} // namespace Vtl15
