#pragma once

namespace Vtl15 {

// Base of the live measurement records of the R35 family: values that can be reset to their
// defaults.
class Vtl15ImmR35
{
public:
    Vtl15ImmR35() = default;
    Vtl15ImmR35(const Vtl15ImmR35&) = default;
    Vtl15ImmR35& operator=(const Vtl15ImmR35&) = default;
    virtual ~Vtl15ImmR35();

    // Back to the default contents.
    virtual void clear() = 0;
};

} // namespace Vtl15
