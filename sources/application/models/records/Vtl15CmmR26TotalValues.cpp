/*
 * Keeps the values of the whole system in one flat vector, addressed by five families of
 * identifiers: quantity, power, energy, coefficient and ingredient. Each family has a table from
 * identifier to slot, and its getter and setter use the same table, so a value is read back from
 * where it was written. The tables follow one another without a gap from slot 0 to 23. Changing
 * the length of one therefore means moving the start of every table after it.
 */
#include "Vtl15CmmR26TotalValues.h"

#include "R26ValueSlots.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

const R26SlotTable& quantitySlots()
{
    // The only quantity with a slot is 5, at the very start of the row.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({5}, 0);
    return s_slots;
}

const R26SlotTable& powerSlots()
{
    // Powers 0-3 take slots 1 to 4, so the slot is the identifier plus one.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3}, 1);
    return s_slots;
}

const R26SlotTable& energySlots()
{
    // Slots 5 to 9.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3, 4}, 5);
    return s_slots;
}

const R26SlotTable& coefficientSlots()
{
    // Coefficient identifiers start at 8 here, not 0: 8 is at slot 10 and 11 at slot 13.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({8, 9, 10, 11}, 10);
    return s_slots;
}

const R26SlotTable& ingredientSlots()
{
    // Slots 14 to 23, the end of the row. Ingredient 5 is at 19, unrelated to quantity 5 at slot
    // 0.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 14);
    return s_slots;
}

} // namespace

Vtl15CmmR26TotalValues::Vtl15CmmR26TotalValues()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26TotalValues::~Vtl15CmmR26TotalValues() = default;

float Vtl15CmmR26TotalValues::quantity(int quantity) const
{
    return r26SlotValue(m_values, quantitySlots(), quantity, "Invalid quantity identifier:", true);
}

void Vtl15CmmR26TotalValues::setQuantity(int quantity, float value)
{
    r26SetSlotValue(m_values, quantitySlots(), quantity, value,
                    "Invalid quantity identifier:", true);
}

float Vtl15CmmR26TotalValues::power(int power) const
{
    return r26SlotValue(m_values, powerSlots(), power, "Invalid power identifier:", true);
}

void Vtl15CmmR26TotalValues::setPower(int power, float value)
{
    r26SetSlotValue(m_values, powerSlots(), power, value, "Invalid power identifier:", true);
}

float Vtl15CmmR26TotalValues::energy(int energy) const
{
    return r26SlotValue(m_values, energySlots(), energy, "Invalid energy identifier:", true);
}

void Vtl15CmmR26TotalValues::setEnergy(int energy, float value)
{
    r26SetSlotValue(m_values, energySlots(), energy, value, "Invalid energy identifier:", true);
}

float Vtl15CmmR26TotalValues::coefficient(int coefficient) const
{
    return r26SlotValue(m_values, coefficientSlots(), coefficient,
                        "Invalid coefficient identifier:", true);
}

void Vtl15CmmR26TotalValues::setCoefficient(int coefficient, float value)
{
    r26SetSlotValue(m_values, coefficientSlots(), coefficient, value,
                    "Invalid coefficient identifier:", true);
}

float Vtl15CmmR26TotalValues::ingredient(int ingredient) const
{
    return r26SlotValue(m_values, ingredientSlots(), ingredient,
                        "Invalid ingredient identifier:", true);
}

void Vtl15CmmR26TotalValues::setIngredient(int ingredient, float value)
{
    r26SetSlotValue(m_values, ingredientSlots(), ingredient, value,
                    "Invalid ingredient identifier:", true);
}

void Vtl15CmmR26TotalValues::setValues(const QVector<float>& values)
{
    // Takes the row in slot order: the value of quantity 5 first, ingredient 9 last.
    r26TakeRow(m_values, values);
}

bool operator==(const Vtl15CmmR26TotalValues& a, const Vtl15CmmR26TotalValues& b)
{
    // Uses isEqual so that slots still holding invalidFloat() on both sides compare equal.
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
