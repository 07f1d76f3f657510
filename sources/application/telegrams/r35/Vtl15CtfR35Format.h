#pragma once

#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Formats the card of an R35-family analyzer; both payloads are empty.
class Vtl15CtfR35Format final : public Vtl15ItgR35
{
public:
    Vtl15CtfR35Format();
    ~Vtl15CtfR35Format() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation.
    bool isEqual(const Vtl15ItgR35& other) const override;
};

} // namespace Vtl15
