#pragma once

#include "Vtl15CmmR26InstantaneousValues.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QVector>

namespace Vtl15 {

// The harmonics of one wire from an R26 analyzer's "Od" frame 1: the wire, its instantaneous
// values and, for each harmonic quantity asked (flags 1 to 64), a series of 50 values.
class Vtl15CmmR26LiveModeHarmonics
{
public:
    static constexpr int kQuantitySetLimit = 0x80;
    static constexpr int kSeriesLength = 50;

    Vtl15CmmR26LiveModeHarmonics();
    Vtl15CmmR26LiveModeHarmonics(const Vtl15CmmR26LiveModeHarmonics&) = default;
    Vtl15CmmR26LiveModeHarmonics& operator=(const Vtl15CmmR26LiveModeHarmonics&) = default;
    virtual ~Vtl15CmmR26LiveModeHarmonics();

    // The quantity flags set in quantities, ascending.
    static QList<int> quantitiesOf(int quantities);

    Wire wire() const { return m_wire; }
    // L1, L2, L3 or N; another logs "Invalid wire identifier:" and keeps the old one.
    void setWire(int wire);
    const Vtl15CmmR26InstantaneousValues& instantaneousValues() const
    {
        return m_instantaneousValues;
    }
    void setInstantaneousValues(const Vtl15CmmR26InstantaneousValues& values)
    {
        m_instantaneousValues = values;
    }
    int quantities() const { return m_quantities; }
    // A set below 128; another logs "Invalid quantities set: 0x" and keeps the old one.
    void setQuantities(int quantities);
    // A quantity outside the set logs "Invalid quantity identifier:" and gives 50 zeros.
    QVector<float> harmonics(int quantity) const;
    // A quantity outside the set, or a series of another length than 50, warns and stores nothing.
    void setHarmonics(int quantity, const QVector<float>& series);

    // Every member; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26LiveModeHarmonics& a,
                           const Vtl15CmmR26LiveModeHarmonics& b);
    friend bool operator!=(const Vtl15CmmR26LiveModeHarmonics& a,
                           const Vtl15CmmR26LiveModeHarmonics& b)
    {
        return !(a == b);
    }

private:
    // The storage slot of a quantity of the set, or -1 after the warning.
    int slotOf(int quantity) const;

    Wire m_wire = Wire_None;
    Vtl15CmmR26InstantaneousValues m_instantaneousValues;
    int m_quantities = 0;
    QVector<QVector<float>> m_series;
};

} // namespace Vtl15
