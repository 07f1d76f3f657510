#pragma once

#include "AnalyzerInstallationCorrectness.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmmR26Phasor.h"
#include "Vtl15CmmR35Harmonics.h"
#include "Vtl15CmmR35Parameters.h"
#include "Vtl15CmmR35TimePlot.h"
#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15Wire.h"

#include <memory>

namespace Vtl15 {

class Vtl15ImlLiveModeMeasurementsResetInterpreter;

// The live data of a connected R35-family analyzer as the operation processor decodes them and
// the live adapters read them: the latest record of each kind, the harmonics per wire, and a
// reference measurements record for the energies since the last reset. No lock of its own: the
// operation processor that owns it serialises its use.
class Vtl15CmlR35
{
public:
    Vtl15CmlR35();
    // The copy gets its own interpreter in the other's state.
    Vtl15CmlR35(const Vtl15CmlR35& other);
    Vtl15CmlR35& operator=(const Vtl15CmlR35& other);
    virtual ~Vtl15CmlR35();

    const Vtl15ImlLiveModeMeasurementsResetInterpreter& resetInterpreter() const
    {
        return *m_resetInterpreter;
    }
    const Vtl15CmsR35AnalyzerInfo& analyzerInfo() const { return m_analyzerInfo; }
    void setAnalyzerInfo(const Vtl15CmsR35AnalyzerInfo& info) { m_analyzerInfo = info; }
    const Vtl15CmsR35AnalyzerStatus& analyzerStatus() const { return m_analyzerStatus; }
    void setAnalyzerStatus(const Vtl15CmsR35AnalyzerStatus& status) { m_analyzerStatus = status; }
    const Vtl15CmmR35Waveforms& waveforms() const { return m_waveforms; }
    void setWaveforms(const Vtl15CmmR35Waveforms& waveforms) { m_waveforms = waveforms; }
    const Vtl15CmmR35TimePlot& timePlot() const { return m_timePlot; }
    void setTimePlot(const Vtl15CmmR35TimePlot& timePlot) { m_timePlot = timePlot; }
    const Vtl15CmmR26Phasor& phasor() const { return m_phasor; }
    void setPhasor(const Vtl15CmmR26Phasor& phasor) { m_phasor = phasor; }
    const Vtl::AnalyzerInstallationCorrectness& installationCorrectness() const
    {
        return m_installationCorrectness;
    }
    void setInstallationCorrectness(const Vtl::AnalyzerInstallationCorrectness& result)
    {
        m_installationCorrectness = result;
    }

    const Vtl15CmmR35Parameters& parameters() const { return m_parameters; }
    const Vtl15CmmR35Parameters& referenceParameters() const { return m_referenceParameters; }
    // One new reading: the interpreter advances, then the reading replaces the latest record
    // and the reference as it says.
    void setParameters(const Vtl15CmmR35Parameters& parameters);

    // The wire's harmonics; for a wire not held the warning "invalid wire argument:" and a shared
    // record of wire L1 without quantities.
    const Vtl15CmmR35Harmonics& harmonics(Wire wire) const;
    void setHarmonics(Wire wire, const Vtl15CmmR35Harmonics& harmonics);

    // The interpreter is reset, every record but the installation correctness back to its
    // default, the harmonics emptied.
    void clear();

private:
    std::unique_ptr<Vtl15ImlLiveModeMeasurementsResetInterpreter> m_resetInterpreter;
    Vtl15CmsR35AnalyzerInfo m_analyzerInfo;
    Vtl15CmsR35AnalyzerStatus m_analyzerStatus;
    Vtl15CmmR35Waveforms m_waveforms;
    Vtl15CmmR35TimePlot m_timePlot;
    Vtl15CmmR35Parameters m_parameters;
    Vtl15CmmR35Parameters m_referenceParameters;
    Vtl15CmmR26Phasor m_phasor;
    Vtl15CmgMap<Wire, Vtl15CmmR35Harmonics> m_harmonics;
    Vtl::AnalyzerInstallationCorrectness m_installationCorrectness;
};

} // namespace Vtl15
