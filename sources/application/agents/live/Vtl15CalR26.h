#pragma once

#include "Vtl15CalR26AnalyzerStatus.h"
#include "Vtl15CalR26Measurements.h"
#include "Vtl15CalR26TimePlot.h"
#include "Vtl15IalR26.h"

namespace Vtl15 {

class Vtl15IclUsage;

// The live adapters of the R26 family: the R26 live handler hands each kind of its data cluster
// to the adapter of its view, which writes the live-mode presentation. GUI thread.
//
// Built so far: the analyzer status, the time plot and the measurements; the waveforms, phasor
// and harmonics views have no adapter in this build (Status_NotSupported).
class Vtl15CalR26 : public Vtl15IalR26
{
public:
    Vtl15CalR26() = default;
    ~Vtl15CalR26() override = default;

    Status adapt(Vtl15Imo::Operation operation, const Vtl15CclR26DataCluster& cluster) override;

    // The program's one adapter set, given to every R26-family live handler it meets.
    static Vtl15CalR26& programAdapters();
    // Makes the program's adapter set that of every R26-family live handler that was given none,
    // so the status views see the analyzer's status without the live-mode screen. Once at start.
    static void installForProgram();

private:
    Vtl15CalR26AnalyzerStatus m_analyzerStatus;
    Vtl15CalR26TimePlot m_timePlot;
    Vtl15CalR26Measurements m_measurements;
};

} // namespace Vtl15
