#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmmR35Consts.h"
#include "Vtl15CmmR35HarmonicValues.h"
#include "Vtl15ImmR35.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

// The live harmonics of one wire of an R35-family analyzer: per requested quantity its values.
class Vtl15CmmR35Harmonics : public Vtl15ImmR35
{
public:
    using Quantity = Vtl15CmmR35Consts::HarmonicQuantity;

    Vtl15CmmR35Harmonics() = default;
    Vtl15CmmR35Harmonics(const Vtl15CmmR35Harmonics&) = default;
    Vtl15CmmR35Harmonics& operator=(const Vtl15CmmR35Harmonics&) = default;
    ~Vtl15CmmR35Harmonics() override;

    Wire wire() const { return m_wire; }
    void setWire(Wire wire) { m_wire = wire; }
    // The quantity's values, or a shared empty entry (count 0) when it is not held.
    const Vtl15CmmR35HarmonicValues& values(Quantity quantity) const;
    bool contains(Quantity quantity) const { return m_values.contains(quantity); }
    // The quantities held, ascending.
    QList<Quantity> quantities() const { return m_values.keys(); }
    void setValues(Quantity quantity, const Vtl15CmmR35HarmonicValues& values);

    // An empty entry for each quantity (1 to 256, and 1024 under the extended harmonic set) all
    // of whose bits are in quantityMask.
    void prepare(int quantityMask);

    // Wire 0 and no quantities.
    void clear() override;

    friend bool operator==(const Vtl15CmmR35Harmonics& a, const Vtl15CmmR35Harmonics& b);
    friend bool operator!=(const Vtl15CmmR35Harmonics& a, const Vtl15CmmR35Harmonics& b)
    {
        return !(a == b);
    }

private:
    Wire m_wire = Wire_L1;
    Vtl15CmgMap<Quantity, Vtl15CmmR35HarmonicValues> m_values;
};

} // namespace Vtl15
