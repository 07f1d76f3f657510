#pragma once

#include "Vtl15IasR35.h"

namespace Vtl15 {

class Vtl15CmsR35ClampsOrientation;

// Moves the clamps-orientation section of a settings document to and from the R35
// clamps-orientation record, wire by wire for the wires the record holds.
class Vtl15CasR35aClampsOrientation : public Vtl15IasR35
{
public:
    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15CasR35aClampsOrientation() override = default;

    void read(const Vtl15CmsR35ClampsOrientation& orientation) const;
    // A record that holds no wires stays as it is.
    void write(Vtl15CmsR35ClampsOrientation& orientation) const;
};

} // namespace Vtl15
