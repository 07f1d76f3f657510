#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Writes all recording settings of the settings documents to the analyzer.
class WriteSettingsTelegram final : public Vtl15CmotSettings
{
public:
    WriteSettingsTelegram() = default;

    Vtl15Imo* clone() const override { return new WriteSettingsTelegram(*this); }
    Operation type() const override { return Operation_SettingsWrite; }
};

} // namespace Vtl15
