#pragma once

#include "LiveValueArrays.h"
#include "Vtl15ImmR35.h"

#include <QtCore/QList>

class QDebug;

namespace Vtl15 {

// The keys of the maps of Vtl15CmmR35AggregateValues.
struct R35AggregateValueKeys : R35LiveValueKeys
{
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
    enum CoefficientType : int {
        CoefficientType_Frequency = 0,
        CoefficientType_PowerFactor = 1,
        CoefficientType_CosPhi = 2,
        CoefficientType_TanPhi = 3,
        CoefficientType_Other = 4
    };
};

// The live values of the whole system of an R35-family analyzer: sequence voltages and
// currents with their unbalances, total powers, energies and coefficients; 24 values, each
// not-a-number until delivered.
class Vtl15CmmR35AggregateValues : public Vtl15ImmR35,
                                   public LiveValueRecord<R35AggregateValueKeys, 5, 5, 5>
{
public:
    // Every key of the five enumerations, not-a-number. The record always holds every key.
    Vtl15CmmR35AggregateValues();
    Vtl15CmmR35AggregateValues(const Vtl15CmmR35AggregateValues&) = default;
    Vtl15CmmR35AggregateValues& operator=(const Vtl15CmmR35AggregateValues&) = default;
    ~Vtl15CmmR35AggregateValues() override;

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
};

// The class name, then per map its label and "key=value" items.
QDebug operator<<(QDebug debug, const Vtl15CmmR35AggregateValues& record);

} // namespace Vtl15
