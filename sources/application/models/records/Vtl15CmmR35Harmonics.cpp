/*
 * Maps quantity flags to value records for one wire. prepare turns a request mask into entries of
 * count 0, and setValues then stores a whole record under its flag.
 */
#include "Vtl15CmmR35Harmonics.h"

#include "R35LiveFeatures.h"

namespace Vtl15 {

Vtl15CmmR35Harmonics::~Vtl15CmmR35Harmonics() = default;

const Vtl15CmmR35HarmonicValues& Vtl15CmmR35Harmonics::values(Quantity quantity) const
{
    static const Vtl15CmmR35HarmonicValues none;
    const auto found = m_values.constFind(quantity);
    return found == m_values.constEnd() ? none : found.value();
}

void Vtl15CmmR35Harmonics::setValues(Quantity quantity, const Vtl15CmmR35HarmonicValues& values)
{
    m_values.insert(quantity, values);
}

void Vtl15CmmR35Harmonics::prepare(int quantityMask)
{
    QList<int> quantities = {1, 2, 4, 8, 16, 32, 64, 128, 256};
    if (R35LiveFeatures::extendedHarmonicSet())
        quantities.append(Vtl15CmmR35Consts::HarmonicQuantity_Reserved);
    // Mask 5 gives entries for 1 and 4. Entries of unselected quantities stay, so clear must come
    // first when only the mask's quantities are wanted.
    for (int quantity : quantities) {
        if ((quantityMask & quantity) == quantity)
            m_values.insert(Quantity(quantity), Vtl15CmmR35HarmonicValues());
    }
}

void Vtl15CmmR35Harmonics::clear()
{
    // A new record starts at Wire_L1 instead, so it differs from a cleared one.
    m_wire = Wire_None;
    m_values.clear();
}

bool operator==(const Vtl15CmmR35Harmonics& a, const Vtl15CmmR35Harmonics& b)
{
    return a.m_wire == b.m_wire && a.m_values == b.m_values;
}

} // namespace Vtl15
