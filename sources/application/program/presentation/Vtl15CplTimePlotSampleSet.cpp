/*
 * Fills a sample at construction; the marker as default keeps an empty sample distinct from a
 * measured zero.
 */
#include "Vtl15CplTimePlotSampleSet.h"

#include "Vtl15NumericUtilities.h"

namespace Vtl15 {

Vtl15CplTimePlotSampleSet::Vtl15CplTimePlotSampleSet()
    : m_voltage(invalidFloat())
    , m_current(invalidFloat())
{
}

Vtl15CplTimePlotSampleSet::Vtl15CplTimePlotSampleSet(float voltage, float current)
    : m_voltage(voltage)
    , m_current(current)
{
}

} // namespace Vtl15
