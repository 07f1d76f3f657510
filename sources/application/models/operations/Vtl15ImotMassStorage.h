#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Base of the switches of the analyzer into and out of mass-storage mode; equal by type alone.
class Vtl15ImotMassStorage : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    bool equals(const Vtl15ImotMassStorage& other) const { return type() == other.type(); }

protected:
    Vtl15ImotMassStorage() = default;
};

} // namespace Vtl15
