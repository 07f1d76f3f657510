#pragma once

#include "Vtl15ImotMassStorage.h"

namespace Vtl15 {

// Switches the analyzer into mass-storage mode; a temporarily unavailable analyzer stays
// connected.
class Vtl15CmotMassStorageEnter final : public Vtl15ImotMassStorage
{
public:
    Vtl15CmotMassStorageEnter() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotMassStorageEnter(*this); }
    Operation type() const override { return Operation_MassStorageEnter; }
};

} // namespace Vtl15
