#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Base of the GSM status read; no fields, equal by type alone.
class Vtl15ImotGsmStatus : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    bool equals(const Vtl15ImotGsmStatus& other) const { return type() == other.type(); }

protected:
    Vtl15ImotGsmStatus() = default;
};

} // namespace Vtl15
