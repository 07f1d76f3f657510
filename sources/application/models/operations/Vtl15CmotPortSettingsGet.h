/*
 * Gives the shared port-settings operation the type that marks it as a read.
 */
#pragma once

#include "Vtl15ImotPortSettings.h"

namespace Vtl15 {

// Reads the analyzer's serial-port settings.
class Vtl15CmotPortSettingsGet final : public Vtl15ImotPortSettings
{
public:
    Vtl15CmotPortSettingsGet() = default;

    // Copies the settings held in the base along with the type.
    Vtl15Imo* clone() const override { return new Vtl15CmotPortSettingsGet(*this); }
    Operation type() const override { return Operation_PortSettingsGet; }
};

} // namespace Vtl15
