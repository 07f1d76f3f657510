#pragma once

#include "Vtl15ImotWiFiConfig.h"

namespace Vtl15 {

// Reads the analyzer's Wi-Fi module settings, its MAC address included.
class Vtl15CmotWiFiConfigRead final : public Vtl15ImotWiFiConfig
{
public:
    Vtl15CmotWiFiConfigRead() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotWiFiConfigRead(*this); }
    Operation type() const override { return Operation_WiFiConfigRead; }
};

} // namespace Vtl15
