#pragma once

#include "Vtl15CmotSettings.h"

namespace Vtl15 {

// Reads the settings the analyzer holds, as the reference copy of the connected analyzer.
class ReadRemoteSettingsTelegram final : public Vtl15CmotSettings
{
public:
    ReadRemoteSettingsTelegram() = default;

    Vtl15Imo* clone() const override { return new ReadRemoteSettingsTelegram(*this); }
    Operation type() const override { return Operation_SettingsReadRemote; }
};

} // namespace Vtl15
