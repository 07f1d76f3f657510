#pragma once

#include "Vtl15ImmR35.h"

#include <QtCore/QList>

#include <array>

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

    // Every key of the five enumerations, not-a-number. The record always holds every key: the
    // values are kept in fixed arrays, so that the live answers decoded at every poll need no
    // allocation.
    Vtl15CmmR35PhaseValues();
    Vtl15CmmR35PhaseValues(const Vtl15CmmR35PhaseValues&) = default;
    Vtl15CmmR35PhaseValues& operator=(const Vtl15CmmR35PhaseValues&) = default;
    ~Vtl15CmmR35PhaseValues() override;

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
    friend bool operator==(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b);
    friend bool operator!=(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b)
    {
        return !(a == b);
    }

private:
    std::array<float, 7> m_voltage;
    std::array<float, 6> m_current;
    std::array<float, 4> m_power;
    std::array<float, 5> m_energy;
    std::array<float, 8> m_coefficient;
};

// The class name, then per map its label and "key=value" items.
QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record);

} // namespace Vtl15
