#pragma once

#include "Vtl15CalR35AnalyzerStatus.h"
#include "Vtl15CalR35Harmonics.h"
#include "Vtl15CalR35Interharmonics.h"
#include "Vtl15CalR35Measurements.h"
#include "Vtl15CalR35Phasor.h"
#include "Vtl15CalR35TimePlot.h"
#include "Vtl15CalR35Waveforms.h"
#include "Vtl15IalR35.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15CpsMeasurementPoint;

// The live adapters of the R35 family: the live controller hands each kind of stored live data
// to the adapter of its view, which writes the live-mode presentation. GUI thread.
//
// The seven view adapters are members, built in the order of the accessors below; a variant of
// the family (the R18) returns its own adapters from the accessors it overrides, so adapt reaches
// its adapters and not the base's.
class Vtl15CalR35 : public Vtl15IalR35
{
public:
    Vtl15CalR35() = default;
    ~Vtl15CalR35() override = default;

    // Runs the adapter of the operation (Operation_Waveforms to Operation_AnalyzerStatus) and
    // gives its result; another operation logs "unsupported operation identifier:" and gives
    // Status_ArgumentInvalid.
    Status adapt(Vtl15Imo::Operation operation, const Vtl15CmlR35& data) override;

    virtual Vtl15CalR35AnalyzerStatus& analyzerStatus() { return m_analyzerStatus; }
    virtual Vtl15CalR35Waveforms& waveforms() { return m_waveforms; }
    virtual Vtl15CalR35TimePlot& timePlot() { return m_timePlot; }
    virtual Vtl15CalR35Measurements& measurements() { return m_measurements; }
    virtual Vtl15CalR35Phasor& phasor() { return m_phasor; }
    virtual Vtl15CalR35Harmonics& harmonics() { return m_harmonics; }
    virtual Vtl15CalR35Interharmonics& interharmonics() { return m_interharmonics; }

    // The program's one adapter set, given to every R35-family live controller it meets.
    static Vtl15CalR35& programAdapters();
    // Makes the program's adapter set that of every R35-family live handler that was given none,
    // so the status views see the analyzer's status without the live-mode screen. Once at start.
    static void installForProgram();

    // What the live adapters of both families read of the analyzer's settings (document 1 of the settings
    // presenter) for the point the live status data hold as current.
    static const Vtl15CpsMeasurementPoint& currentPointSettings();
    // The phase wires of a mains type (L1; L1, L2; L1, L2, L3); empty with a warning for the
    // Aron types 6 and 7 and unknown codes (quiet: without the warning, for a second look in
    // the same adaptation).
    static QList<Wire> wires(quint8 mainsType, bool quiet = false);
    static bool isCurrentMeasured(const Vtl15CpsGeneral& general);
    // Reactive power by Budeanu (method 0) rather than by the norm.
    static bool isBudeanu(const Vtl15CpsGeneral& general);

private:
    Vtl15CalR35AnalyzerStatus m_analyzerStatus;
    Vtl15CalR35Waveforms m_waveforms;
    Vtl15CalR35TimePlot m_timePlot;
    Vtl15CalR35Measurements m_measurements;
    Vtl15CalR35Phasor m_phasor;
    Vtl15CalR35Harmonics m_harmonics;
    Vtl15CalR35Interharmonics m_interharmonics;
};

} // namespace Vtl15
