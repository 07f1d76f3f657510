#pragma once

#include "LiveValueArrays.h"
#include "Vtl15ImmR35.h"

#include <QtCore/QList>

class QDebug;

namespace Vtl15 {

// The keys of the maps of Vtl15CmmR35PhaseValues.
struct R35PhaseValueKeys : R35LiveValueKeys
{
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
};

// The live values of one wire of an R35-family analyzer: RMS, phase-to-phase and DC voltage,
// distortion figures, currents, powers, energies and coefficients; 30 values, each
// not-a-number until delivered.
class Vtl15CmmR35PhaseValues : public Vtl15ImmR35,
                               public LiveValueRecord<R35PhaseValueKeys, 7, 6, 8>
{
public:
    // Every key of the five enumerations, not-a-number. The record always holds every key.
    Vtl15CmmR35PhaseValues();
    Vtl15CmmR35PhaseValues(const Vtl15CmmR35PhaseValues&) = default;
    Vtl15CmmR35PhaseValues& operator=(const Vtl15CmmR35PhaseValues&) = default;
    ~Vtl15CmmR35PhaseValues() override;

    // Every map back to its default table.
    void clear() override;

    // The five maps equal, floats by the float rule (two NaNs equal).
    friend bool operator==(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b);
    friend bool operator!=(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b)
    {
        return !(a == b);
    }

    friend QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record);
};

// The class name, then per map its label and "key=value" items.
QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record);

} // namespace Vtl15
