#pragma once

namespace Vtl15 {

// The display class the pictures are chosen for: 0 standard, 1 high definition. Callers take
// their high-definition pictures (the "hd_" ones) only for 1, which this provider never gives:
// the screens of this program use the standard set.
class Vtl15CagScreenGeometryProvider
{
public:
    virtual ~Vtl15CagScreenGeometryProvider() = default;

    virtual int displayType() const { return 0; }
};

} // namespace Vtl15
