#pragma once

#include "Vtl15CalR35AnalyzerStatus.h"
#include "Vtl15CalR35Measurements.h"
#include "Vtl15CalR35TimePlot.h"
#include "Vtl15IalR35.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15CpsMeasurementPoint;
class Vtl15IclUsage;

// The live adapters of the R35 family: the live controller hands each kind of stored live data
// to the adapter of its view, which writes the live-mode presentation. GUI thread.
//
// Built so far: the analyzer status, the time plot and the measurements. The waveforms, phasor,
// harmonics and interharmonics views have no adapter in this build; asking for them gives
// Status_NotSupported, so their tabs stay disabled.
class Vtl15CalR35 : public Vtl15IalR35
{
public:
    Vtl15CalR35() = default;
    ~Vtl15CalR35() override = default;

    Status adapt(Vtl15Imo::Operation operation, const Vtl15CmlR35& data) override;

    Vtl15CalR35AnalyzerStatus& analyzerStatus() { return m_analyzerStatus; }
    Vtl15CalR35TimePlot& timePlot() { return m_timePlot; }
    Vtl15CalR35Measurements& measurements() { return m_measurements; }

    // The program's one adapter set, given to every R35-family live controller it meets.
    static Vtl15CalR35& programAdapters();
    // Makes the program's adapter set that of every R35-family live handler that was given none,
    // so the status views see the analyzer's status without the live-mode screen. Once at start.
    static void installForProgram();

    // What the live adapters of both families read of the analyzer's settings (document 1 of the settings
    // presenter) for the point the live status data hold as current.
    static const Vtl15CpsMeasurementPoint& currentPointSettings();
    // The phase wires of a mains type (L1; L1, L2; L1, L2, L3); empty with a warning for the
    // Aron types 6 and 7 and unknown codes.
    static QList<Wire> wires(quint8 mainsType);
    static bool isCurrentMeasured(const Vtl15CpsGeneral& general);
    // Reactive power by Budeanu (method 0) rather than by the norm.
    static bool isBudeanu(const Vtl15CpsGeneral& general);

private:
    Vtl15CalR35AnalyzerStatus m_analyzerStatus;
    Vtl15CalR35TimePlot m_timePlot;
    Vtl15CalR35Measurements m_measurements;
};

} // namespace Vtl15
