#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Reads the analyzer's date and time; the one removable settings telegram (screens poll it).
class GetDateTimeTelegram final : public Vtl15CmotSettings
{
public:
    GetDateTimeTelegram() = default;

    Vtl15Imo* clone() const override { return new GetDateTimeTelegram(*this); }
    Operation type() const override { return Operation_DateTimeGet; }
};

} // namespace Vtl15
