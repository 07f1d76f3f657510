#pragma once

#include "Vtl15IcdDocumentController.h"

#include "Vtl15Status.h"

namespace Vtl15 {

// The live controller of a model's live-data handler: the screens ask it, on the GUI thread, to
// hand the latest data of one kind to the model's live adapter. A request never waits for a live
// operation running on the commander's thread: it gets Status_NotReady instead.
class Vtl15IclUsage : public Vtl15IcdDocumentController
{
public:
    ~Vtl15IclUsage() override = default;

    // Forget the live data held so far; the next live operation starts afresh.
    virtual void resetLiveMode() = 0;
    virtual Status requestWaveforms() = 0;
    virtual Status requestTimeplot() = 0;
    virtual Status requestMeasurements() = 0;
    virtual Status requestPhasor() = 0;
    virtual Status requestHarmonics() = 0;
    virtual Status requestInterharmonics() = 0;
    virtual Status requestAnalyzerStatus() = 0;
};

} // namespace Vtl15
