#pragma once

#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Starts the firmware update of an R35-family analyzer; both payloads are empty.
class Vtl15CtsR35FirmwareUpdate final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35FirmwareUpdate();
    ~Vtl15CtsR35FirmwareUpdate() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation.
    bool isEqual(const Vtl15ItgR35& other) const override;
};

} // namespace Vtl15
