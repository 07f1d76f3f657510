/*
 * Keeps a frame selector beside both possible payloads, the phase values and the harmonics, with
 * no link between the three. Setting the frame leaves both payloads as they are, and setting a
 * payload does not switch the frame, so a caller has to set the selector as well as the payload it
 * names.
 */
#pragma once

#include "Vtl15CmmR26LiveModeHarmonics.h"
#include "Vtl15CmmR26LiveModePhase.h"

namespace Vtl15 {

// What "Od" asks and answers: frame 0 the phase values, frame 1 the harmonics of one wire.
class Vtl15CmmR26LiveModeHarmonicsPhase
{
public:
    static constexpr int kFramePhase = 0;
    static constexpr int kFrameHarmonics = 1;

    Vtl15CmmR26LiveModeHarmonicsPhase() = default;
    Vtl15CmmR26LiveModeHarmonicsPhase(const Vtl15CmmR26LiveModeHarmonicsPhase&) = default;
    Vtl15CmmR26LiveModeHarmonicsPhase&
    operator=(const Vtl15CmmR26LiveModeHarmonicsPhase&) = default;
    virtual ~Vtl15CmmR26LiveModeHarmonicsPhase();

    // Stored as given; the codecs refuse a frame other than 0 and 1.
    int frameType() const { return m_frameType; }
    void setFrameType(int frameType) { m_frameType = frameType; }
    const Vtl15CmmR26LiveModeHarmonics& harmonics() const { return m_harmonics; }
    void setHarmonics(const Vtl15CmmR26LiveModeHarmonics& harmonics) { m_harmonics = harmonics; }
    const Vtl15CmmR26LiveModePhase& phase() const { return m_phase; }
    void setPhase(const Vtl15CmmR26LiveModePhase& phase) { m_phase = phase; }

    friend bool operator==(const Vtl15CmmR26LiveModeHarmonicsPhase& a,
                           const Vtl15CmmR26LiveModeHarmonicsPhase& b)
    {
        // Both payloads count, whichever frame is selected: two records on frame 0 with equal
        // phase values still differ if their harmonics do.
        return a.m_frameType == b.m_frameType && a.m_harmonics == b.m_harmonics
            && a.m_phase == b.m_phase;
    }
    friend bool operator!=(const Vtl15CmmR26LiveModeHarmonicsPhase& a,
                           const Vtl15CmmR26LiveModeHarmonicsPhase& b)
    {
        return !(a == b);
    }

private:
    // A fresh record is on frame 0.
    int m_frameType = kFramePhase;
    Vtl15CmmR26LiveModeHarmonics m_harmonics;
    Vtl15CmmR26LiveModePhase m_phase;
};

} // namespace Vtl15
