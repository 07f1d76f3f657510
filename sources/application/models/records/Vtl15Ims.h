#pragma once

namespace Vtl15 {

// Base of the settings and message records exchanged with analyzers: a virtual destructor and a
// validity test, true unless a record overrides it. Records are values; the base adds nothing to
// copying.
class Vtl15Ims
{
public:
    Vtl15Ims() = default;
    Vtl15Ims(const Vtl15Ims&) = default;
    Vtl15Ims& operator=(const Vtl15Ims&) = default;
    virtual ~Vtl15Ims();

    virtual bool isValid() const;
};

} // namespace Vtl15
