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

// The power and energy keys every R35 live-value record shares.
struct R35LiveValueKeys
{
    enum PowerType : int {
        PowerType_Active = 0,
        PowerType_Reactive = 1,
        PowerType_Apparent = 2,
        PowerType_Distortion = 3
    };
    enum EnergyType : int {
        EnergyType_ActivePositive = 0,
        EnergyType_ActiveNegative = 1,
        EnergyType_ReactivePositive = 2,
        EnergyType_ReactiveNegative = 3,
        EnergyType_Apparent = 4
    };
};

// The five value maps of an R35 live-value record behind accessors typed by the record's keys:
// Keys (derived from R35LiveValueKeys) adds the enumerations VoltageType, CurrentType and
// CoefficientType, and the record takes every key name from it. Every key of the five
// enumerations is held, not-a-number until delivered.
template <typename Keys, std::size_t Voltages, std::size_t Currents, std::size_t Coefficients>
class LiveValueRecord : public Keys
{
public:
    using VoltageType = typename Keys::VoltageType;
    using CurrentType = typename Keys::CurrentType;
    using PowerType = typename Keys::PowerType;
    using EnergyType = typename Keys::EnergyType;
    using CoefficientType = typename Keys::CoefficientType;

    // Not-a-number for a key the map lacks.
    float voltage(VoltageType type) const { return m_values.value(Values::Map_Voltage, type); }
    void setVoltage(VoltageType type, float value)
    {
        m_values.setValue(Values::Map_Voltage, type, value);
    }
    QList<VoltageType> voltageTypes() const
    {
        return m_values.template keys<VoltageType>(Values::Map_Voltage);
    }
    // Not-a-number for a key the map lacks.
    float current(CurrentType type) const { return m_values.value(Values::Map_Current, type); }
    void setCurrent(CurrentType type, float value)
    {
        m_values.setValue(Values::Map_Current, type, value);
    }
    QList<CurrentType> currentTypes() const
    {
        return m_values.template keys<CurrentType>(Values::Map_Current);
    }
    // Not-a-number for a key the map lacks.
    float power(PowerType type) const { return m_values.value(Values::Map_Power, type); }
    void setPower(PowerType type, float value)
    {
        m_values.setValue(Values::Map_Power, type, value);
    }
    QList<PowerType> powerTypes() const
    {
        return m_values.template keys<PowerType>(Values::Map_Power);
    }
    // Not-a-number for a key the map lacks.
    float energy(EnergyType type) const { return m_values.value(Values::Map_Energy, type); }
    void setEnergy(EnergyType type, float value)
    {
        m_values.setValue(Values::Map_Energy, type, value);
    }
    QList<EnergyType> energyTypes() const
    {
        return m_values.template keys<EnergyType>(Values::Map_Energy);
    }
    // Not-a-number for a key the map lacks.
    float coefficient(CoefficientType type) const
    {
        return m_values.value(Values::Map_Coefficient, type);
    }
    void setCoefficient(CoefficientType type, float value)
    {
        m_values.setValue(Values::Map_Coefficient, type, value);
    }
    QList<CoefficientType> coefficientTypes() const
    {
        return m_values.template keys<CoefficientType>(Values::Map_Coefficient);
    }

protected:
    using Values = LiveValueArrays<Voltages, Currents, 4, 5, Coefficients>;
    Values m_values;
};

} // namespace Vtl15
