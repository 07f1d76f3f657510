#pragma once

namespace Vtl15 {

// Decides, reading by reading, which of the two live measurement records a new reading replaces:
// the latest one, and the reference from which the live screens count the energies since the
// last reset of the live measurements.
class Vtl15ImlLiveModeMeasurementsResetInterpreter
{
public:
    virtual bool acceptsCurrentValues() const = 0;
    virtual bool acceptsReferenceValues() const = 0;
    virtual int state() const = 0;
    virtual bool isPrimed() const = 0;
    // One new reading has come.
    virtual void step() = 0;
    // A reset of the live measurements was asked for.
    virtual void reset() = 0;

    Vtl15ImlLiveModeMeasurementsResetInterpreter() = default;
    Vtl15ImlLiveModeMeasurementsResetInterpreter(
        const Vtl15ImlLiveModeMeasurementsResetInterpreter&) = default;
    Vtl15ImlLiveModeMeasurementsResetInterpreter&
    operator=(const Vtl15ImlLiveModeMeasurementsResetInterpreter&) = default;
    virtual ~Vtl15ImlLiveModeMeasurementsResetInterpreter();
};

} // namespace Vtl15
