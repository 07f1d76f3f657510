#pragma once

#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>
#include <QtCore/QList>

#include <array>
#include <cstddef>

namespace Vtl15 {

// The five value maps of an R35 live-value record (voltages, currents, powers, energies,
// coefficients), each a fixed run of floats indexed by its enumeration, every value
// not-a-number until delivered. Fixed arrays, so that the live answers decoded at every poll
// need no allocation; compared by the float rule (two NaNs equal).
template <std::size_t Voltages, std::size_t Currents, std::size_t Powers, std::size_t Energies,
          std::size_t Coefficients>
class LiveValueArrays
{
public:
    enum Map : int {
        Map_Voltage = 0,
        Map_Current = 1,
        Map_Power = 2,
        Map_Energy = 3,
        Map_Coefficient = 4
    };

    LiveValueArrays() { clear(); }

    // Not-a-number for a key outside the map.
    float value(Map map, int key) const
    {
        return isKey(map, key) ? m_values[offset(map) + std::size_t(key)] : invalidFloat();
    }
    // A key outside the map is ignored.
    void setValue(Map map, int key, float value)
    {
        if (isKey(map, key))
            m_values[offset(map) + std::size_t(key)] = value;
    }
    // Every key of the map, in order.
    template <typename Key>
    QList<Key> keys(Map map) const
    {
        QList<Key> keys;
        for (std::size_t key = 0; key < kSizes[map]; ++key)
            keys.append(Key(key));
        return keys;
    }

    void clear() { m_values.fill(invalidFloat()); }

    friend bool operator==(const LiveValueArrays& a, const LiveValueArrays& b)
    {
        for (std::size_t i = 0; i < kTotal; ++i) {
            if (!Vtl15CegcR35Float::isEqual(a.m_values[i], b.m_values[i]))
                return false;
        }
        return true;
    }

    // Per map its label and " key=value" items.
    void print(QDebug& debug) const
    {
        static const char* const kLabels[] = {
            "\n\tvoltage:    ", "\n\tcurrent:    ", "\n\tpower:      ", "\n\tenergy:     ",
            "\n\tcoefficeint:"};
        for (int map = Map_Voltage; map <= Map_Coefficient; ++map) {
            debug << kLabels[map];
            for (std::size_t key = 0; key < kSizes[map]; ++key)
                debug << QStringLiteral(" %1=%2").arg(key).arg(
                    double(m_values[offset(Map(map)) + key]), 0, 'f');
        }
    }

private:
    static constexpr std::size_t kSizes[] = {Voltages, Currents, Powers, Energies, Coefficients};
    static constexpr std::size_t kTotal = Voltages + Currents + Powers + Energies + Coefficients;

    static constexpr std::size_t offset(Map map)
    {
        std::size_t start = 0;
        for (int before = Map_Voltage; before < map; ++before)
            start += kSizes[before];
        return start;
    }
    static constexpr bool isKey(Map map, int key)
    {
        return key >= 0 && std::size_t(key) < kSizes[map];
    }

    std::array<float, kTotal> m_values;
};

} // namespace Vtl15
