#pragma once

#include "Vtl15Imo.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// Base of the live-mode polls (waveforms, time plot, measurements, phasor): the wires asked for
// and what else the answer carries. Lowest priority and removable, so a poll never overtakes
// waiting work and a queued equal poll absorbs a new one.
class Vtl15ImotLivemode : public Vtl15Imo
{
public:
    Vtl15ImotLivemode(Wires wires, bool currents, bool temperature, bool quadrants);

    bool isEqual(const Vtl15Imo& other) const override;
    // The type and the wires; the three flags do not take part.
    virtual bool equals(const Vtl15ImotLivemode& other) const;

    Wires wires() const { return m_wires; }
    // Current channels besides the voltage channels.
    bool currents() const { return m_currents; }
    // Measurements only: the analyzer's temperature in the answer too.
    bool temperature() const { return m_temperature; }
    // Measurements only: the four-quadrant power values too.
    bool quadrants() const { return m_quadrants; }

private:
    Wires m_wires;
    bool m_currents = false;
    bool m_temperature = false;
    bool m_quadrants = false;
};

} // namespace Vtl15
