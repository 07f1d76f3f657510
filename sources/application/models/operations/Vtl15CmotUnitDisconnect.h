#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Closes the link to the connected analyzer: in order, or as lost after a failure (then the
// transfer commander reports the connection lost with Status_NotConnected).
class Vtl15CmotUnitDisconnect final : public Vtl15Imo
{
public:
    explicit Vtl15CmotUnitDisconnect(bool lost);

    Vtl15Imo* clone() const override { return new Vtl15CmotUnitDisconnect(*this); }
    Operation type() const override { return Operation_Disconnect; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotUnitDisconnect& other) const;

    bool isLost() const { return m_lost; }

private:
    bool m_lost = false;
};

} // namespace Vtl15
