/*
 * Keeps the values of a phase in one flat vector in block order and reaches them through three
 * tables that map an identifier to its slot. Types, coefficients and energies each have their own
 * table, so the same number can name three different values. The accessors only pick the table and
 * the warning text; the shared slot helpers do the lookup. Together the tables fill slots 0 to 27
 * once each.
 */
#include "Vtl15CmmR26PhaseValues.h"

#include "R26ValueSlots.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

// Block order: coefficients 3-7, 14, 15; types 0-4; coefficients 1, 0, 2; energies 0-3, 6, 7, 4;
// coefficients 12, 10, 11, 13, 8, 9.
const R26SlotTable& typeSlots()
{
    // Types 0-4 take slots 7 to 11, right after the first run of coefficients.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3, 4}, 7);
    return s_slots;
}

const R26SlotTable& coefficientSlots()
{
    static const R26SlotTable s_slots = [] {
        // The coefficients lie in three separate runs: slots 0-6, 12-14 and 22-27. Within a run
        // the list order decides the slot, so coefficient 1 is at 12, coefficient 0 at 13 and
        // coefficient 9 at 27.
        R26SlotTable table = r26ConsecutiveSlots({3, 4, 5, 6, 7, 14, 15}, 0);
        r26AddSlots(table, r26ConsecutiveSlots({1, 0, 2}, 12));
        r26AddSlots(table, r26ConsecutiveSlots({12, 10, 11, 13, 8, 9}, 22));
        return table;
    }();
    return s_slots;
}

const R26SlotTable& energySlots()
{
    // Slots 15 to 21. Energy 4 comes last, at 21, and 5 has no slot.
    static const R26SlotTable s_slots = r26ConsecutiveSlots({0, 1, 2, 3, 6, 7, 4}, 15);
    return s_slots;
}

} // namespace

Vtl15CmmR26PhaseValues::Vtl15CmmR26PhaseValues()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26PhaseValues::~Vtl15CmmR26PhaseValues() = default;

float Vtl15CmmR26PhaseValues::typeValue(int type) const
{
    return r26SlotValue(m_values, typeSlots(), type, "bad argument, eType:", false);
}

void Vtl15CmmR26PhaseValues::setTypeValue(int type, float value)
{
    r26SetSlotValue(m_values, typeSlots(), type, value, "bad argument, eType:", false);
}

float Vtl15CmmR26PhaseValues::coefficient(int coefficient) const
{
    return r26SlotValue(m_values, coefficientSlots(), coefficient,
                        "bad argument, eCoefficient:", false);
}

void Vtl15CmmR26PhaseValues::setCoefficient(int coefficient, float value)
{
    r26SetSlotValue(m_values, coefficientSlots(), coefficient, value,
                    "bad argument, eCoefficient:", false);
}

float Vtl15CmmR26PhaseValues::energy(int energyType) const
{
    return r26SlotValue(m_values, energySlots(), energyType, "bad argument, eEnergyType:", false);
}

void Vtl15CmmR26PhaseValues::setEnergy(int energyType, float value)
{
    r26SetSlotValue(m_values, energySlots(), energyType, value, "bad argument, eEnergyType", false);
}

void Vtl15CmmR26PhaseValues::setValues(const QVector<float>& values)
{
    r26TakeRow(m_values, values);
}

bool operator==(const Vtl15CmmR26PhaseValues& a, const Vtl15CmmR26PhaseValues& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
