#pragma once

#include "Vtl15IagStyle.h"

#include <memory>

namespace Vtl15 {

// Chooses the implementation of a look-and-feel element for the form factor in use.
class Vtl15IagStyleFactory
{
public:
    virtual ~Vtl15IagStyleFactory() = default;

    // A new object, owned by the caller.
    virtual std::unique_ptr<Vtl15IagStyle> create() const = 0;
    // Whether the screen is large enough for the element's full form.
    virtual bool fitsScreen() const = 0;
};

} // namespace Vtl15
