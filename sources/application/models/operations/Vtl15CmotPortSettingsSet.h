/*
 * Gives the shared port-settings operation the type that marks it as a write.
 */
#pragma once

#include "Vtl15ImotPortSettings.h"

namespace Vtl15 {

// Writes the analyzer's serial-port settings.
class Vtl15CmotPortSettingsSet final : public Vtl15ImotPortSettings
{
public:
    Vtl15CmotPortSettingsSet() = default;

    // Copies the settings to be written, held in the base, too.
    Vtl15Imo* clone() const override { return new Vtl15CmotPortSettingsSet(*this); }
    Operation type() const override { return Operation_PortSettingsSet; }
};

} // namespace Vtl15
