#pragma once

#include "Vtl15CalR26AnalyzerStatus.h"
#include "Vtl15CalR26Harmonics.h"
#include "Vtl15CalR26Measurements.h"
#include "Vtl15CalR26Phasor.h"
#include "Vtl15CalR26TimePlot.h"
#include "Vtl15CalR26Waveforms.h"
#include "Vtl15IalR26.h"

namespace Vtl15 {

class Vtl15IclUsage;

// The live adapters of the R26 family: the R26 live handler hands each kind of its data cluster
// to the adapter of its view, which writes the live-mode presentation. The family has no
// interharmonics. GUI thread.
class Vtl15CalR26 : public Vtl15IalR26
{
public:
    Vtl15CalR26() = default;
    ~Vtl15CalR26() override = default;

    // The status of the operation's adapter; Status_ArgumentInvalid for interharmonics and any
    // operation that is no live view.
    Status adapt(Vtl15Imo::Operation operation, const Vtl15CclR26DataCluster& cluster) override;

    // The program's one adapter set, given to every R26-family live handler it meets.
    static Vtl15CalR26& programAdapters();
    // Makes the program's adapter set that of every R26-family live handler that was given none,
    // so the status views see the analyzer's status without the live-mode screen. Once at start.
    static void installForProgram();

private:
    Vtl15CalR26AnalyzerStatus m_analyzerStatus;
    Vtl15CalR26Waveforms m_waveforms;
    Vtl15CalR26TimePlot m_timePlot;
    Vtl15CalR26Measurements m_measurements;
    Vtl15CalR26Phasor m_phasor;
    Vtl15CalR26Harmonics m_harmonics;
};

} // namespace Vtl15
