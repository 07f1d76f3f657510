#pragma once

#include "Vtl15Imo.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// Live poll of the harmonics of one wire with one of the drivers' two request sets (preset 0 or
// 1, the measurement chosen on the harmonics tab); removable, default priority.
class Vtl15CmotHarmonics final : public Vtl15Imo
{
public:
    static constexpr quint32 kPresetCount = 2;

    // A preset of 2 or more is logged and replaced by 0.
    Vtl15CmotHarmonics(Wire wire, quint32 preset);

    Vtl15Imo* clone() const override { return new Vtl15CmotHarmonics(*this); }
    Operation type() const override { return Operation_Harmonics; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotHarmonics& other) const;

    Wire wire() const { return m_wire; }
    quint32 preset() const { return m_preset; }

private:
    Wire m_wire = Wire_None;
    quint32 m_preset = 0;
};

} // namespace Vtl15
