#pragma once

#include "Vtl15RegistrationStandardMode.h"
#include "Vtl15StartMode.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15CpsVoltageTransducer;

// Read-only view of a measurement point's general section, through which the point's other
// sections read the values they depend on.
class Vtl15IpsGeneral
{
public:
    virtual ~Vtl15IpsGeneral() = default;

    // The effective nominal voltage in volts, phase-to-neutral or phase-to-phase; NaN when the
    // stored code is invalid.
    virtual double nominalVoltage(bool phaseToNeutral) const = 0;
    // The averaging code in force: kind 0 main, 1 and 3 norm, 2 additional.
    virtual quint8 averagingTime(int kind) const = 0;
    virtual quint8 mainsType() const = 0;
    virtual const Vtl15CpsVoltageTransducer& voltageTransducer() const = 0;
    // 50.0, 60.0, or NaN for DC and invalid codes.
    virtual double nominalFrequency() const = 0;
    virtual bool isControlSignalUR1Enabled() const = 0;
    virtual bool isControlSignalUR2Enabled() const = 0;
};

} // namespace Vtl15
