#pragma once

#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>

#include <memory>

namespace Vtl {

// The live telegrams of an R26-family analyzer: "Ob" (shared and phasor values), "Od" (phase
// values with the mains frequency, and harmonics) and "Oo" (the oscillogram). The oscillogram
// carries the samples of the live signal (SimLiveSignal.h: 50 Hz, 230 V and 5 A per wire, at the
// signal's angles); every other value is kFillValue, the total values carry the mains frequency
// the analyzer measures. Stateless.
class SimR26Live final
{
public:
    static constexpr float kFillValue = 1.5f;

    // A telegram for the command, or null when the live side does not play it.
    static std::unique_ptr<Vtl15::Vtl15ItgR26> create(const QByteArray& code);
    // Fills the answer of a telegram made by create, for the request it holds, with the mains
    // frequency measured.
    static Vtl15::Vtl15ItgR26::OperationStatus handle(Vtl15::Vtl15ItgR26& telegram, float mainsHz);
};

} // namespace Vtl
