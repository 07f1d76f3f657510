#pragma once

#include "Vtl15ImmR35.h"

#include <QtCore/QList>

#include <array>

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

    // Every key of the five enumerations, not-a-number. The record always holds every key: the
    // values are kept in fixed arrays, so that the live answers decoded at every poll need no
    // allocation.
    Vtl15CmmR35AggregateValues();
    Vtl15CmmR35AggregateValues(const Vtl15CmmR35AggregateValues&) = default;
    Vtl15CmmR35AggregateValues& operator=(const Vtl15CmmR35AggregateValues&) = default;
    ~Vtl15CmmR35AggregateValues() override;

    // Not-a-number for a key the map lacks.
    float voltage(VoltageType type) const;
    void setVoltage(VoltageType type, float value);
    QList<VoltageType> voltageTypes() const;
    // Not-a-number for a key the map lacks.
    float current(CurrentType type) const;
    void setCurrent(CurrentType type, float value);
    QList<CurrentType> currentTypes() const;
    // Not-a-number for a key the map lacks.
    float power(PowerType type) const;
    void setPower(PowerType type, float value);
    QList<PowerType> powerTypes() const;
    // Not-a-number for a key the map lacks.
    float energy(EnergyType type) const;
    void setEnergy(EnergyType type, float value);
    QList<EnergyType> energyTypes() const;
    // Not-a-number for a key the map lacks.
    float coefficient(CoefficientType type) const;
    void setCoefficient(CoefficientType type, float value);
    QList<CoefficientType> coefficientTypes() const;

    // Every map back to its default table.
    void clear() override;

    // The five maps equal, floats by the float rule (two NaNs equal).
    friend bool operator==(const Vtl15CmmR35AggregateValues& a,
                           const Vtl15CmmR35AggregateValues& b);
    friend bool operator!=(const Vtl15CmmR35AggregateValues& a, const Vtl15CmmR35AggregateValues& b)
    {
        return !(a == b);
    }

private:
    std::array<float, 5> m_voltage;
    std::array<float, 5> m_current;
    std::array<float, 4> m_power;
    std::array<float, 5> m_energy;
    std::array<float, 5> m_coefficient;
};

// The class name, then per map its label and "key=value" items.
QDebug operator<<(QDebug debug, const Vtl15CmmR35AggregateValues& record);

} // namespace Vtl15
