#include "Vtl15ImaOpenedRecording.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<Vtl15ImaOpenedRecording*> g_installed{nullptr};

} // namespace

Vtl15ImaOpenedRecording::~Vtl15ImaOpenedRecording() = default;

double Vtl15ImaOpenedRecording::prefixVoltage() const
{
    if (!voltageTransducerInUse())
        return nominalVoltage();
    const double secondary = transducerSecondary();
    // A transducer without a secondary value has no ratio; its primary value alone is used.
    if (secondary == 0.0)
        return transducerPrimary();
    return transducerPrimary() * (transducerPrimary() / secondary);
}

Vtl15ImaOpenedRecording* Vtl15ImaOpenedRecording::installed()
{
    return g_installed.load();
}

void Vtl15ImaOpenedRecording::install(Vtl15ImaOpenedRecording* recording)
{
    g_installed.store(recording);
}

} // namespace Vtl15
