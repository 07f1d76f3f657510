#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Reads all recording settings of the analyzer into the settings documents.
class ReadSettingsTelegram final : public Vtl15CmotSettings
{
public:
    ReadSettingsTelegram() = default;

    Vtl15Imo* clone() const override { return new ReadSettingsTelegram(*this); }
    Operation type() const override { return Operation_SettingsRead; }
};

} // namespace Vtl15
