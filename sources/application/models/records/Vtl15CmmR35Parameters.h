#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmmR35AggregateValues.h"
#include "Vtl15CmmR35PhaseValues.h"
#include "Vtl15CmmR35QuadrantValues.h"
#include "Vtl15ImmR35.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

#include <optional>

class QDebug;

namespace Vtl15 {

// The live measurements of an R35-family analyzer: the values of the whole system, of each wire,
// the temperature and the quadrant values. Each part is present only when the measurements
// request asks for it.
class Vtl15CmmR35Parameters : public Vtl15ImmR35
{
public:
    Vtl15CmmR35Parameters() = default;
    Vtl15CmmR35Parameters(const Vtl15CmmR35Parameters&) = default;
    Vtl15CmmR35Parameters& operator=(const Vtl15CmmR35Parameters&) = default;
    ~Vtl15CmmR35Parameters() override;

    // The part, or null when absent.
    const Vtl15CmmR35AggregateValues* aggregateValues() const;
    const float* temperature() const;
    const Vtl15CmmR35QuadrantValues* quadrantValues() const;
    void setAggregateValues(const Vtl15CmmR35AggregateValues& values) { m_aggregate = values; }
    void setTemperature(float value) { m_temperature = value; }
    void setQuadrantValues(const Vtl15CmmR35QuadrantValues& values) { m_quadrants = values; }
    void clearAggregateValues() { m_aggregate.reset(); }
    void clearTemperature() { m_temperature.reset(); }
    void clearQuadrantValues() { m_quadrants.reset(); }

    // The wire's values, or a shared record of not-a-number values for a wire not held.
    const Vtl15CmmR35PhaseValues& phaseValues(Wire wire) const;
    void setPhaseValues(Wire wire, const Vtl15CmmR35PhaseValues& values);
    // The wires held, ascending.
    QList<Wire> wires() const { return m_phases.keys(); }

    // Default phase values for each wire of 0, 1, 2, 4, 8, 16 that wireMask selects: a flag when
    // all its bits are in the mask, 0 only for the mask 0.
    void prepare(int wireMask);

    // Removes all four parts.
    void clear() override;

    // Parts present alike and equal; a not-a-number temperature equals nothing.
    friend bool operator==(const Vtl15CmmR35Parameters& a, const Vtl15CmmR35Parameters& b);
    friend bool operator!=(const Vtl15CmmR35Parameters& a, const Vtl15CmmR35Parameters& b)
    {
        return !(a == b);
    }

private:
    std::optional<Vtl15CmmR35AggregateValues> m_aggregate;
    Vtl15CmgMap<Wire, Vtl15CmmR35PhaseValues> m_phases;
    std::optional<float> m_temperature;
    std::optional<Vtl15CmmR35QuadrantValues> m_quadrants;
};

QDebug operator<<(QDebug debug, const Vtl15CmmR35Parameters& record);

} // namespace Vtl15
