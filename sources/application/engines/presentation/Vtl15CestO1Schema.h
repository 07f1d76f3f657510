#pragma once

#include "ValueTypeBuilder.h"
#include "Vtl15CmgValueType.h"

#include <QtCore/QVector>

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15CpsOscillogramOverridable;

// The waveform layout of a measurement point: the channels whose waveforms are recorded (voltages
// and currents as the oscillogram settings say, value 252) and the channels with RMS values
// around an event (the voltages always, the currents when the point allows clamps, value 253),
// each in ascending channel order of the point's mains type. The sections are not owned and must
// outlive the schema; the lists follow their current values. The sections' thread.
class Vtl15CestO1Schema
{
public:
    static constexpr qint32 kValueWaveform = 252;
    static constexpr qint32 kValueRms = 253;

    Vtl15CestO1Schema(const Vtl15CpsOscillogramOverridable& oscillogram,
                      const Vtl15CpsGeneral& general);
    virtual ~Vtl15CestO1Schema();

    QVector<Vtl15CmgValueType> waveformValueTypes() const;
    QVector<Vtl15CmgValueType> rmsValueTypes() const;

private:
    // The value types of the mains type's voltage (N-PE when that voltage is recorded) or current
    // (N when that current is recorded) channels.
    void append(QVector<Vtl15CmgValueType>& list, bool voltages, qint32 value) const;

    const Vtl15CpsOscillogramOverridable& m_oscillogram;
    const Vtl15CpsGeneral& m_general;
};

} // namespace Vtl15
