#pragma once

#include "Vtl15CmmR26InstantaneousValues.h"
#include "Vtl15CmmR26TotalValues.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QVector>

namespace Vtl15 {

// The phase values of an R26 analyzer's "Od" frame 0: the wires asked (a set of L1, L2, L3, N),
// the values of the whole system and the instantaneous values of each wire asked.
class Vtl15CmmR26LiveModePhase
{
public:
    static constexpr int kWireSetLimit = 0x10;

    Vtl15CmmR26LiveModePhase();
    Vtl15CmmR26LiveModePhase(const Vtl15CmmR26LiveModePhase&) = default;
    Vtl15CmmR26LiveModePhase& operator=(const Vtl15CmmR26LiveModePhase&) = default;
    virtual ~Vtl15CmmR26LiveModePhase();

    // The wires L1, L2, L3, N whose bits are set in wires, in this order.
    static QList<Wire> wiresOf(int wires);

    int wires() const { return m_wires; }
    // A set below 16; another logs "Invalid wires set. 0x" and keeps the old one.
    void setWires(int wires);
    const Vtl15CmmR26TotalValues& totalValues() const { return m_totalValues; }
    void setTotalValues(const Vtl15CmmR26TotalValues& values) { m_totalValues = values; }
    // A wire outside the set logs "Invalid wire identifier:"; the read then gives a default
    // record and the write stores nothing.
    Vtl15CmmR26InstantaneousValues values(Wire wire) const;
    void setValues(Wire wire, const Vtl15CmmR26InstantaneousValues& values);

    friend bool operator==(const Vtl15CmmR26LiveModePhase& a, const Vtl15CmmR26LiveModePhase& b)
    {
        return a.m_wires == b.m_wires && a.m_totalValues == b.m_totalValues
            && a.m_wireValues == b.m_wireValues;
    }
    friend bool operator!=(const Vtl15CmmR26LiveModePhase& a, const Vtl15CmmR26LiveModePhase& b)
    {
        return !(a == b);
    }

private:
    // The storage index of a wire of the set, or -1 after the warning.
    int indexOf(Wire wire) const;

    int m_wires = 0;
    Vtl15CmmR26TotalValues m_totalValues;
    QVector<Vtl15CmmR26InstantaneousValues> m_wireValues;
};

} // namespace Vtl15
