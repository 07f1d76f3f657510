/*
 * Holds the parts of one measurement, each of which can be absent: three optionals and a map of
 * phase values by wire. prepare fills only the map, while the optionals appear through their
 * setters. Readers get pointers or references into the record, and the debug output uses these
 * same accessors to print just the parts present.
 */
#include "Vtl15CmmR35Parameters.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
const QList<int>& preparedWires()
{
    static const QList<int> wires = {0, 1, 2, 4, 8, 16};
    return wires;
}
} // namespace

Vtl15CmmR35Parameters::~Vtl15CmmR35Parameters() = default;

// The pointer leads into this record: it must not be used after the part is cleared or the record
// is destroyed.
const Vtl15CmmR35AggregateValues* Vtl15CmmR35Parameters::aggregateValues() const
{
    return m_aggregate ? &*m_aggregate : nullptr;
}

const float* Vtl15CmmR35Parameters::temperature() const
{
    return m_temperature ? &*m_temperature : nullptr;
}

const Vtl15CmmR35QuadrantValues* Vtl15CmmR35Parameters::quadrantValues() const
{
    return m_quadrants ? &*m_quadrants : nullptr;
}

const Vtl15CmmR35PhaseValues& Vtl15CmmR35Parameters::phaseValues(Wire wire) const
{
    // The static record lets a reference be returned for a wire not held, without adding that wire
    // to the map.
    static const Vtl15CmmR35PhaseValues none;
    const auto found = m_phases.constFind(wire);
    return found == m_phases.constEnd() ? none : found.value();
}

void Vtl15CmmR35Parameters::setPhaseValues(Wire wire, const Vtl15CmmR35PhaseValues& values)
{
    m_phases.insert(wire, values);
}

void Vtl15CmmR35Parameters::prepare(int wireMask)
{
    for (int wire : preparedWires()) {
        // Zero needs its own test because (wireMask & 0) == 0 holds for every mask. Mask 5 selects
        // wires 1 and 4, and mask 0 selects wire 0 alone.
        const bool selected = wire == 0 ? wireMask == 0 : (wireMask & wire) == wire;
        if (selected)
            m_phases.insert(Wire(wire), Vtl15CmmR35PhaseValues());
    }
}

void Vtl15CmmR35Parameters::clear()
{
    m_aggregate.reset();
    m_phases.clear();
    m_temperature.reset();
    m_quadrants.reset();
}

bool operator==(const Vtl15CmmR35Parameters& a, const Vtl15CmmR35Parameters& b)
{
    // Presence is compared first, so when a's part is dereferenced b's is known to exist too.
    if (bool(a.m_aggregate) != bool(b.m_aggregate)
        || (a.m_aggregate && *a.m_aggregate != *b.m_aggregate))
        return false;
    // Plain float comparison: a record with a not-a-number temperature is unequal even to its own
    // copy, unlike the aggregate values, where two such floats match.
    if (bool(a.m_temperature) != bool(b.m_temperature)
        || (a.m_temperature && !(*a.m_temperature == *b.m_temperature)))
        return false;
    if (bool(a.m_quadrants) != bool(b.m_quadrants)
        || (a.m_quadrants && *a.m_quadrants != *b.m_quadrants))
        return false;
    // With equal key lists, the lookup in b below finds a stored record and never falls back to a
    // default one.
    if (a.m_phases.keys() != b.m_phases.keys())
        return false;
    for (auto it = a.m_phases.constBegin(); it != a.m_phases.constEnd(); ++it) {
        if (it.value() != b.m_phases.value(it.key()))
            return false;
    }
    return true;
}

QDebug operator<<(QDebug debug, const Vtl15CmmR35Parameters& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmmR35Parameters]";
    if (const Vtl15CmmR35AggregateValues* aggregate = record.aggregateValues())
        debug << "\n" << *aggregate;
    for (Wire wire : record.wires())
        debug << "\nwire:" << int(wire) << " " << record.phaseValues(wire);
    if (const float* temperature = record.temperature())
        debug << "\ntemperature:" << *temperature;
    if (const Vtl15CmmR35QuadrantValues* quadrants = record.quadrantValues())
        debug << "\nparameters:" << *quadrants;
    return debug;
}

} // namespace Vtl15
