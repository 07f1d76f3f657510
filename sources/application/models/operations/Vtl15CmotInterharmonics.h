#pragma once

#include "Vtl15Imo.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// Live poll of the interharmonics of one wire; removable, default priority.
class Vtl15CmotInterharmonics final : public Vtl15Imo
{
public:
    explicit Vtl15CmotInterharmonics(Wire wire);

    Vtl15Imo* clone() const override { return new Vtl15CmotInterharmonics(*this); }
    Operation type() const override { return Operation_Interharmonics; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotInterharmonics& other) const;

    Wire wire() const { return m_wire; }

private:
    Wire m_wire = Wire_None;
};

} // namespace Vtl15
