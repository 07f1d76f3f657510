#pragma once

#include "LiveValueArrays.h"
#include "Vtl15ImmR35.h"

#include <QtCore/QList>

class QDebug;

namespace Vtl15 {

// The live values of one wire of an R35-family analyzer: RMS, phase-to-phase and DC voltage,
// distortion figures, currents, powers, energies and coefficients; 30 values, each
// not-a-number until delivered.
class Vtl15CmmR35PhaseValues : public Vtl15ImmR35
{
public:
    enum VoltageType : int {
        VoltageType_Rms = 0,
        VoltageType_RmsPhaseToPhase = 1,
        VoltageType_Dc = 2,
        VoltageType_ThdA = 3,
        VoltageType_ThdB = 4,
        VoltageType_TidA = 5,
        VoltageType_TidB = 6
    };
    enum CurrentType : int {
        CurrentType_Rms = 0,
        CurrentType_Dc = 1,
        CurrentType_ThdA = 2,
        CurrentType_ThdB = 3,
        CurrentType_TidA = 4,
        CurrentType_TidB = 5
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
        CoefficientType_PowerFactor = 0,
        CoefficientType_CosPhi = 1,
        CoefficientType_TanPhi = 2,
        CoefficientType_KFactor = 3,
        CoefficientType_CrestFactorVoltage = 4,
        CoefficientType_CrestFactorCurrent = 5,
        CoefficientType_Pst = 6,
        CoefficientType_Plt = 7
    };

    // Every key of the five enumerations, not-a-number. The record always holds every key.
    Vtl15CmmR35PhaseValues();
    Vtl15CmmR35PhaseValues(const Vtl15CmmR35PhaseValues&) = default;
    Vtl15CmmR35PhaseValues& operator=(const Vtl15CmmR35PhaseValues&) = default;
    ~Vtl15CmmR35PhaseValues() override;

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
    friend bool operator==(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b);
    friend bool operator!=(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b)
    {
        return !(a == b);
    }

    friend QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record);

private:
    using Values = LiveValueArrays<7, 6, 4, 5, 8>;
    Values m_values;
};

// The class name, then per map its label and "key=value" items.
QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record);

} // namespace Vtl15
