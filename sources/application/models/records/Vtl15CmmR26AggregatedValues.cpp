/*
 * Maps four families of identifiers onto one flat array of 27 floats kept in block order. Each
 * family has its own slot table, which the accessors hand to shared helpers together with the
 * array and a warning text. setValues takes a whole row without using the tables, so they must
 * agree with the block order.
 */
#include "Vtl15CmmR26AggregatedValues.h"

#include "R26ValueSlots.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

namespace {

// Block order: types 0-4; coefficients 0, 1, 2; components 0-9; coefficient 13; energies 0-3, 6,
// 7, 4; coefficient 12.
const R26SlotTable& typeSlots()
{
    static const R26SlotTable s_aggregatedTypes = r26ConsecutiveSlots({0, 1, 2, 3, 4}, 0);
    return s_aggregatedTypes;
}

const R26SlotTable& coefficientSlots()
{
    // The coefficients are scattered over the block: 0, 1 and 2 take slots 5-7, 13 takes slot 18
    // behind the components, and 12 takes the last slot, 26. The lambda joins these three runs
    // once, on first use.
    static const R26SlotTable s_slots = [] {
        R26SlotTable table = r26ConsecutiveSlots({0, 1, 2}, 5);
        r26AddSlots(table, r26ConsecutiveSlots({13}, 18));
        r26AddSlots(table, r26ConsecutiveSlots({12}, 26));
        return table;
    }();
    return s_slots;
}

const R26SlotTable& componentSlots()
{
    // Ten components from slot 8 fill 8-17, just up to coefficient 13 at slot 18.
    static const R26SlotTable s_aggregatedComponents =
        r26ConsecutiveSlots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 8);
    return s_aggregatedComponents;
}

const R26SlotTable& energySlots()
{
    // The list follows the block, not the numbers: energy 6 is in slot 23, 7 in 24 and 4 in 25.
    // Energy 5 has no slot and counts as a bad identifier.
    static const R26SlotTable s_aggregatedEnergies = r26ConsecutiveSlots({0, 1, 2, 3, 6, 7, 4}, 19);
    return s_aggregatedEnergies;
}

// Shared by types, components and energies, so the logged text does not tell which of the three
// lookups failed.
constexpr char kTypeWarning[] = "bad argument, eType:";
constexpr char kCoefficientWarning[] = "bad argument, eCoefficient:";

} // namespace

// The array gets its full length here because the tables index up to slot 26 even before a block
// has arrived.
Vtl15CmmR26AggregatedValues::Vtl15CmmR26AggregatedValues()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26AggregatedValues::~Vtl15CmmR26AggregatedValues() = default;

float Vtl15CmmR26AggregatedValues::typeValue(int type) const
{
    return r26SlotValue(m_values, typeSlots(), type, kTypeWarning, false);
}

void Vtl15CmmR26AggregatedValues::setTypeValue(int type, float value)
{
    r26SetSlotValue(m_values, typeSlots(), type, value, kTypeWarning, false);
}

float Vtl15CmmR26AggregatedValues::coefficient(int coefficient) const
{
    return r26SlotValue(m_values, coefficientSlots(), coefficient, kCoefficientWarning, false);
}

void Vtl15CmmR26AggregatedValues::setCoefficient(int coefficient, float value)
{
    r26SetSlotValue(m_values, coefficientSlots(), coefficient, value, kCoefficientWarning, false);
}

float Vtl15CmmR26AggregatedValues::componentValue(int component) const
{
    return r26SlotValue(m_values, componentSlots(), component, kTypeWarning, false);
}

void Vtl15CmmR26AggregatedValues::setComponentValue(int component, float value)
{
    r26SetSlotValue(m_values, componentSlots(), component, value, kTypeWarning, false);
}

float Vtl15CmmR26AggregatedValues::energy(int energy) const
{
    return r26SlotValue(m_values, energySlots(), energy, kTypeWarning, false);
}

void Vtl15CmmR26AggregatedValues::setEnergy(int energy, float value)
{
    r26SetSlotValue(m_values, energySlots(), energy, value, kTypeWarning, false);
}

void Vtl15CmmR26AggregatedValues::setValues(const QVector<float>& values)
{
    r26TakeRow(m_values, values);
}

bool operator==(const Vtl15CmmR26AggregatedValues& a, const Vtl15CmmR26AggregatedValues& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
