#pragma once

#include "Vtl15ImotGsmStatus.h"

namespace Vtl15 {

// Reads the analyzer's GSM status; the driver stores it in the locally edited settings document.
class Vtl15CmotGsmStatusRead final : public Vtl15ImotGsmStatus
{
public:
    Vtl15CmotGsmStatusRead() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotGsmStatusRead(*this); }
    Operation type() const override { return Operation_GsmStatusRead; }
};

} // namespace Vtl15
