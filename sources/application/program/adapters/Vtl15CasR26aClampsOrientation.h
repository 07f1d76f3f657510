#pragma once

#include "Vtl15IasR26.h"

namespace Vtl15 {

class Vtl15CmsR26ClampsOrientation;

// Moves the clamps-orientation group of a settings document (which current clamps are mounted
// reversed) to and from the R26 clamps-orientation record.
class Vtl15CasR26aClampsOrientation : public Vtl15IasR26
{
public:
    using Vtl15IasR26::Vtl15IasR26;
    ~Vtl15CasR26aClampsOrientation() override = default;

    void read(const Vtl15CmsR26ClampsOrientation& orientation) const;
    void write(Vtl15CmsR26ClampsOrientation& orientation) const;
};

} // namespace Vtl15
