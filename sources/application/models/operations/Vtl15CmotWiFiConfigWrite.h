#pragma once

#include "Vtl15ImotWiFiConfig.h"

namespace Vtl15 {

// Writes the analyzer's Wi-Fi module settings.
class Vtl15CmotWiFiConfigWrite final : public Vtl15ImotWiFiConfig
{
public:
    Vtl15CmotWiFiConfigWrite() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotWiFiConfigWrite(*this); }
    Operation type() const override { return Operation_WiFiConfigWrite; }
};

} // namespace Vtl15
