#pragma once

#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>

#include <memory>

namespace Vtl {

// The live telegrams of an R26-family analyzer: "Ob" (shared and phasor values), "Od" (phase
// values with the mains frequency, and harmonics) and "Oo" (the oscillogram). Every answer is
// the live signal (SimLiveSignal.h) value by value, in the units the analyzer reports: volts,
// amperes, watts, percent for distortion, radians for angles; the energy counters stand at one
// hour of the load. The other "Ob" frames, which the live screens never ask, keep their empty
// values. Stateless.
class SimR26Live final
{
public:
    // The oscillogram's full-scale peaks: a sample is a whole number of its channel's scale,
    // which spreads this range over the sample width of the asked frame.
    static constexpr double kVoltageFullScalePeakV = 500.0;
    static constexpr double kCurrentFullScalePeakA = 10.0;
    // What the energy counters have counted: the load over this time.
    static constexpr double kCountedHours = 1.0;

    // A telegram for the command, or null when the live side does not play it.
    static std::unique_ptr<Vtl15::Vtl15ItgR26> create(const QByteArray& code);
    // Fills the answer of a telegram made by create, for the request it holds, with the mains
    // frequency measured.
    static Vtl15::Vtl15ItgR26::OperationStatus handle(Vtl15::Vtl15ItgR26& telegram, float mainsHz);
};

} // namespace Vtl
