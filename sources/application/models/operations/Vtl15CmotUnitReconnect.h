#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Connects the unit kept for a reconnection again; the transfer commander runs it itself.
class Vtl15CmotUnitReconnect final : public Vtl15Imo
{
public:
    Vtl15CmotUnitReconnect() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotUnitReconnect(*this); }
    Operation type() const override { return Operation_Reconnect; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotUnitReconnect& other) const;
};

} // namespace Vtl15
