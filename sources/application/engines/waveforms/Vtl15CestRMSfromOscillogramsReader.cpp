/*
 * Derives RMS values from the wrapped reader's oscillogram samples, passing them to the calculator
 * when their number matches the periods the layout asks for.
 */
#include "Vtl15CestRMSfromOscillogramsReader.h"

#include "Vtl15CelRmsCalculator.h"

namespace Vtl15 {

Vtl15CestRMSfromOscillogramsReader::Vtl15CestRMSfromOscillogramsReader(
    std::shared_ptr<Vtl15IestWaveformReader> oscillograms, const WaveformLayout& layout)
    : m_oscillograms(std::move(oscillograms))
    , m_layout(layout)
{
}

Vtl15SmgrDots Vtl15CestRMSfromOscillogramsReader::read(const Vtl15CmgValueType& valueType,
                                                       Vtl15CmtDateTime t, bool useDescriptorCount)
{
    const Vtl15SmgrDots samples = m_oscillograms->read(valueType, t, useDescriptorCount);
    // With 10 periods before and 10 after, 20 × 256 = 5120 samples are needed; a series cut short
    // at the edge of a recording gives no values.
    const int expected = (int(m_layout.periodsBefore) + int(m_layout.periodsAfter))
        * Vtl15CelRmsCalculator::samplesPerPeriod();
    // Other sample rates than the calculator's would give windows that are no period long.
    if (samples.isEmpty() || samples.size() != expected)
        return Vtl15SmgrDots();
    return Vtl15CelRmsCalculator::rmsSeries(samples);
}

} // namespace Vtl15
