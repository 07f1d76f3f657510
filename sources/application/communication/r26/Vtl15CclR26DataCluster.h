#pragma once

#include "Vtl15CmmR26LiveModeHarmonics.h"
#include "Vtl15CmmR26LiveModePhase.h"
#include "Vtl15CmmR26OscillogramValues.h"
#include "Vtl15CmmR26Phasor.h"
#include "Vtl15CmmR26Shared.h"
#include "Vtl15CmsR26AnalyzerState.h"
#include "Vtl15CmsR26Version.h"
#include "Vtl15Wire.h"

#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CclR26LiveModeMeasurementsResetInterpreter;

// The latest live data of an R26 analyzer, as the live handler keeps them and hands copies of
// them to the live screens. A value type: every copy owns a reset interpreter of its own that
// continues from the source's state, so stepping one copy never moves another.
class Vtl15CclR26DataCluster
{
public:
    static constexpr int kWireCount = 4;

    // Default records, a fresh reset interpreter (Nieznany, not primed).
    Vtl15CclR26DataCluster();
    Vtl15CclR26DataCluster(const Vtl15CclR26DataCluster& other);
    Vtl15CclR26DataCluster& operator=(const Vtl15CclR26DataCluster& other);
    virtual ~Vtl15CclR26DataCluster();

    // Puts the interpreter into Initial and every record back to its defaults.
    void reset();
    // One phase answer of frame 0: the interpreter steps, then decides which of currentPhase and
    // referencePhase take the record.
    void updatePhase(const Vtl15CmmR26LiveModePhase& phase);

    const Vtl15CclR26LiveModeMeasurementsResetInterpreter& resetInterpreter() const
    {
        return *m_resetInterpreter;
    }

    const Vtl15CmmR26OscillogramValues& oscillogram() const { return m_oscillogram; }
    void setOscillogram(const Vtl15CmmR26OscillogramValues& record) { m_oscillogram = record; }
    const Vtl15CmmR26Shared& shared() const { return m_shared; }
    void setShared(const Vtl15CmmR26Shared& record) { m_shared = record; }
    const Vtl15CmmR26LiveModePhase& currentPhase() const { return m_currentPhase; }
    const Vtl15CmmR26LiveModePhase& referencePhase() const { return m_referencePhase; }
    const Vtl15CmmR26Phasor& phasor() const { return m_phasor; }
    void setPhasor(const Vtl15CmmR26Phasor& record) { m_phasor = record; }
    // The harmonics of L1, L2, L3 or N; another wire logs "invalid wire argument:", the getter
    // then gives a default record and the setter changes nothing.
    Vtl15CmmR26LiveModeHarmonics harmonics(Wire wire) const;
    void setHarmonics(Wire wire, const Vtl15CmmR26LiveModeHarmonics& record);
    const Vtl15CmsR26Version& version() const { return m_version; }
    void setVersion(const Vtl15CmsR26Version& record) { m_version = record; }
    const Vtl15CmsR26AnalyzerState& analyzer() const { return m_analyzer; }
    void setAnalyzer(const Vtl15CmsR26AnalyzerState& record) { m_analyzer = record; }

private:
    std::unique_ptr<Vtl15CclR26LiveModeMeasurementsResetInterpreter> m_resetInterpreter;
    Vtl15CmmR26OscillogramValues m_oscillogram;
    Vtl15CmmR26Shared m_shared;
    Vtl15CmmR26LiveModePhase m_currentPhase;
    Vtl15CmmR26LiveModePhase m_referencePhase;
    Vtl15CmmR26Phasor m_phasor;
    QVector<Vtl15CmmR26LiveModeHarmonics> m_harmonics;
    Vtl15CmsR26Version m_version;
    Vtl15CmsR26AnalyzerState m_analyzer;
};

} // namespace Vtl15
