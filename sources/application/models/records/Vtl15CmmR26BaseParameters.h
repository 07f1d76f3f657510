#pragma once

#include "Vtl15CmmR26AggregatedValues.h"
#include "Vtl15CmmR26PhaseValues.h"
#include "Vtl15CmmR26Phasor.h"
#include "Vtl15CmmR26Shared.h"
#include "Vtl15Wire.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The frames of base parameters an R26 analyzer answers to "Ob", 0 to 10: 0 aggregated values,
// 1 phase values, 2-8 a row of 50 values, 9 the phasor, 10 the shared values.
using EmgR26FrameType = int;

// One block of an R26 analyzer's base parameters: which frame of which wire is asked ("Ob"), and
// the block that came back. The live screens ask frame 10 (time plot) and frame 9 (phasor).
class Vtl15CmmR26BaseParameters
{
public:
    static constexpr EmgR26FrameType kFrameAggregated = 0;
    static constexpr EmgR26FrameType kFramePhase = 1;
    static constexpr EmgR26FrameType kFramePhasor = 9;
    static constexpr EmgR26FrameType kFrameShared = 10;
    static constexpr EmgR26FrameType kFrameTypeCount = 11;
    static constexpr int kValueCount = 50;

    // Frame 0, wire L1, every value invalidFloat().
    Vtl15CmmR26BaseParameters();
    Vtl15CmmR26BaseParameters(const Vtl15CmmR26BaseParameters&) = default;
    Vtl15CmmR26BaseParameters& operator=(const Vtl15CmmR26BaseParameters&) = default;
    virtual ~Vtl15CmmR26BaseParameters();

    EmgR26FrameType frameType() const { return m_frameType; }
    // 0 to 10; another value logs "Value not handled in switch:" and keeps the old one.
    void setFrameType(EmgR26FrameType frameType);
    Wire wire() const { return m_wire; }
    // L1, L2, L3 or N; another wire logs "Value not handled in switch:" and keeps the old one.
    void setWire(int wire);

    const Vtl15CmmR26AggregatedValues& aggregatedValues() const { return m_aggregatedValues; }
    void setAggregatedValues(const Vtl15CmmR26AggregatedValues& values)
    {
        m_aggregatedValues = values;
    }
    const Vtl15CmmR26PhaseValues& phaseValues() const { return m_phaseValues; }
    void setPhaseValues(const Vtl15CmmR26PhaseValues& values) { m_phaseValues = values; }
    const QVector<float>& values() const { return m_values; }
    // Exactly 50 values, else "Invalid vector size:" and no change.
    void setValues(const QVector<float>& values);
    const Vtl15CmmR26Phasor& phasor() const { return m_phasor; }
    void setPhasor(const Vtl15CmmR26Phasor& phasor) { m_phasor = phasor; }
    const Vtl15CmmR26Shared& shared() const { return m_shared; }
    void setShared(const Vtl15CmmR26Shared& shared) { m_shared = shared; }

    // Every member; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26BaseParameters& a, const Vtl15CmmR26BaseParameters& b);
    friend bool operator!=(const Vtl15CmmR26BaseParameters& a, const Vtl15CmmR26BaseParameters& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmmR26AggregatedValues m_aggregatedValues;
    Vtl15CmmR26PhaseValues m_phaseValues;
    QVector<float> m_values;
    Vtl15CmmR26Phasor m_phasor;
    Vtl15CmmR26Shared m_shared;
    EmgR26FrameType m_frameType = kFrameAggregated;
    Wire m_wire = Wire_L1;
};

} // namespace Vtl15
