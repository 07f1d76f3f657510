#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Reads the clamps orientation.
class GetClampsOrientationTelegram final : public Vtl15CmotSettings
{
public:
    GetClampsOrientationTelegram() = default;

    Vtl15Imo* clone() const override { return new GetClampsOrientationTelegram(*this); }
    Operation type() const override { return Operation_ClampsOrientationGet; }
};

} // namespace Vtl15
