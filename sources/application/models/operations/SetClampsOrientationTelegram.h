#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Writes the clamps orientation.
class SetClampsOrientationTelegram final : public Vtl15CmotSettings
{
public:
    SetClampsOrientationTelegram() = default;

    Vtl15Imo* clone() const override { return new SetClampsOrientationTelegram(*this); }
    Operation type() const override { return Operation_ClampsOrientationSet; }
};

} // namespace Vtl15
