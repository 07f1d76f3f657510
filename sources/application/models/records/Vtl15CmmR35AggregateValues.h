#pragma once

#include "LiveValueArrays.h"
#include "Vtl15ImmR35.h"

#include <QtCore/QList>

class QDebug;

namespace Vtl15 {

// The live values of the whole system of an R35-family analyzer: sequence voltages and
// currents with their unbalances, total powers, energies and coefficients; 24 values, each
// not-a-number until delivered.
class Vtl15CmmR35AggregateValues : public Vtl15ImmR35
{
public:
    enum VoltageType : int {
        VoltageType_SequenceZero = 0,
        VoltageType_SequencePositive = 1,
        VoltageType_SequenceNegative = 2,
        VoltageType_UnbalanceNegative = 3,
        VoltageType_UnbalanceZero = 4
    };
    enum CurrentType : int {
        CurrentType_SequenceZero = 0,
        CurrentType_SequencePositive = 1,
        CurrentType_SequenceNegative = 2,
        CurrentType_UnbalanceNegative = 3,
        CurrentType_UnbalanceZero = 4
    };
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
    enum CoefficientType : int {
        CoefficientType_Frequency = 0,
        CoefficientType_PowerFactor = 1,
        CoefficientType_CosPhi = 2,
        CoefficientType_TanPhi = 3,
        CoefficientType_Other = 4
    };

    // Every key of the five enumerations, not-a-number. The record always holds every key.
    Vtl15CmmR35AggregateValues();
    Vtl15CmmR35AggregateValues(const Vtl15CmmR35AggregateValues&) = default;
    Vtl15CmmR35AggregateValues& operator=(const Vtl15CmmR35AggregateValues&) = default;
    ~Vtl15CmmR35AggregateValues() override;

    // Not-a-number for a key the map lacks.
    float voltage(VoltageType type) const { return m_values.value(Values::Map_Voltage, type); }
    void setVoltage(VoltageType type, float value)
    {
        m_values.setValue(Values::Map_Voltage, type, value);
    }
    QList<VoltageType> voltageTypes() const
    {
        return m_values.keys<VoltageType>(Values::Map_Voltage);
    }
    // Not-a-number for a key the map lacks.
    float current(CurrentType type) const { return m_values.value(Values::Map_Current, type); }
    void setCurrent(CurrentType type, float value)
    {
        m_values.setValue(Values::Map_Current, type, value);
    }
    QList<CurrentType> currentTypes() const
    {
        return m_values.keys<CurrentType>(Values::Map_Current);
    }
    // Not-a-number for a key the map lacks.
    float power(PowerType type) const { return m_values.value(Values::Map_Power, type); }
    void setPower(PowerType type, float value)
    {
        m_values.setValue(Values::Map_Power, type, value);
    }
    QList<PowerType> powerTypes() const { return m_values.keys<PowerType>(Values::Map_Power); }
    // Not-a-number for a key the map lacks.
    float energy(EnergyType type) const { return m_values.value(Values::Map_Energy, type); }
    void setEnergy(EnergyType type, float value)
    {
        m_values.setValue(Values::Map_Energy, type, value);
    }
    QList<EnergyType> energyTypes() const { return m_values.keys<EnergyType>(Values::Map_Energy); }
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
        return m_values.keys<CoefficientType>(Values::Map_Coefficient);
    }

    // Every map back to its default table.
    void clear() override;

    // The five maps equal, floats by the float rule (two NaNs equal).
    friend bool operator==(const Vtl15CmmR35AggregateValues& a,
                           const Vtl15CmmR35AggregateValues& b);
    friend bool operator!=(const Vtl15CmmR35AggregateValues& a, const Vtl15CmmR35AggregateValues& b)
    {
        return !(a == b);
    }

    friend QDebug operator<<(QDebug debug, const Vtl15CmmR35AggregateValues& record);

private:
    using Values = LiveValueArrays<5, 5, 4, 5, 5>;
    Values m_values;
};

// The class name, then per map its label and "key=value" items.
QDebug operator<<(QDebug debug, const Vtl15CmmR35AggregateValues& record);

} // namespace Vtl15
