#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One time-plot sample of one wire: the voltage and the current of one live poll. A value the
// analyzer did not give is the no-value marker (invalidFloat).
class Vtl15CplTimePlotSampleSet
{
public:
    // Both values the no-value marker.
    Vtl15CplTimePlotSampleSet();
    Vtl15CplTimePlotSampleSet(float voltage, float current);
    Vtl15CplTimePlotSampleSet(const Vtl15CplTimePlotSampleSet&) = default;
    Vtl15CplTimePlotSampleSet& operator=(const Vtl15CplTimePlotSampleSet&) = default;
    virtual ~Vtl15CplTimePlotSampleSet() = default;

    float voltage() const { return m_voltage; }
    float current() const { return m_current; }

private:
    float m_voltage;
    float m_current;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CplTimePlotSampleSet)
