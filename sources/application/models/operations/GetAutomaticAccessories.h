#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Reads the automatically detected accessories (probes); the model's settings adapter stores
// them in the settings document.
class GetAutomaticAccessories final : public Vtl15CmotSettings
{
public:
    GetAutomaticAccessories() = default;

    Vtl15Imo* clone() const override { return new GetAutomaticAccessories(*this); }
    Operation type() const override { return Operation_AutomaticAccessoriesGet; }
};

} // namespace Vtl15
