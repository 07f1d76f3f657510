/*
 * Gives access by identifier to the 26 values of one wire, stored as a single row in block order.
 * Quantities, powers, energies and coefficients are numbered separately, so a table for each
 * family translates the number into a slot. Single values and whole rows are written to the same
 * array, and comparison looks at that array alone.
 */
#include "Vtl15CmmR26InstantaneousValues.h"

#include "R26ValueSlots.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

const R26SlotTable& quantitySlots()
{
    // The families' numbers overlap, so the table chosen matters: identifier 0 is slot 0 as a
    // quantity, 5 as a power, 9 as an energy and 17 as a coefficient.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3, 4}, 0);
    return s_slots;
}

const R26SlotTable& powerSlots()
{
    // Slots 5-8, between the quantities and the energies.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3}, 5);
    return s_slots;
}

const R26SlotTable& energySlots()
{
    // Slots 9-13; the coefficients start right behind them at 14.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3, 4}, 9);
    return s_slots;
}

// Power factor, cos and tan (8-10) come first in the block, then THD (0-3), coefficient 11 and
// the crest factors and flicker (4-7).
const R26SlotTable& coefficientSlots()
{
    // Four runs fill the rest of the row: 8-10 in slots 14-16, 0-3 in 17-20, 11 in 21 and 4-7 in
    // 22-25. Coefficient 5 is therefore in slot 23, which makes the end of the last run, 25, the
    // last index of the 26 values.
    static const R26SlotTable s_slots = [] {
        R26SlotTable table = r26ConsecutiveSlots({8, 9, 10}, 14);
        r26AddSlots(table, r26ConsecutiveSlots({0, 1, 2, 3}, 17));
        r26AddSlots(table, r26ConsecutiveSlots({11}, 21));
        r26AddSlots(table, r26ConsecutiveSlots({4, 5, 6, 7}, 22));
        return table;
    }();
    return s_slots;
}

} // namespace

// Sized in full at once, since a single value may be set or read before any whole row has come.
Vtl15CmmR26InstantaneousValues::Vtl15CmmR26InstantaneousValues()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26InstantaneousValues::~Vtl15CmmR26InstantaneousValues() = default;

float Vtl15CmmR26InstantaneousValues::quantity(int quantity) const
{
    return r26SlotValue(m_values, quantitySlots(), quantity, "Invalid quantity identifier:", true);
}

void Vtl15CmmR26InstantaneousValues::setQuantity(int quantity, float value)
{
    r26SetSlotValue(m_values, quantitySlots(), quantity, value,
                    "Invalid quantity identifier:", true);
}

float Vtl15CmmR26InstantaneousValues::power(int power) const
{
    return r26SlotValue(m_values, powerSlots(), power, "Invalid power identifier:", true);
}

void Vtl15CmmR26InstantaneousValues::setPower(int power, float value)
{
    r26SetSlotValue(m_values, powerSlots(), power, value, "Invalid power identifier:", true);
}

float Vtl15CmmR26InstantaneousValues::energy(int energy) const
{
    return r26SlotValue(m_values, energySlots(), energy, "Invalid energy identifier:", true);
}

void Vtl15CmmR26InstantaneousValues::setEnergy(int energy, float value)
{
    r26SetSlotValue(m_values, energySlots(), energy, value, "Invalid energy identifier:", true);
}

float Vtl15CmmR26InstantaneousValues::coefficient(int coefficient) const
{
    return r26SlotValue(m_values, coefficientSlots(), coefficient,
                        "Invalid coefficient identifier:", true);
}

void Vtl15CmmR26InstantaneousValues::setCoefficient(int coefficient, float value)
{
    r26SetSlotValue(m_values, coefficientSlots(), coefficient, value,
                    "Invalid coefficient identifier:", true);
}

void Vtl15CmmR26InstantaneousValues::setValues(const QVector<float>& values)
{
    // Nothing is reordered here: the row has to arrive in block order already, or the accessors
    // would return values under the wrong identifiers.
    r26TakeRow(m_values, values);
}

bool operator==(const Vtl15CmmR26InstantaneousValues& a, const Vtl15CmmR26InstantaneousValues& b)
{
    // With plain float comparison a single NaN would make an object unequal to its own copy.
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
