#pragma once

#include "Vtl15CalR18AnalyzerStatus.h"
#include "Vtl15CalR18Harmonics.h"
#include "Vtl15CalR18Interharmonics.h"
#include "Vtl15CalR18TimePlot.h"
#include "Vtl15CalR35.h"

namespace Vtl15 {

// The live adapters of the R18: the R35 family's set with the R18's own analyzer-status,
// time-plot, harmonics and interharmonics adapters; waveforms, measurements and phasor are the
// family's. GUI thread.
class Vtl15CalR18 : public Vtl15CalR35
{
public:
    Vtl15CalR18() = default;
    ~Vtl15CalR18() override = default;

    Vtl15CalR35AnalyzerStatus& analyzerStatus() override { return m_r18AnalyzerStatus; }
    Vtl15CalR35TimePlot& timePlot() override { return m_r18TimePlot; }
    Vtl15CalR35Harmonics& harmonics() override { return m_r18Harmonics; }
    Vtl15CalR35Interharmonics& interharmonics() override { return m_r18Interharmonics; }

    // The program's one R18 adapter set, given to every R18 live controller it meets.
    static Vtl15CalR18& programAdapters();
    // Makes the program's R18 set that of every R18 live handler that was given none. Once at
    // start, beside the family's set.
    static void installForProgram();

private:
    Vtl15CalR18AnalyzerStatus m_r18AnalyzerStatus;
    Vtl15CalR18TimePlot m_r18TimePlot;
    Vtl15CalR18Harmonics m_r18Harmonics;
    Vtl15CalR18Interharmonics m_r18Interharmonics;
};

} // namespace Vtl15
