#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Sets the analyzer's date and time.
class SetDateTimeTelegram final : public Vtl15CmotSettings
{
public:
    SetDateTimeTelegram() = default;

    Vtl15Imo* clone() const override { return new SetDateTimeTelegram(*this); }
    Operation type() const override { return Operation_DateTimeSet; }
};

} // namespace Vtl15
