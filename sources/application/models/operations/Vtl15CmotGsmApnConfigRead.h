#pragma once

#include "Vtl15ImotGsmApnConfig.h"

namespace Vtl15 {

// Reads the analyzer's GSM access point; the transfer commander reads it on connecting to learn
// the address and port of the analyzer.
class Vtl15CmotGsmApnConfigRead final : public Vtl15ImotGsmApnConfig
{
public:
    Vtl15CmotGsmApnConfigRead() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotGsmApnConfigRead(*this); }
    Operation type() const override { return Operation_GsmApnConfigRead; }
};

} // namespace Vtl15
